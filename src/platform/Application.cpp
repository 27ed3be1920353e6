#include "platform/Application.h"

#include <atomic>

#include "platform/Clock.h"
#include "platform/Cp932.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/InputDevices.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace qm {

std::string g_WindowTitle;

namespace {

std::atomic<bool> g_quitRequested{false};

// Sleeping until just before the frame is due, then yielding, keeps the exact
// cadence without spinning a core. The margin covers the sleep's overshoot
// (some 50 to 100 microseconds on Linux); the yields within it are the loop's
// whole cost while frames are still, so it is kept short.
void WaitForFrame(IClock& clock, double remainingTicks) {
    constexpr double kMarginMicroseconds = 200.0;
    const double remaining = remainingTicks * 1e6 / static_cast<double>(clock.Frequency());
    clock.Sleep(remaining > 2 * kMarginMicroseconds ? static_cast<std::uint32_t>(remaining - kMarginMicroseconds) : 0);
}

WindowLayout CurrentWindowLayout() {
    WindowLayout layout;
    layout.titleUtf8 = Cp932ToUtf8(g_WindowTitle);
    CalcWindowSize(layout.clientWidth, layout.clientHeight);
    layout.fullScreen = g_Framework.fullScreen;
    layout.topmost = g_TopmostWindow;
    return layout;
}

}  // namespace

void RequestQuit() { g_quitRequested.store(true, std::memory_order_relaxed); }

void ResetApplication() {
    g_Framework.Reset();
    ResetWindowGlobals();
    g_WindowTitle.clear();
    g_quitRequested.store(false);
}

void SetWindowTitle(const std::string& titleCp932) {
    g_WindowTitle = titleCp932;
    if (g_Framework.window != nullptr && g_Framework.window->IsOpen())
        g_Framework.window->SetTitle(Cp932ToUtf8(g_WindowTitle));
}

void CalcWindowSize(int& width, int& height) {
    width = static_cast<int>(g_ScreenWidth / g_WindowScale);
    height = static_cast<int>(g_ScreenHeight / g_WindowScale);
}

void ApplyWindowSize() {
    if (g_Framework.window != nullptr) g_Framework.window->Apply(CurrentWindowLayout());
}

bool CreateMainWindow() { return g_Framework.window->Create(CurrentWindowLayout()); }

void SetWindowScale(double scale) {
    if (scale == g_WindowScale) return;
    g_WindowScale = scale;
    if (g_Framework.deviceReady) ApplyWindowSize();
}

// The window and its GL context stay: only the display state changes, so every
// texture, render target and font survives the switch.
void SwitchScreenMode() {
    if (!g_Framework.deviceReady) return;
    g_Framework.deviceReady = false;
    EndTextBatch();
    ApplyWindowSize();
    g_Framework.deviceReady = true;
}

namespace {

// Shows the system's pointer exactly when the game draws none of its own or
// the window is not the active one.
void ShowSystemCursorIfNeeded() {
    CFramework& fw = g_Framework;
    const bool wanted = !fw.gamePointerDrawn || !fw.windowActive;
    if (fw.systemCursorShown == wanted || fw.window == nullptr) return;
    fw.window->ShowSystemCursor(wanted);
    fw.systemCursorShown = wanted;
}

}  // namespace

void UseGamePointer(bool drawn) {
    g_Framework.gamePointerDrawn = drawn;
    ShowSystemCursorIfNeeded();
}

