#include "game/record/Bookmarks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "game/catalogue/PersonNameSet.h"
#include "game/record/DefaultNames.h"
#include "support/ScriptedDraws.h"
#include "support/MemberFixture.h"

namespace qm {
namespace {

class BookmarksTest : public test::MemberFixture {
protected:
    static constexpr std::int32_t kIronSword = 1;
    static constexpr std::int32_t kShield = 320;  // a shield: defence +2, evasion +10

    CBookmarkEquipSet& Bookmark(int job, int index) {
        return g_GameRecord.equipBookmarks[static_cast<std::size_t>(job * kBookmarksPerJob + index)];
    }
};

TEST_F(BookmarksTest, SavingTakesTheSwitchedOnSlotsOfTheUsableCount) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    CBookmarkEquipSet& saved = Bookmark(kWarrior, 1);
    saved.items[2] = 999;
    saved.switches[2] = 0;    // the armour slot keeps what the bookmark had
    m.equipment.items[1] = 7;  // past the one usable weapon slot
    SaveEquipBookmark(g_GameRecord, kWarrior * kBookmarksPerJob + 1, m);
    EXPECT_EQ(saved.items[0], kBronzeSword);
    EXPECT_EQ(saved.items[1], kNoItem);
    EXPECT_EQ(saved.items[2], 999);
    EXPECT_EQ(saved.items[6], kCarvedCharm);

    SaveEquipBookmark(g_GameRecord, kWarrior * kBookmarksPerJob + 3, m);  // the automatic one is not saved into
    EXPECT_EQ(Bookmark(kWarrior, 3).items[0], kNoItem);
}

TEST_F(BookmarksTest, LoadingMovesItemsAndMarksEachSlot) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    CBookmarkEquipSet& saved = Bookmark(kWarrior, 0);
    saved.items[0] = kIronSword;       // in the stock: changes
    saved.items[2] = kBronzeArmour;    // the same as worn: stays
    saved.items[6] = kShield;          // not in the stock: refused
    saved.items[7] = kNoItem;
    saved.switches[8] = 0;
    m.equipment.items[8] = 400;        // switched off: kept
    SetStock(kIronSword, 1);

    std::array<std::int32_t, kSavedEquipSlotCount> results{};
    LoadEquipBookmark(g_GameRecord, m, kWarrior * kBookmarksPerJob, true, results.data());
    EXPECT_EQ(m.equipment.items[0], kIronSword);
    EXPECT_EQ(m.equipment.items[2], kBronzeArmour);
    EXPECT_EQ(m.equipment.items[6], kNoItem);
    EXPECT_EQ(m.equipment.items[8], 400);
    EXPECT_EQ(Stock(kIronSword), 0);
    EXPECT_EQ(Stock(kBronzeSword), 1);
    EXPECT_EQ(Stock(kCarvedCharm), 1);
    EXPECT_EQ(Stock(kBronzeArmour), 0);
    EXPECT_EQ(results[0], kBookmarkSlotChanged);
    EXPECT_EQ(results[2], 0);
    EXPECT_EQ(results[6], kBookmarkSlotRefused);
    EXPECT_EQ(results[8], 0);

    // A preview on a copy moves nothing; the worn armour is no refusal there.
    CPlayerCharacter preview = m;
    results.fill(0);
    saved.items[0] = kBronzeSword;
    LoadEquipBookmark(g_GameRecord, preview, kWarrior * kBookmarksPerJob, false, results.data());
    EXPECT_EQ(results[0], kBookmarkSlotChanged);
    EXPECT_EQ(results[2], 0);
    EXPECT_EQ(Stock(kBronzeSword), 1);
    EXPECT_EQ(m.equipment.items[0], kIronSword);
}

