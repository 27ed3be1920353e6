// The element and status rows of the comparison table: which rows exist, what
// they are labelled, which of an enemy's information flags reveals each, and
// the colour a changed value takes (against 100 on the status screens).
#include "windows/CompareParts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/DataTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/character/EnemyCharacter.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "windows/StatCompareTable.h"

namespace qm {
namespace {

class ComparePartsTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kId = 40;
    static constexpr std::size_t kNumber = kId - kFirstEnemyId;

    ComparePartsTest() {
        InitElementTable();
        InitStatusTable();
    }
    ~ComparePartsTest() override { g_GameRecord = *std::make_unique<CGameRecord>(); }

    // An enemy that walks in (not placed on the map), so that what the
    // player knows of it is its kind's information flags.
    void MakeEnemy() {
        const EnemyJobDefinition kind{.name = "テスト敵", .id = kId, .maxHp = 100, .appearance = {2, 0, 0}};
        g_EnemyJobTable[kNumber].Set(kind, {}, {});
        ASSERT_TRUE(enemy_.SetEnemyJob(kId, 0));
    }

    test::CatalogueSnapshot tables_;
    CEnemyCharacter enemy_;
};

TEST_F(ComparePartsTest, LabelsAndTheStatusesWithoutANameHaveNoRow) {
    CResistEleCompareParts element;
    element.index = 1;
    CBoostEleCompareParts boost;  // boost 0 is element 4's
    CResistStCompareParts resist;
    CAddStCompareParts add;
    EXPECT_STREQ(element.GetLabel(), "突");
    EXPECT_STREQ(boost.GetLabel(), "炎");
    EXPECT_EQ(element.GetValueWidth(), 80);
    EXPECT_EQ(boost.GetValueWidth(), 80);
    EXPECT_EQ(resist.GetValueWidth(), 120);
    EXPECT_EQ(add.GetValueWidth(), 120);
    const struct {
        std::int32_t status;
        bool shown;
        const char* label;
    } cases[] = {{0, true, "睡眠"}, {11, true, "即死"}, {12, false, ""}, {15, false, ""},
                 {20, true, "HP↓"}, {21, false, ""}, {23, false, ""},    {27, false, ""}, {31, true, "調査"}};
    for (const auto& c : cases) {
        resist.index = add.index = c.status;
        EXPECT_EQ(resist.IsShown(), c.shown) << c.status;
        EXPECT_EQ(add.IsShown(), c.shown) << c.status;
        EXPECT_EQ(std::string(resist.GetLabel()), c.label) << c.status;
    }
}

TEST_F(ComparePartsTest, EachRowIsRevealedByItsOwnInformationFlag) {
    MakeEnemy();
    CResistEleCompareParts element;
    CBoostEleCompareParts boost;
    CResistStCompareParts resist;
    CAddStCompareParts add;
    element.index = 1;  // 突: flag 20
    boost.index = 2;    // 風: flag 49
    resist.index = 3;   // 毒: flag 90
    add.index = 3;      // flag 58
    CResistCompareParts* const parts[] = {&element, &boost, &resist, &add};
    for (CResistCompareParts* part : parts) part->before = &enemy_;
    for (const CResistCompareParts* part : parts) EXPECT_FALSE(part->IsKnown()) << part->GetLabel();

    // The attack-element flag, which once revealed them all, reveals none.
    g_GameRecord.enemyInfo[kNumber].Set(18);
    for (const CResistCompareParts* part : parts) EXPECT_FALSE(part->IsKnown()) << part->GetLabel();

    const std::int32_t flags[] = {20, 49, 90, 58};
    for (int i = 0; i < 4; ++i) {
        g_GameRecord.enemyInfo[kNumber] = CEnemyOpenData{};
        g_GameRecord.enemyInfo[kNumber].Set(flags[i]);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(parts[j]->IsKnown(), i == j) << "flag " << flags[i] << ", row " << j;
    }
    // A row without a character before the change is a member's: known.
    element.before = nullptr;
    EXPECT_TRUE(element.IsKnown());
}

TEST_F(ComparePartsTest, AChangeIsRedForTheBetterAndBlueForTheWorse) {
    CEnemyCharacter before, after;
    CResistEleCompareParts element;
    element.index = 4;
    element.before = &before;
    element.after = &after;
    const struct {
        double before, after;
        bool against100;
        Colour colour;
    } cases[] = {
        {100, 50, false, kCompareRiseColour},   // half the fire damage: better
        {100, 150, false, kCompareFallColour},  // more: worse
        {50, 50, false, 0xff000000},            // unchanged
        {0, 50, true, kCompareFallColour},      // the status screens: 50 % against 100 in blue ...
        {0, 150, true, kCompareRiseColour},     // ... and 150 % in red
        {0, 100, true, 0xff000000},
        {0, 0, false, 0xffb0b0b0},              // both 0: greyed
    };
    for (const auto& c : cases) {
        before.elementRates[4].Set(c.before);
        after.elementRates[4].Set(c.after);
        element.compareWith100 = c.against100 ? 1 : 0;
        EXPECT_EQ(PartValueColour(element, false), c.colour) << c.before << " -> " << c.after;
    }

    // A boost and a status figure are better higher; a resistance of 100
    // shuts a status out and stands out unchanged.
    CBoostEleCompareParts boost;
    boost.before = &before;
    boost.after = &after;
    before.elementBoosts[0].Set(0);
    after.elementBoosts[0].Set(20);
    EXPECT_EQ(PartValueColour(boost, false), kCompareRiseColour);
    CResistStCompareParts resist;
    resist.before = &before;
    resist.after = &after;
    before.statusResists[0].Set(100);
    after.statusResists[0].Set(100);
    EXPECT_EQ(PartValueColour(resist, true), 0xffb00000u);
    EXPECT_EQ(PartValueColour(resist, false), 0xff000000u);
}

}  // namespace
}  // namespace qm
