/*
 * Computes a fighter's final parameters from gathered modifiers and auto skills, keeps its timed
 * statuses and points, and derives ranges, areas, costs and waits of skills from them. Modifiers
 * and auto skills are gathered first; ApplyEffects then runs a fixed chain of steps that folds the
 * scratch in and bounds the results. The auto skill map is sorted by effect key, so one range
 * search finds the skills sharing an effect. The status map is the source from which the methods
 * here rebuild the flags and the mask when its membership changes. Reads go through ReadRecord, so
 * a described figure uses its own record instead of the global one.
 */
#include "game/character/BattleCharacter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <initializer_list>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/OrderStatus.h"
#include "game/record/GameRecord.h"
#include "game/record/JobSkills.h"
#include "platform/Text.h"
#include "ui/PlaneWindow.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"

namespace qm {
namespace {

// Auto skills the computation asks about by number.
namespace AutoSkill {
constexpr std::int32_t kStrongWeaponOnly = 21;  // blocks the 0x7A00 attack bonus
constexpr std::int32_t kFireProof = 16;
constexpr std::int32_t kRuneBarrier = 60;
constexpr std::int32_t kHolyBody = 76;
constexpr std::int32_t kMpSaving = 86;
constexpr std::int32_t kStatusImmunity = 104;
constexpr std::int32_t kLastStand = 106;
constexpr std::int32_t kStrengthCapLifted = 113;
constexpr std::int32_t kStatusAddTimes = 132;
constexpr std::int32_t kStrengthInNumbers = 182;
constexpr std::int32_t kAllElements = 186;
constexpr std::int32_t kMagicCapLifted = 205;
constexpr std::int32_t kStackingRaisedStates = 207;
constexpr std::int32_t kDragonBlood = 212;
constexpr std::int32_t kMagicToStrength = 214;
}  // namespace AutoSkill

// Effect keys combined over the held auto skills.
namespace Effect {
constexpr std::int32_t kStrengthToAttack = 0x1500;
constexpr std::int32_t kMagicToAttack = 0x1600;
constexpr std::int32_t kAttackRateBonus = 0x7A00;
constexpr std::int32_t kKeptStatuses = 0x9F00;
constexpr std::int32_t kKeptSpecialStatuses = 0xA000;
constexpr std::int32_t kAilmentTime = 0xA100;
constexpr std::int32_t kStatusTime = 0xA200;
}  // namespace Effect

constexpr int kModeMaximum = 0;
constexpr int kModeMinimum = 1;
constexpr int kModeOr = 3;
constexpr int kModeProduct = 4;

// The information flag of the auto skill at position p of the map is 135 + p.
constexpr std::int32_t kFirstAutoSkillInfoFlag = 135;

// The longest time FramesFor converts by multiplication: 33554431 × 60 is 2013265860, the next
// constant, which still fits in 32 bits.
constexpr std::int32_t kMaxStatusSeconds = 33554431;
constexpr std::int32_t kLongestStatusFrames = 2013265860;
constexpr std::int64_t kMostScaledFrames = 1073741823;
constexpr std::int32_t kDefaultAutoStatusSeconds = 60;
constexpr std::int32_t kNoSource = -1;

// Statuses the rules name.
namespace Status {
constexpr std::int32_t kSilence = 6;
constexpr std::int32_t kInstantDeath = 11;
constexpr std::int32_t kStacking = 20;
constexpr std::int32_t kWard = 28;
constexpr std::int32_t kNoEquipmentChange = 64;
constexpr std::int32_t kNoTacticsChange = 65;
constexpr std::int32_t kUnchanging = 66;
constexpr std::int32_t kIndomitable = 71;
constexpr std::int32_t kSilenceBound = 61;
}  // namespace Status
// The raised states, the block a ward keeps off.
constexpr int kFirstRaisedState = 32;
constexpr int kLastRaisedState = 63;

constexpr std::uint32_t kStatusKindMask = 0xF;
constexpr std::uint32_t kPowerByStrength = 0x40000;
constexpr std::uint32_t kPowerByMagic = 0x80000;
constexpr std::uint32_t kPowerBySpeed = 0x100000;

// The living-unit count and the battle counter of the field, linked at start-up.
int (*g_LivingUnitsOfJob)(const CJobData*) = nullptr;
std::int32_t (*g_BattleCounter)() = nullptr;
constexpr std::int32_t kNoBattle = -32;

// With no reader linked the counter stands at kNoBattle and no battle is on. Any larger counter
// means battle, negative ones such as -31 included.
bool BattleIsOn() { return (g_BattleCounter ? g_BattleCounter() : kNoBattle) > kNoBattle; }

// The effect key fills the upper half, so skills of one effect stand side by side in the map,
// ordered by number: effect 0x1500 with number 40 gives 0x150000000028. The table is indexed
// without a check, so callers test IsAutoSkill first.
std::uint64_t AutoSkillKey(std::int32_t number) {
    const auto effectKey = static_cast<std::uint32_t>(g_AutoSkillTable[static_cast<std::size_t>(number)].effectKey);
    return (std::uint64_t{effectKey} << 32) | static_cast<std::uint32_t>(number);
}

std::int32_t NumberOf(std::uint64_t key) { return static_cast<std::int32_t>(key & 0xFFFFFFFFu); }
// A map entry packs the level into the low 16 bits and the position into the high 16: 0x00030002
// is level 2 at position 3.
std::int32_t LevelOf(std::uint32_t entry) { return static_cast<std::int32_t>(entry & 0xFFFFu); }
std::int32_t PositionOf(std::uint32_t entry) { return static_cast<std::int32_t>(entry >> 16); }
bool IsAutoSkill(std::int32_t number) { return number >= 0 && number < kAutoSkillCount; }
bool IsStatus(std::int32_t status) { return status >= 0 && status < kStatusCount; }

// The (first, second) pair of the auto skill at `level` 1..3; 0, 0 outside.
AutoSkillLevel LevelValues(std::int32_t number, std::int32_t level) {
    if (!IsAutoSkill(number) || level < 1 || level > kAutoSkillLevelCount) return {};
    return g_AutoSkillTable[static_cast<std::size_t>(number)].levels[static_cast<std::size_t>(level - 1)];
}

// The starting value is also the answer when no held skill has the effect: 100 means an unscaled
// percentage, 0x7FFFFFFF means no minimum was found, and 0 means no effect.
AutoSkillEffect StartOf(int mode) {
    if (mode == kModeMinimum) return {0x7FFFFFFF, 0x7FFFFFFF};
    if (mode == kModeProduct) return {100, 100};
    return {};
}

// Whole part as a 64-bit integer, so products of large parameters and
// percentages cannot wrap; absurd values are held to a range that still fits.
std::int64_t Whole(double value) {
    // The limit lies below the largest 64-bit integer, about 9.22e18. Casting a larger double to
    // the integer type would be undefined.
    constexpr double kLimit = 9.0e18;
    // NaN is the one value that differs from itself. It would pass through the clamp unchanged and
    // reach the cast.
    if (!(value == value)) return 0;  // NaN
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

void AddTo(INumber& number, double amount) { number.Set(number.Get() + amount); }
void Scale(INumber& number, double factor) { number.Set(number.Get() * factor); }
void AtLeast(INumber& number, double floor) {
    if (number.Get() < floor) number.Set(floor);
}
void AtMost(INumber& number, double ceiling) {
    if (number.Get() > ceiling) number.Set(ceiling);
}
// Keeps a larger bonus that a modifier already gathered, so an auto skill's bonus is a floor and
// is not added on top.
void RaiseBonus(ModifierScratch& scratch, int element, std::int32_t floor) {
    std::int32_t& bonus = scratch.elementBonuses[static_cast<std::size_t>(element)];
    bonus = std::max(bonus, floor);
}
void SetResists(CBaseStatus& block, std::initializer_list<int> statuses, double value) {
    // Assigns instead of raising, so a resistance of 120 gathered earlier becomes 100 as well.
    for (int status : statuses) block.statusResists[static_cast<std::size_t>(status)].Set(value);
}

// The percentage scaling of a stored value: trunc(value) × p / 100 in whole numbers.
double ScaledWhole(const INumber& number, std::int32_t percent) {
    // The fraction goes before the scaling and again after it: 12.9 at 150 percent is 12 × 150 /
    // 100 = 18, not 19.
    return static_cast<double>(Whole(number.Get()) * percent / 100);
}

std::uint32_t StatusFlagsOf(std::int32_t status) { return g_StatusTable[static_cast<std::size_t>(status)].statusFlags; }

// The mask packs 62 status bits: 0..28 their own, 32..63 shifted down by 3,
// and every special status (64 on) shares bit 61.
std::uint64_t MaskBitOf(std::int32_t status) {
    // Status 32 takes bit 29 and status 63 takes bit 60, just below the shared bit 61. Statuses 29
    // to 31 have no bit and leave the mask as it is.
    if (status >= 0 && status <= 28) return std::uint64_t{1} << status;
    if (status >= 32 && status <= 63) return std::uint64_t{1} << (status - 3);
    if (status >= 64) return std::uint64_t{1} << 61;
    return 0;
}

}  // namespace

// Without a counter, ApplyStrengthInNumbers takes the unit as the only living one of its job and
// gives no bonus.
void SetLivingUnitsOfJobCounter(int (*counter)(const CJobData* job)) { g_LivingUnitsOfJob = counter; }
LivingUnitsOfJobCounter LinkedLivingUnitsOfJobCounter() { return g_LivingUnitsOfJob; }
void SetBattleCounterReader(std::int32_t (*reader)()) { g_BattleCounter = reader; }
BattleCounterReader LinkedBattleCounterReader() { return g_BattleCounter; }

// --- comparison -------------------------------------------------------------

double CCompareParamInterface::CompareParam(int slot) const {
    // A slot without a parameter compares as 0. The attack rate and movement come back with their
    // fraction, the others as whole numbers.
    switch (slot) {
    case CompareSlot::kMaxHp: return CompareMaxHp();
    case CompareSlot::kMaxMp: return CompareMaxMp();
    case CompareSlot::kAttackRate: return CompareAttackRate();
    case CompareSlot::kDefence: return CompareDefence();
    case CompareSlot::kStrength: return CompareStrength();
    case CompareSlot::kMagic: return CompareMagic();
    case CompareSlot::kSpeed: return CompareSpeed();
    case CompareSlot::kMovement: return CompareMovement();
    case CompareSlot::kMinRange: return CompareMinRange();
    case CompareSlot::kMaxRange: return CompareMaxRange();
    case CompareSlot::kAccuracy: return CompareAccuracy();
    case CompareSlot::kEvasion: return CompareEvasion();
    case CompareSlot::kCritical: return CompareCritical();
    default: return 0;
    }
}

namespace {
// Drops the fraction toward zero: 12.9 reads as 12. The comparisons of attack rate and movement
// skip this because those two are held in tenths.
std::int32_t Truncated(const INumber& number) { return static_cast<std::int32_t>(Whole(number.Get())); }
}  // namespace

std::int32_t CBattleCharacter::CompareMaxHp() const { return Truncated(maxHp); }
std::int32_t CBattleCharacter::CompareMaxMp() const { return Truncated(maxMp); }
double CBattleCharacter::CompareAttackRate() const { return attackRate.Get(); }
std::int32_t CBattleCharacter::CompareDefence() const { return Truncated(defence); }
std::int32_t CBattleCharacter::CompareStrength() const { return Truncated(strength); }
std::int32_t CBattleCharacter::CompareMagic() const { return Truncated(magic); }
std::int32_t CBattleCharacter::CompareSpeed() const { return Truncated(speed); }
double CBattleCharacter::CompareMovement() const { return movement.Get(); }
std::int32_t CBattleCharacter::CompareMinRange() const { return Truncated(minRange); }
std::int32_t CBattleCharacter::CompareMaxRange() const { return Truncated(maxRange); }
std::int32_t CBattleCharacter::CompareAccuracy() const { return Truncated(accuracy); }
std::int32_t CBattleCharacter::CompareEvasion() const { return Truncated(evasion); }
std::int32_t CBattleCharacter::CompareCritical() const { return Truncated(critical); }

// --- virtual getters ------------------------------------------------------------

bool CBattleCharacter::UseItem(std::int32_t /*useItemIndex*/, bool /*inBattle*/) { return true; }
std::int32_t CBattleCharacter::GetStrength() const { return Truncated(strength); }
std::int32_t CBattleCharacter::GetMagic() const { return Truncated(magic); }
std::int32_t CBattleCharacter::GetSpeed() const { return Truncated(speed); }
void CBattleCharacter::ComputeBaseParams(bool /*nineAccessories*/) {}

// --- auto skills --------------------------------------------------------------

void CBattleCharacter::Reset() {
    // The skills go together with the block because modifier records grant them, so both have to
    // be gathered again. Statuses and current points survive a reset.
    autoSkills.clear();
    CBaseStatus::Reset();
}

bool CBattleCharacter::ApplyModifier(const ModifierRecord& record, bool refuse) {
    // Keys from 256 on carry an auto skill number in the value and its level in the mode, where 0
    // or less counts as level 1. The result tells whether the record was refused, not whether the
    // skill was new.
    if (record.key < ModifierKey::kFirstGrant) return CBaseStatus::ApplyModifier(record, refuse);
    constexpr std::int32_t kOneHandOnly = 87;
    if (refuse && record.value == kOneHandOnly) return false;
    AddAutoSkill(record.value, record.mode > 0 ? record.mode : 1);
    return true;
}

bool CBattleCharacter::AddAutoSkill(std::int32_t number, std::int32_t level) {
    if (level <= 0 || !IsAutoSkill(number) || autoSkills.size() >= kMaxAutoSkills) return false;
    // A new entry starts at position 0; ApplyHeldAutoSkillModifiers gives it the real one. The
    // number has been checked by now, which the key's table lookup needs.
    const auto [it, inserted] = autoSkills.try_emplace(AutoSkillKey(number), static_cast<std::uint32_t>(level & 0xFFFF));
    if (inserted) return true;
    // The highest level wins: after level 1 and level 3 the entry says 3, and a further level 2
    // changes nothing and returns false. The write below keeps the position bits in the upper
    // half.
    if (level <= LevelOf(it->second)) return false;
    it->second = (it->second & 0xFFFF0000u) | static_cast<std::uint32_t>(level & 0xFFFF);
    return true;
}

bool CBattleCharacter::RemoveAutoSkill(std::int32_t number) {
    if (!IsAutoSkill(number)) return false;
    return autoSkills.erase(AutoSkillKey(number)) != 0;
}

const CGameRecord& CBattleCharacter::ReadRecord() const {
    // A described figure answers from the record it was described from. The writes in this code
    // still go to g_GameRecord, since this reference is const.
    const CGameRecord* described = DescribedFrom();
    return described != nullptr ? *described : g_GameRecord;
}

bool CBattleCharacter::OrderStateOn(int state) const { return ReadRecord().orderStatus.IsOn(state); }

std::map<std::uint64_t, std::uint32_t>::const_iterator CBattleCharacter::FindAutoSkill(std::int32_t number) const {
    if (!IsAutoSkill(number)) return autoSkills.end();
    return autoSkills.find(AutoSkillKey(number));
}

std::int32_t CBattleCharacter::HeldAutoSkillLevel(std::int32_t number) const {
    const auto it = FindAutoSkill(number);
    // Level 0 stands for a skill not held. Unlike GetAutoSkillLevel, this query leaves information
    // flags and seen marks alone.
    return it == autoSkills.end() ? 0 : LevelOf(it->second);
}

std::int32_t CBattleCharacter::GetAutoSkillLevel(std::int32_t number) {
    const auto it = FindAutoSkill(number);
    if (it == autoSkills.end()) return 0;
    const std::int32_t level = LevelOf(it->second);
    // Asking this way reveals the skill to the player: position 4 opens flag 139. The position is
    // right only after ApplyHeldAutoSkillModifiers has numbered the map, so ask after
    // ApplyEffects; use HeldAutoSkillLevel to look without revealing.
    OpenInfo(PositionOf(it->second) + kFirstAutoSkillInfoFlag);
    MarkSkillSeen(g_GameRecord, kFirstAutoSkillId + number, level);
    return level;
}

AutoSkillEffect CBattleCharacter::HeldAutoSkillValues(std::int32_t number) const {
    // A skill not held has level 0, for which LevelValues gives (0, 0). Callers can therefore test
    // a value against 0 instead of asking first whether the skill is held.
    const AutoSkillLevel values = LevelValues(number, HeldAutoSkillLevel(number));
    return {values.first, values.second};
}

AutoSkillEffect CBattleCharacter::PeekAutoSkillEffect(std::int32_t effectKey, int mode) const {
    EffectPair total{StartOf(mode).first, StartOf(mode).second};
    // The smallest possible key of this effect. The walk starts there and stops at the first key
    // whose upper half differs, so it visits just the skills that share the effect.
    const std::uint64_t first = std::uint64_t{static_cast<std::uint32_t>(effectKey)} << 32;
    for (auto it = autoSkills.lower_bound(first); it != autoSkills.end() && (it->first >> 32) == (first >> 32); ++it) {
        const AutoSkillLevel values = LevelValues(NumberOf(it->first), LevelOf(it->second));
        CombineEffectValues(mode, EffectPair{values.first, values.second}, total);
    }
    return {total.first, total.second};
}

AutoSkillEffect CBattleCharacter::GetAutoSkillEffect(std::int32_t effectKey, int mode) {
    // The values come from the silent form; the second walk over the same range then opens the
    // information flag of each skill that took part.
    const AutoSkillEffect total = PeekAutoSkillEffect(effectKey, mode);
    const std::uint64_t first = std::uint64_t{static_cast<std::uint32_t>(effectKey)} << 32;
    for (auto it = autoSkills.lower_bound(first); it != autoSkills.end() && (it->first >> 32) == (first >> 32); ++it)
        OpenInfo(PositionOf(it->second) + kFirstAutoSkillInfoFlag);
    return total;
}

bool CBattleCharacter::ApplyItemModifiers(std::span<const ItemAttribute> attributes, bool refuse) {
    // The item's amount becomes the record's value and the item's value becomes its mode. The
    // first refusal ends the loop, and the attributes before it stay applied, so after a false
    // result the block holds part of the item.
    for (const ItemAttribute& attribute : attributes)
        if (!ApplyModifier({attribute.key, attribute.amount, attribute.value}, refuse)) return false;
    return true;
}

bool CBattleCharacter::ApplyItemModifiers(const CEquipmentData& item, bool refuse) {
    // An upgradable item's later attributes wait for the stages that count them.
    return ApplyItemModifiers(std::span(item.attributes).first(item.ActiveAttributeCount(ReadRecord())), refuse);
}

// --- ApplyEffects -------------------------------------------------------------

void CBattleCharacter::ApplyEffects(bool final) {
    // The order carries the rules. Terrain may change percentages, so it comes before they are
    // applied; transfers feed attack and defence before those two are scaled; HoldInTenths comes
    // after all arithmetic on the attack rate, and BoundTotals after that because it limits
    // movement in whole units.
    ApplyHeldAutoSkillModifiers();
    ApplyProtectiveAutoSkills();
    ApplyStrengthInNumbers();
    FoldElementBonuses();
    ApplyTerrain(final);
    ApplyPercentages();
    ApplyParameterTransfers();
    ApplyAttackAndDefencePercentages();
    BoundParameters(final);
    HoldInTenths();
    BoundTotals();
    RefreshStatusFlags();
}

// Auto skills whose effect is a plain parameter key act as modifiers; every
// entry learns its position in the map, which names its information flag.
void CBattleCharacter::ApplyHeldAutoSkillModifiers() {
    std::uint32_t position = 0;
    for (auto& [key, entry] : autoSkills) {
        const auto effectKey = static_cast<std::int32_t>(key >> 32);
        if (effectKey >= 0 && effectKey < ModifierKey::kFirstGrant) {
            const AutoSkillLevel values = LevelValues(NumberOf(key), LevelOf(entry));
            // The level's first value serves as the record's value and its second as the mode, so
            // for effect key 2 a second value other than 0 makes the first a percentage. The
            // explicit base call bypasses overrides, which could add to the map while it is being
            // walked.
            CBaseStatus::ApplyModifier({effectKey & 0xFF, values.first, values.second});
        }
        // Set rather than added, so a second pass without a reset cannot
        // carry a stale position.
        entry = (position++ << 16) | (entry & 0xFFFFu);
    }
}

void CBattleCharacter::ApplyProtectiveAutoSkills() {
    // Assigned, so it replaces the elements the modifiers gathered. Its low twelve bits are not
    // empty, so the fallback in FoldElementBonuses adds nothing.
    if (HoldsAutoSkill(AutoSkill::kAllElements)) attackElements = 0x0FFFF3F7;
    if (HoldsAutoSkill(AutoSkill::kFireProof)) {
        // Element 13 starts with a bonus of -100. Raised to 100 and folded into a rate of 100 it
        // gives 200, where without the skill the rate would be 0.
        RaiseBonus(scratch, 13, 100);
        SetResists(*this, {9}, 100);
    }
    if (HoldsAutoSkill(AutoSkill::kDragonBlood)) {
        // Element 4 is not among the rates that start switched off, so a floor of 50 turns a rate
        // of 100 into 150. This skill's effect on element 5 waits for FoldElementBonuses.
        RaiseBonus(scratch, 4, 50);
        RaiseBonus(scratch, 23, 100);
        RaiseBonus(scratch, 13, 100);
        SetResists(*this, {9, 25}, 100);
    }
    if (HoldsAutoSkill(AutoSkill::kRuneBarrier)) SetResists(*this, {0, 1, 2}, 100);
    if (HoldsAutoSkill(AutoSkill::kHolyBody)) {
        RaiseBonus(scratch, 13, 100);
        RaiseBonus(scratch, 26, 100);
        SetResists(*this, {9}, 100);
    }
}

// Steps that grow with the party's plight or numbers, then the two that
// touch statuses by level values.
void CBattleCharacter::ApplyStrengthInNumbers() {
    if (HoldsAutoSkill(AutoSkill::kLastStand)) {
        // With three fallen the factor is 1.75. It multiplies the parameters now, and the gathered
        // percentages later scale the raised values.
        const double factor = 1 + 0.25 * ReadRecord().fallenCount;
        for (INumber* parameter : std::initializer_list<INumber*>{&maxHp, &strength, &magic, &speed})
            Scale(*parameter, factor);
    }
    if (HoldsAutoSkill(AutoSkill::kStrengthInNumbers)) {
        // A described figure stands on no field: it counts itself alone.
        const int living = g_LivingUnitsOfJob && DescribedFrom() == nullptr ? g_LivingUnitsOfJob(jobRecord) : 1;
        // Four living units of the job give 1 + 0.3 × 3 = 1.9. The lower bound of 1 keeps a count
        // of 0 from shrinking the parameters to 0.7 of their size. Speed is left out here, unlike
        // in the step above.
        const double factor = 1 + 0.3 * (std::max(living, 1) - 1);
        for (INumber* parameter : std::initializer_list<INumber*>{&maxHp, &strength, &magic})
            Scale(*parameter, factor);
    }
    const AutoSkillEffect immunity = HeldAutoSkillValues(AutoSkill::kStatusImmunity);
    // The first value works as a switch; the second is the amount added to defence.
    if (immunity.first != 0) {
        AddTo(defence, immunity.second);
        SetResists(*this, {0, 1, 2, 3, 4, 8, 9, 10, 11, 26}, 100);
    }
    // The factor is in tenths: 15 turns an added chance of 20 into 30. A value of 0 means the
    // skill is not held, and the chances stay as they are.
    const std::int32_t times = HeldAutoSkillValues(AutoSkill::kStatusAddTimes).first;
    if (times != 0)
        for (CNumber& add : statusAdds) add.Set(add.Get() * times / 10.0);
}

void CBattleCharacter::FoldElementBonuses() {
    for (std::size_t i = 0; i < elementRates.size(); ++i) {
        // A rate lowered to 60 with a bonus of 50 ends at 110. A switched-off rate that was also
        // lowered to 50 would come to -50, which the floor brings back to 0.
        AddTo(elementRates[i], scratch.elementBonuses[i]);
        AtLeast(elementRates[i], 0);
    }
    // Halved after the fold, so the rate is cut together with any bonus it gained.
    if (HoldsAutoSkill(AutoSkill::kDragonBlood)) Scale(elementRates[5], 0.5);
    // Everyone hits with something: without a physical element, element 2.
    if ((attackElements & 0xFFFu) == 0) attackElements |= 4u;
}

void CBattleCharacter::ApplyTerrain(bool final) {
    // A kind outside the table means no terrain effect, and the test also protects the table
    // lookup below.
    if (terrainKind < 0 || terrainKind >= kFieldKindCount) return;
    std::int32_t& movementPercent = scratch.Percent(PercentParam::Movement);
    // Remembered so that only the terrain's own share is softened: if terrain takes the percentage
    // from 100 to 60, the order state gives back half of the 40 lost and leaves 80. Gains are
    // untouched, and so are passes that are not final.
    const std::int32_t before = movementPercent;
    for (const FieldAttribute& effect : g_FieldTable[static_cast<std::size_t>(terrainKind)].attributes)
        CBaseStatus::ApplyModifier({effect.kind, effect.value, effect.flag});
    if (final && OrderStateOn(OrderState::kGentlerTerrain) && movementPercent < before)
        movementPercent = before + (movementPercent - before) / 2;
}

void CBattleCharacter::ApplyPercentages() {
    // Hit points keep their fraction until after the scaling: 101.9 at 200 percent is 203, where
    // ScaledWhole would give 202.
    maxHp.Set(std::trunc(maxHp.Get() * scratch.Percent(PercentParam::MaxHp) / 100.0));
    maxMp.Set(ScaledWhole(maxMp, scratch.Percent(PercentParam::MaxMp)));
    strength.Set(ScaledWhole(strength, scratch.Percent(PercentParam::Strength)));
    magic.Set(ScaledWhole(magic, scratch.Percent(PercentParam::Magic)));
    speed.Set(ScaledWhole(speed, scratch.Percent(PercentParam::Speed)));
    // Movement keeps its fraction here; ApplyAttackAndDefencePercentages and HoldInTenths trim it
    // later.
    movement.Set(movement.Get() * scratch.Percent(PercentParam::Movement) / 100.0);
}

// Magic and strength that feed the attack rate, defence and each other.
void CBattleCharacter::ApplyParameterTransfers() {
    const std::int32_t magicToAttack = PeekAutoSkillEffect(Effect::kMagicToAttack, kModeMaximum).first;
    if (magicToAttack != 0) {
        // Magic is held to 255 in place, so the strength transfer further down works with the held
        // value too. Magic 200 with a value of 50 adds 200 × 50 × 0.1 = 1000, in tenths of attack.
        AtMost(magic, 255);
        AddTo(attackRate, magic.Get() * magicToAttack * 0.1);
    }
    // A bonus of 25 multiplies by 1.25 what has gathered so far, the magic share included. The
    // strength share is added further down and does not get this bonus.
    const std::int32_t attackBonus = PeekAutoSkillEffect(Effect::kAttackRateBonus, kModeMaximum).first;
    if (attackBonus != 0 && !HoldsAutoSkill(AutoSkill::kStrongWeaponOnly))
        attackRate.Set(std::trunc(static_cast<double>(Whole(attackRate.Get())) * (attackBonus / 100.0 + 1)));
    const std::int32_t magicToStrength = HeldAutoSkillValues(AutoSkill::kMagicToStrength).first;
    if (magicToStrength != 0) {
        AtMost(magic, 255);
        // Magic 200 with a value of 50 adds 100 strength. This has to come before the strength
        // transfer, which counts the gain as strength.
        AddTo(strength, magic.Get() * magicToStrength / 100.0);
    }
    const AutoSkillEffect strengthToAttack = PeekAutoSkillEffect(Effect::kStrengthToAttack, kModeMaximum);
    if (strengthToAttack.first != 0) {
        AtMost(strength, 255);
        // The attack rate is still in tenths, so the fixed 30 is worth 3. Strength 100 with a
        // first value of 10 adds 100 + 30, which ends as 13 before the attack percentage.
        AddTo(attackRate, strength.Get() * strengthToAttack.first * 0.1 + 30);
        AddTo(defence, strength.Get() * strengthToAttack.second / 100.0);
    }
}

void CBattleCharacter::ApplyAttackAndDefencePercentages() {
    // These two wait until the transfers are done, so an attack or defence percentage also scales
    // what magic and strength contributed.
    attackRate.Set(ScaledWhole(attackRate, scratch.Percent(PercentParam::AttackRate)));
    defence.Set(ScaledWhole(defence, scratch.Percent(PercentParam::Defence)));
    movement.Set(std::trunc(movement.Get() * 10) / 10);
}

void CBattleCharacter::BoundParameters(bool final) {
    AtLeast(strength, 1);
    if (!HoldsAutoSkill(AutoSkill::kStrengthCapLifted)) AtMost(strength, 255);
    AtLeast(magic, 1);
    if (!HoldsAutoSkill(AutoSkill::kMagicCapLifted)) AtMost(magic, 255);
    // Speed has a higher floor than the other parameters, and the cap below has no auto skill that
    // lifts it, unlike those of strength and magic.
    AtLeast(speed, 10);
    if (speed.Get() > 255) {
        // Speed past the cap is not lost under the order state: half of it
        // sharpens accuracy and critical hits.
        if (final && OrderStateOn(OrderState::kSpeedOverflow)) {
            // Speed 300 is 45 over the cap, and the whole half, 22, goes to accuracy and to
            // critical. BoundTotals runs later and holds both to their limits. On a pass that is
            // not final the excess is dropped.
            const auto half = static_cast<double>(Whole(speed.Get() - 255) / 2);
            AddTo(accuracy, half);
            AddTo(critical, half);
        }
        speed.Set(255);
    }
    AtLeast(defence, 1);
}

// The attack rate and movement are computed in tenths and read in whole
// units; the small offset keeps a value like 2.5 from reading as 2.4999.
void CBattleCharacter::HoldInTenths() {
    // Converts in place: 127.8 tenths become 12.701. A second run without setting the parameters
    // anew would divide by ten again.
    attackRate.Set(static_cast<double>(Whole(attackRate.Get())) * 0.1 + 0.001);
    movement.Set(static_cast<double>(Whole(movement.Get())) * 0.1 + 0.001);
}

void CBattleCharacter::BoundTotals() {
    AtLeast(maxHp, 1);
    AtMost(maxHp, 99999999);
    AtLeast(maxMp, 0);
    // In whole units, so this limit is right only after HoldInTenths; before it the same movement
    // would read as 150.
    AtMost(movement, 15);
    AtLeast(accuracy, 0);
    AtMost(accuracy, 999);
    AtLeast(evasion, 0);
    AtLeast(critical, 0);
    AtMost(critical, 100);
}

// --- statuses -----------------------------------------------------------------

StatusEntry* CBattleCharacter::FindStatus(std::int32_t status) {
    const auto it = statuses.find(status);
    return it == statuses.end() ? nullptr : &it->second;
}

const StatusEntry* CBattleCharacter::FindStatus(std::int32_t status) const {
    const auto it = statuses.find(status);
    return it == statuses.end() ? nullptr : &it->second;
}

bool CBattleCharacter::HasStatus(std::int32_t status) const { return FindStatus(status) != nullptr; }

void CBattleCharacter::RefreshStatusFlags() {
    // Built anew from the map instead of clearing single bits: the special statuses share one mask
    // bit, so removing one of them must not clear it while another is still held.
    statusFlags.fill(0);
    statusMask = 0;
    for (const auto& [status, entry] : statuses) {
        // A number outside the status table has no flag to set, and using it as an index would run
        // past the array.
        if (!IsStatus(status)) continue;
        statusFlags[static_cast<std::size_t>(status)] = 1;
        statusMask |= MaskBitOf(status);
    }
}

bool CBattleCharacter::RemoveStatus(std::int32_t status) {
    if (statuses.erase(status) == 0) return false;
    RefreshStatusFlags();
    return true;
}

CBattleCharacter::StatusMap::iterator CBattleCharacter::EraseStatusEntry(StatusMap::iterator position) {
    // Hands back the entry after the erased one, so a caller walking the map can remove as it goes
    // without using a dead iterator.
    const auto next = statuses.erase(position);
    RefreshStatusFlags();
    return next;
}

void CBattleCharacter::ClearStatuses() {
    statuses.clear();
    // The kept statuses went with the rest: the next refresh puts them back.
    // Marked as still kept, they would stay off for good (an enemy slot's
    // next occupant with the same kept status never got it).
    autoStatuses.reset();
    RefreshStatusFlags();
}

namespace {

std::int32_t FramesFor(std::int32_t seconds) {
    // Times past the limit are cut before the multiplication; times far below zero are held to the
    // lowest 32-bit value after it.
    if (seconds > kMaxStatusSeconds) return kLongestStatusFrames;
    return static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{seconds} * kFramesPerSecond, INT32_MIN));
}

// How an existing entry takes a new infliction.
enum class Refresh { Refuse, OverwriteIfAllowed, OverwriteUnlessSamePower, Stack, KeepStrongest, SoonerEnd, KeepLonger };

Refresh RuleFor(std::int32_t status, std::uint32_t kind, bool stackingRaisedStates) {
    // The numbered cases come before the kind, so a status with a rule of its own keeps it
    // whatever kind its record gives. Status 20 here is also the rule AddStatus borrows when it is
    // told to accumulate.
    switch (status) {
    case 11: return Refresh::SoonerEnd;
    case 20: case 64: case 65: case 76: case 77: case 91: return Refresh::Stack;
    case 22: case 92: return Refresh::OverwriteUnlessSamePower;
    case 29: case 30: case 31: return Refresh::Refuse;
    case 32: case 33: case 34: case 35: case 36: case 37:
        return stackingRaisedStates ? Refresh::Stack : Refresh::KeepStrongest;
    case 46: case 47: case 54: return Refresh::KeepStrongest;
    default: break;
    }
    if (kind == 1) return Refresh::KeepLonger;
    if (kind == 0) return Refresh::OverwriteIfAllowed;
    return Refresh::Refuse;
}

}  // namespace

