// The stock and the spoils: adds kept within 0..999, materials found out on
// an expedition held in the bag, first-obtained counters, the bag's save form,
// the return home and the lost property a wipe-out leaves.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "game/record/BinaryIO.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

constexpr std::int32_t kSword = 10;         // a weapon that counts towards the weapon kinds
constexpr std::int32_t kUncounted = 210;    // a weapon of 205..223: counts towards nothing
constexpr std::int32_t kMaterial = 700;
constexpr std::int32_t kPotion = 580;       // a usable item

std::vector<std::pair<std::int32_t, std::int32_t>> g_opened;  // menus opened: (id, param)

// What the field answers to the stock code. The callbacks read these at the time of the call, so a
// test can change them halfway through. The constructor resets only the expedition flag; a test
// that depends on the map number or the position sets it first.
bool g_onExpedition = false;
std::int32_t g_mapNumber = 0;
std::pair<std::int32_t, std::int32_t> g_position;

// Runs the stock rules on a record of its own, with the field and the menu factory replaced by
// callbacks over the globals above.
class StockTest : public ::testing::Test {
protected:
    StockTest() {
        test::ResetGlobals();
        InitAchievementTable();
        g_opened.clear();
        SetMenuChainLinks({.createMenu = [](std::int32_t id, std::int32_t param) -> std::unique_ptr<CMenuData> {
            g_opened.emplace_back(id, param);
            // No menu is built; the tests look only at which menus were asked for.
            return nullptr;
        }});
        g_onExpedition = false;
        SetStockFieldLinks({
            .onExpeditionMap = [] { return g_onExpedition; },
            .currentMap = [] { return g_mapNumber; },
            .partyPosition = [](std::int32_t& x, std::int32_t& y) { std::tie(x, y) = g_position; },
        });
    }
    ~StockTest() override {
        // Takes away the callbacks that read this file's globals, so that later tests do not get
        // their answers.
        SetStockFieldLinks({});
        test::ResetGlobals();
    }

    // Reads the stock alone, whereas GetStockCount may add what the bag holds; comparing the two
    // shows where an item went.
    std::int32_t Stock(std::int32_t id) const { return static_cast<std::int32_t>(record->stock[id].Get()); }

    test::CatalogueSnapshot catalogue_;
    std::unique_ptr<CGameRecord> record = std::make_unique<CGameRecord>();
};

// 997 + 5 would be 1002 and stops at 999, and 3 - 5 stops at 0. For -4 + 2 the order matters: the
// stock is raised to 0 before the add, giving 2, where clamping only the sum of -2 would give 0.
TEST_F(StockTest, EveryAddKeepsTheStockWithin0To999) {
    struct Case {
        double held;
        std::int32_t added, expected;
    } const cases[] = {
        {997, 5, 999}, {3, -5, 0}, {-4, 2, 2},  // a negative stock counts as empty when something comes in
        {999, 1, 999}, {0, -1, 0}, {10, 0, 10},
    };
    for (const Case& c : cases) {
        record->stock[kSword].Set(c.held);
        AddItem(*record, kSword, c.added);
        EXPECT_EQ(Stock(kSword), c.expected) << c.held << " + " << c.added;
    }
}

TEST_F(StockTest, NoItemAndIdsOutsideTheTableChangeNothing) {
    AddItem(*record, kNoItem, 5);
    AddItem(*record, -1, 5);
    // kItemCount is the first id past the end of the table.
    AddItem(*record, kItemCount, 5);
    EXPECT_EQ(GetStockCount(*record, kNoItem), 0);
    EXPECT_EQ(GetStockCount(*record, -1), 0);
    // The whole table is looked over, so a write that landed on some other item would show as
    // well.
    for (std::int32_t id = 0; id < kItemCount; ++id) ASSERT_EQ(Stock(id), 0) << id;
}

TEST_F(StockTest, AMaterialFoundOnAnExpeditionGoesToTheBagAndCountsAsHeld) {
    record->stock[kMaterial].Set(4);
    g_onExpedition = true;
    AddItem(*record, kMaterial, 3);
    EXPECT_EQ(Stock(kMaterial), 4);
    EXPECT_EQ(record->spoilsBag.GetCount(kMaterial), 3);
    // The count held is stock and bag together, 4 + 3.
    EXPECT_EQ(GetStockCount(*record, kMaterial), 7);
    EXPECT_EQ(record->obtainedFlags[kMaterial], 1);

    // Equipment found out there goes into the stock at once, and the bag is
    // never counted for it.
    record->spoilsBag.Add(kSword, 2);
    AddItem(*record, kSword, 1);
    EXPECT_EQ(Stock(kSword), 1);
    // The two swords put into the bag by hand are left out, so this is 1 and not 3.
    EXPECT_EQ(GetStockCount(*record, kSword), 1);

    // In the village the material goes straight into the stock.
    g_onExpedition = false;
    AddItem(*record, kMaterial, 1);
    // The stock goes from 4 to 5; the 3 still in the bag are not moved by an add made in the
    // village.
    EXPECT_EQ(Stock(kMaterial), 5);
}

