#pragma once
// What the benchmarks share: the one hidden GL device of the program, the
// count of its heap allocations, and a device that only counts what it is
// handed (the drawing's own cost, without the renderer's).
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/GraphicsDevice.h"

namespace qm::bench {

GlGraphicsDevice* SharedBenchDevice();
// Heap allocations of the program so far.
long AllocationCount();

// Counts the quads drawn and how often the texture changes between draws.
class CountingDevice final : public IGraphicsDevice {
public:
    int BackBufferWidth() const override { return 1024; }
    int BackBufferHeight() const override { return 768; }
    TextureId CreateTexture(int, int, std::span<const Colour>) override { return next_++; }
    void UpdateTexture(TextureId, int, int, int, int, std::span<const Colour>) override {}
    TextureId CreateRenderTarget(int, int) override { return next_++; }
    void DestroyTexture(TextureId) override {}
    void SetRenderTarget(TextureId) override {}
    void Clear(Colour) override {}
    void DrawTriangles(std::span<const Vertex> vertices, TextureId texture, const RenderState& state) override {
        quads += static_cast<long>(vertices.size() / 6);
        // A line is an untextured quad (DrawLine draws no picture).
        if (texture == 0) lines += static_cast<long>(vertices.size() / 6);
        if (texture != bound_) ++binds;
        bound_ = texture;
        if (!(state.srcBlend == blend_.srcBlend && state.dstBlend == blend_.dstBlend && state.blendOp == blend_.blendOp))
            ++blendChanges;
        blend_ = state;
    }
    void BeginFrame() override {}
    void Present() override {}
    std::vector<Colour> ReadPixels(TextureId) override { return {}; }

    long quads = 0, binds = 0, lines = 0, blendChanges = 0;

private:
    RenderState blend_;
    TextureId next_ = 1;
    TextureId bound_ = 0;
};

// Points the framework at the shared GL device (software) or at `counter`;
// false, with the benchmark skipped, when there is no GL context.
inline bool UseBenchDevice(benchmark::State& state, bool software, CountingDevice& counter) {
    if (!software) {
        g_Framework.device = &counter;
        return true;
    }
    GlGraphicsDevice* gl = SharedBenchDevice();
    if (gl == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return false;
    }
    g_Framework.device = gl;
    return true;
}

}  // namespace qm::bench
