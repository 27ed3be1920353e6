/*
 * Carries a battle action from target gathering to its end countdown. Derived updates can go
 * through SharedUpdate or AttackUpdate, which turn the actor, call Finish once no effects are left
 * and end in the base Update; that one advances the frame and the effects and answers false when
 * the countdown runs out. The hold and set methods note in borrowed_ what they changed, and
 * GiveBackMapState undoes the rest from Discard or the destructor. The live serials follow the
 * effect list, so an effect reference can be checked without touching its pointer.
 */
#include "battle/core/Action.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "battle/core/ActionTargets.h"
#include "battle/effects/EffectDrawing.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/record/GameRecord.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/sound/GGSound.h"

namespace qm {

namespace {

// The game record's option word that makes the map wait while a blocking
// action runs (0 never, 1 for the party's actions, 2 for every side).
constexpr int kActionWaitOptionWord = 12;
constexpr std::int32_t kSilentSoundFrom = 128;
// A full turn in radians, the unit std::cos and std::sin expect in RingPoint.
constexpr double kTurn = 6.283185307179586;

}  // namespace

// The actor, number and level must be set before the body runs, because the target search takes
// them from the members.
CAction::CAction(CMapMode& map, CBattleObj* user, std::int32_t number, std::int32_t levelBlock, std::int32_t slot,
                 bool countsForTheRecord, bool blocks)
    : blocking(blocks),
      actor(user),
      actionNumber(number),
      level(levelBlock),
      targetSlot(slot),
      countsForRecord(countsForTheRecord) {
    // An empty slot aims at nobody: the list stays empty.
    if (CBattleObj* aimed = UnitInSlot(map, slot))
        targetCount = ComputeActionTargets(map, actor, actionNumber, level, aimed, targets);
}

// After a Discard this gives the state back a second time, which changes nothing because the flags
// are already cleared. The map pointer is still followed, so a map must outlive the actions that
// borrowed from it.
CAction::~CAction() {
    effects.clear();
    GiveBackMapState();
}

// Fields are copied one by one, so a new field in the class must be added here or the concrete
// action silently starts with its default. The borrowed state, the serials and the last seen
// target position are not copied and start fresh.
void CAction::InitActionFromPrototype(const CAction& prototype) {
    // Effects belong to one action only; a prototype never has any.
    assert(prototype.effects.empty());
    if (!prototype.effects.empty())
        Log(LogLevel::Warning, "action %d: the prototype holds effects; they are not copied",
            static_cast<int>(prototype.actionNumber));
    blocking = prototype.blocking;
    blockingEndsEarly = prototype.blockingEndsEarly;
    actor = prototype.actor;
    frame = prototype.frame;
    endCountdown = prototype.endCountdown;
    actionNumber = prototype.actionNumber;
    level = prototype.level;
    targetSlot = prototype.targetSlot;
    targets = prototype.targets;
    targetCount = prototype.targetCount;
    slotTargetOnly = prototype.slotTargetOnly;
    mpCostRatio = prototype.mpCostRatio;
    hpCostRatio = prototype.hpCostRatio;
    damageResult = prototype.damageResult;
    statusResult = prototype.statusResult;
    countsForRecord = prototype.countsForRecord;
    firstResolution = prototype.firstResolution;
}

// Answering false also leaves endCountdown at -1, which reads as no countdown, so the action must
// not be updated again after that.
bool CAction::Update(CMapMode&) {
    ++frame;
    // By index: an effect may add another (a lightning branch), which updates
    // this frame too; the ended ones go after the walk.
    bool anyEnded = false;
    // The size is read anew on each pass to reach added effects. An ended effect is only reset
    // here, because erasing it at once would shift the indices during the walk.
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i]->Update()) continue;
        effects[i].reset();
        anyEnded = true;
    }
    if (anyEnded) {
        std::erase(effects, nullptr);
        // Must follow the erase, since it reads through each entry and a null one would crash it.
        ForgetEndedRefs();
    }
    // A countdown of 8 gives eight more true answers, reaching 0, and the ninth call answers
    // false.
    if (endCountdown >= 0 && --endCountdown < 0) return false;
    return true;
}

void CAction::Draw(double cameraX, double cameraY, double zoom, CMapMode&) {
    for (const auto& effect : effects) effect->Draw(cameraX, cameraY, zoom);
}

void CAction::Finish() {
    if (endCountdown >= 0) return;
    // A short action is stretched to about frame 24: finishing at frame 10 leaves 14, at frame 15
    // leaves 9, and from frame 16 on it is 8. The value is set before the effects are told, so a
    // nested call to Finish returns at once.
    endCountdown = frame < 16 ? 24 - frame : 8;
    for (const auto& effect : effects) effect->Finish();
}

