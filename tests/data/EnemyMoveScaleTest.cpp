// Every damaging move an enemy kind uses, measured through the battle's own
// damage routine against a party member of the kind's level; every spell hits
// on the scale of that level.
//
// The measure: a warrior (the jobs' table's "戦士") made at the kind's
// recommended level (at least 1) by the game's own member creation, in its
// starting equipment, with its own maximum HP; the kind is an enemy unit set
// up from its row of the enemy table, at full strength. Each damaging move of
// the kind's list (every rule whose action is a command skill or an item with
// an attack on HP, the plain attack among them) hits the warrior once at the
// level the rule uses, every hit of a flurry counted. The damage routine
// deals it with element rates, defences and the member's armour, without the
// hit roll or a critical, and the share is taken at the top of the damage
// spread (x 1.025, plus 1).
//
// Pinned, for every spell (an attack of the magic medium) a kind casts:
// - an ordinary kind's cast takes less than half of the member's maximum HP.
//   Ordinary: every kind that is neither unique (a unique number of 0 or
//   more: the titled kinds, the hunt targets and most waiting kinds) nor a
//   general, a boss or the final boss; that is the kinds met again and
//   again, the placed guards and healers, the launched units and the four
//   waiting kinds without a unique number;
// - no kind's cast takes all of it: a unique or a boss is fought by a party
//   of five, but a cast that fells a member of its level at full health in
//   one stroke leaves nothing to fight.
// Aside: the rows the design types in full, which keep their own tactics
// (the first slime, the wolf, the patrol rider, the giant slime, the sixth
// general, the demon king, the phoenix, the golden cockscomb, the decoy
// balloon, the debug scarecrow and the protector); a last stand (a move that
// kills its user); a blow whose base is the damage its user last took; and
// the enemies' own named moves (ids from 244, each given to the kinds its
// name points to, at the power the design gives it), which are measured and
// printed but not pinned here.
// Blows, breaths and the other moves that are no spell are measured and
// printed too: they strike with the kinds' strength, whose scale this test
// does not pin.
//
// The largest share of each group of kinds is printed, spells and all moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/resolution/DamageResolution.h"
#include "data/DataTables.h"
#include "data/EnemyJobTags.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "support/BattleUnitFixture.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace enemy_move_scale_test {

constexpr std::uint64_t kHpAttack = 0x1, kHits = 0x20000, kUserDies = 0x100000;
constexpr std::uint32_t kEvadable = 0x4000, kCriticalRoll = 0x8000, kNoSpread = 0x40000;
constexpr std::uint32_t kBaseSelector = 0xf00, kRevenge = 0x400;
constexpr std::uint32_t kOnItsUser = 0x200000;  // attack note: the hit lands on its user
constexpr std::int32_t kFirstItemAction = 573, kLastItemAction = 603;
constexpr std::int32_t kFirstOwnMove = 244;  // the enemies' own named moves
constexpr std::uint32_t kMediumBits = 0xf, kMagicMedium = 0x2;

// The rows the design types in full, with their own tactics.
constexpr std::int32_t kTypedRows[] = {32, 33, 35, 36, 49, 166, 243, 248, 293, 308, 380};

bool IsStrong(const CEnemyJobData& kind) {
    const std::int32_t appearance = kind.appearance.type;
    return kind.uniqueNumber >= 0 || appearance == kAppearBoss || appearance == kAppearGeneral ||
           appearance == kAppearFinalBoss;
}

// The group a kind is reported in, by what it is: casters by the element of
// their plain attack, then the divine, the undead, dragons, beasts (birds
// among them), the rest.
std::string GroupOf(const EnemyTags& tags) {
    constexpr std::uint32_t kPhysical = 0x7, kMagicElements = 0x3f0;
    const auto is = [&tags](std::int32_t bit) { return (tags.creature & static_cast<std::uint32_t>(bit)) != 0; };
    const bool magicOnly = (tags.attack & kMagicElements) != 0 && (tags.attack & kPhysical) == 0;
    if (is(elements::kMagical) || magicOnly) {
        const struct {
            std::uint32_t bit;
            const char* name;
        } schools[] = {{0x10, "fire"}, {0x20, "ice"}, {0x40, "wind"}, {0x80, "earth"}, {0x100, "light"}, {0x200, "dark"}};
        for (const auto& school : schools)
            if ((tags.attack & school.bit) != 0) return std::string("casters, ") + school.name;
        return "casters, no element";
    }
    if (is(elements::kDivine)) return "divine";
    if (is(elements::kUndead)) return "undead";
    if (is(elements::kDragon)) return "dragons";
    if (is(elements::kBeast)) return "beasts and birds";
    return "others";
}

