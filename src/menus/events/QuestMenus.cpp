/*
 * Carries a hunting request through its menus: the offer with its banner, the notice that the
 * target has fallen, the reward, giving up and failure. The state they share is the request's
 * progress in g_GameRecord, read by ProgressOf and changed by StartQuest, CancelQuest and
 * SetProgress. The offer stands alone and resumes the waiting event script as it closes. The
 * others derive from CQuestNoticeMenu, which opens and closes the common windows and calls
 * OnInput, OnClosing and the own-window hooks; their constructors test Opened() before doing
 * anything more.
 */
#include "menus/events/QuestMenus.h"

#include <algorithm>
#include <vector>

#include "field/map/MapMode.h"
#include "field/script/MapEventController.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/Quests.h"
#include "game/record/Stock.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Drawing.h"
#include "platform/Text.h"
#include "sound/GameSound.h"

namespace qm {

namespace {

constexpr int kScreenWidth = 1024, kScreenHeight = 768;
constexpr int kQuestTextFont = 0;
constexpr int kBannerFont = 9;
constexpr std::int32_t kQuestEntryMask = 0xff;

// The title above the help window and the question beside it.
constexpr std::int32_t kQuestTitleHeight = 48;
constexpr std::int32_t kQuestQuestionWidth = 220, kQuestQuestionHeight = 48;
constexpr std::int32_t kQuestionLeftOfHelpRight = 50;
constexpr std::int32_t kYesNoWidth = 220;

// The banner: a band across the middle, the text above its centre line.
constexpr std::int32_t kBannerFadeFrames = 16;
constexpr std::int32_t kBannerFadeOutStart = 112;
constexpr std::int32_t kBandTop = 368, kBandBottom = 416;
constexpr std::int32_t kBannerTextY = 320, kBannerShadowDrop = 4;
constexpr std::int32_t kBannerTextHeight = 96;
constexpr Colour kRequestBand = 0xff8000, kInformationBand = 0x00ff00;
constexpr Colour kBannerText = 0xffffff, kBannerShadow = 0x000000;

constexpr int kQuestJingleEffect = 0;
constexpr int kRewardEffect = 1;
constexpr std::int32_t kQuestJingleFadeIn = 10;

// The alpha replaces the colour's top byte: 0xff8000 with alpha 255 becomes 0xffff8000. Only the
// low 8 bits of alpha are used.
Colour WithAlpha(Colour rgb, std::int32_t alpha) {
    return (static_cast<Colour>(alpha & 0xff) << 24) | (rgb & 0xffffff);
}

std::int32_t ProgressOf(std::int32_t entry) {
    return g_RareInfoTable[static_cast<std::size_t>(entry)].HuntStateIn(g_GameRecord);
}

// Progress is stored as the stock count of the request's own entry id, so writing 0 here ends the
// request.
void SetProgress(std::int32_t entry, std::int32_t progress) {
    SetStockCount(g_GameRecord, kFirstHuntEntryId + entry, progress);
}

// Whether the party is fighting the request's target now: a battle runs and
// an enemy of the target's kind stands on the map.
bool FightingTarget(const CRareInfoData& hunt) {
    if (g_MapMode.battleCounter <= -32) return false;
    // The request holds an enemy index counted from 0, while units report a record number, so the
    // base is added before comparing.
    const std::int32_t targetRecord = hunt.enemyIndex + kFirstEnemyId;
    for (std::int32_t slot = kFirstEnemySlot; slot < kFirstEnemySlot + kEnemyUnitCount; ++slot) {
        const auto* enemy = dynamic_cast<const CEnemyObj*>(CBattleObj::UnitInSlot(g_MapMode, slot));
        // The cast gives null both for an empty slot and for a unit that is no enemy; enemies
        // absent or down do not count as a fight.
        if (enemy == nullptr || enemy->IsAbsentOrDown(false)) continue;
        if (enemy->RecordNumber() == targetRecord) return true;
    }
    return false;
}

// The title window directly above the help window, as wide as it.
void OpenTitleAbove(CPlaneWindow& title, const CPlaneWindow& help) {
    title.Setup(static_cast<std::int32_t>(help.x), static_cast<std::int32_t>(help.y) - kQuestTitleHeight, help.width,
                kQuestTitleHeight);
}

}  // namespace

std::optional<std::int32_t> DecodeQuestEntry(std::int32_t param) {
    if (param < 0 || param >= kRareInfoCount) return std::nullopt;
    return param;
}

// Only the low byte names the request. The whole parameter is kept in param_ because
// StartQuestResumeIndex needs it at closing.
std::optional<std::int32_t> DecodeStartQuestParam(std::int32_t param) {
    return DecodeQuestEntry(param & kQuestEntryMask);
}

// Fades in over 16 frames, holds at 255 and fades out at the same rate: frame 8 gives 8 x 255 / 16
// = 127, and the value is back at 0 at kBannerEnd.
std::int32_t QuestBannerAlpha(std::int32_t counter) {
    if (counter < kBannerFadeFrames) return counter * 255 / kBannerFadeFrames;
    if (counter < kBannerFadeOutStart) return 255;
    return (CStartQuestMenu::kBannerEnd - counter) * 255 / kBannerFadeFrames;
}

// The cube makes the text rush in from the left, linger in the middle and rush out to the right:
// 64 frames before the middle it is -512 pixels, 16 before it -8, and within 7 frames either side
// 0.
std::int32_t QuestBannerOffset(std::int32_t counter) {
    const std::int32_t fromMiddle = counter - CStartQuestMenu::kBannerEnd / 2;
    return fromMiddle * fromMiddle * fromMiddle / 512;  // truncates toward zero
}

void OpenQuestHelp(CExplorerHelpWindow& help, std::int32_t entry, std::int32_t detail) {
    const CPlaneWindow::Size size = help.GetDefaultSize();
    help.OpenAt((kScreenWidth - size.width) / 2, (kScreenHeight - size.height) / 2, true, false);
    help.SetEntry(entry, detail);
}

// ---- the offer ----

CStartQuestMenu::CStartQuestMenu(std::int32_t param) : param_(param) {
    const std::optional<std::int32_t> entry = DecodeStartQuestParam(param);
    if (!entry) {
        // The waiting script goes on at its declined place.
        ResumeEventScript(g_MapMode, StartQuestResumeIndex(param, 0));
        RefuseMenuParameter(*this);
        return;
    }
    entry_ = *entry;
    OpenQuestHelp(help_, entry_, 0);
    const CRareInfoData& hunt = g_RareInfoTable[static_cast<std::size_t>(entry_)];
    informationOnly_ = hunt.informationFlag != 0;
    // An information-only entry asks nothing: it is accepted at once, and the question and list
    // stay unopened.
    if (informationOnly_) {
        Accept();
        return;
    }
    // The entry is marked as obtained when it is offered, before the answer, so declining leaves
    // the mark in place.
    g_GameRecord.obtainedFlags[static_cast<std::size_t>(kFirstHuntEntryId + entry_)] = 1;
    const std::int32_t atX = static_cast<std::int32_t>(help_.x) + help_.width - kQuestionLeftOfHelpRight;
    const std::int32_t atY = static_cast<std::int32_t>(help_.y);
    question_.Setup(atX, atY, kQuestQuestionWidth, kQuestQuestionHeight);
    OpenYesNoList(list_, atX, atY + kQuestQuestionHeight, kYesNoWidth);
}

void CStartQuestMenu::Accept() {
    PlayMenuSound(kSoundDone);
    // Setting the counter to 1 starts the banner, which Update then advances. The help window
    // stays open behind it while the list and question go.
    banner_ = 1;
    StartQuest(g_GameRecord, entry_);
    list_.Close();
    question_.Close();
}

bool CStartQuestMenu::Update() {
    const bool focus = CMenuData::Update();
    if (entry_ < 0) return focus;
    // The banner holds the input until it has passed.
    const bool bannerRunning = banner_ >= 0 && banner_ <= kBannerEnd;
    if (bannerRunning && state == 0) {
        ++banner_;
        // A request closes by itself when the banner ends. An information entry stays to be read,
        // and gets its close hint only now.
        if (banner_ > kBannerEnd) {
            if (!informationOnly_) {
                Close();
                return focus;
            }
            hint_.PlaceBelowRight(help_);
        }
    }
    // bannerRunning was taken before the counter moved, so the banner's last frame still gives no
    // input and a press made then cannot close the menu.
    const bool input = focus && !bannerRunning && state == 0;
    list_.HandleInput(input, true, false, false);
    // The help's own buttons answer whenever the menu has the focus, the
    // banner's frames too.
    help_.UpdateLinks(focus);
    question_.Update();
    hint_.Update();
    if (!input) return focus;
    if (CloseOnCancel(*this)) return true;
    // After an information entry's banner there is no list to answer, and cancel is the one way
    // out.
    if (list_.active == 0) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row == 0) {
        Accept();
    } else if (row > 0) {
        PlayMenuSound(kSoundCancel);
        Close();
    }
    return true;
}

