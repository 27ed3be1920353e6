/*
 * Pays out a party's return: the bag's experience goes to the village, and the members' new levels
 * become CP for their jobs, shown as a running count. The constructor gives the real village the
 * whole amount at once and keeps a copy from before, shown_, which CountStep then raises frame by
 * frame. The members' CP is different, as MemberStep pays it for real while the count runs. Update
 * moves from waiting through counting to done, and decide or cancel starts the count, ends it or
 * closes the window, depending on the phase.
 */
#include "menus/results/ReturnTownMenu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/catalogue/JobData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/VillageLevel.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr int kReturnTownWindowX = 112;
constexpr int kReturnTownWindowY = 64;
constexpr int kReturnTownWindowWidth = 800;
constexpr int kReturnTownWindowHeight = 640;

constexpr int kSoundLevelUp = 30;
constexpr std::int32_t kMemberEvery = 40;  // frames between the members' level payments
constexpr std::int32_t kMostShown = 9999;
constexpr std::int32_t kVillageLevelEvent = 4;

constexpr std::uint32_t kNumberColour = 0xffffff00;
constexpr std::uint32_t kLevelUpColour = 0xffff8000;
constexpr Colour kReturnTownRuleColour = 0xffb08040;
constexpr Colour kReturnTownGaugeBackground = 0xff404040;
constexpr Colour kReturnTownGaugeColour = 0xffff8000;
constexpr int kGaugeWidth = 340;

// True only in the first frame of a press, so holding the button does not run through several
// phases.
bool Pressed(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] == 1; }

int Whole(const CNumber& number) { return static_cast<int>(number.Get()); }

// A job's row and pop-ups sit in two columns of 205, 42 a row.
int JobColumnX(int job) { return 205 * (job % 2); }
int JobRowY(int job) { return 42 * (job / 2); }

// Texts placed from the window's corner; a right-aligned one ends at x.
void CornerText(const CPlaneWindow& window, int slot, const char* text, int x, int y, bool rightAligned) {
    // Right-aligned text is placed by its distance from the right edge: in a window 800 wide, an
    // end at 142 is passed as 650.
    if (rightAligned)
        DrawWindowText(window, slot, text, window.width - 8 - x, y - 16, 0, TextFormat::Right);
    else
        DrawWindowText(window, slot, text, x - 16, y - 16, 0, TextFormat::Left);
}

void CornerNumber(const CPlaneWindow& window, int slot, long long value, int right, int y) {
    char text[24];
    std::snprintf(text, sizeof text, "%lld", value);
    CornerText(window, slot, text, right, y, true);
}

long long TruncatedTotal(double total) {
    // The negated comparison sends NaN to 0 along with zero and negative totals; the cap keeps the
    // cast within the range of long long.
    if (!(total > 0)) return 0;
    return static_cast<long long>(std::min(total, 9.0e15));
}

}  // namespace

// Raises the shown village by the given experience and returns the CP of the levels it passed, 0
// if none. The record is only read, to work out what a level is worth.
std::int32_t AddShownVillageExp(CVillageStatus& shown, double experience, const CGameRecord& record) {
    if (Whole(shown.level) >= kMaxVillageLevel) return 0;
    shown.experience.Set(shown.experience.Get() + experience);
    std::int32_t worth = 0;
    // One call may pass several levels. With 90 held, 25 added and a need of 100, the level rises
    // by one and 15 carry over to be tested against the next need.
    for (int level = Whole(shown.level); level >= 1 && level < kMaxVillageLevel; level = Whole(shown.level)) {
        const auto needed = static_cast<double>(GetVillageLevelExp(level));
        if (shown.experience.Get() < needed) break;
        const int reached = level + 1;
        shown.level.Set(reached);
        // The highest level keeps no experience, so the remainder is dropped there.
        shown.experience.Set(reached == kMaxVillageLevel ? 0.0 : shown.experience.Get() - needed);
        worth += GetLevelUpCP(record, reached);
    }
    return worth;
}

