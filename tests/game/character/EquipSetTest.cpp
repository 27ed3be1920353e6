/*
 * Checks the byte form of worn equipment: Save writes fourteen four-byte items, and Load is told
 * how many slots the file holds, so files with fewer or more slots are still read in step. A set
 * has fifteen slots, the last of which is not saved and is emptied by Load. CBookmarkEquipSet adds
 * one switch byte per saved slot, placed after the items.
 */
#include "game/character/EquipSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/record/BinaryIO.h"

namespace qm {
namespace {

using Bytes = std::vector<std::uint8_t>;

void AppendInt(Bytes& bytes, std::int32_t value) {
    // The bits go out lowest byte first, so 300 becomes 2C 01 00 00.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
}

CEquipSet Numbered() {
    CEquipSet set;
    for (std::size_t slot = 0; slot < set.items.size(); ++slot) set.items[slot] = static_cast<std::int32_t>(100 + slot);
    return set;
}

TEST(EquipSetTest, SavesFourteenSlotsAndReadsThemBack) {
    const CEquipSet worn = Numbered();
    BinaryWriter out;
    worn.Save(out);
    Bytes expected;
    for (std::int32_t item = 100; item < 114; ++item) AppendInt(expected, item);
    EXPECT_EQ(out.Bytes(), expected);  // the ninth accessory (114) is never written

    CEquipSet read = Numbered();
    // The fifteenth slot is filled beforehand to show that Load empties it, though the file has no
    // value for it.
    read.items[14] = 300;
    BinaryReader in(out.Bytes());
    read.Load(in, kSavedEquipSlotCount);
    EXPECT_EQ(in.Remaining(), 0u);
    for (int slot = 0; slot < kSavedEquipSlotCount; ++slot) EXPECT_EQ(read.items[static_cast<std::size_t>(slot)], 100 + slot);
    EXPECT_EQ(read.items[14], kNoItem);
}

TEST(EquipSetTest, OlderFilesWithFewerSlotsLeaveTheRestAsTheyWere) {
    Bytes file;
    for (std::int32_t item : {1, 2, 3, 4, 5, 6, 7, 8}) AppendInt(file, item);  // six slots and two accessories
    CEquipSet read = Numbered();
    BinaryReader in(file);
    read.Load(in, 8);
    EXPECT_EQ(in.Remaining(), 0u);
    const std::array<std::int32_t, kEquipSlotCount> expected = {1, 2, 3, 4, 5, 6, 7, 8, 108, 109, 110, 111, 112, 113,
                                                                kNoItem};
    EXPECT_EQ(read.items, expected);

    // A count below six still reads the six fixed slots.
    BinaryReader six(file);
    read.Load(six, 2);
    // Eight items are 32 bytes and the six fixed slots take 24, which leaves 8 despite the count
    // of 2.
    EXPECT_EQ(six.Remaining(), 8u);
}

TEST(EquipSetTest, SlotsPastTheFourteenthAreReadAndDropped) {
    Bytes file;
    for (std::int32_t item = 0; item < 16; ++item) AppendInt(file, item);
    // A marker after the sixteen items: reading it next proves that items 14 and 15 were consumed,
    // not left in the stream.
    file.push_back(0xEE);
    CEquipSet read;
    BinaryReader in(file);
    read.Load(in, 16);
    EXPECT_EQ(read.items[13], 13);
    EXPECT_EQ(read.items[14], kNoItem);
    EXPECT_EQ(in.ReadUint8(), 0xEE);
}

TEST(EquipSetTest, BookmarkKeepsItsSwitches) {
    CBookmarkEquipSet bookmark;
    bookmark.items.fill(7);
    bookmark.switches.fill(0);
    // Clear empties the items but turns the switches on, so both are given other values first.
    bookmark.Clear();
    for (std::uint8_t on : bookmark.switches) EXPECT_EQ(on, 1);
    for (std::int32_t item : bookmark.items) EXPECT_EQ(item, kNoItem);

    bookmark.items[3] = 250;
    bookmark.switches[5] = 0;
    BinaryWriter out;
    bookmark.Save(out);
    ASSERT_EQ(out.Bytes().size(), 14u * 4 + 14);
    // The switches follow the 56 bytes of items, so switch 5 is at offset 61 of 70.
    EXPECT_EQ(out.Bytes()[14 * 4 + 5], 0);

    CBookmarkEquipSet read;
    BinaryReader in(out.Bytes());
    read.Load(in, kSavedEquipSlotCount);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(read.items[3], 250);
    EXPECT_EQ(read.switches, bookmark.switches);

    // A file of ten slots holds ten switches; the others keep theirs.
    Bytes file;
    for (int slot = 0; slot < 10; ++slot) AppendInt(file, kNoItem);
    for (int slot = 0; slot < 10; ++slot) file.push_back(0);
    CBookmarkEquipSet older;
    BinaryReader olderIn(file);
    older.Load(olderIn, 10);
    EXPECT_EQ(olderIn.Remaining(), 0u);
    EXPECT_EQ(older.switches[9], 0);
    EXPECT_EQ(older.switches[10], 1);
}

}  // namespace
}  // namespace qm
