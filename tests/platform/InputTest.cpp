// Input: raw hold counters, the 22 logical buttons, focus loss,
// the cursor (clamp, movement, mapping at every window scale), the joystick and
// the tutorial's scripted input. Most cases are tables of frames: the window
// events (and joystick state) before a frame, and what the counters read after it.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "field/TutorialInput.h"
#include "menus/GameExitMenu.h"
#include "platform/Application.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/InputDevices.h"
#include "platform/KeyCodes.h"
#include "platform/SdlWindow.h"
#include "support/GameHarness.h"
#include "support/HeadlessGl.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/ScriptedWindow.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// These values index keyCounters directly. The tables below pair them with buttons: C feeds button
// 0, Z button 1, A shares Button::Left with the left arrow, 1 and keypad 1 share
// Button::FirstMacro, and keypad 0 feeds button 19.
constexpr int kKeyC = 0x2E, kKeyZ = 0x2C, kKeyA = 0x1E, kKey1 = 0x02, kKeypad1 = 0x4F, kKeypad0 = 0x52;

// The builders name just the fields their event type uses; the designated initializers leave the
// rest at their defaults.
WindowEvent KeyDown(int key) { return {.type = WindowEventType::KeyDown, .key = key}; }
WindowEvent KeyUp(int key) { return {.type = WindowEventType::KeyUp, .key = key}; }
WindowEvent MouseDown(int button) { return {.type = WindowEventType::MouseDown, .button = button}; }
WindowEvent MouseUp(int button) { return {.type = WindowEventType::MouseUp, .button = button}; }
WindowEvent Wheel(int amount) { return {.type = WindowEventType::MouseWheel, .wheel = amount}; }
WindowEvent Move(int x, int y) { return {.type = WindowEventType::MouseMove, .x = x, .y = y}; }
WindowEvent Deactivated() { return {.type = WindowEventType::Deactivated}; }
WindowEvent Activated() { return {.type = WindowEventType::Activated}; }

// What a check reads after a frame.
enum class Src { Button, Key, Mouse, Wheel, Joystick, CursorX, CursorY, MouseX, MouseY, Movement, RestingX, RestingY };
// One expected reading. Read() turns the index into an unsigned subscript for at(), so a wrong or
// negative index throws instead of reading past the array.
struct Expect {
    Src src;
    int index;  // button, key, mouse button or joystick counter; unused otherwise
    int value;
};
Expect B(int button, int value) { return {Src::Button, button, value}; }
Expect K(int key, int value) { return {Src::Key, key, value}; }
Expect M(int button, int value) { return {Src::Mouse, button, value}; }
Expect J(int counter, int value) { return {Src::Joystick, counter, value}; }
// For the sources without an index. The 0 stored here shows up in failure messages, as in
// "wheel[0]", but selects nothing.
Expect Of(Src src, int value) { return {src, 0, value}; }

// Keep leaves the scripted joystick as the previous frame had it, so a state that was Set stays
// held through later frames until another Set or an Unplug.
enum class Pad { Keep, Unplug, Set };
// The tables fill this by position, events, then expect, then pad, so reordering the members
// changes the meaning of the rows. An empty events list still runs a frame, which is how a row
// lets the counters advance by one.
struct Frame {
    std::vector<WindowEvent> events;
    std::vector<Expect> expect;
    Pad pad = Pad::Keep;
    JoystickState padState{};
};
// Takes the events last so that frames which just move the pad can leave them out, although Frame
// stores them first.
Frame PadFrame(JoystickState state, std::vector<Expect> expect, std::vector<WindowEvent> events = {}) {
    return {std::move(events), std::move(expect), Pad::Set, state};
}

struct InputCase {
    const char* name;
    std::vector<Frame> frames;
};

// The names stand in the order of the Src enumerators, whose value is the subscript. A new
// enumerator needs its name at the same position, or the messages name the wrong source.
std::string SrcName(const Expect& e) {
    static const char* const names[] = {"button", "key",      "mouse",     "wheel",     "joystick",  "cursorX",
                                        "cursorY", "mouseX",  "mouseY",    "movement",  "restingX",  "restingY"};
    return std::string(names[static_cast<int>(e.src)]) + "[" + std::to_string(e.index) + "]";
}

// The raw layer and one CInput on a scripted window, frame by frame as the
// frame loop runs them: events, raw read, CInput::Update.
class InputRig : public ::testing::Test {
protected:
    // The scale of 1.0 makes the logical cursor equal the client position, so the cursor rows can
    // use the same numbers for both.
    void SetUp() override {
        g_Framework.Reset();
        g_WindowScale = 1.0;
        g_Framework.window = &window_;
    }
    // gtest calls this before the fixture's members are destroyed, so window_ is still alive while
    // the framework is reset. Pointing g_Input back keeps a test from leaving another input
    // current for the next one.
    void TearDown() override {
        g_Framework.Reset();
        g_Input = &g_GlobalInput;
    }

    // The order matters: the events set the held flags, the device read turns those into counters,
    // and Update derives the buttons and mouse position from the counters. Swapping steps would
    // make the expected values arrive a frame late. A failed assertion leaves just this function,
    // so the calling Play still goes on to its checks.
    void RunFrame() {
        ASSERT_TRUE(PumpWindowEvents());
        UpdateInputDevices();
        input_.Update();
    }

    // Button, mouse position, movement and resting point come from the rig's own CInput; the rest
    // is the raw layer in g_Framework. Comparing both in one frame shows which layer went wrong.
    // The cursor differs between them: cursorX is unclamped, mouseX is clamped.
    int Read(const Expect& e) const {
        const CFramework& fw = g_Framework;
        const auto i = static_cast<std::size_t>(e.index);
        switch (e.src) {
        case Src::Button: return input_.buttons.at(i);
        case Src::Key: return fw.keyCounters.at(i);
        case Src::Mouse: return fw.mouseCounters.at(i);
        case Src::Wheel: return fw.mouseWheel;
        case Src::Joystick: return fw.joystickCounters.at(i);
        case Src::CursorX: return fw.cursorX;
        case Src::CursorY: return fw.cursorY;
        case Src::MouseX: return input_.mouseX;
        case Src::MouseY: return input_.mouseY;
        case Src::Movement: return input_.movement;
        case Src::RestingX: return input_.restingX;
        case Src::RestingY: return input_.restingY;
        }
        return 0;
    }

