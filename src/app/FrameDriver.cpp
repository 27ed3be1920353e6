#include "app/FrameDriver.h"

#include <memory>

#include "field/map/MapMacroMap.h"
#include "field/map/MapMerit.h"
#include "field/map/MapMode.h"
#include "field/map/MapUnitSeam.h"
#include "field/map/MapStockLinks.h"
#include "field/objects/ObjectRecord.h"
#include "field/Tutorial.h"
#include "app/GlobalObjects.h"
#include "game/macro/Macro.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "game/save/GlobalSave.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "export/ExportFileWriter.h"
#include "menus/GameExitMenu.h"
#include "menus/MenuFactory.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "sound/GameSound.h"
#include "windows/CharaDataWindowMenu.h"
#include "ui/HelpCategories.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"
#include "windows/HelpSources.h"

namespace qm {

FrameStepHook g_FrameStepHook = nullptr;

namespace {

void Step(const char* name) {
    if (g_FrameStepHook != nullptr) g_FrameStepHook(name);
}

int KeyCounter(int key) { return g_Framework.keyCounters[static_cast<std::size_t>(key)]; }

bool ModeChangePending() { return g_ModeChangeRequest.pending; }

// Alt+Enter toggles full screen once per press: on the frame on which the
// second of the two keys goes down. An Alt let go since the last frame still
// counts for an Enter that went down in that time: a quick chord can press
// Enter and let both keys go between two frames, Enter going down first.
void HandleFullScreenKeys() {
    const int enter = KeyCounter(Key::Return);
    const int leftAlt = KeyCounter(Key::LeftAlt);
    const int rightAlt = KeyCounter(Key::RightAlt);
    const auto altCounts = [enter](int alt) { return alt > 0 || (alt == -1 && enter == 1); };
    const bool altHeld = altCounts(leftAlt) || altCounts(rightAlt);
    const bool justPressed = enter == 1 || leftAlt == 1 || rightAlt == 1;
    if (enter <= 0 || !altHeld || !justPressed) return;
    g_WindowScale = 1.0;
    g_Framework.fullScreen = !g_Framework.fullScreen;
    if (g_Framework.deviceReady) SwitchScreenMode();
    if (!g_Framework.fullScreen) UpdateWindowTitle();
}

// The scale F5 reduces the window by: F10, F11 or F12 held pick a milder one.
double ReducedWindowScale() {
    if (KeyCounter(Key::F10) > 0) return 1.25;
    if (KeyCounter(Key::F11) > 0) return 1.5;
    if (KeyCounter(Key::F12) > 0) return 1.75;
    return 2.0;
}

// F5 reduces the window or gives it back its full size. A reduced window is a
// window: from full screen the key leaves full screen for it, so the window
// always has the size its title announces.
void HandleWindowScaleKey() {
    if (KeyCounter(Key::F5) != 1) return;
    if (g_WindowScale <= 1.01) {
        g_Framework.fullScreen = false;
        SetWindowScale(ReducedWindowScale());
    } else if (g_WindowScale != 1.0) {
        g_WindowScale = 1.0;
        if (g_Framework.deviceReady) ApplyWindowSize();
    }
    UpdateWindowTitle();
}

void HandleTopmostKey() {
    if (KeyCounter(Key::F6) != 1) return;
    g_TopmostWindow = !g_TopmostWindow;
    if (g_Framework.deviceReady) ApplyWindowSize();
    UpdateWindowTitle();
}

void HandleMacroKeys() {
    if (g_CurrentMode != &g_MapMode) return;
    for (int i = 0; i < kMacroCount; ++i) {
        if (g_Input->buttons[static_cast<std::size_t>(Button::FirstMacro + i)] != 1) continue;
        if (g_GameRecord.macros[static_cast<std::size_t>(i)].NeedsConfirmation())
            OpenMenu(&g_MenuRoot, kMacroRunCheckMenuId, i);
        else if (RunMacro(g_GameRecord, i))
            g_MapMode.macroStarted = 1;
    }
}

// The mode runs while no menu is open, or while every open menu is closing.
bool ModeMayRun() {
    const CMenuData* first = g_MenuRoot.next.get();
    if (first == nullptr) return true;
    if (first->state <= 0) return false;
    return first->next == nullptr || AreMenusClosing(first->next.get());
}

void AdvanceModeChange() {
    CModeChangeRequest& request = g_ModeChangeRequest;
    ++request.fadeCounter;
    if (request.fadeCounter == kFadeMidpoint)
        ApplyModeChange(request, 0);
    else if (request.fadeCounter > kFadeLength)
        request.pending = false;
    if (request.quickChange) ApplyModeChange(request, 1);
}

void ReleaseMenuPictureIfPending() {
    if (!g_MenuPictureReleasePending) return;
    g_MenuPictureReleasePending = false;
    if (TextureCacheExists() && g_MenuPictureTexture != nullptr) ReleaseTexture(g_MenuPictureTexture, nullptr);
}

// The black of the fade: darkening over counters 1..20, brightening over 21..39.
int FadeAlpha() {
    const int c = g_ModeChangeRequest.pending ? g_ModeChangeRequest.fadeCounter : 65535;
    if (c <= kFadeMidpoint) return c * 255 / kFadeMidpoint;
    if (c < kFadeLength) return (kFadeLength - c) * 255 / kFadeMidpoint;
    return 0;
}

// Draws the mode and the menus under the top open one into the snapshot.
void DrawSceneSnapshot() {
    SetRenderTexture(&g_SceneSnapshotTexture);
    ClearScreen(0);
    g_CurrentMode->Draw();
    for (CMenuData* menu = g_MenuRoot.next.get(); menu != nullptr; menu = menu->next.get()) {
        if (menu->next == nullptr || menu->next->state > 0) break;
        menu->Draw();
    }
    SetRenderTexture(nullptr);
    g_Framework.SceneSnapshotValid = true;
}

void DrawSnapshot() {
    SetBlendMode(1);
    SetAlphaTest(false);
    DrawTextureRect(g_SceneSnapshotTexture, 0, 0, 0, 1024, 768, -0.5, -0.5, 1024.5, 768.5);
    SetAlphaTest(true);
    SetBlendMode(0);
}

}  // namespace


void UpdateWindowTitle() {
    std::string title = "Quillmarch";
    if (g_WindowScale > 1.0) title += "　[縮小表示 (解除-F5)]";
    if (g_TopmostWindow) title += "　[最前面表示 (解除-F6)]";
    SetWindowTitle(title);
}

void LinkLayers() {
    MenuChainLinks menus;
    menus.createMenu = &CreateMenu;
    menus.modeFadeRunning = [] { return g_ModeChangeRequest.fadeCounter < kFadeLength; };
    SetMenuChainLinks(menus);

    SoundSettings sound;
    sound.musicVolume = &g_MusicVolumeOption;
    sound.effectsVolume = &g_SeVolumeOption;
    // "はじめから" on the title makes the new-game picture; while it exists the
    // opening of the new game plays its own track.
    sound.specialGameMusic = [] { return g_NewGamePicture != nullptr; };
    SetSoundSettings(sound);

    ModeSwitchLinks modes;
    modes.mapMode = &g_MapMode;
    modes.enterMap = [](std::int32_t place, std::int32_t entry) { g_MapMode.EnterMap(place, entry); };
    modes.startTutorial = [] { g_Tutorial = std::make_unique<CTutorial>(); };
    modes.endTutorial = &EndTutorial;
    SetModeSwitchLinks(modes);

    RecordMapLinks record;
    record.fastTime = [] { return (g_MapMode.flagWord & CMapMode::kFastTime) != 0; };
    record.addMapLog = [](std::string_view text, std::uint32_t colour) { g_MapMode.AddMapLog(text, colour); };
    record.currentPlace = [] { return g_MapMode.areaNumber; };
    record.placePartyMember = [](int slot) { g_MapMode.PlacePartyMember(slot); };
    record.memberUnitInUse = [](int slot) {
        return slot >= 0 && slot < kPartyUnitCount && g_MapMode.unitSeam->IsPresent(g_MapMode.Unit(slot));
    };
    record.memberUnitExempt = [](int slot) {
        return slot >= 0 && slot < kPartyUnitCount && g_MapMode.unitSeam->KeepsAlive(g_MapMode.Unit(slot));
    };
    SetRecordMapLinks(record);

    // The autosave writes a real slot; a loaded game goes to the village map.
    SetSaveSlotWriter(&SaveGame);
    // The objects' stand-in record is not saved: its flags start clear with
    // each new or loaded game.
    SetLoadedGameMapChange([] {
        g_ObjectRecord.Reset();
        ChangeMap(1, 1, 0);
    });

    SetNewGameFieldReset([] {
        g_MapMode.runningActions.clear();
        g_ObjectRecord.Reset();
        EndTutorial();
    });

    // No achievement counts while the tutorial runs.
    AchievementFieldLinks achievements;
    achievements.tutorialRunning = [] { return g_Tutorial != nullptr; };
    // Merit a member earns shows at the member's unit on the map.
    achievements.showMerit = &ShowMeritOnMap;
    SetAchievementFieldLinks(achievements);
    LinkAchievementNotice();

    // The characters ask the map whether a battle is on and who is up.
    LinkCharactersToMap();
    // Macros and schedules act on the map mode.
    LinkMacroMap();
    // Materials found on an expedition map go into the spoils bag, which a
    // fallen party leaves where it fell.
    LinkStockToMap();
}

void ResetGameSubsystems() {
    ResetMenuChain();
    ResetModes();
    EndTutorial();
    ResetMapMode();
    ResetSoundFrontEnd();
    ResetInformationWindows();
    ResetPartyTabPanels();
    g_MenuPictureReleasePending = false;
}

void InitGameData() {
    ResetGameSubsystems();
    LinkLayers();
    g_ScreenWidth = 1024;
    g_ScreenHeight = 768;
    UpdateWindowTitle();
    g_Input = &g_GlobalInput;
    FillCatalogue();
    // The notices and the help categories read no table, so setting them up
    // after the tables gives what setting them up between the builders would.
    g_AchievementNotice.Setup();
    g_InfoTicker.Setup();
    InitHelpCategories();
    LinkHelpSources();
}

void LoadResources() {
    struct FontSlotSetup {
        int height;
        const char* face;
    };
    static constexpr FontSlotSetup kFonts[kFontSlotCount] = {
        {15, "ＭＳ Ｐゴシック"}, {20, "ＭＳ Ｐゴシック"}, {13, "ＭＳ Ｐゴシック"}, {15, "ＭＳ 明朝"},
        {64, "ＭＳ 明朝"},       {32, "ＭＳ Ｐ明朝"},     {48, "ＭＳ Ｐゴシック"}, {32, "ＭＳ Ｐゴシック"},
        {12, "ＭＳ Ｐゴシック"}, {96, "ＭＳ Ｐ明朝"},
    };
    for (int slot = 0; slot < kFontSlotCount; ++slot)
        CreateFontSlot(slot, kFonts[slot].height, 1000, false, kFonts[slot].face);

    LoadTexture(MakeDataPath("otherimg\\system").c_str(), g_SystemTexture, kPictureColourKey);
    UseGamePointer(g_SystemTexture != nullptr);
    LoadTexture(MakeDataPath("otherimg\\itemicon").c_str(), g_ItemIconTexture, kPictureColourKey);
    LoadTexture(MakeDataPath("otherimg\\skillicon").c_str(), g_SkillIconTexture, kPictureColourKey);
    LoadTexture(MakeDataPath("otherimg\\sticon").c_str(), g_StatusIconTexture, kPictureColourKey);
    LoadTexture(MakeDataPath("otherimg\\light").c_str(), g_LightTexture, 0);
    CreateRenderTexture(g_SceneSnapshotTexture, 1024, 768);
    SetZEnable(false);
    g_Framework.VertexDepth = 1.0f;

    g_GameRecord.Reset();
    g_MapMode.Setup(1);
    LoadWeaponImage();
    InitSound();

    SetHeapMode(std::make_unique<COPDemoMode>());
}

void FrameUpdate() {
    // Cleared first, so that a menu opened by any step of this frame (the exit
    // button and the macro keys come before the menus) invalidates the snapshot.
    g_MenuChainChanged = 0;
    Step("sound buffers");
    UpdateSoundBuffers();
    Step("music countdown");
    // The countdown rests at -1 once it has run out.
    if (g_BgmState.countdown >= 0 && --g_BgmState.countdown == 0 && g_BgmState.currentTrack != 0 &&
        g_MusicVolumeOption != 0)
        PlayBgm();
    Step("achievement notice");
    g_AchievementNotice.Update();
    Step("info ticker");
    g_InfoTicker.Update();
    Step("input");
    g_GlobalInput.Update();  // the real input, even while the tutorial's is current
    Step("window keys");
    HandleFullScreenKeys();
    HandleWindowScaleKey();
    HandleTopmostKey();
    Step("exit button");
    if (g_Input->buttons[Button::Escape] == 1 && FindGameExitMenu() == nullptr)
        OpenMenu(&g_MenuRoot, kGameExitMenuId, 0);
    Step("macro keys");
    HandleMacroKeys();
    if (g_Tutorial != nullptr) {
        Step("tutorial");
        g_Tutorial->Update();
    }
    Step("party panels");
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) {
        panel.shownLastFrame = panel.shownThisFrame;
        panel.shownThisFrame = 0;
        panel.Update();
    }
    const bool modeMayRun = ModeMayRun();
    Step("menus");
    g_MenuRoot.Update();
    if (modeMayRun && ModeChangePending()) {
        Step("fade");
        AdvanceModeChange();
    } else if (modeMayRun) {
        ReleaseMenuPictureIfPending();
        Step("mode");
        g_CurrentMode->Update();
    }
    Step("schedules");
    for (int i = 0; i < kScheduleCount; ++i)
        CheckScheduleAlarm(g_GameRecord, g_GameRecord.schedules[static_cast<std::size_t>(i)], i);
    CMacroRunState& run = g_GameRecord.macroRunState;
    ++run.counter1;
    ++run.counter2;
    run.mapEntered = 0;
    run.menuEvent = 0;
}

