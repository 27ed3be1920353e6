// The game's window on SDL2 with an OpenGL 3.3 core context and the GL device.
#include "platform/SdlWindow.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/egl.h>
#include <epoxy/gl.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/KeyCodes.h"
#include "platform/Log.h"
#include "platform/Window.h"

namespace qm {

namespace {

// DirectInput key codes (DIK_*), the game's key codes.
namespace Dik {
constexpr int Escape = 0x01, Key1 = 0x02, Minus = 0x0C, Equals = 0x0D, Back = 0x0E,
              Tab = 0x0F, Q = 0x10, W = 0x11, E = 0x12, R = 0x13, T = 0x14, Y = 0x15, U = 0x16,
              I = 0x17, O = 0x18, P = 0x19, LBracket = 0x1A, RBracket = 0x1B, Return = 0x1C,
              LControl = 0x1D, A = 0x1E, S = 0x1F, D = 0x20, F = 0x21, G = 0x22, H = 0x23, J = 0x24,
              K = 0x25, L = 0x26, Semicolon = 0x27, Apostrophe = 0x28, Grave = 0x29, LShift = 0x2A,
              Backslash = 0x2B, Z = 0x2C, X = 0x2D, C = 0x2E, V = 0x2F, B = 0x30, N = 0x31, M = 0x32,
              Comma = 0x33, Period = 0x34, Slash = 0x35, RShift = 0x36, Multiply = 0x37,
              LMenu = 0x38, Space = 0x39, Capital = 0x3A, F1 = 0x3B, NumLock = 0x45,
              Scroll = 0x46, Numpad7 = 0x47, Numpad8 = 0x48, Numpad9 = 0x49, Subtract = 0x4A,
              Numpad4 = 0x4B, Numpad5 = 0x4C, Numpad6 = 0x4D, Add = 0x4E, Numpad1 = 0x4F,
              Numpad2 = 0x50, Numpad3 = 0x51, Numpad0 = 0x52, Decimal = 0x53, Oem102 = 0x56,
              F11 = 0x57, F12 = 0x58, F13 = 0x64, F14 = 0x65, F15 = 0x66, Kana = 0x70,
              AbntC1 = 0x73, Convert = 0x79, NoConvert = 0x7B, Yen = 0x7D, NumpadEquals = 0x8D,
              PrevTrack = 0x90, Stop = 0x95, NextTrack = 0x99, NumpadEnter = 0x9C,
              RControl = 0x9D, Mute = 0xA0, Calculator = 0xA1, PlayPause = 0xA2, MediaStop = 0xA4,
              VolumeDown = 0xAE, VolumeUp = 0xB0, WebHome = 0xB2, NumpadComma = 0xB3,
              Divide = 0xB5, SysRq = 0xB7, RMenu = 0xB8, Pause = 0xC5, Home = 0xC7, Up = 0xC8,
              Prior = 0xC9, Left = 0xCB, Right = 0xCD, End = 0xCF, Down = 0xD0, Next = 0xD1,
              Insert = 0xD2, Delete = 0xD3, LWin = 0xDB, RWin = 0xDC, Apps = 0xDD, Power = 0xDE,
              Sleep = 0xDF, WebSearch = 0xE5, WebRefresh = 0xE7, WebStop = 0xE8,
              WebForward = 0xE9, WebBack = 0xEA, MyComputer = 0xEB, Mail = 0xEC,
              MediaSelect = 0xED;
}  // namespace Dik

constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> MakeKeyTable() {
    std::array<std::uint8_t, SDL_NUM_SCANCODES> t{};
    auto set = [&t](SDL_Scancode sc, int dik) { t[static_cast<std::size_t>(sc)] = static_cast<std::uint8_t>(dik); };
    // Letters: DirectInput numbers them by keyboard row.
    constexpr int letters[26] = {Dik::A, Dik::B, Dik::C, Dik::D, Dik::E, Dik::F, Dik::G,
                                 Dik::H, Dik::I, Dik::J, Dik::K, Dik::L, Dik::M, Dik::N,
                                 Dik::O, Dik::P, Dik::Q, Dik::R, Dik::S, Dik::T, Dik::U,
                                 Dik::V, Dik::W, Dik::X, Dik::Y, Dik::Z};
    for (int i = 0; i < 26; ++i) set(static_cast<SDL_Scancode>(SDL_SCANCODE_A + i), letters[i]);
    // 1..9 then 0, in both tables.
    for (int i = 0; i < 10; ++i) set(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i), Dik::Key1 + i);
    set(SDL_SCANCODE_RETURN, Dik::Return);
    set(SDL_SCANCODE_ESCAPE, Dik::Escape);
    set(SDL_SCANCODE_BACKSPACE, Dik::Back);
    set(SDL_SCANCODE_TAB, Dik::Tab);
    set(SDL_SCANCODE_SPACE, Dik::Space);
    set(SDL_SCANCODE_MINUS, Dik::Minus);
    set(SDL_SCANCODE_EQUALS, Dik::Equals);
    set(SDL_SCANCODE_LEFTBRACKET, Dik::LBracket);
    set(SDL_SCANCODE_RIGHTBRACKET, Dik::RBracket);
    set(SDL_SCANCODE_BACKSLASH, Dik::Backslash);
    set(SDL_SCANCODE_NONUSHASH, Dik::Backslash);  // the same key position (scan code 0x2B)
    set(SDL_SCANCODE_SEMICOLON, Dik::Semicolon);
    set(SDL_SCANCODE_APOSTROPHE, Dik::Apostrophe);
    set(SDL_SCANCODE_GRAVE, Dik::Grave);
    set(SDL_SCANCODE_COMMA, Dik::Comma);
    set(SDL_SCANCODE_PERIOD, Dik::Period);
    set(SDL_SCANCODE_SLASH, Dik::Slash);
    set(SDL_SCANCODE_CAPSLOCK, Dik::Capital);
    for (int i = 0; i < 10; ++i) set(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i), Dik::F1 + i);
    set(SDL_SCANCODE_F11, Dik::F11);
    set(SDL_SCANCODE_F12, Dik::F12);
    set(SDL_SCANCODE_F13, Dik::F13);
    set(SDL_SCANCODE_F14, Dik::F14);
    set(SDL_SCANCODE_F15, Dik::F15);
    set(SDL_SCANCODE_PRINTSCREEN, Dik::SysRq);
    set(SDL_SCANCODE_SYSREQ, Dik::SysRq);
    set(SDL_SCANCODE_SCROLLLOCK, Dik::Scroll);
    set(SDL_SCANCODE_PAUSE, Dik::Pause);
    set(SDL_SCANCODE_INSERT, Dik::Insert);
    set(SDL_SCANCODE_HOME, Dik::Home);
    set(SDL_SCANCODE_PAGEUP, Dik::Prior);
    set(SDL_SCANCODE_DELETE, Dik::Delete);
    set(SDL_SCANCODE_END, Dik::End);
    set(SDL_SCANCODE_PAGEDOWN, Dik::Next);
    set(SDL_SCANCODE_RIGHT, Dik::Right);
    set(SDL_SCANCODE_LEFT, Dik::Left);
    set(SDL_SCANCODE_DOWN, Dik::Down);
    set(SDL_SCANCODE_UP, Dik::Up);
    set(SDL_SCANCODE_NUMLOCKCLEAR, Dik::NumLock);
    set(SDL_SCANCODE_KP_DIVIDE, Dik::Divide);
    set(SDL_SCANCODE_KP_MULTIPLY, Dik::Multiply);
    set(SDL_SCANCODE_KP_MINUS, Dik::Subtract);
    set(SDL_SCANCODE_KP_PLUS, Dik::Add);
    set(SDL_SCANCODE_KP_ENTER, Dik::NumpadEnter);
    set(SDL_SCANCODE_KP_1, Dik::Numpad1);
    set(SDL_SCANCODE_KP_2, Dik::Numpad2);
    set(SDL_SCANCODE_KP_3, Dik::Numpad3);
    set(SDL_SCANCODE_KP_4, Dik::Numpad4);
    set(SDL_SCANCODE_KP_5, Dik::Numpad5);
    set(SDL_SCANCODE_KP_6, Dik::Numpad6);
    set(SDL_SCANCODE_KP_7, Dik::Numpad7);
    set(SDL_SCANCODE_KP_8, Dik::Numpad8);
    set(SDL_SCANCODE_KP_9, Dik::Numpad9);
    set(SDL_SCANCODE_KP_0, Dik::Numpad0);
    set(SDL_SCANCODE_KP_PERIOD, Dik::Decimal);
    set(SDL_SCANCODE_KP_EQUALS, Dik::NumpadEquals);
    set(SDL_SCANCODE_KP_COMMA, Dik::NumpadComma);
    set(SDL_SCANCODE_NONUSBACKSLASH, Dik::Oem102);
    set(SDL_SCANCODE_APPLICATION, Dik::Apps);
    set(SDL_SCANCODE_POWER, Dik::Power);
    set(SDL_SCANCODE_SLEEP, Dik::Sleep);
    set(SDL_SCANCODE_LCTRL, Dik::LControl);
    set(SDL_SCANCODE_LSHIFT, Dik::LShift);
    set(SDL_SCANCODE_LALT, Dik::LMenu);
    set(SDL_SCANCODE_LGUI, Dik::LWin);
    set(SDL_SCANCODE_RCTRL, Dik::RControl);
    set(SDL_SCANCODE_RSHIFT, Dik::RShift);
    set(SDL_SCANCODE_RALT, Dik::RMenu);
    set(SDL_SCANCODE_RGUI, Dik::RWin);
    // Japanese keyboard: ろ (\_), カタカナ/ひらがな, ￥, 変換, 無変換.
    set(SDL_SCANCODE_INTERNATIONAL1, Dik::AbntC1);
    set(SDL_SCANCODE_INTERNATIONAL2, Dik::Kana);
    set(SDL_SCANCODE_INTERNATIONAL3, Dik::Yen);
    set(SDL_SCANCODE_INTERNATIONAL4, Dik::Convert);
    set(SDL_SCANCODE_INTERNATIONAL5, Dik::NoConvert);
    // Media and browser keys.
    set(SDL_SCANCODE_AUDIONEXT, Dik::NextTrack);
    set(SDL_SCANCODE_AUDIOPREV, Dik::PrevTrack);
    set(SDL_SCANCODE_AUDIOSTOP, Dik::MediaStop);
    set(SDL_SCANCODE_AUDIOPLAY, Dik::PlayPause);
    set(SDL_SCANCODE_AUDIOMUTE, Dik::Mute);
    set(SDL_SCANCODE_MUTE, Dik::Mute);
    set(SDL_SCANCODE_VOLUMEUP, Dik::VolumeUp);
    set(SDL_SCANCODE_VOLUMEDOWN, Dik::VolumeDown);
    set(SDL_SCANCODE_MEDIASELECT, Dik::MediaSelect);
    set(SDL_SCANCODE_MAIL, Dik::Mail);
    set(SDL_SCANCODE_CALCULATOR, Dik::Calculator);
    set(SDL_SCANCODE_COMPUTER, Dik::MyComputer);
    set(SDL_SCANCODE_AC_SEARCH, Dik::WebSearch);
    set(SDL_SCANCODE_AC_HOME, Dik::WebHome);
    set(SDL_SCANCODE_AC_BACK, Dik::WebBack);
    set(SDL_SCANCODE_AC_FORWARD, Dik::WebForward);
    set(SDL_SCANCODE_AC_STOP, Dik::WebStop);
    set(SDL_SCANCODE_AC_REFRESH, Dik::WebRefresh);
    set(SDL_SCANCODE_STOP, Dik::Stop);
    return t;
}