// Adds a status or merges it into the entry already held. Blocks are checked first, then held auto
// skills scale the time, and only then is the map touched, so a blocked status leaves no trace.
// Null means refused. A pointer means the status is held, though not always that this call changed
// it.
StatusEntry* CBattleCharacter::AddStatus(std::int32_t status, std::int32_t seconds, std::int32_t power,
                                         std::int32_t source, bool forced, bool mayRefresh, bool accumulate) {
    if (!IsStatus(status)) return nullptr;
    std::int32_t frames = FramesFor(seconds);
    const std::uint32_t kind = StatusFlagsOf(status) & kStatusKindMask;
    std::int32_t resistEffect = 0;
    // Instant death is left out of this kind's block and of the time scaling, so kUnchanging does
    // not keep it off and its countdown keeps the given length.
    if (kind == 0 && status != Status::kInstantDeath) {
        if (!forced && HasStatus(Status::kUnchanging)) return nullptr;
        resistEffect = Effect::kAilmentTime;
    } else if (kind == 1) {
        // Forcing skips these blocks but not the time scaling that follows.
        if (!forced && (HasStatus(Status::kUnchanging) || HasStatus(Status::kWard) ||
                        (status == Status::kSilenceBound && HasStatus(Status::kSilence))))
            return nullptr;
        resistEffect = Effect::kStatusTime;
    }
    if (resistEffect != 0) {
        // The revealing query is used on purpose of its effect on the time: each skill with this
        // effect has its information opened. With none held the product is 100 and the time stays;
        // at 50, 300 frames become 150.
        const std::int32_t percent = GetAutoSkillEffect(resistEffect, kModeProduct).first;
        frames = static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{frames} * percent / 100, 0, kMostScaledFrames));
    }

    const StatusEntry fresh{frames, power, source};
    // An entry already there is left as it is, and the flag tells the two cases apart, so the
    // merge rules below still see the old time and power.
    const auto [it, inserted] = statuses.try_emplace(status, fresh);
    StatusEntry& entry = it->second;
    if (inserted) {
        // A described figure is only being looked at, so it must not mark statuses as seen in the
        // player's record. The flags are refreshed in this branch alone because merging does not
        // change which statuses are held.
        if (DescribedFrom() == nullptr) g_GameRecord.statusesSeen[static_cast<std::size_t>(status)] = 1;
        RefreshStatusFlags();
        return &entry;
    }
    if (forced) {
        entry = fresh;
        return &entry;
    }
    // Borrows the stacking status's rule, so that an accumulating infliction adds its power
    // whatever the status's own rule would be.
    const std::int32_t ruleStatus = accumulate ? Status::kStacking : status;
    switch (RuleFor(ruleStatus, kind, HoldsAutoSkill(AutoSkill::kStackingRaisedStates))) {
    case Refresh::Refuse: return nullptr;
    case Refresh::Stack:
        // The new time replaces the old one even when it is shorter, while powers add up: 20 hit
        // by 10 becomes 30. The first source stays.
        entry.framesLeft = frames;
        entry.power += power;
        return &entry;
    case Refresh::KeepStrongest:
        // Equal power passes and can still lengthen the time. Power 10 with 600 frames met by
        // power 15 with 300 becomes power 15 with 600; the old source stays.
        if (entry.power > power) return nullptr;
        entry.power = power;
        entry.framesLeft = std::max(entry.framesLeft, frames);
        return &entry;
    case Refresh::SoonerEnd:  // instant death: only a sooner end replaces it
        if (frames >= entry.framesLeft) return nullptr;
        entry = fresh;
        return &entry;
    case Refresh::KeepLonger:
        // A longer time brings its own power and source along. A shorter one changes nothing, yet
        // the entry is still returned, so this case does not count as a refusal.
        if (entry.framesLeft < frames) entry = fresh;
        return &entry;
    case Refresh::OverwriteUnlessSamePower:
        if (entry.power == power) return nullptr;
        entry = fresh;
        return &entry;
    case Refresh::OverwriteIfAllowed:
        if (!mayRefresh) return nullptr;
        entry = fresh;
        return &entry;
    }
    return nullptr;
}

