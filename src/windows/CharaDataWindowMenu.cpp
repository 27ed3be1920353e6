#include "windows/CharaDataWindowMenu.h"

#include <algorithm>
#include <string>

#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"
#include "windows/InteriorTargets.h"

namespace qm {

std::array<CCharaDataWindowMenu, 5> g_PartyTabPanels;

void ResetPartyTabPanels() {
    for (CCharaDataWindowMenu& panel : g_PartyTabPanels) panel = CCharaDataWindowMenu();
}

namespace {

// Positions below are the panel's own (from its top-left corner), as the
// panel is designed; the window routines take them less the interior offset.
constexpr int Inside(int windowCoordinate) { return windowCoordinate - kInteriorOffset; }

constexpr int kNameFont = 1;
constexpr int kCharaDataFont = 0;
constexpr Colour kCaptionColour = 0xffb08040;
constexpr Colour kGaugeBackground = 0xff404040;
constexpr Colour kExperienceColour = 0xffff8000;
constexpr Colour kPointGaugeBackground = 0xffd00000;
constexpr Colour kHpColour = 0xff00d000;
constexpr Colour kMpColour = 0xff00b0ff;
constexpr Colour kPanelTextColour = 0xff000000;
constexpr int kStatusCells = 7;  // in one row
const char kEmptyText[] = "- - - empty - - -";

const CPlayerJobData* BenchJob(std::int32_t job) {
    if (job < 0 || static_cast<std::size_t>(job) >= g_PlayerJobTable.size()) return nullptr;
    return &g_PlayerJobTable[static_cast<std::size_t>(job)];
}

// HP or MP: the label, "current / maximum" and a gauge under them, in the
// panel's left half (the figures end 295, 285 and 235 pixels before a full
// panel's interior right edge).
void DrawPointRow(const CPlaneWindow& window, int y, const char* label, std::int32_t current, std::int32_t maximum,
                  Colour barColour) {
    const int interiorRight = CCharaDataWindowMenu::kWidth - kWindowInteriorInset;
    DrawWindowText(window, kCharaDataFont, label, 80, y, kPanelTextColour, TextFormat::Left);
    DrawWindowTextEndingAt(window, kCharaDataFont, FormatRowText("%d", current).c_str(), interiorRight - 295, y,
                           kPanelTextColour);
    DrawWindowTextEndingAt(window, kCharaDataFont, "/", interiorRight - 285, y, kPanelTextColour);
    DrawWindowTextEndingAt(window, kCharaDataFont, FormatRowText("%d", maximum).c_str(), interiorRight - 235, y,
                           kPanelTextColour);
    DrawWindowGauge(window, 80, y + 18, 142, current, maximum, kPointGaugeBackground, barColour);
}

// A panel standing out from the screen's right edge (the tab bar's: the
// current member's at x 650, the others at 920) shows what fits the part on
// the screen. From kNarrowRoom the level, the experience gauge, the job and
// as many status cells as fit stand in a column of kNarrowColumn pixels at
// the visible right end, beside the name and the HP and MP rows; with less
// room the panel is a tab showing its number and figure.
constexpr int kNarrowRoom = 374;    // 1024 less the current member's x 650
constexpr int kNarrowColumn = 108;  // from the visible interior's right end
constexpr int kNarrowJobY = 22;     // under the experience gauge
constexpr int kStatusCellWidth = 30;
constexpr int kLevelFromRight = 124, kLevelFigureFromRight = 68, kAgeBonusFromRight = 18;

}  // namespace

// --- the party panel --------------------------------------------------------------

void CCharaDataWindowMenu::Open(std::int32_t partySlot, std::int32_t atX, std::int32_t atY) {
    Setup(atX, atY, kWidth, kHeight);
    slot = partySlot;
    member = nullptr;
    sprite.Clear();
    if (partySlot >= 0 && partySlot < kPartySize) {
        const CPlayerCharacter& candidate = g_GameRecord.party[static_cast<std::size_t>(partySlot)];
        if (candidate.inUse != 0) member = &candidate;
    }
    hasMember = member != nullptr ? 1 : 0;
    if (member != nullptr && member->playerJob != nullptr) sprite.Load(member->playerJob->picture);
}

bool CCharaDataWindowMenu::HoverAndClick() {
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    if (!g_Input->IsMouseInRect(left, left + width, top, top + height)) return false;
    if (wasHovered == 0) PlayMenuSound(kSoundHover);
    hovered = 1;
    return g_Input->buttons[Button::Decide] == 1;
}

bool CCharaDataWindowMenu::CheckClick() {
    if (hasMember == 0) return false;
    return HoverAndClick();
}

void CCharaDataWindowMenu::Update() {
    wasHovered = hovered;
    hovered = 0;
    CPlaneWindow::Update();
}

void CCharaDataWindowMenu::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    if (hovered != 0) FillWindowRect(*this, 0, 40, width, height, kHoverBoxColour);
    if (member == nullptr) {
        DrawWindowText(*this, kCharaDataFont, kEmptyText, Inside(80), Inside(16), 0, TextFormat::Left);
        return;
    }
    // Only while fully open: the figure has no opening animation of its own.
    if (frame == kOpenFrame) sprite.Draw(*this, Inside(50), Inside(50), 2, kUntinted);
    DrawWindowBitmapText(*this, std::to_string(slot + 1).c_str(), -4, -4);
    const int room = std::min(width, g_ScreenWidth - static_cast<int>(x));
    if (room < kNarrowRoom) return;
    const bool narrow = room < width;
    DrawWindowText(*this, kNameFont, member->GetName().c_str(), Inside(80), Inside(16), kPanelTextColour,
                   TextFormat::Left);
    const int levelX = Inside(room - kLevelFromRight);
    if (member->playerJob != nullptr)
        DrawWindowText(*this, kCharaDataFont, member->playerJob->GetText(), narrow ? levelX : Inside(256),
                       narrow ? kNarrowJobY : Inside(16), kPanelTextColour, TextFormat::Left);
    DrawWindowText(*this, kCharaDataFont, "Lv.", levelX, Inside(16), kPanelTextColour, TextFormat::Left);
    const std::int32_t memberLevel = WholeOf(member->level);
    DrawWindowTextEndingAt(*this, kCharaDataFont, FormatRowText("%d", memberLevel).c_str(),
                           Inside(room - kLevelFigureFromRight), Inside(16), kPanelTextColour);
    DrawWindowTextEndingAt(*this, kCharaDataFont, FormatRowText("(%+2d)", member->GetAgeLevelBonus()).c_str(),
                           Inside(room - kAgeBonusFromRight), Inside(16), kPanelTextColour);
    const int visibleRight = room - 2 * kWindowInteriorInset;
    DrawWindowGauge(*this, levelX, 18, narrow ? std::min(110, visibleRight - levelX) : 110, WholeOf(member->experience),
                    CPlayerCharacter::GetExpForNextLevel(memberLevel), kGaugeBackground, kExperienceColour);
    DrawPointRow(*this, 30, "HP", WholeOf(member->hp), WholeOf(member->maxHp), kHpColour);
    DrawPointRow(*this, 55, "MP", WholeOf(member->mp), WholeOf(member->maxMp), kMpColour);
    if (narrow) {
        member->DrawStatusList(*this, visibleRight - kNarrowColumn, 40, kNarrowColumn / kStatusCellWidth, 1, false);
        return;
    }
    DrawWindowText(*this, kCharaDataFont, "ステータス異常", Inside(366), Inside(41), kCaptionColour, TextFormat::Left);
    FillWindowRect(*this, 240, 35, 100, 2, kCaptionColour);
    member->DrawStatusList(*this, 240, 40, kStatusCells, 1, false);
}

