/*
 * Carries out results with rules of their own: carrying and putting down, stealing, sending home,
 * teleporting, changing an enemy's job, summoning and copying parameters. Most of the work sits in
 * the ApplySpecialResult overrides, which receive the attacker, the target and sometimes use the
 * level, and answer true or false. The look comes from a base template such as a burst or a flash,
 * except that the carry group has none, resolves its hit in the constructor and ends on its first
 * Update. Steps that several classes need are helpers in the unnamed namespace, and lasting
 * changes go to the units, the map and g_GameRecord.
 */
#include "battle/actions/special/SpecialResultActions.h"

#include <array>
#include <cstdint>
#include <vector>

#include "battle/core/ActionFactory.h"
#include "battle/core/PlayerJobGroups.h"
#include "battle/conditions/SpCond.h"
#include "battle/resolution/ActionHit.h"
#include "battle/resolution/ActionUtilities.h"
#include "battle/resolution/BattleMessage.h"
#include "battle/resolution/HealResolution.h"
#include "battle/resolution/StatusResolution.h"
#include "battle/resolution/Summons.h"
#include "field/map/MapMode.h"
#include "field/objects/MapObj.h"
#include "field/objects/MoveRules.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "field/units/UnitStatusIds.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemIds.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/TextureCache.h"
#include "platform/sound/GGSound.h"

