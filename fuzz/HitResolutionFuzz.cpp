// Random kind masks and parameter lists on fixture units: an action record
// read from the input (flag word, kind mask, the level's values) is resolved
// by one unit on a few others. Nothing may read outside a list or table
// (the sanitizers watch), and no unit's HP or MP, nor a cost share, may end
// as a NaN.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FuzzSetup.h"
#include "KindRows.h"
#include "battle/core/Action.h"
#include "battle/resolution/ActionHit.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace {

// The one skill table row that each input overwrites; the action names the same number, so the two
// must stay in step.
constexpr std::int32_t kNumber = 300;

// Aborts, so the fuzzer keeps the input as a crash; unlike assert, the check also holds in builds
// with NDEBUG.
void Require(bool holds) {
    if (!holds) std::abort();
}

// These objects outlive an input, so the target must set again whatever a run relies on; fields it
// does not set keep what the last run left.
struct World {
    qm::CMapMode* map = nullptr;
    qm::CBattleCharacter memberCharacter;
    qm::CPlayerObj member;
    std::array<qm::CEnemyObj, 6> units;
};

// Built on the first call only. StartGame must come before the objects, which are made once the
// game is up and never freed.
World& TheWorld() {
    static World* world = [] {
        qm::fuzz::StartGame();
        auto* w = new World();
        w->map = new qm::CMapMode();
        return w;
    }();
    return *world;
}

qm::fuzz::KindRow ReadRow(FuzzedDataProvider& in) {
    qm::fuzz::KindRow row;
    row.flagWord = in.ConsumeIntegral<std::uint32_t>();
    row.mask = in.ConsumeIntegral<std::uint64_t>();
    // Drawn before the values because it sets how many follow. The range has 65 outcomes, so a
    // byte of 200 gives 200 % 65 = 5 values. Once the input runs out, each draw yields the low end
    // of its range.
    const std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, qm::fuzz::kMostKindValues);
    for (std::size_t i = 0; i < count; ++i) row.values.push_back(in.ConsumeIntegral<std::int32_t>());
    return row;
}

