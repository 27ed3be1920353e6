#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "field/map/MapBlock.h"
#include "field/map/MapUnitSeam.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/catalogue/TacticsData.h"
#include "battle/core/Action.h"
#include "battle/resolution/StatusResolution.h"
#include "game/catalogue/StatusData.h"
#include "game/record/Stock.h"
#include "support/BattleUnitFixture.h"
#include "support/CatalogueFixture.h"
#include "support/RecordingGraphicsDevice.h"
#include "platform/Framework.h"
#include "platform/TextureCache.h"
#include "sound/GameSound.h"
#include "support/ScriptedDraws.h"
#include "ui/InformationWindow.h"
#include "data/DataTables.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr std::int32_t kKind = 10;  // a row the tests shape for themselves

// A condition that answers what the test says.
class FixedCondition final : public CSpCond {
public:
    explicit FixedCondition(bool met) : met_(met) {}
    bool IsSatisfied() const override { return met_; }

private:
    bool met_;
};

class EnemyTest : public test::BattleUnitFixture {
protected:
    EnemyTest() {
        map->width = 64;
        map->height = 64;
        Shape(kKind);
    }
    static CEnemyJobData& Shape(std::int32_t kind) {
        CEnemyJobData& row = g_EnemyJobTable[static_cast<std::size_t>(kind)];
        row.id = kFirstEnemyId + kind;
        row.appearance = {kAppearAlways, 0, 0};
        row.specialDropCondition = {};
        row.uniqueNumber = -1;
        row.rareEntry = -1;
        row.normalDrop = row.specialDrop = row.rareDrop = kNoDrop;
        row.maxHp = 100;
        return row;
    }
    bool SetUp(std::int32_t kind, bool ignoreClass = false) {
        return enemy.Setup(0, kind, 1000, 1000, map.get(), false, ignoreClass, true, false, false);
    }
    bool Logged(const std::string& line) const {
        for (std::size_t i = 0; i < map->log.size(); ++i)
            if (map->log[i].message == line) return true;
        return false;
    }
    std::int32_t CountLines(const std::string& line) const {
        std::int32_t count = 0;
        for (std::size_t i = 0; i < map->log.size(); ++i)
            if (map->log[i].message == line) ++count;
        return count;
    }
    void Frame(std::int32_t frame) {
        map->mapFrameCounter = frame;
        enemy.Update(map->cameraX, map->cameraY, map->zoom, *map, 0);
    }
    // A one-level strike at an enemy, charged over 100, reaching 2 tiles, and
    // the condition that picks the nearest unit.
    static constexpr std::int32_t kStrike = 500;
    static constexpr std::int32_t kNearest = 500;
    static void UseStrikeOnTheNearest() {
    CComSkillData& strike = g_ComSkillTable[kStrike];
    strike = CComSkillData{};
    strike.targetRule = CComSkillData::kSideEnemies;
    strike.effectMask = 0x1;
    strike.levelCount = 1;
    strike.levels[0].chargeTime = 100;
    strike.levels[0].maxRange = 2;
    g_TacticsDataTable[kNearest].conditionType = 2;
    g_TacticsDataTable[kNearest].parameters = {0, 0};
    }
};

TEST_F(EnemyTest, KindsTwoThirtyNineAndTwoFortyAreNeverBosses) {
    const struct {
        std::int32_t kind;
        std::int32_t unique;
        bool ignoreClass;
        bool boss;
    } cases[] = {
        {239, 5, false, false}, {240, 5, false, false}, {238, 5, false, true}, {kKind, -1, false, false},
    };
    for (const auto& c : cases) {
        Shape(c.kind).uniqueNumber = c.unique;
        ASSERT_TRUE(SetUp(c.kind, c.ignoreClass)) << c.kind;
        EXPECT_EQ(enemy.IsBoss(), c.boss) << c.kind;
        EXPECT_EQ(enemy.index, kEnemySlot);
        EXPECT_EQ(enemy.active, 1) << "appears at once";
    }
}