bool CBattleCharacter::HasAutoStatus(int status) const { return IsStatus(status) && autoStatuses.test(static_cast<std::size_t>(status)); }

void CBattleCharacter::RefreshAutoStatuses() {
    // The silent query is used because this refresh is bookkeeping and should not reveal skills to
    // the player. The values are bit masks, so the masks of several skills are united.
    const AutoSkillEffect kept = PeekAutoSkillEffect(Effect::kKeptStatuses, kModeOr);
    const AutoSkillEffect special = PeekAutoSkillEffect(Effect::kKeptSpecialStatuses, kModeOr);
    const std::array<std::uint32_t, 3> words{static_cast<std::uint32_t>(kept.first),
                                             static_cast<std::uint32_t>(kept.second),
                                             static_cast<std::uint32_t>(special.first)};
    // Three words of 32 bits cover statuses 0 to 95: status 70 is bit 6 of the third word. A
    // longer status table would need a further word.
    std::bitset<kStatusCount> wanted;
    for (int status = 0; status < kStatusCount; ++status)
        wanted.set(static_cast<std::size_t>(status), ((words[static_cast<std::size_t>(status / 32)] >> (status % 32)) & 1u) != 0);
    // A kept ward stands for the whole block of raised states: it keeps every
    // one of them off, so none is kept beside it (none could take while it
    // holds) and those the holder has go when it comes, as a dispel takes
    // them.
    const bool wardKept = wanted.test(static_cast<std::size_t>(Status::kWard));
    if (wardKept)
        for (int status = kFirstRaisedState; status <= kLastRaisedState; ++status)
            wanted.reset(static_cast<std::size_t>(status));

    for (int status = 0; status < kStatusCount; ++status) {
        const auto bit = static_cast<std::size_t>(status);
        // Takes away a status that an auto skill kept until now. One held for another reason has
        // no mark in autoStatuses and stays.
        if (autoStatuses.test(bit) && !wanted.test(bit)) RemoveStatus(status);
        if (wardKept && status >= kFirstRaisedState && status <= kLastRaisedState) RemoveStatus(status);
        // Acts when a status becomes kept, not on every refresh, so the running time of one
        // already kept is not restarted.
        if (wanted.test(bit) && !autoStatuses.test(bit)) {
            const CStatusData& record = g_StatusTable[bit];
            const std::int32_t seconds = record.duration > 0 ? record.duration : kDefaultAutoStatusSeconds;
            // Widened to 64 bits so that the product with a parameter cannot wrap before the
            // division. Power 50 by strength 200 becomes 100. If a record has several of the
            // flags, strength goes before magic and magic before speed.
            std::int64_t power = record.power;
            if (record.statusFlags & kPowerByStrength) power = power * GetStrength() / 100;
            else if (record.statusFlags & kPowerByMagic) power = power * GetMagic() / 100;
            else if (record.statusFlags & kPowerBySpeed) power = power * GetSpeed() / 100;
            AddStatus(status, seconds, static_cast<std::int32_t>(power), kNoSource, false, true, false);
        }
    }
    // Stored after the loop, which compares the new set with the previous one.
    autoStatuses = wanted;
}

