// One frame of the banner that starts a hunt, on the main thread: the
// offer's update (the counter, the windows' animation) and its draw (the
// request's help window, the band and the two sliding strings in the
// banner's font, laid out and handed over as glyph quads), given to a
// device that only counts. The counter is put
// back to the middle of the banner before each frame, where the text
// stands at the centre at full alpha.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "game/record/GameRecord.h"
#include "menus/events/QuestMenus.h"
#include "platform/Files.h"
#include "platform/FontEngine.h"
#include "platform/Framework.h"
#include "platform/Text.h"

namespace {

using namespace qm;

constexpr std::int32_t kInformationEntry = 69;  // started at once: the banner runs from the first frame
constexpr int kFramesToMiddle = 63;

class BannerScene {
    bench::TempGame game_;

public:
    BannerScene() {
        fonts_ = CreateFreeTypeFontEngine();
        g_Framework.fontEngine = fonts_.get();
    }
    // The game's own slots, the help's text and the banner's, made for the
    // device drawn on (a slot keeps the glyph atlas of the device it was made with).
    bool MakeFonts() {
        return CreateFontSlot(0, 15, 1000, false, "ＭＳ Ｐゴシック") && CreateFontSlot(9, 96, 1000, false, "ＭＳ Ｐ明朝");
    }

private:
    std::unique_ptr<IFontEngine> fonts_;
};

BannerScene& Scene() {
    static BannerScene scene;
    return scene;
}

void BM_QuestBannerFrame(benchmark::State& state) {
    BannerScene& scene = Scene();  // made first: the global objects it builds include the framework
    bench::DeviceLoan loan;
    bench::CountingDevice counter;
    loan.Lend(&counter);
    if (!scene.MakeFonts()) {
        state.SkipWithError("no font for text (fonts-ipafont-gothic)");
        return;
    }
    const bench::DrawCheck drawn(false, counter);
    // A fresh offer each round of frames, stepped to the banner's middle
    // unmeasured; each measured frame then updates and draws it.
    std::unique_ptr<CStartQuestMenu> menu;
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            menu = std::make_unique<CStartQuestMenu>(kInformationEntry);
            for (int f = 0; f < kFramesToMiddle; ++f) menu->Update();
            framesLeft = 32;  // frames 64..95: the text at full alpha
            state.ResumeTiming();
        }
        menu->Update();
        menu->Draw();
        EndTextBatch();  // the strings reach the device, as at the frame's end
        --framesLeft;
    }
    drawn.Require(state);
    state.counters["quads/frame"] =
        benchmark::Counter(static_cast<double>(counter.quads), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_QuestBannerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