TEST_F(EnemyTest, ClassesFollowTheAppearanceType) {
    const struct {
        std::int32_t type;
        bool plain, allied, hidden, staysDown, secondMusic;
    } cases[] = {
        {2, true, false, false, false, false}, {3, false, true, false, false, false},
        {4, false, false, true, false, false}, {5, false, false, true, true, false},
        {6, false, false, true, true, true},   {0, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        Shape(kKind).appearance.type = c.type;
        ASSERT_TRUE(SetUp(kKind));
        EXPECT_EQ(enemy.IsPlain(), c.plain) << c.type;
        EXPECT_EQ(enemy.IsAllied(), c.allied) << c.type;
        EXPECT_EQ(enemy.IsHidden(), c.hidden) << c.type;
        EXPECT_EQ(enemy.StaysDown(), c.staysDown) << c.type;
        EXPECT_EQ(enemy.UsesSecondBossMusic(), c.secondMusic) << c.type;
    }
    // Without a record every test fails but the plain one.
    enemy.Deactivate();
    EXPECT_TRUE(enemy.IsPlain());
    EXPECT_FALSE(enemy.IsHidden() || enemy.IsAllied() || enemy.IsBoss());
}

// Asked to, set-up refuses an enemy with a block on the 3 x 3 tiles round
// it: (1000, 1000) stands on tile (31, 31), the tiles looked at are 30..32.
TEST_F(EnemyTest, ARefusedEnemyOnABlockStaysOut) {
    const struct {
        const char* what;
        std::int32_t tileX, tileY;
        bool refused;
    } cases[] = {
        {"under it", 31, 31, true}, {"beside it", 32, 30, true}, {"two tiles off", 33, 31, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map->blocks.clear();
        map->blockLayer.assign(map->blockLayer.size(), -1);
        map->AddBlock(c.tileX, c.tileX + 1, c.tileY, c.tileY + 1, 0, 0, 0, 0, 0, 0, kBlockWater, -1);
        EXPECT_EQ(enemy.Setup(0, kKind, 1000, 1000, map.get(), true, false, true, false, false), !c.refused);
        EXPECT_EQ(enemy.active, c.refused ? 0 : 1);
        EXPECT_EQ(enemy.Record() == nullptr, c.refused);
        EXPECT_TRUE(enemy.Setup(0, kKind, 1000, 1000, map.get(), false, false, true, false, false))
            << "not asked to refuse";
    }
}

TEST_F(EnemyTest, AKindOutsideTheTableStaysOut) {
    for (const std::int32_t kind : {-1, 352, 0x7fffffff, -0x7fffffff - 1}) {
        EXPECT_FALSE(enemy.Setup(0, kind, 1000, 1000, map.get(), false, false, true, false, false)) << kind;
        EXPECT_EQ(enemy.active, 0) << kind;
    }
}

// The map reads the enemies through its unit seam: the class is the record
// kind; a boss (unique number 0 or more) or a hunted monster (a hunt entry
// names it) is announced whatever its class, 6 has the second music, 5 and
// 6 stay down.
TEST_F(EnemyTest, TheMapsSeamAsksTheEnemyItself) {
    const struct {
        std::int32_t type, unique, huntEntry;
        bool announce, second, third, multiplies;
    } cases[] = {
        {2, -1, -1, false, false, false, true}, {4, -1, -1, false, false, false, false},
        {4, 3, -1, true, false, false, false},  {5, 3, -1, true, false, true, false},
        {6, 3, -1, true, true, true, false},    {8, 3, -1, true, false, false, false},
        {8, -1, 2, true, false, false, false},  {2, -1, 2, true, false, false, true},
    };
    CMapUnitSeam& seam = *map->unitSeam;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.type << " unique " << c.unique << " hunt " << c.huntEntry);
        CEnemyJobData& row = Shape(kKind);
        row.appearance.type = c.type;
        row.uniqueNumber = c.unique;
        row.rareEntry = c.huntEntry;
        ASSERT_TRUE(SetUp(kKind, true));
        EXPECT_EQ(seam.EnemyRecordKind(enemy), c.type);
        EXPECT_EQ(seam.AnnounceTest(enemy), c.announce) << c.type;
        EXPECT_EQ(seam.SecondTest(enemy), c.second) << c.type;
        EXPECT_EQ(seam.ThirdTest(enemy), c.third) << c.type;
        EXPECT_EQ(seam.EnemyMultiplyTest(enemy), c.multiplies) << c.type;
        EXPECT_EQ(seam.EnemyRecordId(enemy), kFirstEnemyId + kKind);
    }
}