    // Plays one case from whatever state the rig is in: nothing is reset here, so a caller running
    // several cases must bring the counters back to 0 in between.
    void Play(const InputCase& c) {
        SCOPED_TRACE(c.name);
        for (std::size_t f = 0; f < c.frames.size(); ++f) {
            const Frame& frame = c.frames[f];
            // The events and the pad state go into the window before the frame runs, so the
            // expectations describe the frame that first sees them. The index printed on failure
            // counts from 1, matching the rows of the table.
            for (const WindowEvent& e : frame.events) window_.events.push_back(e);
            if (frame.pad == Pad::Set) window_.joystick = frame.padState;
            if (frame.pad == Pad::Unplug) window_.joystick.reset();
            RunFrame();
            for (const Expect& e : frame.expect) EXPECT_EQ(Read(e), e.value) << "frame " << f + 1 << ", " << SrcName(e);
        }
    }

    test::RecordingGraphicsDevice device_;
    // Takes the address of device_, so device_ must stay declared above it: members are
    // constructed in declaration order and destroyed in reverse.
    test::ScriptedWindow window_{&device_};
    CInput input_;
};

// The rows fit one rule: a button is the largest of the counters feeding it, with an unused slot
// counting as 0. Left Shift at -1 and right Shift at 3 give 3; both Ctrl keys at -1 give -1;
// Escape at -1 beside an empty slot gives 0. That is why code waiting for a -1 on a one-key button
// would wait in vain.
TEST_F(InputRig, ButtonsFollowTheKeyTableRules) {
    const InputCase cases[] = {
        {"a key and a mouse button on one button: the larger counter",
         {{{KeyDown(kKeyC)}, {B(0, 1), K(kKeyC, 1), M(0, 0)}},
          {{}, {B(0, 2)}},
          {{MouseDown(0)}, {B(0, 3), M(0, 1)}},
          {{KeyUp(kKeyC)}, {B(0, 2), K(kKeyC, -1), M(0, 2)}},
          {{}, {B(0, 3)}},
          {{MouseUp(0)}, {B(0, 0), M(0, -1)}},  // a mouse button with one key: never -1
          {{}, {B(0, 0), M(0, 0)}}}},
        {"the mouse first, then the key",
         {{{MouseDown(1)}, {B(1, 1)}},
          {{}, {B(1, 2)}},
          {{KeyDown(kKeyZ)}, {B(1, 3), K(kKeyZ, 1)}},
          {{MouseUp(1)}, {B(1, 2)}},
          {{KeyUp(kKeyZ)}, {B(1, 0), K(kKeyZ, -1)}}}},
        {"the fourth mouse button alone (no key) never shows -1",
         {{{MouseDown(3)}, {B(3, 1), M(3, 1)}},
          {{}, {B(3, 2)}},
          {{MouseUp(3)}, {B(3, 0), M(3, -1)}},
          {{}, {B(3, 0)}}}},
        {"a two-key button keeps counting while one key stays held",
         {{{KeyDown(Key::LeftShift), KeyDown(Key::RightShift)}, {B(Button::Shift, 1)}},
          {{}, {B(Button::Shift, 2)}},
          {{KeyUp(Key::LeftShift)}, {B(Button::Shift, 3), K(Key::LeftShift, -1), K(Key::RightShift, 3)}},
          {{KeyUp(Key::RightShift)}, {B(Button::Shift, 0), K(Key::LeftShift, 0), K(Key::RightShift, -1)}},
          {{}, {B(Button::Shift, 0)}}}},
        {"a two-key button shows -1 when both keys are released on the same frame",
         {{{KeyDown(Key::LeftCtrl), KeyDown(Key::RightCtrl)}, {B(Button::Ctrl, 1)}},
          {{}, {B(Button::Ctrl, 2)}},
          {{KeyUp(Key::LeftCtrl), KeyUp(Key::RightCtrl)}, {B(Button::Ctrl, -1)}},
          {{}, {B(Button::Ctrl, 0)}}}},
        {"a two-key button released by one key while the other is up: n to 0",
         {{{KeyDown(Key::Left)}, {B(Button::Left, 1)}},
          {{}, {B(Button::Left, 2)}},
          {{KeyUp(Key::Left)}, {B(Button::Left, 0), K(Key::Left, -1), K(kKeyA, 0)}},
          {{KeyDown(kKeyA)}, {B(Button::Left, 1)}},
          {{}, {B(Button::Left, 2)}},
          {{KeyUp(kKeyA)}, {B(Button::Left, 0)}}}},
        {"release shows -1 once",
         {{{KeyDown(Key::Left), KeyDown(kKeyA)}, {B(Button::Left, 1)}},
          {{}, {B(Button::Left, 2)}},
          {{KeyUp(Key::Left), KeyUp(kKeyA)}, {B(Button::Left, -1)}},
          {{}, {B(Button::Left, 0)}},
          {{}, {B(Button::Left, 0)}}}},
        {"a digit and its keypad digit: -1 needs both released",
         {{{KeyDown(kKey1), KeyDown(kKeypad1)}, {B(Button::FirstMacro, 1)}},
          {{}, {B(Button::FirstMacro, 2)}},
          {{KeyUp(kKeypad1)}, {B(Button::FirstMacro, 3)}},
          {{KeyUp(kKey1)}, {B(Button::FirstMacro, 0)}},
          {{KeyDown(kKeypad0)}, {B(19, 1)}},
          {{}, {B(19, 2)}},
          {{KeyUp(kKeypad0)}, {B(19, 0), K(kKeypad0, -1)}}}},
        {"Escape, a one-key button, goes from n to 0, never -1",
         {{{KeyDown(Key::Escape)}, {B(Button::Escape, 1)}},
          {{}, {B(Button::Escape, 2)}},
          {{}, {B(Button::Escape, 3)}},
          {{KeyUp(Key::Escape)}, {B(Button::Escape, 0), K(Key::Escape, -1)}},
          {{}, {B(Button::Escape, 0), K(Key::Escape, 0)}}}},
        {"Space, a one-key button, likewise",
         {{{KeyDown(Key::Space)}, {B(Button::DecideKey, 1)}},
          {{}, {B(Button::DecideKey, 2)}},
          {{KeyUp(Key::Space)}, {B(Button::DecideKey, 0)}}}},
        {"the wheel is this frame's movement",
         {{{Wheel(120), Wheel(120)}, {Of(Src::Wheel, 240)}},
          {{}, {Of(Src::Wheel, 0)}},
          {{Wheel(-120)}, {Of(Src::Wheel, -120)}}}},
    };
    for (const InputCase& c : cases) {
        // Drops the held flags directly, so a key left down by one case cannot leak into the next.
        // A case may end on a release frame, as the Space one does with its key at -1, and the
        // frames that follow let such a counter settle to 0.
        g_Framework.keyDown.fill(false);
        g_Framework.mouseDown.fill(false);
        RunFrame();
        RunFrame();  // every counter back to 0
        Play(c);
    }
}

