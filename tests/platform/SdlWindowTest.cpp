// The SDL window: key table, client-to-logical mapping, letterbox and the
// translation of SDL events (pushed into SDL's queue) into window events.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/KeyCodes.h"
#include "platform/SdlWindow.h"
#include "support/HeadlessGl.h"

namespace qm::test {
namespace {

// A result of 0 stands for a key the game does not know, as for F24. Keys that share a base code
// with another are told apart by the high bit: Return is 0x1C and keypad Enter 0x9C, left Ctrl
// 0x1D and right Ctrl 0x9D.
TEST(SdlKeyTable, MapsScancodesToDirectInputCodes) {
    const struct {
        SDL_Scancode scancode;
        int dik;
    } cases[] = {
        {SDL_SCANCODE_ESCAPE, 0x01}, {SDL_SCANCODE_1, 0x02},      {SDL_SCANCODE_9, 0x0A},
        {SDL_SCANCODE_0, 0x0B},      {SDL_SCANCODE_MINUS, 0x0C},  {SDL_SCANCODE_BACKSPACE, 0x0E},
        {SDL_SCANCODE_TAB, 0x0F},    {SDL_SCANCODE_Q, 0x10},      {SDL_SCANCODE_W, 0x11},
        {SDL_SCANCODE_P, 0x19},      {SDL_SCANCODE_RETURN, 0x1C}, {SDL_SCANCODE_LCTRL, 0x1D},
        {SDL_SCANCODE_A, 0x1E},      {SDL_SCANCODE_S, 0x1F},      {SDL_SCANCODE_D, 0x20},
        {SDL_SCANCODE_L, 0x26},      {SDL_SCANCODE_GRAVE, 0x29},  {SDL_SCANCODE_LSHIFT, 0x2A},
        {SDL_SCANCODE_BACKSLASH, 0x2B}, {SDL_SCANCODE_Z, 0x2C},   {SDL_SCANCODE_X, 0x2D},
        {SDL_SCANCODE_C, 0x2E},      {SDL_SCANCODE_M, 0x32},      {SDL_SCANCODE_SLASH, 0x35},
        {SDL_SCANCODE_RSHIFT, 0x36}, {SDL_SCANCODE_KP_MULTIPLY, 0x37}, {SDL_SCANCODE_LALT, 0x38},
        {SDL_SCANCODE_SPACE, 0x39},  {SDL_SCANCODE_CAPSLOCK, 0x3A}, {SDL_SCANCODE_F1, 0x3B},
        {SDL_SCANCODE_F10, 0x44},    {SDL_SCANCODE_NUMLOCKCLEAR, 0x45}, {SDL_SCANCODE_KP_7, 0x47},
        {SDL_SCANCODE_KP_8, 0x48},   {SDL_SCANCODE_KP_9, 0x49},   {SDL_SCANCODE_KP_MINUS, 0x4A},
        {SDL_SCANCODE_KP_4, 0x4B},   {SDL_SCANCODE_KP_5, 0x4C},   {SDL_SCANCODE_KP_6, 0x4D},
        {SDL_SCANCODE_KP_PLUS, 0x4E}, {SDL_SCANCODE_KP_1, 0x4F},  {SDL_SCANCODE_KP_2, 0x50},
        {SDL_SCANCODE_KP_3, 0x51},   {SDL_SCANCODE_KP_0, 0x52},   {SDL_SCANCODE_KP_PERIOD, 0x53},
        {SDL_SCANCODE_F11, 0x57},    {SDL_SCANCODE_F12, 0x58},    {SDL_SCANCODE_KP_ENTER, 0x9C},
        {SDL_SCANCODE_RCTRL, 0x9D},  {SDL_SCANCODE_KP_DIVIDE, 0xB5}, {SDL_SCANCODE_PRINTSCREEN, 0xB7},
        {SDL_SCANCODE_RALT, 0xB8},   {SDL_SCANCODE_PAUSE, 0xC5},  {SDL_SCANCODE_HOME, 0xC7},
        {SDL_SCANCODE_UP, 0xC8},     {SDL_SCANCODE_PAGEUP, 0xC9}, {SDL_SCANCODE_LEFT, 0xCB},
        {SDL_SCANCODE_RIGHT, 0xCD},  {SDL_SCANCODE_END, 0xCF},    {SDL_SCANCODE_DOWN, 0xD0},
        {SDL_SCANCODE_PAGEDOWN, 0xD1}, {SDL_SCANCODE_INSERT, 0xD2}, {SDL_SCANCODE_DELETE, 0xD3},
        {SDL_SCANCODE_LGUI, 0xDB},   {SDL_SCANCODE_RGUI, 0xDC},   {SDL_SCANCODE_APPLICATION, 0xDD},
        {SDL_SCANCODE_INTERNATIONAL3, 0x7D}, {SDL_SCANCODE_INTERNATIONAL4, 0x79},
        {SDL_SCANCODE_UNKNOWN, 0},   {SDL_SCANCODE_F24, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameKeyFromScancode(c.scancode), c.dik) << SDL_GetScancodeName(c.scancode);
    // Both ends just outside the scancode range: SDL_NUM_SCANCODES is one past the last index, so
    // neither value may reach a table lookup.
    EXPECT_EQ(GameKeyFromScancode(-1), 0);
    EXPECT_EQ(GameKeyFromScancode(SDL_NUM_SCANCODES), 0);
}

TEST(SdlKeyTable, EveryLetterAndDigitHasADistinctCode) {
    bool seen[256] = {};
    // SDL numbers A to Z and then 1 to 9 and 0 without a gap, so this one range covers all 36
    // keys.
    for (int sc = SDL_SCANCODE_A; sc <= SDL_SCANCODE_0; ++sc) {
        const int key = GameKeyFromScancode(sc);
        // Has to be fatal: the code is used as an index into seen right after, and a negative one
        // would read outside the array.
        ASSERT_GT(key, 0) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sc));
        EXPECT_FALSE(seen[key]) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sc));
        seen[key] = true;
    }
}