// An enemy fights while it is up, hostile and acting on a party slot; a
// charge at any other slot counts only toward a unit that draws aggression.
TEST_F(EnemyTest, AnEnemyFightsWhileUpHostileAndActingOnTheParty) {
    const struct {
        const char* name;
        std::int32_t actionState, targetSlot;
        std::uint8_t notHostile;
        double hp;
        bool fighting;
    } cases[] = {
        {"charging at member 3", 1, 3, 0, 100, true},
        {"acting on member 4", 2, 4, 0, 100, true},
        {"idle", 0, 3, 0, 100, false},
        {"charging at a slot past the table's units", 1, 21, 0, 100, false},
        {"charging at a plain unit of slot 5", 1, 5, 0, 100, false},
        {"not hostile", 1, 3, 1, 100, false},
        {"down", 1, 3, 0, 0, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetUp(kKind));
        enemy.actionState = c.actionState;
        enemy.targetSlot = c.targetSlot;
        enemy.notHostile = c.notHostile;
        enemy.enemy.hp.Set(c.hp);
        EXPECT_EQ(enemy.IsFighting(*map), c.fighting) << c.name;
    }
}

// An enemy kept down goes down once; for the last boss (class 6) the map
// then stages its fall (action 307) and forgets the boss. A hidden one of
// that class that has not appeared is kept down too, but has not fallen:
// nothing is staged for it.
TEST_F(EnemyTest, TheLastBossGoingDownHasTheMapStageItsFallOnce) {
    const auto staged = [&] {
        std::int32_t count = 0;
        for (const auto& action : map->runningActions)
            if (action != nullptr && action->actionNumber == 307) ++count;
        return count;
    };
    CEnemyJobData& row = Shape(kKind);
    row.appearance = {kAppearFinalBoss, 0, 0};
    row.uniqueNumber = 0;
    ASSERT_TRUE(SetUp(kKind));
    ASSERT_EQ(enemy.active, 1) << "its condition always holds";
    ASSERT_EQ(map->bossObject, &enemy) << "announced";
    enemy.SetHP(0);
    Frame(1);
    EXPECT_EQ(staged(), 1);
    EXPECT_EQ(map->bossObject, nullptr);
    EXPECT_EQ(map->bossFlag, 0);
    Frame(2);
    EXPECT_EQ(staged(), 1) << "staged once";

    map->runningActions.clear();
    ASSERT_TRUE(SetUp(kKind));
    enemy.active = 0;
    enemy.appearCondition = std::make_unique<FixedCondition>(false);
    Frame(3);
    EXPECT_EQ(enemy.downCounter, 0) << "kept down";
    EXPECT_EQ(staged(), 0) << "not fallen";
}

// A boss of class 4 is not kept down: it falls by the unit's own step, and
// that fall too has the map give the region its music back and forget the
// boss. A plain enemy's fall leaves the music alone.
TEST_F(EnemyTest, ABossFallingByItsOwnStepGivesTheRegionItsMusicBack) {
    constexpr std::int32_t kRegion = 3;
    constexpr std::int32_t kRegionTrack = 12;
    constexpr std::int32_t kPlayingTrack = 7;
    map->areaNumber = 1;
    g_AreaTable[1].region = kRegion;
    g_RegionTable[kRegion].musicTrack = kRegionTrack;
    const struct {
        const char* name;
        std::int32_t appearance;
        std::int32_t unique;
        std::int32_t trackAfterFall;
    } cases[] = {
        {"boss", kAppearBoss, 0, kRegionTrack},
        {"plain", kAppearAlways, -1, kPlayingTrack},
    };
    for (const auto& c : cases) {
        CEnemyJobData& row = Shape(kKind);
        row.appearance = {c.appearance, 0, 0};
        row.uniqueNumber = c.unique;
        map->bossObject = nullptr;
        map->bossFlag = 0;
        ASSERT_TRUE(SetUp(kKind)) << c.name;
        ASSERT_EQ(enemy.StaysDown(), false) << c.name;
        g_BgmState.currentTrack = kPlayingTrack;
        g_BgmState.countdown = -1;
        enemy.SetHP(0);
        for (std::int32_t frame = 1; frame <= 2; ++frame) Frame(frame);
        EXPECT_GE(enemy.downCounter, 1) << c.name << ": went down";
        EXPECT_EQ(g_BgmState.currentTrack, c.trackAfterFall) << c.name;
        EXPECT_EQ(map->bossObject, nullptr) << c.name;
        EXPECT_EQ(map->bossFlag, 0) << c.name;
        EXPECT_TRUE(map->runningActions.empty()) << c.name << ": no staged fall";
    }
}