// However short a press and whenever it falls, it counts as held until its
// counter has read 2, as the shortest press held over frames does: a press and
// its release can both arrive between two frames (a touchpad tap, a quick key
// tap on a slow frame, a scripted click), one read can find it held and the
// next let go, or it can fall on the frame after the same key's release.
TEST_F(InputRig, EveryPressCountsAsHeldUntilItsCounterReadsTwo) {
    // Until a press has read 2, the counter goes up by one each frame even when the key is already
    // up. A tap from rest therefore reads 1, 2, -1, 0. A tap arriving when the counter is at -1
    // steps up from there and reads 0, 1, 2, -1, 0, so the button appears one frame later. A
    // release after 2 or more gives -1 at once.
    const InputCase cases[] = {
        {"a key tapped between two frames",
         {{{KeyDown(kKeyC), KeyUp(kKeyC)}, {K(kKeyC, 1), B(0, 1)}},
          {{}, {K(kKeyC, 2), B(0, 2)}},
          {{}, {K(kKeyC, -1), B(0, 0)}},
          {{}, {K(kKeyC, 0), B(0, 0)}}}},
        {"a left click between two frames",
         {{{MouseDown(0), MouseUp(0)}, {M(0, 1), B(0, 1)}},
          {{}, {M(0, 2), B(0, 2)}},
          {{}, {M(0, -1), B(0, 0)}},
          {{}, {M(0, 0), B(0, 0)}}}},
        {"a right click between two frames",
         {{{MouseDown(1), MouseUp(1)}, {M(1, 1), B(1, 1)}}, {{}, {M(1, 2), B(1, 2)}}, {{}, {M(1, -1)}}, {{}, {M(1, 0)}}}},
        {"a tap of one key of a two-key button",
         {{{KeyDown(kKeyA), KeyUp(kKeyA)}, {K(kKeyA, 1), B(Button::Left, 1)}},
          {{}, {K(kKeyA, 2), B(Button::Left, 2)}},
          {{}, {K(kKeyA, -1), B(Button::Left, 0)}},  // the other key reads 0
          {{}, {K(kKeyA, 0), B(Button::Left, 0)}}}},
        {"two taps between the same two frames are one press",
         {{{KeyDown(kKeyZ), KeyUp(kKeyZ), KeyDown(kKeyZ), KeyUp(kKeyZ)}, {K(kKeyZ, 1), B(1, 1)}},
          {{}, {K(kKeyZ, 2)}},
          {{}, {K(kKeyZ, -1)}},
          {{}, {K(kKeyZ, 0)}}}},
        {"a tap on the release frame of the same key counts from there",
         {{{KeyDown(kKeyC)}, {K(kKeyC, 1)}},
          {{}, {K(kKeyC, 2)}},
          {{KeyUp(kKeyC)}, {K(kKeyC, -1)}},
          {{KeyDown(kKeyC), KeyUp(kKeyC)}, {K(kKeyC, 0), B(0, 0)}},  // one step up from -1
          {{}, {K(kKeyC, 1), B(0, 1)}},
          {{}, {K(kKeyC, 2), B(0, 2)}},
          {{}, {K(kKeyC, -1)}},
          {{}, {K(kKeyC, 0)}}}},
        {"a press on the release frame, found held once and let go, reaches 2",
         {{{MouseDown(0)}, {M(0, 1)}},
          {{}, {M(0, 2)}},
          {{MouseUp(0)}, {M(0, -1)}},
          {{MouseDown(0)}, {M(0, 0), B(0, 0)}},
          {{MouseUp(0)}, {M(0, 1), B(0, 1)}},
          {{}, {M(0, 2), B(0, 2)}},
          {{}, {M(0, -1), B(0, 0)}},
          {{}, {M(0, 0)}}}},
        {"a tap held down again before the next frame counts on as held",
         {{{KeyDown(kKeyC), KeyUp(kKeyC)}, {K(kKeyC, 1)}},
          {{KeyDown(kKeyC)}, {K(kKeyC, 2)}},
          {{}, {K(kKeyC, 3)}},
          {{KeyUp(kKeyC)}, {K(kKeyC, -1)}}}},
        {"a held key still counts up and is released as before",
         {{{KeyDown(kKeyC)}, {K(kKeyC, 1), B(0, 1)}},
          {{}, {K(kKeyC, 2), B(0, 2)}},
          {{}, {K(kKeyC, 3), B(0, 3)}},
          {{KeyUp(kKeyC)}, {K(kKeyC, -1), B(0, 0)}},
          {{}, {K(kKeyC, 0)}}}},
        {"a press the frame finds held and let go before the next counts on to 2",
         {{{MouseDown(0)}, {M(0, 1), B(0, 1)}},
          {{MouseUp(0)}, {M(0, 2), B(0, 2)}},
          {{}, {M(0, -1), B(0, 0)}},
          {{}, {M(0, 0)}}}},
        {"a key likewise",
         {{{KeyDown(kKeyC)}, {K(kKeyC, 1), B(0, 1)}},
          {{KeyUp(kKeyC)}, {K(kKeyC, 2), B(0, 2)}},
          {{}, {K(kKeyC, -1), B(0, 0)}}}},
        {"a held button let go and pressed again between two frames stays held",
         {{{MouseDown(0)}, {M(0, 1)}}, {{MouseUp(0), MouseDown(0)}, {M(0, 2)}}, {{MouseUp(0)}, {M(0, -1)}}}},
        {"a tap before the focus went is forgotten with it",
         {{{KeyDown(kKeyC), KeyUp(kKeyC), MouseDown(0), MouseUp(0), Deactivated(), Activated()},
           {K(kKeyC, 0), M(0, 0), B(0, 0)}},
          {{}, {K(kKeyC, 0), M(0, 0), B(0, 0)}}}},
        {"a tap's second frame is let go when the focus goes",
         {{{KeyDown(kKeyC), KeyUp(kKeyC)}, {K(kKeyC, 1)}},
          {{Deactivated(), Activated()}, {K(kKeyC, -1)}},
          {{}, {K(kKeyC, 0)}}}},
    };
    for (const InputCase& c : cases) {
        // The held flags are not cleared here, unlike in the loop of the previous test. This
        // relies on the cases ending with their keys and buttons let go and their counters at -1
        // or 0, so a new case must do the same.
        RunFrame();
        RunFrame();  // every counter back to 0
        Play(c);
    }
}

