#pragma once
// A map with two fighters in its unit table: a party-side unit in slot 3 and
// an enemy in slot 21, both present at half health (50 of 100 HP, 20 of 40
// MP). The catalogue tables and the game record are put back afterwards, and
// the slots get their own objects back.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/StatusData.h"
#include "game/record/GameRecord.h"
#include "support/CatalogueFixture.h"
#include "support/TempGameFolder.h"

namespace qm::test {

class BattleUnitFixture : public ::testing::Test {
protected:
    static constexpr std::int32_t kUnitSlot = 3;
    static constexpr std::int32_t kEnemySlot = 21;

    BattleUnitFixture() {
        map->Setup(false);
        character.name = "Ann";
        Prepare(unit, character, kUnitSlot);
        Prepare(enemy, enemy.enemy, kEnemySlot);
    }
    ~BattleUnitFixture() override {
        map->unitTable[kUnitSlot] = savedUnit;
        map->unitTable[kEnemySlot] = savedEnemy;
        g_GameRecord = *std::make_unique<CGameRecord>();
    }

    static void SetStatusFlags(std::int32_t status, std::uint32_t flags) {
        g_StatusTable[static_cast<std::size_t>(status)].statusFlags = flags;
    }
    static void Put(CBattleCharacter& who, std::int32_t status, std::int32_t power) {
        who.statuses[status] = StatusEntry{600, power, 0};
        who.RefreshStatusFlags();
    }
    // The newest line of the map log, or "" when there is none.
    std::string NewestLog() const { return map->log.size() > 0 ? map->log[0].message : std::string(); }

    CatalogueSnapshot tables;
    TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    CBattleCharacter character;
    CBattleObj unit;
    CEnemyObj enemy;

private:
    void Prepare(CBattleObj& who, CBattleCharacter& whose, std::int32_t slot) {
        whose.hp.Set(50);
        whose.maxHp.Set(100);
        whose.mp.Set(20);
        whose.maxMp.Set(40);
        who.character = &whose;
        who.InitBattleState(slot, 64, 96);
        who.active = 1;
        (slot == kUnitSlot ? savedUnit : savedEnemy) = map->unitTable[static_cast<std::size_t>(slot)];
        map->unitTable[static_cast<std::size_t>(slot)] = &who;
    }

    CMoveObj* savedUnit = nullptr;
    CMoveObj* savedEnemy = nullptr;
};

}  // namespace qm::test
