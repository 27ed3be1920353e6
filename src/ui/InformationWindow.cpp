/*
 * Runs queued notices through a window that slides in, holds and slides out, all driven by one
 * frame counter, tick. AddMessage starts the counter when the queue was empty; each Update
 * advances it and turns it into a position. At the end of a run the front code is popped and the
 * counter restarts. The derived windows keep this motion and replace the resting frame, the
 * drawing and the hooks ResetTicker or OnNoticeShown. Setup gives a window its size and opens it,
 * so it comes before the first notice.
 */
#include "ui/InformationWindow.h"

#include <string>

#include "platform/Text.h"
#include "sound/GameSound.h"
#include "ui/RowText.h"

namespace qm {

CAchievementWindow g_AchievementNotice;
CInformationWindow g_InfoTicker(true);

namespace {

constexpr int kNoticeFont = 0;
constexpr int kAchievementFont = 2;
constexpr Colour kInfoLabelColour = 0xff000080;
constexpr Colour kSlotColour = 0;  // the font slot's own colour
constexpr Colour kWarningColour = 0xffff0000;
constexpr Colour kMacroColour = 0xff0000ff;
constexpr int kNoticeTextX = 60;
constexpr int kAchievementSound = 1;
constexpr int kMacroKeyCount = 10;

AchievementNoticeLinks g_AchievementNoticeLinks;

}  // namespace

// Codes 3..15 are spare: they take their time slot and show nothing.
NoticeLine NoticeLineOf(std::int32_t code) {
    if (code == Notice::kAutosaveDone) return {"オートセーブしました。", kSlotColour};
    if (code == Notice::kAutosaveFailed) return {"オートセーブ出来ませんでした。", kWarningColour};
    if (code == Notice::kExposureWarning) return {"※注意※　「炙り出しの定理」発動中！", kWarningColour};
    // Code 16 gives (16 - 15) % 10 = 1 and code 25 gives 10 % 10 = 0.
    if (code >= Notice::kFirstMacro && code < Notice::kFirstSchedule)
        // The macro keys run 1..9 and then 0.
        return {FormatRowText("マクロ %d を実行しました。", (code - 15) % kMacroKeyCount), kMacroColour};
    if (code >= Notice::kFirstSchedule)
        return {FormatRowText("スケジュール %d が開始されました。", code - 31), kMacroColour};
    // Negative codes end here too. The text is blank, yet Draw still paints the window and its
    // label.
    return {"", kSlotColour};
}

void SetAchievementNoticeLinks(const AchievementNoticeLinks& links) { g_AchievementNoticeLinks = links; }
const AchievementNoticeLinks& LinkedAchievementNotice() { return g_AchievementNoticeLinks; }

// Leaves the queue alone: a notice already in it starts over, as the next Update raises tick from
// -1 to 0.
void CInformationWindow::Setup() {
    tick = -1;
    const Frame place = GetDefaultFrame();
    const Size size = GetDefaultSize();
    CPlaneWindow::Setup(place.x + place.dx, place.y + place.dy, size.width, size.height, kOpenFrame);
}

void CInformationWindow::AddMessage(std::int32_t code) {
    const bool wasIdle = queue.empty();
    // Pushed before ResetTicker runs, because CRareInfoWindow's override reads the front code.
    queue.push_back(code);
    if (wasIdle) ResetTicker();
}

void CInformationWindow::Clear() {
    queue.clear();
    tick = -1;
    // Update places nothing while the queue is empty, so the hidden position has to be set here.
    const Frame place = GetDefaultFrame();
    SetPosition(place.x + place.dx, place.y + place.dy);
}

void CInformationWindow::Update() {
    CPlaneWindow::Update();
    if (queue.empty()) {
        tick = -1;
        return;
    }
    ++tick;
    if (tick == 1) OnNoticeShown();
    PlaceForTick();
}

// Slides in over 24 frames, holds for 180, slides out over 24; then the next
// notice starts. Positions step by whole pixels (integer division).
void CInformationWindow::PlaceForTick() {
    const Frame place = GetDefaultFrame();
    if (tick < kSlideFrames) {
        // With dy = 50, tick 1 moves 2 pixels (50 / 24) and tick 23 moves 47; the hold branch
        // supplies the last 3.
        SetPosition(place.x + place.dx - tick * place.dx / kSlideFrames,
                    place.y + place.dy - tick * place.dy / kSlideFrames);
    } else if (tick < kHoldEnd) {
        SetPosition(place.x, place.y);
        // The next frame counts 205, the first step out. A notice with another waiting thus takes
        // 48 updates instead of 228.
        if (skipHold_ && queue.size() >= 2) tick = kHoldEnd;
    } else if (tick < kNoticeEnd) {
        const std::int32_t out = tick - kHoldEnd;
        SetPosition(place.x + out * place.dx / kSlideFrames, place.y + out * place.dy / kSlideFrames);
    } else {
        queue.pop_front();
        ResetTicker();
    }
}

// An idle ticker rests out of view: it draws nothing.
void CInformationWindow::Draw(Colour drawColour) {
    if (queue.empty()) return;
    CPlaneWindow::Draw(drawColour);
    DrawWindowText(*this, kNoticeFont, "INFO : ", 0, 0, kInfoLabelColour, TextFormat::Left);
    const NoticeLine notice = NoticeLineOf(queue.front());
    DrawWindowText(*this, kNoticeFont, notice.text.c_str(), kNoticeTextX, 0, notice.colour, TextFormat::Left);
}

void CAchievementWindow::OnNoticeShown() { PlaySe(kAchievementSound, false); }

void CAchievementWindow::Draw(Colour drawColour) {
    if (queue.empty()) return;
    CPlaneWindow::Draw(drawColour);
    DrawWindowText(*this, kAchievementFont, "冒険の記録を獲得！", 0, 0, kSlotColour, TextFormat::Left);
    const std::int32_t id = queue.front();
    if (g_AchievementNoticeLinks.row != nullptr) {
        if (CElement* row = g_AchievementNoticeLinks.row(id)) row->Draw(*this, 10, 15, 350, 0, 0);
    }
    if (g_AchievementNoticeLinks.valueText != nullptr)
        DrawWindowText(*this, kAchievementFont, g_AchievementNoticeLinks.valueText(id).c_str(), 20, 55,
                       kSlotColour, TextFormat::Right);
}

void CRareInfoWindow::ResetTicker() {
    CInformationWindow::ResetTicker();
    // Fetched once as a notice starts, so the row keeps the same flags for its whole run. The
    // empty test comes first because front() needs an element.
    rowFlags_ = !queue.empty() && content_.rowFlags != nullptr ? content_.rowFlags(queue.front()) : 0;
}

void CRareInfoWindow::Draw(Colour drawColour) {
    if (queue.empty()) return;
    CPlaneWindow::Draw(drawColour);
    DrawWindowText(*this, kAchievementFont, "討伐モンスター警報", 0, 0, kSlotColour, TextFormat::Left);
    if (content_.row == nullptr) return;
    if (CElement* row = content_.row(queue.front())) row->Draw(*this, 0, 20, 300, rowFlags_, 0);
}

void ResetInformationWindows() {
    // Assignment replaces queue, tick and placement, so Setup is needed again; the achievement
    // links are held apart and stay.
    g_AchievementNotice = CAchievementWindow();
    g_InfoTicker = CInformationWindow(true);
}

}  // namespace qm
