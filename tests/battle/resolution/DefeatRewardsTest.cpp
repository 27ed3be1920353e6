/*
 * Exercises the handing over of a dropped item through ObtainItem and the run of same-kind defeats
 * kept by CountDefeatChain. One ObtainItem call can change four things: the stock in g_GameRecord,
 * the map's log, its pop-ups and its notice windows, and the tests look at each in turn. The
 * fixture supplies a fresh map, two item rows and a fake seam that answers for unit 0. Chances are
 * drawn from g_Input->random, so tests copy or rewind that state to know a draw beforehand.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/resolution/DefeatRewards.h"
#include "field/map/MapMode.h"
#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/FakeMapUnitSeam.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

constexpr std::int32_t kPlainItem = 10;     // outside the drop-bonus range
constexpr std::int32_t kBonusItem = 700;    // inside 684..927

class DefeatRewardsTest : public ::testing::Test {
protected:
    // The item table receives addresses of the fixture's own members, so those two rows are usable
    // just while the fixture lives. The tables member is constructed before this body runs, hence
    // before the rows are replaced.
    DefeatRewardsTest() {
        map->Setup(false);
        plain.text = "薬草";
        bonus.text = "毛皮";
        g_ItemTable[kPlainItem] = &plain;
        g_ItemTable[kBonusItem] = &bonus;
        map->Unit(0).active = 1;
    }
    // The stock gained by one call.
    std::int32_t Gained(std::int32_t item, const CMoveObj* unit, std::int32_t count, bool chain) {
        // Taking a difference lets one test call this repeatedly without clearing the stock
        // between calls.
        const std::int32_t before = GetStockCount(g_GameRecord, item);
        ObtainItem(*map, unit, item, count, kDropNormal, chain);
        return GetStockCount(g_GameRecord, item) - before;
    }

    test::CatalogueSnapshot tables;
    test::TempGameFolder folder;
    CItemData plain, bonus;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    // Must stay declared after map, since its initialiser dereferences it and members are built in
    // declaration order.
    test::FakeMapUnitSeam& seam = test::InstallFakeSeam(*map);
};

// Each whole hundred of c above the first adds one item to the drop, whatever the count: chain 21
// gives (21 + 19) x 5 = 200, so 2 becomes 3, not 4. In the last row the chain's 200 times 30 / 10
// is 600, so 1 becomes 6.
TEST_F(DefeatRewardsTest, TheChainBonusAddsWholeHundredsAboveAHundredPercent) {
    // c = min((chain + 19) x 5, 400).
    const struct {
        std::int32_t chain, item, count;
        std::array<std::int32_t, 2> unitSkill;
        std::int32_t gained;
    } cases[] = {
        {1, kPlainItem, 2, {0, 0}, 2},    // c = 100: nothing more
        {21, kPlainItem, 2, {0, 0}, 3},   // c = 200
        {41, kPlainItem, 1, {0, 0}, 3},   // c = 300
        {999, kPlainItem, 1, {0, 0}, 4},  // c held at 400
        {1, kPlainItem, 1, {2, 2}, 1},    // the unit's drop skill counts only for the bonus range
        {1, kBonusItem, 1, {2, 2}, 2},    // c = (20 + 0) x 100 / 10 = 200
        {21, kBonusItem, 1, {3, 3}, 6},   // c = 600
    };
    for (const auto& c : cases) {
        map->defeatChain = c.chain;
        seam.units[0].dropSkill = c.unitSkill;
        EXPECT_EQ(Gained(c.item, &map->Unit(0), c.count, true), c.gained) << "chain " << c.chain << " item " << c.item;
    }
    map->defeatChain = 999;
    EXPECT_EQ(Gained(kPlainItem, nullptr, 1, false), 1) << "without the chain bonus";

    // At c = 100 no chance is drawn at all.
    map->defeatChain = 1;
    // Comparing generator states catches a draw that failed, which the gain alone would not show.
    const DsfmtState before = g_Input->random;
    Gained(kPlainItem, nullptr, 1, true);
    EXPECT_EQ(g_Input->random, before);
}

// The chain gives (3 + 19) x 5 = 110; the 10 left over past the full hundred is the percent chance
// of one more item.
TEST_F(DefeatRewardsTest, AtChain3OneMoreComesOnADrawBelow10) {
    map->defeatChain = 3;  // c = 110
    for (int trial = 0; trial < 20; ++trial) {
        const DsfmtState before = g_Input->random;
        const std::int32_t draw = RandInt(100);
        // Rewinding makes ObtainItem draw the very number just peeked at; without it the call
        // would use the next one.
        g_Input->random = before;
        EXPECT_EQ(Gained(kPlainItem, nullptr, 1, true), draw < 10 ? 2 : 1) << "draw " << draw;
    }
}

TEST_F(DefeatRewardsTest, TheLogLineCarriesTheGradeAndSpecialOrRareDropsPopUpOverALivingUnit) {
    const struct {
        std::int32_t grade;
        const char* line;
        const char* popup;
        std::uint32_t colour;
    } cases[] = {
        {kDropNone, "　薬草 を 2 個入手！", nullptr, 0},
        {kDropNormal, "　通常：薬草 を 2 個入手！", nullptr, 0},
        {kDropSpecial, "　特殊：薬草 を 2 個入手！", "SP DROP!", 0xffff8000},
        {kDropRare, "　レア：薬草 を 2 個入手！", "RARE DROP!", 0xffff4040},
    };
    for (const auto& c : cases) {
        // Pop-ups are cleared for each case because their number is checked, while the log keeps
        // growing and its newest line is read at index 0.
        map->popups.clear();
        ObtainItem(*map, &map->Unit(0), kPlainItem, 2, c.grade, false);
        EXPECT_EQ(map->log[0].message, c.line);
        EXPECT_EQ(map->log[0].colour, 0xff008000u);
        EXPECT_EQ(map->log[0].id, 0x1000 + kPlainItem);
        EXPECT_EQ(map->log[0].value2, 0);
        if (c.popup == nullptr) {
            EXPECT_TRUE(map->popups.empty()) << c.grade;
        } else {
            ASSERT_EQ(map->popups.size(), 1u) << c.grade;
            EXPECT_EQ(map->popups[0]->text, c.popup);
            EXPECT_EQ(map->popups[0]->colour, c.colour);
        }
    }
    // No unit, or a fallen one: the line, but no pop-up.
    map->popups.clear();
    ObtainItem(*map, nullptr, kPlainItem, 1, kDropRare, false);
    seam.units[0].alive = false;
    ObtainItem(*map, &map->Unit(0), kPlainItem, 1, kDropRare, false);
    EXPECT_TRUE(map->popups.empty());
    // Four lines from the table and two from the calls without a pop-up.
    EXPECT_EQ(map->log.size(), 6u);

    // No item gives nothing and says nothing.
    ObtainItem(*map, &map->Unit(0), 2048, 5, kDropRare, true);
    EXPECT_EQ(map->log.size(), 6u);
}

TEST_F(DefeatRewardsTest, NoticesReuseTheFirstIdleWindowElseStackBelow) {
    ObtainItem(*map, nullptr, kPlainItem, 3, kDropNormal, false);
    ObtainItem(*map, nullptr, kBonusItem, 1, kDropNormal, false);
    ASSERT_EQ(map->itemGetWindows.size(), 2u);
    EXPECT_EQ(map->itemGetWindows[0]->item, kPlainItem);
    // The count sits above the low byte: 3 x 256 + 128 = 896.
    EXPECT_EQ(map->itemGetWindows[0]->itemData, 3u * 256 + 0x80);
    EXPECT_EQ(map->itemGetWindows[0]->y, 120);
    EXPECT_EQ(map->itemGetWindows[0]->x, -280);
    EXPECT_EQ(map->itemGetWindows[1]->item, kBonusItem);
    EXPECT_EQ(map->itemGetWindows[1]->y, 166);
    // A timer of -1 marks a window as free, so the third notice takes over window 0 at its old
    // height instead of opening a third at 212.
    map->itemGetWindows[0]->timer = -1;  // the first has gone idle
    ObtainItem(*map, nullptr, kBonusItem, 7, kDropNormal, false);
    ASSERT_EQ(map->itemGetWindows.size(), 2u);
    EXPECT_EQ(map->itemGetWindows[0]->item, kBonusItem);
    EXPECT_EQ(map->itemGetWindows[0]->itemData, 7u * 256 + 0x80);
    EXPECT_EQ(map->itemGetWindows[0]->y, 120);
}

TEST_F(DefeatRewardsTest, NoticesStopAtTheScreensBottomEdgeButTheItemsStillCome) {
    std::int32_t gained = 0;
    // No window goes idle during the loop, so each call needs a new one until the screen is full.
    for (int i = 0; i < 20; ++i) gained += Gained(kPlainItem, nullptr, 1, false);
    // 120 + 46 x 14 = 764 still starts on the 768-pixel screen; 810 would not.
    ASSERT_EQ(map->itemGetWindows.size(), 15u);
    EXPECT_EQ(map->itemGetWindows.back()->y, 764);
    EXPECT_EQ(gained, 20);
    EXPECT_EQ(map->log.size(), 20u);
}

TEST_F(DefeatRewardsTest, TheChainCountsRepeatsOfOneKindUpTo999) {
    CountDefeatChain(*map, 5);
    EXPECT_EQ(map->defeatChain, 1);
    EXPECT_EQ(map->chainBannerCounter, -1);
    CountDefeatChain(*map, 6);
    EXPECT_EQ(map->defeatChain, 1);
    CountDefeatChain(*map, 6);
    EXPECT_EQ(map->defeatChain, 2);
    EXPECT_EQ(map->chainBannerCounter, 0);
    // Kind 6 is still the last one counted, so this repeat would reach 1000 without the cap.
    map->defeatChain = 999;
    CountDefeatChain(*map, 6);
    EXPECT_EQ(map->defeatChain, 999);
}

}  // namespace
}  // namespace qm