// The largest share of a group, and whose it is.
struct Largest {
    double share = 0;
    std::string what;
};

class EnemyMoveScale : public test::BattleUnitFixture {
protected:
    void SetUp() override {
        test::InitEnemyJobTableAndItsSources();
        InitStatusTable();
        InitPlayerJobTable();
        InitTacticsConditionTable();
        for (std::size_t row = 0; row < g_PlayerJobTable.size(); ++row)
            if (g_PlayerJobTable[row].GetText() == std::string_view("戦士")) warriorRow_ = static_cast<int>(row);
        ASSERT_GE(warriorRow_, 0);
    }

    // A warrior of `level` in the party's unit slot, at full health.
    void BecomeWarrior(std::int32_t level) {
        member_ = CPlayerCharacter();
        ASSERT_TRUE(member_.CreateUnnamed(warriorRow_, level, CurrentYear(g_GameRecord) - 20));
        member_.ComputeBaseParams();
        memberUnit_.member = &member_;
        memberUnit_.character = &member_;
        memberUnit_.InitBattleState(kUnitSlot, 64, 96);
        memberUnit_.active = 1;
        map->unitTable[kUnitSlot] = &memberUnit_;
    }
    // The enemy unit as a kind `id` at full strength.
    void BecomeKind(std::int32_t id) {
        ASSERT_TRUE(enemy.enemy.SetEnemyJob(id, 0));
        enemy.InitBattleState(kEnemySlot, 64, 96);
        enemy.active = 1;
    }
    // What one use of a move whose attack on HP is `attack`, with `hits`
    // hits, takes from the warrior at the top of the spread (no roll, no
    // critical), in points.
    double Takes(const EffectParams& attack, std::int32_t hits) {
        const DamageParams p = ReadDamageParams(attack);
        const std::uint32_t flags = (p.flags & ~(kEvadable | kCriticalRoll)) | kNoSpread;
        double total = 0;
        for (std::int32_t hit = 0; hit < hits; ++hit) {
            member_.ClearStatuses();
            member_.hp.Set(1e8);  // the member stands whatever it takes, so every hit is measured
            enemy.enemy.ClearStatuses();
            const std::int32_t dealt =
                ResolveDamage(*map, nullptr, &enemy, &memberUnit_, p.power, flags, p.elements, p.options, -1, false, 1);
            total += dealt < 0 ? 0 : (dealt & ~kDamageDefeatedBit) * 1.025 + 1;
        }
        member_.hp.Set(member_.maxHp.Get());
        return total;
    }

    int warriorRow_ = -1;
    CPlayerCharacter member_;
    CPlayerObj memberUnit_;
};

// One damaging move of a kind's list, as the kind uses it.
struct Move {
    std::int32_t action, level;
    const CComSkillLevel* row;
    EffectParams attack;
    std::int32_t hits;
    bool lastStand, spell;
    std::string name;
};

