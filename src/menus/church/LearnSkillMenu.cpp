#include "menus/church/LearnSkillMenu.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/JobSkills.h"
#include "menus/church/SkillTree.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Drawing.h"
#include "platform/Text.h"
#include "ui/Element.h"

namespace qm {

namespace {

constexpr int kLearnedSound = 30;

// The two help windows meet at x 412, 150 down; the prompt stands right of
// the next level's help with the yes / no list under it.
constexpr int kHelpsMeetX = 412;
constexpr int kHelpTop = 150;
constexpr int kPromptWidth = 200, kPromptHeight = 100;
constexpr int kListTop = 250;

// The arrow from the held level's help to the next one's: 40 wide, 100 high,
// centred on the windows' middle.
constexpr int kArrowCentreX = 417;
constexpr int kArrowHalfWidth = 20;
constexpr int kArrowTop = 100, kArrowTip = 150, kArrowBottom = 200;
constexpr Colour kArrowColour = 0xffffffff;

constexpr int kPromptFont = 0;
constexpr int kCpRowY = 0, kCostRowY = 20, kRuleY = 42, kQuestionY = 50;
constexpr int kRuleWidth = 200, kRuleHeight = 2;
constexpr Colour kRuleColour = 0xffb08040;
constexpr Colour kPromptTextColour = 0xff000000;

// CP as the question shows them: "∞" when unlimited, else at most 9999.
constexpr double kUnlimitedShownFrom = 99990;
constexpr std::int32_t kMostCpShown = 9999;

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

std::string ShownCp(double cp) {
    if (cp > kUnlimitedShownFrom) return "∞";
    char text[16];
    std::snprintf(text, sizeof text, "%d", std::min(static_cast<std::int32_t>(cp), kMostCpShown));
    return text;
}

}  // namespace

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
    question_.Setup(promptX, kHelpTop, kPromptWidth, kPromptHeight);
    OpenYesNoList(list_, promptX, kListTop, kPromptWidth);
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
    const double cp = g_GameRecord.village.cp[static_cast<std::size_t>(job_)].Get();
    DrawWindowText(question_, kPromptFont, "CP", 0, kCpRowY, kPromptTextColour, TextFormat::Left);
    DrawWindowText(question_, kPromptFont, ShownCp(cp).c_str(), 0, kCpRowY, kPromptTextColour, TextFormat::Right);
    DrawWindowText(question_, kPromptFont, "必要CP", 0, kCostRowY, kPromptTextColour, TextFormat::Left);
    char cost[16];
    std::snprintf(cost, sizeof cost, "%d", nextCost_);
    DrawWindowText(question_, kPromptFont, cost, 0, kCostRowY, kPromptTextColour, TextFormat::Right);
    FillWindowRect(question_, 0, kRuleY, kRuleWidth, kRuleHeight, kRuleColour);
    DrawWindowText(question_, kPromptFont, QuestionText(), 0, kQuestionY, kPromptTextColour, TextFormat::Left);
}

void CSkillLearnYesNoMenu::Close() {
    for (CSkillHelpWindow* help : {currentHelp_.get(), nextHelp_.get()})
        if (help != nullptr) help->Close();
    CQuestionListMenu::Close();
}

}  // namespace qm
