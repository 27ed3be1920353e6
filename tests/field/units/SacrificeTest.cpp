// A member who gives its life by an action that costs the user's life is
// given up: it dies for good when it falls, and the rest of the party is
// cured, revived and filled up. An enemy that does the same just falls.
// Played on the game as it starts, the actions made by the game's own action
// path from its own tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/character/EquipSet.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

constexpr std::int32_t kDevotion = 442;   // "献身": revives the fallen allies, costs the user's life
constexpr std::int32_t kThankYou = 356;   // "どうもありがとう": on the user alone, costs its life
constexpr std::int32_t kDefenceDown = 19;  // a status of the range the restoration clears
constexpr std::int32_t kGuard = 43;        // one beyond it
const std::string kGivenUp = " を生贄に捧げた . . .";

// Three members on a map of the running game.
class SacrificeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        g_ModeChangeRequest.fadeCounter = 255;
        g_GameRecord.Reset();
        for (std::int32_t job = 0; job < 3; ++job) ASSERT_EQ(AddPartyMember(g_GameRecord, 20, job, 18, false), job);
        ChangeMap(5, 1, 0);
        for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game.Frame();
        ASSERT_EQ(g_MapMode.areaNumber, 5);
        game.Frames(30);
    }
    void TearDown() override { test::ResetGlobals(); }

    static CBattleObj& PartyUnit(std::int32_t slot) { return static_cast<CBattleObj&>(g_MapMode.Unit(slot)); }
    // Member 1 hurt, drained and under two statuses, one on each side of the
    // range the restoration clears; member 2 fallen.
    void HurtTheParty() {
        g_GameRecord.party[1].hp.Set(1);
        g_GameRecord.party[1].mp.Set(0);
        ASSERT_NE(PartyUnit(1).InflictStatus(g_MapMode, kDefenceDown, 600, 20, 0, false, true, false), nullptr);
        ASSERT_NE(PartyUnit(1).InflictStatus(g_MapMode, kGuard, 600, 50, 0, false, true, false), nullptr);
        g_GameRecord.party[2].hp.Set(0);
        game.Frames(40);  // member 2 goes down and falls
        ASSERT_EQ(PartyUnit(2).GetHP(), 0);
    }
    // The frames until a map-log line ends with `tail`, at most 10 seconds;
    // the line, or empty.
    std::string RunUntilLogged(const std::string& tail) {
        for (int frame = 0; frame < 600; ++frame) {
            for (const CBattleLog& line : g_MapMode.log)
                if (line.message.ends_with(tail)) return line.message;
            game.Frame();
        }
        return {};
    }
    static int CountLines(const std::string& tail) {
        int n = 0;
        for (const CBattleLog& line : g_MapMode.log) n += line.message.ends_with(tail) ? 1 : 0;
        return n;
    }

    test::GameHarness game;
};

TEST_F(SacrificeTest, AMemberWhoDevotesItsLifeIsGivenUpAndTheRestAreRestored) {
    HurtTheParty();
    CPlayerCharacter& given = g_GameRecord.party[0];
    CPlayerCharacter& hurt = g_GameRecord.party[1];
    CPlayerCharacter& fallen = g_GameRecord.party[2];
    const std::string name = given.GetName();
    const std::int32_t lost = g_GameRecord.statistics.membersLost;

    ASSERT_NE(CreateAction(g_MapMode, &PartyUnit(0), kDevotion, 1, 2, 1, 1, 0), nullptr);

    EXPECT_EQ(RunUntilLogged(kGivenUp), name + kGivenUp);
    game.Frames(5);
    EXPECT_EQ(CountLines(kGivenUp), 1);
    EXPECT_EQ(CountLines(" は死んでしまった . . ."), 1) << "member 2's fall alone: the given member did not just die";
    EXPECT_EQ(given.inUse, 0) << "the given member left the party";
    EXPECT_EQ(g_GameRecord.statistics.membersLost, lost + 1) << "as dead";
    EXPECT_FALSE(PartyUnit(0).IsPresent());
    EXPECT_EQ(hurt.hp.Get(), hurt.maxHp.Get());
    EXPECT_EQ(hurt.mp.Get(), hurt.maxMp.Get());
    EXPECT_FALSE(PartyUnit(1).HasStatus(kDefenceDown));
    EXPECT_TRUE(PartyUnit(1).HasStatus(kGuard));
    EXPECT_EQ(fallen.hp.Get(), fallen.maxHp.Get()) << "the fallen member was revived";
}