CReturnTownMenu::CReturnTownMenu() {
    window_.Setup(kReturnTownWindowX, kReturnTownWindowY, kReturnTownWindowWidth, kReturnTownWindowHeight);
    for (int slot = 0; slot < kPartySize; ++slot) {
        CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
        if (member.inUse == 0) continue;
        // Points into the party itself, so level changes are seen live. Unused slots stay null and
        // are skipped by the later steps.
        members_[static_cast<std::size_t>(slot)] = &member;
        if (member.playerJob != nullptr) {
            const JobPicture& picture = member.playerJob->picture;
            LoadCharacterSprite(sprites_[static_cast<std::size_t>(slot)], static_cast<std::uint32_t>(picture.cellWord),
                                picture.number, picture.originX, picture.originY);
        }
        // The level up to which CP has been paid; it starts at the level of departure and climbs
        // as MemberStep pays.
        recordedLevel_[static_cast<std::size_t>(slot)] = Whole(member.departureLevel);
    }
    // Has to be copied before AddVillageExp below, or the count would start from its own result.
    shown_ = g_GameRecord.village;
    // The tenth keeps a total just short of a whole number from losing a point
    // on the way through the count.
    CNumber& total = g_GameRecord.spoilsBag.total;
    total.Set(total.Get() + 0.1);
    // Every level passed counts, so a village rising past several at once
    // reaches each of them.
    if (AddVillageExp(g_GameRecord, total.Get()) > 0)
        NotifyAchievementTotal(g_GameRecord, kVillageLevelEvent, GetVillageLevel(g_GameRecord));
}

CReturnTownMenu::~CReturnTownMenu() = default;

// The bag counts down over the frames left while the shown village rises by
// as much; the real one already holds the whole amount.
void CReturnTownMenu::CountStep(std::int32_t c) {
    std::int32_t gained = 0;
    if (c < kCountFrames) {
        CNumber& total = g_GameRecord.spoilsBag.total;
        // Dividing what is left by the frames left gives equal parts and loses nothing if frames
        // are skipped: 100 over 4 frames takes 25, then 75 over 3 takes 25 again. The last frame
        // takes all that remains, and the branch keeps the divisor from reaching 0.
        const double part = total.Get() / (kCountFrames - c);
        total.Set(total.Get() - part);
        gained = AddShownVillageExp(shown_, part, g_GameRecord);
    } else {
        // Past the count this runs every frame until the phase ends, and gives 0 once both levels
        // agree.
        gained = FinishStep();
        g_GameRecord.spoilsBag.total.Set(0);
    }
    if (gained <= 0) return;
    AddNumberPopup(330, 100 - c / 10, gained);
    AddPopup(50, 100 - c / 10, kLevelUpColour, "LEVEL UP!");
    // A tally for the display; this step shows the village's CP over the unlocked jobs but adds
    // none to them.
    villageCP_ += gained;
    PlayMenuSound(kSoundLevelUp);
    for (int job = 0; job < kPlayerJobCount; ++job)
        if (IsJobUnlocked(g_GameRecord, job)) AddNumberPopup(580 + JobColumnX(job), JobRowY(job) - c / 20 + 20, gained);
}

// Only the shown village moves here: one that is behind takes the rest of its
// level and a little over, one that is ahead is put back to the real village.
std::int32_t CReturnTownMenu::FinishStep() {
    const CVillageStatus& real = g_GameRecord.village;
    const int realLevel = Whole(real.level);
    const int shownLevel = Whole(shown_.level);
    if (realLevel == shownLevel) return 0;
    if (realLevel < shownLevel) {
        shown_.level = real.level;
        shown_.experience = real.experience;
        return 0;
    }
    // The extra 1 makes sure the need is passed: with 480 of 500 the rest is 21, which leaves 1
    // over after the level.
    const double rest = static_cast<double>(GetVillageLevelExp(shownLevel)) - shown_.experience.Get() + 1.0;
    const double over = RandInt(10);
    return AddShownVillageExp(shown_, rest + over, g_GameRecord);
}

