#include "support/GameHarness.h"

#include "game/app/FrameDriver.h"
#include "game/catalogue/Catalogue.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"

namespace qm::test {

void ResetGlobals() {
    // The game's subsystems, each by its own reset; the heap mode gives its
    // pictures back before the texture cache goes below.
    ResetGameSubsystems();
    ResetCatalogueTables();
    g_GameRecord = {};
    g_NewGamePicture.reset();
    g_FrameStepHook = nullptr;

    // The platform under the game.
    g_GlobalInput = CInput();
    g_Input = &g_GlobalInput;
    DestroyTextureCache();
    for (TextureSlot* slot : {&g_SystemTexture, &g_ItemIconTexture, &g_SkillIconTexture, &g_StatusIconTexture,
                              &g_LightTexture, &g_SceneSnapshotTexture, &g_MenuPictureTexture})
        *slot = nullptr;
    g_Framework.Reset();
    g_WindowScale = 1.0;
    g_TopmostWindow = false;
    g_WindowTitle.clear();
    g_ScreenWidth = 640;
    g_ScreenHeight = 480;
    LinkLayers();
}

const GameHooks& GameHarness::Hooks() {
    static const GameHooks hooks{InitGameData, LoadResources, FrameUpdate, FrameDraw, ShutdownGame};
    return hooks;
}

GameHarness::GameHarness() { ResetGlobals(); }

GameHarness::~GameHarness() {
    if (started_ && !stopped_) Stop();
    ResetGlobals();
}

bool GameHarness::Start() {
    started_ = StartApplication({&window, &clock, &fonts}, Hooks());
    return started_;
}

bool GameHarness::Frame() {
    if (!PumpWindowEvents()) return false;
    RunFrame(Hooks());
    return true;
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void GameHarness::Stop() {
    StopApplication(Hooks());
    stopped_ = true;
}

void GameHarness::Tap(int key) {
    KeyDown(key);
    Frame();
    KeyUp(key);
    Frames(2);
}

void GameHarness::Click() {
    MouseDown(0);
    Frame();
    MouseUp(0);
    Frames(2);
}

}  // namespace qm::test