// --- drawing the statuses ---------------------------------------------------------

namespace {

// Status record flags that decide how a status is listed.
constexpr std::uint32_t kUnlisted = 0x400;    // never listed nor shown over the unit
constexpr std::uint32_t kShowsNoTime = 0x80;  // its time means nothing to the player
// With kShowsNoTime, a status that counts by its power (and whose source is
// not an element) shows the power with the record's unit instead.
constexpr std::uint32_t kCountsByPower = 0x10;
constexpr std::uint32_t kSourceIsElement = 0x40;

constexpr int kShortCellSize = 30;
constexpr int kDetailedCellWidth = 88;
constexpr int kDetailedCellHeight = 30;
// The short form's seconds sit over the icon's lower right; the detailed
// form's text beside the icon.
constexpr int kShortTextX = 14, kShortTextY = 12;
constexpr int kDetailedTextX = 28, kDetailedTextY = 4;

constexpr std::int32_t kMostShortSeconds = 99;
constexpr std::int32_t kMostShownPower = 9999;
constexpr std::int32_t kFirstUnknownSeconds = 256;  // too long to be worth a number
constexpr std::int32_t kMostIconSeconds = 255;      // the data word's "unknown"
constexpr std::int32_t kIconTurnTicks = 30;

std::int32_t SecondsLeft(const StatusEntry& entry) {
    if (entry.framesLeft <= 0) return 0;
    // Rounds up, so a status with one frame left still shows a second instead of 0. The sum is
    // taken in 64 bits because the longest times lie near the 32-bit limit.
    return static_cast<std::int32_t>((std::int64_t{entry.framesLeft} + kFramesPerSecond - 1) / kFramesPerSecond);
}

bool IsListed(std::int32_t status) { return IsStatus(status) && (StatusFlagsOf(status) & kUnlisted) == 0; }

// The text of a status's cell; empty when it shows none.
std::string StatusCellText(const CStatusData& record, const StatusEntry& entry, bool detailed) {
    const std::uint32_t flags = record.statusFlags;
    const std::int32_t seconds = SecondsLeft(entry);
    if (!detailed) {
        // The empty text makes DrawStatusList draw the icon alone.
        if ((flags & kShowsNoTime) != 0) return {};
        return FormatRowText("%d", std::min(seconds, kMostShortSeconds));
    }
    // All three conditions are needed: a record flagged for its source being an element goes on to
    // show a time even if it counts by power.
    if ((flags & kShowsNoTime) != 0 && (flags & kCountsByPower) != 0 && (flags & kSourceIsElement) == 0) {
        const char* unit = record.valueUnits[0] != nullptr ? record.valueUnits[0] : "";
        return FormatRowText("%d %s", std::min(entry.power, kMostShownPower), unit);
    }
    if (seconds < kFirstUnknownSeconds) return FormatRowText("%d s", seconds);
    return "??? s";
}

}  // namespace

