/*
 * Checks how an enemy takes its parameters from a row of g_EnemyJobTable and how what is revealed
 * of it is kept in g_GameRecord. Apart from the stray kinds, a test writes the row with WriteKind
 * and then calls SetEnemyJob, which fills the character and applies the row's modifiers. OpenInfo,
 * GetAutoSkillLevel and MarkFoundInRegion write to the global record, which the tests then read
 * back.
 */
#include "game/character/EnemyCharacter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "data/DataTables.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

class EnemyCharacterTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kId = 40;
    // Index into the catalogue and into enemyInfo, not the id: ids start at 32, so id 40 is enemy
    // number 8.
    static constexpr std::size_t kNumber = kId - kFirstEnemyId;

    EnemyCharacterTest() { InitAutoSkillTable(); }
    // Assigning a new record over the global one wipes the pieces and region marks a test has set,
    // so they don't reach the next test.
    ~EnemyCharacterTest() override { g_GameRecord = *std::make_unique<CGameRecord>(); }

    // HP 500, strength 30, magic 20, MP 10, speed 120, move 1.5, attack 2.5,
    // defence 12, range 2..4.
    static void WriteKind(std::initializer_list<FieldAttribute> attributes, std::int32_t appearance = 2) {
        // Some fields feed a parameter of another name: hit becomes attackRate, evasion becomes
        // defence, and critical becomes minRange.
        const EnemyJobDefinition kind{.name = "テスト敵", .id = kId, .maxHp = 500, .strength = 30, .magic = 20,
                                      .maxMp = 10, .speed = 120, .move = 1.5, .hit = 2.5, .evasion = 12,
                                      .critical = 2, .range = 4, .appearance = {appearance, 0, 0}};
        g_EnemyJobTable[kNumber].Set(kind, {}, attributes);
    }
    static const CEnemyOpenData& Info() { return g_GameRecord.enemyInfo[kNumber]; }

    test::CatalogueSnapshot tables_;
    CEnemyCharacter enemy_;
};

TEST_F(EnemyCharacterTest, ParametersComeFromTheKindsRow) {
    WriteKind({});
    ASSERT_TRUE(enemy_.SetEnemyJob(kId, 0x20));
    EXPECT_EQ(enemy_.GetName(), "テスト敵");
    EXPECT_EQ(enemy_.unitWord, 0x20u);
    EXPECT_EQ(enemy_.tactics, &g_EnemyJobTable[kNumber].tactics);
    EXPECT_EQ(enemy_.subTactics, kNoSubTactics);
    EXPECT_DOUBLE_EQ(enemy_.maxHp.Get(), 500);
    EXPECT_DOUBLE_EQ(enemy_.maxMp.Get(), 10);  // the unit word's no-MP bit is a member's rule only
    EXPECT_DOUBLE_EQ(enemy_.strength.Get(), 30);
    EXPECT_DOUBLE_EQ(enemy_.magic.Get(), 20);
    EXPECT_DOUBLE_EQ(enemy_.speed.Get(), 120);
    EXPECT_DOUBLE_EQ(enemy_.attackRate.Get(), 2.501);
    EXPECT_DOUBLE_EQ(enemy_.movement.Get(), 1.501);
    EXPECT_DOUBLE_EQ(enemy_.defence.Get(), 12);
    EXPECT_DOUBLE_EQ(enemy_.minRange.Get(), 2);
    EXPECT_DOUBLE_EQ(enemy_.maxRange.Get(), 4);
    // Accuracy 100 and critical 10 are start values, not taken from the row, whose critical of 2
    // is the minimum range.
    EXPECT_DOUBLE_EQ(enemy_.accuracy.Get(), 100);
    EXPECT_DOUBLE_EQ(enemy_.critical.Get(), 10);
    EXPECT_DOUBLE_EQ(enemy_.hp.Get(), 500);
    EXPECT_DOUBLE_EQ(enemy_.mp.Get(), 10);
    EXPECT_FALSE(enemy_.SetEnemyJob(kFirstEnemyId + kEnemyJobCount, 0));
    EXPECT_FALSE(enemy_.SetEnemyJob(kFirstEnemyId - 1, 0));
}