namespace qm {
namespace {

using namespace unit_ids;

constexpr std::uint32_t kFlashWhite = 0xffffffff;
constexpr std::int32_t kForever = 0x7fffffff;  // the status record's own duration and values
constexpr std::int32_t kCarryFrames = 99999;
constexpr std::int32_t kVoid = 68;  // 虚無
// The log colours of a unit's lines: party side first, enemy side second.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kDarkRed = 0xff800000;
constexpr std::uint32_t kDarkBlue = 0xff000080;

namespace Sound {
constexpr std::int32_t kCannotPutDown = 11;
constexpr std::int32_t kForce = 16;
constexpr std::int32_t kStrip = 23;
constexpr std::int32_t kSummon = 31;
constexpr std::int32_t kTeleport = 33;
constexpr std::int32_t kBurst = 34;
constexpr std::int32_t kJunk = 35;
constexpr std::int32_t kDrain = 41;
constexpr std::int32_t kReset = 41;
constexpr std::int32_t kTransform = 30;
constexpr std::int32_t kPutDown = 55;
constexpr std::int32_t kDoubleFlash = 51;
constexpr std::int32_t kClearOptions = 54;
constexpr std::int32_t kJoin = 66;
constexpr std::int32_t kTorches = 68;
}  // namespace Sound

// Stays silent when the sound effect volume word is 0. Results use this helper, while constructors
// go through PlayActionSound.
void PlaySound(std::int32_t number) {
    if (g_GameRecord.OptionWord(kSeVolumeWord) != 0) GGSound_Play(static_cast<unsigned>(number), false);
}

// The shared step of the carry actions: they resolved in their constructor
// and only end.
bool EndAtOnce(CAction& action, CMapMode& map) {
    // The qualified call below runs CAction's own step. A virtual call would land in the carry
    // class's Update, which calls this function, and never come back.
    action.Finish();
    return action.CAction::Update(map);
}

// Status 80 "担ぎ中" on the carrier, naming the carried unit's slot.
void MarkCarrying(CMapMode& map, CAction& action, CBattleObj& carrier, std::int32_t carriedSlot) {
    // The carrier is passed both as the source and as the unit receiving the status, so it marks
    // itself.
    ResolveStatus(map, &action, &carrier, carrier, Status::kCarried, 100, 0, kCarryFrames, carriedSlot, 0, 0);
}

// Status 81 "帰還" from `user` on `unit`, with the record's own duration and values.
void SendHome(CMapMode& map, CAction& action, CBattleObj& user, CBattleObj& unit) {
    // The user and the unit may be the same, as when 203 sends its own user home.
    ResolveStatus(map, &action, &user, unit, Status::kReturn, 100, 0, kForever, kForever, kForever, 0);
}

// The consumables drain of 310 and 451: never on a hostile unit.
bool DrainConsumables(CMapMode& map, const CBattleObj& target, std::int32_t slots) {
    // StealConsumables is not told who was hit, so a hostile target has to be turned away here.
    if (target.IsHostile()) return false;
    return StealConsumables(map, slots);
}

// The steal of 344 and 453, once the record's status took hold in this hit:
// the first slot, then the next one. 344 stops at its first theft; 453
// always tries both, and reports a bare second slot silently.
bool StealAfterStatus(CMapMode& map, const CAction& action, CBattleObj& thief, CBattleObj& target,
                      std::int32_t firstSlot, bool stopAtFirst) {
    if (action.statusResult[0] <= 0) return false;
    if (stopAtFirst) {
        // With a first slot of 2, slot 2 is tried, and slot 3 only if nothing came off slot 2. The
        // sound goes with a theft, so a miss on both is silent and answers false.
        for (const std::int32_t slot : {firstSlot, firstSlot + 1}) {
            if (StealEquipment(map, target, thief, slot, true)) {
                PlaySound(Sound::kStrip);
                return true;
            }
        }
        return false;
    }
    StealEquipment(map, target, thief, firstSlot, true);
    StealEquipment(map, target, thief, firstSlot + 1, false);
    // True even if both slots gave nothing: past the status test, this branch does not look at
    // what the thefts returned.
    return true;
}

// Null both for a unit that is not a player object and for a player object with no member. The
// callers then leave the target alone and answer false.
CPlayerCharacter* MemberOf(CBattleObj& unit) {
    auto* player = dynamic_cast<CPlayerObj*>(&unit);
    return player != nullptr ? player->member : nullptr;
}

// The braces fill ParticleParams by position. The flag between colour and speed is false for all
// bursts made here, so it is not a parameter.
ParticleParams Burst(std::int32_t count, std::int32_t image, std::int32_t length, std::int32_t blend,
                     std::uint32_t colour, double speed, double gravity) {
    return {count, image, length, blend, colour, false, speed, gravity};
}

MultiSpreadParams JunkSpread(std::uint32_t colour) {
    // image 66, length 12, scale 4, radius 32, one every 2 frames, 8 of them,
    // plain, 32-pixel cells
    return {2, 66, 12, 4.0, 32, 8, 0, colour, 32};
}

}  // namespace

// --- the carry -------------------------------------------------------------------------------

CAction_244::CAction_244(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    // In this constructor's body the object already counts as a CAction_244, so a virtual call
    // made during the hit reaches the override below. Moved into a base constructor, the same line
    // would miss it. The prototype has to be copied in first, as the hit is resolved from this
    // action.
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_244::Update(CMapMode& map) { return EndAtOnce(*this, map); }

bool CAction_244::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj& target, std::int32_t) {
    PlaySound(Sound::kReset);
    target.ResetBattleState(map);
    return true;
}

CAction_Carry::CAction_Carry(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_Carry::Update(CMapMode& map) { return EndAtOnce(*this, map); }

bool CAction_Carry::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t) {
    // The record's status kind has just put "担ぐ" on the target, or could not.
    if (!target.HasStatus(Status::kCarrying)) return false;
    // The link is kept on both sides by slot number: CAction_DropOff finds the carried unit by the
    // carrier's index in its status, and this call gives the carrier the target's slot.
    MarkCarrying(map, *this, attacker, target.index);
    return true;
}

CAction_DropOff::CAction_DropOff(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_DropOff::Update(CMapMode& map) { return EndAtOnce(*this, map); }

// The target is ignored. The units to put down are found by scanning the slots for those whose
// carried status points back at the attacker.
bool CAction_DropOff::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj&, std::int32_t) {
    std::int32_t keptSlot = -1;
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        CBattleObj* unit = CBattleObj::UnitInSlot(map, slot);
        if (unit == nullptr || unit->character == nullptr) continue;
        const StatusEntry* carried = unit->character->FindStatus(Status::kCarrying);
        // For a carrier in slot 3, only units whose status has power 3 are handled; those held by
        // someone else are passed over.
        if (carried == nullptr || carried->power != attacker.index) continue;
        // An answer of 0 or more means something blocks the place. The kind asked about is the
        // carried unit's, since it is the one that must stand there, not the carrier.
        if (FindBlockAt(map, attacker.x, attacker.y, unit->GetKind(nullptr), false) >= 0) {
            // No room here: the unit stays with its carrier.
            unit->x = attacker.x;
            unit->y = attacker.y;
            PlaySound(Sound::kCannotPutDown);
            AddUnitLog(map, *unit, "ここでは降ろせない！", kRed, kRed, -1);
            keptSlot = slot;
        } else {
            ReleaseStatus(map, *unit, Status::kCarrying);
            PlaySound(Sound::kPutDown);
        }
    }
    // Marks the carrier anew once the scan is done, and only if a unit stayed. keptSlot holds a
    // single number, so the highest kept slot is the one named.
    if (keptSlot >= 0) MarkCarrying(map, *this, attacker, keptSlot);
    return true;
}