// A frame that ends inactive takes the counters straight from held to 0, with no -1, so the
// release rule does not fire. It differs from losing and regaining the focus within one frame,
// where the read happens while active and a counter of 1 goes to -1, as in the last case of the
// previous test.
TEST_F(InputRig, LosingTheFocusClearsEveryCounterInTheNextFrame) {
    // Left is past the threshold, which gives counter 0, and button bit 0 gives counter 4. The
    // later frames keep this state, so the pad is still held when the window becomes active again
    // and counts from 1, while the keys need a new KeyDown.
    const JoystickState held{.x = -1000, .y = 0, .buttons = 1};
    // In the third frame the wheel event comes before Deactivated in the same batch, and its 120
    // is discarded too: the order within a batch does not save it.
    Play({"focus loss",
          {PadFrame(held,
                    {K(kKeyC, 1), K(Key::Left, 1), M(1, 1), Of(Src::Wheel, -120), J(0, 1), J(4, 1), B(0, 1),
                     B(1, 1), B(Button::Left, 1)},
                    {KeyDown(kKeyC), KeyDown(Key::Left), MouseDown(1), Wheel(-120)}),
           {{}, {K(kKeyC, 2), M(1, 2), J(0, 2), J(4, 2), Of(Src::Wheel, 0)}},
           {{Wheel(120), Deactivated()},
            {K(kKeyC, 0), K(Key::Left, 0), M(1, 0), Of(Src::Wheel, 0), J(0, 0), J(4, 0), B(0, 0), B(1, 0),
             B(Button::Left, 0)}},
           // While inactive nothing is read: the wheel, the held joystick stay 0.
           {{Wheel(120)}, {Of(Src::Wheel, 0), J(0, 0), J(4, 0)}},
           // Back: the keys were let go with the focus; the joystick still held counts anew.
           {{Activated()}, {K(kKeyC, 0), M(1, 0), B(0, 0), J(0, 1), J(4, 1), Of(Src::Wheel, 0)}}}});
    // 36 is the four directions plus the 32 bits of the button word. Checking them all shows that
    // regaining the focus started no counter besides the two held ones.
    for (int i = 0; i < 36; ++i) EXPECT_EQ(g_Framework.joystickCounters[static_cast<std::size_t>(i)], i == 0 || i == 4 ? 1 : 0);
}

TEST_F(InputRig, TheJoystickCountsLikeAKeyAndFeedsNoButton) {
    // x above the threshold is counter 2, y below it is counter 1, bit 0 is counter 4 and bit 31
    // is counter 35, the last one. The opposite directions, 0 and 3, must stay at 0.
    const JoystickState rightUp{.x = 1000, .y = -1000, .buttons = 0x80000001U};
    Play({"joystick",
          {PadFrame(rightUp, {J(0, 0), J(1, 1), J(2, 1), J(3, 0), J(4, 1), J(5, 0), J(35, 1)}),
           {{}, {J(1, 2), J(2, 2), J(35, 2)}},
           PadFrame({.x = 0, .y = 0, .buttons = 0}, {J(1, -1), J(2, -1), J(4, -1), J(35, -1)}),
           PadFrame({.x = 0, .y = 0, .buttons = 2}, {J(1, 0), J(5, 1)}),
           {{}, {J(5, 2)}},
           {{}, {J(5, -1)}, Pad::Unplug},  // unplugged while held: released
           {{}, {J(5, 0)}}}});
}

// Holds as many pseudo-buttons as can be down at once: left, down and all 32 buttons. Right and up
// are excluded because an axis can be past its threshold on one side at a time. Two frames bring
// the held counters to 2, so a button fed by them would show.
TEST_F(InputRig, JoystickPseudoButtonsNeverReachTheLogicalButtons) {
    window_.joystick = JoystickState{.x = -1000, .y = 1000, .buttons = 0xffffffffU};
    RunFrame();
    RunFrame();
    for (int i = 0; i < 36; ++i) EXPECT_EQ(g_Framework.joystickCounters[static_cast<std::size_t>(i)], i == 0 || i == 3 || i >= 4 ? 2 : 0) << i;
    for (int b = 0; b < kButtonCount; ++b) EXPECT_EQ(input_.buttons[static_cast<std::size_t>(b)], 0) << b;
}

// Movement is the squared distance covered in the frame, -1 on the first frame without movement
// and 0 after that. While the cursor moves fast the resting point stays behind, and when it stops
// the point catches up, from 103 to 111 in the last frame. The frame that moves to 100, 100 checks
// nothing; it sets the starting point for the distances that follow.
TEST_F(InputRig, TheCursorIsClampedAndItsMovementTracked) {
    Play({"cursor",
          {{{Move(1500, -20)}, {Of(Src::CursorX, 1500), Of(Src::CursorY, -20), Of(Src::MouseX, 1023), Of(Src::MouseY, 0)}},
           {{Move(-5, 900)}, {Of(Src::MouseX, 0), Of(Src::MouseY, 767)}},
           {{Move(1023, 767)}, {Of(Src::MouseX, 1023), Of(Src::MouseY, 767)}},
           {{Move(100, 100)}, {}},
           {{}, {Of(Src::Movement, -1)}},  // stopped this frame
           {{}, {Of(Src::Movement, 0), Of(Src::RestingX, 100), Of(Src::RestingY, 100)}},
           // A slow move (distance² 25 < 64) moves the resting point...
           {{Move(103, 104)}, {Of(Src::Movement, 25), Of(Src::RestingX, 103), Of(Src::RestingY, 104)}},
           // ...a fast one (exactly 8 pixels: 64, not below 64) does not.
           {{Move(111, 104)}, {Of(Src::Movement, 64), Of(Src::RestingX, 103), Of(Src::RestingY, 104)}},
           {{}, {Of(Src::Movement, -1), Of(Src::RestingX, 111)}}}});
}

