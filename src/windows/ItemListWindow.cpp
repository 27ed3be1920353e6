/*
 * Turns a member's equipment into one flat run of rows and lays headings between its sections.
 * OpenEquipment fixes the member and the section sizes, so it has to come before the other methods
 * have anything to work on. ForEachSection derives each section's first row and pixel offset from
 * those sizes; drawing, row placement and hit testing all go through it, which keeps the three in
 * agreement.
 */
#include "windows/ItemListWindow.h"

#include <algorithm>
#include <vector>

#include "game/catalogue/ItemData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "platform/Text.h"

namespace qm {
namespace {

constexpr std::int32_t kListX = 350, kListY = 140, kListWidth = 300;
constexpr std::int32_t kItemHeadingHeight = 16;
constexpr std::int32_t kFirstRowOffset = 12;

// Slots per section and where the section starts in the equipment set.
constexpr std::array<std::int32_t, CItemListWindow::kSectionCount> kSectionSlots = {2, 2, 2, 8};
constexpr std::array<std::int32_t, CItemListWindow::kSectionCount> kFirstSlot = {0, 2, 4, 6};
constexpr std::array<const char*, CItemListWindow::kSectionCount> kHeadings = {"Weapon", "Armor", "Soul",
                                                                               "Accessory"};
constexpr int kSoulSection = 2;

}  // namespace

template <class F>
void CItemListWindow::ForEachSection(F&& visit) const {
    // first counts rows, offset counts pixels. With every section open they run 0/12, 2/28, 4/44
    // and 6/60; without souls the accessories move up to 4/44, since a skipped section adds
    // neither rows nor a heading.
    std::int32_t first = 0, offset = kFirstRowOffset;
    for (int s = 0; s < kSectionCount; ++s) {
        const std::int32_t size = sectionSizes[static_cast<std::size_t>(s)];
        if (size <= 0) continue;
        visit(s, Section{first, size, offset});
        first += size;
        offset += kItemHeadingHeight;
    }
}

void CItemListWindow::OpenEquipment(const CPlayerCharacter& member) {
    // Only the pointer is kept, so the member has to outlive its use by this window.
    character = &member;
    sectionSizes = kSectionSlots;
    // A size of zero is what hides the section. It must be set before EquippedRows runs, which
    // then builds 12 rows instead of 14.
    if (g_GameRecord.soulSlotOpen == 0) sectionSizes[kSoulSection] = 0;
    const std::vector<CElement*> equipped = EquippedRows();
    const auto count = static_cast<std::int32_t>(equipped.size());
    OpenWithPointers(kListX, kListY, kListWidth, equipped, {}, count, count, {}, true);
    std::int32_t headings = 0;
    ForEachSection([&headings](int, const Section&) { ++headings; });
    // The headings need room beyond the rows: 64 pixels for four sections, 48 for three.
    height += headings * kItemHeadingHeight;
}

void CItemListWindow::SetEquipment() {
    if (character != nullptr) SetRowsFromList(EquippedRows());
}

std::vector<CElement*> CItemListWindow::EquippedRows() const {
    std::vector<CElement*> equipped;
    for (int s = 0; s < kSectionCount; ++s) {
        const auto section = static_cast<std::size_t>(s);
        for (std::int32_t i = 0; i < sectionSizes[section]; ++i) {
            // The slot comes from kFirstSlot and not from a running row number, so the accessories
            // are still read from slot 6 on when the souls are hidden.
            const std::int32_t itemId = i < character->slotCounts[section]
                                            ? character->equipment.items[static_cast<std::size_t>(kFirstSlot[section] + i)]
                                            : kNoItem;
            CItemData* item = FindItem(itemId);
            equipped.push_back(item != nullptr ? item : &g_NoItemRecord);
        }
    }
    return equipped;
}

void CItemListWindow::Draw(Colour drawColour) {
    CListWindow::Draw(drawColour);
    if (active == 0 || rows.empty()) return;
    const int scrolled = static_cast<int>(scroll);
    ForEachSection([&](int s, const Section& section) {
        // The rule lies 12 pixels above the section's first row and the heading text 24 above it.
        const int rowTop = rowHeight * section.first - scrolled + section.offset - 8;
        FillWindowRect(*this, 0, rowTop - 4, width / 3, 2, kRowSubduedColour);
        DrawWindowText(*this, kRowSmallFont, kHeadings[static_cast<std::size_t>(s)], 4, rowTop - kItemHeadingHeight,
                       kRowTextColour, TextFormat::Left);
    });
}

std::int32_t CItemListWindow::GetRowOffset(std::int32_t row) const {
    std::int32_t offset = 0;
    ForEachSection([&](int, const Section& section) {
        // The last section that starts at or before the row wins: with all sections open, row 5
        // ends on the souls' offset, 44.
        if (row >= section.first) offset = section.offset;
    });
    return offset;
}

// A point on a heading selects nothing; a point in a section picks one of its rows.
std::int32_t CItemListWindow::RowAtY(std::int32_t rowY) const {
    std::int32_t found = -1;
    bool done = false;
    ForEachSection([&](int, const Section& section) {
        if (done) return;
        const std::int32_t top = section.first * rowHeight + section.offset;
        // With rows 30 high the armour starts at 88. Points 68 to 71 were already claimed by the
        // weapons, 72 to 83 select nothing, and 84 to 87 fall through to the clamp, which lifts
        // them to row 2.
        if (rowY + 4 >= top - kItemHeadingHeight && rowY + 4 < top) {
            found = -1;
            done = true;
            return;
        }
        // The clamp also gives a point below the last section that section's last row.
        found = std::clamp((rowY - section.offset) / rowHeight, section.first, section.first + section.size - 1);
        done = rowY < top + section.size * rowHeight;
    });
    return found;
}

}  // namespace qm