constexpr std::array<std::uint8_t, SDL_NUM_SCANCODES> kKeyTable = MakeKeyTable();
static_assert(kKeyTable[SDL_SCANCODE_ESCAPE] == 0x01);
static_assert(kKeyTable[SDL_SCANCODE_0] == 0x0B);
static_assert(kKeyTable[SDL_SCANCODE_Z] == 0x2C);
static_assert(kKeyTable[SDL_SCANCODE_F10] == 0x44);
static_assert(kKeyTable[SDL_SCANCODE_KP_ENTER] == 0x9C);
// The codes the game names (KeyCodes.h).
static_assert(kKeyTable[SDL_SCANCODE_ESCAPE] == Key::Escape && kKeyTable[SDL_SCANCODE_RETURN] == Key::Return &&
              kKeyTable[SDL_SCANCODE_LCTRL] == Key::LeftCtrl && kKeyTable[SDL_SCANCODE_LSHIFT] == Key::LeftShift &&
              kKeyTable[SDL_SCANCODE_RSHIFT] == Key::RightShift && kKeyTable[SDL_SCANCODE_LALT] == Key::LeftAlt &&
              kKeyTable[SDL_SCANCODE_SPACE] == Key::Space && kKeyTable[SDL_SCANCODE_F1] == Key::F1 &&
              kKeyTable[SDL_SCANCODE_F5] == Key::F5 && kKeyTable[SDL_SCANCODE_F6] == Key::F6 &&
              kKeyTable[SDL_SCANCODE_F10] == Key::F10 && kKeyTable[SDL_SCANCODE_F11] == Key::F11 &&
              kKeyTable[SDL_SCANCODE_F12] == Key::F12 && kKeyTable[SDL_SCANCODE_KP_ENTER] == Key::KeypadEnter &&
              kKeyTable[SDL_SCANCODE_RCTRL] == Key::RightCtrl && kKeyTable[SDL_SCANCODE_RALT] == Key::RightAlt &&
              kKeyTable[SDL_SCANCODE_UP] == Key::Up && kKeyTable[SDL_SCANCODE_LEFT] == Key::Left &&
              kKeyTable[SDL_SCANCODE_RIGHT] == Key::Right && kKeyTable[SDL_SCANCODE_DOWN] == Key::Down);

