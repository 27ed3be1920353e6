/*
 * Shows one macro command, or a schedule with its extra rows, and reports which part was clicked.
 * A setup stores the command and calls Refresh, which copies its texts into buffers owned by the
 * window; the row elements point at those buffers for good. HandleInput returns a MacroWindowHit
 * and, apart from the pause box, leaves the command unchanged, so the caller acts on the hit and
 * calls Refresh to show the result. The schedule window runs the command window's steps first and
 * adds its own.
 */
#include "windows/MacroFunctionWindow.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/macro/MacroParamInterface.h"
#include "platform/Cp932.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr Colour kGreyFrame = 0xff808080;
constexpr Colour kNoAlarmTint = 0xffb0b0b0;
constexpr int kOnOffBoxSize = 50;
constexpr std::int32_t kScheduleX = 300, kScheduleY = 100;
constexpr std::int32_t kExtraRowX = 200, kExtraRowWidth = 160;
constexpr std::int32_t kExtraRowYs[] = {160, 210, 260};
constexpr const char* kExtraLabels[] = {"アラーム", "同時に起動させるマクロ", "終了時に起動させるマクロ"};
constexpr const char* kNothing = " - - - ";

// Copies as much of `text` as fits, never half a two-byte character, always terminated.
template <std::size_t N>
void CopyWholeCharacters(std::array<char, N>& buffer, std::string_view text) {
    std::size_t length = 0;
    while (length < text.size()) {
        const bool twoBytes = IsCp932LeadByte(static_cast<unsigned char>(text[length]));
        const std::size_t size = twoBytes ? 2 : 1;
        // One byte is kept for the terminator. In a buffer of 32 that already holds 30 bytes, a
        // single byte still fits but a two-byte character does not. A lead byte at the very end of
        // the text is dropped as well.
        if (length + size > text.size() || length + size > N - 1) break;
        length += size;
    }
    std::copy_n(text.begin(), length, buffer.begin());
    buffer[length] = '\0';
}

// The text of a parameter, or nothing for a kind that takes none.
bool ParameterText(std::int32_t kind, std::int64_t value, std::string_view& text) {
    // text is left as it was in this case, so callers may use it only after a true result.
    if (kind == kParamNone) return false;
    const char* shown = GetMacroParamInterface(kind).GetValueText(value);
    // A missing text becomes an empty one, so the parameter still gets its row.
    text = shown != nullptr ? shown : "";
    return true;
}

// The definition rows are shared constant tables, drawn through the element
// interface, which does not change them.
CElement* RowOf(const CMacroData& row) { return const_cast<CMacroData*>(&row); }

}  // namespace

// --- The command window -----------------------------------------------------

CMacroFunctionWindow::CMacroFunctionWindow() {
    // Bound once: Refresh rewrites the buffers in place and the pointers stay good. A copied
    // window would point into the buffers of the first, hence the deleted copy operations.
    conditionRow.text = conditionText.data();
    actionRow.text = actionText.data();
    const std::int32_t ys[] = {-8, 24, 56};
    const std::int32_t xs[] = {50, 100, 100};
    for (std::size_t i = 0; i < selects.size(); ++i) {
        selects[i].x = xs[i];
        selects[i].y = ys[i];
        selects[i].width = 360;
    }
}

void CMacroFunctionWindow::SetupFunction(std::int32_t number, std::int32_t atX, std::int32_t atY,
                                         CMacroFunction* shown) {
    macroNumber = number;
    macro = shown;
    Setup(atX, atY, kWidth, kHeight);
    // This is a virtual call: for a schedule window it runs the schedule's own Refresh, so
    // whatever that reads must be set before.
    Refresh();
}

void CMacroFunctionWindow::Refresh() {
    // Texts and rows are emptied first, so that no command, or one with fewer parameters, shows
    // nothing left from the last.
    conditionText[0] = actionText[0] = '\0';
    for (CSelectElement& select : selects) select.element = nullptr;
    if (macro == nullptr) return;
    const CMacroData& info = macro->GetInfo();
    selects[0].element = RowOf(info);
    std::string_view text;
    if (ParameterText(info.firstKind, macro->firstParameter, text)) {
        // The text is copied before the second parameter is asked for, so the window does not
        // depend on how long the returned string lives.
        CopyWholeCharacters(conditionText, text);
        selects[1].element = &conditionRow;
    }
    if (ParameterText(info.secondKind, macro->secondParameter, text)) {
        CopyWholeCharacters(actionText, text);
        selects[2].element = &actionRow;
    }
}

std::int32_t CMacroFunctionWindow::HandleInput(bool mouseEnabled) {
    Update();
    if (macro == nullptr) return MacroWindowHit::None;
    // The index is returned as the hit itself, so the order of selects has to match Function,
    // FirstParameter and SecondParameter, 0 to 2.
    for (std::size_t i = 0; i < selects.size(); ++i)
        if (selects[i].CheckClick(*this, mouseEnabled)) return static_cast<std::int32_t>(i);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    // The on/off box is tested in screen coordinates from the window's corner, its right and lower
    // edges excluded. With the mouse disabled, over is false and the hover goes out.
    const bool over = mouseEnabled && g_Input->restingX >= left && g_Input->restingX < left + kOnOffBoxSize &&
                      g_Input->restingY >= top && g_Input->restingY < top + kOnOffBoxSize;
    // The old hover state is compared before it is replaced, so the sound plays on entering the
    // box and not on each frame over it.
    if (over && onOffHover == 0) PlayMenuSound(kSoundHover);
    onOffHover = over ? 1 : 0;
    // The click is only reported; enabled keeps its value here.
    if (over && g_Input->buttons[Button::Decide] == 1) return MacroWindowHit::OnOff;
    return MacroWindowHit::None;
}

