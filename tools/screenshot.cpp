// Runs the game off screen for a number of frames, with optional scripted
// clicks and key presses, and writes the last frame as a PNG for people to
// look at. Run it in a game folder (one holding "data_r" and "save", or none).
//
//   screenshot <out.png> [frames] [click:FRAME]... [key:FRAME:CODE]... [show:NAME]
//
// A click or key press goes down and comes up again before FRAME, as a tap
// does; click:FRAME:N holds the button down for N frames, as a player's click
// lasts. Every press counts as held for two frames at least, so each closes
// a message (which closes on the button's second held frame).
// CODE is the game's key code in hex (01 Escape, 1C Return, 3F F5, ...).
// show:NAME opens a window no menu leads to yet over the first frame
// (WindowShowcase.h: checkboxes, tactics, notices, members, skillhelp,
// spconds).
// mouse:FRAME:X:Y moves the pointer to (X, Y); help:FRAME:CODE opens the help
// of a help code (decimal) as a feature menu would.
// map:FRAME:MAP:ENTRY enters map MAP at entrance ENTRY; zoom:FRAME:Z sets the
// map's zoom; tint:FRAME:ARGB (hex) lays a screen tint over the map. Both
// hold from their frame on: the map's own steps (the day-and-night tint, an
// event's camera) do not undo them.
// The random numbers are seeded with a fixed seed, so that two runs with the
// same arguments write the same picture.
// pause:FRAME pauses the map; chain:FRAME:N shows the chain banner of N
// defeats; option:FRAME:WORD:VALUE sets an option word (20 "簡易マップ" shows
// the corner map); seen:FRAME marks the whole current place seen.
// effect:FRAME:NAME spawns battle effects of one class on party member 0
// (EffectShowcase.h), updated and drawn over the frame from then on.
// battle:FRAME:ACTION puts party members 0 and 1 on the map, member 0
// charging action ACTION at member 1 with its target mark, both hurt, with
// the HP bars on.
// action:FRAME:N:L: party member 0 uses action N at level block L on the
// first enemy on the map (brought five tiles right of it), through the
// factory, as its turn would start it.
// tutorial:FRAME makes the tutorial as the title's choice does (a map entered
// after it starts the map's lesson).
// select:FRAME:SLOT selects the unit in that slot of the map's unit table (21
// the first enemy) as a click on it would.
// seed:FRAME makes the game record the seeded play-through (tools/seed: five
// members, village level 12, spoils waiting to come home); the members are
// placed on the map when one runs.
// notices:FRAME leaves the seeded new tactics and enemy information in the
// map's lists, as the map's event commands would, for menus 91 and 92.
// menu:FRAME:ID:PARAM opens menu ID (0..104) with PARAM (decimal, or hex with
// 0x) at the end of the menu chain, over the running mode, as the game opens
// a menu; a menu that refuses its parameter or is not open after its first
// frame ends the run with a log line naming it, no picture and exit status 1; load:FRAME:SLOT loads save slot SLOT (0..9) as the load menu does:
// every menu closed and the game on to map 1, or the broken-save notice.
// step:FRAME:NAME only names a moment of a played script; the tool passes it by.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameDriver.h"
#include "app/GlobalObjects.h"
#include "battle/core/ActionFactory.h"
#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "game/record/Membership.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/FontEngine.h"
#include "platform/Framework.h"
#include "platform/GraphicsDevice.h"
#include "platform/ImageFile.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "sound/SoundIds.h"
#include "ui/MenuIds.h"
#include "ui/MenuData.h"
#include "EffectShowcase.h"
#include "input_script/InputScript.h"
#include "WindowShowcase.h"
#include "seed/StateSeeder.h"

