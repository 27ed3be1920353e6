/*
 * Works out and applies heals, cures, status releases, charge changes, direct HP or MP settings
 * and extra costs. The Apply functions mostly unpack a parameter list and pass it on; amounts and
 * chances come from the formula evaluator or ComputeStatusChance. Cures, releases and HP heals all
 * end in ReleaseStatus, which does the removal and the logging. A reversed heal and both extra
 * costs go through ResolveDamage instead. Random draws are shared state, so the order and number
 * of draws in each function affect later results.
 */
#include "battle/resolution/HealResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "battle/core/Action.h"
#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/FormulaOperand.h"
#include "battle/resolution/DamageResolution.h"
#include "battle/resolution/StatusResolution.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "game/catalogue/StatusData.h"
#include "game/character/OrderStatus.h"
#include "game/record/GameRecord.h"
#include "platform/Random.h"
#include "platform/sound/GGSound.h"
#include "sound/GameSound.h"

namespace qm {

namespace {

constexpr std::int32_t kPetrified = 10;
constexpr std::int32_t kArmWound = 8;
constexpr std::int32_t kLegWound = 9;
constexpr std::int32_t kAwaitRevival = 74;
constexpr std::int32_t kReversal = 78;
constexpr std::int32_t kPhysicalWard = 84;
constexpr std::int32_t kMagicWard = 85;
constexpr std::int32_t kUnchanging = 66;
constexpr std::int32_t kCursedShell = 83;
constexpr std::int32_t kFullHealSkill = 128;
constexpr std::int32_t kNoRecoverySkill = 104;
constexpr std::int32_t kLighterCostSkill = 124;
constexpr std::int32_t kHealEffect = 0x6c00;
constexpr std::uint32_t kCapOption = 0x8000000;
constexpr std::int32_t kDayTicks = 7200;
constexpr std::int32_t kHourTicks = 300;
constexpr std::int32_t kIdleBattleCounter = -32;
constexpr std::int32_t kStatusCode = 0x2000;
constexpr std::int32_t kValueCode = 0x2813;
constexpr std::int32_t kHealSound = 31;
constexpr std::int32_t kCureSound = 47;
constexpr std::int32_t kSetSound = 35;
constexpr std::int32_t kHealRecord = 73;
constexpr std::int32_t kFirstRecord = 72;
constexpr std::uint32_t kCostMpFlags = 0x140000;
constexpr std::uint32_t kCostHpFlags = 0x8140000;
constexpr std::uint32_t kCostHpOptions = 0x80;
constexpr std::uint32_t kReversalFlags = 0xc0000;
constexpr std::uint32_t kReversalOptions = 0x100000;
constexpr std::int32_t kReversalHitKind = 23;

// NaN becomes 0, and the clamp comes before the cast because converting a double outside the
// 32-bit range is undefined.
std::int32_t Trunc(double v) {
    if (!(v == v)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

void PlayResolutionSound(std::int32_t number) {
    if (SoundEffectsOn()) GGSound_Play(static_cast<unsigned>(number), false);
}

// A unit without a character holds no auto skill, so callers need no null check of their own.
bool Holds(const CBattleObj& unit, std::int32_t skill) {
    return unit.character != nullptr && unit.character->HoldsAutoSkill(skill);
}

std::int32_t Operand(std::int32_t code, const CBattleObj* user, const CBattleObj* target, const CAction* action,
                     double coefficient) {
    return Trunc(EvalFormulaOperand(code, user, target, action, coefficient));
}

void ShowNumber(CMapMode& map, const CBattleObj& unit, std::int32_t number, const char* suffix, std::uint32_t colour) {
    char text[32];
    std::snprintf(text, sizeof text, "%d%s", number, suffix);
    ShowUnitPopup(map, unit, text, colour);
}

// Daylight reaches only the places that show day and night.
bool MapHasDaylight(const CMapMode& map) { return map.outdoorFlag != 0; }

}  // namespace

// The order of steps matters: the operand is read with the original healer and target, then the
// roles may swap, then the boosts multiply, and the cap comes last. Each step truncates, so moving
// one can change the result.
std::int32_t ResolveHeal(CMapMode& map, CAction* action, CBattleObj* healer, CBattleObj& target, double coefficient,
                         std::uint32_t flags, bool isMp, std::int32_t reach) {
    // A negative operand is raised to 0, so a heal can't take HP or MP by its sign.
    std::int32_t amount =
        std::max(0, Operand(static_cast<std::int32_t>(flags & kHealOperandMask), healer, &target, action, coefficient));
    if ((flags & kHealNoSpread) == 0) {
        // The factor runs from 950 to 1050 thousandths: 201 with a factor of 1030 gives 207, and
        // the second draw adds 0 or 1. Both draws are skipped together by the flag.
        const std::int32_t spread = 950 + RandInt(101);
        amount = Trunc(spread * 0.001 * amount);
        amount = Trunc(static_cast<double>(amount) + RandInt(2));
    }
    CBattleObj* giver = healer;
    CBattleObj* taker = &target;
    const bool self = (flags & kHealSelf) != 0;
    if (self) {
        if (healer == nullptr || healer->CannotBeTargeted()) return -2;
        // From here the original target is the giver and the healer receives. The amount was fixed
        // before this swap.
        std::swap(giver, taker);
    }
    // Tested after the swap, and a heal without a giver is refused as well, since it has no side
    // to compare.
    if ((flags & kHealSameSideOnly) != 0 && (giver == nullptr || giver->IsHostile() != taker->IsHostile())) return -2;
    if ((flags & kHealTripleByDay) != 0) {
        // A day has 7200 ticks of 300 to the hour, and tick 0 is 6 o'clock. Tick 3300 gives 11 + 6
        // = 17, still day; tick 3600 gives 18, which is not.
        const std::int32_t hour = ((g_GameRecord.clock % kDayTicks) / kHourTicks + 6) % 24;
        if (MapHasDaylight(map) && hour >= 6 && hour <= 17) amount = Trunc(amount * 3.0);
    }
    if (giver != nullptr) {
        // Replaces the amount rather than raising it, so the steps below still apply to 99999.
        if ((flags & kHealFullBySkill) != 0 && Holds(*giver, kFullHealSkill)) amount = 99999;
        // An ordinary heal needs a giver that isn't hostile; a self heal needs a hostile one,
        // because the giver is then the original target. Both boosts can stack: 100 becomes 150,
        // then 180.
        if (giver->IsHostile() == self) {
            if (OrderEffectOn(OrderState::kIdleHealUp) && map.battleCounter <= kIdleBattleCounter)
                amount = Trunc(amount * 1.5);
            if (OrderEffectOn(OrderState::kHealUp)) amount = Trunc(amount * 1.2);
        }
    }
    // A percentage from the receiver's own skills, 0 without a character: 80 with a value of 25
    // becomes 100.
    const std::int32_t v = taker->character != nullptr ? taker->character->PeekAutoSkillEffect(kHealEffect, 2).first : 0;
    amount = Trunc(amount * (100.0 + v) / 100);
    // Applied after the boosts, so it also holds down the 99999 above.
    if ((map.mapOption & kCapOption) != 0) amount = std::min(amount, 255);

    if (isMp) {
        // A petrified unit, or one without a character, recovers no MP. The log and popup show the
        // computed amount, not the MP actually gained.
        if (taker->character != nullptr && !taker->HasStatus(kPetrified))
            taker->character->RecoverMP(amount, taker->GetMaxMP());
        char line[48];
        std::snprintf(line, sizeof line, "%d 回復 【MP】", amount);
        AddUnitLog(map, *taker, line, 0xff000080, 0xff800000, -1);
        ShowNumber(map, *taker, amount, "MP", 0xff0080ff);
        PlayResolutionSound(kHealSound);
        // MP recovery ends here, so reversal, wounds, revival and the giver's counters concern HP
        // heals alone.
        return amount;
    }
    // Must precede the healing below: a reversed heal leaves through the damage path and reaches
    // neither the releases nor the healing counters.
    if (taker->HasStatus(kReversal) && (flags & kHealIgnoresReversal) == 0) {
        return ResolveDamage(map, action, giver, taker, amount, kReversalFlags, 0, kReversalOptions, kReversalHitKind,
                             false, reach);
    }
    const std::int32_t missing = taker->GetMaxHP() - taker->GetHP();
    // The share of missing HP that the heal covers serves as the wound chance. With 200 missing,
    // 50 gives 25 percent; a unit at full HP gets 100. It has to be measured before HealHP changes
    // the HP.
    const double p = missing > 0 ? amount * 100.0 / missing : 100.0;
    const std::int32_t before = taker->GetHP();
    const HpChange change = taker->HealHP(map, amount, flags);
    const std::int32_t healed = change.shown;
    // The real rise in HP, kept apart from the figure HealHP reports for display.
    const std::int32_t added = std::max(0, taker->GetHP() - before);
    char line[48];
    std::snprintf(line, sizeof line, "%d 回復", healed);
    AddUnitLog(map, *taker, line, 0xff000080, 0xff800000, -1);
    ReleaseStatus(map, *taker, kAwaitRevival);
    // Both wound rolls are always drawn, so the pool moves the same whatever
    // the unit suffers.
    const std::int32_t armRoll = RandInt(100);
    if (armRoll < p) ReleaseStatus(map, *taker, kArmWound);
    const std::int32_t legRoll = RandInt(100);
    if (legRoll < p) ReleaseStatus(map, *taker, kLegWound);
    // Only a party unit that this heal brought from 0 HP or less to above 0 gets the two wards. A
    // heal on a standing unit fails the test on `before`.
    if (OrderEffectOn(OrderState::kReviveInvincible) && taker->index >= 0 && taker->index < kPartyUnitCount &&
        before <= 0 && taker->GetHP() > 0) {
        ResolveStatus(map, nullptr, nullptr, *taker, kPhysicalWard, 100, 0, 5, kDefaultCoefficient,
                      kDefaultCoefficient, 0);
        ResolveStatus(map, nullptr, nullptr, *taker, kMagicWard, 100, 0, 5, kDefaultCoefficient, kDefaultCoefficient,
                      0);
    }
    if (giver != nullptr) {
        // Held at the top in a long game, as the damage counters are.
        const auto addHeld = [](std::int32_t& counter, std::int32_t value) {
            // The sum is made in 64 bits, since a 32-bit addition could overflow before the limit
            // was tested.
            counter = static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{counter} + value, INT32_MAX));
        };
        addHeld(giver->healingDone, healed);
        addHeld(giver->healingAdded, added);
        auto* player = dynamic_cast<CPlayerObj*>(giver);
        // Healing oneself adds to the counters above but not to this record.
        if (player != nullptr && player->member != nullptr && giver != taker)
            player->member->CountRecord(kHealRecord - kFirstRecord, kHealRecord);
    }
    ShowNumber(map, *taker, healed, "", 0xff00ff00);
    PlayResolutionSound(kHealSound);
    // The computed amount, which can exceed the HP the unit gained.
    return amount;
}

std::int32_t ApplyHealEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, bool isMp,
                             std::int32_t reach, std::span<const std::int32_t> parameters) {
    return ResolveHeal(map, action, user, target, KindParameter(parameters, 0),
                       static_cast<std::uint32_t>(KindParameter(parameters, 1)), isMp, reach);
}