bool CMacroFunctionWindow::IsGreyed() const {
    // The null test must stay first, as the other two read through the pointer.
    return macro == nullptr || !macro->enabled || macro->function == kMacroNone;
}

void CMacroFunctionWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(IsGreyed() ? kGreyFrame : drawColour);
    // Drawing is relative to the interior, so -16 reaches back to the window's corner.
    if (onOffHover != 0) FillWindowRect(*this, -16, -16, kOnOffBoxSize, 34, kHoverBoxColour);
    DrawWindowBitmapText(*this, macro != nullptr && macro->enabled ? "ON" : "OFF", -4, -4);
    for (const CSelectElement& select : selects) select.Draw(*this, 0);
}

// --- The schedule window ----------------------------------------------------

CScheduleWindow::CScheduleWindow() {
    // The command window's constructor has already placed its three rows; these come below them,
    // each bound to its own text buffer.
    for (std::size_t i = 0; i < extraSelects.size(); ++i) {
        extraRows[i].text = extraTexts[i].data();
        extraSelects[i].x = kExtraRowX;
        extraSelects[i].y = kExtraRowYs[i];
        extraSelects[i].width = kExtraRowWidth;
    }
    pauseBox.label = "開始時の一時停止";
    pauseBox.x = 10;
    pauseBox.y = 120;
    pauseBox.width = 240;
    pauseBox.fontSlot = 0;
    // The box works on the window's byte and not on the schedule, so Refresh copies the flag in
    // and HandleInput copies it out.
    pauseBox.flag = &pauseFlag;
}

void CScheduleWindow::SetupSchedule(CSchedule* shown) {
    // Set before SetupFunction, which already calls Refresh and would otherwise show the previous
    // schedule's rows.
    schedule = shown;
    SetupFunction(0, kScheduleX, kScheduleY, shown);
    // SetupFunction has opened the window at the command's height of 115; this second setup gives
    // it the schedule's 340.
    Setup(kScheduleX, kScheduleY, kWidth, kScheduleHeight);
}

void CScheduleWindow::Refresh() {
    CMacroFunctionWindow::Refresh();
    for (CSelectElement& select : extraSelects) select.element = nullptr;
    // Cleared ahead of the null test, so a window without a schedule shows neither an old mark nor
    // old rows.
    pauseFlag = 0;
    if (schedule == nullptr) return;
    pauseFlag = schedule->pauseOnStart ? 1 : 0;
    // Numbers from a save are checked before they name anything.
    const std::int32_t alarm = schedule->alarm;
    // Alarms count from 1 and the number indexes the list directly, so 0 means none and
    // kAlarmCount itself is still valid.
    const bool alarmNamed = alarm >= 1 && alarm <= kAlarmCount;
    CopyWholeCharacters(extraTexts[0], alarmNamed ? g_AlarmList[static_cast<std::size_t>(alarm)].text : kNothing);
    const std::int32_t macros[] = {schedule->macroOnStart, schedule->macroOnEnd};
    for (std::size_t i = 0; i < 2; ++i) {
        const char* name = IsMacroIndex(macros[i]) ? g_MacroKeyList[static_cast<std::size_t>(macros[i])].text : kNothing;
        // Text 0 belongs to the alarm, so the two macros go to 1 and 2. Names longer than 31 bytes
        // are cut at a whole character.
        CopyWholeCharacters(extraTexts[i + 1], name);
    }
    for (std::size_t i = 0; i < extraSelects.size(); ++i) extraSelects[i].element = &extraRows[i];
}

std::int32_t CScheduleWindow::HandleInput(bool mouseEnabled) {
    const std::int32_t hit = CMacroFunctionWindow::HandleInput(mouseEnabled);
    // A hit in the command part wins, and the schedule's parts are then not examined in this
    // frame.
    if (hit != MacroWindowHit::None || schedule == nullptr) return hit;
    if (pauseBox.CheckClick(*this, mouseEnabled)) {
        // The box shows the schedule's own flag, so the click changes it there too.
        schedule->pauseOnStart = pauseFlag != 0;
        return MacroWindowHit::PauseOnStart;
    }
    for (std::size_t i = 0; i < extraSelects.size(); ++i)
        if (extraSelects[i].CheckClick(*this, mouseEnabled)) return MacroWindowHit::Alarm + static_cast<std::int32_t>(i);
    return MacroWindowHit::None;
}

// skip
void CScheduleWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CMacroFunctionWindow::Draw(drawColour);
    if (schedule == nullptr) return;
    pauseBox.Draw(*this);
    for (std::size_t i = 0; i < extraSelects.size(); ++i) {
        DrawWindowText(*this, kRowFont, kExtraLabels[i], 10, extraSelects[i].y + kRowTextTop, 0, TextFormat::Left);
        const bool noAlarm = i == 0 && (schedule->alarm < 1 || schedule->alarm > kAlarmCount);
        extraSelects[i].Draw(*this, noAlarm ? kNoAlarmTint : 0);
    }
}

}  // namespace qm
