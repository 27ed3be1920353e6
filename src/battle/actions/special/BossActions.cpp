/*
 * Plays a boss's fall as a scripted scene. The constructor stops the music and takes the event
 * pause and the action wait; Finish gives both back, so an end has to go through it. RunScene
 * draws the flashes, shake and fade that both scenes share from a schedule passed in, and each
 * Update adds its own closing steps. The last boss ends in a request for the ending mode, the
 * others in OnDefeated.
 */
#include "battle/actions/special/BossActions.h"

#include "battle/core/ActionTargets.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "platform/Log.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace qm {

namespace {

// Starts lie at least 60 frames apart, so a flash of 16 frames is over before the next begins.
constexpr std::array<std::int32_t, 7> kLastBossFlashes = {20, 80, 220, 280, 420, 480, 540};
constexpr std::array<std::int32_t, 2> kBossFlashes = {20, 80};

// The last boss's music is loaded on a worker thread; the job outlives any
// action (a thread may still be loading when the scene is deleted).
BgmLoadJob g_LastBossMusicJob;

}  // namespace

// The shake lasts 512 frames and the fade steps every 16, so the fade counter runs from 0 to 31.
const BossSchedule CAction_KillLastBoss::kSchedule{kLastBossFlashes, 150, 661, 16, 812};
// A shake of 192 frames with a step every 6 also takes the fade counter from 0 to 31, so the
// shorter scene fades just as far.
const BossSchedule CAction_KillBoss::kSchedule{kBossFlashes, 150, 341, 6, 402};

CAction_KillLastBoss::CAction_KillLastBoss(const CAction& prototype, CMapMode& map) : map_(&map) {
    InitActionFromPrototype(prototype);
    StopBgm();
    SetEventPause(map, true);
    HoldActionWait(2);
}

void CAction_KillLastBoss::RunScene(CMapMode& map, const BossSchedule& schedule) {
    // Later flashes start over earlier ones; each fades out over 16 frames.
    for (const std::int32_t start : schedule.flashes) {
        const std::int32_t elapsed = frame - start;
        if (elapsed < 0 || elapsed >= kFlashFrames) continue;
        if (elapsed == 0) PlayActionSound(48);
        // 255 on the first frame of a flash, 15 on its last.
        const auto alpha = static_cast<std::uint32_t>((kFlashFrames - elapsed) * 255 / kFlashFrames);
        const std::uint32_t c = (alpha << 24) | 0x00ffffffu;
        TintCorners(map, c, c, c, c);
    }
    if (frame >= schedule.shakeFirst && frame <= schedule.shakeLast) {
        // The sign changes with each frame, so the ground jumps between 4 pixels left and right.
        SetShake(map, frame % 2 != 0 ? 4 : -4, 0);
        const std::int32_t since = frame - schedule.shakeFirst;
        if (since % 6 == 0) PlayActionSound(34);
        if (since % schedule.fadeDivisor == 0)
            if (CBattleObj* boss = GetActionTarget(*this, map)) boss->fadeCounter = since / schedule.fadeDivisor;
    } else if (frame == schedule.shakeLast + 1) {
        // The ground is still again.
        SetShake(map, 0, 0);
    }
}

// The load starts at frame 25 unless the music volume is zero, and later frames poll the job.
// `musicStarted_` is cleared before playing, so the track starts once. The boss goes at 662, the
// first frame after the shake.
bool CAction_KillLastBoss::Update(CMapMode& map) {
    RunScene(map, kSchedule);
    if (frame == kMusicFrame && g_GameRecord.OptionWord(kMusicVolumeWord) != 0) {
        LoadBgmAsync(g_LastBossMusicJob, kBossMusicNumber, kLastBossTrack);
        musicStarted_ = true;
    }
    // The music plays once its load is done.
    if (musicStarted_ && g_LastBossMusicJob.done) {
        musicStarted_ = false;
        PlayLoadedBgm(g_LastBossMusicJob, false);
    }
    if (frame == kBossOffFrame)
        if (CBattleObj* boss = GetActionTarget(*this, map)) boss->active = 0;
    if (frame == kSchedule.end) {
        Log(LogLevel::Debug, "ChangeMap");
        g_ModeChangeRequest.sourceMap = -1;
        g_ModeChangeRequest.target = kTargetEnding;
        g_ModeChangeRequest.entryArgument = 0;
        g_ModeChangeRequest.fadeCounter = 0;
        // Raised after the other fields are filled, so the request is complete when it is marked.
        g_ModeChangeRequest.pending = true;
        Finish();
    }
    return CAction::Update(map);
}

// The pause and the wait are released here rather than at the end of Update, so an early end lets
// go of them too.
void CAction_KillLastBoss::Finish() {
    ReleaseActionWait();
    if (map_ != nullptr) SetEventPause(*map_, false);
    CAction::Finish();
}

CAction_KillBoss::CAction_KillBoss(const CAction& prototype, CMapMode& map) : CAction_KillLastBoss(prototype, map) {}

// Calls RunScene and then CAction::Update directly, bypassing the last boss's Update with its
// music and mode change. The target is looked up each frame and may be null; the music and Finish
// still come then.
bool CAction_KillBoss::Update(CMapMode& map) {
    RunScene(map, kSchedule);
    CBattleObj* boss = GetActionTarget(*this, map);
    if (frame == kNoShadowFrame && boss != nullptr) boss->spriteFlags |= kNoShadowFlag;
    if (frame == kDefeatFrame) {
        ChangeBgm(kDefeatTrack, g_BgmState, 0);
        // Runs while the event pause is still held; Finish lifts it right after.
        if (boss != nullptr) boss->OnDefeated(0.0, 0.0, 1.0, map);
        Finish();
    }
    return CAction::Update(map);
}

}  // namespace qm
