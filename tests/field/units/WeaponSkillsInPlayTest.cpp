// What a weapon's own skill does on the running game's field, with the game's
// own tables: a member who wields the weapon starts its skill beside its
// party, and only the enemy feels it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "battle/core/Action.h"
#include "battle/core/ActionFactory.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/StatusData.h"
#include "game/catalogue/TacticsSet.h"
#include "game/character/EquipSet.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"
#include "support/CreatedActions.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"

namespace qm {
namespace weapon_skills_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kSlime = 0;
constexpr int kPartySize = 3;
constexpr std::int32_t kNearestFirst = 2;   // the tactics' condition row "近い順で"
constexpr std::int32_t kOnEnemies = 1;      // the tactics' target row "敵に"

// The weapons whose skill strikes, with a job that wears each: the skills
// their names suggest in place of the boss moves they once offered.
struct WieldedCase {
    std::int32_t weapon;
    const char* name;
    std::int32_t job;
    std::int32_t slimeTiles;  // where the slime stands, east of the wielder
};
const WieldedCase kCases[] = {
    {97, "冬将軍", 9, 1},               // the barbarian's axe: "フローズンソード" (was the cold wave)
    {77, "マセイオの突撃槍", 5, 2},     // the knight's lance: "アサルトチャージ" (was the last order)
    {197, "死霊術師の魔杖", 8, 2},      // the black mage's staff: "ソウルスティール" (was the necromancy)
    {109, "グレートアックス", 9, 1},     // the barbarian's axe: "振り回し" (once the berserker's, who never
                                        // follows tactics and has no MP)
    {116, "迫り来る斧ラーヴァ", 9, 2},   // the barbarian's axe: "発火" (was a 40-MP spell)
};

void PrintTo(const WieldedCase& c, std::ostream* out) {
    *out << "weapon " << c.weapon << " " << Cp932ToUtf8(c.name) << " on job " << c.job;
}

class WeaponSkillsInPlay : public ::testing::TestWithParam<WieldedCase> {
protected:
    void TearDown() override {
        test::ClearCreatedActions();
        test::ResetGlobals();
    }
    static CPlayerObj& Unit(int slot) { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(slot)); }
    // The statuses `unit` holds, by name.
    static std::string Statuses(const CBattleObj& unit) {
        std::string names;
        for (std::int32_t status = 0; status < kStatusCount; ++status)
            if (unit.HasStatus(status)) names += Cp932ToUtf8(g_StatusTable[static_cast<std::size_t>(status)].GetText()) + " ";
        return names;
    }

    test::GameHarness game_;
    test::CatalogueSnapshot catalogue_;
};

// The wielder (member 0) with two warriors beside it starts its weapon's skill
// through its own tactics, as a player sets them (one rule: the weapon's own
// skill on the nearest enemy), on a slime a tile or two east, twice (a fresh
// slime if the first falls). Its party keeps every point of HP and gains no
// status; the slime loses HP.
TEST_P(WeaponSkillsInPlay, OnlyTheEnemyFeelsAWeaponsSkill) {
    const WieldedCase& c = GetParam();
    ASSERT_TRUE(game_.StartOnMap(kField, {c.job, kWarrior, kWarrior}));
    const CWeaponData& weapon = g_WeaponTable[static_cast<std::size_t>(c.weapon)];
    ASSERT_EQ(Cp932ToUtf8(weapon.GetText()), Cp932ToUtf8(c.name));
    SetStockCount(g_GameRecord, c.weapon, 1);
    ASSERT_TRUE(g_GameRecord.party[0].SetEquipment(kFirstWeaponSlot, c.weapon, true, true, true));
    CTacticsSet& rules = g_GameRecord.jobTactics[static_cast<std::size_t>(c.job)];
    rules = CTacticsSet{};
    rules.slots[0] = {.enabled = 1, .condition = kNearestFirst, .target = kOnEnemies, .action = kOwnChoiceAction,
                      .value = 1};
    game_.Frames(3);
    const CComSkillData& skill = g_ComSkillTable[static_cast<std::size_t>(weapon.weaponSkill)];
    SCOPED_TRACE(testing::Message() << "skill " << skill.id << " " << Cp932ToUtf8(skill.GetText()));
    CPlayerObj& wielder = Unit(0);
    std::vector<std::int32_t> hp;
    std::vector<std::string> statuses;
    for (int slot = 0; slot < kPartySize; ++slot) {
        hp.push_back(Unit(slot).GetHP());
        statuses.push_back(Statuses(Unit(slot)));
    }
    int struck = 0;
    CEnemyObj* slime = nullptr;
    CTacticsSet idle;
    for (int time = 0; time < 2; ++time) {
        if (slime == nullptr || slime->active == 0 || slime->GetHP() <= 0) {
            slime = test::SpawnEnemyEastOf(game_, wielder, kSlime, c.slimeTiles);
            ASSERT_NE(slime, nullptr);
            // Enemies without rules stand still: what the party loses is the
            // skill's doing alone, however long the wielder charges.
            for (std::int32_t slot = kFirstEnemySlot; slot < kUnitSlotCount; ++slot)
                if (auto* e = dynamic_cast<CEnemyObj*>(g_MapMode.unitTable[static_cast<std::size_t>(slot)]))
                    e->enemy.tactics = &idle;
        }
        const std::int32_t slimeHp = slime->GetHP();
        wielder.SetMP(wielder.GetMaxMP());
        test::ClearCreatedActions();
        const auto started = [&wielder, &skill] {
            return std::ranges::any_of(test::CreatedActions(), [&](const CreatedAction& made) {
                return made.actorSlot == wielder.index && made.number == skill.id;
            });
        };
        // The party walks where it will; the slime keeps to the wielder's side.
        for (int frame = 0; frame < 1800 && !started(); ++frame) {
            slime->x = wielder.x + 32.0 * c.slimeTiles;
            slime->y = wielder.y;
            game_.Frame();
        }
        ASSERT_TRUE(started()) << "the wielder's tactics never started the skill, time " << time;
        for (int frame = 0; frame < 600 && test::IsActing(wielder); ++frame) game_.Frame();
        ASSERT_FALSE(test::IsActing(wielder));
        if (slime->active == 0 || slime->GetHP() < slimeHp) ++struck;
        for (int slot = 0; slot < kPartySize; ++slot) {
            EXPECT_EQ(Unit(slot).GetHP(), hp[static_cast<std::size_t>(slot)]) << "member " << slot << ", time " << time;
            EXPECT_EQ(Statuses(Unit(slot)), statuses[static_cast<std::size_t>(slot)]) << "member " << slot;
        }
    }
    EXPECT_GE(struck, 1) << "the slime never lost HP";
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponSkillsInPlay, ::testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WieldedCase>& param) {
                             return "Weapon" + std::to_string(param.param.weapon);
                         });

}  // namespace weapon_skills_in_play
}  // namespace qm
