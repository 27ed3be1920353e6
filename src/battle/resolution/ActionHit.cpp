/*
 * Resolves one action against the units it reaches and then settles what it does to its own user.
 * A record looked up by action number gives a mask of effect kinds. Kinds read at fixed places
 * steer the flow, while the low ones go through a table of workers in ascending bit order. For
 * each unit the hit may first be redirected to a coverer or back to the actor, and only then do
 * the workers run. They share a context and the action's damage result, which later kinds are
 * gated on, so damage has to run before them.
 */
#include "battle/resolution/ActionHit.h"

#include <array>
#include <bit>
#include <span>
#include <vector>

#include "battle/core/Action.h"
#include "battle/core/ActionTargets.h"
#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/DamageResolution.h"
#include "battle/resolution/DefeatRewards.h"
#include "battle/resolution/HitResolution.h"
#include "battle/resolution/HealResolution.h"
#include "battle/resolution/StatusResolution.h"
#include "battle/resolution/Summons.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "platform/Random.h"
#include "platform/sound/GGSound.h"

namespace qm {

// A kind's parameter list as the skill table gives it, read in place.
using KindParams = std::span<const std::int32_t>;

using namespace hit_kinds;

namespace {

// Record flag-word bits.
constexpr std::uint32_t kCoverable = 0x100;
constexpr std::uint32_t kRepeatable = 0x1;  // with kCoverable: the double resolution and guidance
constexpr std::uint32_t kReflectable = 0x2;
// Takes the attacker away from the workers. LogActionUse tests the same bit of the record's class
// word to word its line without a user.
constexpr std::uint32_t kNoAttacker = 0x10;

constexpr std::int32_t kSleep = 0, kDarkness = 6, kFaint = 7, kReflect = 47, kGuidance = 54, kImmune = 58;
constexpr std::int32_t kCover = 59, kUnyielding = 71, kPierceReflect = 93;
constexpr std::int32_t kSkillDouble = 125, kSkillPierceReflect = 179, kSkillGuidance = 201;
constexpr std::int32_t kSoundReflect = 56, kSoundMiss = 26;
// A member's own counters are records 72 to 76, counted by index from 72.
constexpr std::int32_t kFirstMemberRecord = 72, kRecordHitsTaken = 75;

// One resolution's view of the kinds: who is resolved, who attacks, what the
// damage gave.
struct KindContext {
    CMapMode& map;
    CAction& action;
    // Null when the record carries kNoAttacker, so a worker that needs an attacker has to test it,
    // as Special does.
    CBattleObj* attacker;
    // The unit that finally takes the hit, which after cover or reflection is not the one that was
    // listed.
    CBattleObj& unit;
    std::int32_t reach;
    const CComSkillLevel& block;
    // The damage worker's answer as it came, defeat bit and all: the action
    // keeps it without its top bits, but the stop kind asks for the defeat.
    std::int32_t rawDamage = 0;
};

// Always ignores the damage result, NotNoEffect accepts -1 and above, and Landed accepts 0 and
// above. The result is set to 0 before each unit, so an action without damage kinds passes every
// gate.
enum class Gate { Always, NotNoEffect, Landed };

// A worker answers whether its kind counts as applied.
using Worker = bool (*)(KindContext& c, std::uint64_t kind, KindParams p);

// One worker can serve several bits. It gets the single kind being run and tells variants apart by
// it, as Damage does for kMpDamage.
struct KindRow {
    std::uint64_t bits;
    Worker worker;
    Gate gate;
};

bool Damage(KindContext& c, std::uint64_t kind, KindParams p) {
    const std::int32_t r = ApplyDamageEffect(c.map, &c.action, c.attacker, c.unit, kind == kMpDamage, c.reach, p);
    c.rawDamage = r;
    // A negative answer is kept whole because the gates tell -1 from lower values. Only a
    // non-negative one loses its top four bits, so that the action holds a plain amount. Zero
    // damage still counts as applied.
    c.action.damageResult = r >= 0 ? (r & 0x0fffffff) : r;
    return r >= 0;
}
bool Status(KindContext& c, std::uint64_t kind, KindParams p) {
    return ApplyStatusEffect(c.map, &c.action, c.attacker, c.unit, kind, p);
}
bool Heal(KindContext& c, std::uint64_t kind, KindParams p) {
    return ApplyHealEffect(c.map, &c.action, c.attacker, c.unit, kind == 0x10, c.reach, p) >= 0;
}
bool Cure(KindContext& c, std::uint64_t, KindParams p) {
    // The outcome of the cure is not looked at: once this kind runs, the unit cannot be shown as
    // missed.
    ApplyCureEffect(c.map, &c.action, c.attacker, c.unit, p);
    return true;
}
bool Charge(KindContext& c, std::uint64_t, KindParams p) {
    return ResolveChargeTime(c.map, &c.action, c.attacker, c.unit, p);
}
bool Release(KindContext& c, std::uint64_t, KindParams p) {
    return ApplyReleaseEffect(c.map, &c.action, c.attacker, c.unit, p);
}
bool Special(KindContext& c, std::uint64_t, KindParams) {
    // Without an attacker the result has nobody to come from.
    return c.attacker != nullptr &&
           c.action.ApplySpecialResult(c.map, *c.attacker, c.unit, c.action.level);
}
bool SetParameter(KindContext& c, std::uint64_t kind, KindParams p) {
    return ResolveParameterSet(c.map, &c.action, c.attacker, c.unit, kind == 0x400000, p);
}

// The kinds in the order they are taken, each with its worker and the damage
// result it needs.
constexpr std::array<KindRow, 8> kKindTable = {{
    {0x1 | 0x2, Damage, Gate::Always},
    {0x4 | 0x200 | 0x400 | 0x10000, Status, Gate::NotNoEffect},
    {0x8 | 0x10, Heal, Gate::Always},
    {0x20, Cure, Gate::Always},
    {0x40, Charge, Gate::Landed},
    {0x2000, Release, Gate::Always},
    {0x40000, Special, Gate::Always},
    {0x200000 | 0x400000, SetParameter, Gate::Landed},
}};

// Kinds handled at fixed places, such as kSummon or kOnUser, have no row. They give null here, and
// the caller skips them.
const KindRow* RowOf(std::uint64_t bit) {
    for (const KindRow& row : kKindTable)
        if ((row.bits & bit) != 0) return &row;
    return nullptr;
}

// With a damage result of -1 a status kind still runs but a charge kind does not. With -2 both are
// skipped, while heal and cure run regardless.
bool GateHolds(Gate gate, std::int32_t damageResult) {
    switch (gate) {
    case Gate::Always: return true;
    case Gate::NotNoEffect: return damageResult >= -1;
    case Gate::Landed: return damageResult >= 0;
    }
    return false;
}

// A unit without a character holds no skill, so the answer is false rather than a null access.
bool Holds(const CBattleObj& unit, std::int32_t skill) {
    return unit.character != nullptr && unit.character->HoldsAutoSkill(skill);
}
// Asked of the actor before any cost is applied and again of each unit before its workers run, in
// both cases only for kinds with kAwakeOnly.
bool CannotTakeNotice(const CBattleObj& unit) {
    return unit.HasStatus(kSleep) || unit.HasStatus(kDarkness) || unit.HasStatus(kFaint) || !unit.IsSighted();
}
// Zero HP alone is not enough: a unit with the never-down flag or the unyielding status still
// counts as standing and can still be sacrificed.
bool IsDownForSacrifice(const CBattleObj& unit) {
    return unit.GetHP() <= 0 && (unit.abilityFlags & CBattleObj::kNeverDown) == 0 && !unit.HasStatus(kUnyielding);
}
void Sound(std::int32_t number) {
    if (g_GameRecord.OptionWord(kSeVolumeWord) != 0) GGSound_Play(static_cast<unsigned>(number), false);
}
// The coverer named by the unit's cover status, when it can take the hit.
CBattleObj* CovererOf(const CMapMode& map, const CBattleObj& unit) {
    const StatusEntry* cover = unit.character != nullptr ? unit.character->FindStatus(kCover) : nullptr;
    if (cover == nullptr) return nullptr;
    CBattleObj* coverer = UnitInSlot(map, cover->power);  // null outside the table or for an empty slot
    // A coverer who is absent or down gives null, and the hit then stays on the unit itself.
    if (coverer == nullptr || coverer->IsAbsentOrDown(false)) return nullptr;
    return coverer;
}

}  // namespace

// Early returns give null but do not undo the steps already taken: the lent set is off even when
// there is no record, and the extra costs have been applied even when no target is found. Only a
// run that reaches the end clears firstResolution.
CBattleObj* ResolveActionHit(CAction& action, CMapMode& map, CBattleObj* given) {
    CBattleObj* actor = action.actor;
    if (actor == nullptr) return nullptr;
    ResolutionScope scope;
    // 1. The set the actor lends comes off the unit it was lent to.
    if (action.countsForRecord && actor->linkFlag != 0) {
        // The slot may be empty by now, in which case there is nothing to subtract from. The
        // granted set is cleared either way, so that a later call does not take it off twice.
        if (CBattleObj* lentTo = UnitInSlot(map, actor->targetSlot)) lentTo->received.Subtract(actor->granted);
        actor->granted.Clear();
    }
    // 2. The record.
    const CComSkillData* record = ActionRecord(action.actionNumber);
    if (record == nullptr || record->effectMask == 0) return nullptr;
    const std::uint64_t mask = record->effectMask;
    const std::uint32_t flagWord = record->skillClass;
    // A level the record does not have (a one-level skill asked for at level
    // 3) would read kinds without parameters and strike for nothing: it takes
    // the record's last level instead.
    const std::int32_t levelIndex =
        std::clamp(action.level, 1, std::clamp(record->levelCount, 1, kComSkillLevelCount)) - 1;
    const CComSkillLevel& block = record->levels[static_cast<std::size_t>(levelIndex)];
    // This comes before the cost steps, so an actor who cannot take notice gets no extra cost
    // applied.
    if ((mask & kAwakeOnly) != 0 && CannotTakeNotice(*actor)) return nullptr;
    const std::int32_t item = actor->useItemIndex;
    // The lists are read where the record keeps them; a use item that puts
    // its own values in a list needs a copy, made once per kind and call.
    std::array<EffectParams, 64> itemLists;
    std::uint64_t copied = 0;
    // Returns a view, not a copy, into either the record or itemLists. Both last for the whole
    // call, so the view may be handed to workers. A kind the record has no list for gives an empty
    // view when no item is in use, so readers check the size first.
    auto params = [&](std::uint64_t kind) -> KindParams {
        if (item <= 0) {
            const auto found = block.effectParams.find(kind);
            return found == block.effectParams.end() ? KindParams{} : KindParams{found->second.params};
        }
        // The position of the kind's single bit is its index: kind 0x20 gives 5. The matching bit
        // in copied marks that entry as filled, so a second unit reuses the list built for the
        // first.
        const auto bit = static_cast<std::size_t>(std::countr_zero(kind) & 63);
        if ((copied & (1ull << bit)) == 0) {
            itemLists[bit] = GetSkillEffectParams(block, kind, item);
            copied |= 1ull << bit;
        }
        return itemLists[bit];
    };

    // 3, 4. Costs and the field effect.
    bool missAllowed = true;
    CBattleObj* slotUnit = UnitInSlot(map, action.targetSlot);
    if ((mask & kExtraMpCost) != 0)
        action.mpCostRatio = ApplyExtraMpCost(map, &action, actor, slotUnit, params(kExtraMpCost));
    if ((mask & kExtraHpCost) != 0)
        action.hpCostRatio = ApplyExtraHpCost(map, &action, actor, slotUnit, params(kExtraHpCost));
    if ((mask & kFieldEffect) != 0) {
        map.AddMapLog("　フィールドが特殊な力に包まれた！", 0xff800000u, -1, 0);
        // Read from the record directly instead of through params, so a use item's own values do
        // not enter here.
        const auto found = block.effectParams.find(kFieldEffect);
        const KindParams field = found == block.effectParams.end() ? KindParams{} : KindParams{found->second.params};
        // The bits are ORed into the present option, so field effects already active stay on.
        map.SetMapOption(map.mapOption | static_cast<std::uint32_t>(field.empty() ? 0 : field[0]));
        missAllowed = false;
    }

    // 5. The units reached.
    ActionTargetList list{};
    std::int32_t count = 0;
    // Summoning is tested first, so a record with both kinds summons and does not launch. Neither
    // path collects targets, and a parameter the list lacks is passed as 0.
    if ((mask & kSummon) != 0) {
        const KindParams values = params(kSummon);
        CreatedUnits made{list, 0};
        count = ApplySummonEffect(map, action, actor, &made,
                                  SummonParams{values.size() > 0 ? values[0] : 0, values.size() > 1 ? values[1] : 0});
        missAllowed = false;
    } else if ((mask & kLaunch) != 0) {
        const KindParams values = params(kLaunch);
        CreatedUnits made{list, 0};
        count = LaunchOptions(map, action, actor, &made,
                              LaunchParams{values.size() > 0 ? values[0] : 0, values.size() > 1 ? values[1] : 0});
        missAllowed = false;
    } else {
        count = CollectEligibleTargets(action, list);
        if (count <= 0) return nullptr;
    }
    // Later steps index list up to count, so a worker's answer is held within the array and a
    // negative one becomes zero.
    count = std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(list.size()));
    if ((mask & kNeverMiss) != 0) missAllowed = false;
    // The chosen unit overwrites entry 0 and count drops to 1, so the rest of the function sees a
    // single target. A given unit need not be in the collected list, but it must pass the
    // exclusion test. When it fails, the costs have already been applied.
    if ((mask & kOneTarget) != 0 && count > 0) {
        if (given == nullptr) {
            list[0] = list[static_cast<std::size_t>(RandInt(count))];
        } else {
            if (IsTargetExcluded(*given, action.actionNumber, actor)) return nullptr;
            list[0] = given;
        }
        count = 1;
    }
    // With no units at all this starts false, so a summon that created nothing is not taken for a
    // sweep that missed everybody.
    bool allMissed = count > 0;

