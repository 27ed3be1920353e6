/*
 * Resolves one hit from start to finish: ResolveDamage decides whether it lands, builds the amount
 * from steps that flag bits switch on, takes it from HP or MP, shows and logs it, then runs what
 * the hit sets off. Effect scripts reach it through ApplyDamageEffect with a list of integers,
 * while recoil and shared damage call it again from inside. A nesting count shared by the
 * resolutions in progress stops follow-ups and counters from going too deep. The order of steps
 * matters, because later ones use the amount, the elements and the HP or MP choice as earlier ones
 * left them.
 */
#include "battle/resolution/DamageResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/ElementRate.h"
#include "battle/resolution/FormulaOperand.h"
#include "battle/resolution/HitResolution.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/OrderStatus.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/sound/GGSound.h"

namespace qm {


namespace {

// Statuses (by number in the status table).
constexpr std::int32_t kSleep = 0, kBerserk = 1, kConfusion = 2, kDarkness = 6, kFaint = 7, kPetrified = 10;
constexpr std::int32_t kDeath = 11, kDefenceDown = 19, kHpDown = 20, kGravity = 24, kEndure = 42, kProtect = 43;
constexpr std::int32_t kRage = 44, kDoubleEdge = 45, kBarrier = 46, kQuickCast = 51, kCounter = 52;
constexpr std::int32_t kPainShare = 53, kGuidance = 54, kSwift = 60, kNoEquipChange = 64, kDivineWind = 70;
constexpr std::int32_t kAwaitRevival = 74, kUndead = 75, kDominated = 76, kReversal = 78;
constexpr std::int32_t kCarrying = 79, kPhysicalWall = 84, kMagicWall = 85;

// Auto skills and unit skills (per-level value pairs).
constexpr std::int32_t kSkillSureHitTaken = 213, kSkillMagicEvadable = 89, kSkillNoCritTaken = 47;
constexpr std::int32_t kSkillTerrainGuard = 64, kSkillEvasionByReach = 18, kSkillHitBonus = 163;
constexpr std::int32_t kSkillPierce = 157, kSkillCritPower = 177, kSkillMpGuard = 193, kSkillHardSkin = 172;
constexpr std::int32_t kSkillRevivalWait = 28, kSkillMpWall = 158, kSkillWeakElement = 42, kSkillMagicElement = 131;
constexpr std::int32_t kSkillMpHit = 118, kSkillMagicDouble = 159, kSkillOpening = 188, kSkillFirstStrike = 187;
constexpr std::int32_t kSkillReversalBlock = 180, kSkillDrainHp = 22, kSkillDrainHpMagic = 165;
constexpr std::int32_t kSkillRepdigit = 140, kSkillHpDownTaken = 88, kSkillDefenceDownTaken = 291;
constexpr std::int32_t kSkillStatusAttack = 43, kSkillStatusMagic = 85, kSkillCritBreak = 45;
constexpr std::int32_t kSkillFireBreak = 44;
constexpr std::int32_t kEffectPierceByMagic = 0x1600, kEffectWound = 0xa500, kEffectMpOnHit = 0x400;
constexpr std::int32_t kEffectMpWhenHit = 0x200, kEffectChainAction = 0x4700, kEffectReplyAction = 0x6500;

// Flags and options.
constexpr std::uint32_t kFlagSelector = 0xf00, kFlagAttackRate = 0x100, kFlagWeapon = 0x1000;
constexpr std::uint32_t kFlagDefence = 0x2000, kFlagEvadable = 0x4000, kFlagCritical = 0x8000;
constexpr std::uint32_t kFlagPhysical = 0x10000, kFlagMagic = 0x20000, kFlagNoSpread = 0x40000;
constexpr std::uint32_t kFlagEvadeNoEffect = 0x80000, kFlagNoBoosts = 0x100000, kFlagMagicDefence = 0x200000;
constexpr std::uint32_t kFlagPower = 0x400000, kFlagCounter = 0x1000000, kFlagTerrain = 0x2000000;
constexpr std::uint32_t kFlagMaxMp = 0x4000000, kFlagNoWounds = 0x8000000, kFlagCharge = 0x10000000;
constexpr std::uint32_t kFlagPet = 0x20000000;
constexpr std::uint32_t kOptNotFlying = 0x1, kOptHalfTargeted = 0x2, kOptExperience = 0x4, kOptNoRevival = 0x8;
constexpr std::uint32_t kOptHalfHit = 0x10, kOptCrit100 = 0x20, kOptCapCurrent = 0x40, kOptNoFinish = 0x80;
constexpr std::uint32_t kOptOtherSide = 0x100, kOptNoMpRecovery = 0x200, kOptNoReversal = 0x100000;
constexpr std::uint32_t kOptSelf = 0x200000;
constexpr std::uint32_t kMapDoubleTerrain = 0x4000000, kMapCap255 = 0x8000000;

// Fits in an int32, so ToInt can convert anything up to it without overflow.
constexpr double kHugeDamage = 99999999.0;
constexpr std::int32_t kDrowning = 36;
constexpr std::int32_t kSoundCritical = 51, kSoundMpShort = 37, kSoundBreak = 56;
constexpr std::int32_t kForever = 99999;
constexpr std::int32_t kAchievementOneHit = 10, kAchievementTotalDamage = 11;
// Both constants are 72, so the index handed to CountRecord, their difference, is 0.
constexpr std::int32_t kFirstMemberRecord = 72, kRecordDefeats = 72;  // a member's counters, by index from 72
constexpr std::int32_t kDefaultValue = 0x7fffffff;  // a status value taken from the status record
constexpr std::uint32_t kStatusAmountFirst = 0x10000;  // status flag: a status attack's first value is the damage
constexpr std::int32_t kStatusAttackInfo = 55;


// The number of ResolutionScope objects alive. StartFollowUpAction and TryCounterAttack compare it
// with kMaxResolutionDepth before they create an action.
std::int32_t g_depth = 0;

bool Has(const CBattleObj& unit, std::int32_t status) { return unit.HasStatus(status); }
bool Holds(const CBattleObj& unit, std::int32_t skill) {
    return unit.character != nullptr && unit.character->HoldsAutoSkill(skill);
}
std::int32_t First(const CBattleObj& unit, std::int32_t skill) { return unit.GetSkillLevelValue(skill).first; }
// Reads the power of the status entry; 0 when the unit has no character or lacks the status.
// Callers use the result as a percentage, so a missing status changes nothing.
std::int32_t StatusFirst(const CBattleObj& unit, std::int32_t status) {
    const StatusEntry* e = unit.character != nullptr ? unit.character->FindStatus(status) : nullptr;
    return e != nullptr ? e->power : 0;
}
// Like StatusFirst, but reads the entry's source field, which here serves as a second value: the
// recoil percentage for kDoubleEdge, the range for kPainShare.
std::int32_t StatusSecond(const CBattleObj& unit, std::int32_t status) {
    const StatusEntry* e = unit.character != nullptr ? unit.character->FindStatus(status) : nullptr;
    return e != nullptr ? e->source : 0;
}
AutoSkillEffect Effect(const CBattleObj& unit, std::int32_t key, int mode) {
    return unit.character != nullptr ? unit.character->PeekAutoSkillEffect(key, mode) : AutoSkillEffect{};
}
// Goes by the object's class, not by IsHostile, so the answer does not depend on the side the unit
// reports.
bool IsParty(const CBattleObj& unit) { return dynamic_cast<const CPlayerObj*>(&unit) != nullptr; }
// The party member behind a party unit; none for anyone else.
CPlayerCharacter* PartyMemberOf(CBattleObj* unit) {
    auto* player = dynamic_cast<CPlayerObj*>(unit);
    return player != nullptr ? player->member : nullptr;
}
// The party slot bit of the member behind a party unit, which the one-blow
// achievement credits; 0 for anyone else.
std::int32_t MemberBitOf(CBattleObj& unit) {
    // Slot 2 gives bit 4, for example. A slot outside 0 to kPartySize - 1 gives 0, which also
    // keeps the shift in range.
    const CPlayerCharacter* member = PartyMemberOf(&unit);
    return member != nullptr && member->partySlot >= 0 && member->partySlot < kPartySize ? 1 << member->partySlot : 0;
}
// The enemy kind behind a unit (its job id less 32), -1 for anyone else.
std::int32_t EnemyKindOf(const CBattleObj& unit) {
    const auto* enemy = dynamic_cast<const CEnemyObj*>(&unit);
    const CEnemyJobData* record = enemy != nullptr ? enemy->enemy.enemyRecord : nullptr;
    // The kind is the record's distance from the start of the table, so it has meaning only for a
    // pointer into g_EnemyJobTable; other records give -1.
    if (record < g_EnemyJobTable.data() || record >= g_EnemyJobTable.data() + g_EnemyJobTable.size()) return -1;
    return static_cast<std::int32_t>(record - g_EnemyJobTable.data());
}
bool SoundOn() { return g_GameRecord.OptionWord(kSeVolumeWord) != 0; }
void Sound(std::int32_t number) {
    // Numbers outside 0 to 127 are dropped silently, and a volume option of 0 mutes the rest.
    if (number >= 0 && number < 128 && SoundOn()) GGSound_Play(static_cast<unsigned>(number), false);
}
// Huge values are held at the cap before they meet an integer conversion.
std::int32_t ToInt(double d) {
    // Only a NaN differs from itself; it becomes 0. The fraction of other values is cut off toward
    // zero, and the caps keep the cast defined.
    if (!(d == d)) return 0;
    if (d >= kHugeDamage) return static_cast<std::int32_t>(kHugeDamage);
    if (d <= -kHugeDamage) return -static_cast<std::int32_t>(kHugeDamage);
    return static_cast<std::int32_t>(d);
}
// Picks the value the damage starts from, by bits 8 to 11 of the flags. Without a user the start
// is 100 for every selector, so a power taken as a percentage is then the damage itself.
double Base(std::uint32_t flags, CBattleObj* user, CBattleObj& target, CAction* action, std::int32_t power) {
    const std::uint32_t selector = flags & kFlagSelector;
    if (user == nullptr) return 100.0;
    switch (selector) {
    case 0x000: return 100.0;
    case 0x100: return user->CompareStrength();
    case 0x200: return user->CompareMagic();
    case 0x400: return user->lastDamage;
    case 0xf00:
        // The low 8 bits of the flags choose the operand. Power is handed over here, which is why
        // ResolveDamage does not apply it again as a percentage for this selector.
        return EvalFormulaOperand(static_cast<std::int32_t>(flags & 0xff), user, &target, action, power);
    default: return 100.0;
    }
}
// Settles two questions in ResolveDamage: the evasion roll is passed, and a hit that may be
// critical is critical without a roll.
bool SureHit(const CBattleObj* user, const CBattleObj& target) {
    return (user != nullptr && (Has(*user, kGuidance) || Has(*user, kDivineWind))) ||
           Holds(target, kSkillSureHitTaken);
}
// Gives the unit MP from the auto effect under this key, scaled by its recovery factor. Petrified
// units and units without a character get nothing.
void RecoverMpFrom(CBattleObj& unit, std::int32_t key) {
    if (Has(unit, kPetrified) || unit.character == nullptr) return;
    const double gain = unit.GetRecoveryFactor() * Effect(unit, key, 2).first;
    if (gain > 0) unit.character->RecoverMP(gain, unit.GetMaxMP());
}

}  // namespace

// The unit's added chance to inflict this status, before ResolveDamage scales it. Numbers outside
// the table give 0, so the caller needs no check of its own.
std::int32_t StatusAttackValue(const CBattleObj& user, std::int32_t status) {
    if (user.character == nullptr || status < 0 || status >= kStatusValueCount) return 0;
    return static_cast<std::int32_t>(user.character->statusAdds[static_cast<std::size_t>(status)].Get());
}

std::int32_t ResolutionDepth() { return g_depth; }
// Counting in the constructor and destructor keeps g_depth right on each of ResolveDamage's many
// early returns.
ResolutionScope::ResolutionScope() { ++g_depth; }
ResolutionScope::~ResolutionScope() { --g_depth; }

// Makes a new action for the user unless resolutions are already nested to the limit; then it logs
// a warning and makes nothing. The caller is not told which happened.
void StartFollowUpAction(CMapMode& map, CBattleObj& user, std::int32_t number, std::int32_t level, std::int32_t slot,
                         bool showName, bool firstHitSpent) {
    if (g_depth >= kMaxResolutionDepth) {
        Log(LogLevel::Warning, "follow-up action %d of slot %d not made: resolutions nested %d deep", number, user.index,
                    g_depth);
        return;
    }
    CAction* made = CreateAction(map, &user, number, level, slot, 0, showName ? 1 : 0, 1);
    // With firstResolution cleared, the new action cannot trigger the kSkillFirstStrike damage in
    // ResolveDamage. CreateAction may give null, hence the check.
    if (made != nullptr && firstHitSpent) made->firstResolution = false;
}

// Reads, in order, power, flags, elements, options and hit sound. A list of two values, {120,
// 0x2100}, gives elements 0, options 0 and hit sound -1; values past the fifth are ignored.
DamageParams ReadDamageParams(std::span<const std::int32_t> list) {
    if (list.size() < 5)
        Log(LogLevel::Warning,
            "damage parameter list holds %zu of 5 values; a missing power, flags, elements or notes reads 0, "
            "a missing hit sound reads -1 (none plays)",
            list.size());
    // Missing values read as 0 except the hit sound, because 0 is a playable hit kind and -1 is
    // silent.
    auto at = [&](std::size_t i) { return i < list.size() ? list[i] : 0; };
    return {at(0), static_cast<std::uint32_t>(at(1)), at(2), static_cast<std::uint32_t>(at(3)),
            list.size() >= 5 ? at(4) : -1};
}

std::int32_t ApplyDamageEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, bool isMpDamage,
                               std::int32_t reach, std::span<const std::int32_t> list) {
    const DamageParams p = ReadDamageParams(list);
    return ResolveDamage(map, action, user, &target, p.power, p.flags, p.elements, p.options, p.hitKind, isMpDamage,
                         reach);
}

