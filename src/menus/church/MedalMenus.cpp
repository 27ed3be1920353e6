/*
 * Shows a notice for a medal awarded to a member of the roster, then one for each medal skill the
 * class gains by it. Both menus decode their parameter first and refuse one that is out of range.
 * The award is applied when the first notice closes, not when it opens: its Close opens the skill
 * notices, then raises the count and recomputes the bonuses. A skill notice changes the music
 * while it stands and its Close brings the earlier track back.
 */
#include "menus/church/MedalMenus.h"

#include <algorithm>

#include "game/catalogue/JobData.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"
#include "ui/RowText.h"

namespace qm {

namespace {

constexpr int kNoticeX = 302, kNoticeY = 284, kNoticeWidth = 420, kNoticeHeight = 200;
// Places inside the notice, from its interior origin (its corner + 16).
constexpr int kMedalBarY = 30, kMedalBarWidth = 240, kMedalBarHeight = 12;
constexpr Colour kBarColour = 0xff80ff80;
constexpr int kTitleFont = 5;
constexpr int kTitleX = 21 - 16, kTitleY = 21 - 16;
constexpr int kLinesX = 126 - 16;
constexpr int kLineYs[] = {106 - 16, 131 - 16, 156 - 16};
constexpr int kSpriteX = 47, kSpriteY = 118, kSpriteZoom = 2;
constexpr int kPictureX = 302, kPictureY = 14;
constexpr int kPictureCell = 64;
constexpr int kFadeFrames = 16;
const char* const kGradeNames[] = {"ブロンズ", "シルバー", "ゴールド"};

constexpr std::int32_t kFirstMedalSkill = 216;
constexpr int kAwardJingle = 1;  // played as the window stands open
constexpr int kSkillJingle = 0;  // played with the jingle stop
constexpr int kJingleMusicFade = 10;
constexpr int kLongestMusicReturn = 450;
constexpr int kShortestMusicReturn = 21;
// The wipe-out music is not brought back after the jingle.
constexpr std::int32_t kUnrestoredTrack = 1;
constexpr std::int32_t kCancelGuardFrames = 30;
constexpr int kSkillTitleHeight = 50;

const CPersonalHistory* RosterCard(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= g_GameRecord.roster.size()) return nullptr;
    return &g_GameRecord.roster[static_cast<std::size_t>(index)];
}

bool IsJob(std::int32_t job) { return job >= 0 && static_cast<std::size_t>(job) < g_PlayerJobTable.size(); }

// Counts lie three to a class, with grades starting at 1: class 2, grade 3 is index 2 * 3 + 3 - 1
// = 8. The reference lets the caller raise the count; class and grade are not checked here.
std::int32_t& MedalCount(std::int32_t job, std::int32_t grade) {
    return g_GameRecord.orderCounts[static_cast<std::size_t>(job * kMedalGradeCount + grade - 1)];
}

void RecomputeCompanyBonuses() {
    g_GameRecord.orderStatus.Recalculate(g_GameRecord);
    for (CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse != 0) member.ComputeBaseParams(false);
}

}  // namespace

// The grade is in the low byte and the roster index from bit 16 up: 327682 = 5 * 65536 + 2 is
// grade 2 for entry 5. A negative parameter gives a negative index, which RosterCard turns down.
std::optional<OrderAward> DecodeOrderAwardParam(std::int32_t param) {
    const OrderAward award{param & 255, param >> 16};
    if (award.grade < 1 || award.grade > kMedalGradeCount) return std::nullopt;
    const CPersonalHistory* card = RosterCard(award.rosterIndex);
    if (card == nullptr || !IsJob(card->jobId)) return std::nullopt;
    return award;
}

// Here the class is in the high half and the grade in the low one, as CGetOrderMenu::Close packs
// them: 65536 * 4 + 3 = 262147 is class 4, grade 3.
std::optional<OrderSkillNotice> DecodeOrderSkillParam(std::int32_t param) {
    const OrderSkillNotice notice{param >> 16, param & 0xffff};
    if (notice.job < 0 || notice.job >= kFirstClassWithoutMedals) return std::nullopt;
    if (notice.grade < 1 || notice.grade > kMedalGradeCount) return std::nullopt;
    return notice;
}

