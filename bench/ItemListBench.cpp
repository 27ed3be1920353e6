// Building the list of all items with every item known: each kind's records
// walked, tested and keyed, the kinds sorted, the rows and their words made
// and both lists opened. Under a stat criterion every equipment record works
// out its key from its attributes; catalogue order is there to compare.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/items/AllItemMenu.h"
#include "platform/Files.h"

namespace {

using namespace qm;

class EveryItemKnown {
    bench::TempGame game_;

public:
    EveryItemKnown() {
        for (int slot = 0; slot < kPartySize; ++slot) AddPartyMember(g_GameRecord, 30 + slot, slot, 20, false);
        for (std::int32_t id = 0; id < kItemCount; ++id) g_GameRecord.stock[static_cast<std::size_t>(id)].Set(id % 999);
        g_GameRecord.obtainedFlags.fill(1);
        menu = std::make_unique<CAllItemMenu>();
    }

    std::unique_ptr<CAllItemMenu> menu;
};

EveryItemKnown& Items() {
    static EveryItemKnown items;
    return items;
}

// The argument is the sort code: 0 catalogue order, 1026 the attack rate,
// 1279 the value that matters for each kind, 1535 any weapon element.
void BM_BuildItemList(benchmark::State& state) {
    CAllItemMenu& menu = *Items().menu;
    g_GameRecord.itemSortSettings[0].order = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        menu.BuildList(0);
        benchmark::DoNotOptimize(menu.itemList().rows.data());
    }
    state.counters["rows"] = static_cast<double>(menu.itemList().rows.size());
}
BENCHMARK(BM_BuildItemList)->Arg(0)->Arg(1026)->Arg(1279)->Arg(1535)->Unit(benchmark::kMicrosecond);

}  // namespace
