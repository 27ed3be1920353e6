// Building the smith's full crafting list: the smith at its highest level
// with souls and parts open, so every equipment record with a recipe is
// listed; each row's word runs the material check of its whole recipe
// against the stock. Half the items were had before, the stock is mixed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchSupport.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/smith/BuyItemMenu.h"
#include "platform/Files.h"

namespace {

using namespace qm;

class SmithAtItsHighestLevel {
    bench::TempGame game_;

public:
    SmithAtItsHighestLevel() {
        for (int slot = 0; slot < kPartySize; ++slot) AddPartyMember(g_GameRecord, 30 + slot, slot, 20, false);
        for (std::int32_t id = 0; id < kItemCount; ++id) {
            g_GameRecord.stock[static_cast<std::size_t>(id)].Set(id * 37 % 999);
            g_GameRecord.obtainedFlags[static_cast<std::size_t>(id)] = id % 2 == 0 ? 1 : 0;
        }
        g_GameRecord.mineLevel.Set(4);
        g_GameRecord.orderStatus.states[54] = 1;  // the mine's extension: smith level 5
        g_GameRecord.soulCraftOpen = 1;
        g_GameRecord.partsCraftOpen = 1;
        menu = std::make_unique<CBuyItemMenu>(0);
    }

    std::unique_ptr<CBuyItemMenu> menu;
};

SmithAtItsHighestLevel& Smith() {
    static SmithAtItsHighestLevel smith;
    return smith;
}

void BM_BuildCraftList(benchmark::State& state) {
    CBuyItemMenu& menu = *Smith().menu;
    for (auto _ : state) {
        menu.BuildList(0);
        benchmark::DoNotOptimize(menu.itemList().rows.data());
    }
    state.counters["rows"] = static_cast<double>(menu.itemList().rows.size());
}
BENCHMARK(BM_BuildCraftList)->Unit(benchmark::kMicrosecond);

}  // namespace