std::vector<Move> DamagingMoves(const CEnemyJobData& kind) {
    std::vector<Move> moves;
    for (const TacticsSlot& rule : kind.tactics.slots) {
        if (!rule.enabled) continue;
        std::int32_t skill = rule.action, level = rule.value, useItem = 0;
        if (rule.action >= kFirstItemAction && rule.action <= kLastItemAction) {
            useItem = rule.action - 572;
            skill = g_UseItemTable[static_cast<std::size_t>(useItem)].action;
            level = 1;
        }
        if (skill < 0 || skill >= kComSkillCount) continue;
        const CComSkillData& row = g_ComSkillTable[static_cast<std::size_t>(skill)];
        if ((row.effectMask & kHpAttack) == 0 || level < 1 || level > row.levelCount) continue;
        const CComSkillLevel& l = row.levels[static_cast<std::size_t>(level - 1)];
        EffectParams attack = GetSkillEffectParams(l, kHpAttack, useItem);
        if (attack.size() < 2) continue;
        const auto flags = static_cast<std::uint32_t>(attack[1]);
        const auto notes = attack.size() > 3 ? static_cast<std::uint32_t>(attack[3]) : 0u;
        if ((flags & kBaseSelector) == kRevenge || (notes & kOnItsUser) != 0) continue;
        const EffectParams hits = GetSkillEffectParams(l, kHits);
        moves.push_back({skill, level, &l, attack, hits.empty() ? 1 : std::max(hits[0] & 0xff, 1),
                         (row.effectMask & kUserDies) != 0,
                         (row.skillClass & kMediumBits) == kMagicMedium && skill < kFirstOwnMove,
                         std::to_string(skill) + " " + Cp932ToUtf8(row.GetText()) + " Lv" + std::to_string(level)});
    }
    return moves;
}

void PrintLargest(const char* title, const std::map<std::string, Largest>& ordinary,
                  const std::map<std::string, Largest>& strong) {
    std::printf("Largest single-move share of a same-level warrior's HP, %s:\n", title);
    for (const auto* table : {&ordinary, &strong})
        for (const auto& [group, largest] : *table)
            std::printf("  %-9s %-20s %8.1f %%  %s\n", table == &ordinary ? "ordinary" : "strong", group.c_str(),
                        largest.share * 100, largest.what.c_str());
}

TEST_F(EnemyMoveScale, EverySpellHitsOnTheScaleOfItsKindsLevel) {
    const std::span<const EnemyTags> tags = EnemyJobTags();
    std::map<std::string, Largest> ordinarySpells, strongSpells, ordinaryMoves, strongMoves;
    int measured = 0, spells = 0, ordinaryCasters = 0;
    for (std::int32_t slot = 0; slot < kEnemyKindCount; ++slot) {
        const CEnemyJobData& kind = g_EnemyJobTable[static_cast<std::size_t>(slot)];
        if (std::ranges::count(kTypedRows, kind.id) != 0) continue;
        const std::vector<Move> moves = DamagingMoves(kind);
        if (moves.empty()) continue;
        const std::int32_t level = std::max(kind.recommendedLevel, 1);
        BecomeWarrior(level);
        BecomeKind(kind.id);
        const double hp = member_.maxHp.Get();
        const bool strong = IsStrong(kind);
        const std::string group = GroupOf(tags[static_cast<std::size_t>(slot)]);
        const std::string who = std::to_string(kind.id) + " " + Cp932ToUtf8(kind.GetText()) + " Lv" + std::to_string(level);
        bool casts = false;
        for (const Move& move : moves) {
            const double share = Takes(move.attack, move.hits) / hp;
            ++measured;
            if (move.lastStand) continue;
            const auto note = [&](std::map<std::string, Largest>& table) {
                Largest& largest = table[group];
                if (share > largest.share) largest = {share, who + ", " + move.name};
            };
            note(strong ? strongMoves : ordinaryMoves);
            if (!move.spell) continue;
            note(strong ? strongSpells : ordinarySpells);
            ++spells;
            casts = true;
            if (strong) {
                EXPECT_LT(share, 1.0) << who << ": " << move.name << " takes " << share * 100
                                      << " % of a same-level warrior's " << hp << " HP";
            } else {
                EXPECT_LT(share, 0.5) << who << " (ordinary): " << move.name << " takes " << share * 100
                                      << " % of a same-level warrior's " << hp << " HP";
            }
        }
        ordinaryCasters += casts && !strong ? 1 : 0;
    }
    EXPECT_GT(measured, 1000) << "every kind's damaging moves were measured";
    EXPECT_GT(spells, 100) << "the casters' spells were measured";
    EXPECT_GT(ordinaryCasters, 30);
    PrintLargest("spells", ordinarySpells, strongSpells);
    PrintLargest("every damaging move (blows and named moves not pinned)", ordinaryMoves, strongMoves);
}

}  // namespace enemy_move_scale_test
}  // namespace qm