// What a test or the tutorial left in the input is gone after the reset, and
// the real input is current again.
TEST(CInputReset, TheRealInputComesBackFreshAndCurrent) {
    CInput substitute;
    // From here g_Input points at a local object. ResetInput has to move it back before the test
    // returns, or it would dangle for the tests that run afterwards.
    g_Input = &substitute;
    g_GlobalInput.buttons[Button::Decide] = 4;
    g_GlobalInput.mouseX = 300;
    g_GlobalInput.movementThreshold = 2;

    ResetInput();
    EXPECT_EQ(g_Input, &g_GlobalInput);
    EXPECT_EQ(g_GlobalInput.buttons[Button::Decide], 0);
    EXPECT_EQ(g_GlobalInput.mouseX, 0);
    // The default of 8 pixels is the limit that the cursor test meets in squared form, as 64.
    EXPECT_EQ(g_GlobalInput.movementThreshold, 8);
}

// The arguments go by axis, x0, x1, y0, y1, not corner by corner. A point is inside when x0 <= x <
// x1 and y0 <= y < y1, so with the mouse at 10, 20 the range 10 to 11 contains it, 0 to 10 does
// not, and the empty range 10 to 10 contains nothing. Rectangles that share an edge never both
// claim a point.
TEST(CInputRect, IsMouseInRectIsHalfOpen) {
    CInput input;
    input.mouseX = 10;
    input.mouseY = 20;
    const struct {
        int x0, x1, y0, y1;
        bool in;
    } cases[] = {
        {10, 11, 20, 21, true}, {0, 10, 0, 100, false}, {11, 50, 0, 100, false}, {0, 100, 20, 21, true},
        {0, 100, 0, 20, false}, {0, 100, 21, 30, false}, {10, 10, 20, 21, false}, {-5, 1024, -5, 768, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(input.IsMouseInRect(c.x0, c.x1, c.y0, c.y1), c.in) << c.x0 << ".." << c.x1 << " x " << c.y0 << ".." << c.y1;
}

// ---------------------------------------------------------------------------
// Cursor mapping: client position x g_WindowScale, truncated, in a window; the
// letterbox in full screen. CInput clamps what falls outside.

struct ScaleCase {
    double scale;
    int clientWidth, clientHeight;  // CalcWindowSize at this scale
    int cx, cy;
    int x, y;
};
// Both the client size and the mapping truncate. At 1.25 the width is 1024 / 1.25 = 819.2, so 819,
// and its last column maps to 818 * 1.25 = 1022.5, so 1022. At the scales above 1.0 the last
// client column therefore falls short of logical 1023. Rows such as 600 at 2.0 lie outside the
// client area on purpose: the mapping must return 1200 and leave the clamping to CInput.
const ScaleCase kScaleCases[] = {
    {1.0, 1024, 768, 0, 0, 0, 0},        {1.0, 1024, 768, 1023, 767, 1023, 767},
    {1.0, 1024, 768, 600, 300, 600, 300}, {1.25, 819, 614, 818, 613, 1022, 766},
    {1.25, 819, 614, 600, 300, 750, 375}, {1.25, 819, 614, 1, 1, 1, 1},
    {1.25, 819, 614, -3, -1, -3, -1},    // truncated toward zero (clamped to 0 later)
    {1.5, 682, 512, 681, 511, 1021, 766}, {1.5, 682, 512, 600, 300, 900, 450},
    {1.5, 682, 512, 3, 3, 4, 4},         {1.75, 585, 438, 584, 437, 1022, 764},
    {1.75, 585, 438, 600, 300, 1050, 525}, {1.75, 585, 438, 1, 3, 1, 5},
    {2.0, 512, 384, 511, 383, 1022, 766}, {2.0, 512, 384, 600, 300, 1200, 600},
    {2.0, 512, 384, 256, 192, 512, 384},
};

TEST(CursorMapping, AWindowMultipliesByTheScaleAtEveryScale) {
    // CalcWindowSize has no inputs but the globals, so the test sets them and puts them back at
    // the end. The loop uses EXPECT, which does not return on failure, so the restoring lines are
    // reached after a mismatch too.
    const int savedW = g_ScreenWidth, savedH = g_ScreenHeight;
    g_ScreenWidth = 1024;
    g_ScreenHeight = 768;
    for (const ScaleCase& c : kScaleCases) {
        g_WindowScale = c.scale;
        int w = 0, h = 0;
        CalcWindowSize(w, h);
        EXPECT_EQ(w, c.clientWidth) << c.scale;
        EXPECT_EQ(h, c.clientHeight) << c.scale;
        int x = 0, y = 0;
        // Uses the size just computed rather than the one from the table, so a wrong
        // CalcWindowSize is reported above and also carried into the mapping.
        MapClientToLogical(c.cx, c.cy, w, h, 1024, 768, false, c.scale, x, y);
        EXPECT_EQ(x, c.x) << "scale " << c.scale << " client " << c.cx << "," << c.cy;
        EXPECT_EQ(y, c.y) << "scale " << c.scale << " client " << c.cx << "," << c.cy;
    }
    g_WindowScale = 1.0;
    g_ScreenWidth = savedW;
    g_ScreenHeight = savedH;
}

TEST(CursorMapping, FullScreenGoesThroughTheLetterbox) {
    // At 1920 x 1080 the picture is scaled by 1080 / 768 = 1.40625, so x 600 gives (600 - 240) /
    // 1.40625 = 256. Results round down here, not toward zero as in a window: x 0 gives -170.67,
    // so -171, and y 16 at 1280 x 1024 gives -16 / 1.25 = -12.8, so -13. Rounding toward zero
    // would turn the first pixel beside the picture into logical 0, as if it were inside.
    const struct {
        int cx, cy, cw, ch;
        int x, y;
    } cases[] = {
        {600, 540, 1920, 1080, 256, 384},     // pillarbox 240 + 1440 + 240
        {240, 0, 1920, 1080, 0, 0},           {1679, 1079, 1920, 1080, 1023, 767},
        {0, 0, 1920, 1080, -171, 0},          // on the bar: outside, CInput clamps
        {1919, 540, 1920, 1080, 1193, 384},   {640, 16, 1280, 1024, 512, -13},  // letterbox 32 + 960 + 32
        {640, 992, 1280, 1024, 512, 768},     {600, 300, 1024, 768, 600, 300},
    };
    for (const auto& c : cases) {
        int x = 0, y = 0;
        // Full screen forces the scale to 1.0; the letterbox alone decides.
        MapClientToLogical(c.cx, c.cy, c.cw, c.ch, 1024, 768, true, 1.0, x, y);
        EXPECT_EQ(x, c.x) << c.cx << "," << c.cy << " in " << c.cw << "x" << c.ch;
        EXPECT_EQ(y, c.y) << c.cx << "," << c.cy << " in " << c.cw << "x" << c.ch;
    }
}

// ---------------------------------------------------------------------------
// The joystick without a device: SDL's axis range and the pseudo-buttons.

TEST(JoystickMapping, SdlAxesBecomeTheGameRange) {
    // The rows fit value * 1000 / 32767, truncated toward zero. SDL's range is lopsided, and
    // -32768 gives -1000.03, so both ends still land on 1000 in size. 16417 is the smallest value
    // that reaches 501, the first one past the pseudo-button threshold; 16384 stays at 500 and
    // presses nothing.
    const struct {
        int sdl, game;
    } cases[] = {{-32768, -1000}, {-32767, -1000}, {-16417, -501}, {-16384, -500}, {-1, 0}, {0, 0},
                 {1, 0},          {16384, 500},    {16417, 501},   {32767, 1000}};
    for (const auto& c : cases) EXPECT_EQ(JoystickAxisFromSdl(c.sdl), c.game) << c.sdl;
}

TEST(JoystickMapping, PseudoButtonsFromAxesAndButtons) {
    // Indices 0 to 3 are left, up, right and down; button bit n is index 4 + n. So 0x00010002,
    // with bits 1 and 16, gives 5 and 20. Directions are independent of each other, so a diagonal
    // sets two of them.
    const struct {
        JoystickState state;
        std::vector<int> down;
    } cases[] = {
        {{0, 0, 0}, {}},
        {{-500, -500, 0}, {}},  // the threshold itself is not past it
        {{500, 500, 0}, {}},
        {{-501, 0, 0}, {0}},
        {{0, -501, 0}, {1}},
        {{501, 0, 0}, {2}},
        {{0, 501, 0}, {3}},
        {{-1000, -1000, 0}, {0, 1}},
        {{1000, 1000, 0}, {2, 3}},
        {{0, 0, 1}, {4}},
        {{0, 0, 0x80000000U}, {35}},
        {{0, 0, 0x00010002U}, {5, 20}},
        {{-700, 900, 0x5U}, {0, 3, 4, 6}},
    };
    for (const auto& c : cases) {
        const auto down = JoystickPseudoButtons(c.state);
        std::vector<int> got;
        // Collects the indices in rising order, so the expected lists in the table must be sorted
        // as well.
        for (int i = 0; i < kJoystickPseudoButtons; ++i)
            if (down[static_cast<std::size_t>(i)]) got.push_back(i);
        EXPECT_EQ(got, c.down) << c.state.x << "," << c.state.y << " buttons " << c.state.buttons;
    }
}

// ---------------------------------------------------------------------------
// Through the real SDL window (offscreen): the cursor at every scale and, when
// SDL can attach a virtual joystick headless, the joystick end to end.

class SdlInputTest : public test::HeadlessGlTest {
protected:
    void SetUp() override {
        // The offscreen window need not have the focus for SDL to take joystick input.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        // Runs after the hint, so that the hint is already in place when the base class brings up
        // the window.
        HeadlessGlTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone. Without this check
        // Drain would go on to use a window that may not have been created.
        if (HasFatalFailure()) return;
        // Throws away whatever opening the window queued, so the first frame of a test sees just
        // the events the test itself sends.
        Drain();
    }
    // The tests leave the last scale or full screen behind. Both are put back and applied to the
    // window before the base class tears down, so later tests start at 1.0 in a window.
    void TearDown() override {
        g_WindowScale = 1.0;
        g_Framework.fullScreen = false;
        ApplyWindowSize();
        HeadlessGlTest::TearDown();
    }
    static void Drain() {
        WindowEvent e;
        while (g_Framework.window->PollEvent(e)) {
        }
    }
    void RunFrame() {
        PumpWindowEvents();
        UpdateInputDevices();
        input_.Update();
    }

    CInput input_;
};

TEST_F(SdlInputTest, TheCursorIsInLogicalPixelsAtEveryScale) {
    // The window is fetched from the current GL context, so its size can be read from SDL itself
    // and not from the values the framework believes it applied.
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdl, nullptr);
    for (const ScaleCase& c : kScaleCases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " client " << c.cx << "," << c.cy);
        g_WindowScale = c.scale;
        ApplyWindowSize();
        int w = 0, h = 0;
        SDL_GetWindowSize(sdl, &w, &h);
        EXPECT_EQ(w, c.clientWidth);
        EXPECT_EQ(h, c.clientHeight);
        // Handed straight to the handler without going through SDL's queue. PumpWindowEvents is
        // not called in this test, so no real mouse or resize event can change the position
        // between this line and the checks.
        HandleWindowEvent(Move(c.cx, c.cy));
        UpdateInputDevices();
        input_.Update();
        EXPECT_EQ(g_Framework.cursorX, c.x);
        EXPECT_EQ(g_Framework.cursorY, c.y);
        EXPECT_EQ(input_.mouseX, std::clamp(c.x, 0, 1023));
        EXPECT_EQ(input_.mouseY, std::clamp(c.y, 0, 767));
    }
    // Client x 600 at scale 2.0 is logical 1200, clamped to 1023.
    g_WindowScale = 2.0;
    ApplyWindowSize();
    HandleWindowEvent(Move(600, 100));
    UpdateInputDevices();
    input_.Update();
    EXPECT_EQ(g_Framework.cursorX, 1200);
    EXPECT_EQ(input_.mouseX, 1023);
    EXPECT_EQ(input_.mouseY, 200);
}