// A hidden enemy whose condition is met looks only on every 64th frame.
TEST_F(EnemyTest, AHiddenEnemyChecksItsConditionEverySixtyFourFrames) {
    ASSERT_TRUE(SetUp(kKind));
    enemy.active = 0;
    enemy.appearCondition = std::make_unique<FixedCondition>(true);
    for (std::int32_t frame = 1; frame < 64; ++frame) {
        Frame(frame);
        ASSERT_EQ(enemy.appearCounter, -1) << frame;
    }
    Frame(64);
    EXPECT_EQ(enemy.appearCounter, 1) << "started, and counted on the same frame";
    // Not met: it stays out.
    enemy.appearCounter = -1;
    enemy.appearCondition = std::make_unique<FixedCondition>(false);
    Frame(128);
    EXPECT_EQ(enemy.appearCounter, -1);
}

// The ground acts every 8 frames on an enemy whose body keeps to a ground of
// its own (flying, auto skill 18, gives its body a low byte), where the map
// holds every unit to the ground (option 0x2): the ground's action 6 with the
// terrain's value. A walking body, or a free map with no block under the
// flyer, feels nothing.
TEST_F(EnemyTest, AFlyingEnemyFeelsTheGroundEveryEightFramesWhereTheMapHoldsItDown) {
    InitAutoSkillTable();  // the body that flying gives
    const struct {
        const char* what;
        bool flying;
        std::uint32_t mapOption;
        std::vector<std::int32_t> frames;
    } cases[] = {
        {"flying, held down", true, 0x2, {8, 16}},
        {"walking, held down", false, 0x2, {}},
        {"flying, free map", true, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CEnemyJobData& row = Shape(kKind);
        row.attributes.clear();
        if (c.flying) row.attributes.push_back({CEnemyJobData::kAutoSkill, 18, 1});
        ASSERT_TRUE(SetUp(kKind));
        enemy.abilityFlags |= CEnemyObj::kStationary;
        const std::int32_t terrain = map->GetTerrainKind(1000, 1000);
        ASSERT_GE(terrain, 0);
        g_FieldTable[static_cast<std::size_t>(terrain)].attributes = {{128, 1, 0}};  // water
        map->mapOption = c.mapOption;
        map->runningActions.clear();
        std::vector<std::int32_t> felt;
        for (std::int32_t frame = 1; frame <= 16; ++frame) {
            const std::size_t before = map->runningActions.size();
            Frame(frame);
            for (std::size_t i = before; i < map->runningActions.size(); ++i)
                if (map->runningActions[i]->actionNumber == 6) felt.push_back(frame);
        }
        EXPECT_EQ(felt, c.frames);
        map->runningActions.clear();
    }
}

// Rows of a 32-pixel sheet: facing 0 the first row flipped, 1 the second,
// 2 the first, 3 the third. A single-facing body (body flag 0x400) takes the
// first row whichever way it faces; the flip stays.
TEST_F(EnemyTest, ASingleFacingBodyTakesTheFirstRowForEveryFacing) {
    ASSERT_TRUE(SetUp(kKind));
    enemy.cellSize = 32;
    enemy.magnification = 1;
    const struct {
        std::uint32_t facing;
        std::int32_t rowY, flip;
    } facings[] = {{0, 0, 2}, {1, 32, 0}, {2, 0, 0}, {3, 64, 0}};
    for (const std::uint32_t body : {0u, 0x400u}) {
        enemy.bodyFlags = body;
        for (const auto& f : facings) {
            std::int32_t flip = -1, x = -1, y = -1, size = -1;
            enemy.GetSpriteRect(1, f.facing, flip, x, y, size);
            EXPECT_EQ(x, 32) << body << " facing " << f.facing;
            EXPECT_EQ(y, body != 0 ? 0 : f.rowY) << body << " facing " << f.facing;
            EXPECT_EQ(flip, f.flip) << body << " facing " << f.facing;
        }
    }
}

// An idle enemy draws a new goal once RandInt(50) gives 1: y first, then x,
// in the 300-pixel square round home.
TEST_F(EnemyTest, AnIdleEnemyWandersRoundHomeDrawingYBeforeX) {
    ASSERT_TRUE(SetUp(kKind));
    enemy.walking = 0;
    test::ScriptDraws({{1, 50}, {10, 300}, {290, 300}});
    Frame(1);  // not the enemy's decision frame
    EXPECT_DOUBLE_EQ(enemy.goalY, 1000 + 10 - 150);
    EXPECT_DOUBLE_EQ(enemy.goalX, 1000 + 290 - 150);

    enemy.goalX = enemy.goalY = 1000;
    enemy.walking = 0;
    enemy.abilityFlags = CEnemyObj::kStationary;
    test::ScriptDraws({{1, 50}, {10, 300}, {290, 300}});
    Frame(1);
    EXPECT_DOUBLE_EQ(enemy.goalX, 1000) << "a stationary enemy stays";
}

// An enemy decides when (frame x 7) mod P equals its slot mod P: P is 32, or
// 8 for a boss. Slot 21 from frame 4: 7 x 11 = 77 = 2 x 32 + 13 = 9 x 8 + 5
// (boss, 21 mod 8 = 5) at frame 11; 7 x 35 = 245 = 7 x 32 + 21 at frame 35.
TEST_F(EnemyTest, AnEnemyDecidesAtItsRhythmFasterWhenABoss) {
    UseStrikeOnTheNearest();
    for (const auto& [unique, frame] : {std::pair{-1, 35}, std::pair{5, 11}}) {
        CEnemyJobData& row = Shape(kKind);
        row.uniqueNumber = unique;
        row.tactics.slots[0] = TacticsSlot{.enabled = 1, .condition = kNearest, .target = 1, .action = kStrike, .value = 1};
        ASSERT_TRUE(enemy.Setup(0, kKind, 96, 96, map.get(), false, false, true, false, false));
        enemy.abilityFlags = CEnemyObj::kStationary;
        int decided = -1;
        for (std::int32_t f = 4; f < 64 && decided < 0; ++f) {
            Frame(f);
            if (enemy.actionState != 0) decided = f;
        }
        EXPECT_EQ(decided, frame) << unique;
        EXPECT_EQ(enemy.targetSlot, kUnitSlot) << unique;
    }
}

// A busy enemy decides again at its rhythm only when its flag word says it
// decides at any time: the old man's soul (auto skill 40) in its record
// gives that bit. Charging nothing at slot 21's frame 35, a busy enemy with
// the soul takes its rule's target; one without drops back to idle.
TEST_F(EnemyTest, OnlyAnEnemyThatDecidesAtAnyTimeDecidesWhileBusy) {
    constexpr std::int32_t kOldSoul = 40;
    UseStrikeOnTheNearest();
    g_AutoSkillTable[kOldSoul].effectKey = 0x1f400;
    g_AutoSkillTable[kOldSoul].levels = {{{0x8, 0}, {0x8, 0}, {0x8, 0}}};
    for (const bool soul : {true, false}) {
        CEnemyJobData& row = Shape(kKind);
        row.attributes.clear();
        if (soul) row.attributes.push_back({256, kOldSoul, 1});
        row.tactics.slots[0] = TacticsSlot{.enabled = 1, .condition = kNearest, .target = 1, .action = kStrike, .value = 1};
        ASSERT_TRUE(enemy.Setup(0, kKind, 96, 96, map.get(), false, false, true, false, false));
        EXPECT_EQ(enemy.abilityFlags & 0x8, soul ? 0x8u : 0u);
        enemy.abilityFlags |= 0x1000;  // stays where it is
        enemy.actionState = 1;
        Frame(35);
        EXPECT_EQ(enemy.targetSlot, soul ? kUnitSlot : -1) << soul;
        EXPECT_EQ(enemy.actionState, soul ? 1 : 0) << soul;
    }
}

// Defeat: the log line, and for bosses only the hunting request; an index
// outside the request table is passed over.
TEST_F(EnemyTest, OnlyABossDefeatTouchesItsHuntingRequest) {
    const struct {
        std::int32_t unique;
        std::int32_t quest;
        std::int32_t stockAfter;
    } cases[] = {
        {-1, 3, 1},  // not a boss: untouched
        {7, 3, 2},   // a boss: the request waits to be reported
        {7, 500, 1}, // no such request
    };
    for (const auto& c : cases) {
        CEnemyJobData& row = Shape(kKind);
        row.uniqueNumber = c.unique;
        row.rareEntry = c.quest;
        g_RareInfoTable[3].informationFlag = 0;
        g_RareInfoTable[3].reportFlag = 0;
        g_GameRecord.stock[kFirstHuntEntryId + 3].Set(1);
        ASSERT_TRUE(SetUp(kKind));
        enemy.enemy.hp.Set(0);
        EXPECT_TRUE(enemy.OnDefeated(0, 0, 1, *map));
        EXPECT_EQ(g_GameRecord.stock[kFirstHuntEntryId + 3].Get(), c.stockAfter) << c.unique << " " << c.quest;
        EXPECT_TRUE(Logged(enemy.GetName() + " を倒した！"));
        EXPECT_EQ(enemy.active, 0);
    }
}

// The level-60 dragons are 144 pixels drawn three times over: a unit of one,
// set up from the filled table with its sprite, cuts a 48-pixel cell from its
// sheet (at its column, facing left, standing) and draws it 144 pixels wide
// and high. Read as four times over they named a 36-pixel cell, which the
// sprite layout does not cut: a single pixel, drawn four pixels wide.
TEST_F(EnemyTest, ALevelSixtyDragonReadsAFortyEightPixelCellAndDrawsItAtOneHundredFortyFour) {
    test::InitEnemyJobTableAndItsSources();
    test::RecordingGraphicsDevice device;
    g_Framework.device = &device;
    const TextureId sheet = device.CreateTexture(512, 512, {});
    // グランドドラゴン, レッドドラゴン, ドラゴンゾンビ, スカイドラゴン, ボルカサウルス, ゴールドドラゴン
    for (const std::int32_t id : {177, 180, 206, 213, 319, 336}) {
        SCOPED_TRACE(id);
        const std::int32_t kind = id - kFirstEnemyId;
        ASSERT_TRUE(enemy.Setup(0, kind, 1000, 1000, map.get(), false, true, true, false, true));
        EXPECT_EQ(enemy.cellSize, 144);
        EXPECT_EQ(enemy.magnification, 3);
        std::int32_t flip = 0, x = 0, y = 0, size = 0;
        enemy.GetSpriteRect(0, 2, flip, x, y, size);
        EXPECT_EQ(size, 48);
        AddTexture(enemy.spriteSheet, sheet, "dragon", 512, 512, false, 0);
        device.ClearRecord();
        EXPECT_EQ(enemy.DrawSprite(300.0, 200.0, 1.0, 0, 2, 0xffffffff, 1.0, 1.0), 1);
        const std::vector<test::RecordedQuad> quads = device.QuadsWith(sheet);
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].srcX, g_EnemyJobTable[static_cast<std::size_t>(kind)].sheetX);
        EXPECT_EQ(quads[0].srcY, 0);
        EXPECT_EQ(quads[0].srcW, 48);
        EXPECT_EQ(quads[0].srcH, 48);
        EXPECT_FLOAT_EQ(quads[0].Width(), 144.0f);
        EXPECT_FLOAT_EQ(quads[0].Height(), 144.0f);
        // Centred on x, its foot half a cell (72) below y.
        EXPECT_FLOAT_EQ((quads[0].left + quads[0].right) / 2, 300.0f);
        EXPECT_FLOAT_EQ(quads[0].bottom, 272.0f);
        ReleaseTexture(enemy.spriteSheet, nullptr);
    }
    DestroyTextureCache();
    g_Framework.device = nullptr;
}