// The potion meets all three conditions. Each of the others fails exactly one: the sword has a
// count of 0, the material's id is too high, and item 20 comes without the flag.
TEST_F(StockTest, ANewMarkNeedsTheFlagAPositiveCountAndAnItemBelowTheMaterials) {
    AddItem(*record, kPotion, 1, true);
    AddItem(*record, kSword, 0, true);
    AddItem(*record, kMaterial, 1, true);
    AddItem(*record, 20, 1, false);
    EXPECT_EQ(record->newItemMarks[kPotion], 1);
    EXPECT_EQ(record->newItemMarks[kSword], 0);
    EXPECT_EQ(record->newItemMarks[kMaterial], 0);
    EXPECT_EQ(record->newItemMarks[20], 0);
    // A count of 0 still marks the item obtained.
    EXPECT_EQ(record->obtainedFlags[kSword], 1);
}

// The counters go by kinds and not by pieces: ids 0 to 9 are ten different weapons and bring the
// first counter to 10, while a second piece of id 3 adds nothing.
TEST_F(StockTest, AFirstObtainedKindRaisesItsCounterOnceAndReachesItsAchievements) {
    const auto& kinds = record->statistics.equipmentKindsObtained;
    for (std::int32_t id = 0; id < 10; ++id) AddItem(*record, id, 1);
    EXPECT_EQ(kinds[0], 10);
    // Ten weapon kinds reach "武器10種入手" (233).
    EXPECT_EQ(record->achievements.count(233), 1u);
    AddItem(*record, 3, 1);  // again: no count
    AddItem(*record, kUncounted, 1);
    EXPECT_EQ(kinds[0], 10);

    struct Case {
        std::int32_t id;
        int counter;
    } const cases[] = {{230, 1}, {400, 3}, {540, 2}};
    // The counter's index does not follow the order of the ids: 400 belongs to counter 3 and 540
    // to counter 2.
    for (const Case& c : cases) {
        AddItem(*record, c.id, 1);
        EXPECT_EQ(kinds[static_cast<std::size_t>(c.counter)], 1) << c.id;
    }
    EXPECT_EQ(record->soulSlotOpen, 1);  // set by 540 only
    // Item 291 is obtained for the first time, yet counter 1 stays at the 1 that item 230 gave it.
    AddItem(*record, 291, 1);
    EXPECT_EQ(kinds[1], 1);
}

// The limits hold for a sum, 998 + 5, for a single first add of 1200, and downwards for 3 - 7,
// which gives 0. An item the bag has never held also reads 0. The total is a value of its own and
// does not follow the entries.
TEST_F(StockTest, BagAddsStayWithin0To999AndLeaveTheTotal) {
    CTrophy bag;
    bag.total.Set(50);
    bag.Add(kMaterial, 998);
    bag.Add(kMaterial, 5);
    bag.Add(kMaterial + 1, 1200);
    bag.Add(kMaterial + 2, 3);
    bag.Add(kMaterial + 2, -7);
    EXPECT_EQ(bag.GetCount(kMaterial), 999);
    EXPECT_EQ(bag.GetCount(kMaterial + 1), 999);
    EXPECT_EQ(bag.GetCount(kMaterial + 2), 0);
    EXPECT_EQ(bag.GetCount(kMaterial + 3), 0);
    EXPECT_EQ(bag.total.Get(), 50);
}

