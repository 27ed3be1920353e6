#pragma once
// The program's frame: start-up, the fixed 60-frames-per-second loop, the
// window's events and the window-level features the player reaches by keys
// (window scale, always on top, full screen).
#include <string>

#include "platform/Window.h"

namespace qm {

class IClock;
class IFontEngine;

// The game's side of the frame, called at four points of the program's life.
struct GameHooks {
    void (*initGameData)();   // before the window exists
    void (*loadResources)();  // once the device and the first font exist
    void (*frameUpdate)();    // one frame of logic
    void (*frameDraw)();      // one frame of drawing, between begin and end of frame
    void (*shutdownGame)();   // after the loop
};

struct PlatformServices {
    IWindow* window = nullptr;
    IClock* clock = nullptr;
    IFontEngine* fontEngine = nullptr;
};

// Runs the game from start-up to shutdown and returns the process exit code:
// 0 after the window was closed, 1 when the window or its device could not be made.
int RunApplication(const PlatformServices& services, const GameHooks& hooks);

// The loop's parts, for rigs that drive frames themselves:
// start-up up to the first frame (false when the window or device failed),
// serving the waiting window events (false once the game is to end), one due
// frame (input, update, draw), and shutdown.
bool StartApplication(const PlatformServices& services, const GameHooks& hooks);
bool PumpWindowEvents();
void RunFrame(const GameHooks& hooks);
void StopApplication(const GameHooks& hooks);

// Ends the loop as closing the window does; safe to call from a signal handler.
void RequestQuit();

// The frame's state as at program start: the framework (no window, device or
// fonts, nothing held), the window globals and title, and no quit request; so
// that a second start in one process (as the tests make) begins where the
// first one did.
void ResetApplication();

// The window title in CP932, as the game builds it.
extern std::string g_WindowTitle;
// Sets the title buffer and, once the window exists, the window's text.
void SetWindowTitle(const std::string& titleCp932);

// Client size of the window for the current scale (the scale divides).
void CalcWindowSize(int& width, int& height);
// Re-applies size, display state and topmost state to the window.
void ApplyWindowSize();
bool CreateMainWindow();
// Sets the scale when it differs and, while the device is ready, resizes the window.
void SetWindowScale(double scale);
// Applies a changed full-screen flag to the window.
void SwitchScreenMode();

// The window procedure: quit, focus changes and the raw input the events carry.
// Returns true for the quit event.
bool HandleWindowEvent(const WindowEvent& event);
// Says whether the game draws its own pointer; the system's pointer is hidden
// over the active window only while it does.
void UseGamePointer(bool drawn);

}  // namespace qm