void CStartQuestMenu::Draw() {
    if (entry_ < 0) return;
    help_.Draw(0);
    question_.Draw(0);
    DrawWindowText(question_, kQuestTextFont, "討伐依頼を受けますか？", 0, 0, 0, TextFormat::Left);
    list_.Draw(0);
    hint_.Draw(0);
    if (banner_ >= 0 && banner_ < kBannerEnd) DrawBanner();
}

void CStartQuestMenu::DrawBanner() const {
    const std::int32_t alpha = QuestBannerAlpha(banner_);
    // The band is held at two thirds of the text's strength, at most 170 of 255, so the map shows
    // through it.
    const Colour band = WithAlpha(informationOnly_ ? kInformationBand : kRequestBand, alpha * 2 / 3);
    FillRectangle(0, kBandTop, kScreenWidth, kBandBottom, CornerColours{band, band, band, band});
    // A colour of 0 would draw in the slot's own colour: a faded-out text is not drawn.
    if (alpha / 2 == 0) return;
    const std::int32_t d = QuestBannerOffset(banner_);
    const char* text = informationOnly_ ? "　討伐情報入手！" : "　討 伐 開 始 ！";
    // The shadow is drawn first, 4 pixels right and down at half the alpha, so that the text lies
    // over it.
    DrawString(kBannerFont, d + kBannerShadowDrop, kBannerTextY + kBannerShadowDrop, kScreenWidth,
               kBannerTextHeight, text, TextFormat::Centre, WithAlpha(kBannerShadow, alpha / 2));
    DrawString(kBannerFont, d, kBannerTextY, kScreenWidth, kBannerTextHeight, text, TextFormat::Centre,
               WithAlpha(kBannerText, alpha));
}

