/*
 * Draws achievement rows and finds an achievement by what triggers it. A row's data word holds the
 * year in its low 16 bits and a detail number in bits 16 to 23, next to flag bits. Draw uses the
 * year to choose between the reached and unreached layouts, and FormatAchievedText words the
 * reached one.
 */
#include "game/catalogue/Achievement.h"

#include "game/catalogue/AreaData.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {

std::array<CAchievementData, kAchievementSlotCount> g_AchievementTable;
AchievementTriggerMap g_AchievementTriggers;

namespace {

constexpr int kDetailX = 80;

}  // namespace

AchievedText CAchievementData::FormatAchievedText(std::uint32_t state) const {
    // The detail is a level in the numbered wording and a region number for kDiedAchievementId.
    const auto detail = static_cast<std::int32_t>((state >> 16) & 0xff);
    if (!IsCreditedById())
        return {FormatRowText("Lv.%dで 【%s】 を達成！", detail, name.c_str()),
                (state & kGreyed) != 0 ? kRowSubduedColour : kRowTextColour};
    if (id != kDiedAchievementId) return {name, kRowTextColour};
    const CRegionData* region = FindRegion(detail);
    const char* regionName = region != nullptr ? region->name.c_str() : "";
    return {FormatRowText("【%s】 にて%s", regionName, name.c_str()), kRowTextColour};
}

void CAchievementData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    const int textY = y + GetTextYOffset(data);
    // Year 0 means not reached. For example, 0x000503e9 is year 1001 with detail 5.
    if (const std::uint32_t year = data & 0xffff; year != 0) {
        DrawWindowText(window, kRowFont, FormatRowText("%d年", year).c_str(), x + kRowTextIndent, textY,
                       kRowTextColour, TextFormat::Left);
        const AchievedText achieved = FormatAchievedText(data);
        DrawWindowText(window, kRowFont, achieved.text.c_str(), x + kDetailX, textY, achieved.colour,
                       TextFormat::Left);
        return;
    }
    // The stored number counts from 0, the shown one from 1.
    const std::string shownNumber = IsCreditedById() ? "No.---" : FormatRowText("No.%d", number + 1);
    DrawWindowText(window, kRowFont, shownNumber.c_str(), x + kRowTextIndent, textY, kRowTextColour,
                   TextFormat::Left);
    // The hidden flag masks the name only here; a reached row has already returned with its full
    // text.
    DrawWindowText(window, kRowFont, (data & kHidden) != 0 ? "? ? ?" : GetText(), x + kDetailX, textY,
                   kRowTextColour, TextFormat::Left);
}

// Returns null when no trigger matches the kind and value.
const CAchievementData* FindAchievement(std::uint8_t kind, std::uint32_t value) {
    const auto entry = g_AchievementTriggers.find(AchievementKey(kind, value));
    if (entry == g_AchievementTriggers.end()) return nullptr;
    // The map stores table rows; they must be below kAchievementSlotCount, as the index is not
    // checked.
    return &g_AchievementTable[static_cast<std::size_t>(entry->second)];
}

}  // namespace qm
