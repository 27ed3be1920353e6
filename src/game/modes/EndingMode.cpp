/*
 * Plays the ending: closing lines first, then a scrolling roll of achievements with the names of
 * those who reached them, over music that passes from track to track. The constructor fixes the
 * whole schedule, and it must build the roll before the timing, which depends on the roll's
 * length. Update then measures the time since the start, and both drawing and the end of the mode
 * follow that time rather than a frame count. Music is checked at intervals and follows the
 * position of the playing track. `roll_` and `achievers_` run in parallel, one element per entry.
 */
#include "game/modes/EndingMode.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "game/modes/OPDemoMode.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "platform/Clock.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "platform/sound/GGSound.h"
#include "sound/SoundIds.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {

namespace {

constexpr int kEndingAchievementKind = 127;
// These blanks let the last achievement leave the screen: it is wholly above the top edge once the
// scroll has advanced by the full number of entries.
constexpr int kBlankEntries = 4;

// The roll lasts a whole number of music sections.
constexpr std::int64_t kSectionMs = 147700;
// Only used to choose how many sections the roll needs. The real scroll time is stretched to fit
// them and always comes out above this figure.
constexpr std::int64_t kMsPerEntry = 3000;
constexpr std::int64_t kRollLeadMs = 73000;
constexpr std::uint32_t kEndAfterSectionsMs = 96000;
constexpr std::uint32_t kPhaseTwoAfterSectionsMs = 26000;

constexpr std::uint32_t kClosingTextMs = 13000;
constexpr std::uint32_t kClosingLineMs = 4334;
constexpr std::uint32_t kClosingFadeMs = 500;

// Music: the last boss's track runs on into the main ending theme, which runs
// on into the finale, each under its own sound number.
constexpr std::uint32_t kBossMusicStartMs = 1000;
constexpr int kMusicCheckFrames = 64;
constexpr int kMusicFadeFrames = 1;

constexpr int kRowHeight = 192;  // four entries fill the screen
constexpr int kMemberColumns = 4;
constexpr int kMemberColumnWidth = 220;
constexpr int kMemberRowHeight = 36;
constexpr int kPictureSize = 32;

constexpr std::array<const char*, 3> kNormalLines = {
    "こうして、谷をおおった影は晴れた。",
    "灯火の一座が歩んだ　%d 年の歳月は、",
    "村の石碑とともに、いつまでも語り継がれるだろう。",
};
constexpr std::array<const char*, 3> kAlternateLines = {
    "こうして、谷をおおった影は晴れた。",
    "だが一座の旅は、まだ終わらない。",
    "地図の余白に、新しい道が描かれていく。",
};

// `alpha` must be 0 to 255 and `rgb` must have an empty top byte, since the two are simply joined.
Colour WithAlpha(int alpha, Colour rgb) { return static_cast<Colour>(alpha) << 24 | rgb; }

std::uint32_t NowMs() { return g_Framework.clock->Milliseconds(); }

}  // namespace

CEndingMode::CEndingMode(EndingVariant variant) : variant_(variant) {
    AdvanceClock(g_GameRecord);
    // The event is sent before BuildRoll copies the ids, so an achievement it adds to the record
    // is part of the roll.
    NotifyAchievementEvent(g_GameRecord, kEndingAchievementKind, 0);
    BuildRoll();
    ComputeTiming();
    StartMusic();
    // Taken last, so the time spent on the steps above is not counted as playing time.
    startMs_ = NowMs();
}

// The worker threads write into the jobs: they must be done before the jobs go.
CEndingMode::~CEndingMode() { JoinSoundThreads(); }

void CEndingMode::BuildRoll() {
    for (const auto& [id, entry] : g_GameRecord.achievements) roll_.push_back(id);  // a map: ascending
    roll_.insert(roll_.end(), kBlankEntries, -1);
    achievers_.resize(roll_.size());
    const std::vector<CPersonalHistory>& roster = g_GameRecord.roster;
    for (std::size_t member = 0; member < roster.size(); ++member)
        for (const auto& [id, result] : roster[member].results) {
            // The search stops before the blanks, whose -1 would break the ascending order it
            // relies on. A result whose id is not among the record's achievements is skipped.
            const auto at = std::ranges::lower_bound(roll_.begin(), roll_.end() - kBlankEntries, id);
            if (at != roll_.end() - kBlankEntries && *at == id)
                achievers_[static_cast<std::size_t>(at - roll_.begin())].push_back(member);
        }
}