// Keeps the GL driver's modules loaded until the process ends. The driver
// holds a few blocks to the very end; when the window's context goes, the
// driver is unloaded with them still held, and in a sanitizer build the leak
// check at exit then finds blocks whose allocating code is no longer mapped:
// the report names no module, so no suppression can match it. Kept loaded,
// the blocks are still attributed to the driver, which the suppression list
// of the sanitizer runs names. In any other run the modules just stay mapped
// a little longer: the process is ending anyway.
void PinGlDriverModules() {
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) -> int {
            const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            for (const std::string_view part : {"_dri.so", "libgallium", "libLLVM", "libEGL_mesa", "libglapi"})
                if (name.find(part) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(data)->emplace_back(name);
                    break;
                }
            return 0;
        },
        &names);
    // Opened again outside the walk, which holds the loader's lock: NOLOAD
    // finds the module already there, NODELETE keeps it; the handle is never
    // closed on purpose.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

// Whether the current context's surface still holds its picture after a
// swap: an EGL pbuffer (the offscreen driver's), which a swap leaves alone,
// or a surface whose swap preserves its content. A GLX window, or anything
// EGL cannot tell, says no: its back buffer is undefined after a swap.
bool SurfaceKeepsPicture() {
    if (!epoxy_has_egl() || eglGetCurrentContext() == EGL_NO_CONTEXT) return false;
    const EGLDisplay display = eglGetCurrentDisplay();
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    if (surface == EGL_NO_SURFACE) return false;
    EGLint behaviour = EGL_BUFFER_DESTROYED;
    if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) == EGL_TRUE &&
        behaviour == EGL_BUFFER_PRESERVED)
        return true;
    // Only a pbuffer answers this query; other surfaces leave the value as it was.
    constexpr EGLint kUnanswered = -1;
    EGLint largest = kUnanswered;
    return eglQuerySurface(display, surface, EGL_LARGEST_PBUFFER, &largest) == EGL_TRUE && largest != kUnanswered;
}

