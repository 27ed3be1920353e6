// "範囲内に２体以上なら" on the running game's field with its own tables: the
// units the area would reach are counted among those the deciding member
// considers. A sleeping enemy its first rule ignores, and one the party
// cannot see, stand beside the one awake enemy: the area spell waits; wake
// the sleeper and it goes off.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/core/ActionTargets.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/TacticsData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/record/GameRecord.h"
#include "support/FieldStart.h"

namespace qm {
namespace {

constexpr std::int32_t kAreaField = 5;
constexpr std::int32_t kAreaWarrior = 0;
constexpr std::int32_t kAreaSlime = 0;  // the plainest enemy kind
constexpr std::int32_t kAreaSleep = 0;  // 睡眠
constexpr std::int32_t kAreaAreaType = 8, kAreaStatusType = 13;
constexpr std::int32_t kAreaIgnore = kFirstControlAction + 0;  // "無視"
constexpr std::int32_t kAreaEnemies = 1;

// The row of the conditions table of a type with its first parameters.
std::int32_t TableConditionRow(std::int32_t type, std::int32_t a, std::int32_t b) {
    for (std::int32_t row = 0; row < kTacticsConditionCount; ++row) {
        const CTacticsData& data = g_TacticsDataTable[static_cast<std::size_t>(row)];
        if (data.conditionType == type && data.parameters[0] == a && data.parameters[1] == b) return row;
    }
    return -1;
}

class AreaConditionOnTheMap : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::StartWithAMemberOnAField(game_, kAreaField, 30, kAreaWarrior));
    }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& UnitOf() { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0)); }
    CEnemyObj* Spawn() {
        const CPlayerObj& unit = UnitOf();
        const std::int32_t slot = g_MapMode.SpawnEnemy(kAreaSlime, static_cast<std::int32_t>(unit.x) / 32 + 3,
                                                       static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true);
        if (slot < 0 || slot >= kEnemyUnitCount) return nullptr;
        auto* enemy = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
        for (int frame = 0; frame < 120 && enemy != nullptr && enemy->active == 0; ++frame) game_.Frame();
        return enemy != nullptr && enemy->active != 0 ? enemy : nullptr;
    }
    // The first command skill a warrior may use now whose level 1 strikes the
    // enemies in a circle of a tile or more round the unit aimed at.
    static std::int32_t AnAreaSkill() {
        CPlayerObj& unit = UnitOf();
        for (std::int32_t skill = 0; skill < kComSkillCount; ++skill) {
            const CComSkillData& record = g_ComSkillTable[static_cast<std::size_t>(skill)];
            const SkillArea area = unit.character->GetSkillArea(skill, 1);
            if (area.shape != 0 || !(area.radius >= 1.0) || (record.effectMask & 0x1) == 0) continue;
            if ((record.targetRule & CComSkillData::kSideEnemies) == 0) continue;
            if (unit.CanUseAction(g_MapMode, 1, skill, -1)) return skill;
        }
        return -1;
    }
    // The member decides afresh; the rule it took, -1 none.
    static std::int32_t Decide() {
        CPlayerObj& unit = UnitOf();
        unit.ruleIndex = -2;
        unit.actionState = 0;
        return unit.EvaluateTactics(g_MapMode, false, unit.x, unit.y, 1.0);
    }

    test::GameHarness game_;
};

TEST_F(AreaConditionOnTheMap, IgnoredAndUnseenEnemiesInTheAreaAreNotCounted) {
    const std::int32_t area2 = TableConditionRow(kAreaAreaType, 2, 0);
    const std::int32_t asleep = TableConditionRow(kAreaStatusType, 1 << kAreaSleep, 0);
    ASSERT_GE(area2, 0);
    ASSERT_GE(asleep, 0);
    const std::int32_t skill = AnAreaSkill();
    ASSERT_GE(skill, 0);
    CTacticsSet& rules = g_GameRecord.jobTactics[kAreaWarrior];
    rules = CTacticsSet{};
    rules.slots[0] = {.enabled = 1, .condition = asleep, .target = kAreaEnemies, .action = kAreaIgnore, .value = 1};
    rules.slots[1] = {.enabled = 1, .condition = area2, .target = kAreaEnemies, .action = skill, .value = 1};

    CEnemyObj* awake = Spawn();
    CEnemyObj* sleeper = Spawn();
    CEnemyObj* unseen = Spawn();
    ASSERT_NE(awake, nullptr);
    ASSERT_NE(sleeper, nullptr);
    ASSERT_NE(unseen, nullptr);
    // The awake enemy 3 tiles east of the member, the others a tile on either side of it.
    const CPlayerObj& member = UnitOf();
    awake->x = member.x + 96;
    awake->y = member.y;
    sleeper->x = awake->x;
    sleeper->y = awake->y - 32;
    unseen->x = awake->x;
    unseen->y = awake->y + 32;
    ASSERT_NE(sleeper->InflictStatus(g_MapMode, kAreaSleep, 600, 0, 0, false, false, false), nullptr);
    unseen->visible = 0;

    EXPECT_EQ(Decide(), -1) << "one enemy considered in the area: the spell waits";
    sleeper->RemoveStatus(g_MapMode, kAreaSleep);
    EXPECT_EQ(Decide(), 1) << "two awake and seen: it goes off";
    EXPECT_EQ(UnitOf().actionNumber, skill);
}

}  // namespace
}  // namespace qm
