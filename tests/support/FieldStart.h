#pragma once
// The running game with one member on a field of the sample world, taking
// commands: where the tests of the battle on the game's own tables begin.
#include <cstddef>
#include <cstdint>

#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemIds.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm::test {

// Starts `game`, writes the field's map, puts a member of class `job` at
// `level` (aged 20) in party slot 0 and enters the field; false when a step
// failed.
inline bool StartWithAMemberOnAField(GameHarness& game, std::int32_t field, std::int32_t level, std::int32_t job) {
    return game.Start() && WriteSampleMapFiles(field) && AddPartyMember(g_GameRecord, level, job, 20, false) == 0 &&
           game.EnterMap(field);
}

// Places an enemy of `kind` `tiles` tiles east of `unit` on the running field
// and runs frames until it has appeared (two seconds at most); null when it
// could not be placed or never appeared.
inline CEnemyObj* SpawnEnemyEastOf(GameHarness& game, const CBattleObj& unit, std::int32_t kind, std::int32_t tiles) {
    const std::int32_t slot = g_MapMode.SpawnEnemy(kind, static_cast<std::int32_t>(unit.x) / 32 + tiles,
                                                   static_cast<std::int32_t>(unit.y) / 32, 0, false, true, true);
    if (slot < 0 || slot >= kEnemyUnitCount) return nullptr;
    auto* enemy = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(kFirstEnemySlot + slot)]);
    for (int frame = 0; frame < 120 && enemy != nullptr && enemy->active == 0; ++frame) game.Frame();
    return enemy != nullptr && enemy->active != 0 ? enemy : nullptr;
}

// The first kind met in the open (no waiting condition) whose special drop is
// an item won under condition `type`; -1 when the table has none.
inline std::int32_t FirstOrdinaryKindWhoseSpecialDropAsks(std::int32_t type) {
    for (std::int32_t kind = 0; kind < kEnemyJobCount; ++kind) {
        const CEnemyJobData& row = g_EnemyJobTable[static_cast<std::size_t>(kind)];
        if (row.specialDropCondition.type == type && IsItemId(row.specialDrop) &&
            row.appearance.type == kAppearOrdinary)
            return kind;
    }
    return -1;
}

// True while an action `actor` started is still running on the field.
inline bool IsActing(const CBattleObj& actor) {
    for (const auto& action : g_MapMode.runningActions)
        if (action != nullptr && action->actor == &actor) return true;
    return false;
}

// Brings `enemy` down to 1 HP and has `member` strike it plainly until it
// falls (twenty strikes at the most), then runs a second for the spoils;
// false when no strike could start or the enemy still stands.
inline bool FellWithPlainStrikes(GameHarness& game, CBattleObj& member, CEnemyObj& enemy) {
    constexpr std::int32_t kPlainStrike = 0;
    enemy.enemy.hp.Set(1);  // any blow fells it
    for (int tries = 0; tries < 20 && enemy.GetHP() > 0; ++tries) {
        if (CreateAction(g_MapMode, &member, kPlainStrike, 1, enemy.index, 0, 0, 0) == nullptr) return false;
        for (int frame = 0; frame < 40 && enemy.GetHP() > 0; ++frame) game.Frame();
    }
    if (enemy.GetHP() > 0) return false;
    for (int frame = 0; frame < 60; ++frame) game.Frame();
    return true;
}

}  // namespace qm::test