std::int32_t MakeStateTimeParam(const StatusEntry& entry) {
    // Beyond this many seconds the byte reads 0 rather than "unknown".
    constexpr std::int32_t kMostPackedSeconds = 65536;
    const std::int32_t seconds = SecondsLeft(entry);  // 0 for a time already run out
    // A time of 300 seconds packs as 255, the mark for unknown, and 70000 seconds packs as 0.
    const std::int32_t byte = seconds > kMostPackedSeconds ? 0 : std::min(seconds, kMostIconSeconds);
    // The source sits above the time byte: source 3 with 10 seconds gives 3 × 256 + 10 = 778. The
    // shift is done unsigned, so a source of -1 fills the upper 24 bits.
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(entry.source) << 8) | static_cast<std::uint32_t>(byte));
}

std::uint32_t StatusIconData(const StatusEntry& entry) { return static_cast<std::uint32_t>(MakeStateTimeParam(entry)); }

void CBattleCharacter::DrawStatusList(const CPlaneWindow& window, int x, int y, int columns, int rows,
                                      bool detailed) const {
    if (columns <= 0 || rows <= 0) return;
    // Multiplied in 64 bits so that a large grid cannot wrap.
    const std::int64_t cells = std::int64_t{columns} * rows;
    const int cellWidth = detailed ? kDetailedCellWidth : kShortCellSize;
    const int cellHeight = detailed ? kDetailedCellHeight : kShortCellSize;
    const int font = detailed ? kRowFont : kRowSmallFont;
    const int textX = detailed ? kDetailedTextX : kShortTextX;
    const int textY = detailed ? kDetailedTextY : kShortTextY;
    int cell = 0;
    for (const auto& [status, entry] : statuses) {
        if (!IsListed(status)) continue;
        // Fills row by row: with four columns, cell 5 is the second cell of the second row. The
        // counter moves on for listed statuses alone, so hidden ones leave no gap.
        const int cellX = x + cell % columns * cellWidth;
        const int cellY = y + cell / columns * cellHeight;
        // The last cell is kept for the ellipsis: with four cells and four listed statuses, three
        // are drawn and the fourth cell reads "etc...".
        if (cell == cells - 1) {
            DrawWindowText(window, font, "etc...", cellX, cellY + textY, kRowTextColour, TextFormat::Left);
            return;
        }
        const CStatusData& record = g_StatusTable[static_cast<std::size_t>(status)];
        DrawStatusIcon(record, StatusIconData(entry), &window, cellX, cellY, false);
        const std::string text = StatusCellText(record, entry, detailed);
        if (!text.empty())
            DrawWindowText(window, font, text.c_str(), cellX + textX, cellY + textY, kRowTextColour, TextFormat::Left);
        ++cell;
    }
}

