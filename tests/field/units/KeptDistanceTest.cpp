// The distance a unit keeps from its goal, as the game itself runs it on its
// own tables and field: a unit nearer its goal than the least distance it
// keeps backs away from it. An archer too close to its mark steps back and
// shoots, a rider stands on its ring round its mount, and a holder of the
// strategist's soul keeps its spell's full reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "battle/core/ActionFactory.h"
#include "battle/resolution/Summons.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/TacticsData.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace kept_distance {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kArcher = 1;          // "弓使い": a bow, whose shots keep 4 tiles at least
constexpr std::int32_t kSlime = 0;           // the plainest enemy kind
constexpr std::int32_t kRiderKind = 261;     // holds the option's soul: rides its summoner
constexpr std::int32_t kBlackMage = 8;       // "黒魔術師"
constexpr std::int32_t kFlameSpell = 94;     // "フレイムガイザー": reaches 0 to 8 tiles
constexpr std::int32_t kStrategistSoul = 531;  // "遠謀な策士の魂": keeps its action's full reach

class KeptDistance : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game_.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles());
    }
    void TearDown() override {
        test::ClearCreatedActions();
        test::ResetGlobals();
    }

    static CPlayerObj& UnitOf(int slot) { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(slot)); }
    // An enemy of `kind` `tiles` tiles east of member 0.
    static CEnemyObj* SpawnBeside(std::int32_t kind, int tiles) {
        const CPlayerObj& unit = UnitOf(0);
        const std::int32_t slot = g_MapMode.SpawnEnemy(kind, static_cast<std::int32_t>(unit.x) / 32 + tiles,
                                                       static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true);
        if (slot < 0 || slot >= kEnemyUnitCount) return nullptr;
        return dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    }
    // The player points at the unit and clicks: the party's mark.
    void ClickOn(const CMapObj& object) {
        double originX = 0.0, originY = 0.0, atX = 0.0, atY = 0.0;
        g_MapMode.GetViewOrigin(originX, originY);
        object.GetDrawPosition(atX, atY);
        game_.MoveMouse(static_cast<int>(std::lround((atX - originX) * g_MapMode.zoom)),
                        static_cast<int>(std::lround((atY - originY) * g_MapMode.zoom)));
        game_.Click();
    }
    static double Apart(const CMoveObj& a, const CMoveObj& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    // How a black mage whose one rule casts the flame spell at the nearest
    // enemy keeps its distance from a slime that comes on 2 tiles east of
    // it, holding the strategist's soul or not.
    struct Kept {
        double nearest = 1.0e9;  // while it charged at the slime, from its fourth second on
        double farthest = 0.0;
        int chargingFrames = 0;
        double atCast = -1.0;  // on the frame its first cast at the slime began
    };
    Kept CastAtASlimeTwoTilesOff(bool soul) {
        Kept kept;
        std::int32_t nearest = -1;
        for (std::int32_t row = 0; row < kTacticsConditionCount && nearest < 0; ++row)
            if (g_TacticsDataTable[static_cast<std::size_t>(row)].conditionType == 2) nearest = row;  // "近い順で"
        EXPECT_GE(nearest, 0);
        EXPECT_EQ(AddPartyMember(g_GameRecord, 30, kBlackMage, 20, false), 0);
        if (soul) {
            // The first soul obtained opens the souls' slot; the mage wears it.
            AddItem(g_GameRecord, kStrategistSoul, 1);
            EXPECT_TRUE(g_GameRecord.party[0].SetEquipment(kFirstThirdGroupSlot, kStrategistSoul, true, true, true));
        }
        EXPECT_TRUE(game_.EnterMap(kField));
        CPlayerObj& mage = UnitOf(0);
        EXPECT_NE(mage.character->tactics, nullptr);
        if (mage.character->tactics == nullptr) return kept;
        for (TacticsSlot& slot : mage.character->tactics->slots) slot = TacticsSlot{};
        mage.character->tactics->slots[0] = TacticsSlot{1, nearest, 1, kFlameSpell, 1};
        CEnemyObj* slime = SpawnBeside(kSlime, 2);
        EXPECT_NE(slime, nullptr);
        if (slime == nullptr) return kept;
        slime->enemy.hp.Set(1.0e6);  // it stands through the spells
        for (int frame = 0; frame < 900 && kept.atCast < 0.0; ++frame) {
            game_.Frame();
            if (mage.actionNumber != kFlameSpell || mage.targetSlot != slime->index) continue;
            const double apart = Apart(mage, *slime);
            if (mage.actionState == 2) kept.atCast = apart;
            if (mage.actionState == 1 && frame >= 180) {
                ++kept.chargingFrames;
                kept.nearest = std::min(kept.nearest, apart);
                kept.farthest = std::max(kept.farthest, apart);
            }
        }
        return kept;
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// The archer's shot reaches 4 tiles at least. Set 2 tiles from a slime, it
// walks back out of the slime's reach of its shot and shoots; walking onto the
// slime it would charge on it and never loose.
TEST_F(KeptDistance, AnArcherTooCloseToItsMarkStepsBackAndShoots) {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, kArcher, 20, false), 0);
    ASSERT_TRUE(game_.EnterMap(kField));
    CEnemyObj* slime = SpawnBeside(kSlime, 2);
    ASSERT_NE(slime, nullptr);
    slime->enemy.hp.Set(1.0e6);  // it stands through the shots
    CPlayerObj& archer = UnitOf(0);
    ClickOn(*slime);
    ASSERT_EQ(g_MapMode.selectedObject, slime);
    test::ClearCreatedActions();
    double farthest = 0.0;
    bool shot = false;
    bool rangeSeen = false;
    for (int frame = 0; frame < 900 && !shot; ++frame) {
        game_.Frame();
        if (archer.actionState != 0 && archer.targetSlot == slime->index) {
            const SkillRange range = archer.GetActionRange(*slime, g_MapMode, archer.actionNumber, archer.levelBlock);
            if (!rangeSeen) {
                ASSERT_GE(range.min, 4.0) << "the bow's least reach";
                rangeSeen = true;
            }
        }
        farthest = std::max(farthest, Apart(archer, *slime));
        for (const CreatedAction& made : test::CreatedActions())
            if (made.actorSlot == archer.index && made.targetSlot == slime->index) shot = true;
    }
    EXPECT_TRUE(rangeSeen) << "the archer took the slime for its mark";
    EXPECT_GE(farthest, 4 * 32.0 - 16.0) << "it stepped back to its least reach";
    EXPECT_TRUE(shot) << "and shot";
}