// MoveToStock never splits an entry: 990 + 20 is refused and both sides keep what they had, while
// 5 + 30 fits and leaves 35.
TEST_F(StockTest, AnEntryMovedFromABagGoesWholeOrStaysWhenTheStockHasNoRoom) {
    record->stock[kMaterial].Set(990);
    record->stock[kMaterial + 1].Set(5);
    CTrophy bag;
    bag.Add(kMaterial, 20);
    bag.Add(kMaterial + 1, 30);
    EXPECT_FALSE(MoveToStock(*record, bag, kMaterial)) << "990 + 20 is past 999";
    EXPECT_EQ(Stock(kMaterial), 990);
    EXPECT_EQ(bag.GetCount(kMaterial), 20);
    EXPECT_TRUE(MoveToStock(*record, bag, kMaterial + 1));
    EXPECT_EQ(Stock(kMaterial + 1), 35);
    ASSERT_EQ(bag.entries.count(kMaterial + 1), 1u);  // stays, emptied
    EXPECT_EQ(bag.GetCount(kMaterial + 1), 0);

    // Arriving home, the rest is capped at 999.
    bag.total.Set(1234);
    // EmptyIntoStock, unlike MoveToStock, takes an entry that does not fit: 990 + 20 becomes 999
    // and the other 11 are gone, since the entry is removed too. The entry already emptied adds
    // nothing to the 35.
    EmptyIntoStock(*record, bag);
    EXPECT_EQ(Stock(kMaterial), 999);
    EXPECT_EQ(Stock(kMaterial + 1), 35);
    EXPECT_TRUE(bag.entries.empty());
    EXPECT_EQ(bag.total.Get(), 1234);
}

TEST_F(StockTest, TheReturnHomeSendsBothBagsIntoTheStockAndKeepsTheExperience) {
    record->spoilsBag.total.Set(300);
    record->spoilsBag.Add(kMaterial, 2);
    record->setAsideBag.total.Set(200);
    record->setAsideBag.Add(kMaterial, 5);
    record->setAsideBag.Add(kSword, 1);
    record->stock[kSword].Set(998);
    record->stock[kMaterial].Set(1);

    // The material sums over three places, 1 in stock, 2 in the spoils and 5 set aside, to 8. The
    // experience of both bags, 300 + 200, is gathered in the spoils bag, and the bag set aside is
    // left at 0 so that it cannot be counted again.
    StoreExpeditionSpoils(*record);
    EXPECT_EQ(Stock(kSword), 999);
    EXPECT_EQ(Stock(kMaterial), 8);
    EXPECT_TRUE(record->spoilsBag.entries.empty());
    EXPECT_EQ(record->spoilsBag.total.Get(), 500);  // for the return-to-village menu
    EXPECT_TRUE(record->setAsideBag.entries.empty());
    EXPECT_EQ(record->setAsideBag.total.Get(), 0);
}

// The sword goes into the target bag and not into the record's stock. The source is only read, so
// a caller that is done with it has to empty it itself.
TEST_F(StockTest, AMergeWithTheDirectFlagKeepsEquipmentInTheBag) {
    CTrophy target, source;
    source.total.Set(7);
    source.Add(kSword, 2);
    source.Add(kMaterial, 3);
    MergeTrophy(*record, target, source, true);
    EXPECT_EQ(target.GetCount(kSword), 2);
    EXPECT_EQ(target.GetCount(kMaterial), 3);
    EXPECT_EQ(target.total.Get(), 7);
    EXPECT_EQ(Stock(kSword), 0);
    EXPECT_EQ(source.GetCount(kSword), 2);  // left as it was
}

// Lost property is kept by map number, so the second wipe-out on map 12 adds to the bag lying
// there: 100 + 40 experience and 2 + 5 materials. The bag's position and clock become those of the
// later wipe-out.
TEST_F(StockTest, TwoWipeOutsOnOneMapLeaveOneBagWithBothHauls) {
    g_mapNumber = 12;
    record->clock = 5000;
    g_position = {3, 4};
    record->spoilsBag.total.Set(100);
    record->spoilsBag.Add(kMaterial, 2);
    HandlePartyWipeout(*record);

    record->clock = 9000;
    g_position = {8, 9};
    record->spoilsBag.total.Set(40);
    record->spoilsBag.Add(kMaterial, 5);
    record->spoilsBag.Add(kSword, 1);
    HandlePartyWipeout(*record);

    ASSERT_EQ(record->lostProperty.size(), 1u);
    const CLegacy& left = record->lostProperty.at(12);
    EXPECT_EQ(left.mapNumber, 12);
    EXPECT_EQ(std::make_pair(left.x, left.y), std::make_pair(8, 9));
    EXPECT_EQ(left.clock, 9000);
    EXPECT_EQ(left.total.Get(), 140);
    EXPECT_EQ(left.GetCount(kMaterial), 7);
    EXPECT_EQ(left.GetCount(kSword), 1);  // equipment stays in the bag too
    EXPECT_EQ(Stock(kSword), 0);
    // The haul has moved to the lost bag, so the spoils must end up empty or it would exist twice.
    EXPECT_TRUE(record->spoilsBag.entries.empty());
    EXPECT_EQ(record->spoilsBag.total.Get(), 0);
    EXPECT_EQ(record->statistics.partiesWipedOut, 2);
    // Each wipe-out asks for menu 2 once, even when its haul joins an older bag.
    EXPECT_EQ(g_opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 0}, {2, 0}}));
}