// --- particle bursts ---------------------------------------------------------------------------

CAction_203::CAction_203(const CAction& prototype, CMapMode& map)
    : CParticleAction(prototype, map, Burst(48, 14, 32, 0, 0xff404040, 6.0, 0.0)) {}

bool CAction_203::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target,
                                     std::int32_t levelInUse) {
    // The user's own hit and the hits on others part here. Others go home only at level 3, and
    // othersSent belongs to the action, so the limit spans all the targets of one use. Returning
    // here also keeps the bags from being handled for anyone but the user.
    if (&target != &attacker) {
        if (levelInUse != 3 || othersSent >= kMaxOthersSent) return false;
        ++othersSent;
        SendHome(map, *this, attacker, target);
        return true;
    }
    CGameRecord& record = g_GameRecord;
    if (levelInUse >= 2) {
        // Everything the expedition found is set aside, where a wipe-out cannot reach it.
        MergeTrophy(record, record.setAsideBag, record.spoilsBag, true);
        // Without this the finds would sit in both bags and could be set aside a second time.
        record.spoilsBag.Clear();
    } else {
        // Below level 2 only the total moves and the rest of the spoils bag stays put. With 300 in
        // the spoils and 200 set aside, the totals end as 0 and 500.
        record.setAsideBag.AddToTotal(record.spoilsBag.total.Get());
        record.spoilsBag.total.Set(0);
    }
    // The user's return comes after the bags are settled.
    SendHome(map, *this, attacker, attacker);
    return true;
}

CAction_309::CAction_309(const CAction& prototype, CMapMode& map)
    : CParticleAction(prototype, map, Burst(16, 11, 24, 2, 0xff804020, 4.0, 0.5)) {}

// Strips the target's saved equipment slots into the game record's stock. Anything but a player
// object with a member is refused before a sound is played.
bool CAction_309::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj& target, std::int32_t) {
    CPlayerCharacter* member = MemberOf(target);
    if (member == nullptr) return false;
    PlaySound(Sound::kStrip);
    for (int slot = 0; slot < kSavedEquipSlotCount; ++slot) {
        std::int32_t& item = member->equipment.items[static_cast<std::size_t>(slot)];
        if (item == kNoItem) continue;
        // item refers to the slot itself, so it has to be added to the stock before the slot is
        // emptied; the other way round would add kNoItem and lose the piece.
        AddItem(g_GameRecord, item, 1);
        item = kNoItem;
        member->ComputeBaseParams();
        member->equipmentChanged = 1;
    }
    // Logged and answered with true even if the member wore nothing.
    AddUnitLog(map, target, "装備を外された！", kDarkRed, kDarkBlue, -1);
    return true;
}

CAction_310::CAction_310(const CAction& prototype, CMapMode& map)
    : CParticleAction(prototype, map, Burst(16, 11, 24, 2, 0xff208020, 4.0, 0.5)) {}

bool CAction_310::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj& target, std::int32_t levelInUse) {
    // The level in use doubles as the number of slots to drain, so level 3 asks for 3.
    const bool drained = DrainConsumables(map, target, levelInUse);
    if (drained) PlaySound(Sound::kDrain);
    return drained;
}

CAction_338::CAction_338(const CAction& prototype, CMapMode& map)
    : CParticleAction(prototype, map, Burst(80, 9, 16, 2, 0xffff4040, 24.0, 0.0)) {
    PlayActionSound(Sound::kBurst);
}

bool CAction_338::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t) {
    // An attacker caught in its own area is left out, yet the answer is true for it as well.
    if (&attacker != &target) target.ComputeEquipmentAction(map, 341);
    return true;
}

CAction_344::CAction_344(const CAction& prototype, CMapMode& map, const StealAfterStatusParams& params)
    : CParticleAction(prototype, map, Burst(16, 11, 24, 0, params.colour, 4.0, 0.5)), firstSlot(params.firstSlot) {}

bool CAction_344::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t) {
    // The attacker is the thief, and the first success ends the attempt.
    return StealAfterStatus(map, *this, attacker, target, firstSlot, true);
}

CAction_417::CAction_417(const CAction& prototype, CMapMode& map, const ClearOptionParams& params)
    : CParticleAction(prototype, map, Burst(256, 18, 64, 2, params.colour, 5.0, 0.0)), bits(params.bits) {
    PlayActionSound(Sound::kClearOptions);
}