bool CAction::ApplySpecialResult(CMapMode&, CBattleObj&, CBattleObj&, std::int32_t) { return false; }

// The effects stay in place until the destructor, since the walk may be inside one of them.
void CAction::Discard() {
    if (discarded) return;
    discarded = true;
    GiveBackMapState();
}

// --- effects -------------------------------------------------------------------

bool CAction::IsLive(std::uint64_t serial) const {
    // Serial 0 belongs to an empty reference, as AddEffect counts from 1. The binary search is
    // only valid while liveSerials_ is ascending.
    return serial != 0 && std::binary_search(liveSerials_.begin(), liveSerials_.end(), serial);
}

void CAction::ForgetEndedRefs() {
    // The list keeps the order effects were added in, so the serials come out
    // ascending unless a class put one in out of turn.
    liveSerials_.clear();
    // Entries with serial 0 are skipped, so 0 never becomes a live serial.
    for (const auto& effect : effects)
        if (effect->refSerial_ != 0) liveSerials_.push_back(effect->refSerial_);
    if (!std::is_sorted(liveSerials_.begin(), liveSerials_.end())) std::sort(liveSerials_.begin(), liveSerials_.end());
}

void CAction::FinishWhenEmpty() {
    if (effects.empty()) Finish();
}

// The empty check comes before the base Update, so the countdown already loses one in the frame it
// starts. An action that has no effects at its first call begins to end right there. The base
// Update is named explicitly because a plain virtual call would re-enter the derived class.
bool CAction::SharedUpdate(CMapMode& map) {
    FaceTarget(map);
    FinishWhenEmpty();
    return CAction::Update(map);
}

bool CAction::AttackUpdate(CMapMode& map) {
    // The pose is checked before the base Update raises the frame, so the first call still sees
    // frame 0 and the wind-up is not missed.
    AttackPose(0, 6);
    return SharedUpdate(map);
}

// --- the actor -------------------------------------------------------------------

void CAction::FaceTarget(CMapMode& map) {
    if (actor != nullptr) actor->direction = FacingToward(*this, map);
}

void CAction::SetPose(std::int32_t pose, std::int32_t frames) {
    if (actor == nullptr) return;
    actor->poseFrame = pose;
    actor->animationCounter = frames;
}

// Each pose is set on exactly one frame value. With 0 and 6, the blow replaces the wind-up after 6
// of its 8 frames.
void CAction::AttackPose(std::int32_t windUp, std::int32_t blow) {
    if (frame == windUp) SetPose(4, 8);
    if (frame == blow) SetPose(5, 12);
}

// --- sound and tint ------------------------------------------------------------------

void CAction::PlayActionSound(std::int32_t number) {
    // Negative numbers are silent too, and must be stopped before the cast to unsigned turns them
    // into huge ones.
    if (number < 0 || number >= kSilentSoundFrom) return;
    if (g_GameRecord.OptionWord(kSeVolumeWord) == 0) return;
    GGSound_Play(static_cast<unsigned>(number), false);
}

void CAction::TintCorners(CMapMode& map, std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                          std::uint32_t bottomRight) {
    map.BlendScreenTint({topLeft, topRight, bottomLeft, bottomRight});
}

void CAction::TintEnvelope(CMapMode& map, std::uint32_t colour, std::int32_t length) const {
    const std::uint32_t c = EffectAlphaEnvelope(colour, length, frame);
    TintCorners(map, c, c, c, c);
}

// --- places and random points ----------------------------------------------------------

double CAction::RandomAngle() {
    // A draw of 128 is a quarter turn, about 1.571.
    const std::int32_t r = RandInt(512);
    return r / 512.0 * kTurn;
}

// At a quarter turn and radius 30 the point lies 20 below the centre, not 30, with x unchanged.
void CAction::RingPoint(double x, double y, double angle, double radius, double& outX, double& outY) {
    outX = x + std::cos(angle) * radius;
    outY = y + std::sin(angle) * radius * 2.0 / 3.0;
}

void CAction::PointOverView(const CMapMode& map, double& outX, double& outY) {
    double originX = 0.0, originY = 0.0;
    map.GetViewOrigin(originX, originY);
    // Separate statements fix which draw comes first; inside a single call's arguments the
    // language would leave the order open.
    const std::int32_t dx = RandInt(1024);
    const std::int32_t dy = RandInt(768);
    outX = originX + dx;
    outY = originY + dy;
}

// With spread 3 the call is RandInt(7), where a draw of 0 moves the value by -3 and a draw of 6 by
// +3.
void CAction::Jitter(double& x, double& y, std::int32_t spread) {
    const std::int32_t dx = RandInt(2 * spread + 1) - spread;
    x += dx;
    const std::int32_t dy = RandInt(2 * spread + 1) - spread;
    y += dy;
}