void FrameDraw() {
    const CMenuData* first = g_MenuRoot.next.get();
    const bool snapshotWanted = (first != nullptr && first->state == 0) ||
                                (ModeChangePending() && g_ModeChangeRequest.fadeCounter != kFadeMidpoint);
    if (g_MenuChainChanged) g_Framework.SceneSnapshotValid = false;

    if (snapshotWanted) {
        if (!g_Framework.SceneSnapshotValid) {
            Step("snapshot");
            DrawSceneSnapshot();
        }
    } else {
        g_Framework.SceneSnapshotValid = false;
        Step("mode");
        g_CurrentMode->Draw();
    }

    const int alpha = FadeAlpha();
    if (snapshotWanted) {
        Step("snapshot picture");
        DrawSnapshot();
    }
    if (alpha > 0) {
        Step("fade");
        const Colour black = static_cast<Colour>(alpha) << 24;
        FillRectangle(0, 0, 1024, 768, {black, black, black, black});
    }
    Step("menus");
    DrawMenus();
    if (g_Tutorial != nullptr) {
        Step("tutorial");
        g_Tutorial->Draw();
    }
    Step("notices");
    g_AchievementNotice.Draw(0);
    g_InfoTicker.Draw(0);
    Step("cursor");
    g_Input->DrawCursor();
}

void ShutdownGame() {
    WriteGlobalSave({g_MusicVolumeOption, g_SeVolumeOption});
    JoinSoundThreads();
    // The menus and the modes give their pictures back while the texture
    // cache and the device still exist.
    ResetMenuChain();
    ResetModes();
    EndTutorial();
    // An export left midway (its menu gone with the chain) finishes the file
    // it is writing.
    JoinExportFileWriters();
}

}  // namespace qm