// Makes damage grow as an enemy kind's experience value falls from a to b over the kills between
// low and high. With a = 100, b = 20, low = 10, high = 50 and 30 kills, v is 100 + 20 * -80 / 40 =
// 60, and the result is (100 - 60) * 100 / 100 = 40 percent.
std::int32_t ExperienceScaledPercent(std::int32_t a, std::int32_t b, std::int32_t low, std::int32_t high,
                                     std::int32_t kills) {
    // Also guards the division by a below.
    if (a == 0) return 100;
    std::int64_t v;
    if (kills <= low) v = a;
    else if (kills >= high || high == low) v = b;
    else v = a + static_cast<std::int64_t>(kills - low) * (b - a) / (high - low);
    // Moves v one point off either end. At a = 100 and few kills, v becomes 99 and the 1 percent
    // that follows is raised to 25 by the clamp; with b = 20 fully reached, v is 21 and the result
    // 79.
    if (v == a) v = a - 1;
    else if (v == b) v = b + 1;
    const std::int64_t percent = (a - v) * 100 / a;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(percent, 25, 100000));
}

// Settles evasion: first the cases that need no roll, then a percentage made of accuracy less
// evasion and adjusted by statuses. The order of the floor, the halvings and the cap changes the
// result.
bool RollDamageHit(CBattleObj* user, CBattleObj& target, std::uint32_t options, std::int32_t reach, bool sureHit) {
    // Comes before the sure-hit test, so with this option not even a sure hit reaches a target of
    // kind 2 or above.
    if ((options & kOptNotFlying) != 0 && target.GetKind(nullptr) >= 2) return false;
    if (Has(target, kSleep) || Has(target, kFaint) || Has(target, kGravity) || sureHit) return true;
    std::int32_t hit = 100, bonus = 0;
    bool ignoreEvasionSkill = false;
    if (user != nullptr) {
        hit = user->CompareAccuracy();
        bonus = First(*user, kSkillHitBonus);
        ignoreEvasionSkill = OrderEffectOn(OrderState::kIgnoreFlyingEvasion) && IsParty(*user);
    }
    std::int32_t eva = target.CompareEvasion();
    // The skill's evasion shrinks with distance: a value of 30 adds 10 at reach 3. A reach below 1
    // counts as 1, which avoids a division by zero. The attacker's kSkillHitBonus counts only in
    // this branch.
    const std::int32_t e = target.GetSkillLevelValue(kSkillEvasionByReach).second;
    if (e > 0) {
        if (!ignoreEvasionSkill) eva += e / std::max(reach, 1);
        hit += bonus;
    }
    // The floor of 30 applies before the halvings, so the final chance can be lower: 30 becomes 15
    // with kOptHalfHit and 7 if the attacker is also in darkness.
    hit = std::max(hit - eva, 30);
    if ((options & kOptHalfHit) != 0) hit /= 2;
    // The cap comes before darkness, so surplus accuracy does not make up for it: accuracy 250
    // against evasion 20 is cut to 100 and then halved to 50.
    hit = std::min(hit, 100);
    if (user != nullptr) {
        if (Has(*user, kDarkness)) hit /= 2;
        // Swift counts only when one side has it; if both do, neither line applies. It adds 15
        // points for the attacker but takes 15 percent of the chance for the target.
        if (Has(*user, kSwift) && !Has(target, kSwift)) hit += 15;
        else if (Has(target, kSwift) && !Has(*user, kSwift)) hit = static_cast<std::int32_t>(hit * 0.85);
    } else if (Has(target, kSwift)) {
        hit = static_cast<std::int32_t>(hit * 0.85);
    }
    // While the target has MP, this skill turns each chance below 100 into a certain miss; only a
    // full 100 or more still lands.
    if (hit < 100 && target.GetMP() > 0 && Holds(target, kSkillMpWall)) return false;
    return RandInt(100) < hit;
}

