// A decision round: 85 units, each walking a 16-rule tactics set of filters,
// orderings, gates and controls over every other unit, from scratch. Reports
// the heap allocations a decision makes (there should be none).
#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "BenchSupport.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/TacticsData.h"

namespace qm {
namespace {

constexpr std::int32_t kSkill = 500;  // a skill row the table leaves unused

// The setup runs once, before the timed loop: it fills global table rows, builds one shared
// tactics set and places the units. The last lines put the rows back to their defaults.
void BM_TacticsDecisionRound(benchmark::State& state) {
    auto map = std::make_unique<CMapMode>();
    map->unitTable.fill(nullptr);
    map->cameraX = 640.0;
    map->cameraY = 640.0;
    map->battleCounter = 0;
    CComSkillData& skill = g_ComSkillTable[kSkill];
    skill.targetRule = CComSkillData::kSideEnemies;
    skill.effectMask = 0x1;
    skill.levels[0].maxRange = 6;
    // Rows 500..511 are unused default rows: give them conditions.
    const std::array<std::array<std::int32_t, 3>, 8> rows = {{
        {6, 0, 0}, {10, 3, 900}, {13, 1, 0}, {37, 2, 0}, {9, 3, 1}, {39, 3, 1310730}, {7, 1, 1}, {2, 0, 0}}};
    // Row r of the list becomes condition 500 + r, so the eight entries fill rows 500 to 507.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        CTacticsData& row = g_TacticsDataTable[500 + r];
        row.conditionType = rows[r][0];
        row.parameters = {rows[r][1], rows[r][2]};
    }
    CTacticsSet set;
    // The index i % 7 goes through conditions 500 to 506 twice, leaving 507 for slot 15. Slots 3,
    // 7 and 11 (i % 4 == 3) take a control action and the other eleven the skill.
    for (std::int32_t i = 0; i < 14; ++i)
        set.slots[static_cast<std::size_t>(i)] = {.enabled = 1, .condition = 500 + i % 7, .target = 1,
                                                  .action = i % 4 == 3 ? kFirstControlAction + 3 : kSkill, .value = 1};
    set.slots[14] = {.enabled = 1, .condition = 503, .target = 1, .action = kFirstControlAction + 1, .value = 1};
    set.slots[15] = {.enabled = 1, .condition = 507, .target = 1, .action = kSkill, .value = 1};

    // This array owns the units, while the map's table holds plain pointers to them. It is
    // declared after map and set, so the units are destroyed before either of the objects they are
    // tied to.
    std::array<std::unique_ptr<CEnemyObj>, kUnitSlotCount> units;
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        auto& unit = units[static_cast<std::size_t>(slot)] = std::make_unique<CEnemyObj>();
        unit->notHostile = slot < kFirstEnemySlot ? 1 : 0;
        unit->enemy.hp.Set(50 + slot);
        unit->enemy.tactics = &set;
        unit->InitBattleState(slot, 0, 0);
        // Units stand in rows of ten, 64 apart, with enemy slots a further 128 down. Slot 23 gets
        // x = 320 + 3 * 64 = 512 and y = 320 + 2 * 64 = 448, or 576 if it is an enemy slot.
        unit->x = 320.0 + (slot % 10) * 64.0;
        unit->y = 320.0 + (slot / 10) * 64.0 + (slot < kFirstEnemySlot ? 0.0 : 128.0);
        unit->abilityFlags = CBattleObj::kOwnView;
        map->unitTable[static_cast<std::size_t>(slot)] = unit.get();
    }
    long allocations = 0;
    long decisions = 0;
    for (auto _ : state) {
        // The count is read on both sides of the unit loop, so allocations made by the setup stay
        // out of the total.
        const long before = bench::AllocationCount();
        for (auto& unit : units) {
            // Both fields are set again before each call, so that no decision starts from what the
            // previous iteration left in them.
            unit->ruleIndex = -2;
            unit->actionState = 0;
            benchmark::DoNotOptimize(unit->EvaluateTactics(*map, false, 640.0, 640.0, 1.0));
        }
        allocations += bench::AllocationCount() - before;
        decisions += kUnitSlotCount;
    }
    state.counters["allocs_per_decision"] =
        decisions > 0 ? static_cast<double>(allocations) / static_cast<double>(decisions) : 0.0;
    // skill is a reference into the global table, so this assignment resets the row itself.
    // Without these two resets, later code in the same process would find the benchmark's rows.
    skill = CComSkillData{};
    for (std::size_t r = 0; r < rows.size(); ++r) g_TacticsDataTable[500 + r] = CTacticsData{};
}
BENCHMARK(BM_TacticsDecisionRound)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
