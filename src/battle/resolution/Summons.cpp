#include "battle/resolution/Summons.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "battle/core/Action.h"
#include "battle/resolution/ActionHit.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/UnitStatusIds.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/character/EnemyCharacter.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace qm {

namespace {

constexpr std::uint32_t kCreatedLogColour = 0xff800000;
constexpr std::int32_t kCreatedLogCode = 0x4000;
constexpr std::int32_t kTileSide = 32;
constexpr std::int32_t kAngleSteps = 512;
constexpr std::int32_t kOptionLifeSeconds = 30;
constexpr double kTurn = 2.0 * std::numbers::pi;

// The enemy kind (0..351) of a unit made from an enemy record, else -1.
std::int32_t EnemyKindOf(const CBattleObj& unit) {
    const auto* enemy = dynamic_cast<const CEnemyCharacter*>(unit.character);
    if (enemy == nullptr || enemy->enemyRecord == nullptr) return -1;
    return enemy->enemyRecord->EnemyNumber();
}

std::int32_t CountPresentOfKind(const CMapMode& map, std::int32_t kind) {
    std::int32_t count = 0;
    for (std::int32_t slot = kFirstEnemySlot; slot < kFirstEnemySlot + kEnemyUnitCount; ++slot) {
        const CBattleObj* unit = CBattleObj::UnitInSlot(map, slot);
        if (unit != nullptr && unit->IsPresent() && EnemyKindOf(*unit) == kind) ++count;
    }
    return count;
}

void List(CreatedUnits* out, CBattleObj* unit) {
    if (out == nullptr || unit == nullptr) return;
    if (out->count >= 0 && static_cast<std::size_t>(out->count) < out->slots.size())
        out->slots[static_cast<std::size_t>(out->count++)] = unit;
}

void LogCreated(CMapMode& map, const char* format, const std::string& name, std::int32_t kind) {
    char line[256];
    std::snprintf(line, sizeof line, format, name.c_str());
    map.AddMapLog(line, kCreatedLogColour, kCreatedLogCode + kind, 0);
}

// One summoning try at a tile: the unit it placed, or none. The map's spawner
// answers its start slot when it refuses, and also when it places a kind
// that stands in the friend slots, so a placement is told by the slot that
// was free before and is taken after (the friend slots 5..20 and the enemy
// slots 21..84 follow each other).
CBattleObj* TrySpawn(CMapMode& map, std::int32_t kind, std::int32_t tileX, std::int32_t tileY) {
    constexpr std::int32_t kSlots = kFriendUnitCount + kEnemyUnitCount;
    const auto isFree = [&map](std::int32_t i) {
        const CMoveObj& unit = map.Unit(kFirstFriendSlot + i);
        return i < kFriendUnitCount ? map.Factory().IsFriendUnitFree(unit) : map.Factory().IsEnemyUnitFree(unit);
    };
    std::array<bool, kSlots> wasFree{};
    for (std::int32_t i = 0; i < kSlots; ++i) wasFree[static_cast<std::size_t>(i)] = isFree(i);
    map.SpawnEnemy(kind, tileX, tileY, 0, false, false, false);
    for (std::int32_t i = 0; i < kSlots; ++i)
        if (wasFree[static_cast<std::size_t>(i)] && !isFree(i)) return CBattleObj::UnitInSlot(map, kFirstFriendSlot + i);
    return nullptr;
}

}  // namespace

std::int32_t ActionReachTiles(const CAction& action) {
    if (action.actionNumber < 0 || action.actionNumber >= kComSkillCount) return 0;
    if (action.level < 1 || action.level > kComSkillLevelCount) return 0;
    const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(action.actionNumber)];
    return skill.levels[static_cast<std::size_t>(action.level - 1)].maxRange;
}

namespace {

// The units present on `unit`'s side over the whole field.
std::int32_t SideOnField(const CMapMode& map, const CBattleObj& unit) {
    std::int32_t count = 0;
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        const CBattleObj* other = CBattleObj::UnitInSlot(map, slot);
        if (other != nullptr && other->IsPresent() && other->IsHostile() == unit.IsHostile()) ++count;
    }
    return count;
}

std::int32_t Summon(CMapMode& map, std::int32_t count, CreatedUnits* out, const CBattleObj* summoner,
                    std::int32_t kind, std::int32_t radius, std::int32_t offsetY, bool asFollowers) {
    if (summoner == nullptr) return 0;
    if (kind >= kEnemyJobCount) kind = EnemyKindOf(*summoner);
    // A swarm grows into its big kind once too many of it are out, except in
    // a boss fight.
    if (kind == kSwarmKind && map.bossFlag == 0 && map.bossBannerCounter <= 0 &&
        CountPresentOfKind(map, kSwarmKind) + count >= kSwarmLimit)
        kind = kSwarmBigKind;

    // No more can be out than there are enemy slots: a larger count from the
    // data would only spin through tries that cannot place anything.
    if (count > kEnemyUnitCount) {
        Log(LogLevel::Warning, "summon of %d units cut to the %d enemy slots", count, kEnemyUnitCount);
        count = kEnemyUnitCount;
    }
    std::int32_t placed = 0;
    for (std::int32_t n = 0; n < count; ++n) {
        for (std::int32_t attempt = 0; attempt <= radius; ++attempt) {
            const std::int32_t r = RandInt(kAngleSteps);
            const double angle = kTurn * r / kAngleSteps;
            const auto tileX = static_cast<std::int32_t>((std::cos(angle) * radius + summoner->x) / kTileSide);
            const auto tileY =
                static_cast<std::int32_t>((std::sin(angle) * radius + summoner->y + offsetY) / kTileSide);
            CBattleObj* unit = TrySpawn(map, kind, tileX, tileY);
            if (unit == nullptr) continue;
            ++placed;
            LogCreated(map, "　%sがあらわれた！", g_EnemyJobTable[static_cast<std::size_t>(kind)].name, kind);
            if ((unit->abilityFlags & CBattleObj::kBoundToLink) != 0) unit->owner = summoner;
            if (asFollowers) unit->caller = summoner;
            List(out, unit);
            break;
        }
    }
    return placed;
}

}  // namespace