// Fliers of every level fly: set up from the filled table, the bat met at
// level 6, the sea bird, the gargoyle, the freeze dragon and the launched
// auto bit take the flying body of auto skill 18 (its first value, 24 at the
// first level and 48 at the second, in the body's low byte), which the unit
// reports as body kind 3; the wild horse and the mud man walk.
TEST_F(EnemyTest, FliersOfEveryLevelTakeTheFlyingBodyAndWalkersDoNot) {
    test::InitEnemyJobTableAndItsSources();
    const struct {
        std::int32_t id;
        std::int32_t kind, bodyByte;
    } cases[] = {{47, 3, 24}, {74, 3, 24}, {98, 3, 24}, {119, 3, 48}, {324, 3, 24}, {38, -1, 0}, {42, -1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(enemy.Setup(0, c.id - kFirstEnemyId, 1000, 1000, map.get(), false, true, true, false, true));
        std::int32_t body = 0;
        const std::int32_t kind = enemy.GetKind(&body);
        EXPECT_EQ(static_cast<std::int32_t>(enemy.bodyFlags & CBattleObj::kBodyKindMask), c.bodyByte);
        if (c.kind >= 0) {
            EXPECT_EQ(kind, c.kind);
            EXPECT_EQ(body, c.bodyByte);
        } else {
            EXPECT_NE(kind, 3);
        }
    }
}

std::vector<std::pair<std::int32_t, std::int32_t>>* g_openedMenus = nullptr;

// A hunt target whose request reports its fall opens the report (menu 69,
// with the request's slot) over the map when its down frames run out: on
// the menu root, as the map has no menu of its own open then.
TEST_F(EnemyTest, AReportedHuntTargetsFallOpensItsReportOnTheMenuRoot) {
    std::vector<std::pair<std::int32_t, std::int32_t>> opened;
    g_openedMenus = &opened;
    MenuChainLinks links;
    links.createMenu = [](std::int32_t id, std::int32_t param) {
        g_openedMenus->emplace_back(id, param);
        return std::make_unique<CMenuData>();
    };
    SetMenuChainLinks(links);
    CEnemyJobData& row = Shape(kKind);
    row.uniqueNumber = 7;  // a boss
    row.rareEntry = 3;
    g_RareInfoTable[3].informationFlag = 0;
    g_RareInfoTable[3].reportFlag = 1;  // as every plain hunt has it
    g_GameRecord.stock[kFirstHuntEntryId + 3].Set(1);
    ASSERT_TRUE(SetUp(kKind));

    HpChange change;
    enemy.enemy.TakeDamage(1000.0, change);
    for (std::int32_t f = 0; f < 40 && opened.empty(); ++f) Frame(100 + f);

    EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{69, 3}}));
    EXPECT_NE(g_MenuRoot.next, nullptr);
    EXPECT_EQ(g_GameRecord.stock[kFirstHuntEntryId + 3].Get(), 2);
    ResetMenuChain();
    SetMenuChainLinks({});
    g_openedMenus = nullptr;
}