bool CAction_417::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj&, std::int32_t) {
    // Clears just the bits this action names and keeps the others: option 0xb with bits 0x3 leaves
    // 0x8.
    map.SetMapOption(map.mapOption & ~bits);
    return true;
}

CAction_448::CAction_448(const CAction& prototype, CMapMode& map)
    : CParticleAction(prototype, map, Burst(64, 18, 16, 2, 0xffffff00, 5.0, 0.0)) {
    PlayActionSound(Sound::kTransform);
}

// Turns an enemy into another job of its own group. The order matters: the new job is drawn,
// statuses and HP and MP shares are saved, the unit is taken off the field, its record is swapped
// and its battle state rebuilt, and only then are conditions, look, statuses and shares put in
// place. The checks up to the draw answer false with the unit untouched.
bool CAction_448::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj& target, std::int32_t) {
    auto* enemy = dynamic_cast<CEnemyObj*>(&target);
    if (enemy == nullptr || enemy->Record() == nullptr) return false;
    // The record number carries both offsets; without them the job counts from 0 and can index the
    // group table. A record below the job range comes out negative and is refused.
    const std::int32_t job = enemy->RecordNumber() - (kFirstEnemyId + kFirstJobKind);
    if (job < 0 || job >= kGroupedJobCount) return false;
    const std::int32_t group = g_JobGroupOfJob[static_cast<std::size_t>(job)];
    if (group < 0 || group >= kJobGroupCount) return false;
    const std::vector<std::int32_t>& jobs = g_JobGroupLists[static_cast<std::size_t>(group)];
    if (jobs.empty()) return false;
    // The draw covers the whole list, and nothing here leaves out the unit's present job if the
    // list contains it.
    const std::int32_t newJob = jobs[static_cast<std::size_t>(RandInt(static_cast<std::int32_t>(jobs.size())))];
    const std::int32_t newKind = kFirstJobKind + newJob;

    // What the unit keeps: its statuses and the shares of HP and MP.
    CEnemyCharacter& who = enemy->enemy;
    // A copy, not a reference: the rebuild below works on the same character and its statuses.
    const CBattleCharacter::StatusMap saved = who.statuses;
    const std::int32_t maxHp = enemy->GetMaxHP();
    const std::int32_t maxMp = enemy->GetMaxMP();
    // Shares are kept because the new job has other maxima: 150 of 200 HP is 0.75, which on a
    // maximum of 400 becomes 300. A maximum of 0 gives a share of 0 and avoids the division.
    const double hpShare = maxHp != 0 ? static_cast<double>(enemy->GetHP()) / maxHp : 0.0;
    const double mpShare = maxMp != 0 ? static_cast<double>(enemy->GetMP()) / maxMp : 0.0;

    enemy->GoDown(map);
    enemy->Deactivate();
    // A refused job leaves the unit down and inactive, as it was already taken off the field;
    // nothing saved above is put back.
    if (!who.SetEnemyJob(newKind + kFirstEnemyId, map.mapOption)) {
        Log(LogLevel::Warning, "enemy kind %d to turn into is not in the table; the unit stays out",
            static_cast<int>(newKind));
        return false;
    }
    enemy->character = &who;
    enemy->enemyKind = newKind;
    // InitBattleState is given the place where the unit stands now, so the home point is held
    // aside and written back in case it is reset to that place.
    const std::int32_t keptHomeX = enemy->homeX;
    const std::int32_t keptHomeY = enemy->homeY;
    enemy->InitBattleState(enemy->index, enemy->x, enemy->y);
    enemy->homeX = keptHomeX;
    enemy->homeY = keptHomeY;

    const CEnemyJobData& record = *enemy->Record();
    // Both conditions come from the job record, so they are built again from the new one.
    enemy->dropCondition = CreateSpCond(record.specialDropCondition.type, enemy, record.specialDropCondition.first,
                                        record.specialDropCondition.second);
    enemy->appearCondition =
        CreateSpCond(record.appearance.type, enemy, record.appearance.first, record.appearance.second);
    // A hidden kind shows only once its appearance condition holds, as at set-up.
    const bool hiddenClass = enemy->IsHidden();
    // A kind that is not hidden, or has no appearance condition, is announced and made active now.
    // A hidden one whose condition is unmet stays inactive.
    if (!hiddenClass || enemy->appearCondition == nullptr || enemy->appearCondition->IsSatisfied()) {
        map.AnnounceBoss(*enemy);
        enemy->active = 1;
    }
    // Done whether or not the unit shows yet, and after both of its conditions have been made.
    map.RegisterSpCondEnemy(*enemy);

    // The new class's start-of-battle auto skills.
    constexpr std::int32_t kWounded = 52, kDrained = 86, kFused = 144;
    if (who.HoldsAutoSkill(kWounded)) {
        HpChange change;
        // The skill's value is a percentage of the maximum: 30 on 500 HP takes 150. The MP drain
        // below is reckoned the same way.
        who.TakeDamage(who.CompareMaxHp() * 0.01 * enemy->GetSkillLevelValue(kWounded).first, change);
    }
    if (who.HoldsAutoSkill(kDrained)) who.SpendMP(who.CompareMaxMp() * 0.01 * enemy->GetSkillLevelValue(kDrained).first);
    if (who.HoldsAutoSkill(kFused))
        enemy->InflictStatus(map, Status::kFusion, 99999, enemy->GetSkillLevelValue(kFused).first, 0, false, true,
                             false);

    // The new look. A shifted sprite stands 16 pixels to the right, as the
    // units place it when they are set up.
    LoadCharacterSprite(*enemy, static_cast<std::uint32_t>(record.imageCode), record.sprite, record.sheetX,
                        record.sheetY);
    enemy->LoadWings();
    if ((enemy->spriteFlags & CEnemyObj::kSpriteShiftRight) != 0) enemy->x += 16;
    if ((enemy->spriteFlags & CEnemyObj::kSpriteFacesDown) != 0) enemy->direction = 1;

    for (const auto& [status, entry] : saved) {
        // AddStatus is given whole seconds, rounded up so that a short remainder does not become
        // 0: 90 frames give (90 + 59) / 60 = 2, and 1 frame gives 1. The exact frame count is then
        // written back, or each change of job would lengthen the statuses.
        StatusEntry* back =
            who.AddStatus(status, (entry.framesLeft + 59) / 60, entry.power, entry.source, true, true, false);
        if (back != nullptr) back->framesLeft = entry.framesLeft;
    }
    // Comes after the statuses are back, so the shares apply to the maxima that hold with them on.
    // The cast drops fractions: 0.75 of 150 gives 112.
    enemy->SetHP(static_cast<std::int32_t>(enemy->GetMaxHP() * hpShare));
    enemy->SetMP(static_cast<std::int32_t>(enemy->GetMaxMP() * mpShare));
    return true;
}