TEST_F(SdlInputTest, FullScreenMapsThroughTheLetterboxOfTheDesktop) {
    SDL_Window* sdl = SDL_GL_GetCurrentWindow();
    ASSERT_NE(sdl, nullptr);
    g_WindowScale = 1.0;
    g_Framework.fullScreen = true;
    ApplyWindowSize();
    // The size is read back because the desktop, not the test, decides it; the expected positions
    // are then derived from the letterbox for that size.
    int w = 0, h = 0;
    SDL_GetWindowSize(sdl, &w, &h);
    ASSERT_GT(w, 0);
    // SDL's offscreen desktop is 1024 x 768, so the letterbox is the whole
    // screen there; the letterbox arithmetic itself is pinned by
    // CursorMapping.FullScreenGoesThroughTheLetterbox.
    const LetterboxRect box = ComputeLetterbox(w, h, 1024, 768);
    // The picture's centre and corners.
    const struct {
        int cx, cy, x, y;
    } cases[] = {
        {box.x, box.y, 0, 0},
        {box.x + box.width / 2, box.y + box.height / 2, 512, 384},
        {box.x + box.width - 1, box.y + box.height - 1, 1023, 767},
    };
    for (const auto& c : cases) {
        HandleWindowEvent(Move(c.cx, c.cy));
        UpdateInputDevices();
        input_.Update();
        // On a desktop that 1024 x 768 does not divide evenly, the integer letterbox and the
        // rounding can shift a corner by a pixel, hence the tolerance of 1.
        EXPECT_NEAR(g_Framework.cursorX, c.x, 1) << w << "x" << h;
        EXPECT_NEAR(g_Framework.cursorY, c.y, 1) << w << "x" << h;
    }
}