// Taking a set on must not push a stock past 999 with the items it takes
// off: the whole load is refused, in the preview as in the real change, and
// the row whose item would overflow is marked.
TEST_F(BookmarksTest, LoadingThatWouldOverfillTheStockIsRefusedWhole) {
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    CBookmarkEquipSet& saved = Bookmark(kWarrior, 0);
    saved.items.fill(kNoItem);
    saved.items[0] = kIronSword;   // the bronze sword would go back to a full stock
    saved.items[6] = kShield;      // a change that alone would be fine
    SetStock(kBronzeSword, 999);
    SetStock(kIronSword, 1);
    SetStock(kShield, 1);
    const int bookmark = kWarrior * kBookmarksPerJob;

    CPlayerCharacter preview = m;
    std::array<std::int32_t, kSavedEquipSlotCount> results{};
    EXPECT_FALSE(LoadEquipBookmark(g_GameRecord, preview, bookmark, false, results.data()));
    EXPECT_EQ(preview.equipment.items[0], kBronzeSword);
    EXPECT_EQ(preview.equipment.items[6], kCarvedCharm);
    EXPECT_EQ(results[0], kBookmarkSlotRefused);
    EXPECT_EQ(results[6], 0);

    results.fill(0);
    EXPECT_FALSE(LoadEquipBookmark(g_GameRecord, m, bookmark, true, results.data()));
    EXPECT_EQ(m.equipment.items[0], kBronzeSword);
    EXPECT_EQ(m.equipment.items[2], kBronzeArmour);
    EXPECT_EQ(m.equipment.items[6], kCarvedCharm);
    EXPECT_EQ(m.equipmentChanged, 0);
    EXPECT_EQ(Stock(kBronzeSword), 999);
    EXPECT_EQ(Stock(kIronSword), 1);
    EXPECT_EQ(Stock(kShield), 1);
    EXPECT_EQ(Stock(kCarvedCharm), 0);
    EXPECT_EQ(results[0], kBookmarkSlotRefused);

    // Taking off and putting back the same item ends where it began: allowed,
    // and no sword is lost on the way through a full stock.
    saved.items[0] = kBronzeSword;
    saved.items[2] = kBronzeArmour;
    EXPECT_TRUE(LoadEquipBookmark(g_GameRecord, m, bookmark));
    EXPECT_EQ(m.equipment.items[0], kBronzeSword);
    EXPECT_EQ(m.equipment.items[6], kShield);
    EXPECT_EQ(Stock(kBronzeSword), 999);
    EXPECT_EQ(Stock(kShield), 0);
    EXPECT_EQ(Stock(kCarvedCharm), 1);
}

// The two-handed sword (13) refuses shields, so taking it up makes a worn
// shield fall off into the stock. A load refused for another slot (the
// bronze armour cannot go back to a full stock) must put that shield back on
// and take it out of the stock again: every item is worn or stocked exactly
// as often as before.
TEST_F(BookmarksTest, ARefusedLoadPutsBackWhatFellOffOtherSlots) {
    constexpr std::int32_t kTwoHandedSword = 13;
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    m.equipment.items[kFirstAccessorySlot] = kShield;
    m.ComputeBaseParams();
    ASSERT_EQ(m.equipment.items[kFirstAccessorySlot], kShield);
    CBookmarkEquipSet& saved = Bookmark(kWarrior, 0);
    saved.items.fill(kNoItem);
    saved.items[0] = kTwoHandedSword;
    saved.switches[kFirstAccessorySlot] = 0;  // the shield's slot is not part of the set
    SetStock(kTwoHandedSword, 1);
    SetStock(kShield, 5);
    SetStock(kBronzeArmour, 999);
    SetStock(kBronzeSword, 0);
    g_GameRecord.newItemMarks[kShield] = 1;

    std::array<std::int32_t, kSavedEquipSlotCount> results{};
    EXPECT_FALSE(LoadEquipBookmark(g_GameRecord, m, kWarrior * kBookmarksPerJob, true, results.data()));
    EXPECT_EQ(m.equipment.items[0], kBronzeSword);
    EXPECT_EQ(m.equipment.items[2], kBronzeArmour);
    EXPECT_EQ(m.equipment.items[kFirstAccessorySlot], kShield);
    EXPECT_EQ(Stock(kTwoHandedSword), 1);
    EXPECT_EQ(Stock(kShield), 5);
    EXPECT_EQ(Stock(kBronzeArmour), 999);
    EXPECT_EQ(Stock(kBronzeSword), 0);
    EXPECT_EQ(g_GameRecord.newItemMarks[kShield], 1);
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[2], kBookmarkSlotRefused);
}

