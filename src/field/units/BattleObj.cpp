/*
 * Works out a battle unit's present state and numbers by laying statuses, flags and a pending
 * element over its character's own values. InitBattleState prepares the object for a slot, and
 * ResetBattleState takes it out again. HasStatus and StatusPower feed nearly all the parameter
 * getters and state tests, and the broader tests are built on narrower ones: CannotBeTargeted asks
 * IsOutOfAction, which asks IsDown. The ability and body flags are copies taken from the
 * character's auto skills, so they hold old values until RefreshFlags runs again. A unit may have
 * no character, and the getters then answer with a fixed fallback.
 */
#include "field/units/BattleObj.h"

#include <algorithm>
#include <cmath>

#include "field/map/MapMode.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementBits.h"
#include "game/character/OrderStatus.h"
#include "game/record/GameRecord.h"
#include "platform/TextureCache.h"

namespace qm {
namespace {

// Statuses the unit reads, by their number in the status table.
namespace Status {
// The numbers fall into blocks of 32 that the tactics conditions also use: bad statuses from 0,
// good ones from 32 and special ones from 64.
constexpr std::int32_t kSleep = 0;        // 睡眠
constexpr std::int32_t kParalysis = 4;    // 麻痺
constexpr std::int32_t kSilence = 5;      // 沈黙
constexpr std::int32_t kDarkness = 6;     // 暗闇
constexpr std::int32_t kFaint = 7;        // 気絶
constexpr std::int32_t kLegWound = 9;     // 足負傷
constexpr std::int32_t kPetrified = 10;
constexpr std::int32_t kStrengthDown = 16;
constexpr std::int32_t kMagicDown = 17;
constexpr std::int32_t kSpeedDown = 18;
constexpr std::int32_t kDefenceDown = 19;
constexpr std::int32_t kHpDown = 20;
constexpr std::int32_t kMpDown = 21;
constexpr std::int32_t kGravity = 24;     // 重力
constexpr std::int32_t kBlownAway = 25;   // 吹飛ばし
constexpr std::int32_t kStrengthUp = 32;
constexpr std::int32_t kMagicUp = 33;
constexpr std::int32_t kSpeedUp = 34;
constexpr std::int32_t kDefenceUp = 35;
constexpr std::int32_t kHpUp = 36;
constexpr std::int32_t kMpUp = 37;
constexpr std::int32_t kHaste = 50;       // 高速移動
constexpr std::int32_t kPhoenix = 55;     // 不死鳥
constexpr std::int32_t kMole = 57;        // 土竜
constexpr std::int32_t kLight = 61;
constexpr std::int32_t kVoid = 68;        // 虚無
constexpr std::int32_t kUnyielding = 71;  // 不撓不屈
constexpr std::int32_t kLimp = 72;        // 虚脱
constexpr std::int32_t kUndead = 75;
constexpr std::int32_t kFusion = 77;      // 融合
constexpr std::int32_t kCarrying = 79;
constexpr std::int32_t kSeeker = 91;      // 求道
}  // namespace Status

namespace AutoSkill {
constexpr std::int32_t kLight = 27;
constexpr std::int32_t kNightSight = 174;  // 夜目
constexpr std::int32_t kStrengthUncapped = 113;
constexpr std::int32_t kShootsOnTheMove = 107;  // パルティアン射術
constexpr std::int32_t kIncapacitated = 138;
constexpr std::int32_t kMagicUncapped = 205;
constexpr std::int32_t kDoubleRecovery = 294;
constexpr std::int32_t kFollowsAtPeace = 295;   // 自動追尾サービス
}  // namespace AutoSkill

// Auto-skill effect keys.
constexpr std::int32_t kAbilityEffect = 0x1f400;
constexpr std::int32_t kBodyEffect = 0xc000;
// Map option bit: the party walks anchored, as on the ship.
constexpr std::uint32_t kAnchoredFormation = 0x2;
constexpr std::int32_t kRecoveryEffect = 0x7000;
constexpr int kCombineMax = 0;
constexpr int kCombineOr = 3;

// The order state under which party units keep values above 255.
constexpr int kOrderUncapped = 32;

// Elements the angel-power status works through, by their numbers.
constexpr std::int32_t kFire = elements::IndexOf(elements::kFire);
// The numbers matter as well as the names. GetElementRate finds the opposite of a power by adding
// or subtracting 1, so fire and ice, wind and earth, holy and dark must stay neighbours, and the
// range from fire to dark must hold these six alone.
constexpr std::int32_t kIce = elements::IndexOf(elements::kIce);
constexpr std::int32_t kWind = elements::IndexOf(elements::kWind);
constexpr std::int32_t kEarth = elements::IndexOf(elements::kEarth);
constexpr std::int32_t kHoly = elements::IndexOf(elements::kLight);
constexpr std::int32_t kDark = elements::IndexOf(elements::kDark);
constexpr std::int32_t kUndeadFamily = elements::IndexOf(elements::kUndead);
constexpr std::int32_t kDivine = elements::IndexOf(elements::kDivine);

// Kind-mask bit of a leaping action, which cannot be interrupted while it charges.
constexpr std::uint64_t kLeapingAction = 0x8000000;

// Cuts toward zero: 151.5 becomes 151. The parameter getters apply it after each factor, so the
// order of the factors can change the result.
std::int32_t Truncate(double value) { return static_cast<std::int32_t>(value); }

}  // namespace

CBattleObj::CBattleObj() = default;

CBattleObj::~CBattleObj() {
    CBattleObj::Deactivate();
    // The sheet is handed back only while the texture cache exists; once the cache is gone there
    // is nothing to release it to.
    if (overlaySheet != nullptr && TextureCacheExists()) ReleaseTexture(overlaySheet, nullptr);
}

// Makes a unit object ready for a new battle in the given slot, whatever it served as before. In
// the counters and in the target, action and item fields -1 means none or not running, so 0 is no
// neutral value there: a fadeCounter of 0 is what ResetBattleState writes when a unit leaves.
void CBattleObj::InitBattleState(std::int32_t slot, double pixelX, double pixelY) {
    // The flags first: placing reads the body's kind for the unit's height,
    // and the unit object may have served a flier (or a walker) before.
    RefreshFlags();
    Place(slot, 0, static_cast<std::int32_t>(pixelX), static_cast<std::int32_t>(pixelY));
    appliedOption = 0;  // as for a new unit: the map's options are applied on its first frame
    appearCounter = -1;
    fadeCounter = -1;
    downCounter = -1;
    standUpReady = 1;
    useItemIndex = -1;
    actionNumber = -1;
    actionState = 0;
    // No rule is being followed. AbortAction and ResetBattleState write the same -2.
    ruleIndex = -2;
    targetSlot = -1;
    chargeCounter = 0;
    engagedFrames = -1;
    countdown = -1;
    targetMarkCountdown = -1;
    liftCounter = -1;
    reservedMp = 0;
    inView = 1;
    mayMove = 1;
    visible = 1;
    lastDamage = 0;
    linkFlag = 0;
    received.Clear();
    // Support is dropped in both directions, what this unit received and what it granted, so none
    // carries over from the object's earlier use.
    granted.Clear();
    terrainAttribute = nullptr;
    terrainFacing = -1;
    hpFlow = 0.0;
    owner = nullptr;
    caller = nullptr;
    resolutionWords = {0, -1, 0, 0, 0, 0, 0};
    ClearPerBattleBlock();
    battleWord = 0;
    pendingElement = -1;
    largestRegeneration = -1;
}

// Zeroes the rule counters too, so a condition of type 44, which limits how often a rule is used,
// starts counting afresh.
void CBattleObj::ClearPerBattleBlock() {
    battleBlockA = 0;
    battleBlockB = -1;
    ruleUseCounts.fill(0);
    battleBlockWords.fill(0);
}

void CBattleObj::RefreshFlags() {
    // Without a character the flags must be cleared, or those of the unit the object served before
    // would stay.
    if (character == nullptr) {
        abilityFlags = 0;
        bodyFlags = 0;
        return;
    }
    abilityFlags = static_cast<std::uint32_t>(character->GetAutoSkillEffect(kAbilityEffect, kCombineOr).first);
    // This bit comes from holding an auto skill, not from the ability effect. It has to be added
    // after the line above, which replaces the whole word.
    if (character->GetAutoSkillLevel(AutoSkill::kDoubleRecovery) > 0) abilityFlags |= kDoubleRecovery;
    bodyFlags = static_cast<std::uint32_t>(character->GetAutoSkillEffect(kBodyEffect, kCombineOr).first);
}

// Sets the visible mark and never clears it, so a unit reached by one of several lights stays
// visible whatever the order of the calls.
void CBattleObj::MarkIfLit(std::int32_t radius, double lightX, double lightY) {
    double drawX = 0.0, drawY = 0.0;
    GetDrawPosition(drawX, drawY);
    // A quarter of the unit's size is added, so a large body is lit a little before its centre is
    // reached: radius 100 and size 32 give a reach of 108. The squares are compared to save a
    // root.
    const double reach = radius + cellSize / 4;
    const double dx = drawX - lightX;
    const double dy = drawY - lightY;
    if (dx * dx + dy * dy <= reach * reach) visible = 1;
}

void CBattleObj::StartAppearing() {
    // A second call while the unit is appearing must not set the counter back to 0 and start over.
    if (active == 0 && appearCounter < 0) appearCounter = 0;
}

// A unit that is still appearing already gives light, while one that is down, petrified or
// carrying gives none.
std::int32_t CBattleObj::GetLightRadius() const {
    if (active == 0 && appearCounter < 0) return 0;
    if (IsDownNow()) return 0;
    if (HasStatus(Status::kPetrified) || HasStatus(Status::kCarrying)) return 0;
    std::int32_t value = GetLightValue();
    // The extra 6 goes only to units that have some light, so a value of 4 gives 10 * 64 = 640 and
    // a value of 0 stays dark.
    if (value > 0) value += 6;
    return value * 64;
}

// Stops the light and the display counters but leaves action, target and support alone;
// ResetBattleState is the one that ends those.
void CBattleObj::Deactivate() {
    lightRadius = 0.0;
    active = 0;
    appearCounter = -1;
    fadeCounter = -1;
    targetMarkCountdown = -1;
}

void CBattleObj::ShowTargetMark() {
    // A mark that is already running is left to finish, so repeated calls do not prolong it.
    if (targetMarkCountdown < 0) targetMarkCountdown = kTargetMarkFrames;
}

// Being bound to a link outranks the body: 10 is returned even if the body flag for kind 1 is set.
std::int32_t CBattleObj::GetBaseKind() const {
    if ((abilityFlags & kBoundToLink) != 0) return 10;
    return (bodyFlags & kBodyBaseKindOne) != 0 ? 1 : 0;
}

// Nothing sets a character's kind lock, so the body flags always speak.
std::int32_t CBattleObj::GetKind(std::int32_t* out) const {
    // The base is 0, 1 or 10. Body kind bits turn a base of 0 or 1 into 3 and leave 10 as it is,
    // while `out` receives the bits themselves. If no such bit is set, `out` is not written, so a
    // caller that reads it must set it beforehand.
    const std::int32_t base = GetBaseKind();
    const std::uint32_t bodyKind = bodyFlags & kBodyKindMask;
    if (bodyKind != 0) {
        if (out != nullptr) *out = static_cast<std::int32_t>(bodyKind);
        return base < 4 ? 3 : base;
    }
    if (base < 2 && (bodyFlags & kBodyKindOne) != 0) return 1;
    return base;
}

double CBattleObj::GetSpeed(const CMapMode*) const { return GetMoveSpeed(); }

// Free to walk and turn. A unit that is out, down or held stands; one that
// acts stands through its action's recovery unless it shoots on the move (or,
// outside battle, follows by its service, or is of the party while the
// double-speed switch runs); one asleep, fainted or burrowed stands; and, as
// any moving object, one that a script keeps busy stands.
bool CBattleObj::IsAvailable() const {
    if (IsDownNow() || HasStatus(Status::kPetrified) || HasStatus(Status::kCarrying)) return false;
    // State 2 alone holds the unit in place here; in state 1 it may still walk.
    if (actionState == 2 && !WalksWhileActing()) return false;
    if (HasStatus(Status::kSleep) || HasStatus(Status::kFaint) || HasStatus(Status::kMole)) return false;
    return CMoveObj::IsAvailable();
}

bool CBattleObj::WalksWhileActing() const {
    if (character == nullptr) return false;
    if (character->HoldsAutoSkill(AutoSkill::kShootsOnTheMove)) return true;
    // Above -32 the map counts as in battle, and the two exceptions below do not apply there.
    if (g_MapMode.battleCounter > -32) return false;
    return character->HoldsAutoSkill(AutoSkill::kFollowsAtPeace) ||
           (!IsHostile() && OrderEffectOn(OrderState::kDoubleSpeedAtPeace));
}

// Turns the blown-away status into a direction and a rate: the source is read as degrees, so 90
// becomes about 1.571 radians, and the power as thousandths, so 500 becomes 0.5. Without the
// status both outputs stay untouched and must not be used.
bool CBattleObj::GetForcedDrift(double& outAngle, double& outRate) const {
    const StatusEntry* entry = character != nullptr ? character->FindStatus(Status::kBlownAway) : nullptr;
    if (entry == nullptr) return false;
    outAngle = entry->source * 6.283185307179586 / 360.0;
    outRate = entry->power / 1000.0;
    return true;
}

// Needs all three: kind 0, the map's option bit and a unit that is not hostile. GetActionRange
// gives such a unit a longer reach.
bool CBattleObj::IsAnchored(std::int32_t kind, const CMapMode& map) const {
    return kind == 0 && (map.mapOption & kAnchoredFormation) != 0 && !IsHostile();
}

void CBattleObj::ResetBattleState(CMapMode& map) {
    // A unit in state 2 keeps its action, target and reserved MP, yet it still starts to fade and
    // turns inactive below.
    if (actionState != 2) {
        // Support and walk are ended first, while the target and the action are still set; the
        // fields are cleared after that.
        EndSupportAction(map);
        GiveUpWalk(map);
        targetSlot = -1;
        targetMarkCountdown = -1;
        poseFrame = -1;
        useItemIndex = -1;
        actionNumber = -1;
        actionState = 0;
        ruleIndex = -2;
        chargeCounter = 0;
        reservedMp = 0;
    }
    // Unlike the -1 written elsewhere, 0 sets the fade running.
    fadeCounter = 0;
    active = 0;
}

bool CBattleObj::IsFighting(const CMapMode&) const { return false; }

void CBattleObj::GetAnchorPosition(const CMapMode&, double& outX, double& outY) const {
    outX = x;
    outY = y;
}

std::string CBattleObj::GetName() const { return character != nullptr ? character->GetName() : std::string(); }

// --- parameters ------------------------------------------------------------------

std::int32_t CBattleObj::CapAt255(std::int32_t value) const {
    // The order state lifts the limit for the party alone; a hostile unit stays at 255 at most.
    // There is no lower limit here, so callers apply their own.
    if (value > 255 && (IsHostile() || !g_GameRecord.orderStatus.IsOn(kOrderUncapped))) return 255;
    return value;
}

std::int32_t CBattleObj::CompareMaxHp() const {
    if (character == nullptr) return 0;
    double value = character->CompareMaxHp();
    // Fusion multiplies before the flat changes are added, so these are not multiplied: 500 HP
    // with fusion power 1 and 100 from the up status gives 1100, not 1200.
    if (HasStatus(Status::kFusion)) value = Truncate(value * (StatusPower(Status::kFusion) + 1));
    value += StatusPower(Status::kHpUp) - StatusPower(Status::kHpDown);
    return Truncate(std::clamp(value, 0.0, 99999999.0));
}

std::int32_t CBattleObj::CompareMaxMp() const {
    // Undead and void units have no MP at all, so the up status cannot give them any.
    if (character == nullptr || HasStatus(Status::kUndead) || HasStatus(Status::kVoid)) return 0;
    return std::max(0, character->CompareMaxMp() + StatusPower(Status::kMpUp) - StatusPower(Status::kMpDown));
}

double CBattleObj::CompareAttackRate() const { return character != nullptr ? character->CompareAttackRate() : 0.0; }

std::int32_t CBattleObj::CompareDefence() const {
    if (character == nullptr) return 0;
    std::int32_t value = character->CompareDefence();
    // Each point of power adds a fifth: 100 with power 2 becomes 140. The cap comes after the up
    // and down statuses, so 250 plus 20 ends at 255, and the result cannot fall below 0.
    if (HasStatus(Status::kSeeker)) value = Truncate(value * (1 + 0.2 * StatusPower(Status::kSeeker)));
    value += StatusPower(Status::kDefenceUp) - StatusPower(Status::kDefenceDown);
    return std::max(0, CapAt255(value));
}

namespace {

// Strength and magic share one rule: 1 while limp, else the character's
// value raised by fusion and the seeker's path, the up and down statuses,
// the 255 cap unless an auto skill lifts it, and at least 1.
struct PowerRule {
    // What differs between the two: the statuses that raise and lower the value and the auto skill
    // that lifts the cap.
    std::int32_t up;
    std::int32_t down;
    std::int32_t uncappedSkill;
};

}  // namespace

// Reads unit.character without a test, so both callers return early for a unit that has none. The
// cap is passed in as a member pointer taken inside the class's own methods.
static std::int32_t EffectivePower(const CBattleObj& unit, std::int32_t base, const PowerRule& rule,
                                   std::int32_t (CBattleObj::*cap)(std::int32_t) const) {
    if (unit.HasStatus(Status::kLimp)) return 1;
    std::int32_t value = base;
    // Fusion and seeker multiply one after the other, each cut to a whole number. A base of 101
    // with power 1 of both becomes 151 and then 181.
    if (unit.HasStatus(Status::kFusion)) value = Truncate(value * (1 + 0.5 * unit.StatusPower(Status::kFusion)));
    if (unit.HasStatus(Status::kSeeker)) value = Truncate(value * (1 + 0.2 * unit.StatusPower(Status::kSeeker)));
    value += unit.StatusPower(rule.up) - unit.StatusPower(rule.down);
    // The auto skill lifts the limit for hostile units too, which the order state in CapAt255 does
    // not do.
    if (!unit.character->HoldsAutoSkill(rule.uncappedSkill)) value = (unit.*cap)(value);
    return std::max(1, value);
}

std::int32_t CBattleObj::GetEffectiveParam4() const {
    if (character == nullptr) return 1;
    return EffectivePower(*this, character->CompareStrength(),
                          {Status::kStrengthUp, Status::kStrengthDown, AutoSkill::kStrengthUncapped},
                          &CBattleObj::CapAt255);
}

std::int32_t CBattleObj::GetEffectiveParam5() const {
    if (character == nullptr) return 1;
    return EffectivePower(*this, character->CompareMagic(),
                          {Status::kMagicUp, Status::kMagicDown, AutoSkill::kMagicUncapped}, &CBattleObj::CapAt255);
}

// Speed has a floor of 10, also used for a unit without a character. Unlike strength and magic it
// ignores fusion and the limp status, and no auto skill lifts its cap.
std::int32_t CBattleObj::GetEffectiveParam6() const {
    if (character == nullptr) return 10;
    std::int32_t value = character->CompareSpeed();
    if (HasStatus(Status::kSeeker)) value = Truncate(value * (1 + 0.2 * StatusPower(Status::kSeeker)));
    value += StatusPower(Status::kSpeedUp) - StatusPower(Status::kSpeedDown);
    return std::max(10, CapAt255(value));
}

// The slowing statuses multiply together: paralysis with gravity leaves 0.75 * 0.5 = 0.375 of the
// speed. Haste is a percentage on top, so power 50 gives a factor of 1.5. The cap of 15 is applied
// last and holds for hasted units as well.
double CBattleObj::GetMoveSpeed() const {
    double value = character != nullptr ? character->CompareMovement() : speed;
    if (HasStatus(Status::kMole)) value = 0.0;
    if (HasStatus(Status::kParalysis)) value *= 0.75;
    if (HasStatus(Status::kGravity)) value *= 0.5;
    if (HasStatus(Status::kLegWound)) value *= 0.25;
    value *= (StatusPower(Status::kHaste) + 100) * 0.01;
    return std::min(value, 15.0);
}

std::int32_t CBattleObj::CompareMinRange() const { return character != nullptr ? character->CompareMinRange() : 0; }
std::int32_t CBattleObj::CompareMaxRange() const { return character != nullptr ? character->CompareMaxRange() : 0; }
std::int32_t CBattleObj::CompareAccuracy() const { return character != nullptr ? character->CompareAccuracy() : 0; }

std::int32_t CBattleObj::CompareEvasion() const {
    // Any one of these statuses takes evasion away entirely instead of lowering it.
    if (character == nullptr || HasStatus(Status::kSleep) || HasStatus(Status::kDarkness) ||
        HasStatus(Status::kFaint) || HasStatus(Status::kGravity)) {
        return 0;
    }
    return character->CompareEvasion();
}

std::int32_t CBattleObj::CompareCritical() const {
    if (character == nullptr || HasStatus(Status::kDarkness)) return 0;
    return character->CompareCritical();
}

// The rate is a percentage: 0 means no effect and 100 the plain one. The undead status is asked
// first, then the pending element, and the character's own rate counts only when neither has
// answered.
std::int32_t CBattleObj::GetElementRate(std::int32_t element) const {
    if (HasStatus(Status::kUndead)) {
        if (element == kHoly || element == kUndeadFamily) return 999;
        if (element == kDark) return 0;
    }
    const std::int32_t angel = pendingElement;
    if (angel == kFire || angel == kWind || angel == kHoly) {
        // A power blocks its own element and weakens the unit to the opposite one: with fire
        // pending, fire reads 0 and ice 150.
        if (element == angel) return 0;
        if (element == angel + 1) return 150;
    } else if (angel == kIce || angel == kEarth || angel == kDark) {
        if (element == angel) return 0;
        // The second of each pair looks one number down instead: with ice pending, ice reads 0 and
        // fire 150.
        if (element == angel - 1) return 150;
    } else if (angel == kDivine && element >= kFire && element <= kDark) {
        // The divine power halves the six elements from fire to dark and has no weakness in
        // exchange. Elements outside that range go on to the character's own rate.
        return 50;
    }
    // Elements the character keeps no rate for take the plain 100 percent.
    if (character == nullptr || element < 0 || element >= kElementRateCount) return 100;
    return Truncate(character->elementRates[static_cast<std::size_t>(element)].Get());
}

std::int32_t CBattleObj::GetStatusResistance(std::int32_t status) const {
    // This also protects the array access at the end, which has no test of its own.
    if (status >= kStatusValueCount || status < 0) return 0;
    if (HasStatus(Status::kUndead) && (status == 3 || status == 4 || status == 11)) return 100;
    // The statuses each angel power wards off.
    struct Ward {
        std::int32_t element;
        std::array<std::int32_t, 4> statuses;
    };
    // Each row holds an element number and the four statuses it blocks: with element 4 pending,
    // statuses 4, 5, 6 and 16 are resisted fully. A pendingElement of -1, the value for none,
    // matches no row.
    static constexpr std::array<Ward, 6> kWards{{{4, {4, 5, 6, 16}},
                                                 {5, {0, 1, 5, 17}},
                                                 {6, {4, 7, 8, 18}},
                                                 {7, {1, 3, 7, 19}},
                                                 {8, {4, 5, 7, 26}},
                                                 {9, {2, 3, 6, 29}}}};
    if (pendingElement == kDivine) return 100;
    for (const Ward& ward : kWards) {
        if (ward.element == pendingElement &&
            std::find(ward.statuses.begin(), ward.statuses.end(), status) != ward.statuses.end()) {
            return 100;
        }
    }
    if (character == nullptr) return 0;
    return Truncate(character->statusResists[static_cast<std::size_t>(status)].Get());
}

double CBattleObj::GetRecoveryFactor() const {
    if (character == nullptr) return 0.0;
    const double silence = HasStatus(Status::kSilence) ? 0.5 : 1.0;
    // The effect is a percentage taken off recovery. An effect of 30 leaves 0.7, silence halves
    // that to 0.35, and the double-recovery flag brings it back to 0.7.
    double factor = (100 - character->PeekAutoSkillEffect(kRecoveryEffect, kCombineMax).first) * 0.01 * silence;
    if ((abilityFlags & kDoubleRecovery) != 0) factor *= 2.0;
    return factor;
}

SkillRange CBattleObj::GetActionRange(const CBattleObj& other, const CMapMode& map, std::int32_t action,
                                      std::int32_t level) const {
    if (character == nullptr) return {};
    // Toward another unit the abyss mist may shorten the reach; toward the
    // other side the body reaches further.
    const bool sidesDiffer = IsHostile() != other.IsHostile();
    SkillRange range = character->GetSkillRange(action, level, other.character != nullptr, sidesDiffer);
    // An anchored unit cannot close in as freely, so its reach grows by one tile; the minimum
    // range stays the same.
    if (IsAnchored(GetKind(nullptr), map)) range.max += 1.0;
    return range;
}

// Levels count from 1 and the table from 0, hence the subtraction. An action or level outside the
// table gives 0, as if there were no charge. A stored charge time of 2 yields 1200.
std::int32_t CBattleObj::GetActionChargeTime() const {
    if (actionNumber < 0 || actionNumber >= kComSkillCount || levelBlock < 1 || levelBlock > kComSkillLevelCount)
        return 0;
    const CComSkillLevel& block =
        g_ComSkillTable[static_cast<std::size_t>(actionNumber)].levels[static_cast<std::size_t>(levelBlock - 1)];
    return block.chargeTime * 600;
}

// The fraction is cut, so a remainder below 1 HP would read as 0 and count as down in the tests
// below.
std::int32_t CBattleObj::GetHP() const { return character != nullptr ? Truncate(character->hp.Get()) : 0; }
std::int32_t CBattleObj::GetMP() const { return character != nullptr ? Truncate(character->mp.Get()) : 0; }
// Includes the HP lent by support, which the down tests leave out because they read GetHP.
std::int32_t CBattleObj::GetTotalHP() const { return GetHP() + received.value; }
// Reserved MP belongs to the total only in state 1; in other states the field is ignored even if
// it holds a value.
std::int32_t CBattleObj::GetTotalMP() const { return GetMP() + (actionState == 1 ? reservedMp : 0); }

std::int32_t CBattleObj::GetLightValue() const {
    if (character == nullptr) return 0;
    // Night sight sees as far into the dark as the lamp of the same cells.
    return character->HeldAutoSkillValues(AutoSkill::kLight).first +
           character->HeldAutoSkillValues(AutoSkill::kNightSight).first + StatusPower(Status::kLight);
}

AutoSkillEffect CBattleObj::GetSkillLevelValue(std::int32_t autoSkill) const {
    return character != nullptr ? character->HeldAutoSkillValues(autoSkill) : AutoSkillEffect{};
}

// Both asked many times a frame of units that mostly suffer nothing.
std::int32_t CBattleObj::StatusPower(std::int32_t status) const {
    if (character == nullptr || character->statuses.empty()) return 0;
    const StatusEntry* entry = character->FindStatus(status);
    // An absent status has power 0, so the getters can add and subtract powers without asking
    // first. To tell it from a present status of power 0, use HasStatus.
    return entry != nullptr ? entry->power : 0;
}

bool CBattleObj::HasStatus(std::int32_t status) const {
    return character != nullptr && !character->statuses.empty() && character->HasStatus(status);
}

// --- state tests -------------------------------------------------------------------

bool CBattleObj::IsDownNow() const {
    if (!IsPresent()) return true;
    return (abilityFlags & kNeverDown) == 0 && GetHP() <= 0 && !HasStatus(Status::kUnyielding);
}

bool CBattleObj::IsDown(bool strict) const {
    // Any of the three is enough to keep a unit standing. Presence is not tested, so callers that
    // care ask IsPresent themselves.
    if ((abilityFlags & kNeverDown) != 0 || GetHP() >= 1 || HasStatus(Status::kUnyielding)) return false;
    // Phoenix matters to the strict test alone: at 0 HP such a unit is down for IsDown(false) but
    // not for IsDown(true).
    return !strict || !HasStatus(Status::kPhoenix);
}

bool CBattleObj::IsOutOfAction(bool strict) const {
    return !IsPresent() || IsDown(strict) || HasStatus(Status::kPetrified) || HasStatus(Status::kCarrying);
}

bool CBattleObj::CannotBeTargeted() const {
    // Adds two cases in which the unit can act but not be reached: charging a leaping action and
    // being burrowed.
    return IsOutOfAction(false) || IsLockedCharging() || HasStatus(Status::kMole);
}

bool CBattleObj::IsIncapacitated() const {
    // The strict test is used, so a unit at 0 HP with phoenix is not incapacitated on that ground.
    if (!IsPresent() || IsDown(true)) return true;
    if (HasStatus(Status::kPetrified) || HasStatus(Status::kCarrying) || HasStatus(Status::kUndead)) return true;
    return character != nullptr && character->HoldsAutoSkill(AutoSkill::kIncapacitated);
}

bool CBattleObj::IsSighted() const {
    // Depends on the visible mark as well as on the statuses, so an unlit unit does not count as
    // sighted even when it is awake.
    return !HasStatus(Status::kSleep) && !HasStatus(Status::kDarkness) && !HasStatus(Status::kFaint) && visible != 0;
}

bool CBattleObj::IsLockedCharging() const {
    // The range tests protect the table lookup below. A charge counter of 0 means the charge has
    // not begun, and the unit is not locked yet.
    if (actionState != 1 || chargeCounter == 0 || actionNumber < 0 || actionNumber >= kComSkillCount) return false;
    return (g_ComSkillTable[static_cast<std::size_t>(actionNumber)].effectMask & kLeapingAction) != 0;
}

bool CBattleObj::IsStatusGuarded(std::int32_t status) const {
    // The guard mask has one bit for each of statuses 0 to 31. The range test also keeps the shift
    // below 32, past which its result would be undefined.
    return status >= 0 && status < 32 && (received.guardMask & (1u << status)) != 0;
}

bool CBattleObj::IsGrantedBySupport(std::int32_t status) const {
    // Support can be reported here only for the good statuses, 32 to 63; any other number answers
    // false without a lookup.
    return status >= 32 && status < 64 && received.entries.test(static_cast<std::size_t>(status));
}

}  // namespace qm