// A boss holding endless rebirth (auto skill 195) brings more of its own
// kind where it fell, as many as its level's first value, unless its special
// condition was met; the map's summon byte is cleared first. Level 2 of the
// skill shaped here reads 3.
TEST_F(EnemyTest, AFallenBossOfEndlessRebirthCallsItsOwnKind) {
    constexpr std::int32_t kRebirth = 195;
    g_AutoSkillTable[kRebirth].levels = {{{1, 0}, {3, 0}, {5, 0}}};
    const struct {
        std::int32_t unique;  // -1: not a boss
        bool holds;
        bool conditionMet;
        std::int32_t called;
        std::uint8_t byteAfter;
    } cases[] = {
        {7, true, false, 3, 0},   // the rebirth
        {7, true, true, 0, 1},    // its condition met: it stays fallen
        {-1, true, false, 0, 1},  // not a boss
        {7, false, false, 0, 1},  // without the skill
    };
    for (const auto& c : cases) {
        map->ClearMap();
        map->log.Clear();
        map->width = map->height = 64;
        map->mapFrameCounter = 100;
        map->summonByte = 1;
        CEnemyJobData& row = Shape(kKind);
        row.uniqueNumber = c.unique;
        row.name = "Husk";
        ASSERT_TRUE(SetUp(kKind));
        if (c.holds) {
            ASSERT_TRUE(enemy.enemy.AddAutoSkill(kRebirth, 2));
        }
        enemy.dropCondition = std::make_unique<FixedCondition>(c.conditionMet);
        enemy.enemy.hp.Set(0);
        ASSERT_TRUE(enemy.OnDefeated(0, 0, 1, *map));

        std::int32_t called = 0;  // in play or appearing
        for (std::int32_t slot = kFirstEnemySlot; slot < kFirstEnemySlot + kEnemyUnitCount; ++slot) {
            const auto* other = dynamic_cast<const CEnemyObj*>(&map->Unit(slot));
            if (other != nullptr && other->Record() == &row && (other->active != 0 || other->appearCounter >= 0))
                ++called;
        }
        EXPECT_EQ(called, c.called) << c.unique << " " << c.holds << " " << c.conditionMet;
        EXPECT_EQ(CountLines("　Huskがあらわれた！"), c.called) << "one line for each that came";
        EXPECT_EQ(map->summonByte, c.byteAfter);
    }
}

