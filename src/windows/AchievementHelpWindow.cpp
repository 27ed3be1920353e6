/*
 * Looks an achievement up once, when it is set, and draws from the results. SetEntry copies what
 * the game record holds into the window's fields, and Draw reads those fields, so a later change
 * in the record shows only after another SetEntry.
 */
#include "windows/AchievementHelpWindow.h"

#include "game/catalogue/Achievement.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "platform/Text.h"
#include "ui/HelpCategories.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr int kTextFont = 0;
constexpr int kNoteFont = 2;
constexpr Colour kTextColour = 0xff000000;
constexpr int kLabelX = 16, kColonX = 116, kValueX = 136;
constexpr int kRowPitch = 22;
constexpr int kFirstRowFromBottom = 96;  // the rows end near the window's foot

}  // namespace

void CAchievementHelpWindow::SetEntry(std::int32_t achievement, std::int32_t value) {
    const bool valid = achievement >= 0 && achievement < kAchievementSlotCount;
    // An id outside the table reaches the base as -1 and leaves `record` null, which stops Draw
    // after the base part.
    CHelpWindow::SetEntry(valid ? HelpCode(kAchievementHelpCategory, achievement) : -1, value);
    record = valid ? &g_AchievementTable[static_cast<std::size_t>(achievement)] : nullptr;
    // The search also runs for an invalid id, but `found` is read only once `obtained` has ruled
    // out end().
    const auto found = g_GameRecord.achievements.find(achievement);
    obtained = valid && found != g_GameRecord.achievements.end() ? 1 : 0;
    obtainedClock = obtained != 0 ? WholeOf(found->second.clock) : 0;
    obtainedVillageLevel = obtained != 0 ? WholeOf(found->second.value) : 0;
    secret = record != nullptr && record->IsCreditedById() ? 1 : 0;
}

void CAchievementHelpWindow::Draw(Colour frameColour) {
    CHelpWindow::Draw(frameColour);
    if (active == 0 || record == nullptr || secret != 0) return;
    if (obtained == 0) {
        DrawWindowText(*this, kTextFont, "この記録は未取得です。", 0, 0, kTextColour, TextFormat::Left);
        return;
    }
    int rowY = height - kFirstRowFromBottom;
    // Each call moves `rowY` on by 22: at the default height of 200 the rows stand at 104, 126 and
    // 148.
    const auto row = [&](const char* label, const std::string& value) {
        DrawWindowText(*this, kTextFont, label, kLabelX, rowY, kTextColour, TextFormat::Left);
        DrawWindowText(*this, kTextFont, "：", kColonX, rowY, kTextColour, TextFormat::Left);
        DrawWindowText(*this, kTextFont, value.c_str(), kValueX, rowY, kTextColour, TextFormat::Left);
        rowY += kRowPitch;
    };
    const std::string date = FormatGameDate(obtainedClock);
    const std::string realTime = std::string("(実時間") + FormatPlayTime(obtainedClock) + "相当)";
    // Drawn before the first row call moves `rowY`, so that it shares the date's line.
    DrawWindowText(*this, kNoteFont, realTime.c_str(), kValueX + 160, rowY + 2, kTextColour, TextFormat::Left);
    row("取得年月日", date);
    row("取得村レベル", FormatRowText("%d", obtainedVillageLevel));
    // Last, so leaving it out for no points makes no gap.
    if (record->points > 0) row("獲得功績点", FormatRowText("%d", record->points));
}

}  // namespace qm