std::uint32_t ResolveCure(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::uint32_t mask,
                          std::int32_t coefficient, std::int32_t operand) {
    // These refusals come before the roll, so a protected unit uses up no random number.
    if (Holds(target, kNoRecoverySkill) || target.HasStatus(kUnchanging) || target.HasStatus(kCursedShell)) return 0;
    const std::int32_t chance = Operand(operand, user, &target, action, coefficient);
    // A roll equal to the chance passes: 30 lets through 0 to 30, and a negative chance never
    // passes.
    if (chance < RandInt(100)) return 0;
    std::uint32_t released = 0;
    for (std::int32_t status = 0; status < 32; ++status) {
        // A bit is reported only when the release succeeded, so statuses the unit lacks or keeps
        // stay out of the result. One roll covers the whole mask.
        if ((mask >> status & 1u) != 0 && ReleaseStatus(map, target, status)) released |= 1u << status;
    }
    if (released != 0) {
        ShowUnitPopup(map, target, "CURE!", 0xff00ff00);
        PlayResolutionSound(kCureSound);
    }
    return released;
}

std::uint32_t ApplyCureEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                              std::span<const std::int32_t> parameters) {
    return ResolveCure(map, action, user, target, static_cast<std::uint32_t>(KindParameter(parameters, 0)),
                       KindParameter(parameters, 1), KindParameter(parameters, 2));
}