// What a touchpad tap or xdotool's click sends: the press and the release
// queued together before the next frame reads them.
TEST_F(SdlInputTest, AClickAndAKeyTapQueuedWithinOneFrameAreSeen) {
    // Value-initialised, so the fields not set below are zero. The release events are copies of
    // the presses and differ just in type and state, which keeps button and scancode the same for
    // both halves.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    SDL_Event keyDown{};
    keyDown.type = SDL_KEYDOWN;
    keyDown.key.state = SDL_PRESSED;
    // The scancode is the one key field filled in, so the counter at kKeyZ can move only if the
    // window translates scancodes and not key symbols.
    keyDown.key.keysym.scancode = SDL_SCANCODE_Z;
    SDL_Event keyUp = keyDown;
    keyUp.type = SDL_KEYUP;
    keyUp.key.state = SDL_RELEASED;
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // value on error, so anything but 1 ends the test. The order of the list matters, as each
    // press must be queued before its release.
    for (SDL_Event* event : {&down, &up, &keyDown, &keyUp}) ASSERT_EQ(SDL_PushEvent(event), 1) << SDL_GetError();
    RunFrame();
    EXPECT_EQ(g_Framework.mouseCounters[0], 1);
    EXPECT_EQ(g_Framework.keyCounters[kKeyZ], 1);
    EXPECT_EQ(input_.buttons[0], 1);
    EXPECT_EQ(input_.buttons[1], 1);
    RunFrame();
    EXPECT_EQ(g_Framework.mouseCounters[0], 2);
    EXPECT_EQ(g_Framework.keyCounters[kKeyZ], 2);
    RunFrame();
    EXPECT_EQ(g_Framework.mouseCounters[0], -1);
    EXPECT_EQ(g_Framework.keyCounters[kKeyZ], -1);
}

TEST_F(SdlInputTest, AVirtualJoystickReachesTheCountersEndToEnd) {
    // Two axes, eight buttons and no hats. SDL builds without virtual joysticks return a negative
    // index, and the test is then skipped, not failed.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 0);
    if (index < 0) GTEST_SKIP() << "SDL cannot attach a virtual joystick here: " << SDL_GetError();
    // The test opens its own handle in order to feed the device; the window opens the same device
    // for itself. SDL counts the openings, so closing this handle later does not close the
    // window's.
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();

    RunFrame();  // the window hears of the device and opens it
    for (int i = 0; i < 36; ++i) EXPECT_EQ(g_Framework.joystickCounters[static_cast<std::size_t>(i)], 0) << i;

    SDL_JoystickSetVirtualAxis(pad, 0, -32768);  // left
    SDL_JoystickSetVirtualAxis(pad, 1, 32767);   // down
    SDL_JoystickSetVirtualButton(pad, 3, SDL_PRESSED);
    RunFrame();
    // A reference to the live array, not a copy, so the same name shows the new values after each
    // later RunFrame.
    const auto& jc = g_Framework.joystickCounters;
    EXPECT_EQ(jc[0], 1);
    EXPECT_EQ(jc[1], 0);
    EXPECT_EQ(jc[2], 0);
    EXPECT_EQ(jc[3], 1);
    EXPECT_EQ(jc[4 + 3], 1);
    EXPECT_EQ(jc[4 + 0], 0);
    RunFrame();
    EXPECT_EQ(jc[0], 2);
    EXPECT_EQ(jc[7], 2);
    for (int b = 0; b < kButtonCount; ++b) EXPECT_EQ(input_.buttons[static_cast<std::size_t>(b)], 0) << b;

    // 16000 becomes 488 in the game's range. That is past neither threshold, so left is released
    // and right does not start.
    SDL_JoystickSetVirtualAxis(pad, 0, 16000);  // centre-right, under the threshold
    SDL_JoystickSetVirtualButton(pad, 3, SDL_RELEASED);
    RunFrame();
    EXPECT_EQ(jc[0], -1);
    EXPECT_EQ(jc[2], 0);
    // Axis 1 was not touched, so down is still held and has now counted three frames.
    EXPECT_EQ(jc[3], 3);
    EXPECT_EQ(jc[7], -1);

    // Unplugged while held: released.
    SDL_JoystickClose(pad);
    // The test's own handle is closed before the device is detached. After that the window has to
    // notice the loss by itself in the next frame: down goes from 3 to -1 and then to 0, as if it
    // had been let go.
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    RunFrame();
    EXPECT_EQ(jc[3], -1);
    RunFrame();
    EXPECT_EQ(jc[3], 0);
}

