/*
 * Moves a unit by writing its position, height and pose directly, one step per call. The caller
 * keeps the step counter s and passes it on with the length n; nothing is stored here between
 * calls. Both kinds of movement share StepToward, and the leap adds height, pose and sound to it.
 */
#include "battle/actions/body/MovementSteps.h"

#include "field/units/BattleObj.h"
#include "game/record/GameRecord.h"
#include "platform/sound/GGSound.h"

namespace qm {

namespace {

constexpr unsigned kLeapSound = 55;
constexpr std::int32_t kLeapPose = 3, kLeapPoseFrames = 2;
constexpr std::int32_t kStandPose = 1, kStandPoseFrames = 8;

// Rule shared by the dash and the leap: a share of what is left, or the snap.
void StepToward(CBattleObj& unit, double toX, double toY, std::int32_t s, std::int32_t n) {
    if (s < n) {
        // Dividing by the steps left keeps the pace even: a gap of 40 with n = 4 shrinks by 40/4,
        // 30/3, 20/2 and 10/1 from s = 0 on. A target that moves is followed, since the gap is
        // measured anew.
        unit.x += (toX - unit.x) / (n - s);
        unit.y += (toY - unit.y) / (n - s);
        unit.SetHeld(1);
    } else {
        unit.x = toX;
        unit.y = toY;
    }
}

}  // namespace

bool IsAnchoredUnit(const CBattleObj& unit, const CMapMode& map) {
    return unit.IsAnchored(unit.GetKind(nullptr), map);
}

void StepActorToward(CBattleObj& unit, const CBattleObj& target, std::int32_t s, std::int32_t n) {
    StepToward(unit, target.x, target.y, s, n);
}

void StepActorHome(CBattleObj& unit, double homeX, double homeY, CMapMode& map, std::int32_t s, std::int32_t n) {
    double landX = homeX, landY = homeY;
    if (IsAnchoredUnit(unit, map)) unit.GetAnchorPosition(map, landX, landY);
    StepToward(unit, landX, landY, s, n);
    SetLeapHeight(unit, s, n, 2.0);
    if (s < n) {
        if (s == 1 && g_GameRecord.OptionWord(kSeVolumeWord) != 0) GGSound_Play(kLeapSound, false);
        unit.poseFrame = kLeapPose;
        unit.animationCounter = kLeapPoseFrames;
    } else {
        unit.SetHeld(0);
        unit.poseFrame = kStandPose;
        unit.animationCounter = kStandPoseFrames;
    }
}

void SetLeapHeight(CBattleObj& unit, std::int32_t s, std::int32_t n, double k) {
    if (s >= n) {
        unit.extraHeight = 0.0;
        return;
    }
    const std::int32_t h = n / 2;
    // With n = 8 and k = 2, h is 4: step 1 gives 32 - 18 = 14, step 4 the peak of 32, step 7 again
    // 14.
    const double v = k * static_cast<double>(h * h) - k * static_cast<double>((s - h) * (s - h));
    unit.extraHeight = v >= 0.0 ? v : 0.0;
}

}  // namespace qm