namespace {

using qm::tools::ScriptedPress;

// As the load question's "はい": a loaded game closes every menu and goes on
// to map 1; a slot that is missing or broken opens the notice over the chain.
void LoadSlotAsTheLoadMenuDoes(std::int32_t slot) {
    if (qm::LoadGame(slot)) {
        qm::PlayMenuSound(qm::kSoundDone);
        qm::CloseAllMenus(&qm::g_MenuRoot);
    } else {
        qm::PlayMenuSound(qm::kSoundRefused);
        qm::OpenMenu(&qm::g_MenuRoot, qm::kBrokenSaveMenuId, 0);
    }
}

// The effects shown by effect:FRAME:NAME run after the game's frame and draw over it.
std::unique_ptr<qm::tools::EffectShowcase> g_effects;

// Every run draws the same random numbers.
constexpr std::uint32_t kRandomSeed = 20240611;

// What zoom:FRAME:Z and tint:FRAME:ARGB asked for, from their frame on. The
// map's frame sets the zoom (an event's camera) and the tint (the day and
// night) itself, so the tool lays them on again around every frame's update:
// the update sees the zoom asked for, and the drawing both.
struct HeldView {
    bool zoomHeld = false;
    double zoom = 1.0;
    bool tintHeld = false;
    unsigned tint = 0;
};
HeldView g_held;

void ApplyHeldView() {
    if (g_held.zoomHeld) qm::g_MapMode.zoom = g_held.zoom;
    if (g_held.tintHeld) qm::g_MapMode.SetScreenTint(g_held.tint);
}

void UpdateWithEffects() {
    ApplyHeldView();
    qm::FrameUpdate();
    ApplyHeldView();
    if (g_effects) g_effects->action.Update(qm::g_MapMode);
}

// Set by battle:FRAME:ACTION. The map's frame does not list the units for
// drawing yet, so the two members are drawn over the frame, with their marks
// through the map's unit hooks.
bool g_unitsShown = false;

void DrawShownUnits() {
    double cameraX = 0.0, cameraY = 0.0;
    qm::g_MapMode.GetViewOrigin(cameraX, cameraY);
    const double zoom = qm::g_MapMode.zoom;
    for (std::int32_t slot : {0, 1}) {
        qm::CMoveObj& unit = qm::g_MapMode.Unit(slot);
        unit.DrawShadow(cameraX, cameraY, zoom);
        unit.Draw(cameraX, cameraY, zoom);
    }
    for (std::int32_t slot : {0, 1}) {
        qm::CMoveObj& unit = qm::g_MapMode.Unit(slot);
        qm::g_MapMode.unitDraw.targetMark(unit, cameraX, cameraY, zoom, qm::g_MapMode);
        qm::g_MapMode.unitDraw.overlay(unit, cameraX, cameraY, zoom, qm::g_MapMode);
    }
}

void DrawWithEffects() {
    qm::FrameDraw();
    if (g_unitsShown) DrawShownUnits();
    if (!g_effects) return;
    double cameraX = 0.0, cameraY = 0.0;
    qm::g_MapMode.GetViewOrigin(cameraX, cameraY);
    g_effects->action.Draw(cameraX, cameraY, qm::g_MapMode.zoom, qm::g_MapMode);
}

// Set by action:FRAME:N:L: member 0 uses N at level L on the first enemy
// present, with its use line. False when either is missing.
bool UseActionOnFirstEnemy(std::int32_t number, std::int32_t level) {
    auto* member = dynamic_cast<qm::CBattleObj*>(qm::g_MapMode.unitTable[0]);
    if (member == nullptr || member->active == 0) return false;
    for (std::int32_t slot = qm::kFirstEnemySlot; slot < qm::kUnitSlotCount; ++slot) {
        auto* enemy = dynamic_cast<qm::CBattleObj*>(qm::g_MapMode.unitTable[static_cast<std::size_t>(slot)]);
        if (enemy == nullptr || enemy->active == 0) continue;
        // Brought five tiles right of the member, in view, as a fight would.
        enemy->x = enemy->goalX = member->x + 160;
        enemy->y = enemy->goalY = member->y;
        return qm::CreateAction(qm::g_MapMode, member, number, level, slot, 0, 1, 0) != nullptr;
    }
    return false;
}

void Send(qm::WindowEventType keyType, qm::WindowEventType mouseType, const ScriptedPress& press) {
    qm::WindowEvent event;
    event.type = press.key == 0 ? mouseType : keyType;
    event.key = press.key;
    event.button = 0;
    qm::HandleWindowEvent(event);
}

// A menu opened by a menu: argument, until the frame it opened in has run.
struct OpeningMenu {
    qm::CMenuData* menu;
    ScriptedPress press;
};

// Still on the menu chain and open (a refused menu closes itself at once and
// is taken off the chain a few frames later).
bool OpenOnChain(const qm::CMenuData* menu) {
    for (const qm::CMenuData* m = qm::g_MenuRoot.next.get(); m != nullptr; m = m->next.get())
        if (m == menu) return m->state == 0;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <out.png> [frames] [click:FRAME[:HELD]]... [key:FRAME:CODE]... [mouse:FRAME:X:Y]... "
                     "[help:FRAME:CODE]... [map:FRAME:MAP:ENTRY]... [zoom:FRAME:Z]... [tint:FRAME:ARGB]... "
                     "[pause:FRAME]... [chain:FRAME:N]... [option:FRAME:WORD:VALUE]... [seen:FRAME]... [party:FRAME:N]... [clock:FRAME:T]... [effect:FRAME:NAME]... [battle:FRAME:ACTION]... [action:FRAME:N:L]... [tutorial:FRAME]... [select:FRAME:SLOT]... "
                     "[seed:FRAME]... [notices:FRAME]... [menu:FRAME:ID:PARAM]... [choices:FRAME:N]... [demand:FRAME:ITEM:COUNT]... [load:FRAME:SLOT]...\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const int frames = argc > 2 ? std::atoi(argv[2]) : 60;
    std::vector<ScriptedPress> presses;
    std::string showcase;
    for (int i = 3; i < argc; ++i) {
        if (std::string(argv[i]).rfind("show:", 0) == 0) {
            showcase = argv[i] + 5;
            continue;
        }
        ScriptedPress press{};
        if (!qm::tools::ParsePress(argv[i], press)) {
            std::fprintf(stderr, "cannot read '%s'\n", argv[i]);
            return 2;
        }
        if (const char* fault = qm::tools::PressFault(press)) {
            std::fprintf(stderr, "cannot use '%s': %s\n", argv[i], fault);
            return 2;
        }
        qm::tools::AppendPress(presses, press);
    }

    qm::ConstructGlobalObjects();  // as the game does before anything else
    qm::SeedRandomState(qm::g_GlobalInput.random, kRandomSeed);
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto window = qm::CreateSdlWindow(1024, 768);
    const auto clock = qm::CreateSystemClock();
    const auto fonts = qm::CreateFreeTypeFontEngine();
    const qm::GameHooks hooks{qm::InitGameData, qm::LoadResources, UpdateWithEffects, DrawWithEffects,
                              qm::ShutdownGame};
    if (!qm::StartApplication({window.get(), clock.get(), fonts.get()}, hooks)) return 1;
    if (!showcase.empty() && !qm::tools::OpenShowcase(showcase)) {
        std::fprintf(stderr, "no window to show called '%s'\n", showcase.c_str());
        qm::StopApplication(hooks);
        qm::ReleaseGlobalObjects();
        return 2;
    }
    // The menus opened by menu: arguments this frame, looked at once it has run,
    // and the first argument whose menu did not open.
    std::vector<OpeningMenu> opening;
    std::optional<ScriptedPress> unopened;
    for (int frame = 1; frame <= frames; ++frame) {
        // Press and release together, as a tap: the input layer latches the
        // press, so the frame still sees it.
        for (const ScriptedPress& press : presses) {
            if (press.frame != frame || press.kind == ScriptedPress::Kind::Step) continue;
            if (press.kind == ScriptedPress::Kind::Mouse) {
                qm::WindowEvent move;
                move.type = qm::WindowEventType::MouseMove;
                move.x = press.x;
                move.y = press.y;
                qm::HandleWindowEvent(move);
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Map) {
                // As a map change would: the map mode becomes the running mode.
                qm::g_ModeChangeRequest.pending = true;
                qm::g_ModeChangeRequest.quickChange = true;
                qm::g_ModeChangeRequest.target = press.code;
                qm::g_ModeChangeRequest.entryArgument = press.entry;
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Zoom) {
                g_held.zoomHeld = true;
                g_held.zoom = press.zoom;
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Tint) {
                g_held.tintHeld = true;
                g_held.tint = press.colour;
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Pause) {
                qm::g_MapMode.pauseFlag = 1;
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Chain) {
                qm::g_MapMode.defeatChain = press.code;
                qm::g_MapMode.chainBannerCounter = 40;  // standing in place
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Option) {
                qm::g_GameRecord.OptionWord(press.code) = press.entry;
                qm::g_MapMode.blocksChanged = 1;  // the corner map draws its plan anew
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Seen) {
                const std::int32_t place = qm::g_MapMode.areaNumber;
                if (place < 0 || place >= qm::kPlaceCount) continue;
                auto& grid = qm::g_GameRecord.placeMaps[static_cast<std::size_t>(place)].emplace();
                grid.width = (qm::g_MapMode.width + 4) / 5;
                grid.height = (qm::g_MapMode.height + 4) / 5;
                grid.cells.assign(static_cast<std::size_t>(grid.width * grid.height), 1);
                qm::g_MapMode.blocksChanged = 1;
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Select) {
                // As a click on that unit would: the party goes for it, and
                // its target mark shows while it stays selected.
                qm::CMoveObj* unit = press.code >= 0 && press.code < qm::kUnitSlotCount
                                         ? qm::g_MapMode.unitTable[static_cast<std::size_t>(press.code)]
                                         : nullptr;
                if (unit != nullptr && unit->active != 0) {
                    qm::g_MapMode.selectedObject = unit;
                    qm::g_MapMode.selectionLock = 0;
                } else {
                    std::fprintf(stderr, "no unit in play in slot %d to select\n", press.code);
                }
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Party) {
                // Jobs 0, 1, 2... into the free slots, as if they had joined.
                for (int job = 0; job < press.code; ++job)
                    if (qm::g_GameRecord.party[static_cast<std::size_t>(job)].inUse == 0) {
                        qm::AddPartyMember(qm::g_GameRecord, 10, job, 20, false);
                        qm::DefaultJobTactics(qm::g_GameRecord, job);  // as a new game has them
                    }
                for (std::int32_t m = 0; m < press.code; ++m) qm::g_MapMode.PlacePartyMember(m);
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Clock) {
                qm::g_GameRecord.clock = press.code;
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Effect) {
                if (!g_effects) g_effects = std::make_unique<qm::tools::EffectShowcase>();
                if (!qm::tools::SpawnShowcaseEffect(*g_effects, press.name))
                    std::fprintf(stderr, "no effect '%s' or no party member 0 on the map\n", press.name.c_str());
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Battle) {
                g_unitsShown = qm::tools::ShowUnitInBattle(press.code);
                if (!g_unitsShown) std::fprintf(stderr, "no party members 0 and 1 on the map\n");
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Action) {
                if (!UseActionOnFirstEnemy(press.code, press.entry))
                    std::fprintf(stderr, "action %d at level %d not made: no member 0, no enemy or no such action\n",
                                 press.code, press.entry);
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Tutorial) {
                qm::g_Tutorial = std::make_unique<qm::CTutorial>();
                // Its scripted input draws from a state of its own.
                qm::SeedRandomState(qm::g_Tutorial->input.random, kRandomSeed);
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Seed) {
                qm::tools::SeedSampleState(qm::g_GameRecord);
                qm::tools::SeedMapLog(qm::g_MapMode.log, qm::g_GameRecord.clock);
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Notices) {
                qm::tools::SeedGainNotices(qm::g_MapMode);
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Menu) {
                qm::CMenuData* menu = qm::OpenMenu(&qm::g_MenuRoot, press.code, press.entry);
                if (menu == nullptr) {
                    std::fprintf(stderr, "menu %d with parameter %d was not made\n", press.code, press.entry);
                    unopened = press;
                } else if (menu->state != 0) {
                    unopened = press;  // refused its parameter as it was made
                } else {
                    opening.push_back({menu, press});
                }
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Choices) {
                // As a script's choices leave them for the choice menu: the
                // choices, then the question.
                for (int k = 1; k <= press.code; ++k)
                    qm::g_MapMode.eventChoices.push_back({"行き先 " + std::to_string(k), k});
                qm::g_MapMode.eventChoices.push_back({"どこへ向かいますか？", -1});
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Demand) {
                qm::g_MapMode.demandedItems.push_back({press.code, press.entry});
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Load) {
                LoadSlotAsTheLoadMenuDoes(press.code);
                continue;
            }
            if (press.kind == ScriptedPress::Kind::Help) {
                qm::OpenHelp(&qm::g_MenuRoot, press.code, 0);
                continue;
            }
            if (press.kind != ScriptedPress::Kind::Release)
                Send(qm::WindowEventType::KeyDown, qm::WindowEventType::MouseDown, press);
            if (press.kind == ScriptedPress::Kind::Release || press.held == 0)
                Send(qm::WindowEventType::KeyUp, qm::WindowEventType::MouseUp, press);
        }
        qm::RunFrame(hooks);
        // A menu that closed on its first frame refused what it was given too.
        for (const OpeningMenu& opened : opening)
            if (!OpenOnChain(opened.menu)) unopened = opened.press;
        opening.clear();
        if (unopened) break;
    }
    if (unopened) {
        // The picture would show what lies under the menu and pass for it: none is written.
        qm::Log(qm::LogLevel::Error, "menu %d with parameter %d (0x%x) did not open: no picture written", unopened->code,
                unopened->entry, static_cast<unsigned>(unopened->entry));
        g_effects.reset();
        qm::StopApplication(hooks);
        qm::ReleaseGlobalObjects();
        return 1;
    }
    qm::IGraphicsDevice& device = *qm::g_Framework.device;
    // The window shows colour only; the picture's alpha says nothing to a viewer.
    auto pixels = device.ReadPixels(0);
    for (qm::Colour& pixel : pixels) pixel |= 0xff000000u;
    const bool written = qm::WritePngFile(out, device.BackBufferWidth(), device.BackBufferHeight(), pixels);
    g_effects.reset();
    qm::StopApplication(hooks);
    qm::ReleaseGlobalObjects();
    if (written) std::printf("wrote %s after %d frames\n", out.c_str(), frames);
    return written ? 0 : 1;
}