TEST_F(StockTest, AWipeOutWithNothingInTheBagLeavesNoBagButCountsAndOpensTheMenu) {
    HandlePartyWipeout(*record);
    EXPECT_TRUE(record->lostProperty.empty());
    EXPECT_EQ(record->statistics.partiesWipedOut, 1);
    EXPECT_EQ(record->achievements.count(189), 1u);  // "初めての全滅"
    EXPECT_EQ(g_opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{2, 0}}));
}

// The second call returns the very bag the first one made, and its position and clock arguments
// have no effect: it stays at 10, 11 with clock 777. Writing through the reference changes the
// record's own bag.
TEST_F(StockTest, AddLegacyGivesTheBagLyingOnTheMapOrAnEmptyNewOne) {
    record->clock = 777;
    CLegacy& made = AddLegacy(*record, 4, 10, 11);
    made.Add(kSword, 1);
    EXPECT_EQ(made.clock, 777);
    record->clock = 900;
    CLegacy& again = AddLegacy(*record, 4, 0, 0);
    EXPECT_EQ(&again, &made);
    EXPECT_EQ(std::make_pair(again.x, again.y), std::make_pair(10, 11));
    EXPECT_EQ(again.clock, 777);
}

TEST_F(StockTest, ALostBagReadsBackAsSavedAndSkipsItemsThatDoNotExist) {
    CLegacy left;
    left.total.Set(12345);
    left.Add(5, 1);
    left.Add(kMaterial, 999);
    left.mapNumber = 33;
    left.x = -2;
    left.y = 17;
    left.clock = 86400;
    BinaryWriter writer;
    left.Save(writer);
    // 9 (total) + 4 (count) + 2 x 13 (entries) + 4 x 4 (map, x, y, clock)
    ASSERT_EQ(writer.Bytes().size(), 9u + 4 + 26 + 16);

    CLegacy read;
    BinaryReader reader(writer.Bytes());
    BagHolds holds;
    ASSERT_TRUE(read.Load(reader, holds));
    EXPECT_EQ(read.total.Get(), 12345);
    EXPECT_EQ(read.GetCount(5), 1);
    EXPECT_EQ(read.GetCount(kMaterial), 999);
    EXPECT_EQ((std::vector<std::int32_t>{read.mapNumber, read.x, read.y, read.clock}),
              (std::vector<std::int32_t>{33, -2, 17, 86400}));

    // A bag naming item 5000 and a count of 1500, written by hand.
    CNumber bigCount, noTotal;
    bigCount.Set(1500);
    // The layout is the total, the number of entries, then an id and a count for each. The map,
    // position and clock are left out because a plain CTrophy reads this one.
    BinaryWriter bad;
    bad.WriteNumber(noTotal);
    bad.WriteInt32(2);
    bad.WriteInt32(5000);
    bad.WriteNumber(bigCount);
    bad.WriteInt32(kMaterial);
    bad.WriteNumber(bigCount);
    CTrophy loaded;
    BinaryReader badReader(bad.Bytes());
    // An unknown item does not make the load fail. Its count must still be read past, or the entry
    // after it would start at the wrong byte. The 1500 of the known item is cut to 999 on the way
    // in.
    ASSERT_TRUE(loaded.Load(badReader, holds));
    EXPECT_EQ(loaded.entries.count(5000), 0u);
    EXPECT_EQ(loaded.GetCount(kMaterial), 999);
    EmptyIntoStock(*record, loaded);
    EXPECT_EQ(Stock(kMaterial), 999);

    // An entry count larger than the data holds is refused before anything is read.
    BinaryWriter lying;
    lying.WriteNumber(noTotal);
    // A million entries of 13 bytes each are announced, and none follow.
    lying.WriteInt32(1000000);
    CTrophy untouched;
    BinaryReader lyingReader(lying.Bytes());
    EXPECT_FALSE(untouched.Load(lyingReader, holds));
    EXPECT_TRUE(untouched.entries.empty());
}

}  // namespace
}  // namespace qm
