// The flag word of the units as the map's own update reads it: made from the
// auto skills of real enemy records and of what a party member wears, on the
// first field with the real tables. A stationary enemy stays at home, a rider
// keeps to the unit it rides and walks at its pace, and in battle a member
// with a young soul keeps close to the selection or far from it. On a dark
// map the same field shows what a member's light reveals.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "battle/core/ActionFactory.h"
#include "battle/resolution/Summons.h"
#include "data/DataTables.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kStationaryKind = 276;  // holds the instructor's soul
constexpr std::int32_t kRiderKind = 261;       // holds the option's soul
constexpr std::int32_t kPlainKind = 0;
constexpr std::int32_t kGirlSoul = 538;        // keeps close to the selection
constexpr std::int32_t kBoySoul = 539;         // keeps far from it

class UnitsOnTheField : public ::testing::Test {
protected:
    UnitsOnTheField() {
        test::ResetGlobals();
        g_Input = &g_GlobalInput;
        InitAutoSkillTable();
        InitStatusTable();
        InitPlayerJobTable();
        InitWeaponTable();
        InitArmorTable();
        InitAccessoryTable();
        test::InitEnemyJobTableAndItsSources();
        EXPECT_TRUE(test::WriteSampleMapFiles(kField));
        g_GameRecord = *std::make_unique<CGameRecord>();
        g_GameRecord.clock = 1800;  // noon
        test::ClearCreatedActions();
    }
    ~UnitsOnTheField() override {
        map->ResetToStart();
        g_GameRecord = *std::make_unique<CGameRecord>();
        test::ClearCreatedActions();
        test::ResetGlobals();
    }

