/*
 * Draws a status condition, either as a list row or as a bare icon, from its record and a data
 * word that packs remaining time and source. CStatusData::Draw uses DrawStatusIcon for the row's
 * icon and writes time and source as text; DrawStatusIcon called without a window can put the time
 * on the icon in digits instead. The record's flag bits decide which of these appear and how the
 * source number is read.
 */
#include "game/catalogue/StatusData.h"

#include <algorithm>
#include <cstdio>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementData.h"
#include "game/catalogue/ItemData.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {
namespace {

constexpr std::uint32_t kNoSource = 0xffffff;
constexpr std::uint32_t kUnknownTime = 255;
constexpr int kTimeColumn = -20;
constexpr int kSourceColumn = 50;  // left of the time

// The small digits of the system sheet's bitmap font, drawn at their own size.
constexpr int kDigitWidth = 8, kDigitHeight = 12, kDigitCellsPerRow = 32, kDigitFontTop = 52;

// The font sheet is laid out by character code, 32 cells to a row. Digit 5 is code 53, so row 1,
// column 21, which puts its cell at x 168, y 64.
void DrawDigit(int digit, int x, int y) {
    const int cell = '0' + digit;
    DrawTextureRect(g_SystemTexture, 0, cell % kDigitCellsPerRow * kDigitWidth,
                    kDigitFontTop + cell / kDigitCellsPerRow * kDigitHeight, kDigitWidth, kDigitHeight, x, y,
                    kDigitWidth, kDigitHeight, {kUntinted, kUntinted, kUntinted, kUntinted});
}

// The name of the command skill or item a status came from.
const char* SkillOrItemName(std::uint32_t source) {
    // Skills and items share one number range, skills first, so the order of these tests decides
    // which table a source is looked up in.
    if (source < static_cast<std::uint32_t>(kComSkillCount)) return g_ComSkillTable[source].GetText();
    if (source < static_cast<std::uint32_t>(kFirstMaterialId)) {
        if (const CItemData* item = FindItem(static_cast<std::int32_t>(source))) return item->GetText();
    }
    return "---";
}

}  // namespace

std::array<CStatusData, kStatusCount> g_StatusTable;

int CStatusData::IconFor(std::uint32_t source) const {
    if ((statusFlags & kIconByElement) == 0) return id;
    // The element is the low byte of the source. Element 2 on status 10 gives 10 + (2 + 5) * 100 =
    // 710.
    return id + static_cast<int>((source & 0xff) + 5) * 100;
}

void CStatusData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawRowMarker(window, x, y, width, GetRowHeight(data));
    DrawWindowText(window, kRowFont, GetText(), x + kRowIconTextIndent, y + kRowTextTop, kRowTextColour,
                   TextFormat::Left);
    DrawStatusIcon(*this, data, &window, x, y, false);
    const int right = RowRightBase(window, x, width);
    const std::uint32_t time = TimeOf(data);
    if (time >= 1 && (statusFlags & kHideTime) == 0) {
        char timeText[16] = "??? s";
        if (time != kUnknownTime) std::snprintf(timeText, sizeof timeText, "%u s", time);
        DrawWindowText(window, kRowFont, timeText, right + kTimeColumn, y + kRowTextTop, kRowTextColour,
                       TextFormat::Right);
    }
    const std::uint32_t source = SourceOf(data);
    char sourceText[128];
    if ((statusFlags & kSourceIsSkillOrItem) != 0) {
        std::snprintf(sourceText, sizeof sourceText, "( %s )", SkillOrItemName(source));
    } else if (source != kNoSource && (statusFlags & kShowSource) != 0) {
        if ((statusFlags & kIconByElement) == 0)
            std::snprintf(sourceText, sizeof sourceText, "( %u )", source);
        else  // an element index past the table names nothing
            std::snprintf(sourceText, sizeof sourceText, "( %s )",
                          source < static_cast<std::uint32_t>(kElementCount) ? g_ElementTable[source].GetText()
                                                                             : "---");
    } else {
        // Leaves before the draw below, because sourceText has not been filled on this path.
        return;
    }
    DrawWindowText(window, kRowSmallFont, sourceText, right + kSourceColumn, y + kRowTextTop, kRowTextColour,
                   TextFormat::Right);
}

void DrawStatusIcon(const CStatusData& status, std::uint32_t data, const CPlaneWindow* window, int x, int y,
                    bool digits) {
    DrawIcon(g_StatusIconTexture, window, status.IconFor(CStatusData::SourceOf(data)), x, y, kUntinted);
    if (window != nullptr || !digits || (status.statusFlags & CStatusData::kTimeOnIcon) == 0) return;
    const int time = std::min<int>(static_cast<int>(CStatusData::TimeOf(data)), 99);
    const int right = x + kIconCellSize, top = y + kIconCellSize - kDigitHeight;
    // Digits fill from the right: 37 puts 7 in the last cell and 3 in the one before, while 5
    // draws a single cell with no leading zero.
    DrawDigit(time % 10, right - kDigitWidth, top);
    if (time >= 10) DrawDigit(time / 10, right - 2 * kDigitWidth, top);
}

}  // namespace qm
