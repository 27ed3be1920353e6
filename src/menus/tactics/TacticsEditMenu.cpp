#include "menus/tactics/TacticsEditMenu.h"

#include "game/character/PlayerCharacter.h"
#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr std::int32_t kTacticsEditRowsX = 5, kTacticsEditRowsY = 20;
// The help windows wait just off the right edge and slide in beside the rows.
constexpr std::int32_t kHelpParkX = 1034, kHelpShownX = 635, kTacticsEditHelpY = 200;
// The status that forbids changing tactics while its time runs.
constexpr std::int32_t kNoTacticsChange = 65;
// Help codes by block (the low 11 bits cleared).
constexpr std::int32_t kHelpBlockMask = ~0x7ff;
constexpr std::int32_t kSkillHelpBlock = 0, kItemHelpBlock = 4096, kConditionHelpBlock = 12288;
// The choice menus take the rule row above the class number.
constexpr std::int32_t kRowShift = 8;

}  // namespace

CTacticsMenu::CTacticsMenu(std::int32_t startSlot) {
    if (!tabBar_.Open(startSlot, true)) {
        RefuseMenuParameter(*this);
        return;
    }
    itemHelp_.OpenAt(kHelpParkX, kTacticsEditHelpY, false, false);
    skillHelp_.OpenAt(kHelpParkX, kTacticsEditHelpY, false, false);
    tacticsHelp_.OpenAt(kHelpParkX, kTacticsEditHelpY, false, false);
    BindRules();
}

CPlayerCharacter* CTacticsMenu::Member() const {
    if (tabBar_.hasMember == 0 || !IsPartySlotFilled(tabBar_.current)) return nullptr;
    return &g_GameRecord.party[static_cast<std::size_t>(tabBar_.current)];
}

void CTacticsMenu::BindRules() {
    CPlayerCharacter* member = Member();
    const std::int32_t job = member != nullptr && member->playerJob != nullptr ? member->playerJob->id : -1;
    if (job < 0 || job >= kPlayerJobCount) {
        classNumber_ = -1;
        rows_.SetRules(kTacticsEditRowsX, kTacticsEditRowsY, nullptr);
        return;
    }
    classNumber_ = job;
    rows_.SetRules(kTacticsEditRowsX, kTacticsEditRowsY, &g_GameRecord.jobTactics[static_cast<std::size_t>(job)], member);
}

std::int32_t CTacticsMenu::LockSeconds() const {
    const CPlayerCharacter* member = Member();
    if (member == nullptr) return 0;
    const StatusEntry* lock = member->FindStatus(kNoTacticsChange);
    if (lock == nullptr) return 0;
    const std::int64_t seconds = (std::int64_t{lock->framesLeft} + kFramesPerSecond - 1) / kFramesPerSecond;
    return seconds > 0 ? static_cast<std::int32_t>(seconds) : 0;
}

bool CTacticsMenu::Update() {
    const bool focus = CMenuData::Update();
    if (tabBar_.hasMember == 0) return false;
    const bool locked = LockSeconds() > 0;
    const std::int32_t piece = rows_.UpdateDrag(focus, !locked);
    // With the focus the bar's own step moves its panel and button; without
    // it they still glide, taking no input.
    if (!focus) {
        tabBar_.comparePanel.UpdateInput(false);
        tabBar_.bookmarkWindow.Update();
    }
    const bool bookmarkClicked =
        tabBar_.bookmarkWindow.active != 0 && tabBar_.bookmarkButton.CheckClick(tabBar_.bookmarkWindow, focus);
    itemHelp_.UpdateLinks(focus);
    skillHelp_.UpdateLinks(focus);
    tacticsHelp_.UpdateLinks(focus);
    if (!focus) return false;
    // A held row has already gone back, with its own sound, in the drag step.
    if (CloseOnCancel(*this)) return true;

    // A held row belongs to the member's class: the member stays while it is held.
    if (rows_.IsDragging()) {
        tabBar_.comparePanel.UpdateInput(false);
        tabBar_.bookmarkWindow.Update();
    } else if (tabBar_.Update() >= 0) {
        BindRules();
        // The piece under the pointer counts as hovered already: the help
        // shown stays until the pointer moves onto another piece.
        for (CTacticsWindow& row : rows_.rows) row.TakeHoverSilently();
    }
    if (piece >= 0) ShowPieceHelp(piece);
    if (locked) return true;
    if (bookmarkClicked) {
        OpenMenu(this, kTacticsBookmarkMenuId, tabBar_.current);
        return true;
    }
    OpenPieceMenu();
    return true;
}

void CTacticsMenu::ShowPieceHelp(std::int32_t code) {
    const std::int32_t row = code / 16, part = code % 16;
    if (row >= kTacticsSlotCount) {
        ParkHelpWindows();
        return;
    }
    if (part == TacticsPart::None) return;  // the same piece as before
    std::int32_t detail = 0;
    const std::int32_t help = rows_.GetHelpCode(row, detail, part);
    ParkHelpWindows();
    if (help < 0) return;
    CHelpWindow* window = nullptr;
    std::int32_t entry = help;
    switch (help & kHelpBlockMask) {
        case kSkillHelpBlock: window = &skillHelp_; break;
        case kItemHelpBlock: window = &itemHelp_; entry = help - kItemHelpBlock; break;
        case kConditionHelpBlock: window = &tacticsHelp_; entry = help - kConditionHelpBlock; break;
        default: return;
    }
    window->SetEntry(entry, detail);
    window->MoveTo(kHelpShownX, kTacticsEditHelpY);
}

void CTacticsMenu::ParkHelpWindows() {
    itemHelp_.ReturnHome();
    skillHelp_.ReturnHome();
    tacticsHelp_.ReturnHome();
}

void CTacticsMenu::OpenPieceMenu() {
    std::int32_t row = -1, part = TacticsPart::None;
    if (!rows_.HitTestClick(row, part)) return;
    std::int32_t id = -1;
    switch (part) {
        case TacticsPart::Condition: id = kTacticsListMenuId; break;
        case TacticsPart::Target: id = kTacticsTargetMenuId; break;
        case TacticsPart::Action: id = kTacticsActionMenuId; break;
        default: return;  // the number belongs to the drag
    }
    OpenMenu(this, id, (row << kRowShift) + classNumber_);
}

void CTacticsMenu::OnFocus() { rows_.Refresh(); }

void CTacticsMenu::OnNotify(std::int32_t code) {
    if (code == 2) rows_.Refresh();
}

void CTacticsMenu::Draw() {
    tabBar_.Draw();
    rows_.Draw(0);
    if (const std::int32_t seconds = LockSeconds(); seconds > 0) DrawChangeCountdown(*this, "作戦", seconds);
    itemHelp_.Draw(0);
    skillHelp_.Draw(0);
    tacticsHelp_.Draw(0);
}

void CTacticsMenu::Close() {
    tabBar_.Close();
    for (CTacticsWindow& row : rows_.rows) row.Close();
    itemHelp_.Close();
    skillHelp_.Close();
    tacticsHelp_.Close();
    CMenuData::Close();
}

}  // namespace qm