// --- flashes -----------------------------------------------------------------------------------

CAction_308::CAction_308(const CAction& prototype, CMapMode& map) : CFlashAction(prototype, map, {8, 0x80ffffff}) {}

bool CAction_308::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj& target, std::int32_t) {
    const std::int32_t kind = target.GetKind(nullptr);
    // Draws up to kTries tiles and takes the first that does not block this target's kind. If none
    // will do, the target stays where it was and the answer is false.
    for (std::int32_t attempt = 0; attempt < kTries; ++attempt) {
        // RandInt answers 0 for a map too narrow for the margins.
        const std::int32_t tileX = RandInt(map.width - 2 * kEdgeTiles) + kEdgeTiles;
        // Taking both margins off the range and adding one back keeps the tile off the edges: with
        // a margin of 3, a side of 40 tiles would give 3 to 36.
        const std::int32_t tileY = RandInt(map.height - 2 * kEdgeTiles) + kEdgeTiles;
        // The middle of the tile in map pixels: tile 5 becomes 176.
        const std::int32_t px = tileX * 32 + 16;
        const std::int32_t py = tileY * 32 + 16;
        if (FindBlockAt(map, px, py, kind, false) >= 0) continue;
        target.x = px;
        target.y = py;
        // An enemy's home point moves along; otherwise it would still lie at the place the enemy
        // was taken from.
        if (auto* enemy = dynamic_cast<CEnemyObj*>(&target)) {
            enemy->homeX = px;
            enemy->homeY = py;
        }
        PlaySound(Sound::kTeleport);
        return true;
    }
    return false;
}

CAction_434::CAction_434(const CAction& prototype, CMapMode& map) : CFlashAction(prototype, map, {8, 0xff000000}) {
    // Besides shortening the hold on the battle clock, this flag puts the action among those the
    // angel power discards while they run.
    blockingEndsEarly = true;
    PlayActionSound(Sound::kTorches);
}

