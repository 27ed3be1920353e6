/*
 * Checks how summons and launched options choose their kind, number, tile and owner, on a bare map
 * whose factory writes placements down. The fixture's map owns that factory, while the tests keep
 * a raw pointer to it to refuse placements, set link flags and read back what was placed. Each
 * test calls the summoning functions directly and compares the returned count with the recorded
 * tiles, the newest log lines and the units' owners. Where randomness matters, a copy of the
 * generator is advanced by the expected number of draws and compared with the real one.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "battle/resolution/Summons.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/ScriptedDraws.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

constexpr std::int32_t kSkill = 40;
constexpr std::int32_t kOption = 12;

// Enemy and friend slots hold real enemy units, set up from their kind's
// record with some HP; every placement is written down. `full` refuses all.
class RecordingFactory final : public CMapObjectFactory {
public:
    // Tiles, not pixels: SetupEnemy divides by 32 and drops the remainder, so pixel 375 is
    // recorded as tile 11.
    struct Placement {
        std::int32_t kind, tileX, tileY;
    };

    // The comparisons rely on the slot order: players first, then friends, then enemies.
    std::unique_ptr<CMoveObj> MakeUnit(std::int32_t slot) override {
        if (slot < kFirstFriendSlot) return std::make_unique<CPlayerObj>();
        if (slot < kFirstEnemySlot) return std::make_unique<CFriendObj>();
        return std::make_unique<CEnemyObj>();
    }
    std::unique_ptr<CMapObj> MakeMovePoint(std::int32_t) override { return std::make_unique<CMapObj>(); }
    void SetupMovePoint(CMapMode&, CMapObj&, std::int32_t, std::int32_t, std::int32_t) override {}
    // A unit is free while it is inactive, so the `active = 1` in SetupEnemy is what sends the
    // next placement to another slot. With `full` set no slot is ever free.
    bool IsEnemyUnitFree(const CMoveObj& unit) const override { return !full && unit.active == 0; }
    bool IsFriendUnitFree(const CMoveObj& unit) const override { return !full && unit.active == 0; }
    void SetFriendViewRange(CMoveObj&, std::int32_t) override {}
    void PlacePartyUnit(CMapMode&, CMoveObj&, std::int32_t, std::int32_t, std::int32_t, std::uint32_t) override {}
    // `slot` counts from the first enemy slot, hence the shift before InitBattleState. Options
    // land in friend slots and pass through here too, so a friend unit must also be a CEnemyObj,
    // or the reference cast throws.
    bool SetupEnemy(CMapMode&, CMoveObj& unit, std::int32_t slot, std::int32_t kind, std::int32_t pixelX,
                    std::int32_t pixelY, bool, bool, bool) override {
        auto& enemy = dynamic_cast<CEnemyObj&>(unit);
        enemy.InitBattleState(slot + kFirstEnemySlot, pixelX, pixelY);
        enemy.enemy.enemyRecord = &g_EnemyJobTable[static_cast<std::size_t>(kind)];
        enemy.enemy.hp.Set(10);
        enemy.enemy.maxHp.Set(10);
        // Taken from the test's current setting, so units placed before and after a change of
        // `linkFlags` can differ in whether they are bound to their summoner.
        enemy.abilityFlags = linkFlags;
        enemy.active = 1;
        placements.push_back({kind, pixelX / 32, pixelY / 32});
        return true;
    }
    bool ReadUnitGauges(const CMoveObj&, MapUnitGauges&) const override { return false; }
    std::unique_ptr<CMapObj> MakeGatheringPoint(std::int32_t, std::int32_t, std::int32_t) override { return nullptr; }
    std::unique_ptr<CMapObj> MakeTreasure(std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
        return nullptr;
    }
    std::unique_ptr<CMapObj> MakeLostProperty(std::int32_t, std::int32_t, std::int32_t) override { return nullptr; }

    std::vector<Placement> placements;
    bool full = false;
    std::uint32_t linkFlags = 0;
};

// Holds a 100 x 100 tile map, three named kinds, a level 1 action and a summoner at pixel (320,
// 320), which is tile (10, 10). The summoner is a member of the fixture and fills none of the
// map's slots, so it does not add to the enemies present.
class SummonsTest : public ::testing::Test {
protected:
    SummonsTest() {
        auto owned = std::make_unique<RecordingFactory>();
        // The pointer has to be taken before the move, which leaves `owned` empty.
        factory = owned.get();
        map = std::make_unique<CMapMode>(std::move(owned));
        map->Setup(false);
        map->width = map->height = 100;
        for (const std::int32_t kind : {kSwarmKind, kSwarmBigKind, kOption})
            g_EnemyJobTable[static_cast<std::size_t>(kind)].id = kFirstEnemyId + kind;
        // These names come back in the log lines the tests compare, so changing one means changing
        // the expected text.
        g_EnemyJobTable[kSwarmKind].name = "Ant";
        g_EnemyJobTable[kSwarmBigKind].name = "Queen";
        g_EnemyJobTable[kOption].name = "Bit";
        action.actionNumber = kSkill;
        action.level = 1;
        SetReach(0);
        user.InitBattleState(30, 320, 320);
        user.enemy.enemyRecord = &g_EnemyJobTable[kSwarmKind];
        user.active = 1;
    }
    // Writes levels[0], the row for level 1, which is the level the fixture's action carries. A
    // reach of 2 tiles becomes a radius of 64 pixels.
    void SetReach(std::int32_t tiles) { g_ComSkillTable[kSkill].levels[0].maxRange = tiles; }
    // Puts `n` present enemies of `kind` into the enemy slots from the first.
    void Crowd(std::int32_t kind, std::int32_t n) {
        for (std::int32_t i = 0; i < n; ++i) map->SpawnEnemy(kind, 5, 5, 0, false, false, false);
        // Forgets the crowd's own placements, so that placements[0] is the first unit of the
        // summon under test.
        factory->placements.clear();
    }
    // Ownership is compared by address, so two launchers of the same kind are still told apart.
    std::int32_t ActiveOptionsOf(const CBattleObj& owner) const {
        std::int32_t count = 0;
        for (std::int32_t slot = kFirstFriendSlot; slot < kFirstEnemySlot; ++slot) {
            const CBattleObj* unit = CBattleObj::UnitInSlot(*map, slot);
            if (unit != nullptr && unit->active != 0 && unit->owner == &owner) ++count;
        }
        return count;
    }

    // Declared first, so it is taken before the constructor's body writes into the tables and is
    // destroyed after the other members.
    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    // Not owned: it is valid only as long as `map` lives.
    RecordingFactory* factory = nullptr;
    std::unique_ptr<CMapMode> map;
    CAction action;
    CEnemyObj user;
};

// The kind changes once those present and those asked for reach 30 together, and only the kind:
// five units are placed in either case.
TEST_F(SummonsTest, ASwarmGrowsIntoItsBigKindUnlessABossIsOut) {
    const struct {
        std::int32_t present, count;
        std::uint8_t bossFlag;
        std::int32_t bannerCounter;
        std::int32_t summoned;
    } cases[] = {
        {26, 5, 0, -1, kSwarmBigKind},  // 31 would be out
        {25, 5, 0, -1, kSwarmBigKind},  // exactly 30
        {24, 5, 0, -1, kSwarmKind},     // 29
        {26, 5, 1, -1, kSwarmKind},     // a boss was announced
        {26, 5, 0, 3, kSwarmKind},      // the boss banner still runs
        {26, 5, 0, 0, kSwarmBigKind},   // a spent banner is no boss
    };
    for (const auto& c : cases) {
        map->ClearMap();
        // Empties each enemy slot, since units left from the case before would count towards the
        // 30.
        for (std::int32_t slot = kFirstEnemySlot; slot < kUnitSlotCount; ++slot) map->Unit(slot).active = 0;
        Crowd(kSwarmKind, c.present);
        map->bossFlag = c.bossFlag;
        map->bossBannerCounter = c.bannerCounter;
        EXPECT_EQ(SummonEnemies(*map, c.count, nullptr, &user, kSwarmKind, 0, 0), c.count);
        ASSERT_EQ(factory->placements.size(), 5u);
        EXPECT_EQ(factory->placements[0].kind, c.summoned) << c.present << " present, boss " << int(c.bossFlag)
                                                           << " banner " << c.bannerCounter;
    }
}

TEST_F(SummonsTest, EachSummonedUnitIsLoggedListedAndOwnedOnlyWhenItRidesItsSummoner) {
    std::array<CBattleObj*, 2> room{};
    CreatedUnits out{room};
    // With this flag on the placed units, the summon sets their owner; the second half of the test
    // clears it and expects none.
    factory->linkFlags = CBattleObj::kBoundToLink;
    // Kind 352 and above: the summoner's own kind.
    EXPECT_EQ(SummonEnemies(*map, 3, &out, &user, 400, 0, 0), 3);
    EXPECT_EQ(out.count, 2);  // the third is made but there is no room to list it
    ASSERT_NE(room[0], nullptr);
    EXPECT_EQ(room[0], CBattleObj::UnitInSlot(*map, kFirstEnemySlot));
    EXPECT_EQ(room[1], CBattleObj::UnitInSlot(*map, kFirstEnemySlot + 1));
    EXPECT_EQ(room[0]->owner, &user);
    EXPECT_EQ(map->log[0].message, "　Antがあらわれた！");
    EXPECT_EQ(map->log[0].colour, 0xff800000u);
    EXPECT_EQ(map->log.size(), 3u);

    factory->linkFlags = 0;
    SummonEnemies(*map, 1, nullptr, &user, kSwarmKind, 0, 0);
    // The fourth enemy slot, because the three units summoned above still hold the first three.
    EXPECT_EQ(CBattleObj::UnitInSlot(*map, kFirstEnemySlot + 3)->owner, nullptr);

    EXPECT_EQ(SummonEnemies(*map, 2, nullptr, nullptr, kSwarmKind, 0, 0), 0) << "no summoner";
}

TEST_F(SummonsTest, AKindTheSpawnerRefusesIsNotCountedAsPlacedInTheFirstSlot) {
    // A summoner that is no enemy has no own kind: the spawner refuses it and
    // answers the start slot, which must not read as slot 0 filled.
    CEnemyObj stranger;
    // No enemyRecord is set, so kind 400, which stands for the summoner's own kind, has nothing to
    // resolve to.
    stranger.InitBattleState(31, 320, 320);
    const std::size_t lines = map->log.size();
    EXPECT_EQ(SummonEnemies(*map, 2, nullptr, &stranger, 400, 0, 0), 0);
    EXPECT_EQ(map->log.size(), lines);
    EXPECT_EQ(map->Unit(kFirstEnemySlot).active, 0);
}

TEST_F(SummonsTest, TriesAreRadiusPlusOnePerUnitEachOneDrawAndRadiusZeroIsTheOwnTile) {
    // With each placement refused, a unit uses up all its tries: 2 units at radius 2 make 2 x (2 +
    // 1) = 6 draws, and radius -1 makes 2 x 0 = 0.
    factory->full = true;
    const struct {
        std::int32_t count, radius, draws;
    } cases[] = {{3, 0, 3}, {2, 2, 6}, {2, -1, 0}, {1000000, 0, 64}};  // no more than the 64 enemy slots
    for (const auto& c : cases) {
        DsfmtState expected = g_Input->random;
        DsfmtDiscard(expected, c.draws);
        EXPECT_EQ(SummonEnemies(*map, c.count, nullptr, &user, kSwarmKind, c.radius, 0), 0);
        EXPECT_EQ(g_Input->random, expected) << c.count << " units, radius " << c.radius;
    }

    // Radius 0 lands on the summoner's tile (lowered by the offset) whatever the angle.
    factory->full = false;
    // The height is chosen to show the offset: 70 / 32 alone would be tile 2, while (70 + 40) / 32
    // is tile 3.
    user.x = 100;
    user.y = 70;
    // Two different angles, so that landing on the same tile twice shows the angle has no effect
    // at radius 0.
    test::ScriptDraws({{0, 512}, {300, 512}});
    EXPECT_EQ(SummonEnemies(*map, 2, nullptr, &user, kSwarmKind, 0, 40), 2);
    ASSERT_EQ(factory->placements.size(), 2u);
    for (const auto& p : factory->placements) {
        EXPECT_EQ(p.tileX, 3);
        EXPECT_EQ(p.tileY, 3);  // (70 + 40) / 32
    }
}

TEST_F(SummonsTest, ASummonAtReachTwoPlacesByTheDrawnAngle) {
    SetReach(2);  // 64 pixels
    // Draw 128 of 512 is a quarter turn: straight down, (320, 384).
    test::ScriptDraws({{128, 512}});
    SummonParams params{kSwarmKind, 1};
    EXPECT_EQ(ApplySummonEffect(*map, action, &user, nullptr, params), 1);
    ASSERT_EQ(factory->placements.size(), 1u);
    EXPECT_EQ(factory->placements[0].tileX, 10);
    // y grows downwards: 320 + 64 = 384, and 384 / 32 = 12.
    EXPECT_EQ(factory->placements[0].tileY, 12);
}

TEST_F(SummonsTest, OptionsFormAnEvenRingAndASecondVolleyReplacesTheFirst) {
    SetReach(2);  // 64 pixels round (320, 320)
    std::array<CBattleObj*, 16> room{};
    CreatedUnits out{room};
    const DsfmtState before = g_Input->random;
    EXPECT_EQ(LaunchOptions(*map, action, &user, &out, LaunchParams{kOption, 3}), 3);
    EXPECT_EQ(g_Input->random, before) << "a launch draws nothing";
    // 0 degrees (384, 320); 120 degrees (288, 375.4); 240 degrees (288, 264.6).
    ASSERT_EQ(factory->placements.size(), 3u);
    // The fractions are cut off: 375.4 / 32 = 11.7 gives 11 and 264.6 / 32 = 8.3 gives 8.
    const std::array<std::array<std::int32_t, 2>, 3> tiles{{{12, 10}, {9, 11}, {9, 8}}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(factory->placements[i].kind, kOption);
        EXPECT_EQ(factory->placements[i].tileX, tiles[i][0]) << "option " << i;
        EXPECT_EQ(factory->placements[i].tileY, tiles[i][1]) << "option " << i;
    }
    ASSERT_EQ(out.count, 3);
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(room[static_cast<std::size_t>(i)]->owner, &user);
        EXPECT_TRUE(room[static_cast<std::size_t>(i)]->HasStatus(11)) << "falls after its time";
    }
    EXPECT_EQ(map->log[0].message, "　Bitを射出！");
    EXPECT_EQ(map->log[0].colour, 0xff800000u);

    // Another launcher's volley stays; this launcher's is taken back first.
    CEnemyObj other;
    other.InitBattleState(32, 320, 320);
    EXPECT_EQ(LaunchOptions(*map, action, &other, nullptr, LaunchParams{kOption, 1}), 1);
    EXPECT_EQ(LaunchOptions(*map, action, &user, nullptr, LaunchParams{kOption, 2}), 2);
    // Two and not five: the first volley of three was taken back before these went out.
    EXPECT_EQ(ActiveOptionsOf(user), 2);
    EXPECT_EQ(ActiveOptionsOf(other), 1);
    EXPECT_EQ(LaunchOptions(*map, action, &user, nullptr, LaunchParams{kOption, 0}), 0);
    EXPECT_EQ(ActiveOptionsOf(user), 0) << "even an empty volley takes the last one back";
    EXPECT_EQ(LaunchOptions(*map, action, nullptr, nullptr, LaunchParams{kOption, 2}), 0);
}

// Options belong to their launcher: while one of its volley is out, the
// launch of that kind is barred for it (not for another launcher), and it is
// free again once the volley is taken back.
TEST_F(SummonsTest, OptionsOutBarTheirLaunchersNextLaunchOfTheirKind) {
    // The level's values name kOption, the same kind the launches below put out, since the bar
    // goes by kind.
    ASSERT_TRUE(g_ComSkillTable[kSkill].Set(kSkill, 0, 0, "Launch", 0x80000000,
                                            {{.maxRange = 2, .values = {kOption, 2, 0}}, {.mpCost = -1}}));
    CEnemyObj other;
    other.InitBattleState(32, 320, 320);
    other.enemy.enemyRecord = &g_EnemyJobTable[kSwarmKind];
    other.active = 1;
    // Both launchers get the same HP, kind and active flag, so a different answer from
    // CanUseAction comes from the options alone.
    for (CEnemyObj* launcher : {&user, &other}) {
        launcher->enemy.maxHp.Set(10);
        launcher->enemy.hp.Set(10);
    }
    EXPECT_TRUE(user.CanUseAction(*map, 1, kSkill, -1)) << "nothing out yet";
    ASSERT_EQ(LaunchOptions(*map, action, &user, nullptr, LaunchParams{kOption, 2}), 2);
    EXPECT_FALSE(user.CanUseAction(*map, 1, kSkill, -1)) << "its options are out";
    EXPECT_TRUE(other.CanUseAction(*map, 1, kSkill, -1)) << "another launcher's are not";
    ASSERT_EQ(LaunchOptions(*map, action, &user, nullptr, LaunchParams{kOption, 0}), 0);
    EXPECT_TRUE(user.CanUseAction(*map, 1, kSkill, -1)) << "taken back";
}

TEST_F(SummonsTest, OptionsOfAKindOutsideTheEnemyTableDoNotGoOut) {
    SetReach(2);
    // One below the table, the first index past it, and the largest value. A summon reads 352 and
    // above as the summoner's own kind, but a launch puts nothing out.
    for (const std::int32_t kind : {-1, 352, 0x7fffffff}) {
        EXPECT_EQ(LaunchOptions(*map, action, &user, nullptr, LaunchParams{kind, 3}), 0) << kind;
        EXPECT_TRUE(factory->placements.empty()) << kind;
        EXPECT_TRUE(map->log.empty()) << kind;
    }
}

TEST_F(SummonsTest, AVolleyLargerThanTheGuestSlotsTriesOnlyAsManyAsFit) {
    SetReach(2);
    EXPECT_EQ(LaunchOptions(*map, action, &user, nullptr, LaunchParams{kOption, 40}), 16);
    ASSERT_EQ(factory->placements.size(), 16u);
    // The ring is spread over the 16 that fit: the fifth at 90 degrees, (320, 384).
    EXPECT_EQ(factory->placements[4].tileX, 10);
    // Spread over the 40 asked for, the fifth would stand at 4 x 9 = 36 degrees, on tile (11, 11);
    // over 16 it stands at 4 x 22.5 = 90 degrees.
    EXPECT_EQ(factory->placements[4].tileY, 12);
}

}  // namespace
}  // namespace qm
