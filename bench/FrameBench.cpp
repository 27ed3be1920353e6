// One frame end to end on the real GL device (Mesa llvmpipe when headless):
// BeginFrame, 2000 textured 32 x 32 quads from one 256 x 256 atlas at mixed
// positions (about 2.6 screens of blended fill),
// (optionally 200 strings of text), EndFrame, and a wait until GL has finished
// so the rasterisation is counted, not just the queuing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/FontEngine.h"
#include "platform/Framework.h"
#include "platform/GlGraphicsDevice.h"
#include "platform/Text.h"
#include "platform/TextureCache.h"
#include "platform/Window.h"

namespace {

using namespace qm;

struct Quad {
    int srcX, srcY, size;
    double x, y;
    Colour colour;
};

struct Scene {
    std::unique_ptr<IWindow> window;
    std::unique_ptr<IFontEngine> fonts;
    GlGraphicsDevice* device = nullptr;
    TextureSlot atlas = nullptr;
    std::vector<Quad> quads;
    bool textReady = false;
};

// The scene is made once per process: a GL context costs tens of milliseconds.
Scene* GetScene() {
    static Scene* scene = [] {
        auto* s = new Scene;
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        s->window = CreateSdlWindow(1024, 768);
        if (!s->window->Create(WindowLayout{.titleUtf8 = "Quillmarch frame benchmark"})) return s;
        g_ScreenWidth = 1024;
        g_ScreenHeight = 768;
        g_Framework.window = s->window.get();
        if (!InitDirect3D()) return s;
        SetZEnable(false);  // as the game draws
        s->device = dynamic_cast<GlGraphicsDevice*>(g_Framework.device);

        // An atlas of 8 x 8 cells of 32 x 32 texels, each with a transparent border
        // so the alpha test and blending both have work.
        std::vector<Colour> texels(256 * 256);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                const bool border = x % 32 < 2 || y % 32 < 2;
                texels[static_cast<std::size_t>(y) * 256 + x] =
                    border ? 0u : 0xc0000000u | static_cast<Colour>(x) << 16 | static_cast<Colour>(y) << 8 | 0x40u;
            }
        AddTexture(s->atlas, g_Framework.device->CreateTexture(256, 256, texels), "bench atlas", 256, 256,
                   false, 0);

        std::uint32_t seed = 12345;
        auto next = [&seed](std::uint32_t range) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 8) % range;
        };
        for (int i = 0; i < 2000; ++i) {
            const int size = 32;  // the size of a map chip and of a character cell
            s->quads.push_back({static_cast<int>(next(8)) * 32, static_cast<int>(next(8)) * 32, size,
                                static_cast<double>(next(1024 - size)), static_cast<double>(next(768 - size)),
                                i % 3 == 0 ? 0xffffffffu : 0xffc0e0ffu});
        }

        s->fonts = CreateFreeTypeFontEngine();
        g_Framework.fontEngine = s->fonts.get();
        s->textReady = CreateFontSlot(0, 15, 0, false, nullptr);
        return s;
    }();
    return scene;
}

void DrawQuads(const Scene& s) {
    for (const Quad& q : s.quads)
        DrawTextureRect(s.atlas, 0, q.srcX, q.srcY, 32, 32, q.x, q.y, q.size, q.size,
                        CornerColours{q.colour, q.colour, q.colour, q.colour});
}

void DrawTexts() {
    // 200 strings of mixed kana, kanji and Latin, as a busy menu screen has.
    static const char* const kLines[] = {"ステータス", "アイテム", "装備を変更する", "Lv 12  HP 340/400",
                                         "魔法の書を手に入れた！", "セーブしますか？", "攻撃力 +15",
                                         "Quillmarch 2D strategy"};
    SelectFontSlot(0);
    for (int i = 0; i < 200; ++i)
        DrawString(0, 20 + (i % 4) * 250, 10 + (i / 4) * 15, -1, -1, kLines[i % 8], TextFormat::Left, 0xffffffff);
}

void RunFrames(benchmark::State& state, bool withText) {
    Scene* s = GetScene();
    if (s->device == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context (SDL_VIDEODRIVER=offscreen needs Mesa's llvmpipe)");
        return;
    }
    if (withText && !s->textReady) {
        state.SkipWithError("no font for text (fonts-ipafont-gothic)");
        return;
    }
    bench::DeviceLoan loan;
    loan.Lend(s->device);
    const bench::DrawCheck drawn(s->device);
    const std::uint64_t drawsBefore = s->device->Stats().drawCalls;
    for (auto _ : state) {
        BeginFrame();
        DrawQuads(*s);
        if (withText) DrawTexts();
        EndFrame();
        s->device->Finish();
    }
    state.counters["gl_draws_per_frame"] = benchmark::Counter(
        static_cast<double>(s->device->Stats().drawCalls - drawsBefore) / static_cast<double>(state.iterations()));
    state.SetItemsProcessed(state.iterations() * 2000);
    drawn.Require(state);
}

// The fixed cost of a frame: clear, present and the wait. In the window at
// scale 1 the picture is drawn straight into the window's back buffer and
// shown by the swap alone; off screen (scaled or full-screen windows) it is
// copied into the window, which costs far more on a software renderer.
void BM_EmptyFrame(benchmark::State& state, bool inWindow) {
    Scene* s = GetScene();
    if (s->device == nullptr) {
        state.SkipWithError("no OpenGL 3.3 context");
        return;
    }
    bench::DeviceLoan loan;
    loan.Lend(s->device);
    s->device->SetWindowDrawingAllowed(inWindow);
    BeginFrame();  // the place of the back buffer is chosen here
    EndFrame();
    if (s->device->DrawsToWindow() != inWindow) {
        s->device->SetWindowDrawingAllowed(true);
        state.SkipWithError("the window cannot hold the picture (no alpha, depth or glClipControl)");
        return;
    }
    const std::uint64_t presentsBefore = s->device->Stats().presents;
    for (auto _ : state) {
        BeginFrame();
        EndFrame();
        s->device->Finish();
    }
    s->device->SetWindowDrawingAllowed(true);
    // An empty frame draws no quad, but it must reach the device's present.
    if (s->device->Stats().presents == presentsBefore) state.SkipWithError("no frame reached the device's present");
}

void BM_Frame2000Quads(benchmark::State& state) { RunFrames(state, false); }
void BM_Frame2000QuadsAnd200Strings(benchmark::State& state) { RunFrames(state, true); }

BENCHMARK_CAPTURE(BM_EmptyFrame, in_window, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_EmptyFrame, off_screen, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame2000Quads)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Frame2000QuadsAnd200Strings)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

namespace qm::bench {
// The frame benchmarks' GL device (made once per process), for the other frame benchmarks.
GlGraphicsDevice* SharedBenchDevice() { return GetScene()->device; }
}  // namespace qm::bench