bool ApplyReleaseEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                        std::span<const std::int32_t> parameters) {
    const std::int32_t status = KindParameter(parameters, 0);
    // Parameter 2 is the operand code and parameter 1 its coefficient, in percent like the cure
    // chance.
    const std::int32_t chance = Operand(KindParameter(parameters, 2), user, &target, action, KindParameter(parameters, 1));
    if (chance < RandInt(100)) return false;
    return ReleaseStatus(map, target, status);
}

bool ReleaseStatus(CMapMode& map, CBattleObj& unit, std::int32_t status) {
    // The range test must stand first, because the number later indexes the status table.
    if (status < 0 || status >= kStatusCount || !unit.HasStatus(status)) return false;
    // Removal can still be refused; the log line is written only once it has succeeded.
    if (!unit.RemoveStatus(map, status)) return false;
    std::string line = "解除：";
    line += g_StatusTable[static_cast<std::size_t>(status)].text;
    AddUnitLog(map, unit, line, 0xff000080, 0xff800000, kStatusCode + status);
    return true;
}

bool ResolveChargeTime(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                       std::span<const std::int32_t> parameters) {
    const std::int32_t percent = KindParameter(parameters, 0);
    const std::int32_t chance =
        ComputeStatusChance(KindParameter(parameters, 2), KindParameter(parameters, 1), user, &target, action);
    // Status chances are rolled in thousandths here, unlike the percent rolls of cures and
    // releases.
    if (chance < RandInt(1000)) return false;
    const std::int32_t now = target.SetChargePercent(percent, KindParameter(parameters, 3) != 0);
    // A negative return gives nothing to log, yet the effect still counts as having passed its
    // roll.
    if (now >= 0) {
        char line[32];
        std::snprintf(line, sizeof line, "CT：%d％", now);
        AddUnitLog(map, target, line, 0xff800000, 0xff000080, kValueCode);
    }
    return true;
}

