#pragma once
// What the benchmarks share: the one hidden GL device of the program, the
// count of its heap allocations, a device that only counts what it is
// handed (the drawing's own cost, without the renderer's), and the count of
// the actions the game starts.
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include <benchmark/benchmark.h>

#include "battle/core/ActionFactory.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/GraphicsDevice.h"

namespace qm::bench {

GlGraphicsDevice* SharedBenchDevice();
// Heap allocations of the program so far.
long AllocationCount();
// Bytes the program holds on the heap through `new` now, and the most it
// held at once since the last reset (which starts it at the bytes held then).
long HeldHeapBytes();
long PeakHeldHeapBytes();
void ResetPeakHeldHeapBytes();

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

// The actions the game's factory made since the last reset, counted through
// its creation listener (the game keeps no record of them). The listener
// only counts: it allocates nothing, so a frame's allocations stay the game's.
namespace detail {
inline std::int64_t g_startedActions = 0;
inline void CountStartedAction(const CreatedAction&) { ++g_startedActions; }
}  // namespace detail
inline void ResetStartedActions() {
    SetActionCreationListener(detail::CountStartedAction);
    detail::g_startedActions = 0;
}
inline std::int64_t StartedActions() { return detail::g_startedActions; }

// What a benchmark borrows of the framework: its device. Made on entry, it
// first makes the shared GL device (which installs itself as the framework's
// device), so what it saves is the program's device and never the null of a
// framework not yet set up; it puts that back when the benchmark ends, by any
// path. Benchmarks that run after it then draw where they expect to.
class DeviceLoan {
public:
    DeviceLoan() : previous_((SharedBenchDevice(), g_Framework.device)) {}
    ~DeviceLoan() { g_Framework.device = previous_; }
    DeviceLoan(const DeviceLoan&) = delete;
    DeviceLoan& operator=(const DeviceLoan&) = delete;

    void Lend(IGraphicsDevice* device) { g_Framework.device = device; }

private:
    IGraphicsDevice* previous_;
};

// Points the framework at the shared GL device (software) or at `counter`;
// false, with the benchmark skipped, when there is no GL context.
inline bool UseBenchDevice(benchmark::State& state, DeviceLoan& loan, bool software, CountingDevice& counter) {
    if (!software) {
        loan.Lend(&counter);
        return true;
    }
    GlGraphicsDevice* gl = SharedBenchDevice();
    if (gl == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return false;
    }
    loan.Lend(gl);
    return true;
}

// Tells whether a benchmark that should draw did: the GL draw calls (software)
// or the quads the counting device was handed since it was made. A benchmark
// that drew nothing measured nothing, and fails rather than report a figure.
class DrawCheck {
public:
    DrawCheck(bool software, const CountingDevice& counter)
        : gl_(software ? SharedBenchDevice() : nullptr), counter_(software ? nullptr : &counter), before_(Count()) {}
    explicit DrawCheck(GlGraphicsDevice* gl) : gl_(gl), counter_(nullptr), before_(Count()) {}
    // Counts from here on (after an unmeasured warm-up that drew).
    void Restart() { before_ = Count(); }
    // Call after the benchmark's loop.
    void Require(benchmark::State& state) const {
        if (Count() == before_) state.SkipWithError("no draw reached the device: nothing was measured");
    }

private:
    std::uint64_t Count() const {
        if (counter_ != nullptr) return static_cast<std::uint64_t>(counter_->quads);
        return gl_ != nullptr ? gl_->Stats().drawCalls : 0;
    }
    GlGraphicsDevice* gl_;
    const CountingDevice* counter_;
    std::uint64_t before_;
};

// A game of the benchmark's own: a temporary game folder (gone with it), the
// global objects made, the catalogue filled and a new record, the log quiet.
// Hold it as a fixture's first member, so it is made before and ends after
// everything the fixture builds on it.
class TempGame {
public:
    TempGame();
    ~TempGame();
    TempGame(const TempGame&) = delete;
    TempGame& operator=(const TempGame&) = delete;

private:
    std::filesystem::path folder_;
};

}  // namespace qm::bench