void CEndingMode::ComputeTiming() {
    const auto entries = static_cast<std::int64_t>(roll_.size());
    // With 100 achievements there are 104 entries: 312000 - 73000 = 239000, which holds one full
    // section, so two are used. The roll is then 295400 ms, the end falls at 391400 ms and each
    // entry takes about 3542 ms. Four blanks alone still give one section.
    const std::int64_t sections = std::max<std::int64_t>(1, (entries * kMsPerEntry - kRollLeadMs) / kSectionMs + 1);
    const std::int64_t rollMs = sections * kSectionMs;
    endMs_ = static_cast<std::uint32_t>(rollMs) + kEndAfterSectionsMs;
    phaseTwoMs_ = static_cast<std::uint32_t>(rollMs) + kPhaseTwoAfterSectionsMs;
    // The blanks keep `entries` above zero. The roll starts at 13000 ms, so it has run through by
    // 86000 ms after the sections, ten seconds before the end.
    scrollMsPerEntry_ = static_cast<double>(rollMs + kRollLeadMs) / static_cast<double>(entries);
}

void CEndingMode::StartMusic() {
    if (variant_ == EndingVariant::Alternate) {
        // This variant keeps one track throughout and loads neither job, which is why
        // UpdateMusicTime returns at once for it.
        ChangeBgm(OpeningMusicTrack(), g_BgmState, kMusicFadeFrames);
        return;
    }
    StopBgm();
    GGSound_SetPlayingTimeByMSec(kBossMusicNumber, kBossMusicStartMs);
    LoadBgmAsync(mainJob_, kEndingMusicNumber, kEndingTrack);
}

void CEndingMode::Update() {
    ++frame_;
    // Unsigned subtraction stays right even if the millisecond counter wraps round between the
    // start and now.
    elapsedMs_ = NowMs() - startMs_;
    if (frame_ % kMusicCheckFrames == 1) StepMusic();
    if (elapsedMs_ >= endMs_) {
        OpenMenu(&g_MenuRoot, kEndingSaveMenuId, 0);
        // ChangeMap only records the request. This object stays alive until ApplyModeChange
        // destroys it, so returning from here is fine.
        ChangeMap(kTargetOpeningDemo, 1, 0);
    }
}

void CEndingMode::StepMusic() {
    switch (musicState_) {
    case 0:
    case 1:
        if (UpdateMusicTime(0, true, 86370, 90000)) LoadBgmAsync(finaleJob_, kFinaleMusicNumber, kFinaleTrack);
        break;
    case 2:
        if (elapsedMs_ >= phaseTwoMs_) musicState_ = 3;
        break;
    case 3:
    case 4:
        UpdateMusicTime(3, false, 135710, 142999);
        break;
    default:
        break;
    }
}

// Hands the music over from the music that plays to the next track once the
// playing music reaches the section: the next starts where the old one stands
// in it, and the old one is let go at the section's end.
bool CEndingMode::UpdateMusicTime(int state, bool loop, std::uint32_t sectionStartMs, std::uint32_t sectionEndMs) {
    if (variant_ == EndingVariant::Alternate) return false;
    const bool early = state == 0;
    const int playing = early ? kBossMusicNumber : kEndingMusicNumber;
    const int next = early ? kEndingMusicNumber : kFinaleMusicNumber;
    const int nextTrack = early ? kEndingTrack : kFinaleTrack;
    BgmLoadJob& job = early ? mainJob_ : finaleJob_;

    const std::uint32_t position = GGSound_GetPlayingTimeByMSec(static_cast<unsigned>(playing));
    if (position < sectionStartMs) return false;
    // True only at the first check inside the section, since the increment below moves the state
    // on. The loaded track is therefore started once.
    if (musicState_ == state) {
        PlayLoadedBgm(job, loop);
        SetBgmVolumePercent({.soundNumber = next, .currentTrack = nextTrack}, 100);
        ++musicState_;
    }
    // Every check inside the section sets the next track to where the old one
    // stands, so the two stay together until the old one is let go.
    GGSound_SetPlayingTimeByMSec(static_cast<unsigned>(next), position - sectionStartMs);
    if (position <= sectionEndMs) return false;
    ApplyBgmVolume(nextTrack, next);
    ChangeBgm(0, g_BgmState, 0);
    musicState_ += 2;
    return true;
}