    // The party of one member of job 0, wearing `soul` in its third-group
    // slot (none for kNoItem), comes onto the field.
    void Enter(std::int32_t soul = kNoItem) {
        AddPartyMember(g_GameRecord, 10, 0, 20, false);
        if (soul != kNoItem) {
            g_GameRecord.soulSlotOpen = 1;
            g_GameRecord.party[0].equipment.items[kFirstThirdGroupSlot] = soul;
            g_GameRecord.party[0].ComputeBaseParams(false);
        }
        SeedRandomState(g_GlobalInput.random, 4711);
        map->Setup(false);
        map->zoom = 1.0;
        map->EnterMap(kField, 0);
    }
    // An enemy of a real kind brought onto the field east of the river, far
    // from the party.
    CEnemyObj* Spawn(std::int32_t kind, std::int32_t tileX, std::int32_t tileY) {
        const std::int32_t slot = map->SpawnEnemy(kind, tileX, tileY, 0, false, false, true);
        if (slot < 0 || slot >= kEnemyUnitCount) return nullptr;
        return dynamic_cast<CEnemyObj*>(map->unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    }
    // One rider summoned by `summoner`, as its summoning action would call
    // it; null when none came.
    CEnemyObj* SummonRider(CEnemyObj* summoner) {
        std::array<CBattleObj*, 4> room{};
        CreatedUnits summoned{room, 0};
        if (SummonEnemies(*map, 1, &summoned, summoner, kRiderKind, 64, 0) != 1 || summoned.count != 1) return nullptr;
        return dynamic_cast<CEnemyObj*>(room[0]);
    }

    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

TEST_F(UnitsOnTheField, AStationaryEnemyNeverLeavesHomeWhereAPlainOneWanders) {
    Enter();
    CEnemyObj* still = Spawn(kStationaryKind, 40, 4);
    CEnemyObj* plain = Spawn(kPlainKind, 44, 8);
    ASSERT_NE(still, nullptr);
    ASSERT_NE(plain, nullptr);
    ASSERT_EQ(still->active, 1);
    bool plainWandered = false;
    for (int frame = 0; frame < 600; ++frame) {
        map->Update();
        ASSERT_DOUBLE_EQ(still->goalX, still->homeX) << "frame " << frame;
        ASSERT_DOUBLE_EQ(still->goalY, still->homeY) << "frame " << frame;
        if (plain->goalX != plain->homeX || plain->goalY != plain->homeY) plainWandered = true;
    }
    EXPECT_DOUBLE_EQ(still->x, still->homeX);
    EXPECT_DOUBLE_EQ(still->y, still->homeY);
    EXPECT_TRUE(plainWandered) << "a plain enemy picks a new goal now and then";
}

TEST_F(UnitsOnTheField, ARiderSummonedByAnEnemyKeepsToItAndWalksAtItsPace) {
    Enter();
    CEnemyObj* summoner = Spawn(kPlainKind, 40, 6);
    ASSERT_NE(summoner, nullptr);
    CEnemyObj* rider = SummonRider(summoner);
    ASSERT_NE(rider, nullptr) << "one rider is summoned";
    ASSERT_EQ(rider->owner, summoner) << "a summoned rider belongs to its summoner";
    for (int frame = 0; frame < 300; ++frame) {
        map->Update();
        if (rider->active == 0 || rider->actionState != 0) continue;
        // Each frame an idle rider heads for where its mount stood when the
        // rider took its turn: a band of one to two tiles round it. Standing
        // on its ring it may draw a wandering goal (a tile's band) after its
        // turn, which its next turn puts back.
        if (rider->outerRadius == 1.0 && rider->innerRadius == 0.0) continue;
        ASSERT_DOUBLE_EQ(rider->outerRadius, 2.0) << "frame " << frame;
        ASSERT_DOUBLE_EQ(rider->innerRadius, 1.0) << "frame " << frame;
        ASSERT_LT(std::hypot(rider->goalX - summoner->x, rider->goalY - summoner->y), 16.0) << "frame " << frame;
    }
    EXPECT_LT(std::hypot(rider->x - summoner->x, rider->y - summoner->y), 3 * 32.0);
    EXPECT_DOUBLE_EQ(rider->GetSpeed(map.get()), summoner->GetSpeed(map.get()));
}

// A summon bound to its summoner (the rider's flag) stands while the summoner
// stands, and falls with it: on the frame after the summoner is down the
// summon's HP is 0 and it goes down too.
TEST_F(UnitsOnTheField, ABoundSummonFallsWithItsSummoner) {
    Enter();
    CEnemyObj* summoner = Spawn(kPlainKind, 40, 6);
    ASSERT_NE(summoner, nullptr);
    CEnemyObj* rider = SummonRider(summoner);
    ASSERT_NE(rider, nullptr) << "one rider is summoned";
    for (int frame = 0; frame < 60; ++frame) map->Update();
    ASSERT_EQ(rider->active, 1) << "the summon has come";
    ASSERT_GT(rider->GetHP(), 0);
    EXPECT_LT(rider->downCounter, 0) << "a summoner that stands holds its summon up";

    summoner->enemy.hp.Set(0);
    map->Update();
    map->Update();
    EXPECT_EQ(rider->GetHP(), 0);
    EXPECT_GT(rider->downCounter, 0) << "it has gone down";
}

TEST_F(UnitsOnTheField, InBattleAMemberWithAYoungSoulKeepsCloseToOrFarFromTheSelection) {
    const struct {
        const char* what;
        std::int32_t soul;
        std::uint8_t keepAway, sense;
        double outer, inner;
    } cases[] = {
        {"the girl's soul: close", kGirlSoul, 1, 1, 1.0, 0.0},
        {"the boy's soul: far", kBoySoul, 1, 0, 100.0, 99.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map = std::make_unique<CMapMode>();
        g_GameRecord = *std::make_unique<CGameRecord>();
        g_GameRecord.clock = 1800;
        Enter(c.soul);
        auto* member = dynamic_cast<CPlayerObj*>(map->unitTable[0]);
        ASSERT_NE(member, nullptr);
        ASSERT_EQ(member->active, 1);
        CEnemyObj* mark = Spawn(kStationaryKind, 40, 4);
        ASSERT_NE(mark, nullptr);
        map->selectedObject = mark;
        map->battleCounter = 5;
        map->Update();
        EXPECT_EQ(member->keepAway, c.keepAway);
        EXPECT_EQ(member->keepAwaySense, c.sense);
        EXPECT_DOUBLE_EQ(member->secondX, mark->x);
        EXPECT_DOUBLE_EQ(member->secondY, mark->y);
        EXPECT_DOUBLE_EQ(member->goalX, mark->x);
        EXPECT_DOUBLE_EQ(member->goalY, mark->y);
        EXPECT_DOUBLE_EQ(member->outerRadius, c.outer);
        EXPECT_DOUBLE_EQ(member->innerRadius, c.inner);
        map->ResetToStart();
    }
}

TEST_F(UnitsOnTheField, WithoutASoulTheMemberWalksToTheRallyPointInBattle) {
    Enter();
    auto* member = dynamic_cast<CPlayerObj*>(map->unitTable[0]);
    ASSERT_NE(member, nullptr);
    CEnemyObj* mark = Spawn(kStationaryKind, 40, 4);
    ASSERT_NE(mark, nullptr);
    map->selectedObject = mark;
    map->battleCounter = 5;
    map->Update();
    EXPECT_EQ(member->keepAway, 0);
    EXPECT_DOUBLE_EQ(member->goalX, map->goalX);
    EXPECT_DOUBLE_EQ(member->goalY, map->goalY);
}

// On a dark map a member of job 0 sheds a light of 320 pixels, which reaches
// trunc(320 / 2 x 0.9) = 144 pixels; a unit is seen when its draw position
// lies within that reach and a quarter of its cell (8 pixels for a 32-pixel
// cell, 16 for a 64-pixel one).
TEST_F(UnitsOnTheField, OnADarkMapAUnitIsSeenFromItsDrawPositionWithinTheReachAndAQuarterCell) {
    Enter();
    auto* member = dynamic_cast<CPlayerObj*>(map->unitTable[0]);
    auto* enemy = dynamic_cast<CEnemyObj*>(map->unitTable[kFirstEnemySlot]);
    ASSERT_NE(member, nullptr);
    ASSERT_NE(enemy, nullptr);
    map->mapOption |= CMapMode::kDarkMap;
    map->Update();  // the draw order is made
    ASSERT_EQ(member->GetLightRadius(), 320);
    const struct {
        const char* what;
        double dx, dy;
        std::uint32_t spriteFlags;
        std::int32_t cell;
        std::uint8_t visible;
    } cases[] = {
        {"150 across: within 144 + 8", 150, 0, 0, 32, 1},
        {"152 across: on the edge", 152, 0, 0, 32, 1},
        {"153 across: beyond it", 153, 0, 0, 32, 0},
        {"a 64-pixel cell reaches 16 further", 159, 0, 0, 64, 1},
        {"a 64-pixel cell, 161 across", 161, 0, 0, 64, 0},
        // Drawn a quarter cell lower: its foot is 158 above the light, its
        // drawn body 150.
        {"drawn lower: measured where it is drawn", 0, -158, 1u << 20, 32, 1},
        {"drawn lower, 161 above", 0, -161, 1u << 20, 32, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        member->x = member->goalX = 600;
        member->y = member->goalY = 600;
        member->lightRadius = 320.0;
        enemy->x = 600 + c.dx;
        enemy->y = 600 + c.dy;
        enemy->spriteFlags = c.spriteFlags;
        enemy->cellSize = c.cell;
        map->Update();
        EXPECT_EQ(enemy->visible, c.visible);
    }
}

}  // namespace
}  // namespace qm