class SdlWindow final : public IWindow {
public:
    SdlWindow(int logicalWidth, int logicalHeight)
        : logicalWidth_(logicalWidth), logicalHeight_(logicalHeight) {}
    ~SdlWindow() override { Close(); }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Create(const WindowLayout& layout) override;
    bool IsOpen() const override { return window_ != nullptr; }
    void Apply(const WindowLayout& layout) override;
    void SetTitle(const std::string& titleUtf8) override {
        layout_.titleUtf8 = titleUtf8;
        if (window_ != nullptr) SDL_SetWindowTitle(window_, titleUtf8.c_str());
    }
    void ShowSystemCursor(bool shown) override { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }
    bool PollEvent(WindowEvent& event) override;
    IGraphicsDevice* Device() override { return device_.get(); }
    void ClientToLogical(int clientX, int clientY, int& x, int& y) const override;
    void PlaceCursor(int x, int y) override;
    bool ReadJoystick(JoystickState& state) override;

private:
    // Makes the window and its context; `withPictureBuffer` asks for a default
    // framebuffer that can hold the picture itself. False (with the reason in
    // SDL_GetError) when either cannot be made; nothing is left open then.
    bool OpenGlWindow(const WindowLayout& layout, bool withPictureBuffer);
    void DestroyGlWindow();
    bool Translate(const SDL_Event& in, WindowEvent& out);
    void Close();
    // Opens the first attached joystick that SDL can open, when none is open.
    void OpenFirstJoystick();

