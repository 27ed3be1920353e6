#include <gtest/gtest.h>

#include "battle/core/Action.h"
#include "battle/resolution/ActionHit.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Input.h"
#include "support/BattleUnitFixture.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

constexpr std::int32_t kNumber = 300;

class ActionHitTest : public BattleUnitFixture {
protected:
    ActionHitTest() {
        enemy.enemy.maxHp.Set(1000);
        enemy.enemy.hp.Set(500);
    }
    // Action kNumber with `mask` and `values`, aimed by the party unit at the enemy.
    void Define(std::uint64_t mask, std::vector<std::int32_t> values, std::uint32_t flagWord = 0x101) {
        g_ComSkillTable[kNumber].Set(kNumber, flagWord, 0, "test", mask, {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, values}});
        action.actor = &unit;
        action.actionNumber = kNumber;
        action.level = 1;
        action.targetSlot = kEnemySlot;
        action.targets[0] = &enemy;
        action.targetCount = 1;
    }
    bool Missed() const {
        for (std::size_t i = 0; i < map->log.size(); ++i)
            if (map->log[i].message.find("ミス！") != std::string::npos) return true;
        return false;
    }
    CAction action;
};

TEST_F(ActionHitTest, CureOnlyNeverMisses) {
    Define(0x20, std::vector<std::int32_t>(static_cast<std::size_t>(EffectValueCount(0x20)), 0));
    ScriptDraws({});
    EXPECT_EQ(ResolveActionHit(action, *map, nullptr), &enemy);
    EXPECT_FALSE(Missed());
    EXPECT_TRUE(map->popups.empty());
    EXPECT_FALSE(action.firstResolution);
}

TEST_F(ActionHitTest, CovererTakesTheHit) {
    Define(0x1, {100, 0x40000, 0, 0, -1});
    // The enemy's cover names the unit in the party slot: it takes the blow.
    Put(enemy.enemy, 59, kUnitSlot);
    ScriptDraws({{16, 33}, {16, 33}, {16, 33}, {16, 33}});
    ResolveActionHit(action, *map, nullptr);
    EXPECT_EQ(enemy.GetHP(), 500);
    EXPECT_EQ(unit.GetHP(), 0);  // 100 off the coverer's 50, no spread
}

}  // namespace
}  // namespace qm::test