void CBattleCharacter::DrawStatusIcons(int x, int y) const {
    const auto listed = std::ranges::count_if(statuses, [](const auto& held) { return IsListed(held.first); });
    // Leaving here also keeps the remainder below from dividing by zero.
    if (listed == 0) return;
    const std::int64_t turn = g_GameRecord.clock / kIconTurnTicks;
    // The second remainder keeps the result from being negative if the clock is. With three listed
    // and the clock at 130, turn 4 skips one, so the second icon shows for 30 ticks.
    auto skip = (turn % listed + listed) % listed;
    for (const auto& [status, entry] : statuses) {
        if (!IsListed(status) || skip-- > 0) continue;
        DrawStatusIcon(g_StatusTable[static_cast<std::size_t>(status)], StatusIconData(entry), nullptr, x, y, true);
        return;
    }
}

// --- hit points and magic points ------------------------------------------------

void CBattleCharacter::TakeDamage(double amount, HpChange& change) {
    // The full amount is shown even when fewer points were left. With 30 points and 50 damage, 50
    // is shown, the points stop at 0 and beyond drops by 20.
    change.shown = static_cast<std::int32_t>(std::lround(amount));
    hp.Set(hp.Get() - amount);
    if (hp.Get() < 0) {
        change.beyond += static_cast<std::int32_t>(Whole(hp.Get()));
        hp.Set(0);
    }
}

