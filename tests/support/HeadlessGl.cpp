#include "support/HeadlessGl.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/Log.h"

namespace qm::test {

namespace {

struct GlWindowHolder {
    std::unique_ptr<IWindow> window;
    std::string error;
    bool tried = false;
};

// Kept until the process ends, never destroyed: unloading Mesa's driver at exit
// leaves two blocks of an unloaded module that LeakSanitizer reports and no
// suppression can name (their stack lies in the unmapped module). Left loaded,
// they stay reachable.
GlWindowHolder& Holder() {
    static auto* holder = new GlWindowHolder;
    return *holder;
}

void CollectLog(LogLevel, const char* line, void* context) {
    auto* text = static_cast<std::string*>(context);
    if (!text->empty()) *text += "; ";
    *text += line;
}

}  // namespace

IWindow* HeadlessGlWindow(std::string* error) {
    GlWindowHolder& h = Holder();
    if (!h.tried) {
        h.tried = true;
        // No display is needed; left unset, SDL would try Wayland and X first.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string log;
        SetLogSink(&CollectLog, &log);
        h.window = CreateSdlWindow(1024, 768);
        WindowLayout layout;
        layout.titleUtf8 = "Quillmarch tests";
        if (!h.window->Create(layout)) {
            h.window.reset();
            h.error = "no OpenGL 3.3 core context (SDL_VIDEODRIVER=" +
                      std::string(std::getenv("SDL_VIDEODRIVER") ? std::getenv("SDL_VIDEODRIVER") : "") +
                      ", needs Mesa's llvmpipe from libgl1-mesa-dri): " + log;
        }
        SetLogSink(nullptr, nullptr);
    }
    if (error != nullptr) *error = h.error;
    return h.window.get();
}

void HeadlessGlTest::SetUp() {
    std::string error;
    IWindow* window = HeadlessGlWindow(&error);
    ASSERT_NE(window, nullptr) << error;
    device_ = dynamic_cast<GlGraphicsDevice*>(window->Device());
    ASSERT_NE(device_, nullptr) << "the SDL window has no GL device";
    device_->TakeGlError();
    // A windowed 1024 x 768 window, whatever an earlier test made of it.
    window->Apply(WindowLayout{.titleUtf8 = "Quillmarch tests"});
    // The place is chosen at the start of a frame.
    device_->SetWindowDrawingAllowed(place_ == BackBufferPlace::Window);
    device_->BeginFrame();
    ASSERT_EQ(device_->DrawsToWindow(), place_ == BackBufferPlace::Window)
        << "the back buffer cannot be had in the " << PlaceName(place_)
        << " (the window needs RGBA8 with 24-bit depth and glClipControl)";

    g_Framework.Reset();
    g_ScreenWidth = 1024;
    g_ScreenHeight = 768;
    g_Framework.window = window;
    ASSERT_TRUE(InitDirect3D());
}

void HeadlessGlTest::TearDown() {
    if (device_ == nullptr) return;
    DestroyTextureCache();
    device_->SetRenderTarget(0);
    device_->SetWindowDrawingAllowed(true);
    EXPECT_EQ(device_->TakeGlError(), 0u) << "a GL error was raised during the test";
    g_Framework.Reset();
}

TextureSlot HeadlessGlTest::MakeTexture(int width, int height, std::span<const Colour> argb,
                                        const char* name) {
    const TextureId id = device_->CreateTexture(width, height, argb);
    EXPECT_NE(id, 0u);
    TextureSlot slot = nullptr;
    // Distinct names, so the cache never hands back an earlier record.
    const std::string unique = std::string(name) + " #" + std::to_string(++names_);
    AddTexture(slot, id, unique.c_str(), width, height, false, 0);
    return slot;
}

TextureSlot HeadlessGlTest::MakeRenderTarget(int width, int height) {
    const TextureId id = device_->CreateRenderTarget(width, height);
    EXPECT_NE(id, 0u);
    TextureSlot slot = nullptr;
    AddTexture(slot, id, "", width, height, true, 0);
    return slot;
}

std::vector<Colour> HeadlessGlTest::Read(TextureId target) { return device_->ReadPixels(target); }

Colour HeadlessGlTest::Pixel(int x, int y) {
    const std::vector<Colour> pixels = device_->ReadPixels(0);
    return pixels.at(static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x));
}

const char* PlaceName(BackBufferPlace place) {
    return place == BackBufferPlace::Window ? "window" : "off-screen target";
}

std::string Hex(Colour colour) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08x", colour);
    return text;
}

bool Near(Colour a, Colour b, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xff);
        const int cb = static_cast<int>((b >> shift) & 0xff);
        if (ca - cb > tolerance || cb - ca > tolerance) return false;
    }
    return true;
}

}  // namespace qm::test
