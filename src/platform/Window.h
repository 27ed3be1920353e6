#pragma once
// The game's one window as the frame loop sees it: created with a client size,
// a title and a display state, and yielding events. The real one is an SDL
// window with a GL context; tests use a scripted window.
#include <cstdint>
#include <memory>
#include <string>

namespace qm {

class IGraphicsDevice;

enum class WindowEventType : std::uint8_t {
    Quit,          // the window was closed (or the process was asked to end)
    Activated,     // the window gained the input focus
    Deactivated,   // the window lost the input focus
    KeyDown,       // `key` holds the game's key code (0..255)
    KeyUp,
    MouseDown,     // `button` 0 left, 1 right, 2 middle, 3 fourth
    MouseUp,
    MouseWheel,    // `wheel` holds the movement, 120 per notch upwards
    MouseMove,     // `x`, `y` in client pixels
};

struct WindowEvent {
    WindowEventType type = WindowEventType::Quit;
    int key = 0;
    int button = 0;
    int wheel = 0;
    int x = 0;
    int y = 0;
};

// The first attached joystick as the frame's raw read sees it.
struct JoystickState {
    int x = 0;                  // axes in -1000..1000 (negative: left, up)
    int y = 0;
    std::uint32_t buttons = 0;  // bit i: button i (0..31) held
};

struct WindowLayout {
    std::string titleUtf8;
    int clientWidth = 1024;   // the visible client size (the picture is scaled into it)
    int clientHeight = 768;
    bool fullScreen = false;  // desktop full screen, picture letterboxed
    bool topmost = false;
};

class IWindow {
public:
    virtual ~IWindow() = default;

    // Opens the window; false (with a log line) when it or its drawing context
    // cannot be made.
    virtual bool Create(const WindowLayout& layout) = 0;
    virtual bool IsOpen() const = 0;
    // Applies a new layout to the open window (size, title, full screen, topmost).
    virtual void Apply(const WindowLayout& layout) = 0;
    virtual void SetTitle(const std::string& titleUtf8) = 0;
    virtual void ShowSystemCursor(bool shown) = 0;

    // Takes one waiting event; false when none waits.
    virtual bool PollEvent(WindowEvent& event) = 0;

    // The drawing device of this window, created with it (null before Create or
    // when it failed). It lives as long as the window object.
    virtual IGraphicsDevice* Device() = 0;

    // Maps a client position to logical 1024 x 768 pixels through the window's
    // scale and, in full screen, its letterbox.
    virtual void ClientToLogical(int clientX, int clientY, int& x, int& y) const = 0;
    // Moves the system cursor onto a logical point (the inverse of
    // ClientToLogical). A window without a pointer of its own ignores it.
    virtual void PlaceCursor(int /*x*/, int /*y*/) {}

    // The state of the first attached joystick now, read once a frame; false
    // when none is attached.
    virtual bool ReadJoystick(JoystickState& state) {
        state = JoystickState{};
        return false;
    }
};

// Real window on SDL with an OpenGL 3.3 device drawing a logical
// `logicalWidth` x `logicalHeight` picture.
std::unique_ptr<IWindow> CreateSdlWindow(int logicalWidth, int logicalHeight);

}  // namespace qm