// --- the award notice ---------------------------------------------------------------

CGetOrderMenu::CGetOrderMenu(std::int32_t param) {
    const std::optional<OrderAward> award = DecodeOrderAwardParam(param);
    const CPersonalHistory* card = award ? RosterCard(award->rosterIndex) : nullptr;
    // Leaves before rosterIndex_ is assigned; Draw and Close take a negative index as a refused
    // notice.
    if (card == nullptr) {
        RefuseMenuParameter(*this);
        return;
    }
    grade_ = award->grade;
    rosterIndex_ = award->rosterIndex;
    died_ = card->results.contains(kDiedAchievementId) ? 1 : 0;
    sprite_.Load(g_PlayerJobTable[static_cast<std::size_t>(card->jobId)].picture);
    window_.Setup(kNoticeX, kNoticeY, kNoticeWidth, kNoticeHeight);
    LoadTexture("data_r\\otherimg\\order", picture_, kPictureColourKey);
}

CGetOrderMenu::~CGetOrderMenu() { ReleaseTexture(picture_, nullptr); }

bool CGetOrderMenu::Update() {
    const bool focus = CMenuData::Update();
    window_.Update();
    if (!focus) return false;
    if (window_.active != 0 && window_.frame == CPlaneWindow::kOpenFrame) {
        // Counting starts only once the window is fully open, so the sound plays once, on the
        // first such frame, and the picture's fade in Draw starts with it.
        if (++framesShown_ == 1) PlaySe(kAwardJingle, false);
    }
    if (FirstFrame(Button::Cancel) || FirstFrame(Button::Decide)) {
        PlayMenuSound(kSoundCancel);
        Close();
    }
    return true;
}

void CGetOrderMenu::Draw() {
    if (rosterIndex_ < 0) return;
    window_.Draw(0);
    FillWindowRect(window_, 0, kMedalBarY, kMedalBarWidth, kMedalBarHeight, kBarColour);
    DrawWindowText(window_, kTitleFont, "勲章獲得！", kTitleX, kTitleY, 0, TextFormat::Left);
    if (window_.frame == CPlaneWindow::kOpenFrame) sprite_.Draw(window_, kSpriteX, kSpriteY, kSpriteZoom, kUntinted);
    // The alpha reaches 8 * 255 / 16 = 127 at frame 8 and stays at 255 from frame 16 on.
    const int alpha = std::min(255, framesShown_ * 255 / kFadeFrames);
    // The picture is a sheet of 64-pixel cells, two to a row: grade 1 is cut at (64, 0), grade 2
    // at (0, 64) and grade 3 at (64, 64).
    DrawWindowImage(window_, picture_, 0, kPictureCell * (grade_ % 2), kPictureCell * (grade_ / 2), kPictureCell,
                    kPictureCell, kPictureX, kPictureY, (static_cast<Colour>(alpha) << 24) | 0xffffffu);
    const CPersonalHistory* card = RosterCard(rosterIndex_);
    const char* name = card != nullptr ? card->GetText() : "";
    DrawWindowText(window_, 0, FormatRowText("%sした", died_ != 0 ? "戦死" : "引退").c_str(), kLinesX, kLineYs[0], 0,
                   TextFormat::Left);
    DrawWindowText(window_, 0, FormatRowText("%sの功績を称え", name).c_str(), kLinesX, kLineYs[1], 0,
                   TextFormat::Left);
    DrawWindowText(window_, 0, FormatRowText("%s勲章が授与されました！", kGradeNames[grade_ - 1]).c_str(), kLinesX,
                   kLineYs[2], 0, TextFormat::Left);
}