// Refuses infinities as well as NaN. The unit's character pointer must be set.
bool Finite(const qm::CBattleObj& unit) {
    return std::isfinite(unit.character->hp.Get()) && std::isfinite(unit.character->mp.Get());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    World& world = TheWorld();
    qm::CMapMode& map = *world.map;
    const qm::fuzz::KindRow row = ReadRow(in);
    // Seeding from the input makes a failing input repeat with the same random numbers.
    qm::SeedRandomState(qm::g_Input->random, in.ConsumeIntegral<std::uint32_t>());
    map.unitTable.fill(nullptr);
    map.mapOption = 0;
    map.battleCounter = in.ConsumeIntegralInRange<std::int32_t>(-40, 10);

    std::vector<qm::CBattleObj*> placed;
    auto place = [&](qm::CBattleObj& unit, qm::CBattleCharacter& whose) {
        // A taken slot moves the unit on to the next, wrapping from the last to 0. The search ends
        // only if a slot is free, so the table must have room for the member and all six enemies.
        std::int32_t slot = in.ConsumeIntegralInRange<std::int32_t>(0, qm::kUnitSlotCount - 1);
        while (map.unitTable[static_cast<std::size_t>(slot)] != nullptr) slot = (slot + 1) % qm::kUnitSlotCount;
        unit.InitBattleState(slot, in.ConsumeIntegralInRange<int>(0, 2000), in.ConsumeIntegralInRange<int>(0, 2000));
        unit.active = 1;
        whose.maxHp.Set(in.ConsumeIntegralInRange<std::int32_t>(1, 99999));
        // Drawn apart from the maximum, so the value passed may be above it, or 0 for a fallen
        // unit.
        whose.hp.Set(in.ConsumeIntegralInRange<std::int32_t>(0, 99999));
        whose.maxMp.Set(in.ConsumeIntegralInRange<std::int32_t>(0, 9999));
        whose.mp.Set(in.ConsumeIntegralInRange<std::int32_t>(0, 9999));
        whose.statuses.clear();
        // Up to three statuses; a number drawn twice replaces the earlier entry, so fewer may
        // remain.
        for (int s = in.ConsumeIntegralInRange<int>(0, 3); s > 0; --s)
            whose.statuses[in.ConsumeIntegralInRange<std::int32_t>(0, 95)] =
                qm::StatusEntry{60, in.ConsumeIntegralInRange<std::int32_t>(-1, 90),
                                in.ConsumeIntegralInRange<std::int32_t>(-1, 90)};
        whose.RefreshStatusFlags();
        // Reaches one past each end of the table, so a unit may aim at no valid slot.
        unit.targetSlot = in.ConsumeIntegralInRange<std::int32_t>(-1, qm::kUnitSlotCount);
        map.unitTable[static_cast<std::size_t>(slot)] = &unit;
        placed.push_back(&unit);
    };
    world.member.character = &world.memberCharacter;
    place(world.member, world.memberCharacter);
    // At least one enemy joins the member, so placed holds two to seven units and the size() - 1
    // bounds below cannot wrap.
    const int enemies = in.ConsumeIntegralInRange<int>(1, static_cast<int>(world.units.size()));
    for (int u = 0; u < enemies; ++u) {
        qm::CEnemyObj& unit = world.units[static_cast<std::size_t>(u)];
        // The job is set before place, so the drawn HP, MP and statuses replace any that the job
        // brings.
        unit.enemy.SetEnemyJob(qm::kFirstEnemyId + in.ConsumeIntegralInRange<std::int32_t>(0, 351), 0);
        unit.character = &unit.enemy;
        place(unit, unit.enemy);
        unit.notHostile = in.ConsumeBool() ? 1 : 0;
    }

    qm::g_ComSkillTable[kNumber].Set(kNumber, row.flagWord, in.ConsumeIntegral<std::uint32_t>(), "fuzz", row.mask,
                                     {qm::ComSkillLevelDef{0, 0, 0, 0, in.ConsumeIntegralInRange<int>(0, 12), 0, 0,
                                                           row.values}});
    qm::CAction action;
    const std::size_t actorIndex = in.ConsumeIntegralInRange<std::size_t>(0, placed.size() - 1);
    action.actor = placed[actorIndex];
    action.actor->useItemIndex = in.ConsumeIntegralInRange<std::int32_t>(-1, 3);
    action.actionNumber = kNumber;
    // The row has a single level, so most numbers from -1 to 4 name none.
    action.level = in.ConsumeIntegralInRange<std::int32_t>(-1, 4);
    action.countsForRecord = in.ConsumeBool();
    action.targetSlot = in.ConsumeIntegralInRange<std::int32_t>(-5, qm::kUnitSlotCount + 5);
    action.targetCount = 0;
    // Each unit is offered once, so the list has no duplicates, may be empty and may include the
    // actor.
    for (qm::CBattleObj* unit : placed)
        if (in.ConsumeBool()) action.targets[static_cast<std::size_t>(action.targetCount++)] = unit;
    qm::CBattleObj* given = in.ConsumeBool() ? placed[in.ConsumeIntegralInRange<std::size_t>(0, placed.size() - 1)]
                                             : nullptr;

    qm::ResolveActionHit(action, map, given);

    Require(std::isfinite(action.mpCostRatio) && std::isfinite(action.hpCostRatio));
    // Checks every placed unit, not just the targets, as costs and covered or reflected hits can
    // change others.
    for (const qm::CBattleObj* unit : placed) Require(Finite(*unit));
    // Units the resolution made (summons, launches) stay in the map's own
    // slots; the fixture's slots are cleared for the next input.
    map.unitTable.fill(nullptr);
    return 0;
}