// Pays a member for up to `most` levels not yet paid and returns whether there were any. Update
// uses the result to tell when the count may end.
bool CReturnTownMenu::MemberStep(int slot, std::int32_t most, std::int32_t c) {
    const auto i = static_cast<std::size_t>(slot);
    CPlayerCharacter* member = members_[i];
    if (member == nullptr) return false;
    const int job = member->JobNumber();
    const int current = Whole(member->level);
    const int recorded = recordedLevel_[i];
    if (current - recorded <= 0) return false;
    // From level 3 to 7 with `most` at 1, this pays for level 4 alone; with 99 it pays for 4 to 7
    // in one sum.
    const int levels = std::min(most, current - recorded);
    std::int32_t cp = 0;
    for (int level = recorded + 1; level <= recorded + levels; ++level) cp += GetLevelCP(level);
    // Moved on together with the payment, so no level is paid twice.
    recordedLevel_[i] = recorded + levels;
    // The bonus is cut to a whole number: 33 becomes 42.
    if (HasLevelCPBonus(g_GameRecord)) cp = static_cast<std::int32_t>(std::trunc(cp * 1.3));
    AddNumberPopup(370, 80 * slot - c / 20 + 250, cp);
    // A locked job has no row to show a pop-up over, yet still receives the CP below. The shift of
    // 2 a slot keeps the pop-ups of members with the same job from covering each other exactly.
    if (job >= 0 && IsJobUnlocked(g_GameRecord, job))
        AddNumberPopup(580 + JobColumnX(job) + 2 * slot, JobRowY(job) - c / 20 + 20, cp);
    memberCP_[i] += cp;
    // A member without a job has no job to take the CP.
    if (job >= 0) AddJobCP(g_GameRecord, job, kMaxVillageLevel, cp);
    PlayMenuSound(kSoundLevelUp);
    return true;
}

bool CReturnTownMenu::MemberSteps(std::int32_t most, std::int32_t c) {
    bool paid = false;
    // The call stands before the `||` on purpose: the other way round, the first member paid would
    // stop the rest from being paid.
    for (int slot = 0; slot < kPartySize; ++slot) paid = MemberStep(slot, most, c) || paid;
    return paid;
}

void CReturnTownMenu::AddPopup(std::int32_t x, std::int32_t y, std::uint32_t colour, const char* text) {
    popups_.push_back(std::make_unique<CBattleMessage>(x, y, colour, text));
}

void CReturnTownMenu::AddNumberPopup(std::int32_t x, std::int32_t y, std::int32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%+d", std::min(value, kMostShown));
    AddPopup(x, y, kNumberColour, text);
}

// Pop-ups here live at twice the map's pace.
void CReturnTownMenu::UpdatePopups() {
    // The predicate also advances the pop-up, which works because erase_if applies it exactly once
    // to each element.
    std::erase_if(popups_, [](const std::unique_ptr<CBattleMessage>& popup) {
        popup->Update();
        popup->Update();
        return popup->fade > CBattleMessage::kFadeFrames;
    });
}

bool CReturnTownMenu::Update() {
    const bool focus = CMenuData::Update();
    // Counter and pop-ups go on without focus. Counting frames missed that way are made up by
    // CountStep, which spreads the rest over fewer frames.
    ++counter_;
    window_.Update();
    UpdatePopups();
    if (!focus) return false;
    // The count starts in the frame the wait ends, at counter 0.
    if (phase_ == kWaiting && counter_ >= kWaitFrames) {
        phase_ = kCounting;
        counter_ = 0;
    }
    if (phase_ == kCounting) {
        CountStep(counter_);
        if (counter_ < kCountFrames && counter_ % 4 == 1) PlayMenuSound(kSoundHover);
        // Members are paid at 1, 41, 81 and so on, one level each time.
        if (counter_ % kMemberEvery == 1) {
            const bool paid = MemberSteps(1, counter_);
            // The count goes on past its last frame until a round finds no member left to pay.
            if (counter_ >= kCountFrames && !paid) {
                phase_ = kDone;
                counter_ = 0;
            }
        }
    }
    if (Pressed(Button::Decide) || Pressed(Button::Cancel)) {
        switch (phase_) {
            case kWaiting:
                phase_ = kCounting;
                counter_ = 0;
                break;
            case kCounting:
                // Skipping runs the closing step at once, which also empties the bag, and then
                // pays the members' outstanding levels, up to 99 each.
                CountStep(kCountFrames);
                MemberSteps(99, counter_);
                phase_ = kDone;
                counter_ = 0;
                break;
            default:
                PlayMenuSound(kSoundCancel);
                Close();
                break;
        }
    }
    return true;
}