// Returns kDamageNoEffect or kDamageEvaded when nothing landed, 0 for an MP hit, and otherwise the
// amount, with kDamageDefeatedBit set if the target went down. A null user stands for damage
// without an attacker and skips what would be credited to one. Parameters such as flags, elements
// and isMp are altered on the way, so later steps must read them, not the caller's values.
std::int32_t ResolveDamage(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj* targetIn,
                           std::int32_t power, std::uint32_t flags, std::int32_t elements, std::uint32_t options,
                           std::int32_t hitKind, bool isMp, std::int32_t reach) {
    if (targetIn == nullptr || targetIn->CannotBeTargeted()) return kDamageNoEffect;
    // Swaps the roles: the user takes the hit, and the former target strikes with its own values
    // and skills. The null test must come first, since the new target is dereferenced just below.
    if ((options & kOptSelf) != 0) {
        if (user == nullptr || user->CannotBeTargeted()) return kDamageNoEffect;
        std::swap(user, targetIn);
    }
    CBattleObj& target = *targetIn;
    if ((options & kOptOtherSide) != 0 && (user == nullptr || user->IsHostile() == target.IsHostile()))
        return kDamageNoEffect;
    ResolutionScope scope;
    // Must come before the evasion test, which it switches on for magic that could not otherwise
    // be dodged.
    if ((flags & kFlagMagic) != 0 && Holds(target, kSkillMagicEvadable)) flags |= kFlagEvadable;
    const bool sure = SureHit(user, target);
    if ((flags & kFlagEvadable) != 0 && !RollDamageHit(user, target, options, reach, sure)) {
        // A miss clears the record of the elements last used. Hits marked as counters leave it as
        // the user's own last attack set it.
        if ((flags & kFlagCounter) == 0 && user != nullptr) user->usedElements = 0;
        return (flags & kFlagEvadeNoEffect) != 0 ? kDamageNoEffect : kDamageEvaded;
    }
    bool critical = false;
    if ((flags & kFlagCritical) != 0 && user != nullptr && !Holds(target, kSkillNoCritTaken) &&
        !Has(*user, kDarkness)) {
        if (sure) {
            critical = true;
        } else {
            std::int32_t rate = user->CompareCritical();
            // Makes any rate of 1 or more certain, while a rate of 0 stays 0.
            if ((options & kOptCrit100) != 0) rate *= 100;
            if (Has(target, kSleep) || Has(target, kFaint)) rate *= 3;
            if (IsParty(target) && OrderEffectOn(OrderState::kCriticalTakenHalved)) rate /= 2;
            critical = RandInt(100) < rate;
        }
    }
    double d = Base(flags, user, target, action, power);
    std::int32_t t = 0;
    if ((flags & kFlagDefence) != 0) {
        t = target.CompareDefence();
        if (user != nullptr) {
            // With this effect the defence is a share of the target's magic instead: magic 200 and
            // a second value of 50 give 100. Otherwise kSkillPierce removes a percentage: defence
            // 300 with 20 pierced leaves 240.
            const AutoSkillEffect pierce = Effect(*user, kEffectPierceByMagic, 0);
            if (pierce.first != 0) t = static_cast<std::int32_t>(target.CompareMagic() * pierce.second * 0.01);
            else t = (100 - First(*user, kSkillPierce)) * t / 100;
        }
    }
    // Magic defence stands on its own: a hit with it and without plain
    // defence still meets the target's magic.
    if ((flags & kFlagMagicDefence) != 0) t = target.CompareMagic();
    // A critical halves whichever defence was chosen above, or drops it altogether for a party
    // attacker under the matching order.
    if (critical)
        t = (user != nullptr && IsParty(*user) && OrderEffectOn(OrderState::kCriticalIgnoresDefence)) ? 0 : t / 2;
    d -= t;
    double m = 1.0;
    // The 0x100 bit is part of the selector field, so selector 0xf00 enters here as well as 0x100.
    if (user != nullptr && (flags & kFlagAttackRate) != 0) {
        m = user->CompareAttackRate();
        // Lifts weak hits toward the attack rate instead of letting defence erase them. With m =
        // 100, d = 20 becomes 60 and stays; d = -60 becomes 20, which is under 50, and so 20 / 2 +
        // 25 = 35. The lowest result is 1.
        if (d < m) {
            d = (d + m) / 2;
            if (d < m / 2) d = std::max(d / 2 + m / 4, 1.0);
        }
    }
    // m is still 1.0 unless the attack rate was read above, so this flag alone changes nothing.
    if (user != nullptr && (flags & kFlagWeapon) != 0) d *= m;
    if (user != nullptr && (flags & kFlagMaxMp) != 0) d *= user->GetMaxMP();
    // The charges left in the filled consumable slots, added up, act as a percentage: 30 and 50
    // give 80 percent of d. With no filled slot the damage is 0.
    if ((flags & kFlagCharge) != 0) {
        double sum = 0;
        for (int s = 0; s < g_GameRecord.consumableSlotsInUse; ++s) {
            const auto& slot = g_GameRecord.consumableSlots[static_cast<std::size_t>(s)];
            if (slot.itemId != kNoItem && slot.itemId >= 0) sum += static_cast<std::int32_t>(slot.charge.Get());
        }
        d = d * sum / 100;
    }
    // Here power is an exponent in hundredths: a base of 400 with power 50 gives 20. Raising a
    // negative base to a fraction would give a NaN, hence the floor at 0.
    if ((flags & kFlagPower) != 0) {
        // A negative base has no real power: it counts as none.
        d = std::pow(std::max(d, 0.0), power * 0.01);
    } else if ((flags & kFlagSelector) != 0xf00) {
        d = d * power * 0.01;
    }
    if (critical) {
        // A skill value of 20 comes on top of the fixed factor: 100 becomes 130, then 156.
        d *= 1.3;
        if (user != nullptr) d = d * (100 + First(*user, kSkillCritPower)) / 100;
    }
    // The added element bits must be in place before ComputeElementRate. They also stay in
    // elements for the condition notices and the user's usedElements further down.
    if (user != nullptr && (flags & kFlagPhysical) != 0 && (flags & kFlagWeapon) == 0 &&
        Holds(*user, kSkillWeakElement))
        elements |= 1 << 28;
    if (user != nullptr && (flags & kFlagMagic) != 0 && Holds(*user, kSkillMagicElement)) elements |= 1 << 23;
    // The two rates serve different ends: rate scales the amount, while rawRate picks the colour
    // of the number and decides whether a defeated target may wait for revival.
    std::int32_t rawRate = 100;
    const std::int32_t rate = ComputeElementRate(user, target, elements, rawRate);
    d = d * rate * 0.01;
    if ((flags & kFlagTerrain) != 0) {
        d = d * (100 - First(target, kSkillTerrainGuard)) * 0.01;
        if ((map.mapOption & kMapDoubleTerrain) != 0) d *= 2;
        if (IsParty(target)) {
            if (OrderEffectOn(OrderState::kHalfTerrainDamage)) d *= 0.5;
            if (hitKind == kDrowning && OrderEffectOn(OrderState::kHalfDrowning)) d *= 0.5;
        }
    }
    const auto* userMember = user != nullptr && IsParty(*user) ? dynamic_cast<const CPlayerCharacter*>(user->character) : nullptr;
    if (userMember != nullptr && (flags & kFlagMagic) != 0) {
        // Adds 2 percent for each level above 10, up to 50 levels: level 35 gives 1.5 times, level
        // 60 and above twice.
        const std::int32_t l = static_cast<std::int32_t>(userMember->level.Get()) - 10;
        if (l > 0) d *= 1 + 0.02 * std::min(l, 50);
    }
    // Hits with this flag skip everything down to the NaN guard, including the switch to MP
    // damage. Recoil and shared damage set it, as their amount comes from a hit that has already
    // been through these steps.
    if ((flags & kFlagNoBoosts) == 0) {
        // Reductions do not add up, nor do boosts; the largest of each counts. kEndure and kRage
        // are read from both sides, so either unit having one affects the hit.
        std::int32_t red = std::max(StatusFirst(target, kProtect), 0);
        red = std::max(red, StatusFirst(target, kEndure));
        std::int32_t boost = std::max(StatusFirst(target, kRage), 0);
        if (Has(target, kBarrier)) d /= 10;
        if (user != nullptr) {
            if (Has(*user, kBerserk) && (flags & kFlagPhysical) != 0) d *= 1.5;
            red = std::max(red, StatusFirst(*user, kEndure));
            boost = std::max(boost, StatusFirst(*user, kRage));
            if ((flags & kFlagMagic) != 0 && Has(*user, kQuickCast)) d = d * (100 - StatusSecond(*user, kQuickCast)) * 0.01;
            if (IsParty(*user)) {
                const bool confused = Has(*user, kConfusion) || Has(*user, kDominated);
                if (confused && OrderEffectOn(OrderState::kHalfConfusedDamage)) d *= 0.5;
                if ((flags & kFlagPet) != 0 && OrderEffectOn(OrderState::kPetBoost)) d *= 1.25;
            }
            if (!isMp) {
                boost = std::max(boost, StatusFirst(*user, kDoubleEdge));
                // Turns an HP hit into an MP hit at a thousandth of its size: 50000 becomes 50.
                // From here on isMp steers the display, the reactions and the return value.
                if (Holds(*user, kSkillMpHit)) {
                    isMp = true;
                    d *= 0.001;
                }
            }
        }
        // A boost of 50 and a reduction of 30 make 100 into 100 * 1.5 * 0.7 = 105.
        d = d * (100 + boost) * 0.01 * (100 - red) * 0.01;
        if (Has(target, kUndead)) d *= 0.2;
        if ((options & kOptHalfTargeted) != 0 && user != nullptr && target.targetSlot == user->index) d *= 0.5;
        if ((options & kOptExperience) != 0 && target.IsHostile() && !target.IsFriend()) {
            const auto* enemy = dynamic_cast<const CEnemyObj*>(&target);
            const CEnemyJobData* kind = enemy != nullptr ? enemy->enemy.enemyRecord : nullptr;
            if (kind != nullptr)
                d = d * ExperienceScaledPercent(kind->firstExperience, kind->floorExperience, kind->lowThreshold,
                                                kind->highThreshold, kind->Progress(g_GameRecord)) * 0.01;
        }
        if (user != nullptr) {
            if ((flags & kFlagMagic) != 0 && Holds(*user, kSkillMagicDouble)) d *= 2;
            // Applies through frame 600 after the battle start, that frame included.
            if (map.mapFrameCounter - map.battleStartFrame <= 600 && Holds(*user, kSkillOpening)) d *= 2;
            // Replaces the damage worked out so far by a random 1 to 9999 times the element rate,
            // so defence and the boosts above no longer matter. Setting kFlagNoSpread keeps the
            // roll from being varied again.
            if (action != nullptr && action->firstResolution && Holds(*user, kSkillFirstStrike)) {
                flags |= kFlagNoSpread;
                const std::int32_t roll = RandInt(9999);
                d = (roll + 1) * rate * 0.01;
            }
        }
        if (isMp) {
            d = d * (100 - First(target, kSkillMpGuard)) / 100;
            if (user != nullptr && IsParty(*user) && target.IsHostile() && OrderEffectOn(OrderState::kMpDamageUp))
                d *= 1.2;
        } else if (Holds(target, kSkillHardSkin)) {
            // A flat cut that can take d below 0; the guard that follows brings it back to 0.
            d -= 1000;
        }
    }
    if (!(d > 0)) d = 0;  // also turns a NaN into 0
    // Varies the damage between 97.5 and 102.5 percent and adds 0 or 1, so even a hit of 0 may
    // show 1.
    if ((flags & kFlagNoSpread) == 0) {
        const std::int32_t spread = RandInt(501);
        const std::int32_t extra = RandInt(2);
        d = d * (9750 + spread) * 0.0001 + extra;
    }
    // Comes after the spread, so the extra point cannot leak through a wall.
    if (((flags & kFlagPhysical) != 0 && Has(target, kPhysicalWall)) ||
        ((flags & kFlagMagic) != 0 && Has(target, kMagicWall)))
        d = 0;
    std::int32_t amount = ToInt(d);
    if ((map.mapOption & kMapCap255) != 0) amount = std::min(amount, 255);

    const bool party = IsParty(target);
    bool defeated = false, mpShort = false;
    std::int32_t lost = 0;
    if (isMp) {
        if ((options & kOptCapCurrent) != 0) amount = std::min(amount, target.GetTotalMP());
        mpShort = target.ConsumeMP(map, amount);
    } else {
        // kOptNoFinish leaves the target 1 HP: at 50 HP a hit is held to 49. The floor at 0 covers
        // a target with no HP left to take.
        if ((options & (kOptCapCurrent | kOptNoFinish)) != 0) {
            amount = std::min(amount, target.GetHP() - ((options & kOptNoFinish) != 0 ? 1 : 0));
            amount = std::max(amount, 0);
        }
        // The damage heals instead, and the function ends here: no HP loss, statistics, defeat or
        // counter follows, though the amount is still returned.
        if (Has(target, kReversal) && (options & kOptNoReversal) == 0) {
            ResolveHeal(map, action, user, target, amount, 0x100000, false, 1);
            return amount;
        }
        // If the kHpDown status takes hold with a fifth of the amount, it stands in for the
        // damage: a hit of 500 gives 100 and costs no HP. If it fails, the hit goes on as usual.
        if (Holds(target, kSkillReversalBlock) &&
            ResolveStatus(map, action, nullptr, target, kHpDown, 100, 0, kForever, amount / 5, 0, 0))
            return amount;
        // Must be read before DamageHP. Amount then becomes the shown number, while lost is held
        // to the HP there was: 900 against 200 HP counts 200.
        const std::int32_t hpBefore = target.GetHP();
        const HpChange change = target.DamageHP(amount);
        amount = change.shown;
        lost = std::min(amount, std::max(hpBefore, 0));
        target.NotifyCondition(8, amount);
        target.NotifyCondition(9, elements);
        if (user != nullptr && IsParty(*user)) {
            std::int32_t& total = g_GameRecord.statistics.totalDamage;
            // Added in 64 bits and held at INT32_MAX, so a long record cannot wrap to a negative
            // total. The achievement counts in units of 10000: 25000 reports 2.
            total = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{total} + amount, INT32_MAX));
            NotifyAchievementTotal(g_GameRecord, kAchievementTotalDamage, total / 10000);
            NotifyAchievementTotal(g_GameRecord, kAchievementOneHit, amount,
                                   {.memberMask = MemberBitOf(*user), .meritForAll = true});
            map.NotifySpCondEvent(2, elements);
        }
        if (party) {
            target.damageTaken = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{target.damageTaken} + amount, INT32_MAX));
            // A hit equal to the record does not replace it, so the earliest of equal hits keeps
            // its kind and action. -1 stands for no enemy or no action.
            if (amount > target.largestHit) {
                target.largestHit = amount;
                target.largestHitKind = user != nullptr ? EnemyKindOf(*user) : -1;
                target.largestHitAction = action != nullptr ? action->actionNumber : -1;
            }
        }
        if (target.IsDown(false)) {
            defeated = true;
            target.NotifyCondition(11, amount);
            target.NotifyCondition(12, elements);
            const CComSkillData* record = action != nullptr && action->actionNumber >= 0 &&
                                                  action->actionNumber < kComSkillCount
                                              ? &g_ComSkillTable[static_cast<std::size_t>(action->actionNumber)]
                                              : nullptr;
            target.NotifyCondition(13, record != nullptr ? static_cast<std::int32_t>(record->skillClass) : 0);
            if (action != nullptr) target.NotifyCondition(14, action->actionNumber);
            if (critical) target.NotifyCondition(15, 0);
            if (CPlayerCharacter* member = PartyMemberOf(user))
                member->CountRecord(kRecordDefeats - kFirstMemberRecord, kRecordDefeats);
            const std::int32_t wait = First(target, kSkillRevivalWait);
            // An element rate of 200 or more, or kOptNoRevival, denies the wait for revival. The
            // hit counts as a defeat either way.
            if (rawRate < 200 && (options & kOptNoRevival) == 0 && wait > 0)
                ResolveStatus(map, action, nullptr, target, kAwaitRevival, 100, 0, kDefaultValue, wait, kDefaultValue, 0);
        }
    }
    // Display.
    std::uint32_t colour;
    if (isMp) {
        colour = party ? 0xffff00ffu : 0xffff8080u;
    } else {
        // Resisted hits turn grey and strong ones yellowish. For the party the mask leaves mostly
        // red: white becomes 0xffff2020 and grey 0xffcc0000.
        colour = rawRate <= 80 ? 0xffccccccu : rawRate >= 120 ? 0xffffff99u : 0xffffffffu;
        if (party) colour &= 0xffff2020u;
    }
    const char* suffix = isMp ? (critical ? "MP!" : "MP") : (critical ? "!" : "");
    ShowUnitNumberPopup(map, target, amount, suffix, colour);
    char line[96];
    std::snprintf(line, sizeof line, "%s %d ダメージ%s", critical ? "【CRT】" : "", amount, isMp ? " (MP)" : "");
    AddUnitLog(map, target, line, 0xff800000u, 0xff000080u, 0x2819);
    if (SoundOn()) {
        // The test must come before the 8 is added, or a hit kind of -1 would play sound 7.
        if (hitKind >= 0 && hitKind < 128) Sound(hitKind + 8);
        if (critical) Sound(kSoundCritical);
    }
    if (mpShort) {
        Sound(kSoundMpShort);
        ShowUnitPopup(map, target, "MP SHORT!", 0xffff8000u);
        AddUnitLog(map, target, "MP が足りなくなった！", 0xff800000u, 0xff000080u, 0x284b);
    }
    // MP hits skip all of this: they neither wake the target nor wound it, wear down its barrier
    // or feed a drain.
    if (!isMp) {
        ReleaseStatus(map, target, kSleep);
        ReleaseStatus(map, target, kConfusion);
        if ((flags & kFlagNoBoosts) == 0 && target.character != nullptr) {
            if (StatusEntry* barrier = target.character->FindStatus(kBarrier)) {
                // The barrier's power is a pool that the damage let through wears down: 500 less a
                // hit of 200 leaves 300, and at 0 or below it breaks. Hits that ignored the
                // barrier do not wear it.
                barrier->power -= amount;
                if (barrier->power <= 0) ReleaseStatus(map, target, kBarrier);
            }
        }
        // Party units may be wounded when a hit leaves them below a share of their maximum HP,
        // half unless an effect sets another.
        if ((flags & kFlagNoWounds) == 0 && party) {
            const std::int32_t f100 = Effect(target, kEffectWound, 0).first;
            const double f = f100 != 0 ? f100 * 0.01 : 0.5;
            const std::int32_t left = std::max(target.GetHP(), 0);
            if (left < target.GetMaxHP() * f) {
                // n is the wound chance in percent and may pass 100, each full 100 being one
                // certain attempt. A hit of 150 that leaves 50 HP gives 300 + 25 = 325: three
                // attempts at 100 percent and one at 25. With no HP left it is 1000, so ten
                // attempts and a last one at 0.
                std::int64_t n = left > 0 ? static_cast<std::int64_t>(amount) * 100 / left : 1000;
                n = std::min<std::int64_t>(std::max<std::int64_t>(n, 0) + 25, 1000);
                for (std::int64_t i = 0; i < n / 100; ++i) {
                    // Picks one of the three statuses numbered from kFaint on, afresh for each
                    // attempt.
                    const std::int32_t wound = kFaint + RandInt(3);
                    ResolveStatus(map, action, user, target, wound, 100, 0, kDefaultValue, kDefaultValue, kDefaultValue,
                                  0);
                }
                const std::int32_t wound = kFaint + RandInt(3);
                ResolveStatus(map, action, user, target, wound, static_cast<std::int32_t>(n % 100), 0, kDefaultValue,
                              kDefaultValue, kDefaultValue, 0);
            }
        }
        // Takes a percentage of the damage as the power of the status: a value of 10 on a hit of
        // 400 gives 40.
        if (const std::int32_t v = First(target, kSkillHpDownTaken); v > 0)
            target.InflictStatus(map, kHpDown, kForever, static_cast<std::int32_t>(static_cast<std::int64_t>(v) * amount / 100), 0, false, true, false);
        if (amount > 0 && Holds(target, kSkillDefenceDownTaken))
            ResolveStatus(map, action, user, target, kDefenceDown, 200, 0, kDefaultValue, 3, kDefaultValue, 0);
        if (user != nullptr) {
            // A hit that is both physical and magic drains by the physical skill. The drain is a
            // percentage of the shown amount, not of the HP lost, so overkill counts too.
            const std::int32_t drain = (flags & kFlagPhysical) != 0 ? First(*user, kSkillDrainHp)
                                       : (flags & kFlagMagic) != 0 ? First(*user, kSkillDrainHpMagic)
                                                                    : 0;
            if (drain > 0)
                ResolveHeal(map, action, user, *user, static_cast<double>(static_cast<std::int64_t>(drain) * amount / 100),
                            0x10000000, false, reach);
            if (Holds(*user, kSkillRepdigit) && amount > 0) {
                if (const std::int32_t chance = RepdigitDeathChance(amount); chance > 0)
                    ResolveStatus(map, action, user, target, kDeath, chance, 0, 0, 0, 0, 0);
            }
            // The two totals differ on the final blow: damageDealt takes the shown amount,
            // hpTakenDealt only the HP the target still had.
            user->damageDealt = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{user->damageDealt} + amount, INT32_MAX));
            user->hpTakenDealt = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{user->hpTakenDealt} + lost, INT32_MAX));
        }
        // Both sides recover MP only when an attacker of the opposite side did real damage, so
        // hitting an ally yields none.
        if ((options & kOptNoMpRecovery) == 0 && user != nullptr && user->IsHostile() != target.IsHostile() &&
            amount > 0) {
            RecoverMpFrom(*user, kEffectMpOnHit);
            RecoverMpFrom(target, kEffectMpWhenHit);
            if (critical && party && OrderEffectOn(OrderState::kCriticalTakenMp) && target.character != nullptr &&
                !Has(target, kPetrified))
                target.character->RecoverMP(target.GetRecoveryFactor(), target.GetMaxMP());
        }
        if (party && (target.abilityFlags & CBattleObj::kMarksFall) != 0 && target.IsDown(false))
            target.fallenByDamage = 1;
    }
    if (user != nullptr) {
        // The elements include the bits added by skills. A counter leaves the user's record of its
        // own attack alone.
        if ((flags & kFlagCounter) == 0) user->usedElements = static_cast<std::uint32_t>(elements);
        // Weapon hits pass on the user's status chances in full; others need the matching skill,
        // and without it the rate is 0 and the loop does not run.
        const std::int32_t rateForStatus =
            (flags & kFlagWeapon) != 0 ? 100
                                       : First(*user, (flags & kFlagMagic) != 0 ? kSkillStatusMagic : kSkillStatusAttack);
        for (std::int32_t s = 0; rateForStatus > 0 && s < 32; ++s) {
            // Asked again on each pass, because a status inflicted by an earlier one may have
            // felled or petrified the target.
            if (target.IsDown(false) || Has(target, kPetrified) || Has(target, kCarrying)) break;
            // A status value of 40 at a rate of 50 gives a chance of 20. The product is formed in
            // 64 bits to avoid overflow.
            const auto chance =
                static_cast<std::int32_t>(std::int64_t{StatusAttackValue(*user, s)} * rateForStatus / 100);
            if (chance <= 0) continue;
            const bool amountFirst = (g_StatusTable[static_cast<std::size_t>(s)].statusFlags & kStatusAmountFirst) != 0;
            if (ResolveStatus(map, action, user, target, s, chance, 0, kDefaultValue, amountFirst ? amount : kDefaultValue,
                              kDefaultValue, 0) &&
                user->character != nullptr)
                user->character->OpenInfo(kStatusAttackInfo + s);
        }
        if ((flags & kFlagWeapon) != 0) {
            const AutoSkillEffect chain = Effect(*user, kEffectChainAction, 0);
            // The chained action starts with its first hit spent, so it cannot use
            // kSkillFirstStrike again.
            if (chain.second > 0) StartFollowUpAction(map, *user, chain.first, chain.second, target.index, false, true);
        }
        // Recoil goes back in with no user, so nobody is credited and no counter or further recoil
        // follows. Selector 0 starts from 100 and takes power as a percentage, so the power passed
        // is the damage: 25 percent of 800 goes in as 200. The flags rule out the spread and the
        // boosts.
        if (!isMp && Has(*user, kDoubleEdge))
            ResolveDamage(map, action, nullptr, user, static_cast<std::int32_t>(static_cast<std::int64_t>(StatusSecond(*user, kDoubleEdge)) * amount / 100),
                          0x1c0000, 0, 0, -1, false, reach);
        if (critical) {
            const std::int32_t percent = user->GetSkillLevelValue(kSkillCritBreak).first;
            if (Holds(*user, kSkillCritBreak) && RandInt(100) < percent) ResolveWeaponBreak(map, *user, 93);
        }
    }
    // Hits with element bit 4 can cost a holder of this skill item 90 and heal it by the skill's
    // value. A value of 0 does neither.
    if ((static_cast<std::uint32_t>(elements) & (1u << 4)) != 0 && Holds(target, kSkillFireBreak)) {
        if (const std::int32_t a = First(target, kSkillFireBreak); a != 0) {
            ResolveWeaponBreak(map, target, 90);
            ResolveHeal(map, action, &target, target, a, 0x20000041, false, reach);
        }
    }
    // Only hits not marked as counters draw a reaction, which keeps two units from answering each
    // other's answers without end.
    if (user != nullptr && !isMp && (flags & kFlagCounter) == 0 && user->IsHostile() != target.IsHostile()) {
        TryCounterAttack(map, target, *user);
        ApplyPainShare(map, action, target, *user, amount, reach);
        const AutoSkillEffect reply = Effect(target, kEffectReplyAction, 0);
        if (reply.first > 0) StartFollowUpAction(map, target, reply.first, reply.second, user->index, false, false);
    }
    // The caller sees 0 for an MP hit, however much MP was taken.
    if (isMp) return 0;
    return defeated ? (amount | kDamageDefeatedBit) : amount;
}

