// One strike of an area attack on every slot of the map: 85 units, each
// taking an evadable, crit-capable hit with its pop-up and log line. Reports
// the heap allocations a call makes once the map's pop-up pool is warm.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "battle/core/Action.h"
#include "battle/resolution/ActionHit.h"
#include "BenchSupport.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/ComSkillData.h"

namespace qm {
namespace {

constexpr std::int32_t kSkill = 500;  // a skill row the table leaves unused

void BM_ResolveActionHit85(benchmark::State& state) {
    auto map = std::make_unique<CMapMode>();
    map->unitTable.fill(nullptr);
    map->battleCounter = 0;
    g_ComSkillTable[kSkill].Set(kSkill, 0x101, 0, "bench", 0x1,
                                {ComSkillLevelDef{0, 0, 0, 0, 6, 0, 0, {100, 0xc000, 0, 0, 0}}});
    std::array<std::unique_ptr<CEnemyObj>, kUnitSlotCount> units;
    CAction action;
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        auto& unit = units[static_cast<std::size_t>(slot)] = std::make_unique<CEnemyObj>();
        unit->notHostile = slot < kFirstEnemySlot ? 1 : 0;
        unit->enemy.maxHp.Set(99999999);
        unit->enemy.hp.Set(99999999);
        unit->InitBattleState(slot, 320 + (slot % 10) * 64, 320 + (slot / 10) * 64);
        unit->active = 1;
        map->unitTable[static_cast<std::size_t>(slot)] = unit.get();
        action.targets[static_cast<std::size_t>(slot)] = unit.get();
    }
    action.actor = units[0].get();
    action.actionNumber = kSkill;
    action.level = 1;
    action.targetSlot = kFirstEnemySlot;
    action.targetCount = kUnitSlotCount;
    long allocations = 0;
    long calls = 0;
    for (auto _ : state) {
        const long before = bench::AllocationCount();
        benchmark::DoNotOptimize(ResolveActionHit(action, *map, nullptr));
        allocations += bench::AllocationCount() - before;
        ++calls;
        action.firstResolution = true;
        // The pop-ups end and go back to the map's pool, as they do a few
        // seconds into a battle: the next call reuses them.
        map->popups.clear();
    }
    state.counters["allocs_per_call"] = calls > 0 ? static_cast<double>(allocations) / static_cast<double>(calls) : 0.0;
    g_ComSkillTable[kSkill] = CComSkillData{};
}
BENCHMARK(BM_ResolveActionHit85)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