// A rider's goal is its mount with a ring of one to two tiles. Put on its
// mount's spot, it backs out to the ring (the stop distance 0.8 x 64 = 51.2
// pixels) and stands there, not walking on the spot over its mount.
TEST_F(KeptDistance, ARiderStandsOnItsRingRoundItsMount) {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, kArcher, 20, false), 0);
    ASSERT_TRUE(game_.EnterMap(kField));
    CEnemyObj* mount = SpawnBeside(kSlime, 40);
    ASSERT_NE(mount, nullptr);
    mount->abilityFlags |= 0x1000;  // the mount stands still
    std::array<CBattleObj*, 4> room{};
    CreatedUnits summoned{room, 0};
    ASSERT_EQ(SummonEnemies(g_MapMode, 1, &summoned, mount, kRiderKind, 64, 0), 1);
    auto* rider = dynamic_cast<CEnemyObj*>(room[0]);
    ASSERT_NE(rider, nullptr);
    // It comes on its mount's very spot.
    rider->x = mount->x;
    rider->y = mount->y;
    int standing = 0;
    int frames = 0;
    for (int frame = 0; frame < 600; ++frame) {
        game_.Frame();
        if (frame < 300 || rider->active == 0 || rider->actionState != 0) continue;
        ++frames;
        const double apart = Apart(*rider, *mount);
        EXPECT_GE(apart, 32.0 - 4.0) << "frame " << frame;
        EXPECT_LE(apart, 64.0 + 4.0) << "frame " << frame;
        if (rider->walking == 0 && rider->stepCounter == -1) ++standing;
    }
    ASSERT_GT(frames, 0);
    EXPECT_GT(standing, frames / 2) << "it stands on its ring";
}

// "フレイムガイザー" reaches 0 to 8 tiles, and at an enemy a quarter tile
// more for the mage's body of 8 pixels: 8.25 tiles, 264 pixels. The
// strategist's soul keeps its holder on the outer tile of that reach, 232 to
// 264 pixels from its mark: set 2 tiles from a slime, the mage backs out to
// the ring and keeps there while the slime comes after it, and casts from it.
// Without the soul the whole reach is its ring: it casts from where it stands,
// with the slime a tile or so off.
TEST_F(KeptDistance, AStrategistKeepsItsSpellsFullReach) {
    const Kept kept = CastAtASlimeTwoTilesOff(true);
    ASSERT_GE(kept.atCast, 0.0) << "the mage cast at the slime";
    EXPECT_GE(kept.atCast, 232.0 - 8.0);
    EXPECT_LE(kept.atCast, 264.0 + 16.0);
    ASSERT_GT(kept.chargingFrames, 0);
    EXPECT_GE(kept.nearest, 232.0 - 8.0) << "it keeps off the slime as it comes";
    EXPECT_LE(kept.farthest, 264.0 + 16.0) << "and within its reach";
}
TEST_F(KeptDistance, AMageWithoutTheSoulCastsFromWhereItStands) {
    const Kept kept = CastAtASlimeTwoTilesOff(false);
    ASSERT_GE(kept.atCast, 0.0) << "the mage cast at the slime";
    EXPECT_LE(kept.atCast, 3 * 32.0);
}

}  // namespace kept_distance
}  // namespace qm
