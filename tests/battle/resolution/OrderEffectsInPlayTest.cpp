// Every order whose effect is a rule of the battle, the turn or the record:
// held and switched on, it changes what its name says, measured through the
// game's own damage, status, heal, experience and turn code on the running
// game's field; its own switch off, or every switch off, it changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "battle/core/Action.h"
#include "battle/resolution/DamageResolution.h"
#include "battle/resolution/DefeatRewards.h"
#include "battle/resolution/HealResolution.h"
#include "battle/resolution/StatusResolution.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ComSkillData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Upgrades.h"
#include "support/CatalogueFixture.h"
#include "support/FieldStart.h"
#include "support/GameHarness.h"

namespace qm {
namespace order_effects_in_play {

constexpr std::int32_t kField = 5;
constexpr std::int32_t kWarrior = 0;
constexpr std::int32_t kSlime = 0;

// Damage flags and options of the hit resolution.
constexpr std::uint32_t kEvadable = 0x4000, kCritical = 0x8000, kDefence = 0x2000, kNoSpread = 0x40000;
constexpr std::uint32_t kTerrain = 0x2000000, kPet = 0x20000000, kSureCritical = 0x20;
constexpr std::int32_t kDrowningHit = 36;
// Heal flag: the heal revives.
constexpr std::uint32_t kRevives = 0x2000000;
// Statuses.
constexpr std::int32_t kConfusion = 2, kPoison = 3, kTaunt = 26, kPhysicalWard = 84, kMagicWard = 85;
constexpr std::int32_t kSureChance = 0xff;
constexpr std::int32_t kFlying = 18;  // auto skill "飛行": evasion by reach, 100 at level 3

std::int32_t OrderId(const std::string& name) {
    for (std::int32_t s = kFirstOrderAutoSkill; s < kFirstOrderAutoSkill + kOrderJobGroupCount * kOrderTierCount; ++s)
        if (std::string(g_AutoSkillTable[static_cast<std::size_t>(s)].GetText()).starts_with(name + "の")) return s;
    return -1;
}

// How an order stands: held and switched on, held with its own switch off,
// or held with every switch off (the order list's "すべて無効化").
enum class Held { On, OwnSwitchOff, AllOff };

// Holds the order of `id` alone, its group's bronze medal being the first
// that teaches it, and counts the states again as the order menus do.
void Hold(std::int32_t id, Held how) {
    const std::int32_t index = id - kFirstOrderAutoSkill;
    g_GameRecord.orderCounts.fill(0);
    g_GameRecord.orderCounts[static_cast<std::size_t>(index)] = 1;
    g_GameRecord.orderFlags.fill(how == Held::AllOff ? 1 : 0);
    if (how == Held::OwnSwitchOff) g_GameRecord.orderFlags[static_cast<std::size_t>(index)] = 1;
    g_GameRecord.orderStatus.Recalculate(g_GameRecord);
}

class OrderEffectsInPlay : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.StartOnMap(kField, {kWarrior, kWarrior})); }
    void TearDown() override { test::ResetGlobals(); }

    static CPlayerObj& Member(std::int32_t slot) { return dynamic_cast<CPlayerObj&>(g_MapMode.Unit(slot)); }
    static CPlayerCharacter& Character(std::int32_t slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
    CEnemyObj* SpawnSlime(int tiles) { return test::SpawnEnemyEastOf(game_, Member(0), kSlime, tiles); }

    test::CatalogueSnapshot catalogue_;  // taken before the start fills the catalogue
    test::GameHarness game_;
};

struct OrderCase {
    const char* order;
    const char* effect;
    std::function<double()> probe;
    double off, on;
    double spread = 0;  // a count of tries lies this near its expected share
};

