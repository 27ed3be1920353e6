// Random tactics sets and condition rows: a dozen units on a map decide by a
// set read from the input (in the save form of a tactics set), with some
// condition rows rewritten by the input. Every decision must end inside its
// lists: a rule of the set or -1, a target slot of the map or none, and every
// condition step a count within the list it was given, naming listed units.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "FuzzSetup.h"
#include "field/map/MapMode.h"
#include "field/tactics/TacticsCondition.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/BinaryIO.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace {

// Unlike assert, this still stops the run in a build with NDEBUG, and libFuzzer keeps the input
// that led to it.
void Require(bool holds) {
    if (!holds) std::abort();
}

// Lives across runs, so each run must reset what it reads and drop pointers to its own locals.
struct World {
    qm::CMapMode* map = nullptr;
    std::array<qm::CEnemyObj, 12> units;
};

World& TheWorld() {
    // Built on the first call and never freed. StartGame comes before the map is constructed.
    static World* world = [] {
        qm::fuzz::StartGame();
        auto* w = new World();
        w->map = new qm::CMapMode();
        return w;
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The provider takes numbers from the end of the input, and the remaining bytes are the front.
    // A seed can thus begin with a saved set and carry the bytes for units and rows behind it.
    FuzzedDataProvider in(data, size);
    World& world = TheWorld();
    qm::CMapMode& map = *world.map;
    // The random state comes from the input, so the same bytes repeat the same decisions.
    qm::SeedRandomState(qm::g_Input->random, in.ConsumeIntegral<std::uint32_t>());
    // The table and the selection still point to the last run's units; unitTable must be empty for
    // the search for a free slot below.
    map.unitTable.fill(nullptr);
    map.selectedObject = nullptr;
    map.battleCounter = in.ConsumeIntegralInRange<std::int32_t>(-40, 10);
    map.zoom = in.ConsumeFloatingPointInRange(0.25, 4.0);

    const int unitCount = in.ConsumeIntegralInRange<int>(1, static_cast<int>(world.units.size()));
    for (int u = 0; u < unitCount; ++u) {
        qm::CEnemyObj& unit = world.units[static_cast<std::size_t>(u)];
        // A taken slot moves the unit to the next free one, wrapping from the last to 0, so no
        // unit replaces another.
        std::int32_t slot = in.ConsumeIntegralInRange<std::int32_t>(0, qm::kUnitSlotCount - 1);
        while (map.unitTable[static_cast<std::size_t>(slot)] != nullptr) slot = (slot + 1) % qm::kUnitSlotCount;
        unit.enemy.SetEnemyJob(qm::kFirstEnemyId + in.ConsumeIntegralInRange<std::int32_t>(0, 351), 0);
        unit.InitBattleState(slot, in.ConsumeIntegralInRange<int>(0, 2000), in.ConsumeIntegralInRange<int>(0, 2000));
        unit.notHostile = in.ConsumeBool() ? 1 : 0;
        unit.enemy.hp.Set(in.ConsumeIntegralInRange<std::int32_t>(0, 999));
        // The range takes in -1 and one past the last slot, the same bounds the target is held to
        // after the decision.
        unit.targetSlot = in.ConsumeIntegralInRange<std::int32_t>(-1, qm::kUnitSlotCount);
        unit.abilityFlags = in.ConsumeIntegral<std::uint32_t>() & 0x8c440c;
        unit.ruleIndex = in.ConsumeIntegralInRange<std::int32_t>(-2, 15);
        unit.lastAction = in.ConsumeIntegralInRange<std::int32_t>(-1, 700);
        // Up to three statuses; drawing the same id again replaces the earlier entry.
        for (int s = in.ConsumeIntegralInRange<int>(0, 3); s > 0; --s)
            unit.enemy.statuses[in.ConsumeIntegralInRange<std::int32_t>(0, 95)] =
                qm::StatusEntry{60, in.ConsumeIntegralInRange<std::int32_t>(-1, 90), 0};
        map.unitTable[static_cast<std::size_t>(slot)] = &unit;
        // About one unit in eight becomes the selected object; the last one drawn wins.
        if (in.ConsumeIntegralInRange<int>(0, 7) == 0) map.selectedObject = &unit;
    }

    // Condition rows rewritten by the input, put back after the run.
    struct Saved {
        std::size_t row;
        qm::CTacticsData data;
    };
    std::vector<Saved> saved;
    for (int r = in.ConsumeIntegralInRange<int>(0, 6); r > 0; --r) {
        const auto row = in.ConsumeIntegralInRange<std::size_t>(0, qm::kTacticsConditionCount - 1);
        // The row is copied before it is changed. The same row may be drawn twice, and then the
        // second copy holds the first rewrite.
        saved.push_back({row, qm::g_TacticsDataTable[row]});
        qm::g_TacticsDataTable[row].conditionType = in.ConsumeIntegralInRange<std::int32_t>(-2, 70);
        qm::g_TacticsDataTable[row].parameters = {in.ConsumeIntegral<std::int32_t>(), in.ConsumeIntegral<std::int32_t>()};
    }

    const std::vector<std::uint8_t> setBytes = in.ConsumeRemainingBytes<std::uint8_t>();
    qm::CTacticsSet set;
    qm::BinaryReader reader(setBytes);
    qm::TacticsHolds holds;
    // The run goes on with whatever set the load leaves, also when the input is too short for a
    // whole one.
    set.Load(reader, holds);

    for (int u = 0; u < unitCount; ++u) {
        qm::CEnemyObj& unit = world.units[static_cast<std::size_t>(u)];
        unit.enemy.tactics = &set;
        // Each rule's condition over the unit's candidates.
        qm::TacticsCandidateList list{};
        const std::int32_t count = unit.CollectCandidates(map, 320.0, 240.0, map.zoom, list);
        Require(count >= 0 && count <= qm::kTacticsCandidateCapacity);
        for (std::int32_t i = 0; i < qm::kTacticsSlotCount; ++i) {
            // The condition narrows the list in place, so every rule gets a fresh copy of the full
            // candidates.
            qm::TacticsCandidateList work = list;
            const std::int32_t n = qm::EvaluateTacticsCondition(set.slots[static_cast<std::size_t>(i)], work, count,
                                                                unit, map, i);
            Require(n >= 0 && n <= count);
            for (std::int32_t e = 0; e < n; ++e) {
                bool listed = false;
                // Units are compared by address, so a condition may reorder the list but not bring
                // in a unit that was not a candidate.
                for (std::int32_t k = 0; k < count; ++k) listed = listed || list[static_cast<std::size_t>(k)].unit == work[static_cast<std::size_t>(e)].unit;
                Require(listed);
            }
        }
        const std::int32_t chosen = unit.EvaluateTactics(map, in.ConsumeBool(), 320.0, 240.0, map.zoom);
        Require(chosen >= -1 && chosen < qm::kTacticsSlotCount);
        Require(unit.ruleIndex >= -2 && unit.ruleIndex < qm::kTacticsSlotCount);
        Require(unit.targetSlot >= -1 && unit.targetSlot <= qm::kUnitSlotCount);
        // The set is a local of this run while the unit outlives it, so the pointer must not stay.
        unit.enemy.tactics = nullptr;
        unit.enemy.statuses.clear();
    }
    // Restored backwards so that the oldest copy is written last: a row rewritten twice first gets
    // its first rewrite back, then its original.
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) qm::g_TacticsDataTable[it->row] = it->data;
    return 0;
}
