// The party's units as the game itself runs them, on its own tables and maps:
// the stand-up of "不撓不屈" that an accessory grants, walking together under
// "歩調合せ", and a village, where the party takes no commands.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace {

class PartyOnTheMap : public ::testing::Test {
protected:
    static constexpr std::int32_t kVillage = 0;
    static constexpr std::int32_t kField = 5;
    static constexpr std::int32_t kWarrior = 0;    // "戦士": movement 4.0
    static constexpr std::int32_t kKnight = 5;     // "騎士": movement 6.5
    static constexpr std::int32_t kLifeOrb = 501;  // "命護の宝珠": grants "不撓不屈" (auto skill 112)
    static constexpr std::int32_t kUnyielding = 71;
    static constexpr std::int32_t kSlime = 0;

    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles());
    }
    void TearDown() override { test::ResetGlobals(); }

    void Join(std::int32_t job) {
        const int slot = AddPartyMember(g_GameRecord, 20, job, 20, false);
        ASSERT_GE(slot, 0);
    }
    static CPlayerCharacter& Member(int slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    static CPlayerObj& UnitOf(int slot) { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(slot)); }
    static bool Logged(const std::string& line) {
        for (const CBattleLog& entry : g_MapMode.log)
            if (entry.message == line) return true;
        return false;
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// Worn, the orb stands its member up at 0 HP once, while the battle runs: the
// member fights on with "不撓不屈" and is not dead. When the battle is over the
// state goes, and the member falls for good with its line in the log.
TEST_F(PartyOnTheMap, TheLifeOrbStandsItsWearerUpOnceInABattle) {
    Join(kWarrior);
    Join(kWarrior);
    SetStockCount(g_GameRecord, kLifeOrb, 1);
    ASSERT_TRUE(Member(0).SetEquipment(kFirstAccessorySlot, kLifeOrb, true, true, true));
    ASSERT_TRUE(game_.EnterMap(kField));
    ASSERT_TRUE(Member(0).HoldsAutoSkill(112));
    const std::string died = Member(0).GetName() + " は死んでしまった . . .";

    g_MapMode.BeginBattle();
    game_.Frame();
    Member(0).hp.Set(0);
    game_.Frames(5);
    ASSERT_GT(g_MapMode.battleCounter, -32) << "still in the battle";
    EXPECT_TRUE(UnitOf(0).HasStatus(kUnyielding));
    EXPECT_FALSE(UnitOf(0).IsDown(false)) << "it stands at 0 HP";
    EXPECT_EQ(UnitOf(0).standUpReady, 0);
    EXPECT_EQ(Member(0).hp.Get(), 0.0);
    game_.Frames(20);
    EXPECT_FALSE(Logged(died));
    EXPECT_EQ(Member(0).inUse, 1);

    for (int i = 0; i < 60 && g_MapMode.battleCounter > -32; ++i) game_.Frame();
    ASSERT_LE(g_MapMode.battleCounter, -32);
    game_.Frames(40);
    EXPECT_FALSE(UnitOf(0).HasStatus(kUnyielding)) << "the battle's end takes the stand-up away";
    EXPECT_TRUE(UnitOf(0).IsDown(false));
    EXPECT_TRUE(Logged(died)) << "down again, it falls with its line";
}

// The stand-up holds while the battle runs, however long: it has no time of
// its own to run out (a slime beside the party keeps a fight of 40 seconds
// going; the status rows' default for special states is 30 seconds).
TEST_F(PartyOnTheMap, TheLifeOrbsStandUpHoldsThroughAFightLongerThanThirtySeconds) {
    Join(kWarrior);
    SetStockCount(g_GameRecord, kLifeOrb, 1);
    ASSERT_TRUE(Member(0).SetEquipment(kFirstAccessorySlot, kLifeOrb, true, true, true));
    ASSERT_TRUE(game_.EnterMap(kField));
    game_.Frames(120);  // the member comes to rest
    const std::string died = Member(0).GetName() + " は死んでしまった . . .";
    const CPlayerObj& unit = UnitOf(0);
    ASSERT_LT(g_MapMode.SpawnEnemy(kSlime, static_cast<std::int32_t>(unit.x) / 32 + 2,
                                   static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true),
              kEnemyUnitCount);
    game_.Frames(60);
    ASSERT_GT(g_MapMode.battleCounter, -32) << "the slime's fight";

    Member(0).hp.Set(0);
    game_.Frames(5);
    for (int frame = 0; frame < 40 * 60; ++frame) {
        game_.Frame();
        ASSERT_GT(g_MapMode.battleCounter, -32) << frame;
        ASSERT_TRUE(unit.HasStatus(kUnyielding)) << frame;
    }
    EXPECT_FALSE(unit.IsDown(false));
    EXPECT_FALSE(Logged(died));
}

// Out in the field, outside battle, "歩調合せ" has the knight walk at the
// warrior's pace: each member's own movement is replaced by the slowest's,
// then 4 is added. Off, each walks at its own.
TEST_F(PartyOnTheMap, PaceMatchingWalksTheFastMemberAtTheSlowOnesPace) {
    Join(kWarrior);
    Join(kKnight);
    for (const std::int32_t option : {1, 0}) {
        SCOPED_TRACE(option);
        g_GameRecord.OptionWord(kPaceOption) = option;
        ASSERT_TRUE(game_.EnterMap(kField));
        game_.Frames(2);
        ASSERT_LE(g_MapMode.battleCounter, -32);
        // The members' movement as placed on the map: the jobs' 4.0 and 6.5
        // with what the members' levels add.
        const double slow = Member(0).movement.Get();
        const double fast = Member(1).movement.Get();
        ASSERT_GT(fast, slow + 2.0);
        EXPECT_DOUBLE_EQ(UnitOf(0).GetBaseSpeed(g_MapMode), slow + 4.0);
        EXPECT_DOUBLE_EQ(UnitOf(1).GetBaseSpeed(g_MapMode), (option != 0 ? slow : fast) + 4.0);
        if (option != 0) {
            EXPECT_DOUBLE_EQ(g_MapMode.partyPace, slow) << "the pace is the members' own, never itself";
            game_.Frames(30);
            EXPECT_DOUBLE_EQ(g_MapMode.partyPace, slow);
        }
    }
}

// In the village the map is busy and the party takes no commands: a member
// that the pointer comes near (60 pixels, inside the 3 tiles of its goal's
// inner radius) makes for the pointer's point; it comes to rest on it, as its
// walk ends only between 3 and 5 tiles off. Out in the field the same member
// keeps to the party's rally point.
TEST_F(PartyOnTheMap, InTheVillageAMemberMakesForThePointer) {
    Join(kWarrior);
    const struct {
        std::int32_t area;
        bool busy;
    } cases[] = {{kVillage, true}, {kField, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.area);
        ASSERT_TRUE(game_.EnterMap(c.area));
        EXPECT_EQ(g_MapMode.IsBusy(), c.busy);
        game_.Frames(120);  // the member comes to rest
        CPlayerObj& unit = UnitOf(0);
        double originX = 0.0;
        double originY = 0.0;
        g_MapMode.GetViewOrigin(originX, originY);
        const double zoom = g_MapMode.zoom;
        const int screenX = static_cast<int>(std::lround((unit.x + 60.0 - originX) * zoom));
        const int screenY = static_cast<int>(std::lround((unit.y - originY) * zoom));
        ASSERT_GT(screenX, 200);
        ASSERT_LT(screenX, 824);
        ASSERT_GT(screenY, 200);
        ASSERT_LT(screenY, 568);
        const double restX = unit.x;
        const double restY = unit.y;
        game_.MoveMouse(screenX, screenY);
        const double pointerX = originX + g_Input->mouseX / zoom;
        const double pointerY = originY + g_Input->mouseY / zoom;
        const double before = std::hypot(restX - pointerX, restY - pointerY);
        ASSERT_NEAR(before, 60.0, 1.0);
        game_.Frames(60);
        const double after = std::hypot(unit.x - pointerX, unit.y - pointerY);
        if (c.busy) {
            EXPECT_LT(after, 8.0) << "it went to the pointer";
        } else {
            EXPECT_NEAR(after, before, 2.0) << "it kept to the rally point";
        }
    }
}

}  // namespace
}  // namespace qm