// Two members give their lives two frames apart (the first by "献身", the
// second by "どうもありがとう"): the first one's fall gives it up and restores
// the rest, which stands the second one up again before its own fall came.
// Standing again, it gave nothing: when it falls later, it simply dies.
TEST_F(SacrificeTest, AMemberStoodUpBeforeItsOwnSacrificeCameIsNotGivenUpLater) {
    HurtTheParty();
    CPlayerCharacter& second = g_GameRecord.party[1];
    const std::string secondName = second.GetName();
    ASSERT_NE(CreateAction(g_MapMode, &PartyUnit(0), kDevotion, 1, 2, 1, 1, 0), nullptr);
    game.Frames(2);
    ASSERT_NE(CreateAction(g_MapMode, &PartyUnit(1), kThankYou, 1, PartyUnit(1).index, 0, 1, 0), nullptr);
    ASSERT_EQ(RunUntilLogged(kGivenUp), g_GameRecord.roster.front().name + kGivenUp);
    game.Frames(10);
    ASSERT_EQ(second.hp.Get(), second.maxHp.Get()) << "the first one's restoration stood it up";
    EXPECT_EQ(CountLines(kGivenUp), 1);

    second.hp.Set(0);
    const std::string died = secondName + " は死んでしまった . . .";
    for (int frame = 0; frame < 120 && CountLines(died) == 0; ++frame) game.Frame();
    EXPECT_EQ(CountLines(died), 1);
    game.Frames(5);
    EXPECT_EQ(CountLines(kGivenUp), 1) << "no second sacrifice";
    EXPECT_NE(second.inUse, 0);
}

// A member that the life orb's "不撓不屈" keeps standing at 0 HP is still
// given up when it gives its life: it stays marked while it stands, and when
// the battle's end takes the status away it falls and is given up.
TEST_F(SacrificeTest, AMemberAStatusKeepsStandingStaysGivenUpUntilItFalls) {
    constexpr std::int32_t kLifeOrb = 501;  // "命護の宝珠"
    constexpr std::int32_t kUnyielding = 71;
    CPlayerCharacter& given = g_GameRecord.party[0];
    SetStockCount(g_GameRecord, kLifeOrb, 1);
    ASSERT_TRUE(given.SetEquipment(kFirstAccessorySlot, kLifeOrb, true, true, true));
    game.Frames(2);
    g_MapMode.BeginBattle();
    game.Frame();
    given.hp.Set(0);
    game.Frames(5);
    ASSERT_TRUE(PartyUnit(0).HasStatus(kUnyielding));

    ASSERT_NE(CreateAction(g_MapMode, &PartyUnit(0), kThankYou, 1, PartyUnit(0).index, 0, 1, 0), nullptr);
    game.Frames(10);
    EXPECT_NE(static_cast<CPlayerObj&>(PartyUnit(0)).sacrificed, 0) << "still standing, still marked";
    EXPECT_EQ(CountLines(kGivenUp), 0);
    EXPECT_EQ(RunUntilLogged(kGivenUp), given.GetName() + kGivenUp) << "given up when the battle's end lets it fall";
}

// The life an enemy gives buys the party nothing: it falls as an enemy falls.
TEST_F(SacrificeTest, AnEnemyThatGivesItsLifeJustFalls) {
    HurtTheParty();
    const CBattleObj& leader = PartyUnit(0);
    const std::int32_t tileX = static_cast<std::int32_t>(leader.x) / 32 + 12;
    const std::int32_t tileY = static_cast<std::int32_t>(leader.y) / 32;
    const std::int32_t slot = g_MapMode.SpawnEnemy(0, tileX, tileY, 0, false, false, true);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto& enemy = static_cast<CBattleObj&>(g_MapMode.Unit(kFirstEnemySlot + slot));
    for (int frame = 0; frame < 120 && enemy.active == 0; ++frame) game.Frame();  // it appears
    ASSERT_NE(enemy.active, 0);
    ASSERT_GT(enemy.GetHP(), 0);
    const std::int32_t lost = g_GameRecord.statistics.membersLost;

    ASSERT_NE(CreateAction(g_MapMode, &enemy, kThankYou, 1, enemy.index, 0, 1, 0), nullptr);
    for (int frame = 0; frame < 600 && enemy.IsPresent(); ++frame) game.Frame();

    EXPECT_LE(enemy.GetHP(), 0);
    EXPECT_FALSE(enemy.IsPresent()) << "the enemy fell and left the map";
    EXPECT_EQ(CountLines(kGivenUp), 0);
    EXPECT_EQ(g_GameRecord.statistics.membersLost, lost);
    for (std::size_t member = 0; member < 3; ++member) EXPECT_NE(g_GameRecord.party[member].inUse, 0) << member;
    EXPECT_EQ(g_GameRecord.party[1].mp.Get(), 0) << "no restoration";
    EXPECT_TRUE(PartyUnit(1).HasStatus(kDefenceDown));
    EXPECT_EQ(PartyUnit(2).GetHP(), 0) << "nobody revived";
}

}  // namespace
}  // namespace qm
