#include "support/GameHarness.h"

#include "app/FrameDriver.h"
#include "app/GlobalObjects.h"
#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Number.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "platform/sound/GGSound.h"
#include "support/SampleMapFiles.h"

namespace qm::test {

void ResetGlobals() {
    // What start-up leaves that is no global object of its own (the heap mode,
    // the tutorial, the new-game picture) goes first, giving its pictures back
    // while the texture cache still exists.
    ResetGameSubsystems();
    g_NewGamePicture.reset();
    g_FrameStepHook = nullptr;

    // Then everything as the program ends and starts: every global object
    // released, the texture cache under them gone, every global object built
    // again, the layers linked as start-up links them.
    ReleaseGlobalObjects();
    DestroyTextureCache();
    ConstructGlobalObjects();
    LinkLayers();
    ForgetReportedGameFiles();
    ResetNumberFactors();
}

const GameHooks& GameHarness::Hooks() {
    static const GameHooks hooks{InitGameData, LoadResources, FrameUpdate, FrameDraw, ShutdownGame};
    return hooks;
}

const GameHooks& GameHarness::UpdateOnlyHooks() {
    static const GameHooks hooks{InitGameData, LoadResources, FrameUpdate, [] {}, ShutdownGame};
    return hooks;
}

GameHarness::GameHarness(IGraphicsDevice* drawOn) : window(drawOn != nullptr ? drawOn : &device) {
    ResetGlobals();
    SeedRandomState(g_GlobalInput.random, kTestSeed);
}

GameHarness::~GameHarness() {
    if (started_ && !stopped_) Stop();
    // The audio device a start opened would stay in the game's mixer, and the
    // dummy driver opens one device at a time; one a test attached itself stays
    // the test's.
    if (openedAudioDevice_) CGGSound::GetInstance().Shutdown();
    ResetGlobals();
}

bool GameHarness::Start(IWindow* on) {
    openedAudioDevice_ = !CGGSound::GetInstance().IsInitialized();
    started_ = StartApplication({on != nullptr ? on : &window, &clock, &fonts}, Hooks());
    return started_;
}

bool GameHarness::Frame() {
    if (!PumpWindowEvents()) return false;
    // Whole frames of microseconds, so no rounding builds up over a long run.
    constexpr std::int64_t kMicrosecondsPerSecond = 1'000'000;
    const std::int64_t before = frames_ * kMicrosecondsPerSecond / 60;
    ++frames_;
    clock.AdvanceMicroseconds(static_cast<std::uint64_t>(frames_ * kMicrosecondsPerSecond / 60 - before));
    RunFrame(drawing ? Hooks() : UpdateOnlyHooks());
    return true;
}

bool GameHarness::EnterMap(std::int32_t area) {
    g_ModeChangeRequest.fadeCounter = 255;
    ChangeMap(area, 0, 0);
    for (int i = 0; i < 120 && (g_ModeChangeRequest.pending || g_CurrentMode != &g_MapMode || g_MapMode.entryTimer != 0);
         ++i)
        Frame();
    return g_CurrentMode == &g_MapMode && g_MapMode.areaNumber == area && g_MapMode.entryTimer == 0;
}

bool GameHarness::StartOnMap(std::int32_t area, std::initializer_list<std::int32_t> jobs) {
    if (!Start() || !WriteSampleMapFiles(area)) return false;
    int slot = 0;
    for (const std::int32_t job : jobs)
        if (AddPartyMember(g_GameRecord, 20, job, 20, false) != slot++) return false;
    return EnterMap(area);
}

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void GameHarness::Stop() {
    StopApplication(Hooks());
    stopped_ = true;
}

// A press counts as held until it has read 2, however short it is, then reads
// its release (-1) and rests at 0: from rest 1, 2, -1, 0; pressed on the
// frame of an earlier release, 0, 1, 2, -1, 0.
void GameHarness::FramesUntilRest(const std::int32_t& counter) {
    constexpr int kLongestPress = 4;
    for (int i = 0; i < kLongestPress && counter != 0; ++i) Frame();
}

void GameHarness::Tap(int key) {
    KeyDown(key);
    Frame();
    KeyUp(key);
    FramesUntilRest(g_Framework.keyCounters.at(static_cast<std::size_t>(key)));
}

void GameHarness::Click() {
    MouseDown(0);
    Frame();
    MouseUp(0);
    FramesUntilRest(g_Framework.mouseCounters[0]);
}

void GameHarness::MoveMouse(int x, int y) {
    window.events.push_back({.type = WindowEventType::MouseMove, .x = x, .y = y});
    Frames(2);
}

}  // namespace qm::test
