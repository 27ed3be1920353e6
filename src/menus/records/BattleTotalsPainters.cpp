/*
 * Draws the figures of one member slot as right-aligned columns. The two average classes hold the
 * column layout and get their numbers from the virtual GetValue and GetEffectiveValue, so a new
 * statistic only has to supply those and a width. The remaining painters lay out a largest hit or
 * a list of states by themselves.
 */
#include "menus/records/BattleTotalsPainters.h"

#include <cmath>
#include <cstddef>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "platform/Text.h"
#include "ui/RowText.h"
#include "windows/HelpFormatters.h"

namespace qm {

namespace {

constexpr int kFiguresFont = 2;
constexpr int kShownStates = 9;

// Here x counts inward from the right, so a larger x lies further left and subtracting from x
// moves a column to the right.
void Right(const CPlaneWindow& window, const std::string& text, int x, int y) {
    DrawWindowText(window, kFiguresFont, text.c_str(), x, y, 0, TextFormat::Right);
}

// Kinds outside the table, negative ones included, get a placeholder name instead of an invalid
// index.
const char* EnemyName(std::int32_t kind) {
    if (kind < 0 || kind >= kEnemyJobCount) return "? ? ?";
    return g_EnemyJobTable[static_cast<std::size_t>(kind)].GetText();
}

}  // namespace

std::string FormatShownTotal(std::int32_t value) {
    return FormatRowText("%d pt", value >= kShownTotalCap ? kShownTotalCap : value);
}

std::string FormatPerSecond(std::int32_t value, std::int32_t frames) {
    if (frames == 0) return "--- pt/s";
    // 1000 points in 450 frames give 133.33, shown as 133. The product is taken in double, because
    // value * 60 would overflow 32 bits from about 35.8 million.
    const double rate = std::trunc(static_cast<double>(value) * 60.0 / frames);
    return FormatRowText("%d pt/s", static_cast<int>(rate));
}

void IBCWinFunc_Average::DrawHeader(const CPlaneWindow& window, int x, int y) const {
    Right(window, "合計", x - 90, y);
    Right(window, "平均(毎秒)", x - GetWidth() + 220, y);
}

// With x and width both 660 the total ends at 560, the brackets at 440 and 220, and the rate
// between them at 350.
void IBCWinFunc_Average::DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x, int y) const {
    const int width = GetWidth();
    Right(window, FormatShownTotal(GetValue(slot)), x - 100, y);
    Right(window, "(", x - width / 3, y);
    Right(window, FormatPerSecond(GetValue(slot), slot.frames), x - width / 3 - 90, y);
    Right(window, ")", x - width + 220, y);
}

void IBCWinFunc_AverageDouble::DrawHeader(const CPlaneWindow& window, int x, int y) const {
    IBCWinFunc_Average::DrawHeader(window, x, y);
    Right(window, "・", x - 115, y);
    Right(window, "実効値", x - 190, y);
}

void IBCWinFunc_AverageDouble::DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x,
                                          int y) const {
    // The base draws the total, rate and brackets, and the effective figures go into the gaps it
    // leaves. With x 660 they end at 460 and 230, the latter just inside the closing bracket at
    // 220.
    IBCWinFunc_Average::DrawValues(slot, window, x, y);
    Right(window, "・", x - 115, y);
    Right(window, FormatShownTotal(GetEffectiveValue(slot)), x - 200, y);
    Right(window, "・", x - 340, y);
    Right(window, FormatPerSecond(GetEffectiveValue(slot), slot.frames), x - 430, y);
}

void CBCWinFunc_MaxDamage::DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x,
                                      int y) const {
    Right(window, FormatRowText("%d pt", slot.maxTaken), x - 85, y);
    // Without a hit the enemy and action fields are not read, and only "0 pt" or the stored figure
    // stands in the row.
    if (slot.maxTaken <= 0) return;
    Right(window, EnemyName(slot.maxTakenEnemy), x - 270, y);
    if (slot.maxTakenAction < 0) return;
    Right(window, "-", x - 290, y);
    // An action beyond the table (a damaged record) is named by nothing.
    const char* action = slot.maxTakenAction < kComSkillCount
                             ? g_ComSkillTable[static_cast<std::size_t>(slot.maxTakenAction)].GetText()
                             : "";
    Right(window, FormatRowText("「%s」", action), x - 430, y);
}

void CBCWinFunc_BadStatus::DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x,
                                      int y) const {
    const std::string names =
        slot.badStates == 0
            ? std::string("---")
            : StripMarkupTags(FormatStatusMaskFrom(static_cast<std::uint32_t>(slot.badStates), 0, kShownStates));
    // Left-aligned text counts x from the other side, so the inset is converted: a window 700 wide
    // with x 660 starts the names at 70.
    DrawWindowText(window, kFiguresFont, names.c_str(), window.width - x + 30, y, 0, TextFormat::Left);
}

}  // namespace qm
