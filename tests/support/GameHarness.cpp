#include "support/GameHarness.h"

#include "game/app/FrameDriver.h"
#include "game/catalogue/Catalogue.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "platform/sound/GGSound.h"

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
    ReleaseSharedTextures();
    DestroyTextureCache();
    ResetInput();
    ResetApplication();
    LinkLayers();
}

const GameHooks& GameHarness::Hooks() {
    static const GameHooks hooks{InitGameData, LoadResources, FrameUpdate, FrameDraw, ShutdownGame};
    return hooks;
}

GameHarness::GameHarness() { ResetGlobals(); }

GameHarness::~GameHarness() {
    if (started_ && !stopped_) Stop();
    // The audio device a start opened would stay in the game's mixer, and the
    // dummy driver opens one device at a time; one a test attached itself stays
    // the test's.
    if (openedAudioDevice_) CGGSound::GetInstance().Shutdown();
    ResetGlobals();
}

bool GameHarness::Start() {
    openedAudioDevice_ = !CGGSound::GetInstance().IsInitialized();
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