void CBattleCharacter::RecoverHP(double amount, double maximum, HpChange& change) {
    change.shown = static_cast<std::int32_t>(std::lround(amount));
    hp.Set(hp.Get() + amount);
    // A negative maximum asks for the character's own. Above the cap the points are cut back,
    // except for a player character under the order state, who keeps them all.
    const double cap = maximum < 0 ? maxHp.Get() : maximum;
    if (hp.Get() <= cap) return;
    change.beyond = static_cast<std::int32_t>(std::max<std::int64_t>(Whole(hp.Get()), 0));
    const bool mayExceed = IsPlayerCharacter() && OrderStateOn(OrderState::kHpAboveMaximum);
    if (!mayExceed) hp.Set(cap);
}

// Spends what is there and reports no shortage, so whether the cost can be met has to be checked
// beforehand.
void CBattleCharacter::SpendMP(double amount) { mp.Set(std::max(mp.Get() - amount, 0.0)); }

void CBattleCharacter::RecoverMP(double amount, double maximum) {
    mp.Set(mp.Get() + amount);
    const double cap = maximum < 0 ? maxMp.Get() : maximum;
    // Compares the whole part, so 100.5 against a cap of 100 is left alone and keeps its fraction,
    // while 101.2 is cut to 100.
    if (static_cast<double>(Whole(mp.Get())) > cap) mp.Set(cap);
}

void CBattleCharacter::ResetAfterBattle() {
    for (std::int32_t status : {Status::kInstantDeath, Status::kNoEquipmentChange, Status::kNoTacticsChange,
                                Status::kIndomitable})
        RemoveStatus(status);
    const std::int64_t saving = HeldAutoSkillValues(AutoSkill::kMpSaving).first;
    // A saving of 25 with 200 maximum points gives a cap of 150. The cap only lowers the current
    // points, and without the skill it equals the whole maximum.
    const std::int64_t cap = Whole(maxMp.Get()) * (100 - saving) / 100;
    if (mp.Get() > static_cast<double>(cap)) mp.Set(static_cast<double>(cap));
}

// --- skill figures ----------------------------------------------------------------

namespace {

namespace SkillAuto {
constexpr std::int32_t kQuickCast = 15;
constexpr std::int32_t kLockedEquipment = 82;
constexpr std::int32_t kWiderBlast = 122;
constexpr std::int32_t kCheaperSpells = 108;
constexpr std::int32_t kDearerSpells = 159;
constexpr std::int32_t kLockedInBattle = 190;
constexpr std::int32_t kShortReach = 210;
}  // namespace SkillAuto

constexpr std::int32_t kRangeBonus = 0x4600;
constexpr std::int32_t kWaitBonus = 0x2800;
constexpr std::uint32_t kSpellKind = 0x2;
constexpr std::uint32_t kBlastKind = 0x1;
constexpr std::uint32_t kQuickCastRule = 0x1000;
constexpr std::int32_t kEquipmentLocked = 0x60;

// All the asked bits must be set, so asking for spell and attack together leaves out an attack
// that is not a spell. The range and wait bonuses test differently: there one shared class bit is
// enough.
bool Has(std::uint32_t word, std::uint32_t bits) { return (word & bits) == bits; }

const CComSkillData* SkillRecord(std::int32_t skill) {
    if (skill < 0 || skill >= kComSkillCount) return nullptr;
    return &g_ComSkillTable[static_cast<std::size_t>(skill)];
}

// The record's block for `level`, or an empty one outside 1..3; by
// reference, so that asking for a range or cost copies no parameter lists.
const CComSkillLevel& LevelBlock(const CComSkillData& record, std::int32_t level) {
    static const CComSkillLevel kNoLevel;
    if (level < 1 || level > kComSkillLevelCount) return kNoLevel;
    return record.levels[static_cast<std::size_t>(level - 1)];
}

}  // namespace