std::int32_t CAction::FlipFor(const CBattleObj* unit) const {
    if (unit == nullptr || actor == nullptr) return 0;
    return unit->x > actor->x ? 2 : 0;
}

// Truncation goes toward zero, so -3.7 becomes -3, not -4.
void CAction::PlaceOnUnit(const CBattleObj& unit, double& outX, double& outY) {
    double x = 0.0, y = 0.0;
    unit.GetDrawPosition(x, y);
    outX = std::trunc(x);
    outY = std::trunc(y);
}

// Until an active target has been seen, each call follows the actor; after that the actor is never
// used again and a lost target leaves its last position. With neither target nor actor the result
// is (0, 0).
void CAction::TargetPosition(CMapMode& map, double& outX, double& outY) {
    const CBattleObj* target = GetActionTarget(*this, map);
    if (target != nullptr && target->active != 0) {
        target->GetDrawPosition(lastTargetX_, lastTargetY_);
        targetSeen_ = true;
    } else if (!targetSeen_ && actor != nullptr) {
        actor->GetDrawPosition(lastTargetX_, lastTargetY_);
    }
    outX = lastTargetX_;
    outY = lastTargetY_;
}

// --- map state the action borrows ----------------------------------------------------------

void CAction::HoldTimeStop(CMapMode& map) {
    borrowed_.map = &map;
    borrowed_.timeStop = true;
    map.timeStopAction = this;
}

void CAction::ReleaseTimeStop(CMapMode& map) {
    // Another action may have taken over the time stop since, and its hold must survive this
    // release.
    if (map.timeStopAction == this) map.timeStopAction = nullptr;
    borrowed_.timeStop = false;
}

// Only a flag is kept, not the earlier word, so giving back means writing 0. The shake works the
// same way.
void CAction::SetObjectBlend(CMapMode& map, std::uint32_t word) {
    borrowed_.map = &map;
    borrowed_.blend = word != 0;
    map.objectBlendWord = word;
}

void CAction::SetShake(CMapMode& map, std::int32_t dx, std::int32_t dy) {
    borrowed_.map = &map;
    borrowed_.shake = dx != 0 || dy != 0;
    map.shakeX = dx;
    map.shakeY = dy;
}

void CAction::SetEventPause(CMapMode& map, bool on) {
    borrowed_.map = &map;
    borrowed_.pause = on;
    // Only the pause bit changes; the other flags in the word are kept.
    if (on) map.flagWord |= CMapMode::kEventPause;
    else map.flagWord &= ~CMapMode::kEventPause;
}

void CAction::HoldActionWait(std::int32_t value) {
    std::int32_t& option = g_GameRecord.OptionWord(kActionWaitOptionWord);
    // Only the first hold saves the option. With the option at 0, holding 1 and then 2 still
    // restores 0 on release.
    if (!borrowed_.actionWait) borrowed_.actionWait = option;
    option = value;
}

void CAction::ReleaseActionWait() {
    if (!borrowed_.actionWait) return;
    g_GameRecord.OptionWord(kActionWaitOptionWord) = *borrowed_.actionWait;
    borrowed_.actionWait.reset();
}

void CAction::HoldActor(bool on) {
    if (actor == nullptr) return;
    actor->SetHeld(on ? 1 : 0);
    borrowed_.actorHeld = on;
}

// The option and the actor come first because they need no map; after the null check below they
// would be skipped for an action that never touched one. An actor still held is called here, so it
// must still exist.
void CAction::GiveBackMapState() {
    ReleaseActionWait();
    if (borrowed_.actorHeld) HoldActor(false);
    CMapMode* map = borrowed_.map;
    if (map == nullptr) return;
    if (borrowed_.timeStop) ReleaseTimeStop(*map);
    if (borrowed_.blend) SetObjectBlend(*map, 0);
    if (borrowed_.shake) SetShake(*map, 0, 0);
    if (borrowed_.pause) SetEventPause(*map, false);
    // A time stop that points here was set by another path; it must not dangle.
    if (map->timeStopAction == this) map->timeStopAction = nullptr;
}

std::int32_t SaturatingInt(double value) {
    // NaN must be caught first: it fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return 0;
    constexpr double kHigh = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    constexpr double kLow = static_cast<double>(std::numeric_limits<std::int32_t>::min());
    // Values beyond the range must not reach the cast either, as that is undefined as well. So 3e9
    // becomes 2147483647, while -2.9 passes both checks and becomes -2.
    if (value >= kHigh) return std::numeric_limits<std::int32_t>::max();
    if (value <= kLow) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace qm