    // 6. Each unit.
    const bool doubled = (flagWord & kCoverable) != 0 && (flagWord & kRepeatable) != 0 &&
                         actor->character != nullptr && actor->character->GetAutoSkillLevel(kSkillDouble) > 0;
    bool damageRan = false;
    for (std::int32_t i = 0; i < count; ++i) {
        CBattleObj* listed = list[static_cast<std::size_t>(i)];
        if (listed == nullptr) continue;
        // Each repeat starts again from the listed unit, so cover and reflection are decided
        // afresh. A reflect status with power 1 turns back the first pass and is removed, and the
        // second pass then lands on the unit.
        for (int repeat = 0; repeat < (doubled ? 2 : 1); ++repeat) {
            CBattleObj* r = listed;
            CBattleObj* a = actor;
            listed->resolutionWords[1] = -1;  // pending immunity
            action.damageResult = 0;
            action.statusResult = {};
            bool missed = missAllowed;
            // For a kind on the user, the actor becomes the unit resolved and the listed unit its
            // attacker. This must precede the side test and the cover search, which work on the
            // swapped pair.
            if ((mask & kOnUser) != 0) std::swap(r, a);
            // Cover, the hits-taken record and reflection apply only between opposing sides, so a
            // heal on an ally is neither covered nor turned back.
            if (a != nullptr && a->IsHostile() != r->IsHostile()) {
                if ((flagWord & kCoverable) != 0) {
                    if (CBattleObj* coverer = CovererOf(map, *r)) {
                        if (map.unitSeam->IsAlive(*r)) {
                            double x = 0, y = 0;
                            r->GetDrawPosition(x, y);
                            ShowPopupText(map, "GUARD!", static_cast<std::int32_t>(x), static_cast<std::int32_t>(y),
                                          0xff8080ffu);
                        }
                        AddUnitLog(map, *r, "かばってもらった！", 0xff000080u, 0xff800000u, 0x203b);
                        // The popup and the log line above belong to the covered unit, so the
                        // switch comes after them. From here on the hit, the record count and any
                        // reflection concern the coverer.
                        r = coverer;
                    }
                }
                // The count goes to whoever stands in after cover, and it is taken before
                // reflection, so a hit that is then turned back still counts for the member.
                if (auto* player = dynamic_cast<CPlayerObj*>(r);
                    action.countsForRecord && player != nullptr && player->member != nullptr)
                    player->member->CountRecord(kRecordHitsTaken - kFirstMemberRecord, kRecordHitsTaken);
                if ((flagWord & kReflectable) != 0 && (mask & kNotReflectable) == 0 &&
                    !Holds(*actor, kSkillPierceReflect) && !actor->HasStatus(kPierceReflect) && r->character != nullptr) {
                    if (StatusEntry* reflect = r->character->FindStatus(kReflect)) {
                        Sound(kSoundReflect);
                        ShowUnitPopup(map, *r, "REFLECT!", 0xff0000ffu);
                        AddUnitLog(map, *r, "魔法を反射！", 0xff000080u, 0xff800000u, 0x202f);
                        if (--reflect->power <= 0) r->RemoveStatus(map, kReflect);
                        // Without kOnUser the attacker is the actor as well, so the workers then
                        // run with the actor on both ends. Cover is not searched again for the
                        // actor.
                        r = actor;
                    }
                }
            }
            // Cleared only after the side test above, which needs the attacker to tell whether the
            // hit crosses sides.
            if ((flagWord & kNoAttacker) != 0) a = nullptr;
            if (!((mask & kAwakeOnly) != 0 && CannotTakeNotice(*r))) {
                KindContext context{map, action, a, *r, 0, block, 0};
                // The range is measured from the actor to the unit left after redirection, even
                // when the context has no attacker.
                const SkillRange range = actor->GetActionRange(*r, map, action.actionNumber, action.level);
                context.reach = static_cast<std::int32_t>(range.max);
                // Ascending order puts both damage kinds, bits 0 and 1, ahead of the kinds gated
                // on their result. Bits above kLastWorkerKind, which is bit 22, are handled
                // elsewhere in this function and are skipped.
                for (int bit = 0; bit < 32; ++bit) {
                    const std::uint64_t kind = 1ull << bit;
                    if ((mask & kind) == 0 || kind > kLastWorkerKind) continue;
                    const KindRow* row = RowOf(kind);
                    if (row == nullptr || !GateHolds(row->gate, action.damageResult)) continue;
                    // One kind that applies is enough to clear the miss, even if the others fail.
                    if (row->worker(context, kind, params(kind))) missed = false;
                    if (kind == kDamage || kind == kMpDamage) {
                        damageRan = true;
                        // Tested on the raw answer because the action's copy has lost the defeat
                        // bit. With kStopUnlessHit, the remaining kinds run only when this damage
                        // defeated the unit. A hit that merely hurts ends the loop but is not a
                        // miss.
                        const std::int32_t res = context.rawDamage;
                        if ((mask & kStopUnlessHit) != 0 &&
                            (res < 0 || (res & kDamageDefeatedBit) == 0))
                            break;
                    }
                }
            }
            if (missed) {
                ShowUnitPopup(map, *r, "MISS!", 0xffb0b0b0u);
                AddUnitLog(map, *r, "ミス！", 0xff800000u, 0xff000080u, -1);
                Sound(kSoundMiss);
            } else {
                allMissed = false;
                r->NotifyCondition(10, static_cast<std::int32_t>(flagWord));
                // A positive value left in this word during the resolution becomes an immunity
                // status here, after the kinds have run, and is then reset so it is not granted
                // twice.
                if (r->resolutionWords[1] > 0) {
                    r->InflictStatus(map, kImmune, r->resolutionWords[1], 100, 0, false, true, false);
                    r->resolutionWords[1] = -1;
                }
            }
        }
    }
    // 7, 8. The actor's damage bookkeeping.
    if (!damageRan) actor->lastDamage = 0;
    if ((mask & kDamage) != 0) {
        const KindParams damage = params(kDamage);
        const std::uint32_t p = damage.size() > 1 ? static_cast<std::uint32_t>(damage[1]) : 0;
        if ((p & 0xf00) == 0x400) actor->lastDamage = 0;
        if ((p & 0xc000) != 0 && actor->character != nullptr) {
            // A use of guidance is spent once per action, however many units were hit. Doing it
            // before the next step keeps guidance gained from a miss from being charged by the
            // same action.
            if (StatusEntry* guidance = actor->character->FindStatus(kGuidance); guidance != nullptr) {
                if (--guidance->power <= 0) actor->RemoveStatus(map, kGuidance);
            }
        }
    }
    // 9. Guidance after a sweep that hit nobody.
    if (allMissed && (flagWord & kCoverable) != 0 && (flagWord & kRepeatable) != 0 && Holds(*actor, kSkillGuidance))
        ResolveStatus(map, &action, actor, *actor, kGuidance, 99999, 0, kDefaultCoefficient, 100, kDefaultCoefficient, 0);
    // 10. Sacrifice. A member who gives its life is given up: when it falls
    // it leaves the party for good and the others are restored.
    const bool outOfBattle = actor->active == 0 && actor->appearCounter < 0;
    if ((mask & kSacrifice) != 0 && !outOfBattle && !IsDownForSacrifice(*actor)) {
        // The mark goes on before the HP change, so that the fall it causes already finds the
        // member marked.
        if (auto* member = dynamic_cast<CPlayerObj*>(actor)) member->sacrificed = 1;
        actor->ApplyHPChange(map, 2147483647.0, true);
    }
    // 11. Consumables.
    if ((mask & kDrainConsumables) != 0) {
        // Runs once per action, not per unit, and even when count is 0; in that case, without
        // kOnUser, there is no unit to show the message on.
        DrainConsumableSlots(g_GameRecord);
        CBattleObj* shown = (mask & kOnUser) != 0 ? actor : (count > 0 ? list[0] : nullptr);
        if (shown != nullptr) {
            ShowUnitPopup(map, *shown, "ITEM LOST...", 0xffff00ffu);
            AddUnitLog(map, *shown, "消耗品が無くなった！", 0xff800000u, 0xff800000u, 0x2841);
        }
    }
    // 12. Taunts and covers that point at units which have left.
    for (std::int32_t i = 0; i < count; ++i)
        if (CBattleObj* u = list[static_cast<std::size_t>(i)]) ReleaseTauntAndCover(map, u->index);
    // 13.
    action.firstResolution = false;
    // This is the unit as listed, not the coverer or the actor that may have taken the hit in its
    // place.
    return count > 0 ? list[0] : nullptr;
}

}  // namespace qm