TEST(Letterbox, KeepsTheAspectAndCentres) {
    // The smaller of the two scales wins and the rest is split into two bars. For 1920x1080 that
    // is 1080 / 768 = 1.40625, so the width is 1440 and each bar (1920 - 1440) / 2 = 240. 819x614
    // is not exactly 4:3, yet rounding must not leave a bar one pixel wide.
    const struct {
        int dw, dh;
        LetterboxRect want;
    } cases[] = {
        {1024, 768, {0, 0, 1024, 768}},   {2048, 1536, {0, 0, 2048, 1536}},
        {1920, 1080, {240, 0, 1440, 1080}}, {1280, 1024, {0, 32, 1280, 960}},
        {512, 384, {0, 0, 512, 384}},     {819, 614, {0, 0, 819, 614}},
    };
    for (const auto& c : cases) {
        const LetterboxRect r = ComputeLetterbox(c.dw, c.dh, 1024, 768);
        EXPECT_EQ(r.x, c.want.x) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.y, c.want.y) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.width, c.want.width) << c.dw << "x" << c.dh;
        EXPECT_EQ(r.height, c.want.height) << c.dw << "x" << c.dh;
    }
}

TEST(ClientToLogical, ScalesInAWindowAndGoesThroughTheLetterboxInFullScreen) {
    // In a window the client point is multiplied by the scale: 400 * 1.25 = 500. In full screen
    // the bar is taken off first and the picture's size decides: (1679 - 240) * 1024 / 1440 =
    // 1023.3, giving 1023. On the left bar (100 - 240) * 1024 / 1440 = -99.6 gives -100, so a
    // negative result is not cut off towards zero.
    const struct {
        int cx, cy, cw, ch;
        bool full;
        double scale;
        int x, y;
    } cases[] = {
        {100, 200, 1024, 768, false, 1.0, 100, 200},
        {256, 192, 512, 384, false, 2.0, 512, 384},
        {511, 383, 512, 384, false, 2.0, 1022, 766},
        {400, 300, 819, 614, false, 1.25, 500, 375},
        {240, 0, 1920, 1080, true, 1.0, 0, 0},        // left edge of the picture
        {1679, 1079, 1920, 1080, true, 1.0, 1023, 767},
        {960, 540, 1920, 1080, true, 1.0, 512, 384},
        {100, 540, 1920, 1080, true, 1.0, -100, 384}, // on the bar: outside, not clamped
        {1800, 540, 1920, 1080, true, 1.0, 1109, 384},
    };
    for (const auto& c : cases) {
        int x = 0, y = 0;
        MapClientToLogical(c.cx, c.cy, c.cw, c.ch, 1024, 768, c.full, c.scale, x, y);
        EXPECT_EQ(x, c.x) << c.cx << "," << c.cy << " in " << c.cw << "x" << c.ch;
        EXPECT_EQ(y, c.y) << c.cx << "," << c.cy << " in " << c.cw << "x" << c.ch;
    }
}

