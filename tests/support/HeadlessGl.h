#pragma once
// Real OpenGL for tests: one hidden SDL window with its GL device per test
// program (SDL_VIDEODRIVER=offscreen gives Mesa llvmpipe without a display),
// bound to g_Framework with InitDirect3D before each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "platform/GlGraphicsDevice.h"
#include "platform/TextureCache.h"
#include "platform/Window.h"

namespace qm::test {

// The test program's GL window (made on first use, kept until exit), or null
// when no OpenGL 3.3 context can be had; `error` then says why.
IWindow* HeadlessGlWindow(std::string* error = nullptr);

// Where the logical back buffer lives: the window's own back buffer (a window
// at scale 1) or the off-screen target (scaled and full-screen windows). The
// pixels must be the same either way.
enum class BackBufferPlace { Window, OffScreen };
const char* PlaceName(BackBufferPlace place);
inline void PrintTo(BackBufferPlace place, std::ostream* out) { *out << PlaceName(place); }
// A test suite run in both places, each case named by its place.
#define QM_INSTANTIATE_IN_BOTH_PLACES(Suite)                                                                 \
    INSTANTIATE_TEST_SUITE_P(BothPlaces, Suite,                                                             \
                             ::testing::Values(::qm::test::BackBufferPlace::Window,                          \
                                               ::qm::test::BackBufferPlace::OffScreen),                      \
                             [](const ::testing::TestParamInfo<::qm::test::BackBufferPlace>& place) {        \
                                 return place.param == ::qm::test::BackBufferPlace::Window ? "Window"        \
                                                                                           : "OffScreen";    \
                             })

// Fixture: g_Framework reset and bound to the GL window, InitDirect3D done
// (1024 x 768 screen, back buffer selected and cleared to opaque black), the
// back buffer in the place asked for. A test fails at once when there is no
// context or the place cannot be had. After each test the texture cache is
// destroyed and the device is checked for GL errors.
class HeadlessGlTest : public ::testing::Test {
protected:
    explicit HeadlessGlTest(BackBufferPlace place = BackBufferPlace::Window) : place_(place) {}

    void SetUp() override;
    void TearDown() override;

    GlGraphicsDevice& Gl() { return *device_; }

    // A texture slot from pixels (0xAARRGGBB, top row first), registered in the cache.
    TextureSlot MakeTexture(int width, int height, std::span<const Colour> argb,
                            const char* name = "test texture");
    // A render-target slot, registered in the cache.
    TextureSlot MakeRenderTarget(int width, int height);

    // Content of a target (0 = back buffer), rows top-down.
    std::vector<Colour> Read(TextureId target = 0);
    // One pixel of the back buffer.
    Colour Pixel(int x, int y);

private:
    BackBufferPlace place_;
    GlGraphicsDevice* device_ = nullptr;
    int names_ = 0;
};

// "0xAARRGGBB" for failure messages.
std::string Hex(Colour colour);

// True when every channel of the two colours differs by at most `tolerance`.
bool Near(Colour a, Colour b, int tolerance = 1);

}  // namespace qm::test