bool CAction_434::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj&, std::int32_t) {
    // Script objects facing 3 to 5 are lit torches; 3 is the one put out.
    constexpr std::int32_t kFirstScriptObject = 93, kLastScriptObject = 188;
    for (std::int32_t slot = kFirstScriptObject; slot <= kLastScriptObject; ++slot) {
        CMapObj* object = map.objects[static_cast<std::size_t>(slot)];
        // Object slots can be empty, hence the null test. A torch already at 3 passes as well and
        // is just written again.
        if (object == nullptr || object->direction < 3 || object->direction > 5) continue;
        object->direction = 3;
        object->options = 0x10;
    }
    // One line for the whole map, shown even if no torch was found.
    map.AddMapLog("　松明がかき消された！", kDarkRed, -1, 0);
    return true;
}

CAction_439::CAction_439(const CAction& prototype, CMapMode& map) : CFlashAction(prototype, map, {16, kFlashWhite}) {
    PlayActionSound(Sound::kSummon);
}

bool CAction_439::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj&, std::int32_t) {
    // The status's power counts the uses. The first finds no status, summons kFirstKind and stores
    // 1; the second reads 1, summons kFirstKind + 1 and stores 2.
    std::int32_t step = 0;
    StatusEntry* progress = nullptr;
    if (attacker.character != nullptr) {
        auto found = attacker.character->statuses.find(Status::kIllusionProgress);
        if (found != attacker.character->statuses.end()) progress = &found->second;
    }
    if (progress == nullptr) {
        attacker.InflictStatus(map, Status::kIllusionProgress, 99999, 1, kForever, false, false, false);
    } else {
        // Read before the increase, so this use summons the kind for the old count.
        step = progress->power;
        progress->power += 1;
    }
    SummonEnemies(map, 1, nullptr, &attacker, kFirstKind + step, 0, 0x40);
    return true;
}

CAction_451::CAction_451(const CAction& prototype, CMapMode& map) : CFlashAction(prototype, map, {24, kFlashWhite}) {
    PlayActionSound(Sound::kDoubleFlash);
}

bool CAction_451::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj& target, std::int32_t) {
    // Drains kSlots whatever the level, unlike 310, where the level sets the number.
    return DrainConsumables(map, target, kSlots);
}

CAction_453::CAction_453(const CAction& prototype, CMapMode& map, const StealBothParams& params)
    : CFlashAction(prototype, map, {24, kFlashWhite}), firstSlot(params.firstSlot) {
    PlayActionSound(Sound::kDoubleFlash);
}

bool CAction_453::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t) {
    // Shares the steal of 344 but goes on to the second slot even after a success.
    return StealAfterStatus(map, *this, attacker, target, firstSlot, false);
}

// --- other templates ---------------------------------------------------------------------------

CAction_337::CAction_337(const CAction& prototype, CMapMode& map) : CShortenAction(prototype, map, {12, kFlashWhite}) {
    PlayActionSound(Sound::kForce);
}

bool CAction_337::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj& target, std::int32_t) {
    // The target is both the unit handed over and the slot named, so the forced action starts from
    // it and points back at it.
    CreateAction(map, &target, kForcedAction, 1, target.index, 0, 0, 0);
    return true;
}

CAction_339::CAction_339(const CAction& prototype, CMapMode& map)
    : CConcentrateAction(prototype, map, {24, 64, 640, 2, 0xff4040ff}) {
    PlayActionSound(Sound::kForce);
}

bool CAction_339::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t) {
    // Only a target whose actionState is 0 is given action 340 and turned on the attacker. In
    // another state it keeps its own action and target, though the answer is still true.
    if (target.actionState == 0) {
        target.ComputeEquipmentAction(map, 340);
        target.pendingElement = -1;
        target.SetTarget(attacker.index);  // shows the mark when the target changes
    }
    return true;
}

CAction_365::CAction_365(const CAction& prototype, CMapMode& map)
    : CMultiSpreadAction(prototype, map, JunkSpread(0xff80ff80)) {}

