#include <gtest/gtest.h>

#include "battle/core/ActionFactory.h"
#include "battle/core/RecordingAction.h"
#include "game/catalogue/ComSkillData.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

using ActionFactoryTest = test::BattleUnitFixture;

// Runs the action as the map does until it ends; the enemy's HP after each update.
std::vector<std::int32_t> RunToTheEnd(CMapMode& map, CAction& action, const CBattleObj& watched) {
    std::vector<std::int32_t> hp;
    while (action.Update(map) && hp.size() < 100) hp.push_back(watched.GetHP());
    return hp;
}

TEST_F(ActionFactoryTest, TheRecordingActionLogsAndResolvesItsHitOnceAtFrameEight) {
    // Strength x 200 % without spread at level 2: 24 off.
    const ComSkillLevelDef one{0, 0, 0, 0, 5, 0, 0, {100, 0x40100, 0, 0, -1}};
    const ComSkillLevelDef two{0, 0, 0, 0, 5, 0, 0, {200, 0x40100, 0, 0, -1}};
    g_ComSkillTable[3].Set(3, 0x100, 0, "hit", 0x1, {one, two});
    character.strength.Set(12);
    map->mapFrameCounter = 77;
    ClearRecordedActions();
    CAction* action = CreateAction(*map, &unit, 3, 2, kEnemySlot, 1, 0, 0);
    ASSERT_NE(action, nullptr);
    ASSERT_EQ(map->runningActions.size(), 1u);
    EXPECT_EQ(RecordedActions().front(), (RecordedAction{77, kUnitSlot, 3, 2, kEnemySlot, 1}));
    ASSERT_EQ(action->targetCount, 1);

    const std::vector<std::int32_t> hp = RunToTheEnd(*map, *action, enemy);
    ASSERT_GE(hp.size(), 8u);
    for (std::size_t frame = 1; frame < 8; ++frame) EXPECT_EQ(hp[frame - 1], 50) << frame;
    EXPECT_EQ(hp[7], 26);    // 12 x 2 off
    EXPECT_EQ(hp.back(), 26);  // and no more
    EXPECT_EQ(hp.size(), 24u);  // the end countdown of 24 - 8 runs out after frame 24
}

TEST_F(ActionFactoryTest, AHealingActionHealsByItsRecord) {
    std::vector<std::int32_t> heal(static_cast<std::size_t>(EffectParamCount(3)), 0);
    heal[0] = 9;
    g_ComSkillTable[4].Set(4, 0x200, CComSkillData::kSideEnemies, "heal", 0x8, {{0, 0, 0, 0, 5, 0, 0, heal}});
    character.magic.Set(9);
    CAction* action = CreateAction(*map, &unit, 4, 1, kEnemySlot, 0, 0, 0);
    ASSERT_NE(action, nullptr);
    RunToTheEnd(*map, *action, enemy);
    // 9 healed, spread by 0.95 to 1.05 and truncated (8 or 9), plus 0 or 1.
    EXPECT_GE(enemy.GetHP(), 58);
    EXPECT_LE(enemy.GetHP(), 60);
}

}  // namespace
}  // namespace qm
