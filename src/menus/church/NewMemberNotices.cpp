#include "menus/church/NewMemberNotices.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "game/catalogue/CatalogueTables.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Text.h"
#include "sound/GameSound.h"
#include "ui/HelpCategories.h"
#include "windows/JobHelpWindow.h"

namespace qm {

namespace {

constexpr std::int32_t kJoinedX = 352, kJoinedY = 300, kJoinedWidth = 320, kJoinedHeight = 50;
constexpr int kNoticeFont = 0;

constexpr std::int32_t kHintX = 864, kHintY = 728, kHintWidth = 160, kHintHeight = 40;

// The class notice stands this far left of and above the help's corner.
constexpr std::int32_t kNoticeLeft = 30, kNoticeAbove = 40;
constexpr std::int32_t kNewMemberNoticeWidth = 240, kNewMemberNoticeHeight = 48;
constexpr int kJingleEffect = 0;
constexpr std::int32_t kJingleFadeIn = 10;
// The music comes back over what is left of the jingle, never quicker than this.
constexpr std::int32_t kJingleLength = 450, kShortestFadeBack = 21;

// The class of a class-help parameter, when it names one.
std::optional<std::int32_t> DecodeNewJobParam(std::int32_t param) {
    if (param < 0) return std::nullopt;
    const std::int32_t job = HelpMenuEntry(param);
    if (!IsPlayerJob(job)) return std::nullopt;
    return job;
}

// The class help, laid out at its size first, then opened at the centre.
std::unique_ptr<CHelpWindow> NewJobWindow(std::int32_t param) {
    auto window = std::make_unique<CJobHelpWindow>();
    const std::optional<std::int32_t> job = DecodeNewJobParam(param);
    if (!job) return window;
    window->SetEntry(*job, HelpMenuSub(param));
    const CPlaneWindow::Size size = window->GetDefaultSize();
    window->OpenAt((1024 - size.width) / 2, (768 - size.height) / 2, true, false);
    return window;
}

}  // namespace

// ---- a member joined ----

CNewMemberMenu::CNewMemberMenu(std::int32_t) { window_.Setup(kJoinedX, kJoinedY, kJoinedWidth, kJoinedHeight); }

void CNewMemberMenu::Draw() {
    CPlaneWindowMenu::Draw();
    DrawWindowText(window_, kNoticeFont, "新しいメンバーが加わりました！", 0, 0, 0, TextFormat::Centre);
}

// ---- the new member's status ----

CNewMemberStatusMenu::CNewMemberStatusMenu(std::int32_t param) : CPlayerStatusMenu(param) {
    if (state != 0) return;  // refused
    stepButtonsShown = 0;
    prevButton.active = 0;
    nextButton.active = 0;
    hint_.Setup(kHintX, kHintY, kHintWidth, kHintHeight);
}

bool CNewMemberStatusMenu::Update() {
    hint_.Update();
    return CPlayerStatusMenu::Update();
}

void CNewMemberStatusMenu::Draw() {
    CPlayerStatusMenu::Draw();
    hint_.Draw(0);
}

void CNewMemberStatusMenu::Close() {
    hint_.Close();
    CPlayerStatusMenu::Close();
}

// ---- a class unlocked ----

CNewJobMenu::CNewJobMenu(std::int32_t helpParam) : CHelpMenu(NewJobWindow(helpParam)) {
    menuId = kNewJobMenuId;
    param = helpParam;
    if (!DecodeNewJobParam(helpParam)) {
        RefuseMenuParameter(*this);
        return;
    }
    opened_ = true;
    hint_.PlaceBelowRight(*window);
    notice_.Setup(static_cast<std::int32_t>(window->x) - kNoticeLeft,
                  static_cast<std::int32_t>(window->y) - kNoticeAbove, kNewMemberNoticeWidth, kNewMemberNoticeHeight);
    keptTrack_ = g_BgmState.currentTrack;
    ChangeBgm(0, g_BgmState, kJingleFadeIn);
    PlaySe(kJingleEffect, true);
}

bool CNewJobMenu::Update() {
    if (!opened_) return CMenuData::Update();
    ++frames_;
    notice_.Update();
    hint_.Update();
    const bool focus = CMenuData::Update();
    window->UpdateLinks(focus);
    if (!focus) return false;
    CloseOnCancel(*this);
    return true;
}

void CNewJobMenu::Draw() {
    if (!opened_) return;
    window->Draw(0);
    notice_.Draw(0);
    hint_.Draw(0);
    DrawWindowText(notice_, kNoticeFont, "新しいクラスが加わりました！", 0, 0, 0, TextFormat::Centre);
}

void CNewJobMenu::Close() {
    if (opened_ && state == 0) {
        ChangeBgm(keptTrack_, g_BgmState, std::max(kShortestFadeBack, kJingleLength - frames_));
        g_JingleLock = false;
        notice_.Close();
        hint_.Close();
    }
    CHelpMenu::Close();
}

}  // namespace qm