// The hunt-target and special-drop counts reach every achievement whose
// threshold they have passed, not only one that equals them: the fifth
// special drop reaches "はじめての特殊ドロップ" (138, at 1), the third hunt
// target "討伐モンスター撃破" (82, at 1); neither count has an achievement of
// its own at 5 or 3. Each fall is also the record's first win (0, "初勝利").
TEST_F(EnemyTest, HuntAndSpecialDropCountsReachEveryThresholdPassed) {
    InitAchievementTable();
    const struct {
        const char* what;
        bool boss, specialMet;
        std::int32_t specialDropsBefore, huntsBefore;
        std::vector<std::int32_t> reached;
    } cases[] = {
        {"the fifth special drop", false, true, 4, 0, {0, 138}},
        {"the third hunt target", true, false, 0, 2, {0, 82}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_GameRecord = *std::make_unique<CGameRecord>();
        g_GameRecord.statistics.specialDrops = c.specialDropsBefore;
        g_GameRecord.statistics.huntTargetsDefeated = c.huntsBefore;
        Shape(kKind).uniqueNumber = c.boss ? 7 : -1;
        ASSERT_TRUE(SetUp(kKind));
        enemy.dropCondition = std::make_unique<FixedCondition>(c.specialMet);
        enemy.enemy.hp.Set(0);
        ASSERT_TRUE(enemy.OnDefeated(0, 0, 1, *map));
        std::vector<std::int32_t> reached;
        for (const auto& [id, entry] : g_GameRecord.achievements) reached.push_back(id);
        EXPECT_EQ(reached, c.reached);
        enemy.Deactivate();
    }
    ResetInformationWindows();
}

TEST_F(EnemyTest, AFallenGuestSaysSo) {
    Shape(kKind);
    auto guest = std::make_unique<CFriendObj>();
    ASSERT_TRUE(guest->Setup(-16, kKind, 1000, 1000, map.get(), false, false, true, false, false));
    EXPECT_EQ(guest->index, 5);
    EXPECT_FALSE(guest->IsHostile());
    guest->enemy.hp.Set(0);
    EXPECT_TRUE(guest->OnDefeated(0, 0, 1, *map));
    EXPECT_TRUE(Logged(guest->GetName() + " はやられてしまった！"));
}

// A theft or a petrification pays from the enemy's own drops: stealing gives
// the special drop (as many as the status's power) to an enemy whose special
// drop asks for a theft, else one normal drop; petrifying gives one special
// drop only where the special drop asks for it.
TEST_F(EnemyTest, StealingAndPetrifyingPayFromTheEnemysDrops) {
    constexpr std::int32_t kSteal = 29, kStone = 10;
    constexpr std::int32_t kNormal = 700, kSpecial = 704;
    struct Case {
        const char* name;
        std::int32_t status, dropType;
        std::int32_t normalAfter, specialAfter;
        bool normalInfo, specialInfo;
    };
    const Case cases[] = {
        {"theft from a thief's prize: the special drop x power 3", kSteal, 39, 0, 3, false, true},
        {"theft from any other: one normal drop", kSteal, 0, 1, 0, true, false},
        {"theft from a petrify prize: one normal drop", kSteal, 40, 1, 0, true, false},
        {"stone on a petrify prize: one special drop", kStone, 40, 0, 1, false, true},
        {"stone on any other: nothing", kStone, 39, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_GameRecord = *std::make_unique<CGameRecord>();
        CEnemyJobData& row = Shape(kKind);
        row.normalDrop = kNormal;
        row.specialDrop = kSpecial;
        row.specialDropCondition = {c.dropType, 0, 0};
        CStatusData& status = g_StatusTable[static_cast<std::size_t>(c.status)];
        status.statusFlags = 0;
        status.power = 3;
        ASSERT_TRUE(SetUp(kKind));
        CAction action;
        ASSERT_TRUE(ResolveStatus(*map, &action, nullptr, enemy, c.status, 100, kSureStatusCode, 10,
                                  kDefaultCoefficient, kDefaultCoefficient, 0));
        // Materials found out on a field, counted in the stock or the spoils bag.
        EXPECT_EQ(GetStockCount(g_GameRecord, kNormal), c.normalAfter);
        EXPECT_EQ(GetStockCount(g_GameRecord, kSpecial), c.specialAfter);
        EXPECT_EQ(enemy.enemy.IsInfoOpen(13), c.normalInfo);
        EXPECT_EQ(enemy.enemy.IsInfoOpen(14), c.specialInfo);
        EXPECT_EQ(enemy.enemy.IsInfoOpen(16), c.specialInfo);
        enemy.Deactivate();
    }
}

}  // namespace
}  // namespace qm
