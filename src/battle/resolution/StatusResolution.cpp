/*
 * Decides whether a status lands on a unit, with what duration and values, then applies and
 * announces it. ApplyStatusEffect turns an action's parameter list into one ResolveStatus call per
 * status. ResolveStatus settles duration and chance, rolls, lets ComputeStatusValues fill the
 * values and only then inflicts the status; reports, the spread to the target's side, the user's
 * MP gain and the record count follow once the target has accepted it. The operands integer packs
 * four one-byte codes, one for each coefficient, and probabilities are kept in tenths of a percent
 * throughout.
 */
#include "battle/resolution/StatusResolution.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "battle/core/Action.h"
#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/FormulaOperand.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/OrderStatus.h"
#include "game/record/GameRecord.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace qm {


namespace {

// Status record flags read here.
constexpr std::uint32_t kBeneficialGroups = 0xf;
constexpr std::uint32_t kPopupWithValue = 0x10;
constexpr std::uint32_t kLinksToUser = 0x20;
constexpr std::uint32_t kPopupWithElement = 0x40;
constexpr std::uint32_t kSecondIsDirection = 0x100;
constexpr std::uint32_t kFirstInThousands = 0x200;
constexpr std::uint32_t kStacksWithUsers = 0x2000;
constexpr std::uint32_t kNoRecordForUser = 0x4000;
constexpr std::uint32_t kDoubledBySkill139 = 0x8000;
constexpr std::uint32_t kFromStrength = 0x40000;
constexpr std::uint32_t kFromMagic = 0x80000;
constexpr std::uint32_t kFromSpeed = 0x100000;
constexpr std::uint32_t kFromDefence = 0x200000;
constexpr std::uint32_t kFromMaxHp = 0x400000;
constexpr std::uint32_t kFromCommand = 0x800000;
constexpr std::uint32_t kResistanceLengthens = 0x1000000;

// Statuses and auto skills read here.
constexpr std::int32_t kPetrified = 10;
constexpr std::int32_t kBlownAway = 25;
constexpr std::int32_t kTaunt = 26;
constexpr std::int32_t kImmune = 58;
constexpr std::int32_t kSticky = 62;
constexpr std::int32_t kCursePower = 82;      // 呪力
constexpr std::int32_t kIgnoreResist = 88;    // 耐性無視
constexpr std::int32_t kResistanceInfo = 87;  // information 87 + n: the resistance to status n
constexpr std::uint32_t kImmunityCovers = 0x100f0fff;  // statuses 0-11, 16-19, 28
constexpr std::int32_t kAilmentLengthSkill = 114;
constexpr std::int32_t kRaisedLengthSkill = 151;
constexpr std::int32_t kTransferSkill = 130;
constexpr std::int32_t kDoubleValueSkill = 139;
constexpr std::int32_t kPlainChanceSkill = 154;
constexpr std::int32_t kMpWardSkill = 158;
constexpr std::int32_t kChanceEffect = 0xa300;
constexpr std::int32_t kMpOnStatusEffect = 0x300;
constexpr std::int32_t kFirstUsableItem = 572;
constexpr std::uint32_t kSealOption = 0x8;
constexpr std::uint32_t kMagicFlag = 0x2;
constexpr std::int32_t kStatusCode = 0x2000;
constexpr std::int32_t kTransferCode = 0x882;
constexpr std::int32_t kStatusTakenEvent = 16;
constexpr std::int32_t kRecordStatus = 74;
constexpr std::int32_t kRecordDoubledStatus = 76;
// Record numbers become counter indexes by subtracting this: 74 is index 2 and 76 is index 4.
constexpr std::int32_t kFirstRecord = 72;

bool IsPartySlot(const CBattleObj& unit) { return unit.index >= 0 && unit.index < kPartyUnitCount; }

double Operand(std::int32_t code, const CBattleObj* user, const CBattleObj* target, const CAction* action,
               double coefficient) {
    return EvalFormulaOperand(code, user, target, action, coefficient);
}

// Rounds toward zero and clamps to the 32-bit range, since casting an out-of-range double to an
// integer is undefined. NaN, the one value unequal to itself, becomes 0. So -2.7 gives -2 and 3e9
// gives 2147483647.
std::int32_t Trunc(double v) {
    if (!(v == v)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// Does not check the index: callers must pass a status from 0 to kStatusCount - 1, as
// ResolveStatus ensures before its first lookup.
const CStatusData& Record(std::int32_t status) { return g_StatusTable[static_cast<std::size_t>(status)]; }

// Adds one to the member's count of record 72..76 (a member's five counters).
void CountMemberRecord(CBattleObj* unit, std::int32_t record) {
    // The cast gives null for a null unit or one that is not a player object, so such users are
    // skipped and callers need not check.
    auto* player = dynamic_cast<CPlayerObj*>(unit);
    if (player != nullptr && player->member != nullptr) player->member->CountRecord(record - kFirstRecord, record);
}

// An item in use takes precedence over the action number. Index 0 counts as no item, so the first
// item code answered is 573. The action number may be negative, which ComputeStatusValues treats
// as no command.
std::int32_t CommandOf(const CBattleObj& unit) {
    if (unit.useItemIndex > 0) return kFirstUsableItem + unit.useItemIndex;
    return unit.actionNumber;
}

}  // namespace

std::int32_t KindParameter(std::span<const std::int32_t> parameters, std::size_t index) {
    if (index < parameters.size()) return parameters[index];
    Log(LogLevel::Warning, "effect kind parameter %zu missing (list of %zu): read as 0", index, parameters.size());
    return 0;
}

std::int32_t ComputeStatusChance(std::int32_t code, std::int32_t coefficient, const CBattleObj* user,
                                 const CBattleObj* target, const CAction* action) {
    const double base = static_cast<double>(coefficient) * 10;
    if (code == 0) return Trunc(base);
    // Compares the squares of one parameter, so the result runs from half the base to one and a
    // half times it, and equal units get the base. With base 300 and parameters 20 against 10, it
    // is 300 + 150 - 150 * 100 / 400 = 412; the other way round it is 150 + 150 * 100 / 400 = 187.
    if (code >= 1 && code <= 5) {
        if (user == nullptr || target == nullptr) return Trunc(base);
        if (user->character != nullptr && user->character->HoldsAutoSkill(kPlainChanceSkill)) return Trunc(base);
        // Returns double so that squaring a large HP value cannot overflow an integer.
        auto param = [code](const CBattleObj& u) -> double {
            switch (code) {
            case 1: return u.GetMaxHP();
            case 2: return u.GetMaxMP();
            case 3: return u.GetEffectiveParam4();
            case 4: return u.GetEffectiveParam5();
            default: return u.GetEffectiveParam6();
            }
        };
        const double u2 = param(*user) * param(*user);
        const double t2 = param(*target) * param(*target);
        const double h = std::trunc(base / 2);
        if (t2 < u2) return Trunc(base + h - h * t2 / (u2 == 0 ? 1 : u2));
        return Trunc(base - h + h * u2 / (t2 == 0 ? 1 : t2));
    }
    // Codes 6 and 7 read the user's HP and MP, 8 and 9 the target's.
    if (code >= 6 && code <= 9) {
        const CBattleObj* who = code <= 7 ? user : target;
        if (who == nullptr) return Trunc(base);
        const bool mp = code == 7 || code == 9;
        const double maximum = mp ? who->GetMaxMP() : who->GetMaxHP();
        double current = mp ? who->GetMP() : who->GetHP();
        // An empty gauge counts as 1 to avoid dividing by zero.
        if (current == 0) current = 1;
        // A full gauge gives half the base and a half-full one exactly the base: coefficient 30
        // gives 150 at 100 of 100, 300 at 50 and 600 at 25. There is no upper cap here.
        return Trunc(coefficient * maximum / current * 5);
    }
    return Trunc(Operand(code, user, target, action, coefficient) * 10);
}

// Writes to values only on success, and leaves the duration field to the caller. An explicit first
// coefficient overrides every flag that would derive the first value from the user or target.
bool ComputeStatusValues(const CBattleObj& target, std::int32_t firstCoefficient, const CAction* action,
                         StatusValues& values, const CBattleObj* user, std::int32_t status, std::int32_t operands,
                         std::int32_t secondCoefficient) {
    const CStatusData& record = Record(status);
    const std::uint32_t flags = record.statusFlags;
    // Unsigned, so that shifting down the top byte brings in no sign bits. Operands 0x04030201
    // hold chance code 1, duration code 2, first-value code 3 and second-value code 4.
    const auto codes = static_cast<std::uint32_t>(operands);
    std::int32_t first = record.power;
    if (firstCoefficient != kDefaultCoefficient) {
        first = Trunc(Operand(static_cast<std::int32_t>(codes >> 16 & 0xff), user, &target, action, firstCoefficient));
    } else if ((flags & kLinksToUser) != 0) {
        if (user == nullptr || user->IsAbsentOrDown(false)) return false;
        first = user->index;
    } else if ((flags & (kFromStrength | kFromMagic | kFromSpeed | kFromDefence | kFromMaxHp)) != 0) {
        // Held in 64 bits so the product with the record's power does not overflow before the
        // division. The power is a percentage: 30 of a parameter of 250 gives 75. If several flags
        // are set the first match below wins, and maximum HP is what remains when none of them
        // match.
        std::int64_t param = target.GetMaxHP();
        if ((flags & kFromStrength) != 0) param = target.GetEffectiveParam4();
        else if ((flags & kFromMagic) != 0) param = target.GetEffectiveParam5();
        else if ((flags & kFromSpeed) != 0) param = target.GetEffectiveParam6();
        else if ((flags & kFromDefence) != 0) param = target.GetDefence();
        first = static_cast<std::int32_t>(param * record.power / 100);
    } else if ((flags & kFromCommand) != 0) {
        first = CommandOf(target);
        if (first < 0) return false;
    }
    // The order of these three adjustments matters: doubling, then thousands, then the power the
    // user already has in this status, which is added unscaled. A first value of 3 becomes 6, then
    // 6000, and with 4000 already held ends at 10000.
    if ((flags & kDoubledBySkill139) != 0 && user != nullptr && user->character != nullptr &&
        user->character->HoldsAutoSkill(kDoubleValueSkill)) {
        first = Trunc(2.0 * first);
    }
    if ((flags & kFirstInThousands) != 0) first = Trunc(1000.0 * first);
    if ((flags & kStacksWithUsers) != 0 && user != nullptr && user->HasStatus(status))
        first = Trunc(static_cast<double>(first) + user->StatusPower(status));

    std::int32_t second = record.thirdValue;
    if (secondCoefficient != kDefaultCoefficient)
        second = Trunc(Operand(static_cast<std::int32_t>(codes >> 24 & 0xff), user, &target, action, secondCoefficient));
    // Adds an angle in whole degrees to the second value instead of replacing it. Without a
    // separate user the angle is the unit's facing, in quarter turns; otherwise it points from
    // user to target, with negative results of atan2 moved up by a full turn.
    if ((flags & kSecondIsDirection) != 0) {
        double a = 0.0;
        if (user == nullptr || user == &target) {
            const CBattleObj& facing = user != nullptr ? *user : target;
            a = facing.direction * std::numbers::pi / 2;
        } else {
            a = std::atan2(target.y - user->y, target.x - user->x);
            if (a < 0) a += 2 * std::numbers::pi;
        }
        second = Trunc(second + std::trunc(a * 360 / (2 * std::numbers::pi)));
    }
    values.first = first;
    values.second = second;
    return true;
}

void ReportStatusApplied(CMapMode& map, const CBattleObj& unit, std::int32_t status, const StatusValues& values) {
    const CStatusData& record = Record(status);
    const std::uint32_t flags = record.statusFlags;
    // Looked up before the flags are known, so the range check is needed: for other statuses the
    // first value may be any number, far outside the element table.
    const char* elementName =
        values.first >= 0 && values.first < kElementCount ? g_ElementTable[static_cast<std::size_t>(values.first)].text
                                                          : "?";
    char popup[128];
    char line[160];
    // With either popup flag the record's description is itself the format string, so it must hold
    // one matching placeholder, %s for an element or %d for a value. Without them it is printed as
    // plain text, and a percent sign stays literal.
    if ((flags & kPopupWithElement) != 0) {
        std::snprintf(popup, sizeof popup, record.description, elementName);
        std::snprintf(line, sizeof line, "%s (%s)", record.text, elementName);
    } else if ((flags & kPopupWithValue) != 0) {
        std::snprintf(popup, sizeof popup, record.description, values.first);
        std::snprintf(line, sizeof line, "%s (%d)", record.text, values.first);
    } else {
        std::snprintf(popup, sizeof popup, "%s", record.description);
        std::snprintf(line, sizeof line, "%s", record.text);
    }
    ShowUnitPopup(map, unit, popup, record.colour);
    // The two colours swap places between beneficial and other statuses. The log code carries the
    // status number: status 26 gives 0x201a.
    const bool beneficial = (flags & kBeneficialGroups) != 0;
    AddUnitLog(map, unit, line, beneficial ? 0xff000080 : 0xff800000, beneficial ? 0xff800000 : 0xff000080,
               kStatusCode + status);
}

bool ResolveStatus(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::int32_t status,
                   std::int32_t chance, std::int32_t operands, std::int32_t duration, std::int32_t firstValue,
                   std::int32_t secondValue, std::int32_t /*extra*/) {
    if (status < 0 || status >= kStatusCount) return false;
    const CStatusData& record = Record(status);
    const auto codes = static_cast<std::uint32_t>(operands);
    // With this option set, a user standing in a party slot without being a friend cannot put a
    // status on anyone.
    if ((map.mapOption & kSealOption) != 0 && user != nullptr && IsPartySlot(*user) && !user->IsFriend())
        return false;

    // Duration.
    const std::int32_t baseDuration =
        duration == kDefaultCoefficient
            ? record.duration
            : Trunc(Operand(static_cast<std::int32_t>(codes >> 8 & 0xff), user, &target, action, duration));
    // The base is kept apart from the working duration because the minimum applied after the
    // modifiers depends on whether it was zero.
    std::int32_t d = baseDuration;
    if (user != nullptr && status < 64) {
        // The skill value is a percentage on top of 100: 50 turns a duration of 10 into 15.
        // Statuses from 64 up are not lengthened.
        const std::int32_t skill = status < 32 ? kAilmentLengthSkill : kRaisedLengthSkill;
        d = Trunc((user->GetSkillLevelValue(skill).first + 100.0) * d / 100);
    }
    const bool tauntBoost = OrderEffectOn(OrderState::kTauntBoost) && status == kTaunt;
    if (tauntBoost) d += 3;

    // Chance, in tenths of a percent.
    const std::int32_t chanceCode = static_cast<std::int32_t>(codes & 0xff);
    const bool sure = chanceCode == kSureStatusCode;
    // Kept by a sure status, which skips every modifier below: resistance neither lowers its
    // chance nor changes its duration, and the MP ward, which acts only under 1000, does not stop
    // it.
    std::int32_t c = 9999;
    if (!sure) {
        c = ComputeStatusChance(chanceCode, chance, user, &target, action);
        if (tauntBoost) c = Trunc(c * 1.2);
        // Only statuses 0-31 meet these modifiers. Each step truncates before the next, so
        // reordering them can change the result by a few tenths of a percent.
        if (status < 32) {
            const std::int32_t v =
                target.character != nullptr ? target.character->PeekAutoSkillEffect(kChanceEffect, 2).first : 0;
            c = Trunc(c * (100.0 + v) / 100);
            if (user != nullptr && user->HasStatus(kCursePower))
                c = Trunc(c * (100.0 + user->StatusPower(kCursePower)) / 100);
            const CComSkillData* skill =
                action != nullptr && action->actionNumber >= 0 && action->actionNumber < kComSkillCount
                    ? &g_ComSkillTable[static_cast<std::size_t>(action->actionNumber)]
                    : nullptr;
            if (OrderEffectOn(OrderState::kCurseBrew) && user != nullptr && IsPartySlot(*user) && target.IsHostile() &&
                skill != nullptr && (skill->skillClass & kMagicFlag) != 0) {
                c = Trunc(c * 1.5);
            }
            std::int32_t r = target.GetStatusResistance(status);
            // Trying an ailment shows the target's resistance to it.
            if (target.character != nullptr) target.character->OpenInfo(kResistanceInfo + status);
            if (user != nullptr && user->HasStatus(kIgnoreResist)) r = 0;
            // Resistance cuts the chance in full but the duration by only half as much. At 50, a
            // chance of 300 falls to 150 and a duration of 10 to 7, or rises to 15 when the record
            // lengthens with resistance.
            c = Trunc((100.0 - r) * c / 100);
            d = (record.statusFlags & kResistanceLengthens) != 0 ? Trunc((100.0 + r) * d / 100)
                                                                  : Trunc((200.0 - r) * d / 200);
            // The shift is well defined because this branch only sees statuses below 32. An
            // immunity power of 100 brings the chance to 0.
            if ((kImmunityCovers >> status & 1u) != 0 && target.HasStatus(kImmune))
                c = Trunc((100.0 - target.StatusPower(kImmune)) * c / 100);
            if (OrderEffectOn(OrderState::kAilmentsTakenDown) && user != nullptr && user->IsHostile() &&
                IsPartySlot(target))
                c = Trunc(2.0 * c / 3);
            if (status == kBlownAway && target.HasStatus(kSticky)) c = 0;
        }
    }
    // Modifiers cannot shrink a nonzero duration to nothing; a base of 0 is left out of this
    // minimum.
    if (baseDuration != 0 && d < 1) d = 1;
    // The ward blocks anything short of certain while the target has MP left. It returns before
    // the roll, so no random number is drawn.
    if (c < 1000 && target.GetMP() > 0 && target.character != nullptr &&
        target.character->HoldsAutoSkill(kMpWardSkill)) {
        return false;
    }
    const std::int32_t roll = RandInt(1000);
    // Strict on the success side: with rolls from 0 to 999, a chance of 300 succeeds on 0 to 299,
    // 0 never succeeds and 1000 or more cannot fail.
    if (c <= roll) return false;

    StatusValues values{d, 0, 0};
    if (!ComputeStatusValues(target, firstValue, action, values, user, status, operands, secondValue)) return false;
    StatusEntry* entry = target.InflictStatus(map, status, d, values.first, values.second, false, true, false);
    if (entry == nullptr) return false;
    // Written only on success, so when a mask puts on several statuses in one action the last one
    // to take is what remains.
    if (action != nullptr) action->statusResult = {d, values.first, values.second};
    target.NotifyCondition(kStatusTakenEvent, status);
    ReportStatusApplied(map, target, status, values);

    // The others get the same duration and values with no chance or resistance worked out here.
    // InflictStatus is called directly because going through ResolveStatus would let another
    // holder of this skill spread the status again, without end. The target keeps its own copy,
    // and a target that is not hostile spreads only over the party slots.
    if (status < 64 && target.character != nullptr && target.character->HoldsAutoSkill(kTransferSkill)) {
        AddUnitLog(map, target, "ST異常を移し身！", 0xff0000ff, 0xffff0000, kTransferCode);
        const bool enemySide = target.IsHostile();
        const std::int32_t from = enemySide ? kFirstEnemySlot : 0;
        const std::int32_t to = enemySide ? kUnitSlotCount : kPartyUnitCount;
        for (std::int32_t slot = from; slot < to; ++slot) {
            CBattleObj* other = CBattleObj::UnitInSlot(map, slot);
            if (other == nullptr || other == &target || other->active == 0) continue;
            if (other->InflictStatus(map, status, d, values.first, values.second, false, true, false) != nullptr)
                ReportStatusApplied(map, *other, status, values);
        }
    }
    // Paid once per call, however many units the transfer reached, and only for a status put on
    // the opposing side.
    if (user != nullptr && user->character != nullptr && user->IsHostile() != target.IsHostile() &&
        !user->HasStatus(kPetrified)) {
        const double gain =
            user->character->PeekAutoSkillEffect(kMpOnStatusEffect, 2).first * user->GetRecoveryFactor();
        if (gain > 0) user->character->RecoverMP(gain, user->GetMaxMP());
    }
    // Counts only statuses with no beneficial bit that do not opt out, under one of two records
    // depending on the doubling flag.
    if ((record.statusFlags & (kBeneficialGroups | kNoRecordForUser)) == 0)
        CountMemberRecord(user, (record.statusFlags & kDoubledBySkill139) != 0 ? kRecordDoubledStatus : kRecordStatus);
    return true;
}

bool ApplyStatusEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target, std::uint64_t kind,
                       std::span<const std::int32_t> parameters) {
    // All six are read before the kind is looked at, so a short list logs each missing entry even
    // for a kind that is then refused.
    const std::int32_t p[6] = {KindParameter(parameters, 0), KindParameter(parameters, 1),
                               KindParameter(parameters, 2), KindParameter(parameters, 3),
                               KindParameter(parameters, 4), KindParameter(parameters, 5)};
    if (kind == 0x4) return ResolveStatus(map, action, user, target, p[0], p[1], p[2], p[3], p[4], p[5], 0);
    // The kind must equal one of these values exactly; a combination of bits is refused.
    const std::int32_t first = kind == 0x200 ? 0 : kind == 0x400 ? 32 : kind == 0x10000 ? 64 : -1;
    if (first < 0) return false;
    bool any = false;
    const auto mask = static_cast<std::uint32_t>(p[0]);
    for (std::int32_t bit = 0; bit < 32; ++bit) {
        if ((mask >> bit & 1u) == 0) continue;
        // Every set bit gets its own chance and roll, and one success does not stop the rest. Mask
        // 0x5 with kind 0x400 tries statuses 32 and 34.
        if (ResolveStatus(map, action, user, target, first + bit, p[1], p[2], p[3], p[4], p[5], 0)) any = true;
    }
    return any;
}

}  // namespace qm
