/*
 * Lets a class give back its skills for CP, in two steps. CForgetMenu lists the classes and passes
 * the chosen one as the parameter of CForgetYesNoMenu, which shows the refund and asks. The record
 * is changed only after a yes and a passed stock check.
 */
#include "menus/church/ForgetSkillMenu.h"

#include <cstdio>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/JobData.h"
#include "game/record/JobSkills.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Text.h"
#include "ui/Element.h"

namespace qm {

namespace {

constexpr int kForgottenSound = 42;

constexpr int kQuestionX = 252, kQuestionY = 256, kQuestionWidth = 520, kQuestionHeight = 64;
// The job window fills the space beside the list: 252 + 200 = 452, and its right edge, 772, is
// also the question's.
constexpr int kJobWindowX = 452, kJobWindowY = 320, kJobWindowWidth = 320, kJobWindowHeight = 80;
constexpr int kForgetSkillListX = 252, kForgetSkillListY = 320, kForgetSkillListWidth = 200;

constexpr int kTextFont = 0;
constexpr int kWarningY = 20;
constexpr int kRefundY = 24;
constexpr Colour kTextColour = 0xff000000;
constexpr Colour kForgetSkillWarningColour = 0xffff0000;
constexpr int kHeaderLineGap = 8;

}  // namespace

CForgetMenu::CForgetMenu() : CJobSelectBaseMenu(CPlayerJobData::kShowCp) { BuildCategoryTabs(kAllButParty); }

void CForgetMenu::Draw() {
    CJobSelectBaseMenu::Draw();
    DrawWindowTextLines(header_, kTextFont, "習得したスキルを全て忘れて、CP に戻します。", 0, 0, kTextColour,
                        kHeaderLineGap);
}

void CForgetMenu::Decide() { OpenMenu(this, kForgetYesNoMenuId, currentJob_); }

std::optional<std::int32_t> DecodeForgetParam(std::int32_t param) {
    // The range test must come first, since the name is read from the table by this index.
    if (!IsPlayerJob(param) || g_PlayerJobTable[static_cast<std::size_t>(param)].name.empty()) return std::nullopt;
    return param;
}

CForgetYesNoMenu::CForgetYesNoMenu(std::int32_t param) {
    const std::optional<std::int32_t> job = DecodeForgetParam(param);
    if (!job) {
        // After a refusal job_ stays -1 and no window is set up; Draw relies on that.
        RefuseMenuParameter(*this);
        return;
    }
    job_ = *job;
    // With false the call only supplies the amount to show; Decide repeats it with true to carry
    // it out.
    refund_ = ForgetMember(g_GameRecord, job_, false);
    question_.Setup(kQuestionX, kQuestionY, kQuestionWidth, kQuestionHeight);
    jobWindow_.Setup(kJobWindowX, kJobWindowY, kJobWindowWidth, kJobWindowHeight);
    OpenYesNoList(list_, kForgetSkillListX, kForgetSkillListY, kForgetSkillListWidth);
    list_.showSelection = 1;
}

bool CForgetYesNoMenu::Update() {
    jobWindow_.Update();
    return CQuestionListMenu::Update();
}

void CForgetYesNoMenu::Decide(std::int32_t rowId) {
    // Any id but that of the first element counts as no.
    if (rowId != g_YesNoElements[0].id) {
        PlayMenuSound(kSoundCancel);
        Close();
        return;
    }
    // Forgetting takes the members' equipment off: what would not fit back
    // into the stock would be lost, so the class keeps everything.
    if (!JobEquipmentFitsStock(g_GameRecord, job_)) {
        PlayMenuSound(kSoundRefused);
        // The menu stays open with the reason in its warning line. The flag is not reset, so the
        // reason remains until the menu closes.
        stockFull_ = true;
        return;
    }
    PlayMenuSound(kForgottenSound);
    ForgetMember(g_GameRecord, job_, true);
    Close();
}

void CForgetYesNoMenu::Draw() {
    CQuestionListMenu::Draw();
    // Without this a refused parameter would index the job table with -1.
    if (job_ < 0) return;
    DrawWindowText(question_, kTextFont,
                   stockFull_ ? "装備品が倉庫に入りきりません！" : "※作戦と装備は全てリセットされます！", 0, kWarningY,
                   kForgetSkillWarningColour, TextFormat::Left);
    jobWindow_.Draw(0);
    DrawWindowText(jobWindow_, kTextFont, g_PlayerJobTable[static_cast<std::size_t>(job_)].GetText(), 0, 0,
                   kTextColour, TextFormat::Left);
    char refund[48];
    // In UTF-8 the label takes 20 bytes and an int at most 11, so with the terminator 32 of the 48
    // bytes are used.
    std::snprintf(refund, sizeof refund, "獲得できるCP : %d", refund_);
    DrawWindowText(jobWindow_, kTextFont, refund, 0, kRefundY, kTextColour, TextFormat::Left);
}

void CForgetYesNoMenu::Close() {
    jobWindow_.Close();
    CQuestionListMenu::Close();
}

}  // namespace qm
