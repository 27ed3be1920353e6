#pragma once
// Party members made from the real job, item and auto-skill tables, in the
// one game record; the tables and the record are put back afterwards.
#include <gtest/gtest.h>

#include <memory>

#include "data/DataTables.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"

namespace qm::test {

class MemberFixture : public ::testing::Test {
protected:
    static constexpr int kWarrior = 0;
    static constexpr int kFighter = 4;
    static constexpr std::int32_t kBronzeSword = 0;
    static constexpr std::int32_t kBronzeArmour = 224;
    static constexpr std::int32_t kCarvedCharm = 472;  // an amulet: defence +1, evasion +5

    MemberFixture() {
        g_Input = &g_GlobalInput;
        InitAutoSkillTable();
        InitPlayerJobTable();
        InitWeaponTable();
        InitArmorTable();
        InitAccessoryTable();
    }
    ~MemberFixture() override { g_GameRecord = *std::make_unique<CGameRecord>(); }

    static CPlayerCharacter& Member(int slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    static void SetStock(std::int32_t item, int count) {
        g_GameRecord.stock[static_cast<std::size_t>(item)].Set(count);
    }
    static int Stock(std::int32_t item) {
        return static_cast<int>(g_GameRecord.stock[static_cast<std::size_t>(item)].Get());
    }
    // Lets job `job` know auto skill `number` at `level`, as if learned.
    static void Learn(int job, std::int32_t number, int level) {
        auto& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
        auto& levels = g_GameRecord.skillLevels[static_cast<std::size_t>(job)];
        skills.push_back({.skillId = kFirstAutoSkillId + number});
        levels.resize(skills.size());
        levels.back().Set(level);
    }

    CatalogueSnapshot tables_;
};

}  // namespace qm::test
