/*
 * Turns three kinds of gain into notice menus: queued tactics ids become a list, while an item id,
 * or a class and skill packed into one number, becomes a help window with a title and a close
 * hint. The two help notices decode their parameter first and open windows only when it is valid;
 * otherwise item_ or job_ stays -1, which Draw and Close test. Title and hint take their places
 * from the help window, so that is opened before them. The item notice also swaps the music out
 * and gives it back in Close.
 */
#include "menus/events/GainNotices.h"

#include <algorithm>

#include "field/map/MapMode.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/ItemIds.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/GameSound.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr std::int32_t kTacticsNoticeX = 352, kTacticsWidth = 320;
// Tactics ids from 2000 name the controls.
constexpr std::int32_t kFirstControlId = 2000;
constexpr std::int32_t kConditionHelpBase = HelpCode(kTacticsHelpCategory, 0);
// The first control id is taken off here so that HelpOfRow can add a whole id: 2003 lands on entry
// 3 of the control category.
constexpr std::int32_t kControlHelpBase = HelpCode(kTacticsControlHelpCategory, 0) - kFirstControlId;

constexpr int kLegendJingle = 0;  // played with the jingle stop
constexpr int kEsotericJingle = 1;
constexpr int kGainNoticesJingleMusicFade = 10;
constexpr int kGainNoticesLongestMusicReturn = 450;
constexpr int kGainNoticesShortestMusicReturn = 21;
constexpr std::int32_t kGainNoticesCancelGuardFrames = 30;
constexpr std::int32_t kHelpTitleHeight = 50;
// The legendary item's help grows to hold what it shows as far as its title
// above it and the hint standing out 60 pixels right of it stay on the screen.
constexpr CPlaneWindow::Size kLegendHelpMost{1024 - 2 * 60, 768 - 2 * kHelpTitleHeight};

// Item ids by the title they get.
constexpr std::int32_t kFirstValuableId = 604;

// The record a tactics id names, or null.
CElement* TacticsRecord(std::int32_t id) {
    // Ids between the end of the conditions and 2000 fall through both range checks and give null,
    // as do negative ones.
    if (id >= 0 && id < kTacticsConditionCount) return &g_TacticsDataTable[static_cast<std::size_t>(id)];
    const std::int32_t control = id - kFirstControlId;
    if (control >= 0 && control < kTacticsControlCount) return &g_TacticsControlTable[static_cast<std::size_t>(control)];
    return nullptr;
}

void DrawTitle(const CPlaneWindow& window, const char* text) {
    DrawWindowText(window, 0, text, -8, -8, 0, TextFormat::Centre | TextFormat::VCentre);
}

// The title stands on the help window, as wide as it.
void PlaceTitleOn(CPlaneWindow& title, const CPlaneWindow& help) {
    title.Setup(static_cast<std::int32_t>(help.x), static_cast<std::int32_t>(help.y) - kHelpTitleHeight, help.width,
                kHelpTitleHeight);
}

}  // namespace

// --- new tactics -----------------------------------------------------------------------

// Ids that name no record are left out.
CGetTacticsMenu::CGetTacticsMenu(std::int32_t) : CNoticeListMenu("新しい作戦を習得しました！") {
    std::vector<std::int32_t>& notices = g_MapMode.tacticsNotices;
    // The cap counts queued ids before they are looked up, so an id without a record still uses
    // one of the 64 places.
    const std::size_t taken = std::min(notices.size(), static_cast<std::size_t>(kMostTacticsNotices));
    for (std::size_t i = 0; i < taken; ++i) {
        if (CElement* record = TacticsRecord(notices[i])) {
            // Both vectors grow together, which keeps row i of the list and ids_[i] the same
            // tactic; HelpOfRow relies on it.
            ids_.push_back(notices[i]);
            rows_.push_back(record);
        }
    }
    // The whole queue goes, ids past the cap included, so the next notice starts with new gains
    // only.
    notices.clear();
    OpenNotice(kTacticsNoticeX, kTacticsWidth, rows_);
}

std::optional<std::int32_t> CGetTacticsMenu::HelpOfRow(std::int32_t row) const {
    if (row < 0 || row >= static_cast<std::int32_t>(ids_.size())) return std::nullopt;
    const std::int32_t id = ids_[static_cast<std::size_t>(row)];
    return id < kFirstControlId ? kConditionHelpBase + id : kControlHelpBase + id;
}

// --- legendary item ----------------------------------------------------------------------

std::optional<std::int32_t> DecodeLegendItemParam(std::int32_t param) {
    if (!IsItemId(param)) return std::nullopt;
    return param;
}

