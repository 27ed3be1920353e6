// Whom the achievements of a chain of defeats and of a member's new level
// credit, in the running game: the members the event names, every time, so a
// member who reaches an achievement the party already holds still earns its
// merit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/resolution/DefeatRewards.h"
#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr std::int32_t kChain15Achievement = 134;  // "15チェイン", 1000 points
constexpr std::int32_t kChain15Points = 1000;
constexpr std::int32_t kLevel10Achievement = 14;  // "手馴れの冒険者", 1000 points
constexpr std::int32_t kLevel10Points = 1000;

bool Earned(int slot, std::int32_t achievement) {
    const std::int32_t roster = g_GameRecord.party[static_cast<std::size_t>(slot)].historyIndex;
    return g_GameRecord.roster[static_cast<std::size_t>(roster)].results.contains(achievement);
}
std::int32_t Merit(int slot) {
    const std::int32_t roster = g_GameRecord.party[static_cast<std::size_t>(slot)].historyIndex;
    return g_GameRecord.roster[static_cast<std::size_t>(roster)].meritScore;
}

// A party on a map of the running game.
class MeritCreditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
    }
    void Join(int slot, std::int32_t level) {
        ASSERT_EQ(AddPartyMember(g_GameRecord, level, 0, 20, false), slot);
    }
    // The member is one point of experience short of its next level.
    static void JustShortOfTheNextLevel(int slot) {
        CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
        member.GainExp(CPlayerCharacter::GetExpForNextLevel(static_cast<int>(member.level.Get())) - 1);
    }

    // The start fills the catalogue: the tests after these get the tables
    // they would have found.
    test::CatalogueSnapshot tables;
    test::GameHarness game;
};

// The first chain of 15 credits the party of the time; a member who joins
// later earns the achievement's merit with the next chain of 15.
TEST_F(MeritCreditTest, AChainOf15CreditsEveryMemberEachTime) {
    Join(0, 10);
    g_MapMode.EnterMap(5, 0);
    for (int i = 0; i < 15; ++i) CountDefeatChain(g_MapMode, 7);
    ASSERT_TRUE(g_GameRecord.achievements.contains(kChain15Achievement));
    EXPECT_TRUE(Earned(0, kChain15Achievement));

    Join(1, 10);
    const std::int32_t firstMerit = Merit(0);
    const std::int32_t secondMerit = Merit(1);
    for (int i = 0; i < 15; ++i) CountDefeatChain(g_MapMode, 8);
    EXPECT_TRUE(Earned(1, kChain15Achievement));
    EXPECT_EQ(Merit(1), secondMerit + kChain15Points);
    EXPECT_EQ(Merit(0), firstMerit) << "earned once per member";
}

// Two members rising to level 10 together by a defeat's experience: the first
// reaches the achievement, the second is credited with it too.
TEST_F(MeritCreditTest, EachMemberReachingALevelByExperienceEarnsItsMerit) {
    Join(0, 9);
    Join(1, 9);
    g_MapMode.EnterMap(5, 0);
    JustShortOfTheNextLevel(0);
    JustShortOfTheNextLevel(1);
    const std::int32_t merit[] = {Merit(0), Merit(1)};
    CEnemyJobData kind;
    kind.id = kFirstEnemyId + 7;
    kind.firstExperience = 20;
    kind.uniqueNumber = -1;
    kind.recommendedLevel = 9;
    CEnemyObj enemy;
    enemy.enemy.enemyRecord = &kind;
    enemy.InitBattleState(21, 320, 160);

    AwardExperience(g_MapMode, enemy, false);

    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(g_GameRecord.party[static_cast<std::size_t>(slot)].level.Get(), 10);
        EXPECT_TRUE(Earned(slot, kLevel10Achievement));
        EXPECT_EQ(Merit(slot), merit[slot] + kLevel10Points);
    }
}

// The event command that raises every member's level credits each member in
// the same way.
TEST_F(MeritCreditTest, EachMemberRaisedByTheLevelCommandEarnsItsMerit) {
    Join(0, 9);
    Join(1, 9);
    g_MapMode.EnterMap(5, 0);
    const std::int32_t merit[] = {Merit(0), Merit(1)};
    const tools::AsmResult script = tools::AssembleEventScript("LvUp 1\n");
    ASSERT_TRUE(script.ok);
    ASSERT_TRUE(g_MapMode.eventController.LoadEventScriptBytes(script.bytes, "test"));
    ASSERT_NE(g_MapMode.eventController.SpawnScriptThread(nullptr, 0, 0, 0, nullptr), nullptr);
    g_MapMode.eventController.RunScriptThreads();

    for (int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        ASSERT_EQ(g_GameRecord.party[static_cast<std::size_t>(slot)].level.Get(), 10);
        EXPECT_TRUE(Earned(slot, kLevel10Achievement));
        EXPECT_EQ(Merit(slot), merit[slot] + kLevel10Points);
    }
}

// The first fall of a boss kind credits the party of the time; a member who
// joins later earns it when the kind falls again. From the achievement table:
// kind 43, enemy index 184 ("草狼の長フェンリル"), achievement 201, 30000 points.
TEST_F(MeritCreditTest, ABossKindFallingAgainCreditsAMemberWhoJoinedSince) {
    constexpr std::int32_t kBoss = 184;
    constexpr std::int32_t kBossAchievement = 201;
    constexpr std::int32_t kBossPoints = 30000;
    constexpr int kCancelKey = 0x2C;  // Z
    ASSERT_TRUE(test::WriteSampleMapFiles(5));
    ASSERT_GE(g_EnemyJobTable[kBoss].uniqueNumber, 0) << "a boss";
    // Past the level achievements the fall's experience could reach (but 99).
    Join(0, 80);
    ASSERT_TRUE(game.EnterMap(5));
    const auto defeat = [this] {
        const CMoveObj& member = g_MapMode.Unit(0);
        const std::int32_t slot = g_MapMode.SpawnEnemy(kBoss, static_cast<std::int32_t>(member.x) / 32 + 6,
                                                       static_cast<std::int32_t>(member.y) / 32, 0, false, true, true);
        ASSERT_GE(slot, 0);
        auto* boss = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
        ASSERT_NE(boss, nullptr);
        game.Frames(20);
        boss->enemy.hp.Set(0);
        for (int i = 0; i < 120 && boss->IsPresent(); ++i) game.Frame();
        ASSERT_FALSE(boss->IsPresent()) << "it fell";
        // A find won on the first fall brings its notice, which the player
        // closes (the cancel key) before the game goes on.
        for (int i = 0; i < 10 && g_MenuRoot.next != nullptr; ++i) {
            game.Tap(kCancelKey);
            game.Frames(40);
        }
        ASSERT_EQ(g_MenuRoot.next, nullptr) << "the notice closed";
    };
    defeat();
    ASSERT_TRUE(g_GameRecord.achievements.contains(kBossAchievement));
    EXPECT_TRUE(Earned(0, kBossAchievement));

    Join(1, 80);
    game.Frames(5);
    const std::int32_t before[] = {Merit(0), Merit(1)};
    defeat();
    EXPECT_TRUE(Earned(1, kBossAchievement));
    EXPECT_EQ(Merit(1), before[1] + kBossPoints);
    EXPECT_EQ(Merit(0), before[0]) << "earned once per member";
}

}  // namespace
}  // namespace qm
