// The party's units as the game itself runs them, on its own tables and maps:
// the stand-up of "不撓不屈" that an accessory grants, walking together under
// "歩調合せ", a village, where the party takes no commands, who stands while
// acting or asleep, and the wings of the enemy that wears them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/ImageFixtures.h"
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

// A member set three tiles off its place walks back, unless it stands: while
// it waits out its action's recovery (an action of the game's own table, its
// recovery far longer than the test's frames), unless it holds "パルティアン射術" (107)
// or, outside battle, "自動追尾サービス" (295); and while asleep, whatever it
// holds.
TEST_F(PartyOnTheMap, AMemberStandsWhileActingOrAsleepUnlessItShootsOnTheMove) {
    constexpr std::int32_t kPartingShot = 107;
    constexpr std::int32_t kFollowService = 295;
    constexpr std::int32_t kSleep = 0;
    constexpr std::int32_t kLongRecovery = 105;  // "メテオストライク": the longest wait of the table
    const struct {
        const char* what;
        bool acting;
        std::int32_t skill;  // -1 none
        bool asleep;
        bool walks;
    } cases[] = {
        {"idle", false, -1, false, true},
        {"acting", true, -1, false, false},
        {"acting with the parting shot", true, kPartingShot, false, true},
        {"acting with the follow service outside battle", true, kFollowService, false, true},
        {"asleep", false, -1, true, false},
        {"asleep with the parting shot", false, kPartingShot, true, false},
    };
    Join(kWarrior);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(game_.EnterMap(kField));
        game_.Frames(60);
        ASSERT_LE(g_MapMode.battleCounter, -32);
        CPlayerObj& unit = UnitOf(0);
        if (c.skill >= 0) {
            ASSERT_TRUE(Member(0).AddAutoSkill(c.skill, 1));
        }
        if (c.asleep) {
            ASSERT_NE(unit.InflictStatus(g_MapMode, kSleep, 60, 1, 0, true, true, false), nullptr);
        }
        if (c.acting) {
            unit.actionNumber = kLongRecovery;
            unit.levelBlock = 1;
            unit.targetSlot = -1;
            unit.chargeCounter = 0;
            unit.actionState = 2;
        }
        unit.y += 96.0;
        const double startX = unit.x;
        const double startY = unit.y;
        game_.Frames(12);
        if (c.acting) {
            ASSERT_EQ(unit.actionState, 2) << "still in its recovery";
        }
        if (c.skill >= 0) {
            ASSERT_TRUE(Member(0).HoldsAutoSkill(c.skill));
        }
        const double walked = std::hypot(unit.x - startX, unit.y - startY);
        if (c.walks) {
            EXPECT_GT(walked, 16.0);
        } else {
            EXPECT_EQ(walked, 0.0);
        }
    }
}

// Enemy 227 "堕ちた大天使ルシファー" (the kind with the wing bit), met on the
// field, wears the wing picture. Facing left under an angel power of fire,
// it draws the left-hand wing (unflipped) behind its body in half-alpha red,
// and again in front, 3 pixels to the right and 2 higher, at a quarter alpha:
// each the 40 x 80 cell of the clock's frame ((clock / 32) mod 3) of the
// sheet's top row.
TEST_F(PartyOnTheMap, TheFallenArchangelWearsItsWingsInItsAngelPowersColour) {
    constexpr std::int32_t kArchangel = 195;  // enemy id 227
    constexpr std::int32_t kAngelPower = 92;
    constexpr std::int32_t kFire = 4;
    const std::vector<Colour> wing(160 * 96, 0xffffffffu);
    test::WriteGameImage("data_r\\character\\angel_wing", test::RgbaPicture(160, 96, wing));
    Join(kWarrior);
    ASSERT_TRUE(game_.EnterMap(kField));
    const CPlayerObj& member = UnitOf(0);
    const std::int32_t slot = g_MapMode.SpawnEnemy(kArchangel, static_cast<std::int32_t>(member.x) / 32 + 8,
                                                   static_cast<std::int32_t>(member.y) / 32, 0, false, true, true);
    ASSERT_GE(slot, 0);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto* angel = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    ASSERT_NE(angel, nullptr);
    ASSERT_NE(angel->spriteFlags & CEnemyObj::kSpriteWings, 0u);
    ASSERT_NE(angel->overlaySheet, nullptr) << "the wings are the unit's overlay sheet";
    ASSERT_NE(angel->InflictStatus(g_MapMode, kAngelPower, 60, kFire, 0, true, true, false), nullptr);
    game_.Frames(20);
    ASSERT_NE(angel->active, 0);

    angel->direction = 2;
    game_.device.ClearRecord();
    angel->Draw(0.0, 0.0, 1.0);
    const std::vector<test::RecordedQuad> wings = game_.device.QuadsWith(angel->overlaySheet->texture);
    ASSERT_EQ(wings.size(), 2u);
    const int frame = static_cast<int>((g_GameRecord.clock / 32) % 3);
    for (const test::RecordedQuad& quad : wings) {
        EXPECT_EQ(quad.srcX, frame * 40);
        EXPECT_EQ(quad.srcY, 0);
        EXPECT_EQ(quad.srcW, 40);
        EXPECT_EQ(quad.srcH, 80);
        EXPECT_FALSE(quad.flippedX);
        EXPECT_FLOAT_EQ(quad.Width(), 40.0f);
        EXPECT_FLOAT_EQ(quad.Height(), 80.0f);
    }
    EXPECT_EQ(wings[0].colours.topLeft, 0x80ff2020u) << "behind";
    EXPECT_EQ(wings[1].colours.topLeft, 0x40ff2020u) << "in front";
    EXPECT_FLOAT_EQ(wings[1].left - wings[0].left, 3.0f);
    EXPECT_FLOAT_EQ(wings[1].top - wings[0].top, -2.0f);
    EXPECT_LT(wings[0].order, wings[1].order);
}

}  // namespace
}  // namespace qm