void CStartQuestMenu::Close() {
    // A second call during the closing must not resume the script again.
    if (state != 0) return;
    if (entry_ >= 0) {
        list_.Close();
        help_.Close();
        question_.Close();
        hint_.Close();
        // Progress is read at this moment, after Accept may have started the request, so the
        // script's place follows from the answer given.
        ResumeEventScript(g_MapMode, StartQuestResumeIndex(param_, ProgressOf(entry_)));
    }
    CMenuData::Close();
}

// ---- the target has fallen ----

CQuestNoticeMenu::CQuestNoticeMenu(std::int32_t param, const char* title, std::int32_t detail, bool withHint)
    : withHint_(withHint), titleText_(title) {
    const std::optional<std::int32_t> entry = DecodeQuestEntry(param);
    if (!entry) {
        RefuseMenuParameter(*this);
        return;
    }
    // Marks that the windows exist. A refused notice leaves it unset, and then Update, Draw and
    // Close skip the windows and the derived class's hooks.
    opened_ = true;
    entry_ = *entry;
    OpenQuestHelp(help_, entry_, detail);
    if (titleText_ != nullptr) OpenTitleAbove(title_, help_);
    if (withHint_) hint_.PlaceBelowRight(help_);
}

// Changes the words and colour only. The title window is opened by the constructor, and only for a
// title that is not null, so a class that chooses its title later must still pass one there.
void CQuestNoticeMenu::SetTitle(const char* text, Colour colour) {
    titleText_ = text;
    titleColour_ = colour;
}

bool CQuestNoticeMenu::Update() {
    const bool focus = CMenuData::Update();
    if (!opened_) return focus;
    // Counted without the focus too, since CResultQuestMenu measures the jingle's remaining time
    // by it.
    ++frames_;
    UpdateOwnWindows(focus);
    help_.UpdateLinks(focus);
    if (titleText_ != nullptr) title_.Update();
    if (withHint_) hint_.Update();
    // OnInput is reached only with the focus, while the menu is not closing and when cancel was
    // not pressed.
    if (!focus || state != 0) return focus;
    if (CloseOnCancel(*this)) return true;
    OnInput();
    return true;
}

void CQuestNoticeMenu::Draw() {
    if (!opened_) return;
    help_.Draw(0);
    if (titleText_ != nullptr) {
        title_.Draw(0);
        DrawWindowText(title_, kQuestTextFont, titleText_, 0, 0, titleColour_, TextFormat::Left);
    }
    if (withHint_) hint_.Draw(0);
    DrawOwnWindows();
}

void CQuestNoticeMenu::Close() {
    if (state != 0) return;
    if (opened_) {
        help_.Close();
        if (titleText_ != nullptr) title_.Close();
        if (withHint_) hint_.Close();
        // The hook runs before the base class closes the menu, so whatever way the notice is
        // closed, its effect on the record or the music happens once.
        OnClosing();
    }
    CMenuData::Close();
}

