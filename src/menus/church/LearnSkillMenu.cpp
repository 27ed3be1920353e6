#include "menus/church/LearnSkillMenu.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/JobSkills.h"
#include "menus/church/SkillTree.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Drawing.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/Element.h"

namespace qm {

namespace {

constexpr int kLearnedSound = 30;

// The tree panel right of the class list, 50 taller; the help window waits
// left of the screen and slides in to x 10 while a node is hovered.
constexpr int kPanelX = 390, kPanelY = 20, kPanelWidth = 630, kPanelExtraHeight = 50;
constexpr int kParkedHelpGap = 20, kLearnSkillHelpY = 200;
constexpr int kHoveredHelpX = 10;

// The two help windows meet at x 412, 150 down; the prompt stands right of
// the next level's help with the yes / no list under it.
constexpr int kHelpsMeetX = 412;
constexpr int kHelpTop = 150;
constexpr int kLearnSkillPromptWidth = 200, kLearnSkillPromptHeight = 100;
constexpr int kListTop = 250;

// The arrow from the held level's help to the next one's: 40 wide, 100 high,
// centred on the windows' middle.
constexpr int kArrowCentreX = 417;
constexpr int kArrowHalfWidth = 20;
constexpr int kArrowTop = 100, kArrowTip = 150, kArrowBottom = 200;
constexpr Colour kArrowColour = 0xffffffff;

constexpr int kPromptFont = 0;
constexpr int kCpRowY = 0, kCostRowY = 20, kRuleY = 42, kLearnSkillQuestionY = 50;
constexpr int kRuleWidth = 200, kRuleHeight = 2;
constexpr Colour kRuleColour = 0xffb08040;
constexpr Colour kPromptTextColour = 0xff000000;

std::unique_ptr<CSkillHelpWindow> MakeHelpWindow(bool commandSkill) {
    if (commandSkill) return std::unique_ptr<CSkillHelpWindow>(new (std::nothrow) CComSkillHelpWindow());
    return std::unique_ptr<CSkillHelpWindow>(new (std::nothrow) CAutoSkillHelpWindow());
}

// The skill at `level` in a help window of its kind; level 0 shows nothing.
void ShowSkill(CSkillHelpWindow& help, std::int32_t skillId, int level) {
    if (level < 1) {
        help.SetEntry(-1, 0);
        return;
    }
    help.SetEntry(skillId < kFirstAutoSkillId ? skillId : skillId - kFirstAutoSkillId, level);
}

}  // namespace

CSkillLearnMenu::CSkillLearnMenu() : CJobSelectBaseMenu(CPlayerJobData::kShowCp) {
    BuildCategoryTabs(kAllCategories);
    panel_.Setup(kPanelX, kPanelY, kPanelWidth, jobList_.height + kPanelExtraHeight);
    help_.OpenAt(-kParkedHelpGap - help_.GetDefaultSize().width, kLearnSkillHelpY, true, false);
}

bool CSkillLearnMenu::Update() {
    const bool focus = CJobSelectBaseMenu::Update();
    panel_.Update();
    help_.UpdateLinks(focus);
    message_.Step();
    ++frameCounter_;
    if (esotericCheckPending_ != 0) {
        esotericCheckPending_ = 0;
        // Only an art whose item is in stock: forcing the first class would
        // hand out its art for nothing.
        CheckEsotericLearn(g_GameRecord, 0, false);
    }
    if (!focus || state != 0) return focus;
    FollowPointer();
    return true;
}

void CSkillLearnMenu::FollowPointer() {
    const std::int32_t entry = panel_.EntryAt(g_GameRecord, currentJob_, g_Input->mouseX, g_Input->mouseY);
    if (entry < 0) {
        hovered_ = -1;
        help_.ReturnHome();
        return;
    }
    if (entry != hovered_ || currentJob_ != hoveredJob_) HoverNode(entry);
    if (FirstFrame(Button::Decide)) TryToBuy();
}

void CSkillLearnMenu::HoverNode(std::int32_t entry) {
    hovered_ = entry;
    hoveredJob_ = currentJob_;
    message_.Stop();
    PlayMenuSound(kSoundHover);
    const SkillNode node = ReadSkillNode(g_GameRecord, currentJob_, entry);
    if (node.locked) {
        // A node behind its prerequisite tells nothing of itself, nor does
        // the help of the node hovered before.
        help_.ReturnHome();
        return;
    }
    help_.MoveTo(kHoveredHelpX, help_.homeY);
    help_.SetEntry(node.entry->skillId, std::max(1, node.learned));
}

void CSkillLearnMenu::TryToBuy() {
    const SkillRefusal why = CheckSkillPurchase(g_GameRecord, currentJob_, hovered_);
    if (why == SkillRefusal::kNone) {
        OpenMenu(this, kSkillLearnYesNoMenuId, EncodeSkillLearnParam(currentJob_, hovered_));
        return;
    }
    message_.Start(why);
    PlayMenuSound(kSoundRefused);
}

void CSkillLearnMenu::Draw() {
    CJobSelectBaseMenu::Draw();
    panel_.Draw(0);
    help_.Draw(0);
    panel_.DrawTree(g_GameRecord, currentJob_, hoveredJob_ == currentJob_ ? hovered_ : -1, frameCounter_);
    if (message_.Running())
        message_.Draw(header_);
    else
        DrawVillageHeader();
}

void CSkillLearnMenu::Close() {
    panel_.Close();
    help_.Close();
    CJobSelectBaseMenu::Close();
}

std::optional<SkillEntryRef> DecodeSkillLearnParam(const CGameRecord& record, std::int32_t param) {
    const SkillEntryRef ref{param & 0xff, param >> 8};
    if (!IsPlayerJob(ref.job)) return std::nullopt;
    const SkillNode node = ReadSkillNode(record, ref.job, ref.entry);
    if (node.entry == nullptr || node.Mastered()) return std::nullopt;
    return ref;
}

CSkillLearnYesNoMenu::CSkillLearnYesNoMenu(std::int32_t param) {
    const std::optional<SkillEntryRef> ref = DecodeSkillLearnParam(g_GameRecord, param);
    if (!ref) {
        RefuseMenuParameter(*this);
        return;
    }
    job_ = ref->job;
    entry_ = ref->entry;
    const SkillNode node = ReadSkillNode(g_GameRecord, job_, entry_);
    nextCost_ = node.nextCost;
    OpenHelpWindows(node.entry->skillId, node.learned);
    if (nextHelp_ == nullptr) return;
    const int promptX = kHelpsMeetX + nextHelp_->GetDefaultSize().width;
    question_.Setup(promptX, kHelpTop, kLearnSkillPromptWidth, kLearnSkillPromptHeight);
    OpenYesNoList(list_, promptX, kListTop, kLearnSkillPromptWidth);
    list_.showSelection = 1;
}

void CSkillLearnYesNoMenu::OpenHelpWindows(std::int32_t skillId, int learned) {
    const bool commandSkill = skillId < kFirstAutoSkillId;
    currentHelp_ = MakeHelpWindow(commandSkill);
    nextHelp_ = MakeHelpWindow(commandSkill);
    if (currentHelp_ == nullptr || nextHelp_ == nullptr) {
        // No memory for the windows: nothing to ask with.
        currentHelp_.reset();
        nextHelp_.reset();
        CMenuData::Close();
        return;
    }
    const int width = nextHelp_->GetDefaultSize().width;
    currentHelp_->OpenAt(kHelpsMeetX - width, kHelpTop, true, false);
    nextHelp_->OpenAt(kHelpsMeetX, kHelpTop, true, false);
    ShowSkill(*currentHelp_, skillId, learned);
    ShowSkill(*nextHelp_, skillId, learned + 1);
}

bool CSkillLearnYesNoMenu::Update() {
    const bool focus = CQuestionListMenu::Update();
    for (CSkillHelpWindow* help : {currentHelp_.get(), nextHelp_.get()})
        if (help != nullptr) help->UpdateLinks(focus && state == 0);
    return focus;
}

void CSkillLearnYesNoMenu::Decide(std::int32_t rowId) {
    if (rowId != g_YesNoElements[0].id) {
        PlayMenuSound(kSoundCancel);
        Close();
        return;
    }
    // The CP or the level may have changed since the question was opened
    // (by a script): a level that cannot be had now is refused.
    if (!LearnSkill(g_GameRecord, job_, entry_, true)) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    PlayMenuSound(kLearnedSound);
    Close();
}

void CSkillLearnYesNoMenu::Draw() {
    if (currentHelp_ == nullptr || nextHelp_ == nullptr) return;
    currentHelp_->Draw(0);
    nextHelp_->Draw(0);
    DrawArrow();
    list_.Draw(0);
    question_.Draw(0);
    DrawPrompt();
}

void CSkillLearnYesNoMenu::DrawArrow() const {
    if (question_.frame != CPlaneWindow::kOpenFrame) return;
    const int middle = nextHelp_->GetDefaultSize().height / 2;
    FillTriangle(kArrowCentreX - kArrowHalfWidth, kArrowTop + middle, kArrowColour, kArrowCentreX + kArrowHalfWidth,
                 kArrowTip + middle, kArrowColour, kArrowCentreX - kArrowHalfWidth, kArrowBottom + middle,
                 kArrowColour);
}

void CSkillLearnYesNoMenu::DrawPrompt() const {
    // "∞" when unlimited, else at most 9999, as the class rows show them.
    DrawWindowText(question_, kPromptFont, "CP", 0, kCpRowY, kPromptTextColour, TextFormat::Left);
    DrawWindowText(question_, kPromptFont, FormatJobCP(job_, g_GameRecord).c_str(), 0, kCpRowY, kPromptTextColour,
                   TextFormat::Right);
    DrawWindowText(question_, kPromptFont, "必要CP", 0, kCostRowY, kPromptTextColour, TextFormat::Left);
    char cost[16];
    std::snprintf(cost, sizeof cost, "%d", nextCost_);
    DrawWindowText(question_, kPromptFont, cost, 0, kCostRowY, kPromptTextColour, TextFormat::Right);
    FillWindowRect(question_, 0, kRuleY, kRuleWidth, kRuleHeight, kRuleColour);
    DrawWindowText(question_, kPromptFont, QuestionText(), 0, kLearnSkillQuestionY, kPromptTextColour, TextFormat::Left);
}

void CSkillLearnYesNoMenu::Close() {
    for (CSkillHelpWindow* help : {currentHelp_.get(), nextHelp_.get()})
        if (help != nullptr) help->Close();
    CQuestionListMenu::Close();
}

}  // namespace qm