// The warrior cannot wear the dwarf's clothes (291): a set that holds them
// puts them on and they fall straight off again. They are not worn, the row
// says so in the preview as in the real change, and no copy is lost.
TEST_F(BookmarksTest, AnItemThatFallsStraightOffIsNeitherWornNorLost) {
    constexpr std::int32_t kDwarfClothes = 291;
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    CBookmarkEquipSet& saved = Bookmark(kWarrior, 0);
    saved.items.fill(kNoItem);
    saved.items[0] = kBronzeSword;
    saved.items[2] = kDwarfClothes;
    saved.items[kFirstAccessorySlot] = kCarvedCharm;
    SetStock(kDwarfClothes, 2);
    SetStock(kBronzeArmour, 0);
    const int bookmark = kWarrior * kBookmarksPerJob;

    CPlayerCharacter preview = m;
    std::array<std::int32_t, kSavedEquipSlotCount> results{};
    EXPECT_TRUE(LoadEquipBookmark(g_GameRecord, preview, bookmark, false, results.data()));
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[2], kBookmarkSlotRefused);

    results.fill(0);
    EXPECT_TRUE(LoadEquipBookmark(g_GameRecord, m, bookmark, true, results.data()));
    EXPECT_EQ(m.equipment.items[0], kBronzeSword);
    EXPECT_EQ(m.equipment.items[2], kNoItem);
    EXPECT_EQ(m.equipment.items[kFirstAccessorySlot], kCarvedCharm);
    EXPECT_EQ(Stock(kDwarfClothes), 2);
    EXPECT_EQ(Stock(kBronzeArmour), 1);
    EXPECT_EQ(Stock(kBronzeSword), 0);
    EXPECT_EQ(Stock(kCarvedCharm), 0);
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[2], kBookmarkSlotRefused);
    EXPECT_EQ(results[kFirstAccessorySlot], 0);
}

// A shield outside the set falls off under the two-handed sword while the
// set names another shield: that copy goes into the stock and stays there.
TEST_F(BookmarksTest, ALoadKeepsWhatFellOffOtherSlotsInTheStock) {
    constexpr std::int32_t kTwoHandedSword = 13;
    CPlayerCharacter& m = Member(0);
    ASSERT_TRUE(m.CreateNew(0, kWarrior, 10, 15, -1));
    m.equipment.items[kFirstAccessorySlot] = kShield;
    m.ComputeBaseParams();
    CBookmarkEquipSet& saved = Bookmark(kWarrior, 0);
    saved.items.fill(kNoItem);
    saved.items[0] = kTwoHandedSword;
    saved.items[2] = kBronzeArmour;
    saved.items[kFirstAccessorySlot + 1] = kShield;
    saved.switches[kFirstAccessorySlot] = 0;
    SetStock(kTwoHandedSword, 1);
    SetStock(kShield, 4);
    SetStock(kBronzeSword, 0);
    SetStock(kBronzeArmour, 0);

    std::array<std::int32_t, kSavedEquipSlotCount> results{};
    EXPECT_TRUE(LoadEquipBookmark(g_GameRecord, m, kWarrior * kBookmarksPerJob, true, results.data()));
    EXPECT_EQ(m.equipment.items[0], kTwoHandedSword);
    EXPECT_EQ(m.equipment.items[kFirstAccessorySlot], kNoItem);
    EXPECT_EQ(m.equipment.items[kFirstAccessorySlot + 1], kNoItem);
    EXPECT_EQ(Stock(kShield), 5);
    EXPECT_EQ(Stock(kTwoHandedSword), 0);
    EXPECT_EQ(Stock(kBronzeSword), 1);
    EXPECT_EQ(Stock(kBronzeArmour), 0);
    EXPECT_EQ(results[kFirstAccessorySlot + 1], kBookmarkSlotRefused);
}

TEST_F(BookmarksTest, DefaultNamesAvoidThePartyAndNumberTheMachines) {
    const std::array<std::string_view, 2> names = {"アル", "ベナ"};
    g_PersonNameSets[0].lists[kMaleGivenNameList].assign(names.begin(), names.end());
    ASSERT_TRUE(Member(0).CreateNew(0, kWarrior, 1, 15, -1));
    Member(0).name = "アル";
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(MakeDefaultName(g_GameRecord, 0x100), "ベナ");

    g_GameRecord.nameSerial = 12;
    EXPECT_EQ(MakeDefaultName(g_GameRecord, 0x107), "12号機");

    // The record's year counters weigh the mixing: a draw above the
    // preferred set's excess over 20 keeps it; otherwise the sets are drawn
    // by their excesses (here 256 for set 1, 280 for set 4).
    g_GameRecord.counters.fill(0);
    g_GameRecord.counters[1] = 20;
    test::ScriptDraws({{5, 256}});
    EXPECT_EQ(ChooseNameSet(0x101, g_GameRecord), 1);
    g_GameRecord.counters[1] = 276;
    g_GameRecord.counters[4] = 300;
    test::ScriptDraws({{255, 256}, {300, 536}});
    EXPECT_EQ(ChooseNameSet(0x101, g_GameRecord), 4);
    test::ScriptDraws({{255, 256}, {255, 536}});
    EXPECT_EQ(ChooseNameSet(0x101, g_GameRecord), 1);
}

}  // namespace
}  // namespace qm