    int logicalWidth_;
    int logicalHeight_;
    WindowLayout layout_;
    bool videoStarted_ = false;
    bool joystickStarted_ = false;
    SDL_Joystick* joystick_ = nullptr;  // the first attached joystick, or null
    // Buttons pressed since the last read: a tap whose release comes before
    // the frame reads the state still counts as a press on that frame.
    std::uint32_t joystickPressLatch_ = 0;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<GlGraphicsDevice> device_;
};

bool SdlWindow::Create(const WindowLayout& layout) {
    if (window_ != nullptr) {
        Apply(layout);
        return true;
    }
    if (!videoStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log(LogLevel::Error, "window: SDL video cannot start: %s", SDL_GetError());
            return false;
        }
        videoStarted_ = true;
    }
    // The joystick is optional: without the subsystem or a device it reads as absent.
    if (!joystickStarted_) {
        joystickStarted_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
        if (!joystickStarted_) Log(LogLevel::Info, "window: no joystick support: %s", SDL_GetError());
    }
    OpenFirstJoystick();
    // Without an alpha channel and a depth buffer the window cannot hold the
    // picture; the device then draws off screen and copies each frame over.
    if (!OpenGlWindow(layout, true)) {
        Log(LogLevel::Info, "window: no window buffer with alpha and depth (%s); trying without",
            SDL_GetError());
        if (!OpenGlWindow(layout, false)) {
            Log(LogLevel::Error, "window: no window with an OpenGL 3.3 core context: %s", SDL_GetError());
            Close();
            return false;
        }
    }
    if (epoxy_gl_version() < 33) {
        Log(LogLevel::Error, "window: OpenGL 3.3 is needed, the context has %d.%d (%s)",
            epoxy_gl_version() / 10, epoxy_gl_version() % 10,
            reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        Close();
        return false;
    }
    SDL_GL_SetSwapInterval(0);  // the frame loop paces itself
    PinGlDriverModules();

    SDL_Window* window = window_;
    GlPresentSurface surface{
        .drawableSize = [window](int& w, int& h) { SDL_GL_GetDrawableSize(window, &w, &h); },
        .swapBuffers = [window] { SDL_GL_SwapWindow(window); },
        .keepsPicture = SurfaceKeepsPicture(),
    };
    device_ = std::make_unique<GlGraphicsDevice>(logicalWidth_, logicalHeight_, std::move(surface));
    if (!device_->Initialise()) {
        Log(LogLevel::Error, "window: the OpenGL device cannot be set up");
        Close();
        return false;
    }
    layout_ = layout;
    SDL_SetWindowAlwaysOnTop(window_, layout.topmost ? SDL_TRUE : SDL_FALSE);
    SDL_ShowWindow(window_);
    return true;
}

bool SdlWindow::OpenGlWindow(const WindowLayout& layout, bool withPictureBuffer) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // At scale 1 the frame is drawn straight into the window's back buffer:
    // two blend modes read destination alpha and the map's layers test depth,
    // as in the picture's own off-screen target (RGBA8, 24-bit depth).
    if (withPictureBuffer) {
        SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    } else {
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the picture has its own depth buffer
    }
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (layout.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(layout.titleUtf8.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               layout.clientWidth, layout.clientHeight, flags);
    if (window_ == nullptr) return false;
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr || SDL_GL_MakeCurrent(window_, context_) != 0) {
        DestroyGlWindow();
        return false;
    }
    return true;
}