std::int32_t SummonEnemies(CMapMode& map, std::int32_t count, CreatedUnits* out, const CBattleObj* summoner,
                           std::int32_t kind, std::int32_t radius, std::int32_t offsetY) {
    return Summon(map, count, out, summoner, kind, radius, offsetY, false);
}

bool IsCallForFollowers(std::int32_t action) {
    constexpr std::int32_t kRaiseTheFallen = 372;  // 死霊操術
    if (action < 0 || action >= kComSkillCount) return false;
    return (g_ComSkillTable[static_cast<std::size_t>(action)].effectMask & hit_kinds::kSummon) != 0 ||
           action == kRaiseTheFallen;
}

bool MayCall(const CMapMode& map, const CBattleObj& caller) {
    if (caller.caller != nullptr) return false;
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        const CBattleObj* unit = CBattleObj::UnitInSlot(map, slot);
        if (unit != nullptr && unit->IsPresent() && unit->caller == &caller) return false;
    }
    return SideOnField(map, caller) < kCallBound;
}

bool MayBring(const CMapMode& map, const CBattleObj& caller, std::int32_t kind) {
    return map.MayBringEnemy(kind >= kEnemyJobCount ? EnemyKindOf(caller) : kind);
}

std::int32_t CallFollowers(CMapMode& map, std::int32_t count, CreatedUnits* out, const CBattleObj* caller,
                           std::int32_t kind, std::int32_t radius) {
    if (caller == nullptr) return 0;
    count = std::min(count, kCallBound - SideOnField(map, *caller));
    if (count <= 0) return 0;
    return Summon(map, count, out, caller, kind, radius, 0, true);
}

std::int32_t ApplySummonEffect(CMapMode& map, const CAction& action, const CBattleObj* summoner, CreatedUnits* out,
                               const SummonParams& params) {
    return CallFollowers(map, params.count, out, summoner, params.kind, ActionReachTiles(action) * kTileSide);
}

std::int32_t LaunchOptions(CMapMode& map, const CAction& action, const CBattleObj* launcher, CreatedUnits* out,
                           const LaunchParams& params) {
    if (launcher == nullptr) return 0;
    // One volley out at a time: the last one is taken back first.
    for (std::int32_t slot = kFirstFriendSlot; slot < kFirstFriendSlot + kFriendUnitCount; ++slot) {
        CBattleObj* unit = CBattleObj::UnitInSlot(map, slot);
        if (unit != nullptr && unit->active != 0 && unit->owner == launcher) unit->Deactivate();
    }
    if (params.count <= 0) return 0;
    // An option is an enemy kind that fights on the launcher's side: a class
    // outside the table launches nothing.
    if (params.optionClass < 0 || params.optionClass >= kEnemyJobCount) {
        Log(LogLevel::Warning, "launch of options of kind %d, not in the enemy table: none go out",
            static_cast<int>(params.optionClass));
        return 0;
    }

    // No more fit than there are guest slots: a larger count from the data
    // is cut to them, the ring spread over the options that can be out.
    std::int32_t count = params.count;
    if (count > kFriendUnitCount) {
        Log(LogLevel::Warning, "launch of %d options cut to the %d guest slots", count, kFriendUnitCount);
        count = kFriendUnitCount;
    }
    const double radius = ActionReachTiles(action) * kTileSide;
    std::int32_t placed = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        const double angle = kTurn * i / count;
        const auto tileX = static_cast<std::int32_t>((launcher->x + std::cos(angle) * radius) / kTileSide);
        const auto tileY = static_cast<std::int32_t>((launcher->y + std::sin(angle) * radius) / kTileSide);
        // Nothing changes between tries at the same tile, so one try decides.
        const std::int32_t slot = map.AddEnemyAt(params.optionClass, tileX, tileY);
        if (slot < 0 || slot >= kFriendUnitCount) continue;
        ++placed;
        CBattleObj* option = CBattleObj::UnitInSlot(map, kFirstFriendSlot + slot);
        LogCreated(map, "　%sを射出！", option != nullptr ? option->GetName() : std::string(), params.optionClass);
        if (option == nullptr) continue;
        option->owner = launcher;
        option->InflictStatus(map, unit_ids::Status::kDeathSentence, kOptionLifeSeconds, 0, 0, true, false, false);
        List(out, option);
    }
    return placed;
}

}  // namespace qm