// Gives the chance of death for an amount made of one repeated digit, more for longer ones. 555 is
// a multiple of 111 and gives 100, 22222 gives 300, and 7777 gives 1000 because its digit is 7.
// Amounts below 111 give 0.
std::int32_t RepdigitDeathChance(std::int32_t amount) {
    if (amount <= 0) return 0;
    std::int32_t step = 11111111;
    for (std::int32_t k = 600; k >= 100; step /= 10, k -= 100) {
        if (amount % step == 0) return amount / step == 7 ? 1000 : k;
        // Once the step is smaller than the amount, shorter ones must not be tried: 13332 is 12
        // times 1111, but the loop has already stopped at 11111.
        if (step < amount) break;
    }
    return 0;
}

// Answers a hit with action 5 at level 1 if the bearer of kCounter can reach the attacker and use
// the action. Returns true once the action has been requested, false if any condition or the
// nesting limit stopped it.
bool TryCounterAttack(CMapMode& map, CBattleObj& target, CBattleObj& attacker) {
    if (!Has(target, kCounter)) return false;
    SkillRange range = target.GetActionRange(attacker, map, 5, 1);
    // A party attacker can be countered from one unit of distance further away.
    if (IsParty(attacker)) range.max += 1.0;
    if (!target.IsInRange(attacker.x, attacker.y, range.max, range.min, 21)) return false;
    if (!target.CanUseAction(map, 1, 5, -1)) return false;
    if (g_depth >= kMaxResolutionDepth) {
        Log(LogLevel::Warning, "counter attack of slot %d not made: resolutions nested %d deep", target.index, g_depth);
        return false;
    }
    CreateAction(map, &target, 5, 1, attacker.index, 0, 1, 1);
    return true;
}

