// One frame of a unit's fight: it fades in or out, goes down and maybe stands
// up again, regenerates or loses HP and MP, ticks its statuses, feels the
// terrain and the map's hazard, and advances its action: while charging it
// walks into range and gathers charge until the action starts; while acting
// it waits the action's recovery out and then chooses again by its tactics.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "battle/core/ActionFactory.h"
#include "battle/resolution/DefeatRewards.h"
#include "battle/resolution/ElementRate.h"
#include "battle/resolution/HitResolution.h"
#include "field/map/MapMode.h"
#include "field/map/MapDataReader.h"
#include "field/objects/MoveRules.h"
#include "field/tactics/TacticsCondition.h"
#include "field/units/BattleObj.h"
#include "game/character/OrderStatus.h"
#include "field/units/UnitStatusIds.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "platform/Random.h"
#include "platform/sound/GGSound.h"

namespace qm {
namespace {

using namespace unit_ids;

// The character's states the turn reads, by the statuses that give them.
constexpr std::int32_t kQuickCharge = 60;   // 瞬迅: charge twice as fast
constexpr std::int32_t kPoison = 3;
constexpr std::int32_t kQuickCast = 51;     // 早口
constexpr std::int32_t kFastMove = 50;      // 高速移動
constexpr std::int32_t kMercy = 56;         // 慈愛: HP flows back by its power

namespace Skill {
constexpr std::int32_t kNoHealing = 28;
constexpr std::int32_t kLateRevival = 115;
constexpr std::int32_t kFaintBreath = 155;  // HP and MP drawn afresh every second
constexpr std::int32_t kDecay = 156;
constexpr std::int32_t kMpUpkeep = 158;
constexpr std::int32_t kChargeCut = 15;
constexpr std::int32_t kPoisonWard = 25;
constexpr std::int32_t kRegenerationLevel = 104;
}  // namespace Skill

// Ability flag bits.
constexpr std::uint32_t kKeepsMinimum = 0x1;
constexpr std::uint32_t kKeepsMaximum = 0x2;
// Lets a hostile unit try its rule on other targets when it loses one, as units of the party's
// side do.
constexpr std::uint32_t kRetargetsAsFriend = 0x4;
// The unit evaluates its tactics once more when its charge is full, and may still change its mind.
constexpr std::uint32_t kRethinksBeforeStart = 0x8;
// The lazy soul's bit: out of range the unit's patience runs out five times
// as fast.
constexpr std::uint32_t kShortPatience = 0x800;
constexpr std::uint32_t kNoIdleSway = 0x1000;
// Body flag bit: the unit walks above the ground and feels no terrain. It
// also makes the unit give up five times as fast when out of range.
constexpr std::uint32_t kBodyAboveGround = 0x800;

// Action record target-word bits: what the target must be.
constexpr std::uint32_t kRevivalKind = 0x10000;
constexpr std::uint32_t kOnPetrified = 0x20000;
constexpr std::uint32_t kOnPresent = 0x80000;
constexpr std::uint32_t kOnMachine = 0x1000000;
// Action record class-word bits: the medium (a spell, an item).
constexpr std::uint32_t kSpeedByQuickCast = 0x2;
constexpr std::uint32_t kSpeedBySkill = 0x4;
// Kind-mask bits.
constexpr std::uint64_t kBlockedByWall = 0x8000;
constexpr std::uint64_t kKeepsWalking = 0x800000;
constexpr std::uint64_t kLeapingAction = 0x8000000;

constexpr std::int32_t kTerrainStepActionNumber = 261;
constexpr std::int32_t kGroundActionNumber = 6;
constexpr std::int32_t kLiftSound = 33;
// Limits the start of the way down: 34 steps of 24 make a height of 816.
constexpr std::int32_t kLiftCap = 34;
constexpr double kLiftStep = 24.0;
// Frames in a row out of range before a charge is dropped; an impatient unit adds 5 a frame and
// gets there after 96.
constexpr std::int32_t kGiveUpFrames = 480;
constexpr std::uint32_t kRegenerationHeal = 0x50000000;
constexpr std::uint32_t kRevivalWaitHeal = 0x32000000;
constexpr std::uint32_t kLateRevivalHeal = 0x62000000;
constexpr std::int32_t kLateRevivalFrames = 3600;
// The excess is divided by this: with a maximum of 1000, HP of 1107.2 become 1100 in one step.
constexpr double kExcessDecay = 1.072;

// Map option bits.
constexpr std::uint32_t kHazardByDayOnly = 0x100000;
// The same two bits by which CanUseAction bars physical and magic actions to the party's side;
// they have to stay equal.
constexpr std::uint32_t kNoPhysicalCharge = 0x10;
constexpr std::uint32_t kNoMagicCharge = 0x20000000;

// Auto-skill effect keys and how they combine.
constexpr std::int32_t kPeaceRegeneration = 0x800;
constexpr std::int32_t kBattleRegeneration = 0x700;
constexpr std::int32_t kHpFlowUp = 0x6e00;
constexpr std::int32_t kHpFlowDown = 0x6f00;
constexpr std::int32_t kSecondAction = 0x1700;
constexpr std::int32_t kChargeBoost = 0x2800;
constexpr int kMaximum = 0;
constexpr int kSum = 2;
constexpr int kOr = 3;

std::int32_t JobOf(const CBattleObj& unit) {
    return unit.character != nullptr && unit.character->jobRecord != nullptr ? unit.character->jobRecord->id : -1;
}

const CComSkillData* Record(std::int32_t action) {
    if (action < 0 || action >= kComSkillCount) return nullptr;
    return &g_ComSkillTable[static_cast<std::size_t>(action)];
}

// v x 100 / (100 - cut), a divisor of 0 counting as 1.
std::int32_t Quicken(std::int32_t v, std::int32_t cut) {
    // A cut of 40 turns 60 into 60 * 100 / 60 = 100. The division drops the rest: 50 with a cut of
    // 30 gives 71.
    std::int32_t divisor = 100 - cut;
    if (divisor == 0) divisor = 1;
    return v * 100 / divisor;
}

void PlayEffectSound(std::int32_t number) {
    if (g_GameRecord.OptionWord(kSeVolumeWord) != 0) GGSound_Play(static_cast<unsigned>(number), false);
}

// The battle lingers while the counter runs below 0: -31 still counts as battle, -32 is peace.
// StatusTicksNow uses the same limit.
bool InBattle(const CMapMode& map) { return map.battleCounter > -32; }

// Nearest first. Distances closer than a pixel squared count as equal (the
// difference is truncated); equal ones keep the order of their slots.
void SortByDistance(TacticsCandidateList& list, std::int32_t count) {
    const auto before = [](const TacticsCandidate& a, const TacticsCandidate& b) {
        // Distances 100.2 and 100.9 differ by less than 1, so the lower slot goes first; 99.5 and
        // 101.0 truncate to -1 and the nearer one wins.
        const std::int32_t difference = static_cast<std::int32_t>(a.distance - b.distance);
        if (difference != 0) return difference < 0;
        const std::int32_t slotA = a.unit != nullptr ? a.unit->index : 0;
        const std::int32_t slotB = b.unit != nullptr ? b.unit->index : 0;
        return slotA < slotB;
    };
    // An insertion sort over the first count entries; what lies behind them in the list is left
    // alone.
    for (std::int32_t i = 1; i < count; ++i) {
        const TacticsCandidate entry = list[static_cast<std::size_t>(i)];
        std::int32_t j = i;
        for (; j > 0 && before(entry, list[static_cast<std::size_t>(j - 1)]); --j)
            list[static_cast<std::size_t>(j)] = list[static_cast<std::size_t>(j - 1)];
        list[static_cast<std::size_t>(j)] = entry;
    }
}

}  // namespace

// Runs the numbered steps in order, and each early return decides which later steps the unit
// misses this frame. The result is -1 when the frame ends before the walking, else what
// CMoveObj::Update returns.
std::int32_t CBattleObj::Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) {
    const bool frozen = held != 0;
    // 1. Timers.
    hpFlow = 0.0;
    // Both run before any return, so they also count on held frames and while the unit is down or
    // inactive.
    --countdown;
    --targetMarkCountdown;
    // 2. Fading out, or appearing.
    if (active == 0) {
        // Fading out has precedence over appearing. When the count reaches 16 it becomes -1, and
        // from then on the unit stays out until appearCounter is no longer negative.
        if (fadeCounter >= 0) {
            if (++fadeCounter >= 16) fadeCounter = -1;
            return -1;
        }
        if (appearCounter < 0) return -1;
        // Started at 0, the count takes 16 frames that end here; on the 17th the unit turns active
        // and goes on with the rest of this same frame.
        if (++appearCounter <= 16) return -1;
        active = 1;
    }
    // 3. The ground under the unit.
    std::int32_t terrain = -2;
    if (GetKind(nullptr) < 2 && (bodyFlags & kBodyAboveGround) == 0)
        terrain = map.GetTerrainKind(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    // 4. A unit bound to its summoner falls with it.
    if ((abilityFlags & kBoundToLink) != 0 && owner != nullptr && owner->IsDownNow() &&
        character != nullptr) {
        // Done ahead of the down check below, so the bound unit can start going down in this
        // frame.
        character->hp.Set(0);
    }
    // 5. Down.
    if (IsDownNow()) {
        // The fall also runs on held frames. The counter rests at -1 while the unit is up, so
        // GoDown comes on the second frame down, and OnDefeated 31 frames later.
        if (downCounter <= 32) {
            ++downCounter;
            if (downCounter == 1) GoDown(map);
            if (downCounter == 32) OnDefeated(cameraX, cameraY, zoom, map);
            return -1;
        }
        if (frozen) return -1;
        // From here the counter grows on unheld frames alone and times both revivals. The
        // remainder 59 is first met at a count of 91 and then once in 60 frames.
        ++downCounter;
        height = 0.0;
        if (character != nullptr && (downCounter - 32) % 60 == 59 && HasStatus(Status::kAwaitRevival) &&
            RandInt(100) < StatusPower(Status::kAwaitRevival) && character->HoldsAutoSkill(Skill::kNoHealing)) {
            ResolveHeal(map, nullptr, nullptr, *this, GetMaxHP(), kRevivalWaitHeal, false, 1);
            RemoveStatus(map, Status::kAwaitRevival);
            ResetCondition();
        }
        if (character != nullptr && character->HoldsAutoSkill(Skill::kLateRevival)) TryLateRevival(map);
        return -1;
    }
    // 6. Up.
    downCounter = -1;
    ReleaseTauntAndCover(map, index);
    // 7. Lift of a leaping action.
    const CComSkillData* record = Record(actionNumber);
    // The rise waits for the first gathered charge. That frame sets the counter to 0 with the
    // sound, and later ones add a step each; a rising unit is not capped.
    if (actionState == 1 && chargeCounter > 0 && record != nullptr && (record->effectMask & kLeapingAction) != 0) {
        if (liftCounter < 0) {
            liftCounter = 0;
            PlayEffectSound(kLiftSound);
        } else {
            ++liftCounter;
        }
    } else if (liftCounter >= 0) {
        // The way down starts from at most the cap.
        liftCounter = liftCounter > kLiftCap ? kLiftCap : liftCounter - 1;
        if (liftCounter < 0) extraHeight = 0.0;
    }
    // Ten steps give a height of 240. On the way down a counter of 50 is first set to 34, then
    // loses one a frame, and the height is cleared when it drops below 0.
    if (liftCounter >= 0) extraHeight = liftCounter * kLiftStep;
    // 8. HP above the maximum.
    if (character != nullptr) {
        const double maximum = GetMaxHP();
        const double hp = character->hp.Get();
        if (hp > 0) standUpReady = 1;
        if (hp > maximum) {
            // Under this order a unit of the party's side keeps HP above its maximum for a while:
            // the excess shrinks on every sixth map frame and not while held. Otherwise the HP are
            // cut to the maximum at once.
            if (!IsHostile() && OrderEffectOn(OrderState::kHpAboveMaximum)) {
                if (map.mapFrameCounter % 6 == 0 && !frozen) character->hp.Set((hp - maximum) / kExcessDecay + maximum);
            } else {
                character->hp.Set(maximum);
            }
        }
    }
    // 9. Petrified.
    if (HasStatus(Status::kPetrified)) return -1;
    if (frozen) {
        // 10. Held frame: only the engaged frames count.
        if (engagedFrames >= 0 && (++engagedFrames) % 32 == 31) engagedFrames = -1;
    } else {
        // 11. A new ground.
        if (character != nullptr && terrain != character->terrainKind) {
            // Stored before the parameters are computed again, so that they can follow the new
            // ground.
            character->terrainKind = terrain;
            character->ComputeBaseParams(false);
            const CFieldData* field =
                terrain >= 0 && terrain < kFieldKindCount ? &g_FieldTable[static_cast<std::size_t>(terrain)] : nullptr;
            // Hostile units get the recomputed parameters but none of the ground's own effects; a
            // terrain of -2 has no field record and clears those effects too.
            if (field != nullptr && !IsHostile()) {
                if (const FieldAttribute* step = field->FindAttribute(kTerrainStepAction))
                    CreateAction(map, this, kTerrainStepActionNumber, step->value, index, 0, 1, 1);
                // Points into the field table and is kept between frames: step 12 reads it each
                // time until the ground changes.
                terrainAttribute = field->FindAttribute(kTerrainDamage);
                const FieldAttribute* facing = field->FindAttribute(kTerrainFacing);
                terrainFacing = facing != nullptr ? facing->value : -1;
            } else {
                terrainAttribute = nullptr;
                terrainFacing = -1;
            }
        }
        // 12. The field's own step.
        if (!map.IsBusy() && character != nullptr) {
            // Comes first because poison writes into hpFlow, which step 1 set to 0; the hazard,
            // the terrain and the regeneration then add to the same sum.
            TickStatuses(map);
            const bool inBattle = InBattle(map);
            // Asked again although step 9 has let the unit pass, since a terrain action or the
            // ticking statuses may have changed it in between.
            const bool petrified = HasStatus(Status::kPetrified);
            if (map.mapFrameCounter % 6 == 0) {
                double percent = 0.0;
                if (!inBattle) {
                    // At peace the skill sum counts tenfold: a sum of 3 gives 30 percent of the
                    // recovery factor on every sixth frame, against 3 percent from the same sum in
                    // battle.
                    percent = 10.0 * character->GetAutoSkillEffect(kPeaceRegeneration, kSum).first;
                } else {
                    percent = character->GetAutoSkillEffect(kBattleRegeneration, kSum).first;
                    if (character->HoldsAutoSkill(Skill::kMpUpkeep)) SpendMP(0.2);
                }
                if (!petrified) {
                    const double before = character->mp.Get();
                    character->RecoverMP(GetRecoveryFactor() * percent / 100.0, GetMaxMP());
                    // HP follow the MP that really went in: 2 MP added at a maximum HP of 500
                    // bring 500 * 2 * 0.01 = 10 HP. At full MP nothing is added, and so no HP
                    // either.
                    const double added = character->mp.Get() - before;
                    if (added > 0 && IsPresent() && !IsDownNow() && GetHP() > 0) {
                        HpChange change;
                        character->RecoverHP(GetMaxHP() * added * 0.01, GetMaxHP(), change);
                    }
                }
            }
            // Hazard and terrain damage spare hostile units and units bound to their summoner.
            if (!IsHostile() && (abilityFlags & kBoundToLink) == 0) {
                const double factor = OrderEffectOn(OrderState::kHalfTerrainDamage) ? 0.5 : 1.0;
                bool flag = true;
                hpFlow -= GetHazardDamage(map.mapOption, flag) * factor;
                // The attribute stores its element plus one, so a flag of 0 becomes -1 and the
                // amount is taken without an element rate.
                if (const auto* attribute = static_cast<const FieldAttribute*>(terrainAttribute))
                    hpFlow -= GetElementDamage(attribute->value, attribute->flag - 1, flag) * factor;
            }
            const std::int32_t regeneration = GetSkillLevelValue(Skill::kRegenerationLevel).first;
            // The regeneration skill replaces the other flows: with it neither the up and down
            // effects nor the mercy status are counted.
            if (regeneration > 0) {
                hpFlow += regeneration;
            } else {
                hpFlow += character->GetAutoSkillEffect(kHpFlowUp, kSum).first -
                          character->GetAutoSkillEffect(kHpFlowDown, kSum).first;
                if (!character->HoldsAutoSkill(Skill::kNoHealing) && HasStatus(kMercy)) hpFlow += StatusPower(kMercy);
            }
            // One tenth of the sum takes effect per frame: a flow of 30 heals 3 HP. Gains and
            // losses are set off against each other first, so one call of either kind is made.
            if (hpFlow > 0)
                HealHP(map, hpFlow * 0.1, kRegenerationHeal);
            else if (hpFlow < 0)
                ApplyHPChange(map, -hpFlow * 0.1, true);
            if (map.mapFrameCounter % 60 == 0) {
                const AutoSkillEffect second = character->GetAutoSkillEffect(kSecondAction, kMaximum);
                if (second.second > 0) CreateAction(map, this, second.first, second.second, index, 0, 0, 0);
                if (character->HoldsAutoSkill(Skill::kFaintBreath)) {
                    // The + 1 keeps both values above 0, so this draw does not bring the unit
                    // down.
                    character->hp.Set(RandInt(GetMaxHP() - 1) + 1);
                    character->mp.Set(RandInt(GetMaxMP() - 1) + 1);
                }
                if (character->HoldsAutoSkill(Skill::kDecay)) {
                    const std::int32_t base = static_cast<std::int32_t>(character->maxHp.Get());
                    // The power is a hundredth of the maximum HP, at least 1: 3450 gives 34, 80
                    // gives 1.
                    InflictStatus(map, Status::kHpDown, 99999, std::max(base, 100) / 100, 0, false, true, false);
                }
            }
        }
        // 13. Vanished (the flag the drawing leaves the unit out by; hidden
        // units are only drawn blinking and go on as usual): only the acting
        // goes on.
        if (IsVanished()) {
            // A vanished unit does not charge, but its recovery runs on, so it can finish an
            // action it had started.
            if (actionState == 2) UpdateActing(map, cameraX, cameraY, zoom);
            return CMoveObj::Update(cameraX, cameraY, zoom, map, 0);
        }
        // 14. The action.
        if (actionState == 1) {
            UpdateCharging(map, cameraX, cameraY, zoom);
        } else if (actionState == 2) {
            UpdateActing(map, cameraX, cameraY, zoom);
        } else {
            // An idle unit sways nowhere; one bound to its summoner gets its wanderX back right
            // after.
            wanderX = 0;
            wanderY = 0;
            wanderByte = 0;
            if ((abilityFlags & kBoundToLink) != 0) wanderX = 1;
        }
    }
    // 15. Carried by another unit.
    if (const StatusEntry* carried = character != nullptr ? character->FindStatus(Status::kCarrying) : nullptr) {
        // The power of the status is the slot of the unit whose place is taken over. This comes
        // after the action step and instead of walking; if the slot is empty, the unit walks as
        // usual.
        if (const CBattleObj* carrier = UnitInSlot(map, carried->power)) {
            direction = carrier->direction;
            x = carrier->x;
            y = carrier->y;
            height = std::trunc(carrier->height);
            poseFrame = 3;
            // Sets the unit beside its carrier by the carrier's direction: with the carrier at
            // (100, 100), direction 0 gives (84, 99) and direction 2 gives (116, 99).
            switch (carrier->direction) {
            case 0: x -= 16; y -= 1; break;
            case 1: y -= 16; break;
            case 2: x += 16; y -= 1; break;
            default: y += 12; break;
            }
            return -1;
        }
    }
    // 16. Walking.
    const std::int32_t result = CMoveObj::Update(cameraX, cameraY, zoom, map, held);
    // Applied after walking, so the ground's facing wins over any direction set there.
    if (terrainFacing >= 0) direction = terrainFacing;
    return result;
}

// One frame of charging. With a valid target the unit keeps its range, gathers charge and starts
// the action once there is enough. With a lost target it first tries the same rule on others and
// then, if none fits, drops the action and evaluates its tactics.
void CBattleObj::UpdateCharging(CMapMode& map, double cameraX, double cameraY, double zoom) {
    const CComSkillData* record = Record(actionNumber);
    CBattleObj* target = UnitInSlot(map, targetSlot);
    if (targetSlot < 0 || actionNumber < 0 || record == nullptr) {
        actionState = 0;
        return;
    }
    // What the target must be (down, petrified, present, a machine) is in the
    // target word; the flag word's high bits are only the glow colour.
    const std::uint32_t flags = record->targetRule;
    bool valid = target != nullptr && target->active != 0;
    if (valid) {
        // The first matching bit decides and the later ones are not asked, so an action with the
        // revival bit does not need a target that could otherwise be aimed at.
        if ((flags & kRevivalKind) != 0)
            valid = target->IsDownNow() || target->HasStatus(Status::kUnyielding);
        else if ((flags & kOnPetrified) != 0)
            valid = target->HasStatus(Status::kPetrified);
        else if ((flags & kOnPresent) != 0)
            valid = target->IsPresent();
        else  // any other action needs a target it may still aim at, as its choice did
            valid = !target->CannotBeTargeted() &&
                    ((flags & kOnMachine) == 0 || JobOf(*target) == 122 || JobOf(*target) == 260);
        // Units in the party's slots also lose a target that they can no longer see.
        if (index < kPartyUnitCount && !target->IsVisible()) valid = false;
    }
    if (valid) {
        ++engagedFrames;
        const SkillRange range = GetActionRange(*target, map, actionNumber, levelBlock);
        // Sets the goal for the walking that step 16 does later in this frame; the range test
        // below still uses the present position.
        KeepRange(map, static_cast<std::int32_t>(target->x), static_cast<std::int32_t>(target->y), range.max,
                  range.min);
        bool inRange = IsInRange(target->x, target->y, range.max, range.min, 16.0);
        // An action that walls block counts as out of range when a block stands between, even at
        // the right distance. The unit then charges as one out of range would and its patience
        // runs.
        if ((record->effectMask & kBlockedByWall) != 0 && inRange) {
            double angle = 0.0, rate = 0.0;
            const bool drifting = GetForcedDrift(angle, rate);
            if (FindBlockAt(map, target->x, target->y, GetKind(nullptr), drifting) >= 0) inRange = false;
        }
        // Charge.
        if (inRange || (!IsHostile() && OrderEffectOn(OrderState::kChargeOutOfRange))) {
            // The charge of one frame starts from param6 and is then changed step by step in whole
            // numbers, so each division drops its rest before the next step.
            std::int32_t v = GetEffectiveParam6();
            if (HasStatus(kQuickCharge)) v *= 2;
            // The speed-ups go by the medium, which the class word holds.
            const std::uint32_t medium = record->skillClass;
            if ((medium & kSpeedByQuickCast) != 0 && HasStatus(kQuickCast)) v = Quicken(v, StatusPower(kQuickCast));
            const AutoSkillEffect boost = character->GetAutoSkillEffect(kChargeBoost, kOr);
            // Here second is the mask of media the boost applies to and first is the cut; a boost
            // for other media does nothing.
            if ((static_cast<std::uint32_t>(boost.second) & medium) != 0) v = Quicken(v, boost.first);
            if ((medium & kSpeedBySkill) != 0) v = Quicken(v, GetSkillLevelValue(Skill::kChargeCut).first);
            if (HasStatus(kFastMove)) {
                const StatusEntry* entry = character->FindStatus(kFastMove);
                // The source of this status shifts the divisor: -50 halves it and doubles the
                // charge, while 25 makes 100 into 80.
                std::int32_t divisor = entry->source + 100;
                if (divisor == 0) divisor = 1;
                v = v * 100 / divisor;
            }
            if (!IsHostile() && !InBattle(map) && OrderEffectOn(OrderState::kDoubleSpeedAtPeace)) v *= 2;
            // Reached out of range by the order alone; such a charge grows at half speed.
            if (!inRange) v /= 2;
            chargeCounter += v;
        }
        const std::int32_t needed = GetActionChargeTime();
        if (!inRange) {
            // The lazy soul gives up five times as fast; so does a body that
            // walks above the ground.
            const bool impatient = (abilityFlags & kShortPatience) != 0 || (bodyFlags & kBodyAboveGround) != 0;
            waiting += impatient ? 5 : 1;
            if (waiting >= kGiveUpFrames) {
                // Forced, since a locked charge would otherwise refuse and the unit would wait on
                // without end.
                CancelAction(map, true);
                return;
            }
        } else {
            waiting = 0;
            // KeepRange does nothing while inView is 0, so the goal is set here instead, until the
            // unit has come near enough to the view.
            if (inView == 0 && mayMove != 0) {
                SetGoal(&map, target->x, target->y, range.max, range.min);
                wanderByte = 0;
                wanderFrame = 0;
                inView = IsNear(cameraX, cameraY, zoom, 0.5) ? 1 : 0;
            }
            if (target == this) {
                // There is nothing to sway around when the unit aims at itself.
                wanderX = 0;
                wanderY = 0;
            } else if (animationCounter % 8 == 0 && wanderByte == 0 && (abilityFlags & kNoIdleSway) == 0) {
                if (!InBattle(map)) {
                    wanderX = 0;
                    wanderY = 0;
                } else {
                    // One axis at a time: each is drawn while the other is 0. The draw of -3 to 3
                    // times 0.4 is truncated, so 3 gives 1, -3 gives -1 and everything between
                    // gives 0.
                    if (wanderX == 0 && RandInt(8) == 0) wanderY = static_cast<std::int32_t>((RandInt(7) - 3) * 0.4);
                    if (wanderY == 0 && RandInt(8) == 0) wanderX = RandInt(4) < 2 ? 1 : 0;
                }
            }
        }
        // The start: a charge gathered out of range (a party unit under the
        // switch that charges anywhere) starts the action where it stands.
        if (chargeCounter > needed) {
            if ((abilityFlags & kRethinksBeforeStart) != 0) {
                const std::int32_t before = actionNumber;
                EvaluateTactics(map, false, cameraX, cameraY, zoom);
                // Another action was committed, so the full charge is no longer meant for it; the
                // unit comes back here next frame with the new one.
                if (actionNumber != before) return;
            }
            StartAction(map);
        }
        return;
    }
    // Lost target: the rule tries another, else the unit chooses afresh.
    bool committed = false;
    const CTacticsSet* set = GetActiveTactics();
    // Hostile units without the bit skip this and go straight to a fresh choice, as does a unit
    // whose action came from no rule of its set.
    if ((!IsHostile() || (abilityFlags & kRetargetsAsFriend) != 0) && ruleIndex >= 0 && set != nullptr &&
        ruleIndex < kTacticsSlotCount) {
        // Lifts the support but keeps its values, since CommitTacticsRule puts them back on the
        // old target before it settles them.
        ResetGrantedSet(map, false);
        const TacticsSlot& rule = set->slots[static_cast<std::size_t>(ruleIndex)];
        const TacticsActor actor = MakeTacticsActor(*this);
        const CComSkillData* ruleRecord = Record(GetTacticsActionId(&actor, rule));
        const std::uint32_t side = ruleRecord != nullptr ? ruleRecord->targetRule : 0;
        // Some target settings are not tried on another unit: 1 for an action on allies, 0 or 3
        // for one on enemies.
        const bool givesUp = ((side & CComSkillData::kSideAllies) != 0 && rule.target == 1) ||
                             ((side & CComSkillData::kSideEnemies) != 0 && (rule.target == 0 || rule.target == 3));
        if (!givesUp) {
            TacticsCandidateList list;
            std::int32_t count = CollectCandidates(map, cameraX, cameraY, zoom, list);
            // Sorted so that the loop below tries near candidates before far ones and stops at the
            // first that commits.
            SortByDistance(list, count);
            count = FilterByTargetSide(rule, list, count);
            count = FilterByActionTarget(rule, list, count);
            const std::int32_t tried = ruleIndex;
            for (std::int32_t i = 0; i < count && !committed; ++i) {
                const CBattleObj* unit = list[static_cast<std::size_t>(i)].unit;
                // With check set, a unit that the action would not affect is refused and the next
                // one is tried.
                if (unit != nullptr) committed = CommitTacticsRule(map, unit->index, tried, false, true);
            }
        }
    }
    if (!committed) {
        // Asked not to evaluate, because the evaluation follows below, once the rule index and any
        // locked charge are cleared.
        AbortAction(cameraX, cameraY, zoom, map, false, false);
        ruleIndex = -2;
        while (IsLockedCharging()) CancelAction(map, true);
        EvaluateTactics(map, false, cameraX, cameraY, zoom);
    }
}

// The recovery after the start: the unit still keeps its range, and chargeCounter, which
// StartAction set to 0, now counts up to the action's waiting time.
void CBattleObj::UpdateActing(CMapMode& map, double cameraX, double cameraY, double zoom) {
    // Ends at the next count that is one short of a multiple of 32: from 0 it stops at 31, from 40
    // at 63. A value of -1 stays off.
    if (engagedFrames >= 0 && (++engagedFrames) % 32 == 31) engagedFrames = -1;
    lastAction = actionNumber;
    lastActionFrame = map.mapFrameCounter;
    CBattleObj* target = UnitInSlot(map, targetSlot);
    if (IsAvailable() && target != nullptr) {
        const SkillRange range = GetActionRange(*target, map, actionNumber, levelBlock);
        KeepRange(map, static_cast<std::int32_t>(target->x), static_cast<std::int32_t>(target->y), range.max,
                  range.min);
    }
    wanderByte = 0;
    wanderX = 0;
    wanderY = 0;
    std::int32_t v = GetEffectiveParam6();
    const CComSkillData* record = Record(actionNumber);
    // Of the speed-ups used while charging, the skill cut is the one that also shortens the
    // recovery.
    if (record != nullptr && (record->skillClass & kSpeedBySkill) != 0)
        v = Quicken(v, GetSkillLevelValue(Skill::kChargeCut).first);
    chargeCounter += v;
    // With a param6 of 100 and a waiting time of 1000 this takes 11 frames, since 1000 itself is
    // not enough. The clearing keeps the MP spent and lets the unit choose its next action.
    if (character != nullptr && chargeCounter > character->GetSkillWaitTime(actionNumber, levelBlock))
        ClearActionState(map, true, cameraX, cameraY, zoom);
}

void CBattleObj::KeepRange(CMapMode& map, std::int32_t targetX, std::int32_t targetY, double maximum,
                           double minimum) {
    if (inView == 0) return;
    if (targetSlot != index) {
        // Narrows the range to a band one wide. From 40 to 200, keeping the minimum gives 40 to 41
        // and keeping the maximum 199 to 200. With both, the first change stands, as the second
        // then gives 40 again.
        if ((abilityFlags & kKeepsMinimum) != 0 || IsLockedCharging()) maximum = minimum + 1;
        if ((abilityFlags & kKeepsMaximum) != 0 && InBattle(map)) minimum = maximum - 1;
        SetGoal(&map, targetX, targetY, maximum, minimum);
        return;
    }
    const CComSkillData* record = Record(actionNumber);
    // A unit aiming at itself has no range to keep: in battle it stops, unless the action lets it
    // walk on; at peace its goal is left as it is.
    if (InBattle(map) && (record == nullptr || (record->effectMask & kKeepsWalking) == 0)) {
        // Stop where it stands.
        goalX = x;
        goalY = y;
        walking = 0;
    }
}

void CBattleObj::TickStatuses(CMapMode& map) {
    if (character == nullptr) return;
    const std::uint8_t timeStop = map.timeStopAction != nullptr ? 1 : 0;
    auto& statuses = character->statuses;
    // The iterator moves on by hand because an entry may be removed on the way: the removal
    // returns the next one, hence the continue that skips the increment.
    for (auto it = statuses.begin(); it != statuses.end();) {
        const std::int32_t status = it->first;
        StatusEntry& entry = it->second;
        // Only the duration depends on this test; the effects in the switch below also work while
        // the time stands still.
        if (StatusTicksNow(status, timeStop)) {
            --entry.framesLeft;
            if (entry.framesLeft <= 0) {
                it = RemoveAllStatuses(map, it, true);
                continue;
            }
        }
        switch (status) {
        case kPoison:
            if (map.mapFrameCounter % 6 == 0) {
                // A maximum of 1000 HP gives 20; a ward of 2 halves it to 10, and the order makes
                // that 15. It goes into hpFlow, so a regeneration in the same frame can offset it.
                double d = GetMaxHP() * 0.02;
                const std::int32_t ward = GetSkillLevelValue(Skill::kPoisonWard).first;
                if (ward > 0) d /= ward;
                hpFlow -= !IsHostile() && OrderEffectOn(OrderState::kCurseBrew) ? d * 1.5 : d;
            }
            break;
        case Status::kBlownAway: {
            // Keeps the division below from dividing by 0 when an entry has no frames left but
            // does not run out.
            const std::int32_t remaining = entry.framesLeft != 0 ? entry.framesLeft : 1;
            // Lowers the power evenly with the time: 100 at 10 frames left becomes 90, at 9 frames
            // 80, and at the last frame 0.
            entry.power = entry.power * (entry.framesLeft - 1) / remaining;
            break;
        }
        case Status::kUndead:
            if (map.mapFrameCounter % 6 == 0 && !HasStatus(Status::kPetrified)) {
                HpChange change;
                // Taken directly and not through hpFlow, so the flow's gains are not set off
                // against it: 0.5 HP at a maximum of 1000.
                character->TakeDamage(GetMaxHP() * 0.005 / 10, change);
            }
            break;
        default:
            break;
        }
        ++it;
    }
}

bool CBattleObj::StatusTicksNow(std::int32_t status, std::uint8_t timeStop) const {
    if (status < 0 || status >= kStatusCount) return false;
    const std::uint32_t flags = g_StatusTable[static_cast<std::size_t>(status)].statusFlags;
    const std::uint32_t kind = flags & CStatusData::kKindMask;
    // While a time-stopping action runs, good and bad statuses keep their time and special ones go
    // on.
    if (timeStop != 0 && kind != CStatusData::kSpecialKind) return false;
    if ((flags & CStatusData::kHideTime) != 0) return false;
    // A status kept by an auto skill does not run out.
    if (character != nullptr && character->HasAutoStatus(status)) return false;
    // At peace under this order, good statuses of the party's side tick on odd clock values alone
    // and so last twice as long.
    if (!IsHostile() && g_MapMode.battleCounter <= -32 && OrderEffectOn(OrderState::kDoubleSpeedAtPeace) &&
        kind == CStatusData::kGoodKind)
        return (g_GameRecord.clock & 1) != 0;
    return true;
}

std::int32_t CBattleObj::GetHazardDamage(std::uint32_t mapOptions, bool& outFlag) {
    if ((mapOptions & kHazardByDayOnly) != 0) {
        // A day is 7200 clock units and an hour 300, beginning at six: clock 0 is hour 6, 3300 is
        // hour 17 and 3600 is hour 18, when the damage stops.
        const std::int32_t hour = ((g_GameRecord.clock % 7200) / 300 + 6) % 24;
        if (hour < 6 || hour > 17) return 0;
    }
    // The option word packs both values: 0x32800 holds the amount 0x28 = 40 and the element 3 - 1
    // = 2. An element field of 0 becomes -1, damage without an element.
    const std::int32_t amount = static_cast<std::int32_t>((mapOptions >> 8) & 0xff);
    const std::int32_t element = static_cast<std::int32_t>((mapOptions >> 16) & 0xf) - 1;
    return GetElementDamage(amount, element, outFlag);
}

std::int32_t CBattleObj::GetElementDamage(std::int32_t amount, std::int32_t element, bool& outFlag) {
    // Without an element there is no rate to apply, and the check also keeps a negative number out
    // of the shift below.
    if (element < 0 || element >= 31) return amount;
    std::int32_t elements = static_cast<std::int32_t>(1u << element);
    std::int32_t rawRate = 0;
    const std::int32_t rate = ComputeElementRate(nullptr, *this, elements, rawRate);
    // Written in this case alone, so callers set the flag to true beforehand.
    if (rate >= 200) outFlag = false;
    // An amount of 40 at a rate of 50 gives 20; the rest of the division is dropped.
    return rate * amount / 100;
}

void CBattleObj::TryLateRevival(CMapMode& map) {
    // The first 32 counts belong to the fall and are not part of the wait.
    if (downCounter - 32 < kLateRevivalFrames) return;
    // These states put the revival off without resetting the count, so it is tried on the next
    // unheld frame after they end.
    if (HasStatus(Status::kPetrified) || HasStatus(Status::kCarrying) || HasStatus(Status::kCarried)) return;
    ResolveHeal(map, nullptr, nullptr, *this, 1, kLateRevivalHeal, false, 1);
}

void CBattleObj::ApplyMapOption(CMapMode& map, std::uint32_t mapOptions) {
    const CComSkillData* record = Record(actionNumber);
    if (!IsHostile() && actionState == 1 && record != nullptr) {
        const std::uint32_t kind = record->skillClass & 0xf;
        // Checked on each call, not just when the option changes. The cancel is not forced, so a
        // locked charge goes on.
        if ((kind == 1 && (mapOptions & kNoPhysicalCharge) != 0) || (kind == 2 && (mapOptions & kNoMagicCharge) != 0))
            CancelAction(map, false);
    }
    // The parameters are computed again when the word has changed; the stored copy spares that
    // work on the other calls.
    if (mapOptions != appliedOption) {
        appliedOption = mapOptions;
        if (character != nullptr) {
            // Every character keeps the option word: the MP seal (0x20) takes
            // a party member's maximum MP while it holds.
            character->unitWord = mapOptions;
            character->ComputeBaseParams(false);
        }
    }
}

void CBattleObj::ApplyFieldEffect(CMapMode& map) {
    // Units that are absent or down set off nothing, wherever they lie.
    if (!IsPresent() || IsDownNow()) return;
    const std::int32_t terrain = map.GetTerrainKind(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
    if (terrain < 0 || terrain >= kFieldKindCount) return;
    if (const FieldAttribute* entry = g_FieldTable[static_cast<std::size_t>(terrain)].FindAttribute(kTerrainAction))
        CreateAction(map, this, kGroundActionNumber, entry->value, index, 0, 1, 1);
}

bool CBattleObj::IsNear(double viewX, double viewY, double viewZoom, double extra) const {
    if ((abilityFlags & kOwnView) != 0) return true;
    // The reach shrinks as the zoom grows: with extra 0.5 it is 10.5 * 32 = 336 at zoom 1 and 5.5
    // * 32 = 176 at zoom 2.
    const double reach = (10.0 / viewZoom + extra) * 32.0;
    const double dx = x - viewX;
    const double dy = y - viewY;
    // Compares squares, which spares the root; a unit exactly at the reach is not near.
    return dx * dx + dy * dy < reach * reach;
}

void CBattleObj::CountDownTimers() {
    // The same two timers that Update lowers at its start, so a frame that runs both would count
    // them twice.
    --countdown;
    --targetMarkCountdown;
}

}  // namespace qm