// The medal counts only as the notice closes; the skills of the grades the
// class did not hold yet are announced from gold down, each notice opened on
// top of the last.
void CGetOrderMenu::Close() {
    // Keeps the award from being applied again when Close is called with state already at 1 or
    // more, and from being applied at all for a refused notice.
    if (state >= 1 || rosterIndex_ < 0) return CMenuData::Close();
    CPersonalHistory* card = &g_GameRecord.roster[static_cast<std::size_t>(rosterIndex_)];
    card->icon = grade_;
    const std::int32_t job = card->jobId;
    // Only the classes below 25 have medal skills; the auto skills past
    // theirs are other skills.
    if (job < kFirstClassWithoutMedals) {
        for (std::int32_t g = kMedalGradeCount; g >= 1; --g) {
            // Stops at the highest grade already held. A class with bronze only that earns gold
            // opens gold, then silver, and stops at bronze; a class that holds gold opens nothing.
            if (MedalCount(job, g) > 0) break;
            if (g <= grade_) OpenMenu(this, kGetOrderSkillMenuId, 65536 * job + g);
        }
    }
    // Must follow the loop, which would otherwise find the new medal and announce nothing, and
    // precede the recomputation, so that it works from the new count.
    ++MedalCount(job, grade_);
    RecomputeCompanyBonuses();
    window_.Close();
    CMenuData::Close();
}

// --- the skill notice ---------------------------------------------------------------

CGetOrderSkillMenu::CGetOrderSkillMenu(std::int32_t param) {
    const std::optional<OrderSkillNotice> notice = DecodeOrderSkillParam(param);
    if (!notice) {
        RefuseMenuParameter(*this);
        return;
    }
    help_.OpenCentered(false, false);
    // Medal skills are numbered three to a class from 216: class 0, grade 1 gives 215 + 0 + 1 =
    // 216, and class 4, grade 3 gives 215 + 12 + 3 = 230.
    help_.SetEntry(kFirstMedalSkill - 1 + kMedalGradeCount * notice->job + notice->grade, 1);
    // The title sits directly on top of the help window and takes its width, so the help has to be
    // placed first.
    title_.Setup(static_cast<std::int32_t>(help_.x), static_cast<std::int32_t>(help_.y) - kSkillTitleHeight, help_.width,
                 kSkillTitleHeight);
    hint_.PlaceBelowRight(help_);
    // Read before the music is changed, so that Close knows which track to return to.
    savedTrack_ = g_BgmState.currentTrack;
    ChangeBgm(0, g_BgmState, kJingleMusicFade);
    PlaySe(kSkillJingle, true);
    // Marks a notice that really opened. Draw and Close test it, so a refused one draws nothing
    // and leaves the music alone.
    playedJingle_ = true;
}

bool CGetOrderSkillMenu::Update() {
    const bool focus = CMenuData::Update();
    help_.UpdateLinks(focus);
    title_.Update();
    hint_.Update();
    // Counted before the focus test, so frames without focus also use up the cancel guard and
    // shorten the music's return.
    ++frames_;
    if (!focus) return false;
    // The notice stays a while: only cancel closes it, and not at once.
    if (frames_ > kCancelGuardFrames && FirstFrame(Button::Cancel)) {
        PlayMenuSound(kSoundCancel);
        Close();
    }
    return true;
}

void CGetOrderSkillMenu::Draw() {
    if (!playedJingle_) return;
    title_.Draw(0);
    DrawWindowText(title_, 0, "新しい勲章スキルを習得した！", -8, -8, 0, TextFormat::Centre | TextFormat::VCentre);
    help_.Draw(0);
    hint_.Draw(0);
}

void CGetOrderSkillMenu::Close() {
    if (state >= 1 || !playedJingle_) return CMenuData::Close();
    if (savedTrack_ != kUnrestoredTrack)
        ChangeBgm(savedTrack_, g_BgmState, std::max(kLongestMusicReturn - frames_, kShortestMusicReturn));
    title_.Close();
    help_.Close();
    hint_.Close();
    g_JingleLock = false;
    CMenuData::Close();
}

}  // namespace qm