// Swaps a member's weapons and armour for junk and leaves the real pieces in a bag on the
// attacker's tile, so they are moved and not destroyed. Targets without a member are refused.
bool CAction_365::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t) {
    CPlayerCharacter* member = MemberOf(target);
    if (member == nullptr) return false;
    PlaySound(Sound::kJunk);
    std::vector<std::int32_t> replaced;
    // Handles one slot. The slot counts come from the member, so the range is tested before
    // indexing; empty slots and items numbered above kLastJunkable are spared.
    auto junk = [&](int slot, std::int32_t first, std::int32_t choices) {
        if (slot < 0 || slot >= kSavedEquipSlotCount) return;
        std::int32_t& item = member->equipment.items[static_cast<std::size_t>(slot)];
        if (item == kNoItem || item > kLastJunkable) return;
        // item refers to the slot, so the old number must be noted before the next line overwrites
        // it, or the bag would receive the junk.
        replaced.push_back(item);
        item = first + RandInt(choices);
        member->ComputeBaseParams();
    };
    const std::int32_t weapons = member->slotCounts[static_cast<int>(EquipGroup::Weapon)];
    const std::int32_t armour = member->slotCounts[static_cast<int>(EquipGroup::Armour)];
    for (int slot = 0; slot < weapons; ++slot) junk(slot, kWeaponJunk, 2);
    // Armour starts at slot 2 however many weapons there are: an armour count of 3 covers slots 2,
    // 3 and 4. RandInt(3) picks kArmourJunk or one of the two numbers after it.
    for (int slot = 2; slot < armour + 2; ++slot) junk(slot, kArmourJunk, 3);
    // With nothing replaced no bag is added, so an empty one is never left behind.
    if (!replaced.empty()) {
        // The bag lies on the attacker's tile, at its centre in map pixels
        // as all lost property lies.
        const auto tileCentre = [](double pixel) {
            // Dividing drops the part within the tile: pixel 100 is in tile 3, whose centre is 3 *
            // 32 + 16 = 112.
            return HeldToInt(std::int64_t{TruncatedToInt(pixel) / 32} * 32 + 16);
        };
        CLegacy& bag = AddLegacy(g_GameRecord, map.areaNumber, tileCentre(attacker.x), tileCentre(attacker.y));
        for (const std::int32_t item : replaced) bag.Add(item, 1);
    }
    AddUnitLog(map, target, "装備が変化した！", kDarkRed, kDarkBlue, -1);
    return true;
}

CAction_366::CAction_366(const CAction& prototype, CMapMode& map)
    : CMultiSpreadAction(prototype, map, JunkSpread(0xff8080ff)) {}

// Works on the game record and the map log alone, so it makes no difference who attacks or who is
// hit.
bool CAction_366::ApplySpecialResult(CMapMode& map, CBattleObj&, CBattleObj&, std::int32_t) {
    PlaySound(Sound::kJoin);
    AddPartyMember(g_GameRecord, 55, kJob, 15, false);
    map.AddMapLog("　謎のデータが登録された！", 0xffff00ff, 0x181d, 0);
    return true;
}

CAction_372::CAction_372(const CAction& prototype, CMapMode&) : CNoEffectAction(prototype) {
    PlayActionSound(Sound::kForce);
}

// Looks up the shadow's enemy kind by job number; several jobs share one, as 3 and 4 both give
// 271. A number outside 0 to 23 gives kNoMemberKind instead of reading past the table.
std::int32_t CAction_372::ShadowKind(std::int32_t job) {
    static constexpr std::array<std::int32_t, 24> kByJob = {263, 267, 265, 271, 271, 264, 267, 268,
                                                            269, 266, 264, 268, 270, 263, 268, 269,
                                                            266, 265, 265, 270, 266, 270, 263, 265};
    if (job < 0 || job >= static_cast<std::int32_t>(kByJob.size())) return kNoMemberKind;
    return kByJob[static_cast<std::size_t>(job)];
}

bool CAction_372::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj&, std::int32_t) {
    // Goes through the party entries of the game record, not the units on the map, and calls one
    // follower per entry, so members who are not in the field cast a shadow too.
    for (const CPlayerCharacter& member : g_GameRecord.party) {
        // A member without a job record casts the same shadow as an empty slot.
        const std::int32_t kind = member.inUse != 0 ? ShadowKind(member.JobNumber()) : kNoMemberKind;
        CallFollowers(map, 1, nullptr, &attacker, kind, 192);
    }
    // Stands after the loop, so the attacker takes on the status once, however many shadows were
    // called.
    attacker.InflictStatus(map, kVoid, 9999, 10, 0, false, false, false);
    return true;
}

CAction_373::CAction_373(const CAction& prototype) : CNoEffectAction(prototype) {}