TEST_F(EnemyCharacterTest, ModifiersAndGrantedAutoSkillsApply) {
    // Each record is key, value, mode: key 7 adds 15 to the starting accuracy of 100, key 6 in
    // mode 1 adds 50 percent to speed 120, and key 256 grants auto skill 60 at level 1.
    WriteKind({{7, 15, 0}, {6, 50, 1}, {96, 3, 0}, {256, 60, 1}});
    ASSERT_TRUE(enemy_.SetEnemyJob(kId, 0));
    EXPECT_DOUBLE_EQ(enemy_.accuracy.Get(), 115);
    EXPECT_DOUBLE_EQ(enemy_.speed.Get(), 180);  // +50 %
    EXPECT_DOUBLE_EQ(enemy_.maxRange.Get(), 4);  // the reach bonus is not a parameter
    EXPECT_DOUBLE_EQ(enemy_.statusResists[1].Get(), 100);

    // Asking about its auto skill reveals it: piece 135 + its place in the map.
    EXPECT_FALSE(Info().IsOpen(135));
    // This getter writes to the record, so the check that the piece is closed has to come before
    // it.
    EXPECT_EQ(enemy_.GetAutoSkillLevel(60), 1);
    EXPECT_TRUE(Info().IsOpen(135));
    EXPECT_TRUE(enemy_.IsInfoOpen(135));
    EXPECT_FALSE(enemy_.IsInfoOpen(136));
}

TEST_F(EnemyCharacterTest, PlacedKindsShowEverything) {
    WriteKind({}, kAppearPlaced);
    ASSERT_TRUE(enemy_.SetEnemyJob(kId, 0));
    EXPECT_TRUE(enemy_.IsInfoOpen(3));
    EXPECT_FALSE(Info().IsOpen(3));
}

TEST_F(EnemyCharacterTest, SubTacticsPiecesGoToTheSubTacticsInUse) {
    WriteKind({});
    ASSERT_TRUE(enemy_.SetEnemyJob(kId, 0));
    enemy_.OpenInfo(120);
    EXPECT_TRUE(Info().IsOpen(120));
    // With sub-tactics 5 in use, piece 121 goes to their record instead of the enemy's own, while
    // 118 still goes to the enemy's.
    enemy_.subTactics = 5;
    enemy_.OpenInfo(121);
    EXPECT_TRUE(g_GameRecord.subTacticsInfo[5].IsOpen(121));
    EXPECT_FALSE(Info().IsOpen(121));
    enemy_.OpenInfo(118);
    EXPECT_TRUE(Info().IsOpen(118));
}

TEST_F(EnemyCharacterTest, AKindOutsideTheCatalogueKeepsNoInformation) {
    // A kind made without an id (id 0 reads as enemy number -32) or past the
    // table's end: nothing is known of it and nothing is written.
    for (const std::int32_t id : {0, kFirstEnemyId + kEnemyRecordCount}) {
        CEnemyJobData stray;
        stray.Set(EnemyJobDefinition{.name = "迷子", .id = id}, {}, {});
        enemy_.enemyRecord = &stray;
        const auto before = g_GameRecord.enemyInfo;
        enemy_.OpenInfo(3);
        EXPECT_FALSE(enemy_.IsInfoOpen(3)) << id;
        EXPECT_EQ(std::memcmp(before.data(), g_GameRecord.enemyInfo.data(), sizeof before), 0) << id;
        // The stray kind is destroyed at the end of this pass, so the pointer to it is dropped
        // first.
        enemy_.enemyRecord = nullptr;
    }
}

TEST_F(EnemyCharacterTest, FoundMarksOnlyInMarkedRegionsThatListTheEnemy) {
    WriteKind({});
    ASSERT_TRUE(enemy_.SetEnemyJob(kId, 0));
    // The enemy is second in region 12's list, so its mark is the second byte of entry 2: marks
    // start at region 10.
    g_RegionTable[12].enemies = {3, static_cast<std::int32_t>(kNumber), 7};
    g_RegionTable[5].enemies = {static_cast<std::int32_t>(kNumber)};
    g_GameRecord.regionEnemyMarks[2].assign(3, 0);

    EXPECT_FALSE(enemy_.MarkFoundInRegion(12, false));  // no discovery byte
    EXPECT_TRUE(enemy_.MarkFoundInRegion(12, true));
    EXPECT_EQ(g_GameRecord.regionEnemyMarks[2], (std::vector<std::uint8_t>{0, 1, 0}));
    enemy_.discovery = 1;
    EXPECT_FALSE(enemy_.MarkFoundInRegion(12, false));  // not new
    EXPECT_FALSE(enemy_.MarkFoundInRegion(5, true));    // regions 0..9 keep no marks
    EXPECT_FALSE(enemy_.MarkFoundInRegion(13, true));   // not listed there
    EXPECT_FALSE(enemy_.MarkFoundInRegion(kRegionCount, true));
}

}  // namespace
}  // namespace qm