// --- the bench panel ----------------------------------------------------------------

bool CBenchWindow::InUse() const {
    return slot >= 0 && slot < kBenchSize && g_GameRecord.bench[static_cast<std::size_t>(slot)].inUse != 0;
}

void CBenchWindow::Open(std::int32_t benchSlot, std::int32_t atY) {
    Setup(kBenchX, atY, kBenchWidth, kBenchHeight);
    slot = benchSlot;
    member = nullptr;
    sprite.Clear();
    hasMember = InUse() ? 1 : 0;
    if (hasMember == 0) return;
    if (const CPlayerJobData* job = BenchJob(g_GameRecord.bench[static_cast<std::size_t>(slot)].job))
        sprite.Load(job->picture);
}

bool CBenchWindow::CheckClick() {
    if (!HoverAndClick()) return false;
    if (InUse()) return true;
    PlayMenuSound(kSoundRefused);
    return false;
}

void CBenchWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    if (hovered != 0) FillWindowRect(*this, 0, 10, width, height, kHoverBoxColour);
    if (!InUse()) {
        DrawWindowText(*this, kCharaDataFont, kEmptyText, Inside(80), Inside(16), 0, TextFormat::Left);
        return;
    }
    const CBenchRecord& record = g_GameRecord.bench[static_cast<std::size_t>(slot)];
    if (frame == kOpenFrame) sprite.Draw(*this, Inside(25), Inside(25), 1, kUntinted);
    DrawWindowText(*this, kNameFont, record.name.c_str(), Inside(80), Inside(16), kPanelTextColour,
                   TextFormat::Left);
    if (const CPlayerJobData* job = BenchJob(record.job))
        DrawWindowText(*this, kCharaDataFont, job->GetText(), Inside(256), Inside(16), kPanelTextColour,
                       TextFormat::Left);
    DrawWindowText(*this, kCharaDataFont, "Lv.", Inside(356), Inside(16), kPanelTextColour, TextFormat::Left);
    DrawWindowTextEndingAt(*this, kCharaDataFont, FormatRowText("%d", WholeOf(record.level)).c_str(),
                           Inside(width - 16), Inside(16), kPanelTextColour);
}

}  // namespace qm