CResultQuestMenu::CResultQuestMenu(std::int32_t param)
    : CQuestNoticeMenu(param, "討伐終了しました！　依頼人に報告しましょう。") {
    if (!Opened()) return;
    // The track is noted before track 0 replaces it; OnClosing fades back to it.
    keptTrack_ = g_BgmState.currentTrack;
    ChangeBgm(0, g_BgmState, kQuestJingleFadeIn);
    PlaySe(kQuestJingleEffect, true);
}

void CResultQuestMenu::OnClosing() {
    // The music returns over the frames the jingle has left, but not faster than kShortestFadeBack
    // when it has almost or wholly run out.
    ChangeBgm(keptTrack_, g_BgmState, std::max(kShortestFadeBack, kJingleLength - FramesShown()));
    g_JingleLock = false;
}

// ---- reported: the reward ----

CEndQuestMenu::CEndQuestMenu(std::int32_t param) : CQuestNoticeMenu(param, nullptr, 1) {
    if (Opened()) PlaySe(kRewardEffect, false);
}

// The rewards in their order, each kept within the stock's limit, then the
// request is over.
void CEndQuestMenu::OnClosing() {
    std::vector<std::uint32_t> codes;
    std::vector<CItemData*> records;
    // The rewards are listed from the record while the request's progress still stands; it is
    // cleared only after they have been handed over.
    g_RareInfoTable[static_cast<std::size_t>(Entry())].ListRewards(g_GameRecord, codes, records);
    // A code's count lies above its low byte, so 0x300 means three of the item. The loop stops at
    // the shorter of the two lists.
    for (std::size_t i = 0; i < records.size() && i < codes.size(); ++i)
        AddItem(g_GameRecord, records[i]->id, static_cast<std::int32_t>(codes[i] >> 8), true);
    SetProgress(Entry(), 0);
}

// ---- giving up ----

namespace {

struct GiveUpTitle {
    const char* text;
    Colour colour;
};
// Indexed by giveUpState_, so the rows must keep the order of its values.
constexpr GiveUpTitle kGiveUpTitles[] = {
    {"討伐を取り消しますか？", 0},
    {"この討伐は取り消せません！", 0xffff0000},
    {"討伐済みです。依頼人に報告してください。", 0xff0000ff},
    {"交戦中です！", 0xffff0000},
};

}  // namespace

CCancelQuestMenu::CCancelQuestMenu(std::int32_t param)
    : CQuestNoticeMenu(param, kGiveUpTitles[kAsk].text, 0, false) {
    if (!Opened()) return;
    const CRareInfoData& hunt = g_RareInfoTable[static_cast<std::size_t>(Entry())];
    const std::int32_t progress = ProgressOf(Entry());
    // The information flag is tested before progress, so such an entry is refused whatever its
    // state; the search for the target among the units is made only for a running request.
    if (hunt.informationFlag != 0)
        giveUpState_ = kInformationOnly;
    else if (progress != HuntState::kRunning)
        giveUpState_ = kDefeated;
    else
        giveUpState_ = FightingTarget(hunt) ? kFighting : kAsk;
    const GiveUpTitle& title = kGiveUpTitles[static_cast<std::size_t>(giveUpState_)];
    SetTitle(title.text, title.colour);
    // Only the real question gets a yes/no list. The other cases just state why not, and OnInput
    // finds no active list, which leaves cancel to close them.
    if (giveUpState_ == kAsk) {
        OpenYesNoList(list_, static_cast<std::int32_t>(Help().x) + Help().width - kQuestionLeftOfHelpRight,
                      static_cast<std::int32_t>(TitleWindow().y), kYesNoWidth);
    } else {
        PlayMenuSound(kSoundRefused);
    }
}

void CCancelQuestMenu::UpdateOwnWindows(bool focus) { list_.HandleInput(focus && state == 0, true, false, false); }

void CCancelQuestMenu::OnInput() {
    if (list_.active == 0) return;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row < 0) return;
    // Row 0 is yes. Every other answer leaves the record as it is, and both ways end in closing.
    if (row == 0 && giveUpState_ == kAsk) {
        PlayMenuSound(kQuestGiveUpSound);
        CancelQuest(g_GameRecord, Entry());
    } else {
        PlayMenuSound(kSoundCancel);
    }
    Close();
}

void CCancelQuestMenu::DrawOwnWindows() { list_.Draw(0); }

void CCancelQuestMenu::OnClosing() { list_.Close(); }

// ---- failed ----

CErrQuestMenu::CErrQuestMenu(std::int32_t param) : CQuestNoticeMenu(param, "討伐に失敗しました……。") {
    if (Opened()) PlayMenuSound(kQuestGiveUpSound);
}

// The failed request is cleared when the notice closes, not when it opens, so its progress stands
// while the help is shown.
void CErrQuestMenu::OnClosing() { SetProgress(Entry(), 0); }

}  // namespace qm