TEST_F(SdlInputTest, AJoystickButtonTappedBetweenTwoFramesCountsOnce) {
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 8, 0);
    if (index < 0) GTEST_SKIP() << "SDL cannot attach a virtual joystick here: " << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    RunFrame();  // the window hears of the device and opens it

    // Down and up again before the frame reads the pad: its state is up.
    SDL_JoystickSetVirtualButton(pad, 5, SDL_PRESSED);
    // Makes SDL take in the press before the release overwrites it. Without this call the virtual
    // button would go back up unnoticed and no press would be reported.
    SDL_PumpEvents();
    SDL_JoystickSetVirtualButton(pad, 5, SDL_RELEASED);
    SDL_PumpEvents();
    const auto& jc = g_Framework.joystickCounters;
    RunFrame();
    // The pad's state is already up when the frame reads it, so the 1 can come only from the press
    // seen in between. The next frame reads -1: a joystick tap lasts one frame, unlike a key or
    // mouse tap, which is carried on to 2.
    EXPECT_EQ(jc[4 + 5], 1);
    RunFrame();
    EXPECT_EQ(jc[4 + 5], -1);
    RunFrame();
    EXPECT_EQ(jc[4 + 5], 0);

    SDL_JoystickClose(pad);
    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    // Lets the window handle the removal before the fixture is torn down.
    RunFrame();
}

// ---------------------------------------------------------------------------
// The tutorial's scripted input.

TEST(TutorialInput, ResetPreparesTheScriptedInput) {
    // The whole global input is saved because the test writes its mouse position, which Reset
    // takes as the starting point of the scripted cursor.
    const CInput savedGlobal = g_GlobalInput;
    g_GlobalInput.mouseX = 300;
    g_GlobalInput.mouseY = 200;
    CTutorialInput tutorial;
    // The fields are filled with values that Reset must replace, so a field it forgot would show
    // in the checks. The leftover 9 in buttons is checked after the first Update.
    tutorial.frame = 77;
    tutorial.mouseX = 5;
    tutorial.mouseY = 6;
    tutorial.held.fill(true);
    tutorial.targetX = tutorial.targetY = 1;
    tutorial.framesLeft = 3;
    tutorial.buttons.fill(9);
    tutorial.Reset();
    EXPECT_EQ(tutorial.frame, 0) << "the click marker's blink starts again";
    EXPECT_EQ(tutorial.mouseX, 300);
    EXPECT_EQ(tutorial.mouseY, 200);
    for (const auto b : tutorial.held) EXPECT_FALSE(b);
    // The cursor glides to the middle (512, 384) in 24 updates: the first
    // takes 212 / 24 = 8 and 184 / 24 = 7 pixels, the last lands on it.
    tutorial.Update();
    EXPECT_EQ(tutorial.mouseX, 308);
    EXPECT_EQ(tutorial.mouseY, 207);
    for (const auto b : tutorial.buttons) EXPECT_EQ(b, 0);
    // Starts at 2 because one update has already run. A fixed step of 8 would cover just 192 of
    // the 212 pixels in 24 updates, so landing on 512 also shows that the truncated remainder is
    // made up along the way.
    for (int i = 2; i <= 24; ++i) tutorial.Update();
    EXPECT_EQ(tutorial.mouseX, 512);
    EXPECT_EQ(tutorial.mouseY, 384);
    tutorial.Update();
    EXPECT_EQ(tutorial.mouseX, 512) << "and stays there";
    EXPECT_EQ(tutorial.frame, 25);
    g_GlobalInput = savedGlobal;
}

// A scripted button reads 1 while its byte is held and 0 otherwise: never a
// held-frames count, never the release value -1.
TEST(TutorialInput, HeldBytesReadOneNeverACount) {
    CTutorialInput tutorial;
    tutorial.Reset();
    // Button 0 is held for three updates in a row and must read 1 in each, where a real key would
    // read 1, 2, 3. On the fourth it goes directly to 0, where a lone CInput counter would pass
    // through -1.
    const struct {
        bool decide, escape;  // held bytes of buttons 0 and 9 for this update
        int wantDecide, wantEscape;
    } frames[] = {
        {true, false, 1, 0}, {true, true, 1, 1}, {true, true, 1, 1}, {false, true, 0, 1}, {false, false, 0, 0},
    };
    for (const auto& f : frames) {
        tutorial.held[Button::Decide] = f.decide;
        tutorial.held[Button::Escape] = f.escape;
        tutorial.Update();
        EXPECT_EQ(tutorial.buttons[Button::Decide], f.wantDecide);
        EXPECT_EQ(tutorial.buttons[Button::Escape], f.wantEscape);
        // The remaining buttons must stay at 0, so a held byte moves its own button and no other.
        for (int b = 0; b < kButtonCount; ++b) {
            if (b != Button::Decide && b != Button::Escape) {
                EXPECT_EQ(tutorial.buttons[static_cast<std::size_t>(b)], 0) << b;
            }
        }
    }
    EXPECT_EQ(tutorial.frame, 5) << "each update counts a frame";
}

TEST(TutorialInput, ReplacesTheDeviceInputWhileGInputPointsAtIt) {
    CTutorialInput tutorial;  // outlives the game, whose end points g_Input back
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    tutorial.Reset();
    g_Input = &tutorial;

    // Escape on the keyboard: the global input still sees it, the game does not.
    game.KeyDown(Key::Escape);
    game.Frame();
    // The frame updates g_GlobalInput whatever g_Input points at. The menu stays closed because
    // the game reads through g_Input, where Escape is 0.
    EXPECT_EQ(g_GlobalInput.buttons[Button::Escape], 1);
    EXPECT_EQ(tutorial.buttons[Button::Escape], 0);
    EXPECT_EQ(FindGameExitMenu(), nullptr);
    game.KeyUp(Key::Escape);
    // The press had read 1 when it was let go, so the key goes on to 2 and then to -1. After these
    // two frames the keyboard's Escape button is back at 0, and the menu below can be put down to
    // the script alone.
    game.Frames(2);

    // Escape in the script: the game reacts.
    tutorial.held[Button::Escape] = true;
    // Update turns the held byte into buttons[Escape] = 1. It has to run before the frame, because
    // setting the byte by itself changes no button.
    tutorial.Update();
    game.Frame();
    EXPECT_NE(FindGameExitMenu(), nullptr);
}

}  // namespace
}  // namespace qm
