#pragma once
// The graphics device on OpenGL 3.3 core (through libepoxy), drawing with
// Direct3D 9's conventions, which the game's numbers assume.
//
// The logical back buffer is BackBufferWidth() x BackBufferHeight() RGBA8
// pixels with a depth buffer, and lives in one of two places, chosen between
// frames (at BeginFrame, and when the window changes its size or display state):
// - the window's own back buffer, when the window's drawable is exactly the
//   logical size (windowed at scale 1) and has alpha and depth. Presenting is
//   then a plain buffer swap: on a software renderer, copying a full picture
//   into the window costs a third of a core at 60 frames a second, more than
//   the game's own drawing.
// - otherwise a framebuffer object, which Present() blits, flipped, scaled and
//   letterboxed, into the window.
// Both give the same pixels: logical row 0 is the top of the picture either
// way and glReadPixels results are returned top-down like a Direct3D surface.
// Render-target textures are always framebuffer objects, with the same
// orientation as uploaded textures.
//
// Consecutive DrawTriangles calls with the same texture, state and target are
// batched into one GL draw; anything else starts a new one, so the order of the
// game's draws is kept.
//
// A frame's drawing is recorded and run at Present. When it asks for exactly
// the picture the window shows (the same targets, clears, draws, textures and
// vertices, no texture it samples changed, the window neither resized nor
// exposed) and SkipStillFrames is on, Present leaves the window alone: on a
// software renderer a still title or menu would otherwise cost a fifth of a
// core or more. An upload, a texture's removal or a read-back runs the steps
// recorded before it at once; such a frame is always shown.
//
// Where the back buffer keeps its picture from one frame to the next (the
// off-screen target, or a window surface that a swap leaves alone), a frame
// that differs from the one shown in a few places is drawn again only there:
// its writes to the back buffer are lined up with the shown frame's, and its
// steps run with the scissor on the boxes they differ in (FrameRedraw.h). The
// picture is the same as a full redraw's, at a fraction of the filling.
//
// This header is free of GL and SDL: the window hands the device what it needs
// to present (its drawable size and a buffer swap) as callbacks.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/FrameRedraw.h"
#include "platform/GraphicsDevice.h"

namespace qm {

// What the device needs of the surface it presents to.
struct GlPresentSurface {
    // Size in pixels of the default framebuffer (the window's drawable).
    std::function<void(int& width, int& height)> drawableSize;
    // Shows the default framebuffer (SDL_GL_SwapWindow).
    std::function<void()> swapBuffers;
    // After a swap the default framebuffer still holds the picture swapped
    // (a pbuffer, or a surface whose swap preserves its content).
    bool keepsPicture = false;
};

// Where the logical picture lands in a drawable of the given size: the largest
// rectangle of the picture's aspect that fits, centred (black bars around it).
struct LetterboxRect {
    int x = 0, y = 0, width = 0, height = 0;  // y from the top
};
LetterboxRect ComputeLetterbox(int drawableWidth, int drawableHeight, int logicalWidth,
                               int logicalHeight);

// What the window's default framebuffer and the context offer for drawing
// the picture straight into the window.
struct WindowBufferFormat {
    int redBits = 0, greenBits = 0, blueBits = 0, alphaBits = 0;
    int depthBits = 0;
    bool clipControl = false;  // glClipControl, which turns the picture upright
};

// Whether a logical picture can be drawn straight into a window drawable of
// the given size with exactly the pixels of the off-screen target: RGBA8 with
// at least 24 bits of depth (two blend modes read destination alpha; the map's
// layers test depth), the upright clip origin, and no scaling.
bool CanDrawStraightToWindow(const WindowBufferFormat& format, int drawableWidth,
                             int drawableHeight, int logicalWidth, int logicalHeight);

// Counters for tests and benchmarks.
struct GlDeviceStats {
    std::uint64_t drawCalls = 0;       // GL draw calls issued (after batching)
    std::uint64_t trianglesDrawn = 0;  // triangles sent to GL
    std::uint64_t presents = 0;
    std::uint64_t presentCopies = 0;   // presents that copied the picture into the window
    std::uint64_t stillFrames = 0;     // presents that found the picture shown unchanged
    std::uint64_t partialFrames = 0;   // presents that drew the back buffer only where it changed
    std::uint64_t pixelsRedrawn = 0;   // back-buffer pixels drawn by the presents, summed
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
    bool TargetUntouchedSinceClear(Colour& clearColour) const override;
    bool CopyTargetFrom(TextureId source) override;
    void BeginFrame() override;
    void Present() override;
    // Also reads plain (non-target) textures, which tests find handy.
    std::vector<Colour> ReadPixels(TextureId target) override;

    // The window has just been given a new size or display state, between
    // frames: the back buffer moves to where it now belongs at once, so that
    // nothing is drawn into a window that no longer fits the picture. A size
    // that changes without this call is caught at the next BeginFrame.
    void DrawableChanged();
    // Lets frames be drawn straight into the window where it can hold them (the
    // default), or keeps them in the off-screen target; takes effect at the
    // next BeginFrame.
    void SetWindowDrawingAllowed(bool allowed);
    // True while the logical back buffer is the window's own back buffer.
    bool DrawsToWindow() const;
    // The window's drawable size as last read (at BeginFrame, or when the
    // window changed), which the picture is presented into.
    void DrawableSize(int& width, int& height) const;
    // Lets Present skip a frame the same as the one shown and draw again
    // only what changed of one that is not (off by default: a benchmark or
    // test drawing one frame over and over means to draw it).
    void SkipStillFrames(bool skip) override;
    // The window lost its picture (exposed, resized behind the game's back):
    // the next frame is drawn and shown whatever it holds.
    void ShownPictureLost();

    // Flushes the batch and waits until GL has finished all work (benchmarks).
    void Finish();
    // The first GL error raised since the last call (0 = none); clears the flag.
    unsigned TakeGlError();
    const GlDeviceStats& Stats() const;
    // What of the back buffer the last present drew: whole, some boxes, or
    // nothing (a still frame, or one that changed only other targets).
    const RedrawRegion& LastRedraw() const;
    TextureId CurrentTarget() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qm