bool HandleWindowEvent(const WindowEvent& event) {
    CFramework& fw = g_Framework;
    switch (event.type) {
    case WindowEventType::Quit:
        return true;
    case WindowEventType::Deactivated:
        fw.inputFocusState = InputFocus::Inactive;
        if (!fw.systemCursorShown) {
            fw.window->ShowSystemCursor(true);
            fw.systemCursorShown = true;
        }
        fw.windowActive = false;
        ReleaseHeldInput();
        break;
    case WindowEventType::Activated: {
        // Only a return from another window leaves full screen; the focus
        // events of the switch itself do not.
        const bool returning = fw.inputFocusState == InputFocus::Inactive;
        fw.inputFocusState = InputFocus::JustActivated;
        fw.windowActive = true;
        ShowSystemCursorIfNeeded();
        if (returning && fw.deviceReady && fw.fullScreen) {
            g_WindowScale = 1.0;
            fw.fullScreen = false;
            SwitchScreenMode();
        }
        break;
    }
    case WindowEventType::KeyDown:
    case WindowEventType::KeyUp:
        NoteKeyEvent(event.key, event.type == WindowEventType::KeyDown);
        break;
    case WindowEventType::MouseDown:
    case WindowEventType::MouseUp:
        NoteMouseButtonEvent(event.button, event.type == WindowEventType::MouseDown);
        break;
    case WindowEventType::MouseWheel:
        fw.wheelAccumulated += event.wheel;
        break;
    case WindowEventType::MouseMove:
        fw.clientCursorX = event.x;
        fw.clientCursorY = event.y;
        break;
    }
    return false;
}

bool StartApplication(const PlatformServices& services, const GameHooks& hooks) {
    CFramework& fw = g_Framework;
    fw.window = services.window;
    fw.clock = services.clock;
    fw.fontEngine = services.fontEngine;
    // A quit asked for while the game starts (a SIGTERM before the window is
    // up) is kept for the loop's first look: the stop and the reset spend it.

    hooks.initGameData();
    if (!CreateMainWindow()) {
        Log(LogLevel::Error, "the game window could not be opened; stopping");
        return false;
    }
    if (!InitDirect3D()) {
        Log(LogLevel::Error, "the graphics device could not be created; stopping");
        return false;
    }
    // A still title, menu or paused map is not drawn and shown again each frame.
    g_Framework.device->SkipStillFrames(true);
    CreateFontSlot(0, 15, 0, false, nullptr);  // provisional, until the game's fonts exist
    hooks.loadResources();
    ReportMissingGameFiles();
    fw.windowActive = true;
    fw.inputFocusState = InputFocus::Active;
    return true;
}

bool PumpWindowEvents() {
    WindowEvent event;
    while (g_Framework.window->PollEvent(event))
        if (HandleWindowEvent(event)) return false;
    return !g_quitRequested.load(std::memory_order_relaxed);
}

void RunFrame(const GameHooks& hooks) {
    if (g_Framework.deviceReady) {
        UpdateInputDevices();
        hooks.frameUpdate();
    }
    if (g_Framework.deviceReady) {
        BeginFrame();
        hooks.frameDraw();
        EndFrame();
    }
    ReportMissingGameFiles();
}

void StopApplication(const GameHooks& hooks) {
    hooks.shutdownGame();
    // Only a running frame loop asks for still frames to be skipped and
    // changed ones drawn in part: a benchmark drawing on the same device
    // afterwards means to draw each frame whole.
    if (g_Framework.device != nullptr) g_Framework.device->SkipStillFrames(false);
    ReleaseDevices(true);
    // The request is spent: window events pumped after the stop (tests pump
    // them without a start) must not read it as a new one.
    g_quitRequested.store(false);
}

int RunApplication(const PlatformServices& services, const GameHooks& hooks) {
    if (!StartApplication(services, hooks)) return 1;

    IClock& clock = *services.clock;
    const double period = static_cast<double>(clock.Frequency()) * 16.66666666666 / 1000.0;
    std::uint64_t base = clock.Counter();
    // Waiting events are always served before a frame.
    while (PumpWindowEvents()) {
        const auto elapsed = static_cast<double>(clock.Counter() - base);
        if (period > elapsed) {
            WaitForFrame(clock, period - elapsed);
            continue;
        }
        // The base restarts with the frame: a late frame is never made up.
        base = clock.Counter();
        RunFrame(hooks);
    }
    StopApplication(hooks);
    return 0;
}

}  // namespace qm