// Sends a percentage of the damage back to the attacker as a hit of its own. Returns false, with
// nothing done, if the bearer lacks the status or the hit came from too far.
bool ApplyPainShare(CMapMode& map, CAction* action, CBattleObj& bearer, CBattleObj& attacker, std::int32_t amount,
                    std::int32_t reach) {
    if (!Has(bearer, kPainShare)) return false;
    const std::int32_t range = StatusSecond(bearer, kPainShare);
    // Actions with this effect bit are answered whatever the distance.
    const bool always = action != nullptr && action->actionNumber >= 0 && action->actionNumber < kComSkillCount &&
                        (g_ComSkillTable[static_cast<std::size_t>(action->actionNumber)].effectMask & 0x8000) != 0;
    if (range < reach && !always) return false;
    const auto share = static_cast<std::int32_t>(static_cast<std::int64_t>(StatusFirst(bearer, kPainShare)) * amount / 100);
    // With 30 percent of 400 the power is 120, and selector 0 makes that the damage. The flags
    // include the counter bit, so this hit sets off no counter, pain share or reply in turn.
    ResolveDamage(map, action, &bearer, &attacker, share, 0x11c0000, 0, 0, 43, false, range);
    return true;
}

// Breaks the first equipped item with this number. Units outside the party, and members not
// wearing it, are left untouched.
void ResolveWeaponBreak(CMapMode& map, CBattleObj& unit, std::int32_t itemId) {
    auto* member = dynamic_cast<CPlayerCharacter*>(unit.character);
    if (!IsParty(unit) || member == nullptr) return;
    auto& items = member->equipment.items;
    const auto it = std::find(items.begin(), items.end(), itemId);
    if (it == items.end()) return;
    *it = kNoItem;
    // Works out the values without the item, so they are right even if no spare follows; a spare
    // makes a second pass necessary.
    member->ComputeBaseParams();
    ShowUnitPopup(map, unit, "BREAK!", 0xffff8000u);
    AddUnitLog(map, unit, "武器破壊", 0xffff0000u, 0xffff0000u, -1);
    Sound(kSoundBreak);
    // A spare from the stock takes the broken one's place, and the member is
    // kept from changing equipment for a while once the battle is on.
    const auto stockIndex = static_cast<std::size_t>(itemId);
    // A spare is put on only when no equipment-change block is in force and the stock holds at
    // least one. The index is checked before the stock is read.
    if (member->GetEquipChangeBlock() == 0 && itemId >= 0 && stockIndex < g_GameRecord.stock.size() &&
        g_GameRecord.stock[stockIndex].Get() > 0) {
        g_GameRecord.stock[stockIndex].Set(g_GameRecord.stock[stockIndex].Get() - 1);
        g_GameRecord.newItemMarks[stockIndex] = 0;
        *it = itemId;
        member->ComputeBaseParams();
        if (map.battleCounter > -32) unit.InflictStatusDefault(map, kNoEquipChange);
    }
    // Runs last, so the automatic statuses follow from the final equipment, with or without a
    // spare.
    member->RefreshAutoStatuses();
}

// Writes the number and suffix into a fixed buffer, cutting what does not fit. A null suffix
// counts as none.
void ShowNumberPopup(CMapMode& map, std::int32_t number, const char* suffix, std::int32_t x, std::int32_t y,
                     std::uint32_t colour) {
    char text[32];
    std::snprintf(text, sizeof text, "%d%s", number, suffix != nullptr ? suffix : "");
    ShowPopupText(map, text, x, y, colour);
}

void ShowUnitNumberPopup(CMapMode& map, const CBattleObj& unit, std::int32_t number, const char* suffix,
                         std::uint32_t colour) {
    // A unit the map does not count as alive gets no number, and its draw position is not asked
    // for.
    if (!map.unitSeam->IsAlive(unit)) return;
    double x = 0, y = 0;
    unit.GetDrawPosition(x, y);
    ShowNumberPopup(map, number, suffix, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), colour);
}

}  // namespace qm