void SdlWindow::DestroyGlWindow() {
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

void SdlWindow::Apply(const WindowLayout& layout) {
    if (window_ == nullptr) return;
    if (layout.fullScreen) {
        if (!layout_.fullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        if (layout_.fullScreen) SDL_SetWindowFullscreen(window_, 0);
        SDL_SetWindowSize(window_, layout.clientWidth, layout.clientHeight);
    }
    SDL_SetWindowAlwaysOnTop(window_, layout.topmost ? SDL_TRUE : SDL_FALSE);
    if (layout.titleUtf8 != layout_.titleUtf8) SDL_SetWindowTitle(window_, layout.titleUtf8.c_str());
    layout_ = layout;
    // The game changes the layout between frames only.
    if (device_ != nullptr) device_->DrawableChanged();
}

void SdlWindow::Close() {
    if (device_ != nullptr && context_ != nullptr) SDL_GL_MakeCurrent(window_, context_);
    device_.reset();
    DestroyGlWindow();
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    joystickPressLatch_ = 0;
    if (joystickStarted_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    joystickStarted_ = false;
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

void SdlWindow::OpenFirstJoystick() {
    if (!joystickStarted_ || joystick_ != nullptr) return;
    // As the game's enumeration: the first device that can be opened; one that
    // cannot is passed over.
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count && joystick_ == nullptr; ++index) {
        joystick_ = SDL_JoystickOpen(index);
        if (joystick_ != nullptr)
            Log(LogLevel::Info, "window: joystick \"%s\" (%d axes, %d buttons)", SDL_JoystickName(joystick_),
                SDL_JoystickNumAxes(joystick_), SDL_JoystickNumButtons(joystick_));
    }
}

bool SdlWindow::ReadJoystick(JoystickState& state) {
    state = JoystickState{};
    if (joystick_ == nullptr || SDL_JoystickGetAttached(joystick_) == SDL_FALSE) return false;
    // SDL's joystick state is brought up to date by the event pump, which the
    // frame loop runs before every frame.
    const int axes = SDL_JoystickNumAxes(joystick_);
    if (axes > 0) state.x = JoystickAxisFromSdl(SDL_JoystickGetAxis(joystick_, 0));
    if (axes > 1) state.y = JoystickAxisFromSdl(SDL_JoystickGetAxis(joystick_, 1));
    const int buttons = std::min(SDL_JoystickNumButtons(joystick_), 32);
    for (int i = 0; i < buttons; ++i)
        if (SDL_JoystickGetButton(joystick_, i) != 0) state.buttons |= 1U << i;
    state.buttons |= joystickPressLatch_;
    joystickPressLatch_ = 0;
    return true;
}

bool SdlWindow::PollEvent(WindowEvent& event) {
    SDL_Event raw;
    while (SDL_PollEvent(&raw) != 0)
        if (Translate(raw, event)) return true;
    return false;
}

bool SdlWindow::Translate(const SDL_Event& in, WindowEvent& out) {
    out = WindowEvent{};
    switch (in.type) {
    case SDL_QUIT:
        out.type = WindowEventType::Quit;
        return true;
    case SDL_WINDOWEVENT:
        if (window_ == nullptr || in.window.windowID != SDL_GetWindowID(window_)) return false;
        switch (in.window.event) {
        case SDL_WINDOWEVENT_CLOSE: out.type = WindowEventType::Quit; return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.type = WindowEventType::Activated; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.type = WindowEventType::Deactivated; return true;
        // The window system may have dropped what the window showed.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (device_ != nullptr) device_->ShownPictureLost();
            return false;
        default: return false;
        }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (in.key.repeat != 0) return false;
        out.key = GameKeyFromScancode(in.key.keysym.scancode);
        if (out.key == 0) return false;
        out.type = in.type == SDL_KEYDOWN ? WindowEventType::KeyDown : WindowEventType::KeyUp;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        switch (in.button.button) {
        case SDL_BUTTON_LEFT: out.button = 0; break;
        case SDL_BUTTON_RIGHT: out.button = 1; break;
        case SDL_BUTTON_MIDDLE: out.button = 2; break;
        case SDL_BUTTON_X1: out.button = 3; break;
        default: return false;
        }
        out.type = in.type == SDL_MOUSEBUTTONDOWN ? WindowEventType::MouseDown : WindowEventType::MouseUp;
        out.x = in.button.x;
        out.y = in.button.y;
        return true;
    case SDL_MOUSEWHEEL: {
        int notches = in.wheel.y;
        if (in.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
        if (notches == 0) return false;
        out.type = WindowEventType::MouseWheel;
        out.wheel = notches * 120;
        return true;
    }
    case SDL_MOUSEMOTION:
        out.type = WindowEventType::MouseMove;
        out.x = in.motion.x;
        out.y = in.motion.y;
        return true;
    // Joysticks come and go; their input is read as a state (ReadJoystick),
    // with the presses since the last read latched.
    case SDL_JOYBUTTONDOWN:
        if (joystick_ != nullptr && in.jbutton.which == SDL_JoystickInstanceID(joystick_) && in.jbutton.button < 32)
            joystickPressLatch_ |= 1U << in.jbutton.button;
        return false;
    case SDL_JOYDEVICEADDED:
        OpenFirstJoystick();
        return false;
    case SDL_JOYDEVICEREMOVED:
        if (joystick_ != nullptr && in.jdevice.which == SDL_JoystickInstanceID(joystick_)) {
            SDL_JoystickClose(joystick_);
            joystick_ = nullptr;
            joystickPressLatch_ = 0;
            OpenFirstJoystick();
        }
        return false;
    default:
        return false;
    }
}

void SdlWindow::ClientToLogical(int clientX, int clientY, int& x, int& y) const {
    int w = layout_.clientWidth, h = layout_.clientHeight;
    if (window_ != nullptr) SDL_GetWindowSize(window_, &w, &h);
    MapClientToLogical(clientX, clientY, w, h, logicalWidth_, logicalHeight_, layout_.fullScreen, g_WindowScale, x, y);
}

void SdlWindow::PlaceCursor(int x, int y) {
    if (window_ == nullptr) return;
    int w = layout_.clientWidth, h = layout_.clientHeight;
    SDL_GetWindowSize(window_, &w, &h);
    int clientX = 0, clientY = 0;
    MapLogicalToClient(x, y, w, h, logicalWidth_, logicalHeight_, layout_.fullScreen, g_WindowScale, clientX, clientY);
    SDL_WarpMouseInWindow(window_, clientX, clientY);
}

}  // namespace

int GameKeyFromScancode(int scancode) {
    if (scancode < 0 || scancode >= static_cast<int>(kKeyTable.size())) return 0;
    return kKeyTable[static_cast<std::size_t>(scancode)];
}

void MapClientToLogical(int clientX, int clientY, int clientWidth, int clientHeight,
                        int logicalWidth, int logicalHeight, bool fullScreen, double windowScale,
                        int& x, int& y) {
    if (!fullScreen) {
        // The window's client size is the logical size divided by the scale
        // (truncated), so the scale, not the client size, maps back exactly.
        x = static_cast<int>(clientX * windowScale);
        y = static_cast<int>(clientY * windowScale);
        return;
    }
    x = clientX;
    y = clientY;
    if (clientWidth <= 0 || clientHeight <= 0) return;
    const LetterboxRect box = ComputeLetterbox(clientWidth, clientHeight, logicalWidth, logicalHeight);
    if (box.width <= 0 || box.height <= 0) return;
    x = static_cast<int>(std::floor(static_cast<double>(clientX - box.x) * logicalWidth / box.width));
    y = static_cast<int>(std::floor(static_cast<double>(clientY - box.y) * logicalHeight / box.height));
}

void MapLogicalToClient(int x, int y, int clientWidth, int clientHeight, int logicalWidth, int logicalHeight,
                        bool fullScreen, double windowScale, int& clientX, int& clientY) {
    if (!fullScreen) {
        const double scale = windowScale > 0.0 ? windowScale : 1.0;
        clientX = static_cast<int>(std::ceil(x / scale));
        clientY = static_cast<int>(std::ceil(y / scale));
        return;
    }
    clientX = x;
    clientY = y;
    if (clientWidth <= 0 || clientHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0) return;
    const LetterboxRect box = ComputeLetterbox(clientWidth, clientHeight, logicalWidth, logicalHeight);
    if (box.width <= 0 || box.height <= 0) return;
    clientX = box.x + static_cast<int>(std::ceil(static_cast<double>(x) * box.width / logicalWidth));
    clientY = box.y + static_cast<int>(std::ceil(static_cast<double>(y) * box.height / logicalHeight));
}

int JoystickAxisFromSdl(int sdlValue) {
    // -32768 would give -1000.03: the range ends at -1000 as at 1000.
    return std::clamp(sdlValue * 1000 / 32767, -1000, 1000);
}

std::unique_ptr<IWindow> CreateSdlWindow(int logicalWidth, int logicalHeight) {
    return std::make_unique<SdlWindow>(logicalWidth, logicalHeight);
}

}  // namespace qm
