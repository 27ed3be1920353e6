#pragma once
// The graphics device on OpenGL 3.3 core (through libepoxy), drawing with
// Direct3D 9's conventions, which the game's numbers assume.
//
// The logical back buffer is a framebuffer object of BackBufferWidth() x
// BackBufferHeight() RGBA8 texels with a depth attachment, drawn without a
// y-flip: row 0 of the FBO is the top of the picture, so glReadPixels returns
// rows top-down like a Direct3D surface, and render-target textures have the
// same orientation as uploaded textures. Present() blits the picture, flipped
// and letterboxed, into the window's default framebuffer.
//
// Consecutive DrawTriangles calls with the same texture, state and target are
// batched into one GL draw; anything else flushes the batch first, so the order
// of the game's draws is kept.
//
// This header is free of GL and SDL: the window hands the device what it needs
// to present (its drawable size and a buffer swap) as callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/GraphicsDevice.h"

namespace qm {

// What the device needs of the surface it presents to.
struct GlPresentSurface {
    // Size in pixels of the default framebuffer (the window's drawable).
    std::function<void(int& width, int& height)> drawableSize;
    // Shows the default framebuffer (SDL_GL_SwapWindow).
    std::function<void()> swapBuffers;
};

// Where the logical picture lands in a drawable of the given size: the largest
// rectangle of the picture's aspect that fits, centred (black bars around it).
struct LetterboxRect {
    int x = 0, y = 0, width = 0, height = 0;  // y from the top
};
LetterboxRect ComputeLetterbox(int drawableWidth, int drawableHeight, int logicalWidth,
                               int logicalHeight);

// Counters for tests and benchmarks.
struct GlDeviceStats {
    std::uint64_t drawCalls = 0;       // GL draw calls issued (after batching)
    std::uint64_t trianglesDrawn = 0;  // triangles sent to GL
    std::uint64_t presents = 0;
};

class GlGraphicsDevice final : public IGraphicsDevice {
public:
    GlGraphicsDevice(int logicalWidth, int logicalHeight, GlPresentSurface surface);
    ~GlGraphicsDevice() override;
    GlGraphicsDevice(const GlGraphicsDevice&) = delete;
    GlGraphicsDevice& operator=(const GlGraphicsDevice&) = delete;

    // Creates the GL objects. Needs a current OpenGL 3.3 core context; false
    // (with a log line) when something cannot be made.
    bool Initialise();

    int BackBufferWidth() const override;
    int BackBufferHeight() const override;
    TextureId CreateTexture(int width, int height, std::span<const Colour> argb) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       std::span<const Colour> argb) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    void SetRenderTarget(TextureId target) override;
    void Clear(Colour colour) override;
    void DrawTriangles(std::span<const Vertex> vertices, TextureId texture,
                       const RenderState& state) override;
    void BeginFrame() override;
    void Present() override;
    // Also reads plain (non-target) textures, which tests find handy.
    std::vector<Colour> ReadPixels(TextureId target) override;

    // Flushes the batch and waits until GL has finished all work (benchmarks).
    void Finish();
    // The first GL error raised since the last call (0 = none); clears the flag.
    unsigned TakeGlError();
    const GlDeviceStats& Stats() const;
    TextureId CurrentTarget() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qm