void CEndingMode::Draw() {
    if (elapsedMs_ < kClosingTextMs)
        DrawClosingLine();
    else
        DrawRoll();
}

void CEndingMode::DrawClosingLine() const {
    const std::uint32_t line = elapsedMs_ / kClosingLineMs;
    const std::uint32_t intoLine = elapsedMs_ % kClosingLineMs;
    const std::uint32_t nearestEdge = std::min(intoLine, kClosingLineMs - intoLine);
    // The distance to the nearer end of the line sets the opacity, so one formula fades in and
    // out: 250 ms from either end gives 127, and from 500 ms on it is held at 255.
    const int alpha = static_cast<int>(std::min<std::uint32_t>(255, nearestEdge * 255 / kClosingFadeMs));
    const auto& lines = variant_ == EndingVariant::Normal ? kNormalLines : kAlternateLines;
    char text[160];
    // Only one of the lines contains %d. The others ignore the year count, which snprintf permits.
    std::snprintf(text, sizeof text, lines[line], g_GameRecord.clock / kTicksPerYear);
    DrawString(5, 0, 360, -1, -1, text, TextFormat::Centre, WithAlpha(alpha, 0xffffff));
}

// Entry i enters at the bottom of the screen after i scroll times and leaves
// at the top four scroll times later.
void CEndingMode::DrawRoll() const {
    // Draw calls this only from kClosingTextMs on. Earlier, the unsigned subtraction would wrap to
    // a huge number.
    const double scrolled = (elapsedMs_ - kClosingTextMs) / scrollMsPerEntry_;
    for (std::size_t entry = 0; entry < roll_.size(); ++entry) {
        const int y = static_cast<int>(768 + (static_cast<double>(entry) - scrolled) * kRowHeight);
        // An entry is drawn until its full 192 pixels are above the top edge, five scroll times
        // after it entered at 768.
        if (y > -kRowHeight && y < 768) DrawRollEntry(entry, y);
    }
}

void CEndingMode::DrawRollEntry(std::size_t entry, int y) const {
    const std::int32_t id = roll_[entry];
    // Blanks and ids outside the table draw nothing but still take up their height in the roll.
    if (id < 0 || id >= kAchievementSlotCount) return;
    char text[160];
    std::snprintf(text, sizeof text, "【 %s 】　達成！", g_AchievementTable[static_cast<std::size_t>(id)].name.c_str());
    DrawString(7, 0, y, -1, -1, text, TextFormat::Centre, 0xffffffff);
    int shown = 0;
    for (const std::size_t member : achievers_[entry]) {
        const CPersonalHistory& history = g_GameRecord.roster[member];
        // Skipped before `shown` is raised, so nameless members leave no gap in the grid.
        if (history.name.empty()) continue;
        const int x = 72 + shown % kMemberColumns * kMemberColumnWidth;
        // The sixth name shown has `shown` = 5, so it stands in column 1 at x = 292 and in row 1
        // at y + 84. Four rows, sixteen names, fill the entry's 192 pixels.
        const int rowY = y + 48 + shown / kMemberColumns * kMemberRowHeight;
        ++shown;
        // The check guards the index into the job table. A member without a player job still gets
        // a name, indented as if the picture were there.
        if (IsPlayerJob(history.jobId)) {
            const CPlayerJobData& job = g_PlayerJobTable[static_cast<std::size_t>(history.jobId)];
            const int cell = job.picture.SheetCellSize();
            DrawTextureRect(characters_.Sheet(job.picture.number), 0, job.picture.originX, 0, cell, cell, x, rowY,
                            kPictureSize, kPictureSize);
        }
        std::snprintf(text, sizeof text, "・%s", history.name.c_str());
        DrawString(0, x + kPictureSize + 4, rowY + 8, -1, -1, text, TextFormat::Left, 0xffffffff);
    }
}

}  // namespace qm
