// The equipment list: which record each slot shows, the sections and the
// rows under their headings.
#include <gtest/gtest.h>

#include "game/catalogue/Catalogue.h"
#include "game/catalogue/ItemData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "windows/ItemListWindow.h"

namespace qm {
namespace {

class ItemListWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillItemTable();
        member_.equipment.items.fill(kNoItem);
        member_.slotCounts = {2, 1, 0, 3};  // one armour slot, no soul slots, three accessories
        member_.equipment.items[0] = 5;     // a weapon
        member_.equipment.items[3] = 230;   // armour in the second armour slot, beyond the member's one
        member_.equipment.items[6] = 330;   // an accessory
        g_GameRecord.soulSlotOpen = 0;      // no soul obtained yet
    }
    void TearDown() override { g_GameRecord.soulSlotOpen = 0; }

    test::CatalogueSnapshot catalogue_;  // the item table is pointed at its records here
    CPlayerCharacter member_;
    CItemListWindow list_;
};

TEST_F(ItemListWindowTest, SlotsShowTheirItemsAndEmptyOrLockedSlotsTheNoItemRecord) {
    list_.OpenEquipment(member_);
    EXPECT_EQ(list_.sectionSizes, (std::array<std::int32_t, 4>{2, 2, 0, 8}));
    ASSERT_EQ(list_.RowCount(), 12);
    EXPECT_EQ(list_.rows[0], FindItem(5));
    EXPECT_EQ(list_.rows[1], &g_NoItemRecord);  // empty
    EXPECT_EQ(list_.rows[3], &g_NoItemRecord);  // beyond the member's armour slots
    EXPECT_EQ(list_.rows[4], FindItem(330));    // accessories follow armour: no soul section

    member_.equipment.items[1] = 6;
    list_.SetEquipment();
    EXPECT_EQ(list_.rows[1], FindItem(6));
}

TEST_F(ItemListWindowTest, RowsSitUnderTheirSectionHeadings) {
    g_GameRecord.soulSlotOpen = 1;  // the souls' slot brings the soul section
    member_.slotCounts[2] = 1;
    list_.OpenEquipment(member_);
    ASSERT_EQ(list_.RowCount(), 14);
    const struct {
        std::int32_t row, offset;
    } cases[] = {{0, 12}, {1, 12}, {2, 28}, {4, 44}, {6, 60}, {13, 60}};
    for (const auto& c : cases) EXPECT_EQ(list_.GetRowOffset(c.row), c.offset) << "row " << c.row;
    // A point on the second heading picks nothing; just under it, the section's first row.
    const std::int32_t secondTop = 2 * list_.rowHeight + 28;
    EXPECT_EQ(list_.RowAtY(secondTop - 10), -1);
    EXPECT_EQ(list_.RowAtY(secondTop + 1), 2);
}

}  // namespace
}  // namespace qm