bool ResolveParameterSet(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, bool isMp,
                         std::span<const std::int32_t> parameters) {
    // Two operand codes share one parameter: 0x0105 means operand 5 for the value and operand 1
    // for the chance.
    const auto codes = static_cast<std::uint32_t>(KindParameter(parameters, 2));
    const std::int32_t chance = ComputeStatusChance(static_cast<std::int32_t>(codes >> 8 & 0xff),
                                                    KindParameter(parameters, 1), user, &target, action);
    if (chance < RandInt(1000)) return false;
    // Evaluated only after the roll has passed, so an operand that draws a random number does so
    // second.
    const std::int32_t value =
        Operand(static_cast<std::int32_t>(codes & 0xff), user, &target, action, KindParameter(parameters, 0));
    // The popup and log use what the setter returned, which need not equal the requested value.
    const std::int32_t now = isMp ? target.SetMP(value) : target.SetHP(value);
    const char* name = isMp ? "MP" : "HP";
    char text[48];
    std::snprintf(text, sizeof text, "%s=%d", name, now);
    ShowUnitPopup(map, target, text, isMp ? 0xff00b0ff : 0xff00d000);
    std::snprintf(text, sizeof text, "%s が %d になった", name, now);
    AddUnitLog(map, target, text, 0xff800000, 0xff000080, kValueCode);
    PlayResolutionSound(kSetSound);
    return true;
}

namespace {
// The share of an extra cost paid: all of it when nothing was due.
double PaidShare(std::int32_t paid, std::int32_t cost) {
    // Paying 30 of 40 gives 0.75. A cost of 0 or less also avoids the division.
    return cost <= 0 ? 1.0 : static_cast<double>(paid) / cost;
}
}  // namespace

double ApplyExtraMpCost(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj* slotUnit,
                        std::span<const std::int32_t> parameters) {
    if (user == nullptr) return 0.0;
    const std::int32_t cost = Operand(KindParameter(parameters, 1), user, slotUnit, action, KindParameter(parameters, 0));
    // What was paid is always shown, a nothing as "0MP"; nothing can be
    // paid against a cost of nothing or less.
    const std::int32_t paid = std::clamp(std::min(cost, user->GetMP()), 0, std::max(cost, 0));
    // The user stands as both source and target, so the cost is taken by the ordinary damage path,
    // marked as MP.
    ResolveDamage(map, action, user, user, paid, kCostMpFlags, 0, 0, -1, true, 1);
    return PaidShare(paid, cost);
}

double ApplyExtraHpCost(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj* slotUnit,
                        std::span<const std::int32_t> parameters) {
    if (user == nullptr) return 0.0;
    std::int32_t cost = Operand(KindParameter(parameters, 1), user, slotUnit, action, KindParameter(parameters, 0));
    // Reduced before the payment is worked out, so the share is measured against the lighter cost.
    // Integer division turns 50 into 33.
    if (Holds(*user, kLighterCostSkill)) cost = cost * 2 / 3;
    // The cost never takes the last point of HP; a user held up at 0 HP (or
    // below) pays nothing, and its share paid is 0 as at 1 HP.
    const std::int32_t paid = std::clamp(std::min(cost, user->GetHP() - 1), 0, std::max(cost, 0));
    ResolveDamage(map, action, user, user, paid, kCostHpFlags, 0, kCostHpOptions, -1, false, 1);
    return PaidShare(paid, cost);
}

}  // namespace qm