CLegendItemMenu::CLegendItemMenu(std::int32_t param) {
    const std::optional<std::int32_t> item = DecodeLegendItemParam(param);
    if (!item) {
        RefuseMenuParameter(*this);
        return;
    }
    item_ = *item;
    // The entry is set before the window opens because the opening sizes the help to what it
    // holds; the title and hint are then placed from that final size.
    help_.SetEntry(item_, 0);
    help_.OpenCenteredToHold(kLegendHelpMost, true, false);
    PlaceTitleOn(title_, help_);
    hint_.PlaceBelowRight(help_);
    // The playing track has to be noted before the change to track 0, since Close brings it back
    // from here.
    keptTrack_ = g_BgmState.currentTrack;
    ChangeBgm(0, g_BgmState, kGainNoticesJingleMusicFade);
    PlaySe(kLegendJingle, true);
}

bool CLegendItemMenu::Update() {
    const bool focus = CMenuData::Update();
    // Frames count without the focus too, as the jingle runs on; the count serves both the cancel
    // guard and the music's return in Close.
    ++framesShown_;
    help_.UpdateLinks(focus);
    title_.Update();
    hint_.Update();
    if (!focus) return false;
    // The notice stays a while: cancel is taken only after 30 frames.
    if (framesShown_ > kGainNoticesCancelGuardFrames && FirstFrame(Button::Cancel)) {
        PlayMenuSound(kSoundCancel);
        Close();
    }
    return true;
}

// The id ranges are tested from the lowest up, with ids from 604 taken out before the accessory
// title, which is left for what remains.
const char* CLegendItemMenu::Title() const {
    if (item_ < kFirstArmorId) return "伝説の武器を手に入れた！";
    if (item_ < kFirstAccessoryId) return "伝説の防具を手に入れた！";
    if (item_ >= kFirstValuableId) return "貴重品を手に入れた！";
    return "伝説のアクセサリーを手に入れた！";
}

void CLegendItemMenu::Draw() {
    if (item_ < 0) return;
    title_.Draw(0);
    DrawTitle(title_, Title());
    help_.Draw(0);
    hint_.Draw(0);
}

void CLegendItemMenu::Close() {
    // A refused notice has changed no music, and one already closing has given it back, so both
    // skip the restoring below.
    if (state >= 1 || item_ < 0) return CMenuData::Close();
    // The return takes what is left of 450 frames: closing after 100 gives 350, while closing
    // after 440 would leave 10 and is raised to 21.
    ChangeBgm(keptTrack_, g_BgmState, std::max(kGainNoticesShortestMusicReturn, kGainNoticesLongestMusicReturn - framesShown_));
    title_.Close();
    help_.Close();
    hint_.Close();
    g_JingleLock = false;
    CMenuData::Close();
}

// --- secret art ------------------------------------------------------------------------

std::optional<EsotericNotice> DecodeEsotericParam(std::int32_t param) {
    // For example, 0x08050003 gives class 3 and skill 0x805 = 2053, which is auto skill 5. A
    // negative parameter gives a negative skill and is refused below.
    const EsotericNotice notice{param & 0xffff, param >> 16};
    if (notice.job < 0 || notice.job >= kPlayerJobCount) return std::nullopt;
    const bool commandSkill = notice.skill >= 0 && notice.skill < kComSkillCount;
    const bool autoSkill = notice.skill >= kFirstAutoSkillId && notice.skill < kFirstAutoSkillId + kAutoSkillCount;
    if (!commandSkill && !autoSkill) return std::nullopt;
    return notice;
}

CEsotericLearnMenu::CEsotericLearnMenu(std::int32_t param) {
    const std::optional<EsotericNotice> notice = DecodeEsotericParam(param);
    if (!notice) {
        RefuseMenuParameter(*this);
        return;
    }
    job_ = notice->job;
    skill_ = notice->skill;
    help_.OpenCentered(true, false);
    help_.SetEntry(skill_, 1);
    PlaceTitleOn(title_, help_);
    hint_.PlaceBelowRight(help_);
    PlaySe(kEsotericJingle, false);
}

bool CEsotericLearnMenu::Update() {
    const bool focus = CMenuData::Update();
    help_.UpdateLinks(focus);
    title_.Update();
    hint_.Update();
    if (!focus) return false;
    CloseOnCancel(*this);
    return true;
}

void CEsotericLearnMenu::Draw() {
    if (job_ < 0) return;
    title_.Draw(0);
    const char* name = g_PlayerJobTable[static_cast<std::size_t>(job_)].GetText();
    DrawTitle(title_, FormatRowText("%s の奥義を習得した！", name).c_str());
    help_.Draw(0);
    hint_.Draw(0);
}

// The next class whose art waits gets its own notice.
void CEsotericLearnMenu::Close() {
    // This guard also keeps the check at the end from running for a refused notice or a second
    // time during the closing.
    if (state >= 1 || job_ < 0) return CMenuData::Close();
    title_.Close();
    help_.Close();
    hint_.Close();
    CMenuData::Close();
    // The check comes last, when this notice's own windows and the menu itself have been told to
    // close.
    CheckEsotericLearn(g_GameRecord, 0, false);
}

}  // namespace qm