bool CAction_373::ApplySpecialResult(CMapMode&, CBattleObj& attacker, CBattleObj&, std::int32_t) {
    attacker.SetHP(0);
    // XOR flips the flag and does not merely clear it, so this relies on the attacker carrying
    // kNeverDown when it arrives here; a second pass would set it again.
    attacker.abilityFlags ^= CBattleObj::kNeverDown;
    return true;
}

// --- copying parameters --------------------------------------------------------------------------

namespace {

// These small readers exist so that a rule can hold them as function pointers, which lets
// ApplyCopyParam treat all parameters in one loop.
std::int32_t MaxHp(const CBattleObj& unit) { return unit.CompareMaxHp(); }
std::int32_t MaxMp(const CBattleObj& unit) { return unit.CompareMaxMp(); }
std::int32_t Strength(const CBattleObj& unit) { return unit.GetEffectiveParam4(); }
std::int32_t Magic(const CBattleObj& unit) { return unit.GetEffectiveParam5(); }
std::int32_t Speed(const CBattleObj& unit) { return unit.GetEffectiveParam6(); }
// The Own readers ask the character directly, past the unit's effective value, and give 0 for a
// unit without one.
std::int32_t OwnStrength(const CBattleObj& unit) { return unit.character != nullptr ? unit.character->GetStrength() : 0; }
std::int32_t OwnMagic(const CBattleObj& unit) { return unit.character != nullptr ? unit.character->GetMagic() : 0; }
std::int32_t OwnSpeed(const CBattleObj& unit) { return unit.character != nullptr ? unit.character->GetSpeed() : 0; }

// For the vitals, both units are read through the same function.
constexpr std::array<CopyParamRule, 2> kVitals = {{
    {MaxHp, MaxHp, Status::kHpDown, Status::kHpUp},
    {MaxMp, MaxMp, Status::kMpDown, Status::kMpUp},
}};
// Here the two sides differ: one is read as the effective value, the other as the character's own.
constexpr std::array<CopyParamRule, 3> kAbilities = {{
    {Strength, OwnStrength, 16, 32},
    {Magic, OwnMagic, 17, 33},
    {Speed, OwnSpeed, 18, 34},
}};

}  // namespace

// The span points at an array that lives as long as the program, so an action may keep it without
// copying the rules.
std::span<const CopyParamRule> CopyVitalsRules() { return kVitals; }
std::span<const CopyParamRule> CopyAbilityRules() { return kAbilities; }

// Brings the copier level with the copied unit by timed up and down statuses, leaving its base
// values alone. A copier under kDispel is refused before any sound, popup or log line.
bool ApplyCopyParam(CMapMode& map, CBattleObj& copier, const CBattleObj& copied, std::span<const CopyParamRule> rules) {
    if (copier.HasStatus(Status::kDispel)) return false;
    PlaySound(Sound::kSummon);
    ShowUnitPopup(map, copier, "COPY!", 0xff00ff00);
    AddUnitLog(map, copier, "能力値をコピーした！", kDarkBlue, kDarkRed, -1);
    constexpr std::int32_t kSeconds = 60;
    for (const CopyParamRule& rule : rules) {
        // Both statuses go before the values are read, so that an earlier copy does not count in
        // the copier's figure and the new difference is not built on top of it.
        copier.RemoveStatus(map, rule.downStatus);
        copier.RemoveStatus(map, rule.upStatus);
        const std::int32_t own = rule.copierValue(copier);
        const std::int32_t theirs = rule.copiedValue(copied);
        // The difference becomes the status's power: 120 against 90 gives the down status with 30,
        // 90 against 120 the up status with 30, and equal values give neither.
        if (own > theirs)
            copier.InflictStatus(map, rule.downStatus, kSeconds, own - theirs, 0, true, false, false);
        else if (own < theirs)
            copier.InflictStatus(map, rule.upStatus, kSeconds, theirs - own, 0, true, false, false);
    }
    return true;
}

CAction_CopyParam::CAction_CopyParam(const CAction& prototype, CMapMode& map, std::span<const CopyParamRule> copied)
    : CAction_StealMagic(prototype, map, {kColour}), rules(copied) {}

bool CAction_CopyParam::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t) {
    // The attacker is the copier, so the statuses land on it; the target is only read.
    return ApplyCopyParam(map, attacker, target, rules);
}

CAction_370::CAction_370(const CAction& prototype, CMapMode& map)
    : CAction_CopyParam(prototype, map, CopyVitalsRules()) {}

CAction_371::CAction_371(const CAction& prototype, CMapMode& map)
    : CAction_CopyParam(prototype, map, CopyAbilityRules()) {}

}  // namespace qm