// Works on the real SDL queue: a test pushes raw SDL events and reads back what the window's
// PollEvent makes of them.
class SdlWindowEvents : public HeadlessGlTest {
protected:
    void SetUp() override {
        HeadlessGlTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so without this check
        // the loop below could use a window that was never made.
        if (HasFatalFailure()) return;
        WindowEvent drained;
        // Events already waiting, such as those from opening the window, would otherwise be
        // counted among the test's own.
        while (g_Framework.window->PollEvent(drained)) {
        }
    }

    // SDL_PushEvent copies the event into the queue, so a local one is enough. The zeroed struct
    // leaves the fields not set here at 0.
    static void PushKey(Uint32 type, SDL_Scancode scancode, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = scancode;
        e.key.repeat = repeat;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }
    static void PushButton(Uint32 type, Uint8 button) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlWindowEvents, KeysButtonsWheelMotionAndQuit) {
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_Z);
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_Z, 1);        // repeat: ignored
    PushKey(SDL_KEYDOWN, SDL_SCANCODE_F24);         // no game code: ignored
    PushKey(SDL_KEYUP, SDL_SCANCODE_RETURN);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1);
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = -2;
    SDL_PushEvent(&e);
    // SDL_Event is a union, so the wheel's values would show through in the motion event if it
    // were not cleared between uses.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 33;
    e.motion.y = 44;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);

    // An ignored event has to be skipped inside PollEvent: if it returned false for one, this loop
    // would end there and lose the events behind it.
    std::vector<WindowEvent> got;
    WindowEvent event;
    while (g_Framework.window->PollEvent(event)) got.push_back(event);
    // Eleven events were pushed, and the repeated Z and F24 are dropped.
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(got[0].type, WindowEventType::KeyDown);
    EXPECT_EQ(got[0].key, 0x2C);
    EXPECT_EQ(got[1].type, WindowEventType::KeyUp);
    EXPECT_EQ(got[1].key, Key::Return);
    EXPECT_EQ(got[2].type, WindowEventType::MouseDown);
    EXPECT_EQ(got[2].button, 0);
    EXPECT_EQ(got[3].type, WindowEventType::MouseUp);
    // The game's button numbers are not SDL's less one: left is 0, right 1, middle 2 and X1 3,
    // whereas SDL puts middle before right.
    EXPECT_EQ(got[3].button, 1);
    EXPECT_EQ(got[4].button, 2);
    EXPECT_EQ(got[5].button, 3);
    EXPECT_EQ(got[6].type, WindowEventType::MouseWheel);
    // One wheel step counts 120 and the sign is kept: -2 * 120 = -240.
    EXPECT_EQ(got[6].wheel, -240);
    EXPECT_EQ(got[7].type, WindowEventType::MouseMove);
    EXPECT_EQ(got[7].x, 33);
    EXPECT_EQ(got[7].y, 44);
    EXPECT_EQ(got[8].type, WindowEventType::Quit);
}

}  // namespace
}  // namespace qm::test
