// A member under "隠遁" (status 49, put on by "ステルス" and "堕ちたる聖域")
// is hidden, not gone: it blinks on the map, the enemies cannot pick it, and
// it goes on charging and acting as before. Played on the game as it starts,
// on its own field and tables.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObjDraw.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm::hidden_member_test {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kSlime = 0;
constexpr std::int32_t kHidden = 49;  // 隠遁
constexpr std::int32_t kFirstSkill = 0;
constexpr std::int32_t kWhiteMist = 247;  // ホワイトミスト, heavy armour
constexpr int kArmourSlot = 2;

TEST(HiddenMemberTest, AHiddenMemberBlinksIsNoEnemysCandidateAndGoesOnActing) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(test::WriteSampleMapFiles(kField));
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, kWarrior, 20, false), 0);
    ASSERT_TRUE(game.EnterMap(kField));
    auto& member = dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0));
    game.Frames(150);  // the member comes to rest at the rally point
    ASSERT_NE(member.InflictStatus(g_MapMode, kHidden, 600, 1, 0, false, true, false), nullptr);

    const std::int32_t slot = g_MapMode.SpawnEnemy(kSlime, static_cast<std::int32_t>(member.x) / 32 + 2,
                                                   static_cast<std::int32_t>(member.y) / 32, 0, false, true, true);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto& enemy = dynamic_cast<CEnemyObj&>(g_MapMode.Unit(kFirstEnemySlot + slot));
    for (int frame = 0; frame < 120 && enemy.active == 0; ++frame) game.Frame();
    ASSERT_NE(enemy.active, 0);

    test::ClearCreatedActions();
    // The player sends the member at it with the job's first skill.
    ASSERT_TRUE(member.ComputeEquipmentAction(g_MapMode, kFirstSkill));
    bool charged = false, drawn = false, leftOut = false;
    for (int frame = 0; frame < 600; ++frame) {
        game.Frame();
        ASSERT_TRUE(member.HasStatus(kHidden));
        charged = charged || (member.actionState == 1 && member.chargeCounter > 0);
        const UnitLook look = ComputeUnitLook(member);
        (look.kind == UnitLook::None ? leftOut : drawn) = true;
        EXPECT_FALSE(member.IsCandidate(g_MapMode, enemy, false, member.x, member.y, 1e12)) << frame;
    }
    EXPECT_TRUE(charged) << "the hidden member charges";
    bool acted = false;
    for (const CreatedAction& made : test::CreatedActions()) acted = acted || made.actorSlot == member.index;
    EXPECT_TRUE(acted) << "and acts";
    EXPECT_LT(enemy.GetHP(), 50) << "and hits";
    EXPECT_TRUE(drawn && leftOut) << "it blinks: drawn on some frames, left out on others";
    test::ResetGlobals();
}

// "ホワイトミスト" at its upgrade blurs its wearer, it does not hide it for
// good: a slime two tiles away takes the wearer as its target, and the
// wearer never holds "隠遁" (when the armour kept it, the slime never aimed
// at the wearer in 90 s).
TEST(HiddenMemberTest, TheWhiteMistsWearerIsStillAnEnemysTarget) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    ASSERT_TRUE(test::WriteSampleMapFiles(kField));
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, kWarrior, 20, false), 0);
    g_GameRecord.upgradeLevels[kWhiteMist].Set(1);  // every attribute in effect
    g_GameRecord.party[0].SetEquipment(kArmourSlot, kWhiteMist, false, false, false);
    ASSERT_EQ(g_GameRecord.party[0].equipment.items[kArmourSlot], kWhiteMist);
    ASSERT_TRUE(game.EnterMap(kField));
    auto& member = dynamic_cast<CPlayerObj&>(g_MapMode.Unit(0));
    game.Frames(150);
    ASSERT_EQ(g_GameRecord.party[0].equipment.items[kArmourSlot], kWhiteMist) << "the warrior wears it";

    const std::int32_t slot = g_MapMode.SpawnEnemy(kSlime, static_cast<std::int32_t>(member.x) / 32 + 2,
                                                   static_cast<std::int32_t>(member.y) / 32, 0, false, true, true);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto& enemy = dynamic_cast<CEnemyObj&>(g_MapMode.Unit(kFirstEnemySlot + slot));
    bool targeted = false;
    for (int frame = 0; frame < 1800 && !targeted; ++frame) {
        game.Frame();
        ASSERT_FALSE(member.HasStatus(kHidden)) << frame;
        targeted = enemy.targetSlot == member.index;
    }
    EXPECT_TRUE(targeted) << "the slime aims at the wearer";
    test::ResetGlobals();
}

}  // namespace qm::hidden_member_test