TEST_F(OrderEffectsInPlay, EveryOrderChangesWhatItsNameSaysAndNothingWhenSwitchedOff) {
    CEnemyObj* slime = SpawnSlime(1);
    CEnemyObj* far = SpawnSlime(12);
    ASSERT_NE(slime, nullptr);
    ASSERT_NE(far, nullptr);
    CPlayerObj& striker = Member(0);
    CPlayerObj& other = Member(1);
    // The slime is walled off from dying: its HP are put back on every probe.
    const auto refresh = [&] {
        for (CBattleObj* unit : {static_cast<CBattleObj*>(slime), static_cast<CBattleObj*>(&striker),
                                 static_cast<CBattleObj*>(&other)}) {
            unit->character->hp.Set(unit->character->maxHp.Get());
            unit->character->mp.Set(unit->character->maxMp.Get());
            for (const std::int32_t s : {kConfusion, kPoison, kTaunt, kPhysicalWard, kMagicWard})
                unit->RemoveStatus(g_MapMode, s);
        }
    };
    const auto blow = [&](CBattleObj* user, CBattleObj& target, double power, std::uint32_t flags,
                          std::uint32_t options = 0, std::int32_t hitKind = -1, bool isMp = false) {
        refresh();
        const std::int32_t result = ResolveDamage(g_MapMode, nullptr, user, &target, power, flags | kNoSpread, 0,
                                                  options, hitKind, isMp, 1);
        return result < 0 ? result : result & ~kDamageDefeatedBit;
    };
    // How many of 200 tries `once` answers true.
    const auto count = [&](const std::function<bool()>& once) {
        int n = 0;
        for (int i = 0; i < 200; ++i) n += once() ? 1 : 0;
        return static_cast<double>(n);
    };
    const auto experience = [&](bool specialDrop) {
        const double before = Character(0).experience.Get();
        AwardExperience(g_MapMode, *slime, specialDrop);
        return Character(0).experience.Get() - before;
    };
    const auto heal = [&](std::uint32_t flags) {
        refresh();
        Character(0).hp.Set(flags == kRevives ? 0 : 500);
        return static_cast<double>(ResolveHeal(g_MapMode, nullptr, &other, striker, 100, flags | 0x20000000, false, 1));
    };
    // A magic skill of the catalogue, for a spell's ailment.
    std::int32_t spell = -1;
    for (std::int32_t n = 0; n < kComSkillCount && spell < 0; ++n)
        if ((g_ComSkillTable[static_cast<std::size_t>(n)].skillClass & 0x2) != 0) spell = n;
    ASSERT_GE(spell, 0);
    // One step of charging at an action aimed at `target`.
    const auto charge = [&](CBattleObj& target) {
        refresh();
        striker.actionNumber = 0;
        striker.levelBlock = 1;
        striker.actionState = 1;
        striker.targetSlot = target.index;
        striker.chargeCounter = 0;
        striker.UpdateCharging(g_MapMode, g_MapMode.cameraX, g_MapMode.cameraY, g_MapMode.zoom);
        const double gathered = striker.chargeCounter;
        striker.actionState = 0;
        return gathered;
    };

    const OrderCase cases[] = {
        // The flier's 100 evasion at reach 1 leaves the floor of 30 % without the
        // order; the member's own aim (at least 100 over the slime's evasion)
        // lands every blow with it.
        {"撃墜", "飛行回避無視: hits of 200 on a flier", [&] {
             slime->character->AddAutoSkill(kFlying, 3);
             const double hits = count([&] { return blow(&striker, *slime, 100, kEvadable) > 0; });
             slime->character->RemoveAutoSkill(kFlying);
             return hits;
         }, 60, 200, 20},
        // A share of 250 (two members up): 325, 287.5 and 375.
        {"収集", "特殊ドロップ時EXP+30％", [&] { return experience(true); }, 250, 325},
        {"大学", "獲得経験値+15％", [&] { return experience(false); }, 250, 287},
        {"神啓", "獲得経験値+50％", [&] { return experience(false); }, 250, 375},
        {"誘導", "挑発強化: the taunt's frames", [&] {
             refresh();
             ResolveStatus(g_MapMode, nullptr, nullptr, other, kTaunt, 0, kSureChance, 10, 0, 0, 0);
             const StatusEntry* taunt = other.character->FindStatus(kTaunt);
             return taunt != nullptr ? static_cast<double>(taunt->framesLeft) : -1.0;
         }, 600, 780},  // 10 seconds, 13 with the order
        {"神聖", "回復量+20％", [&] { return heal(0); }, 100, 120},
        {"身嗜み", "回復量+50％(非戦闘時)", [&] { return heal(0); }, 100, 150},
        {"復活", "蘇生時無敵: wards on the revived", [&] {
             heal(kRevives);
             return static_cast<double>(striker.HasStatus(kPhysicalWard) + striker.HasStatus(kMagicWard));
         }, 0, 2},
        {"森羅万象", "地形・環境ダメージ半減", [&] { return blow(nullptr, striker, 100, kTerrain); }, 100, 50},
        {"水泳", "水没ダメージ半減", [&] { return blow(nullptr, striker, 100, kTerrain, 0, kDrowningHit); }, 100, 50},
        {"制心", "混乱時の与ダメージ半減", [&] {
             refresh();
             striker.InflictStatus(g_MapMode, kConfusion, 60, 0, 0, false, true, false);
             const double shown = ResolveDamage(g_MapMode, nullptr, &striker, slime, 1000, kNoSpread, 0, 0, -1, false, 1) & 0x0fffffff;
             return shown;
         }, 1000, 500},
        {"調教", "ペットのダメージ+25％", [&] { return blow(&striker, *slime, 1000, kPet); }, 1000, 1250},
        {"背教", "MPへのダメージ+20％", [&] {
             slime->character->maxMp.Set(1000);
             blow(&striker, *slime, 100, 0, 0, -1, true);
             return 1000 - slime->character->mp.Get();
         }, 100, 120},  // the MP the slime lost
        {"快心", "CRT時MP回復: MP of a member struck by a critical", [&] {
             refresh();
             Character(0).mp.Set(0);
             ResolveDamage(g_MapMode, nullptr, slime, &striker, 1, kCritical | kNoSpread, 0, kSureCritical, -1, false, 1);
             return Character(0).mp.Get();
         }, 0, 1},  // the member's recovery factor
        // Base 100 less the defence of 60, halved by the critical: 70, or the
        // whole 100 with the order; the critical adds 30 %.
        {"一刀両断", "CRT時防御力無視", [&] {
             slime->character->defence.Set(60);
             return blow(&striker, *slime, 100, kCritical | kDefence, kSureCritical);
         }, 91, 130},
        {"竜鱗", "被CRT発生率半減: criticals of 200 on a member", [&] {
             slime->character->critical.Set(60);
             return count([&] { return blow(slime, striker, 100, kCritical) == 130; });
         }, 120, 60, 20},  // 60 % of the tries, 30 % with the order
        {"迷彩", "悪性異常発生率2/3: a foe's poison on a member, of 200", [&] {
             return count([&] {
                 refresh();
                 return ResolveStatus(g_MapMode, nullptr, slime, striker, kPoison, 90, 0, 10, 0, 0, 0);
             });
         }, 180, 120, 20},  // 90 % of the tries, 60 % with the order
        {"蠱毒", "魔法の悪性異常発生率1.5倍: a spell's poison on a foe, of 200", [&] {
             CAction cast(g_MapMode, &striker, spell, 1, slime->index, false, false);
             return count([&] {
                 refresh();
                 return ResolveStatus(g_MapMode, &cast, &striker, *slime, kPoison, 60, 0, 10, 0, 0, 0);
             });
         }, 120, 180, 20},  // 60 % of the tries, 90 % with the order
        {"蠱毒", "and its price: poison on a member a sixth frame", [&] {
             refresh();
             striker.InflictStatus(g_MapMode, kPoison, 60, 0, 0, false, true, false);
             g_MapMode.mapFrameCounter = 600;
             striker.hpFlow = 0;
             striker.TickStatuses(g_MapMode);
             return -striker.hpFlow;
         }, 48.42, 72.63},  // 2 % of 2,421 HP, half again with the order
        // The member's charge speed is 100 a step; out of range, with the
        // order, it gathers at half speed.
        {"先取り", "charging out of range", [&] { return charge(*far); }, 0, 50},
        {"船頭", "charging twice as fast at peace", [&] { return charge(*slime); }, 100, 200},
        {"堕落", "a foe shakes off ailments slower", [&] {
             refresh();
             slime->character->AddAutoSkill(24, 1);
             slime->largestRegeneration = -1;
             slime->InflictStatus(g_MapMode, kConfusion, 60, 0, 0, false, true, false);
             return static_cast<double>(slime->largestRegeneration);
         }, 1, 0},  // "抗体" gives 1; three quarters of it is 0
        {"成金", "orders earned sooner: the bronze threshold", [&] {
             return static_cast<double>(ComputeOrderThresholds(g_GameRecord, kWarrior, 20)[0]);
         }, 53720, 48348},  // 10 % off
        {"複製", "consumables refilled on each map", [&] {
             g_GameRecord.consumableSlots[0].charge.Set(0);
             PrepareMapChange(g_GameRecord);
             return g_GameRecord.consumableSlots[0].charge.Get();
         }, 0, 100},
        {"伝説", "the mine's deepest level", [&] {
             g_GameRecord.mineLevel.Set(kHighestMineLevel);
             return static_cast<double>(GetMineLevel(g_GameRecord));
         }, kHighestMineLevel, 5},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(std::string(c.order) + ": " + c.effect);
        const std::int32_t id = OrderId(c.order);
        ASSERT_GE(id, 0);
        for (const Held how : {Held::On, Held::OwnSwitchOff, Held::AllOff}) {
            SCOPED_TRACE(how == Held::On ? "on" : how == Held::OwnSwitchOff ? "its switch off" : "every switch off");
            Hold(id, how);
            const double seen = c.probe();
            if (c.spread == 0)
                EXPECT_DOUBLE_EQ(seen, how == Held::On ? c.on : c.off);
            else
                EXPECT_NEAR(seen, how == Held::On ? c.on : c.off, c.spread);
        }
    }
}

}  // namespace order_effects_in_play
}  // namespace qm
