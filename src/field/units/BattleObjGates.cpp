// Between a unit's choice of an action and the action itself: whether the
// unit may use it now and whether it would do anything to a target, the
// commit of a chosen rule (paying its MP and lending its support to the
// target), the start through the action factory, and the cancel family that
// undoes a pending action. While the action state is 1 or 2 the unit's granted
// set stands on its target's received set; every way out of those states
// takes it off.
#include <cstdint>

#include "battle/core/ActionFactory.h"
#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/FormulaOperand.h"
#include "battle/resolution/Summons.h"
#include "field/map/MapMode.h"
#include "field/tactics/TacticsCondition.h"
#include "field/tactics/TacticsSets.h"
#include "field/units/BattleObj.h"
#include "field/units/UnitStatusIds.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemIds.h"
#include "game/catalogue/StatusData.h"
#include "game/catalogue/TacticsData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/character/EnemyCharacter.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "platform/sound/GGSound.h"

namespace qm {
namespace {

using namespace unit_ids;

// Ability flag bits the gates read.
constexpr std::uint32_t kIgnoresImmunity = 0x10;   // statuses may be put on again
constexpr std::uint32_t kAlwaysHelps = 0x20;       // heals and cures never come to nothing
constexpr std::uint32_t kRefreshesShortStatuses = 0x100;
constexpr std::uint32_t kOverridesAilments = 0x10000;
constexpr std::uint32_t kKeepsCharge = 0x20000;
// Lets the status kinds pass in WouldAffect without CanReceiveStatus being asked, and outranks the
// map option kOnlyFoesTakeStatuses.
constexpr std::uint32_t kStatusesAlwaysTake = 0x100000;
// Without this bit on the actor, a target's resistance of 100 or more does not refuse a bad status
// in CanReceiveStatus.
constexpr std::uint32_t kRespectsResistance = 0x800000;

// Kind-mask bits of an action the gates read.
constexpr std::uint64_t kSummonEffect = 0x100;
constexpr std::uint64_t kSelfTarget = 0x4000;
constexpr std::uint64_t kBlockedWhereAnchored = 0x8000;
constexpr std::uint64_t kNeedsSight = 0x4000000;
constexpr std::uint64_t kLeaping = 0x8000000;
constexpr std::uint64_t kFieldEffect = 0x40000000;
constexpr std::uint64_t kOptionLaunch = 0x80000000;
// Lies above the 32 bits that the loop in WouldAffect scans, so it needs its own test ahead of
// that loop.
constexpr std::uint64_t kSpecialResultOnly = 1ull << 35;

// Map option bits that bar the party's side.
constexpr std::uint32_t kNoPhysicalForParty = 0x10;
constexpr std::uint32_t kNoMagicForParty = 0x20000000;
constexpr std::uint32_t kNightSightAllowed = 0x1;
constexpr std::uint32_t kOnlyFoesTakeStatuses = 0x8;

constexpr std::int32_t kPhysicalKind = 1;
constexpr std::int32_t kMagicKind = 2;
constexpr std::uint32_t kEngagesAtCommit = 0x2;  // skill flag word
constexpr std::uint32_t kHealsPhoenixHolders = 0x10000;  // skill target flag: the phoenix does not count
constexpr std::int32_t kFirstNonEquipment = 572;  // item ids from here are no equipment
constexpr std::int32_t kLastUseItemAction = 603;
// Splits the power of the forbidding status: below 512 it is an action number, from 512 on it is
// an item number raised by kOwnChoiceAction.
constexpr std::int32_t kForbiddenItemFrom = 512;
constexpr std::int32_t kCommitSound = 16;
constexpr std::int32_t kNoItemSound = 11;
constexpr std::int32_t kStartCountdown = 24;
constexpr std::int32_t kStartPose = 3;
constexpr std::int32_t kFirstOptionJob = 32;
constexpr std::int32_t kLastSpecialResult = 12;
constexpr std::int32_t kElementEarthBound = 13;

void PlaySound(std::int32_t number) {
    if (g_GameRecord.OptionWord(kSeVolumeWord) != 0) GGSound_Play(static_cast<unsigned>(number), false);
}

const CComSkillData* Skill(std::int32_t action) {
    // The check comes before the cast to size_t, because -1 is an ordinary value here: a unit
    // without an action holds it.
    if (action < 0 || action >= kComSkillCount) return nullptr;
    return &g_ComSkillTable[static_cast<std::size_t>(action)];
}

// The first parameter of effect kind `kind` at `level` (0 when the level has none).
std::int32_t FirstParam(const CComSkillData& skill, std::int32_t level, std::uint64_t kind, std::int32_t useItem) {
    // Levels count from 1, so level 1 reads levels[0]; level 0 or one past the table yields 0
    // instead of reading outside the array.
    if (level < 1 || level > kComSkillLevelCount) return 0;
    const EffectParams params =
        GetSkillEffectParams(skill.levels[static_cast<std::size_t>(level - 1)], kind, useItem > 0 ? useItem : 0);
    return params.empty() ? 0 : params.front();
}

std::uint32_t StatusKind(std::int32_t status) {
    // An unknown status counts as special, which keeps it out of both the bad and the good branch
    // of CanReceiveStatus.
    if (status < 0 || status >= kStatusCount) return CStatusData::kSpecialKind;
    return g_StatusTable[static_cast<std::size_t>(status)].statusFlags & CStatusData::kKindMask;
}

// The job number of a unit's character: a player job's row, an enemy kind's id.
std::int32_t JobOf(const CBattleCharacter* character) {
    if (const auto* player = dynamic_cast<const CPlayerCharacter*>(character)) return player->JobNumber();
    if (const auto* enemy = dynamic_cast<const CEnemyCharacter*>(character))
        return enemy->enemyRecord != nullptr ? enemy->enemyRecord->id : -1;
    return -1;
}

// A status is present and may be taken off: not kept by an auto skill and,
// unless the actor ignores it, not guarded by support.
bool MayCure(const CBattleObj& actor, const CBattleObj& target, std::int32_t status) {
    // Reads target.character without a null test; WouldAffect has already turned away targets
    // without a character before it asks.
    if (!target.HasStatus(status) || target.character->HasAutoStatus(status)) return false;
    return (actor.abilityFlags & kIgnoresImmunity) != 0 || !target.IsStatusGuarded(status);
}

// The tactics set a committed rule is read from: the ordered action's when
// forced, else the one the unit follows now (its own, or the confused or
// berserk set).
const CTacticsSet* CommitSet(const CBattleObj& unit, bool forced) {
    if (forced) return &g_EquipmentActionTactics;
    return unit.GetActiveTactics();
}

}  // namespace

CBattleObj* CBattleObj::UnitInSlot(const CMapMode& map, std::int32_t slot) {
    // Slots arrive here as -1 when a unit has no target, so callers pass targetSlot unchecked and
    // test the result for null instead.
    if (slot < 0 || slot >= kUnitSlotCount) return nullptr;
    return BattleUnitOf(map.unitTable[static_cast<std::size_t>(slot)]);
}

// --- gates ----------------------------------------------------------------------------------

bool CBattleObj::CanUseAction(CMapMode& map, std::int32_t level, std::int32_t action, std::int32_t useItem) {
    // State 2 refuses as well: a unit waiting out its recovery takes no new action until
    // ClearActionState has run.
    if (character == nullptr || CannotBeTargeted() || actionState == 2 || HasStatus(Status::kSleep) ||
        HasStatus(Status::kFaint)) {
        return false;
    }
    if (HasStatus(Status::kForbidden)) {
        const std::int32_t forbidden = StatusPower(Status::kForbidden);
        // A power of 40 bars action 40. A power of kOwnChoiceAction + 5 that is at least 512 bars
        // item 5, whichever action would use it.
        if (forbidden < kForbiddenItemFrom ? forbidden == action : forbidden - kOwnChoiceAction == useItem)
            return false;
    }
    // Without an action there is no skill, cost or map rule to ask about; the unit's state and the
    // forbidden check above have already had their say.
    if (action < 0) return true;
    const CComSkillData* skill = Skill(action);
    if (skill == nullptr || !PayActionCost(level, false, action)) return false;
    // The low four bits are compared as a number, not tested as flags: 1 is physical, 2 is magic,
    // and other values pass both gates.
    const std::int32_t kind = static_cast<std::int32_t>(skill->skillClass & 0xf);
    if (kind == kPhysicalKind &&
        (HasStatus(Status::kParalysis) || (!IsHostile() && (map.mapOption & kNoPhysicalForParty) != 0)))
        return false;
    if (kind == kMagicKind && (HasStatus(Status::kSilence) || (!IsHostile() && (map.mapOption & kNoMagicForParty) != 0)))
        return false;
    const std::uint64_t mask = skill->effectMask;
    if ((mask & kBlockedWhereAnchored) != 0 && IsAnchored(GetKind(nullptr), map)) return false;
    if ((mask & kNeedsSight) != 0 && !IsSighted()) return false;
    if ((mask & kLeaping) != 0 && HasStatus(Status::kGravity)) return false;
    if ((mask & kFieldEffect) != 0) {
        // The field effect is refused when the map already has all of its bits. With bits 0x30 a
        // map option of 0x10 still lets it through, one of 0x30 does not; a parameter of 0 is
        // refused on any map.
        const auto bits = static_cast<std::uint32_t>(FirstParam(*skill, level, kFieldEffect, useItem));
        if ((map.mapOption & bits) == bits) return false;
    }
    // A call waits for room on its side and for the followers it would bring
    // to be there to come.
    if (IsCallForFollowers(action) &&
        (!MayCall(map, *this) || ((mask & kSummonEffect) != 0 && !MayBring(map, *this, FirstParam(*skill, level, kSummonEffect, useItem)))))
        return false;
    if ((mask & kOptionLaunch) != 0) {
        // The parameter counts from the first option job: 3 means job 35. One present unit of that
        // job owned by this unit is enough to refuse; units of other owners do not matter.
        const std::int32_t job = FirstParam(*skill, level, kOptionLaunch, useItem) + kFirstOptionJob;
        for (std::int32_t slot = kFirstFriendSlot; slot < kFirstFriendSlot + kFriendUnitCount; ++slot) {
            const CBattleObj* other = UnitInSlot(map, slot);
            if (other != nullptr && other->IsPresent() && other->owner == this && JobOf(other->character) == job)
                return false;
        }
    }
    return true;
}

// Asks with pay false and charges with pay true. Both take the same tests, and a refusal returns
// before reservedMp or the MP are touched.
bool CBattleObj::PayActionCost(std::int32_t level, bool pay, std::int32_t action) {
    if (character == nullptr) return false;
    std::int32_t cost = character->GetSkillMPCost(action, level);
    // A cost from kUnlimitedMp on stands for the whole maximum MP, so such an action needs a full
    // store.
    if (cost >= CComSkillLevel::kUnlimitedMp) cost = GetMaxMP();
    if (cost > 0 && GetMP() < cost) {
        std::int32_t available = GetMP();
        // MP reserved for a charging action come back when the unit switches, so they count as
        // available, up to the maximum. With 10 MP, 30 reserved and a maximum of 36 the 40 are cut
        // to 36: a cost of 35 passes, 38 does not, unless the kUncappedReserve skill lifts the
        // cut.
        if (actionState == 1 && actionNumber >= 0) {
            available += reservedMp;
            if (!character->HoldsAutoSkill(AutoSkill::kUncappedReserve)) available = std::min(available, GetMaxMP());
        }
        if (available < cost) return false;
    }
    if (pay) {
        // Overwrites the earlier reservation, so that one has to be returned first;
        // CommitTacticsRule does it through EndSupportAction.
        reservedMp = cost;
        SpendMP(cost);
        HpChange change;
        character->TakeDamage(0, change);
    }
    return true;
}

bool CBattleObj::WouldAffect(CMapMode& map, std::int32_t action, std::int32_t useItem, std::int32_t level,
                             std::int32_t candidateSlot) {
    const CComSkillData* skill = Skill(action);
    // An action with no record or no effect bits passes, since there is nothing here that could
    // judge it useless.
    if (skill == nullptr || skill->effectMask == 0) return true;
    const std::uint64_t mask = skill->effectMask;
    // A self-targeting action is judged on the unit itself, whatever candidate slot was handed in.
    CBattleObj* target = (mask & kSelfTarget) != 0 ? this : UnitInSlot(map, candidateSlot);
    if (target == nullptr || target->character == nullptr) return false;
    if ((mask & kNeedsSight) != 0 && !target->IsSighted()) return false;

    // Under the map option, status effects count when the acting unit is hostile or a friend, or
    // when it has the always-take bit. It is the actor that is tested here, not the target.
    const bool statusesReach = (abilityFlags & kStatusesAlwaysTake) != 0 ||
                               (map.mapOption & kOnlyFoesTakeStatuses) == 0 || IsHostile() || IsFriend();
    // Asks with the power and duration of the status table, not with the values the action itself
    // would bring.
    auto canTake = [&](std::int32_t status) {
        const CStatusData& record = g_StatusTable[static_cast<std::size_t>(status)];
        return target->CanReceiveStatus(*this, map, record.power, record.duration, status);
    };
    // Judges one effect kind by its first parameter p. Depending on the kind, p is a status
    // number, a bit mask of statuses or a result number.
    auto kindPasses = [&](std::uint64_t kind) -> bool {
        const std::int32_t p = FirstParam(*skill, level, kind, useItem);
        switch (kind) {
        case 0x1: return true;
        // Reserved MP count too, so a target that has put all its MP into a charge still passes.
        case 0x2: return target->GetMP() > 0 || target->reservedMp > 0;
        case 0x4:
            if ((abilityFlags & kStatusesAlwaysTake) != 0) return true;
            return statusesReach && p >= 0 && p < kStatusCount && canTake(p);
        case 0x200: case 0x400: case 0x10000: {
            if ((abilityFlags & kStatusesAlwaysTake) != 0) return true;
            if (!statusesReach) return false;
            // The three kinds share one 32-bit mask layout, each shifted by 32 statuses: bit 3
            // means status 3 under 0x200, 35 under 0x400 and 67 under 0x10000.
            const std::int32_t base = kind == 0x200 ? 0 : kind == 0x400 ? 32 : 64;
            // One status of the mask that the target can take is enough; the others may be
            // refused.
            for (std::int32_t bit = 0; bit < 32; ++bit)
                if ((static_cast<std::uint32_t>(p) >> bit & 1u) != 0 && canTake(base + bit)) return true;
            return false;
        }
        case 0x8: {
            // Comes before the refusals below, so a target with kReversal passes even at full HP
            // or while it is undead.
            if ((abilityFlags & kAlwaysHelps) != 0 || target->HasStatus(Status::kReversal)) return true;
            if (target->HasStatus(Status::kDivineWind) || target->HasStatus(Status::kUndead) ||
                target->character->HoldsAutoSkill(AutoSkill::kNoHealing) ||
                target->character->HoldsAutoSkill(AutoSkill::kNoRecovery) || target->HasStatus(Status::kUnyielding))
                return false;
            if ((skill->targetRule & kHealsPhoenixHolders) != 0 &&
                (target->HasStatus(Status::kPhoenix) || target->received.sameSideHeal != 0))
                return false;
            return target->GetHP() < target->GetMaxHP();
        }
        case 0x10:
            if ((abilityFlags & kAlwaysHelps) != 0) return true;
            return (target == this ? target->GetTotalMP() : target->GetMP()) < target->GetMaxMP();
        case 0x20: {
            // Here the refusals come before the kAlwaysHelps bit, the other way round from kind
            // 0x8: that bit does not get past them.
            if (target->character->HoldsAutoSkill(AutoSkill::kNoRecovery) || target->HasStatus(Status::kUnchanging) ||
                target->HasStatus(Status::kCursedShell))
                return false;
            if ((abilityFlags & kAlwaysHelps) != 0) return true;
            // The mask holds 32 bits, so this kind reaches statuses 0 to 31; kind 0x2000 names a
            // single status by number and can reach the rest.
            for (std::int32_t status = 0; status < 32; ++status)
                if ((static_cast<std::uint32_t>(p) >> status & 1u) != 0 && MayCure(*this, *target, status)) return true;
            return false;
        }
        // Passes against another unit that is still charging; once the target is in state 2, or
        // idle, there is nothing to break off.
        case 0x40: return target != this && target->actionState == 1;
        case 0x100: case 0x200000: case 0x400000: case 0x40000000: case 0x80000000: return true;
        case 0x2000: return p >= 0 && p < kStatusCount && MayCure(*this, *target, p);
        // Results up to 12 have a condition in CanReceiveSpecialResult. Higher numbers would fall
        // to its default and be refused, so they pass here without asking.
        case 0x40000: return p > kLastSpecialResult || target->CanReceiveSpecialResult(*this, p);
        default: return false;
        }
    };
    // With this bit the special result alone decides, even if other effect bits are set in the
    // mask.
    if ((mask & kSpecialResultOnly) != 0) return kindPasses(0x40000);
    // One useful effect is enough: a skill that both heals and cures passes on a target with full
    // HP that has a curable status.
    for (int bit = 0; bit < 32; ++bit) {
        const std::uint64_t kind = 1ull << bit;
        if ((mask & kind) != 0 && kindPasses(kind)) return true;
    }
    return false;
}

bool CBattleObj::CanReceiveStatus(const CBattleObj& actor, const CMapMode& map, std::int32_t power,
                                  std::int32_t seconds, std::int32_t status) const {
    // The refusals come first and hold whether or not the status is already there. After them an
    // absent status is checked against support, and a present one needs a reason to be laid on
    // again.
    if (character == nullptr || status < 0 || status >= kStatusCount) return false;
    const std::uint32_t kind = StatusKind(status);
    if (kind == CStatusData::kBadKind) {
        if (HasStatus(Status::kUnchanging)) return false;
        // The test for status < 32 keeps the shift within the mask. An immunity below 100 does not
        // refuse here.
        if (status < 32 && ((kAilmentMask >> status) & 1u) != 0 && HasStatus(Status::kImmune) &&
            StatusPower(Status::kImmune) >= 100)
            return false;
        if (status == Status::kBlownAway && HasStatus(Status::kSticky)) return false;
        if ((actor.abilityFlags & kRespectsResistance) != 0 && GetStatusResistance(status) >= 100) return false;
    } else if (kind == CStatusData::kGoodKind) {
        if (HasStatus(Status::kUnchanging) || HasStatus(Status::kDispel)) return false;
        if (status == Status::kNightSight &&
            ((map.mapOption & kNightSightAllowed) == 0 || HasStatus(Status::kDarkness)))
            return false;
    }
    // Each raising status has its lowering counterpart 16 numbers below. While that one is present
    // the raise is refused; kHpUp is exempt.
    if (status >= Status::kStrengthUp && status <= Status::kMpUp && status != Status::kHpUp && HasStatus(status - 16))
        return false;
    if (status == Status::kPhoenix && (HasStatus(Status::kUnyielding) || HasStatus(Status::kUndead))) return false;
    if (status == Status::kCarrying &&
        (actor.HasStatus(Status::kGravity) || actor.HasStatus(Status::kCarried) || HasStatus(Status::kGravity) ||
         HasStatus(Status::kCarried) || GetElementRate(kElementEarthBound) != 0))
        return false;
    // These two return before the search for an existing entry, so they may be put on again while
    // already present.
    if (status == Status::kHpDown || status == Status::kFusion) return true;

    const StatusEntry* entry = character->FindStatus(status);
    // Not there yet: the target's support can still keep it off, unless the actor ignores
    // immunity.
    if (entry == nullptr) {
        if ((actor.abilityFlags & kIgnoresImmunity) != 0) return true;
        return !IsGrantedBySupport(status);
    }
    // Already there: from here on each test is a reason to renew it. Bad statuses from kSteal to
    // kSurvey are left out of this one.
    if (kind == CStatusData::kBadKind && (status < Status::kSteal || status > Status::kSurvey) &&
        (actor.abilityFlags & kOverridesAilments) != 0)
        return true;
    // Renews an entry that has clearly less time left than a fresh one. For 10 seconds and a
    // param6 of 100 the limit is 10 * 600 / 100 - 5 = 55, so 54 frames left are renewed and 55 are
    // not.
    if ((actor.abilityFlags & kRefreshesShortStatuses) != 0 &&
        entry->framesLeft < seconds * 600 / actor.GetEffectiveParam6() - 5)
        return true;
    const std::uint32_t flags = g_StatusTable[static_cast<std::size_t>(status)].statusFlags;
    // A different power is enough, a lower one as well; the same power would change nothing.
    return (flags & kPowerRefreshes) != 0 && power != entry->power;
}

bool CBattleObj::CanReceiveSpecialResult(const CBattleObj& actor, std::int32_t result) const {
    const auto* member = dynamic_cast<const CPlayerCharacter*>(character);
    // Reads member unchecked, so the cases that use it test member for null first; enemies have no
    // equipment and fail there.
    auto slotFilled = [&](std::size_t slot) { return member->equipment.items[slot] != kNoItem; };
    switch (result) {
    case 0: return false;
    case 1: return true;
    case 2: return member != nullptr && (slotFilled(0) || slotFilled(1));
    case 3: return member != nullptr && (slotFilled(2) || slotFilled(3));
    case 4:
        if (member == nullptr) return false;
        // Any of the first four slots with an item id below 572 passes.
        for (std::size_t slot = 0; slot < 4; ++slot)
            if (member->equipment.items[slot] < kFirstNonEquipment) return true;
        return false;
    case 5:
        // Passes while the party has an empty slot.
        for (const CPlayerCharacter& partyMember : g_GameRecord.party)
            if (partyMember.inUse == 0) return true;
        return false;
    case 6:
        // With equal maximum HP and MP the result would change nothing, so one of the two has to
        // differ.
        return !actor.HasStatus(Status::kDispel) &&
               (actor.GetMaxHP() != GetMaxHP() || actor.GetMaxMP() != GetMaxMP());
    case 7:
        return character != nullptr && !actor.HasStatus(Status::kDispel) &&
               (character->CompareStrength() != actor.GetEffectiveParam4() ||
                character->CompareMagic() != actor.GetEffectiveParam5() ||
                character->CompareSpeed() != actor.GetEffectiveParam6());
    case 8:
        if (actor.character == nullptr) return false;
        // Passes as soon as the actor has one status that the target lacks.
        for (const auto& [status, entry] : actor.character->statuses)
            if (!HasStatus(status)) return true;
        return false;
    // Powers up to 24 pass; from 25 on the result is refused.
    case 9: return !actor.HasStatus(Status::kIllusionProgress) || actor.StatusPower(Status::kIllusionProgress) < 25;
    case 10: {
        const std::int32_t job = JobOf(character);
        return job >= 353 && job <= 375 && job != 357;
    }
    case 11: return JobOf(character) == 377 && IsAbsentOrDown(false);
    case 12:
        // Bounded both by the record's count and by the size of the array; an item whose charge is
        // used up does not count.
        for (std::int32_t slot = 0; slot < g_GameRecord.consumableSlotsInUse && slot < kConsumableSlotCount; ++slot) {
            const CConsumableSlot& held = g_GameRecord.consumableSlots[static_cast<std::size_t>(slot)];
            if (held.itemId != kNoItem && held.charge.Get() > 0.0) return true;
        }
        return false;
    default: return false;
    }
}

// --- commit and start ------------------------------------------------------------------------

bool CBattleObj::CommitTacticsRule(CMapMode& map, std::int32_t slot, std::int32_t rule, bool forced, bool check) {
    // Order matters from here on: tests first, then the old support and MP are settled with the
    // old action and target, then the new ones are stored, and last the new granted set is built
    // and lent. A false result leaves the unit's action as it was.
    const CTacticsSet* set = CommitSet(*this, forced);
    if (set == nullptr || rule < 0 || rule >= kTacticsSlotCount) return false;
    const TacticsSlot& tacticsSlot = set->slots[static_cast<std::size_t>(rule)];
    const TacticsActor actor = MakeTacticsActor(*this);
    const std::int32_t action = GetTacticsActionId(&actor, tacticsSlot);
    const std::int32_t level = GetTacticsActionTarget(&actor, tacticsSlot);
    // Slot actions above kOwnChoiceAction, up to 603, name an item: kOwnChoiceAction + 7 is item
    // 7. Otherwise -1, which the tests for useItem > 0 take as no item.
    const std::int32_t useItem = tacticsSlot.action > kOwnChoiceAction && tacticsSlot.action <= kLastUseItemAction
                                     ? tacticsSlot.action - kOwnChoiceAction
                                     : -1;
    if (check) {
        if (IsOutOfAction(false) || HasStatus(Status::kMole)) return false;
        // With false the item is asked for but not taken; StartAction takes it.
        if (useItem > 0 && !character->TakeUseItem(useItem, false)) return false;
        if (!WouldAffect(map, action, useItem, level, slot)) return false;
    }
    CBattleObj* current = UnitInSlot(map, targetSlot);
    // Expects the caller to have lifted the granted set off the current target, as UpdateCharging
    // does with ResetGrantedSet. It goes back on here, so that either branch below can take it off
    // once.
    if (actionNumber >= 0 && current != nullptr) current->received.Add(granted);

    if (const CBattleObj* chosen = UnitInSlot(map, slot);
        chosen != nullptr && chosen->IsHostile() != IsHostile() && chosen->HasStatus(Status::kScapegoat)) {
        // The power of the scapegoat status is the slot that takes the blow instead. The check
        // above was made on the unit first chosen.
        slot = chosen->StatusPower(Status::kScapegoat);
    }
    if (slot != targetSlot) {
        radialStep = 0;
        sidewaysStep = 0;
        detourBlock = -1;
    }
    // The same action again keeps its charge, its state and its reserved MP; the target, the rule
    // and the granted set are renewed.
    if (action == actionNumber) {
        if (actionNumber >= 0) {
            if (current != nullptr) current->received.Subtract(granted);
            granted.Clear();
        }
    } else {
        // Has to run while actionNumber, targetSlot and reservedMp still describe the old action:
        // it returns their MP and takes their support off. Paying first would overwrite the old
        // reservation.
        EndSupportAction(map);
        PayActionCost(level, true, action);
        walking = 0;
        radialStep = 0;
        sidewaysStep = 0;
        waiting = 0;
        actionNumber = action;
        levelBlock = level;
        actionState = 1;
        if ((abilityFlags & kKeepsCharge) == 0) chargeCounter = 0;
        useItemIndex = useItem;
        if (const CComSkillData* skill = Skill(action); skill != nullptr && (skill->skillClass & kEngagesAtCommit) != 0) {
            engagedFrames = 0;
            PlaySound(kCommitSound);
        }
    }
    if (slot != targetSlot) {
        targetMarkCountdown = -1;
        ShowTargetMark();
        // Changed this late because the old target had to be found through targetSlot until its
        // support was off.
        targetSlot = slot;
    }
    ruleIndex = rule;
    // Built after action, level, target and rule are stored, since the builder gets the unit
    // itself to read them from.
    granted = BuildActionModifierSet(map, *this);
    if (CBattleObj* target = UnitInSlot(map, targetSlot)) target->received.Add(granted);
    return true;
}

void CBattleObj::StartAction(CMapMode& map) {
    // Returning here leaves state 1 and the gathered charge, so UpdateCharging can try again on a
    // later frame.
    if (character == nullptr || IsOutOfAction(false) || HasStatus(Status::kMole)) return;
    if (useItemIndex > 0) {
        // Asked again because the stock may have run out since the commit. State 1 still holds, so
        // the cancel returns the reserved MP.
        if (!character->TakeUseItem(useItemIndex, false)) {
            LogActionUse(map, *this, actionNumber, levelBlock);
            map.AddMapLog("　しかしアイテムが足りない！", 0xffd00000);
            PlaySound(kNoItemSound);
            CancelAction(map, true);
            return;
        }
        character->TakeUseItem(useItemIndex, true);
    }
    walking = 0;
    // Copies that ResetActionFields does not clear, so they outlast the action's own fields.
    actingAction = actionNumber;
    actingTarget = targetSlot;
    countdown = kStartCountdown;
    spriteTimer = kStartCountdown;
    actionState = 2;
    // The same counter now starts from 0 for the recovery, which UpdateActing measures.
    chargeCounter = 0;
    poseFrame = kStartPose;
    // The index is -2 when no rule stands behind the action, hence the range check.
    if (ruleIndex >= 0 && ruleIndex < kTacticsSlotCount) ++ruleUseCounts[static_cast<std::size_t>(ruleIndex)];
    CreateAction(map, this, actionNumber, levelBlock, targetSlot, 1, 1, 1);
}

// --- ending and cancelling ----------------------------------------------------------------

void CBattleObj::EndSupportAction(CMapMode& map) {
    // Sets reservedMp to 0 after the refund, so a second call gives nothing back.
    if (actionNumber >= 0) {
        RestoreMP(true, reservedMp);
        reservedMp = 0;
    }
    // Must come before the state turns 0, because ResetGrantedSet does nothing outside states 1
    // and 2.
    ResetGrantedSet(map, true);
    actionState = 0;
}

void CBattleObj::ResetActionFields() {
    // Forgets the action without settling it: reservedMp is dropped, not returned, and the
    // target's received set is not touched. Callers do that beforehand.
    radialStep = 0;
    sidewaysStep = 0;
    detourBlock = -1;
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

void CBattleObj::CancelAction(CMapMode& map, bool force) {
    // An action that has started cannot be cancelled, even with force; force overrides the locked
    // charge alone.
    if (actionState == 2 || (!force && IsLockedCharging())) return;
    EndSupportAction(map);
    ResetActionFields();
}

void CBattleObj::ClearActionState(CMapMode& map, bool reevaluate, double viewX, double viewY, double viewZoom) {
    // Used when an action has run its course: the support comes off, but no MP are returned, which
    // makes the reserved cost final.
    ResetGrantedSet(map, true);
    ResetActionFields();
    if (reevaluate) EvaluateTactics(map, false, viewX, viewY, viewZoom);
}

void CBattleObj::AbortAction(double viewX, double viewY, double viewZoom, CMapMode& map, bool reevaluate,
                             bool force) {
    // A cancel that goes through returns the MP and leaves state 0, so the clearing after it finds
    // no support to remove. If the cancel is refused, the clearing still ends the action, without
    // a refund.
    CancelAction(map, force);
    ClearActionState(map, reevaluate, viewX, viewY, viewZoom);
}

void CBattleObj::SetTarget(std::int32_t slot) {
    // Moves the mark and the slot but not the granted set; in states 1 and 2 a caller has to lift
    // that off the old target before and lend it to the new one after.
    targetMarkCountdown = -1;
    if (slot != targetSlot) ShowTargetMark();
    targetSlot = slot;
}

void CBattleObj::RestoreGrantedSet(CMapMode& map) {
    // The counterpart of ResetGrantedSet with clear false: the kept set goes onto whichever unit
    // targetSlot names now.
    if (actionState != 1 && actionState != 2) return;
    if (CBattleObj* target = UnitInSlot(map, targetSlot)) target->received.Add(granted);
}

void CBattleObj::ResetGrantedSet(CMapMode& map, bool clear) {
    if (actionState != 1 && actionState != 2) return;
    if (CBattleObj* target = UnitInSlot(map, targetSlot)) target->received.Subtract(granted);
    // Without clear the values stay in granted, so that they can be put back later.
    if (clear) granted.Clear();
}

}  // namespace qm
