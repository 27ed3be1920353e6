#pragma once
// The whole game on test doubles: a scripted window, a recording device, a
// fake clock and fixed-metric fonts, in a fresh game folder. Tests drive it
// frame by frame through the real start-up and frame driver.
//
// Two things make a run repeatable that the game takes from the machine: the
// random state, which the game seeds from the calendar time, is seeded with a
// fixed test seed instead; and each frame moves the clock by exactly a
// sixtieth of a second, as the frame loop paces the game, so whatever the game
// times by the clock (the ending) ends on the same frame every run.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "platform/Application.h"
#include "support/FakeClock.h"
#include "support/FakeFont.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/ScriptedWindow.h"
#include "support/TempGameFolder.h"

namespace qm::test {

// Puts every global of the game back as at program start.
void ResetGlobals();

class GameHarness {
public:
    // The game draws on the recording device, or on `drawOn` when one is given
    // (a benchmark's GL device).
    explicit GameHarness(IGraphicsDevice* drawOn = nullptr);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Start-up up to the first frame, on the scripted window or on the one
    // given (a real window; the recording device then draws nothing).
    bool Start(IWindow* on = nullptr);
    // Serves the queued window events, moves the clock on by a frame's time,
    // then runs one frame; false once the game has ended.
    bool Frame();
    void Frames(int count);
    // Shutdown as after the loop.
    void Stop();

    void KeyDown(int key) { window.events.push_back({.type = WindowEventType::KeyDown, .key = key}); }
    void KeyUp(int key) { window.events.push_back({.type = WindowEventType::KeyUp, .key = key}); }
    void MouseDown(int button) { window.events.push_back({.type = WindowEventType::MouseDown, .button = button}); }
    void MouseUp(int button) { window.events.push_back({.type = WindowEventType::MouseUp, .button = button}); }
    // Presses a key (or the left button) for one frame, then lets it go until
    // its counter is back to 0: four frames from rest, five from a release
    // frame (a key pressed again before then would count on as the same
    // press, or, on its release frame, count 1 a frame later).
    void Tap(int key);
    void Click();
    // Moves the pointer to a logical point and runs the frames after which it
    // rests there (the frame it lands in, then the one it stops in).
    void MoveMouse(int x, int y);
    // Changes to map `area` at once (no fade out) and runs until the map
    // mode runs it and its fade in has ended: the party takes commands.
    // Whether the map came (at most 120 frames).
    bool EnterMap(std::int32_t area);
    // Start-up, then members of the jobs given (level 20, age 20) in party
    // slots 0, 1, ... and map `area` entered from the sample's map files:
    // the ground of the tests that play on a field. Whether all of it came.
    bool StartOnMap(std::int32_t area, std::initializer_list<std::int32_t> jobs);

    // Frames run since the start; the clock stands at frames x 1000 / 60 ms past
    // where it started (plus any time a test moved it on itself).
    std::int64_t FrameCount() const { return frames_; }

    static const GameHooks& Hooks();
    // The same game with no drawing, for runs whose pictures nobody looks at.
    static const GameHooks& UpdateOnlyHooks();

    // The random state every harness starts from (the game itself seeds from the time).
    static constexpr std::uint32_t kTestSeed = 4646;

    // False: frames update the game and draw nothing.
    bool drawing = true;

    TempGameFolder folder;
    RecordingGraphicsDevice device;
    ScriptedWindow window{&device};
    FakeClock clock;
    FakeFontEngine fonts;

private:
    void FramesUntilRest(const std::int32_t& counter);

    bool started_ = false;
    bool stopped_ = false;
    bool openedAudioDevice_ = false;  // no device was there before the start
    std::int64_t frames_ = 0;
};

}  // namespace qm::test
