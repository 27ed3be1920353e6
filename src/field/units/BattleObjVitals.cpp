// The unit's HP, MP and statuses, and its defeat: every change goes through
// these operations, which gate it on the unit's state and carry out what a
// status does to the unit when it is put on or taken off.
#include <algorithm>
#include <array>
#include <cstdint>

#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/DefeatRewards.h"
#include "battle/resolution/HitResolution.h"
#include "field/map/MapMode.h"
#include "field/objects/MoveRules.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "field/units/UnitStatusIds.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/OrderStatus.h"
#include "game/record/GameRecord.h"
#include "platform/sound/GGSound.h"

namespace qm {
namespace {

using namespace unit_ids;

constexpr std::int32_t kForever = 2147483647;
constexpr std::int32_t kDownSound = 29;
constexpr std::int32_t kFallEvent = 18;
constexpr std::uint32_t kStaysOnMap = 0x200000;  // ability flag: a fallen unit keeps its place
// This holds the kRevives bit plus 0x20000000, and neither of the two bits that pass the
// no-healing and no-recovery skills.
constexpr std::uint32_t kReviveHeal = 0x22000000;
constexpr std::uint32_t kPassesNoHealing = 0x10000000;
constexpr std::uint32_t kPassesNoRecovery = 0x40000000;
constexpr std::uint32_t kRevives = 0x2000000;
constexpr std::uint64_t kLeapingAction = 0x8000000;
constexpr std::int32_t kPhysicalKind = 1;
constexpr std::int32_t kMagicKind = 2;
constexpr std::int32_t kFirstUseItemAction = 572;
// A forbidding status with a power below 512 names an action number. From 512 up it names an item,
// whose index is the power less 572, so 575 stands for item 3.
constexpr std::int32_t kForbiddenItemFrom = 512;
// The information pieces that seeing through and surveying open.
constexpr std::int32_t kInfoItem = 13;
constexpr std::int32_t kInfoSecondItem = 14;
constexpr std::int32_t kInfoRare = 15;
constexpr std::int32_t kInfoSpecial = 16;

// Special-drop condition types that only a status pays: a theft, a petrification.
constexpr std::int32_t kStealPrize = 39;
constexpr std::int32_t kStonePrize = 40;

// An enemy robbed (29) or turned to stone (10) gives up one of its drops:
// the special drop when its special-drop condition asks for that very status
// (a theft takes as many as the status's power), else, for a theft, one
// normal drop. Other units carry no drops.
void GiveUpDrop(CMapMode& map, CBattleObj& unit, std::int32_t status, std::int32_t power) {
    // The cast gives null for a unit that is not an enemy, and such a unit leaves here without a
    // drop or an opened information piece.
    const auto* enemyUnit = dynamic_cast<const CEnemyObj*>(&unit);
    const CEnemyJobData* record = enemyUnit != nullptr ? enemyUnit->Record() : nullptr;
    if (record == nullptr || unit.character == nullptr) return;
    const bool theft = status == Status::kSteal;
    // A theft of power 2 takes two of the special drop when the condition type is 39. A
    // petrification takes one, and only under type 40; with any other type it yields nothing,
    // since the normal drop below is for thefts.
    if (record->specialDropCondition.type == (theft ? kStealPrize : kStonePrize)) {
        ObtainItem(map, &unit, record->specialDrop, theft ? power : 1, kDropSpecial, false);
        unit.character->OpenInfo(kInfoSecondItem);
        unit.character->OpenInfo(kInfoSpecial);
    } else if (theft) {
        ObtainItem(map, &unit, record->normalDrop, 1, kDropNormal, false);
        unit.character->OpenInfo(kInfoItem);
    }
}

void PlaySound(std::int32_t number) {
    if (g_GameRecord.OptionWord(kSeVolumeWord) != 0) GGSound_Play(static_cast<unsigned>(number), false);
}

std::uint32_t StatusFlags(std::int32_t status) {
    // An unknown number reads as having no flags, so callers can test bits without checking the
    // range first.
    if (status < 0 || status >= kStatusCount) return 0;
    return g_StatusTable[static_cast<std::size_t>(status)].statusFlags;
}

std::uint32_t StatusKind(std::int32_t status) { return StatusFlags(status) & CStatusData::kKindMask; }

void OpenInfoRange(CBattleCharacter& character, std::int32_t first, std::int32_t last) {
    // Both ends are included: 10 to 12 opens three pieces.
    for (std::int32_t n = first; n <= last; ++n) character.OpenInfo(n);
}

}  // namespace

// --- HP and MP ------------------------------------------------------------------------

HpChange CBattleObj::DamageHP(std::int32_t amount) {
    HpChange change;
    // A petrified unit returns an unchanged HpChange and keeps its earlier lastDamage, because the
    // check comes before both writes.
    if (character == nullptr || HasStatus(Status::kPetrified)) return change;
    // This records the amount asked for, before the character's remaining HP has any say in it.
    lastDamage = amount;
    character->TakeDamage(amount, change);
    return change;
}

// Works like DamageHP but leaves lastDamage alone. With report set, a unit brought to 0 HP or
// below is also offered the wait for revival.
HpChange CBattleObj::ApplyHPChange(CMapMode& map, double amount, bool report) {
    HpChange change;
    if (character == nullptr || HasStatus(Status::kPetrified)) return change;
    character->TakeDamage(amount, change);
    if (report && GetHP() <= 0) {
        // The no-healing skill's level value serves as the wait for revival. A value of 0 or less
        // means no such status is tried.
        const std::int32_t wait = GetSkillLevelValue(AutoSkill::kNoHealing).first;
        if (wait > 0) ResolveStatus(map, nullptr, nullptr, *this, Status::kAwaitRevival, 100, 0, wait, 100, 0, kForever);
    }
    return change;
}

void CBattleObj::SpendMP(double amount) {
    if (character != nullptr && !HasStatus(Status::kPetrified)) character->SpendMP(amount);
}

// Pays a cost that may exceed the current MP by drawing on the MP reserved for the action under
// way. Returns true only when the reserve was touched, in which case the action has been
// cancelled.
bool CBattleObj::ConsumeMP(CMapMode& map, double amount) {
    bool usedReserve = false;
    const double mp = character != nullptr ? character->mp.Get() : 0.0;
    if (amount > mp && actionState == 1 && reservedMp > 0) {
        // Only the shortfall comes out of the reserve, which stops at 0. With 10 MP, 30 reserved
        // and a cost of 25, the reserve drops to 15.
        reservedMp = std::max(0, static_cast<std::int32_t>(reservedMp - (amount - mp)));
        usedReserve = true;
    }
    SpendMP(amount);
    if (!usedReserve) return false;
    // The reserve must already be reduced here, since a cancelled charge gives back what is left
    // of it.
    CancelAction(map, false);
    return true;
}

HpChange CBattleObj::HealHP(CMapMode& map, double amount, std::uint32_t flags) {
    const HpChange none;
    // These refusals come before any flag is read, so even a reviving heal does nothing for a
    // petrified, divine-wind or undead unit, or with an amount of 0 or less.
    if (character == nullptr || amount <= 0 || HasStatus(Status::kPetrified) || HasStatus(Status::kDivineWind) ||
        HasStatus(Status::kUndead)) {
        return none;
    }
    if (character->HoldsAutoSkill(AutoSkill::kNoHealing) && (flags & kPassesNoHealing) == 0) return none;
    if (character->HoldsAutoSkill(AutoSkill::kNoRecovery) && (flags & kPassesNoRecovery) == 0) return none;
    // A reviving heal takes off the unyielding status and may raise a unit from 0 HP; any other
    // heal is refused in both states. The release comes after the skill checks, so a refused heal
    // leaves the status in place.
    if ((flags & kRevives) != 0) {
        ReleaseStatus(map, *this, Status::kUnyielding);
    } else if (HasStatus(Status::kUnyielding) || GetHP() <= 0) {
        return none;
    }
    HpChange change;
    character->RecoverHP(amount, GetMaxHP(), change);
    return change;
}

std::int32_t CBattleObj::RestoreMP(bool force, double amount) {
    // The force argument lifts only the petrification check; a unit without a character still gets
    // 0.
    if (character == nullptr || (!force && HasStatus(Status::kPetrified))) return 0;
    // MP alone: the reserve a cancelled charge gives back, or a gain, heals
    // no HP with it.
    character->RecoverMP(amount, GetMaxMP());
    // The result is the requested amount cut to a whole number, not the difference in MP.
    return static_cast<std::int32_t>(amount);
}

std::int32_t CBattleObj::SetHP(std::int32_t value) {
    if (character == nullptr) return 0;
    character->hp.Set(value);
    return GetHP();
}

std::int32_t CBattleObj::SetMP(std::int32_t value) {
    if (character == nullptr) return 0;
    character->mp.Set(value);
    return GetMP();
}

// --- statuses -----------------------------------------------------------------------------

StatusEntry* CBattleObj::InflictStatus(CMapMode& map, std::int32_t status, std::int32_t seconds, std::int32_t power,
                                       std::int32_t third, bool skipAutoSkill, bool mayRefresh, bool accumulate) {
    // Everything down to AddStatus only decides whether the status is refused or adjusts its
    // duration. A nullptr from these checks means the unit was not changed.
    if (character == nullptr || status < 0 || status >= kStatusCount) return nullptr;
    if ((StatusFlags(status) & kMayHitAbsent) == 0 &&
        (!IsPresent() || IsDown(false) || HasStatus(Status::kPetrified) || HasStatus(Status::kCarrying))) {
        return nullptr;
    }
    // skipAutoSkill passes this ward, and further down it also spares the unit the skill that
    // turns ailments deadly.
    if (!skipAutoSkill && character->HoldsAutoSkill(AutoSkill::kStatusProof)) return nullptr;

    // The old power has to be read before AddStatus changes the entry; the HP-up case below heals
    // only the difference.
    std::int32_t hpUpBefore = 0;
    if (status == Status::kHpUp) hpUpBefore = StatusPower(Status::kHpUp);
    // Each raising status is numbered 16 above the lowering one it opposes, and is refused while
    // that one is held. HP up is exempt, so it can stand beside HP down.
    if (status >= Status::kStrengthUp && status <= Status::kMpUp && status != Status::kHpUp &&
        HasStatus(status - 16)) {
        return nullptr;
    }
    if (status == Status::kPhoenix && (HasStatus(Status::kUnyielding) || HasStatus(Status::kUndead))) return nullptr;
    if (status == Status::kCarrying &&
        (HasStatus(Status::kGravity) || HasStatus(Status::kCarried) || GetElementRate(13) != 0)) {
        return nullptr;
    }
    if (status == Status::kReturn && IsHostile()) return nullptr;
    if (status == Status::kDeathSentence && !IsHostile() && g_GameRecord.orderStatus.IsOn(kOrderLongerDeathSentence))
        seconds += 15;
    // Whole-number division drops the remainder: 20 seconds become 6.
    if (status == Status::kNoEquipChange && !IsHostile() && g_GameRecord.orderStatus.IsOn(kOrderShorterEquipLock))
        seconds /= 3;

    std::int32_t kindOut = 0;
    GetKind(&kindOut);
    StatusEntry* entry = character->AddStatus(status, seconds, power, third, skipAutoSkill, mayRefresh, accumulate);
    if (entry == nullptr) return nullptr;

    const std::uint32_t kind = StatusKind(status);
    // HP is written directly, which works even when the status just added is petrification, under
    // which DamageHP and ApplyHPChange do nothing. The status's own effects below still run.
    if (kind != CStatusData::kGoodKind && !skipAutoSkill && character->HoldsAutoSkill(AutoSkill::kAilmentKills))
        character->hp.Set(0);
    // The mask has one bit per status number, so only numbers below 32 can be shifted in, and only
    // party units are tracked.
    if (kind == CStatusData::kBadKind && index >= 0 && index < kPartyUnitCount && status < 32)
        sufferedMask |= 1u << status;

    // With no valid skill number the kind is -1, which matches neither physical nor magic, so
    // paralysis and silence then cancel nothing.
    const std::int32_t skillKind =
        actionNumber >= 0 && actionNumber < kComSkillCount
            ? static_cast<std::int32_t>(g_ComSkillTable[static_cast<std::size_t>(actionNumber)].skillClass & 0xf)
            : -1;
    switch (status) {
    case Status::kPetrified:
        engagedFrames = -1;
        GiveUpDrop(map, *this, status, entry->power);
        ReleaseUnitLinks(map, index, true);
        [[fallthrough]];
    case Status::kSleep:
    case Status::kFaint:
    case Status::kMole:
    case Status::kCarrying:
        linkFlag = 1;
        CancelAction(map, true);
        break;
    // The action is cancelled here and again when one of these statuses leaves, in
    // OnStatusRemoved, so no action carries over the change of control in either direction.
    case Status::kBerserk:
    case Status::kConfusion:
    case Status::kDominated:
        CancelAction(map, true);
        break;
    case Status::kParalysis:
        if (skillKind == kPhysicalKind) CancelAction(map, true);
        break;
    case Status::kSilence:
        if (skillKind == kMagicKind) CancelAction(map, true);
        break;
    case Status::kDarkness:
        RemoveStatus(map, Status::kNightSight);
        break;
    // The other half of the pairing by 16: a lowering status takes off its raising partner, so 16
    // removes 32. An automatic status stays, because RemoveStatus refuses it.
    case 16: case 17: case 18: case 19: case Status::kMpDown:
        RemoveStatus(map, status + 16);
        break;
    case Status::kHpDown:
        // The maximum is asked for once the status is in place, and HP above it is cut down to it.
        if (GetHP() > GetMaxHP()) SetHP(GetMaxHP());
        break;
    case Status::kGravity: {
        // A flier comes down onto the ground under it; every unit held by
        // gravity lets go of its links and gives up a leap it was charging,
        // which it could not start under gravity either.
        const std::int32_t unitKind = GetKind(nullptr);
        if (unitKind >= 2 && (FindBlockAt(map, x, y, unitKind, false) >= 0 || IsAnchored(unitKind, map)))
            ApplyFieldEffect(map);
        ReleaseUnitLinks(map, index, false);
        if (actionNumber >= 0 && actionNumber < kComSkillCount &&
            (g_ComSkillTable[static_cast<std::size_t>(actionNumber)].effectMask & kLeapingAction) != 0) {
            CancelAction(map, true);
        }
        break;
    }
    case Status::kTaunt:
        // A taunt redirects only a unit that already has a target and is not in action state 2.
        if (targetSlot >= 0 && actionState != 2) {
            // The power is the taunter's slot. A negative one names nobody, so the taunt is taken
            // off and the caller gets nullptr.
            if (entry->power < 0) {
                RemoveStatus(map, Status::kTaunt);
                return nullptr;
            }
            const CBattleObj* current = UnitInSlot(map, targetSlot);
            const CBattleObj* taunter = UnitInSlot(map, entry->power);
            // The target moves only if the old target and the taunter are on the same side, so an
            // action meant for one side is not turned on the other.
            if (current != nullptr && taunter != nullptr && current->IsHostile() == taunter->IsHostile())
                SetTarget(entry->power);
        }
        break;
    case Status::kSteal:
        GiveUpDrop(map, *this, status, entry->power);
        break;
    case Status::kDispel:
        // This goes through RemoveStatus, so automatic statuses in the range stay and each removal
        // has its usual side effects.
        for (std::int32_t s = 32; s <= 63; ++s) RemoveStatus(map, s);
        break;
    // What the party learns of an enemy kind, on whichever side the unit
    // stands (a member's character keeps no information).
    case Status::kSeeThrough:
        character->OpenInfo(kInfoItem);
        character->OpenInfo(kInfoSecondItem);
        // The levels add up: power 1 opens pieces 13 and 14, power 2 adds 16, and power 3 adds 15.
        if (entry->power > 1) character->OpenInfo(kInfoSpecial);
        if (entry->power > 2) character->OpenInfo(kInfoRare);
        break;
    case Status::kSurvey:
        // Power 1 opens 0-8, 10-12 and 31-46, power 2 adds 18-30 and 47-54, and power 3 adds
        // 55-118. Pieces 9 and 13-17 are not opened by a survey.
        OpenInfoRange(*character, 0, 8);
        OpenInfoRange(*character, 10, 12);
        OpenInfoRange(*character, 31, 46);
        if (entry->power > 1) {
            character->OpenInfo(18);
            OpenInfoRange(*character, 19, 30);
            OpenInfoRange(*character, 47, 54);
        }
        if (entry->power > 2) OpenInfoRange(*character, 55, 118);
        break;
    case Status::kHpUp:
        // Raising the power from 100 to 150 heals 50. A refresh that brings no gain heals nothing,
        // since HealHP refuses amounts of 0 or less.
        HealHP(map, entry->power - hpUpBefore, 0);
        break;
    case Status::kEndure:
        // Endure and rage exclude each other, and the one put on last wins.
        RemoveStatus(map, Status::kRage);
        break;
    case Status::kRage:
        RemoveStatus(map, Status::kEndure);
        break;
    case Status::kUndead:
        SetMP(0);
        break;
    case Status::kFusion:
        SetHP(GetMaxHP());
        SetMP(GetMaxMP());
        OnFused(map, entry->power);
        break;
    case Status::kReturn:
        ResetBattleState(map);
        break;
    case Status::kForbidden:
        if (entry->power < kForbiddenItemFrom ? entry->power == actionNumber
                                              : entry->power - kFirstUseItemAction == useItemIndex) {
            CancelAction(map, true);
        }
        break;
    case Status::kAngelPower:
        pendingElement = entry->power;
        break;
    default:
        break;
    }

    // An ailment on a unit with the regeneration skill sets a regeneration amount. A skill value
    // of 20 becomes 10 for a faint, then 7 for a hostile unit under either order. Only the largest
    // amount is kept, so several ailments do not add up.
    if (status < 32 && ((kAilmentMask >> status) & 1u) != 0) {
        std::int32_t regeneration = GetSkillLevelValue(AutoSkill::kRegeneration).first;
        if (regeneration > 0) {
            if (status == Status::kFaint) regeneration /= 2;
            if (IsHostile() && (g_GameRecord.orderStatus.IsOn(kOrderHostileRegeneration) ||
                                g_GameRecord.orderStatus.IsOn(OrderState::kCorruption)))
                regeneration = regeneration * 3 / 4;
            largestRegeneration = std::max(largestRegeneration, regeneration);
        }
    }
    // The side effects may have taken the status off again.
    return character->FindStatus(status);
}

StatusEntry* CBattleObj::InflictStatusDefault(CMapMode& map, std::int32_t status) {
    if (status < 0 || status >= kStatusCount) return nullptr;
    const CStatusData& record = g_StatusTable[static_cast<std::size_t>(status)];
    // Defaults from the status table are subject to the unit's protective skills, may refresh an
    // entry already held, and do not accumulate.
    return InflictStatus(map, status, record.duration, record.power, record.thirdValue, false, true, false);
}

bool CBattleObj::RemoveStatus(CMapMode& map, std::int32_t status) {
    // False means that there is no character or that the status is automatic. True does not prove
    // the status was held; the side effects run only if the character reports a removal.
    if (character == nullptr || character->HasAutoStatus(status)) return false;
    if (character->RemoveStatus(status)) OnStatusRemoved(map, status, false);
    return true;
}

CBattleCharacter::StatusMap::iterator CBattleObj::RemoveAllStatuses(CMapMode& map,
                                                                    CBattleCharacter::StatusMap::iterator position,
                                                                    bool report) {
    // Takes off the single entry at position and returns the one after it; an automatic status is
    // skipped. The character must exist and position must point at an entry. The number is copied
    // first because the entry is gone once erased.
    const std::int32_t status = position->first;
    if (character->HasAutoStatus(status)) return std::next(position);
    const auto next = character->EraseStatusEntry(position);
    OnStatusRemoved(map, status, report);
    return next;
}

void CBattleObj::OnStatusRemoved(CMapMode& map, std::int32_t status, bool report) {
    switch (status) {
    case Status::kBerserk:
    case Status::kConfusion:
    case Status::kDominated:
        CancelAction(map, true);
        break;
    case Status::kDeathSentence:
        // A death sentence kills only when its removal is reported. RemoveStatus passes false, so
        // lifting it that way costs no HP.
        if (report) ApplyHPChange(map, 2147483647.0, true);
        break;
    case Status::kBlownAway:
        if (IsAnchored(GetKind(nullptr), map)) ApplyFieldEffect(map);
        break;
    default:
        break;
    }
}

std::int32_t CBattleObj::SetChargePercent(std::int32_t percent, bool fromCurrent) {
    const std::int64_t full = GetActionChargeTime();
    if (full == 0) return -1;
    // The sum runs in 64 bits, so a large counter times the percentage does not overflow. With a
    // full time of 200 and a counter of 100, 50 percent of the current charge sets 50 and returns
    // 25.
    const std::int64_t charge = (fromCurrent ? chargeCounter : full) * percent / 100;
    chargeCounter = static_cast<std::int32_t>(charge);
    return static_cast<std::int32_t>(charge * 100 / full);
}

// --- defeat ------------------------------------------------------------------------------

bool CBattleObj::GoDown(CMapMode& map) {
    // Returns false if the unit stays up through its stand-up skill and true if it falls; the
    // sound plays either way.
    PlaySound(kDownSound);
    // A held phoenix status keeps the stand-up unspent, leaving the revival to OnDefeated.
    if (standUpReady != 0 && !HasStatus(Status::kPhoenix) && map.battleCounter > -32 && character != nullptr &&
        character->HoldsAutoSkill(AutoSkill::kStandUp)) {
        // The chance is used up before the attempt, so a refused stand-up is spent as well.
        standUpReady = 0;
        // A stand-up the unit refuses (a ward against every status) is a
        // plain fall: the unit would otherwise lie at 0 HP with its links
        // and statuses held, neither standing nor gone down.
        if (ResolveStatus(map, nullptr, nullptr, *this, Status::kUnyielding, 100, 0, kForever, 100, 0, kForever))
            return false;
    }
    NotifyCondition(kFallEvent, 0);
    linkFlag = 1;
    ReleaseTauntAndCover(map, index);
    ReleaseUnitLinks(map, index, true);
    // A unit with the eternal status keeps all its statuses through the fall.
    if (character != nullptr && !HasStatus(Status::kEternal)) {
        // Removing one status may put on or take off others: gather the
        // numbers first, then remove each that is still there.
        std::array<std::int32_t, kStatusCount> held{};
        // The statuses are keyed by number and InflictStatus admits only numbers below
        // kStatusCount, so the array has a place for each.
        std::size_t count = 0;
        for (const auto& [status, entry] : character->statuses) held[count++] = status;
        for (std::size_t i = 0; i < count; ++i) {
            if ((StatusFlags(held[i]) & kOutlastsFall) != 0) continue;
            // The entry is looked up afresh because an earlier removal in this loop may already
            // have erased it, and an iterator kept from before would then be invalid.
            const auto position = character->statuses.find(held[i]);
            if (position != character->statuses.end()) RemoveAllStatuses(map, position, true);
        }
    }
    return true;
}

// Decides whether a defeat stands: false means the unit is back, true that it stays defeated. The
// phoenix status is tried first, then the immortal-hero skill, and only then may the unit leave
// the map.
bool CBattleObj::OnDefeated(double, double, double, CMapMode& map) {
    if (actionState != 2) {
        EndSupportAction(map);
        ResetActionFields();
    }
    if (character == nullptr) return true;
    if (HasStatus(Status::kPhoenix) && StatusPower(Status::kPhoenix) > 0) {
        // The heal takes its amount from the status's power, so it has to come before the status
        // is removed.
        ResolveHeal(map, nullptr, nullptr, *this, StatusPower(Status::kPhoenix), kReviveHeal, false, 1);
        RemoveStatus(map, Status::kPhoenix);
        // The heal can be refused, so the unit's state is checked afterwards. If it is still down,
        // the failure is logged and the immortal-hero skill gets its turn.
        if (IsPresent() && ((abilityFlags & kNeverDown) != 0 || GetHP() > 0 || HasStatus(Status::kUnyielding))) {
            AddUnitLog(map, *this, "不死鳥の加護により蘇った！", 0xff000080, 0xff800000, 0x2037);
            return false;
        }
        AddUnitLog(map, *this, "不死鳥の加護は届かなかった……", 0xff800000, 0xff000080, 0x2037);
    }
    if (character->HoldsAutoSkill(AutoSkill::kImmortalHero)) {
        // HP down goes first so that the maximum used for the recovery is no longer lowered by it.
        // The recovery calls the character directly and so skips the refusals in HealHP.
        RemoveStatus(map, Status::kHpDown);
        HpChange change;
        character->RecoverHP(GetMaxHP(), GetMaxHP(), change);
        map.AddMapLog("　人々の思いが不滅の英雄を望んでいる…！", 0xff0000ff, 0x8d7);
        ResolveStatus(map, nullptr, nullptr, *this, Status::kReturn, 100, 0, kForever, 100, 0, kForever);
        return false;
    }
    const bool partyUnit = index >= 0 && index < kPartyUnitCount;
    // An undead unit leaves the map even if it belongs to the party. Any other unit leaves only if
    // it is outside the party, is not awaiting revival and lacks the ability to stay.
    if (HasStatus(Status::kUndead) ||
        (!HasStatus(Status::kAwaitRevival) && !partyUnit && (abilityFlags & kStaysOnMap) == 0)) {
        active = 0;
        appearCounter = -1;
        fadeCounter = -1;
        downCounter = -1;
    }
    return true;
}

}  // namespace qm
