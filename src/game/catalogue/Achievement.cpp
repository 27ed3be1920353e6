#include "game/catalogue/Achievement.h"

#include "game/catalogue/AreaData.h"
#include "game/catalogue/RowText.h"
#include "platform/Text.h"

namespace qm {

std::array<CAchievementData, kAchievementCount> g_AchievementTable;

namespace {

constexpr std::uint32_t kBlack = 0xff000000;
constexpr std::uint32_t kGrey = 0xff808080;
constexpr int kTextIndent = 6;
constexpr int kDetailX = 80;

}  // namespace

AchievedText CAchievementData::FormatAchievedText(std::uint32_t state) const {
    const auto detail = static_cast<std::int32_t>((state >> 16) & 0xff);
    if ((flag & kUnnumbered) == 0)
        return {FormatRowText("Lv.%dで 【%s】 を達成！", detail, name.c_str()), (state & kGreyed) != 0 ? kGrey : kBlack};
    if (id != kRegionAchievementId) return {name, kBlack};
    const CRegionData* region = FindRegion(detail);
    const char* regionName = region != nullptr ? region->name.c_str() : "";
    return {FormatRowText("【%s】 にて%s", regionName, name.c_str()), kBlack};
}

void CAchievementData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    const int textY = y + GetTextYOffset(data);
    if (const std::uint32_t year = data & 0xffff; year != 0) {
        DrawWindowText(window, 0, FormatRowText("%d年", year).c_str(), x + kTextIndent, textY, kBlack,
                       TextFormat::Left);
        const AchievedText achieved = FormatAchievedText(data);
        DrawWindowText(window, 0, achieved.text.c_str(), x + kDetailX, textY, achieved.colour, TextFormat::Left);
        return;
    }
    const std::string shownNumber = (flag & kUnnumbered) != 0 ? "No.---" : FormatRowText("No.%d", number + 1);
    DrawWindowText(window, 0, shownNumber.c_str(), x + kTextIndent, textY, kBlack, TextFormat::Left);
    DrawWindowText(window, 0, (data & kHidden) != 0 ? "? ? ?" : GetText(), x + kDetailX, textY, kBlack,
                   TextFormat::Left);
}

}  // namespace qm