void CReturnTownMenu::Draw() {
    window_.Draw(0);
    DrawFigures();
    DrawMembers();
    DrawJobs();
    // Pop-up positions count from the window's corner, hence the offset.
    for (const auto& popup : popups_) popup->Draw(-window_.x, -window_.y, 1.0);
}

void CReturnTownMenu::DrawFigures() const {
    CornerText(window_, 4, "冒険の成果", 16, 16, false);
    FillWindowRect(window_, 0, g_Framework.fontSlots[4].height + 2, 640, 2, kReturnTownRuleColour);
    CornerText(window_, 1, "村レベル", 16, 91, false);
    CornerNumber(window_, 1, Whole(shown_.level), 142, 91);
    CornerText(window_, 0, "獲得CP", 196, 96, false);
    CornerNumber(window_, 0, std::min(villageCP_, kMostShown), 322, 96);
    CornerText(window_, 0, "獲得経験値", 56, 126, false);
    CornerNumber(window_, 0, TruncatedTotal(g_GameRecord.spoilsBag.total.Get()), 342, 126);
    CornerText(window_, 0, "次のレベルまで", 56, 156, false);
    const auto needed = GetVillageLevelExp(Whole(shown_.level));
    // The tenth added to what came home stays out of sight: the figure left
    // is the need less the experience as the other screens show it.
    const std::int64_t experience = ShownVillageExperience(shown_.experience.Get());
    CornerNumber(window_, 0, static_cast<long long>(needed - experience), 342, 156);
    // Stands in for a need of 0, which would otherwise be a division by zero in the gauge.
    const double most = needed > 0 ? static_cast<double>(needed) : 1.0;
    const double filled = std::clamp(static_cast<double>(experience), 0.0, most);
    FillWindowRect(window_, 0, 100, kGaugeWidth, 2, kReturnTownGaugeBackground);
    // 250 of 1000 fills 85 of the 340 pixels; the clamp keeps the bar inside its background.
    FillWindowRect(window_, 0, 100, static_cast<int>(kGaugeWidth * filled / most), 2, kReturnTownGaugeColour);
}

void CReturnTownMenu::DrawMembers() {
    for (int slot = 0; slot < kPartySize; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        const CPlayerCharacter* member = members_[i];
        if (member == nullptr) continue;
        const int y = 251 + 80 * slot;
        // The sprite is placed on the screen and not in the window, so the corner is added by
        // hand.
        if (window_.frame == 6)
            sprites_[i].DrawSprite(window_.x + 48, window_.y + 248 + 80 * slot, 1.0, 0, 0, 0xffffffff, 2.0, 2.0);
        CornerText(window_, 0, member->name.c_str(), 96, y - 25, false);
        if (member->playerJob != nullptr) CornerText(window_, 0, member->playerJob->GetText(), 256, y - 25, false);
        CornerText(window_, 0, "Lv.", 106, y, false);
        // Shows the level paid so far, which climbs towards the member's real level on the right.
        CornerNumber(window_, 0, recordedLevel_[i], 162, y);
        CornerText(window_, 0, "≫", 182, y, true);
        CornerNumber(window_, 0, Whole(member->level), 212, y);
        CornerText(window_, 0, "獲得CP", 256, y, false);
        CornerNumber(window_, 0, std::min(memberCP_[i], kMostShown), 352, y);
    }
}

void CReturnTownMenu::DrawJobs() const {
    for (int job = 0; job < kPlayerJobCount; ++job)
        if (IsJobUnlocked(g_GameRecord, job))
            g_PlayerJobTable[static_cast<std::size_t>(job)].Draw(window_, 360 + JobColumnX(job), JobRowY(job), 195,
                                                                  CPlayerJobData::kShowCp, 0);
}

void CReturnTownMenu::Close() {
    window_.Close();
    // Starts the fade of pop-ups that had not begun it and leaves the others where they are.
    for (const auto& popup : popups_) popup->fade = std::max(popup->fade, 1);
    // Left until the closing, because the count reads and pays the members through pointers into
    // the party.
    RetireExpiredMembers(g_GameRecord);
    CMenuData::Close();
}

}  // namespace qm