std::int32_t CBattleCharacter::GetBodySize() const {
    // Stays 0 when the job record is neither a player's nor an enemy's, or is null, and the body
    // then adds nothing to a skill's reach.
    std::int32_t word = 0;
    if (const auto* player = dynamic_cast<const CPlayerJobData*>(jobRecord)) word = player->picture.cellWord;
    else if (const auto* enemy = dynamic_cast<const CEnemyJobData*>(jobRecord)) word = enemy->imageCode;
    // Bits 5 to 11 hold the size in steps of eight: a word of 0x80 gives 4 × 8 = 32.
    return ((word >> 5) & 0x7F) * 8;
}

SkillRange CBattleCharacter::GetSkillRange(std::int32_t skill, std::int32_t level, bool shortened,
                                           bool byBodySize) const {
    const CComSkillData* record = SkillRecord(skill);
    if (!record) return {};
    const CComSkillLevel& block = LevelBlock(*record, level);
    SkillRange range{block.minRange == CComSkillLevel::kUsersOwn ? std::trunc(minRange.Get()) : block.minRange,
                     block.maxRange == CComSkillLevel::kUsersOwn ? std::trunc(maxRange.Get()) : block.maxRange};
    // The second value is a mask of skill classes and the first the range added. A skill in any of
    // those classes gets it before the reach is shortened, so the cut applies to the bonus as
    // well.
    const AutoSkillEffect bonus = PeekAutoSkillEffect(kRangeBonus, kModeOr);
    if ((record->skillClass & static_cast<std::uint32_t>(bonus.second)) != 0) range.max += bonus.first;
    if (shortened) {
        const std::int64_t cut = HeldAutoSkillValues(SkillAuto::kShortReach).first;
        // A cut of a tenth takes half a tile off five: the reach keeps its
        // fraction, as the body's width added below does.
        range.max = static_cast<double>(100 - cut) * range.max / 100.0;
    }
    if (byBodySize) {
        // A body of 32 counts as one unit of range, 48 as one and a half. A minimum of 0 stays 0,
        // so a wide body does not open a dead zone around itself.
        const double reach = GetBodySize() / 32.0;
        range.max += reach;
        if (range.min != 0) range.min += reach;
    }
    // Keeps at least one unit between the two ends whatever the shortening did: a minimum of 3
    // with a maximum of 2.7 gives 4.
    if (range.max < range.min + 1) range.max = range.min + 1;
    return range;
}

SkillArea CBattleCharacter::GetSkillArea(std::int32_t skill, std::int32_t level) const {
    const CComSkillData* record = SkillRecord(skill);
    if (!record) return {};
    const CComSkillLevel& block = LevelBlock(*record, level);
    // An area sized by the user reaches half a unit past the user's maximum range, and that range
    // keeps its fraction here, unlike in GetSkillRange.
    SkillArea area{block.areaShape, block.areaSize == CComSkillLevel::kUsersOwn ? maxRange.Get() + 0.5 : block.areaSize};
    const std::uint32_t kind = record->skillClass;
    // Needs both class bits. The bonus comes before the test for a radius of 1, so it can make an
    // area large enough for the order states to widen.
    if (Has(kind, CComSkillData::kAttack | kBlastKind)) area.radius += HeldAutoSkillValues(SkillAuto::kWiderBlast).first;
    if (IsPlayerCharacter() && area.radius >= 1) {
        // The two order states are independent, so a spell that is both attack and recovery gains
        // 4 with both on. Areas smaller than 1 are not widened.
        if (OrderStateOn(OrderState::kWiderAreas) && Has(kind, kSpellKind | CComSkillData::kAttack)) area.radius += 2;
        if (OrderStateOn(OrderState::kWiderAreasMore) && Has(kind, kSpellKind | CComSkillData::kRecovery))
            area.radius += 2;
    }
    return area;
}

std::int32_t CBattleCharacter::GetSkillMPCost(std::int32_t skill, std::int32_t level) const {
    const CComSkillData* record = SkillRecord(skill);
    if (!record) return 0;
    std::int64_t cost = LevelBlock(*record, level).mpCost;
    // Returned before any discount, so a caller can still recognise the value; halved, it would
    // look like an ordinary cost.
    if (cost >= CComSkillLevel::kUnlimitedMp) return CComSkillLevel::kUnlimitedMp;
    // Two fallen halve the cost: 40 becomes 20. From four on the factor is 0 or less, and the
    // lower bound makes the skill free instead of giving points back.
    if (HoldsAutoSkill(AutoSkill::kLastStand))
        cost = std::max<std::int64_t>(Whole((1 - 0.25 * ReadRecord().fallenCount) * static_cast<double>(cost)), 0);
    const std::uint32_t kind = record->skillClass;
    if (Has(kind, kSpellKind | CComSkillData::kAttack)) {
        // Multiplied before dividing, so little is lost: 20 becomes 13. A holder of both skills
        // then pays 26, since the doubling works on the trimmed cost.
        if (HoldsAutoSkill(SkillAuto::kCheaperSpells)) cost = 2 * cost / 3;
        if (HoldsAutoSkill(SkillAuto::kDearerSpells)) cost *= 2;
    }
    if (IsPlayerCharacter()) {
        // Attack skills keep their full cost here. The discounts below work on the cost already
        // halved.
        if (!BattleIsOn() && OrderStateOn(OrderState::kHalfMpOutOfBattle) && (kind & CComSkillData::kAttack) == 0)
            cost /= 2;
        if (OrderStateOn(OrderState::kCheaperRecoveryMp) && Has(kind, kSpellKind | CComSkillData::kRecovery))
            cost -= cost / 4;
        // The part taken off is rounded down, which favours the higher cost: 25 becomes 23, and a
        // cost below 10 is not reduced at all.
        if (OrderStateOn(OrderState::kCheaperAttackMp) && Has(kind, kSpellKind | CComSkillData::kAttack))
            cost -= cost / 10;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(cost, INT32_MIN, INT32_MAX));
}

std::int32_t CBattleCharacter::GetSkillWaitTime(std::int32_t skill, std::int32_t level) const {
    const CComSkillData* record = SkillRecord(skill);
    if (!record) return 0;
    const CComSkillLevel& block = LevelBlock(*record, level);
    // The wait starts from the charge time. The quick cast skill shortens it only for records
    // whose target rule allows that; a skill not held cuts 0 percent.
    std::int64_t wait = block.chargeTime;
    if ((record->targetRule & kQuickCastRule) != 0)
        wait = (100 - HeldAutoSkillValues(SkillAuto::kQuickCast).first) * wait / 100;
    const AutoSkillEffect slower = PeekAutoSkillEffect(kWaitBonus, kModeOr);
    if ((record->skillClass & static_cast<std::uint32_t>(slower.second)) != 0)
        wait += std::int64_t{block.actionTime} * slower.first / 100;
    // The factor comes last, so the fractions lost in the percentages above are whole units of the
    // record's times. The product is held to 32 bits.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wait * 600, INT32_MIN, INT32_MAX));
}

std::int32_t CBattleCharacter::GetEquipChangeBlock() const {
    // A lock by auto skill comes first and hides any status. Its code, 96, differs from the status
    // numbers returned at the end.
    if (HoldsAutoSkill(SkillAuto::kLockedEquipment) || (HoldsAutoSkill(SkillAuto::kLockedInBattle) && BattleIsOn()))
        return kEquipmentLocked;
    // The wait counts only while it runs; a spent one hides nothing below.
    if (const StatusEntry* locked = FindStatus(Status::kNoEquipmentChange); locked != nullptr && locked->framesLeft > 0)
        return SecondsLeft(*locked) << 16;
    // The first one held in this order is reported, and 0 means that equipment may be changed.
    for (std::int32_t status : {2, 73, 76, 81})
        if (HasStatus(status)) return status;
    return 0;
}

}  // namespace qm
