#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "field/units/UnitStatusIds.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/character/OrderStatus.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace auto_skill_table_test {

constexpr int kFirstOrderUpgrade = 216;
constexpr int kLastOrderUpgrade = 290;

const CAutoSkillData& Skill(int id) { return g_AutoSkillTable[static_cast<std::size_t>(id)]; }

// The name as the game keeps it, in CP932 like the literals here.
std::string Name(int id) { return Skill(id).GetText(); }

using Pair = std::pair<std::int32_t, std::int32_t>;

Pair LevelPair(const CAutoSkillData& skill, int level) {
    return {skill.QueryState(CAutoSkillData::kQueryFirst, level), skill.QueryState(CAutoSkillData::kQuerySecond, level)};
}

// How a row's pairs change from level 1 to 3, as the designers counted them.
enum class Shape { Same, Grows, Falls, FirstLevelOnly, NoOrder };

Shape ShapeOf(const CAutoSkillData& skill) {
    const Pair a = LevelPair(skill, 1);
    const Pair b = LevelPair(skill, 2);
    const Pair c = LevelPair(skill, 3);
    if (a == b && b == c) return Shape::Same;
    if (b == Pair{0, 0} && c == Pair{0, 0}) return Shape::FirstLevelOnly;
    const auto rising = [](std::int32_t x, std::int32_t y, std::int32_t z) { return x <= y && y <= z; };
    const auto falling = [](std::int32_t x, std::int32_t y, std::int32_t z) { return x >= y && y >= z; };
    if (rising(a.first, b.first, c.first) && rising(a.second, b.second, c.second)) return Shape::Grows;
    if (falling(a.first, b.first, c.first) && falling(a.second, b.second, c.second)) return Shape::Falls;
    return Shape::NoOrder;
}

std::vector<int> IdsWithKey(std::int32_t key) {
    std::vector<int> ids;
    for (int id = 0; id < kDefinedAutoSkillCount; ++id)
        if (Skill(id).effectKey == key) ids.push_back(id);
    return ids;
}

class AutoSkillTable : public ::testing::Test {
protected:
    void SetUp() override { InitAutoSkillTable(); }

private:
    test::CatalogueSnapshot saved_;
};

TEST_F(AutoSkillTable, DefinedRowsThenEmptyRecords) {
    for (int id = 0; id < kDefinedAutoSkillCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Skill(id).id, id);
        EXPECT_EQ(Skill(id).category, 0);
        EXPECT_EQ(Skill(id).levelCount, 3);
        ASSERT_NE(Skill(id).GetText(), nullptr);
        // Only 19 (no name) and 100 are unnamed.
        EXPECT_EQ(Name(id).empty(), id == 19 || id == 100);
    }
    for (int id = kDefinedAutoSkillCount; id < kAutoSkillCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Skill(id).id, -1);
        EXPECT_STREQ(Skill(id).GetText(), "");
        EXPECT_EQ(Skill(id).levelCount, 0);
        EXPECT_EQ(Skill(id).effectKey, 0);
        for (int level = 1; level <= 3; ++level) EXPECT_EQ(LevelPair(Skill(id), level), (Pair{0, 0}));
    }
}

// Keys below 256 are the parameter keys the modifier rule reads (and 0xd,
// the accessory slots); the others are effect numbers, multiples of 256.
TEST_F(AutoSkillTable, EveryEffectKeyIsAModifierKeyOrAnEffectNumber) {
    const std::set<std::int32_t> modifierKeys = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xd, 0x21, 0x22};
    for (int id = 0; id < kDefinedAutoSkillCount; ++id) {
        const std::int32_t key = Skill(id).effectKey;
        if (key < 256) {
            EXPECT_TRUE(modifierKeys.contains(key)) << id << " key " << key;
        } else {
            EXPECT_EQ(key % 256, 0) << id << " key " << key;
        }
    }
}

// Every auto skill under its effect key, as designed, keys ascending.
TEST_F(AutoSkillTable, EachKeyHoldsItsAutoSkills) {
    const std::vector<std::pair<std::int32_t, std::vector<int>>> expected = {
        {0x0, {0, 216, 232, 257, 258}},
        {0x1, {1}},
        {0x3, {6, 255, 278}},
        {0x4, {2, 244, 266}},
        {0x5, {3, 241, 263}},
        {0x6, {63, 270, 271}},
        {0x7, {4, 219}},
        {0x8, {5, 279}},
        {0x9, {61, 267}},
        {0xa, {234}},
        {0xb, {58}},
        {0xd, {41}},
        {0x21, {202}},
        {0x22, {162}},
        {0x200, {29, 92, 164}},
        {0x300, {35, 119}},
        {0x400, {30}},
        {0x500, {62}},
        {0x600, {34}},
        {0x700, {31, 32, 33}},
        {0x800, {192}},
        {0x1400, {121}},
        {0x1500, {8}},
        {0x1600, {49}},
        {0x1700, {136, 203, 296}},
        {0x1e00, {106, 107, 108, 113, 124, 130, 132, 135, 138, 141, 155, 204, 205, 214, 295}},
        {0x2800, {127, 173}},
        {0x4600, {14, 70}},
        {0x4700, {109, 110}},
        {0x4800, {22, 165}},
        {0x5000, {42, 43, 85, 111, 117, 118, 122, 123, 125, 131, 157, 159, 163, 177, 179, 182, 188, 201,
                  211}},
        {0x6400, {47, 64, 88, 89, 112, 115, 129, 134, 158, 172, 180, 193, 210, 213, 291}},
        {0x6500, {146}},
        {0x6c00, {93}},
        {0x6e00, {55, 152, 208}},
        {0x6f00, {206}},
        {0x7000, {65}},
        {0x7300, {128}},
        {0x7400, {94, 95, 99, 100, 178}},
        {0x7500, {101}},
        {0x7600, {97}},
        {0x7700, {98, 105, 126}},
        {0x7900, {21, 26, 72, 75, 148, 176}},
        {0x7a00, {59}},
        {0x8100, {44, 45}},
        {0x8200, {82, 87, 116}},
        {0x8300, {190}},
        {0x8400, {120}},
        {0x8700, {7}},
        {0x8800, {12}},
        {0x8c00, {13, 15}},
        {0x9400, {11, 57, 191}},
        {0x9500, {50, 96}},
        {0x9600, {48, 292}},
        {0x9b00, {139, 194}},
        {0x9f00, {60, 73, 74, 81, 90, 137, 142, 168, 196, 197}},
        {0xa000, {293}},
        {0xa100, {9}},
        {0xa200, {10, 71, 147}},
        {0xa300, {175}},
        {0xa500, {46, 133}},
        {0xaa00, {25, 114, 140, 151, 154, 161, 169, 170}},
        {0xc000, {16, 18, 19, 20, 56, 76, 91, 181, 212}},
        {0xc800, {24, 28, 104, 156}},
        {0xc900, {51, 52, 86, 144, 149, 195, 198, 215}},
        {0x12c00, {17}},
        {0x18f00, {102}},
        {0x19000, {23, 27, 36, 53, 54, 83, 84, 103, 153, 171, 174, 209}},
        {0x1f400, {37, 38, 39, 40, 66, 67, 68, 69, 77, 78, 79, 80, 143, 145, 150, 160, 166, 167, 183, 189,
                   199, 200, 207, 297}},
        {0x1f500, {184, 185, 186, 187, 294}},
        {0x25800, {217, 218, 220, 221, 222, 223, 224, 225, 226, 227, 228, 229, 230, 231, 233, 235, 236, 237,
                   238, 239, 240, 242, 243, 245, 246, 247, 248, 249, 250, 251, 252, 253, 254, 256, 259, 260,
                   261, 262, 264, 265, 268, 269, 272, 273, 274, 275, 276, 277, 280, 281, 282, 283, 284, 285,
                   286, 287, 288, 289, 290}},
    };
    ASSERT_EQ(expected.size(), 71u);
    std::set<int> seen;
    for (const auto& [key, ids] : expected) {
        EXPECT_EQ(IdsWithKey(key), ids) << "key 0x" << std::hex << key;
        seen.insert(ids.begin(), ids.end());
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(kDefinedAutoSkillCount));
}

TEST_F(AutoSkillTable, TellingRowsInFull) {
    struct Case {
        int id;
        const char* name;
        std::int32_t key;
        std::array<Pair, 3> levels;
    };
    const Case cases[] = {
        {0, "HPアップ", 0x0, {{{10, 1}, {20, 1}, {30, 1}}}},
        {1, "MPアップ", 0x1, {{{30, 1}, {50, 1}, {100, 1}}}},
        {4, "命中アップ", 0x7, {{{10, 0}, {20, 0}, {30, 0}}}},
        {6, "防御アップ", 0x3, {{{5, 1}, {10, 1}, {15, 1}}}},
        {8, "格闘", 0x1500, {{{9, 13}, {10, 17}, {11, 20}}}},
        {9, "元気印", 0xa100, {{{80, 1}, {65, 1}, {50, 1}}}},
        {14, "強肩", 0x4600, {{{2, 4}, {4, 4}, {8, 4}}}},
        {18, "飛行", 0xc000, {{{24, 30}, {48, 50}, {72, 100}}}},
        {19, "", 0xc000, {{{0, 0}, {0, 0}, {0, 0}}}},
        {21, "両手持ち", 0x7900, {{{8192, 0}, {8192, 0}, {8192, 0}}}},
        {37, "闘士の魂", 0x1f400, {{{1, 0}, {1, 0}, {1, 0}}}},
        {41, "アクセサリアップ", 0xd, {{{1, 0}, {2, 0}, {3, 0}}}},
        {55, "HP自動回復", 0x6e00, {{{200, 0}, {300, 0}, {500, 0}}}},
        {70, "龍脈", 0x4600, {{{2, 2}, {4, 2}, {99, 2}}}},
        {86, "スロースターター", 0xc900, {{{25, 0}, {50, 0}, {100, 0}}}},
        {100, "", 0x7400, {{{131072, 0}, {131072, 0}, {131072, 0}}}},
        {101, "二刀流", 0x7500, {{{1, 0}, {1, 0}, {1, 0}}}},
        {109, "人蛸一体", 0x4700, {{{290, 1}, {0, 0}, {0, 0}}}},
        {127, "先取り回復", 0x2800, {{{50, 512}, {70, 512}, {90, 512}}}},
        {162, "精霊の加護（ボツ）", 0x22, {{{240, 5}, {240, 10}, {240, 15}}}},
        {184, "技師の魂", 0x1f500, {{{36, 350}, {36, 350}, {36, 350}}}},
        {199, "官吏の魂", 0x1f400, {{{1048576, 0}, {1048576, 0}, {1048576, 0}}}},
        {202, "除霊術", 0x21, {{{256, 0}, {256, 0}, {256, 0}}}},
        {207, "無限の魂", 0x1f400, {{{1048576, 0}, {1048576, 0}, {1048576, 0}}}},
        {216, "護身術の助言", 0x0, {{{150, 0}, {150, 0}, {150, 0}}}},
        {217, "誘導の法則", 0x25800, {{{31, 0}, {31, 0}, {31, 0}}}},
        {232, "陣形の法則", 0x0, {{{450, 0}, {450, 0}, {450, 0}}}},
        {292, "記憶喪失", 0x9600, {{{-10000, 0}, {-10000, 0}, {-10000, 0}}}},
        {294, "聖女の魂", 0x1f500, {{{512, -1}, {512, -1}, {512, -1}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const CAutoSkillData& skill = Skill(c.id);
        EXPECT_EQ(Name(c.id), c.name) << Cp932ToUtf8(Name(c.id));
        EXPECT_EQ(skill.effectKey, c.key);
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(LevelPair(skill, level), c.levels[static_cast<std::size_t>(level - 1)]) << "level " << level;
        // Below level 1 and past level 3 there is nothing.
        EXPECT_EQ(LevelPair(skill, 0), (Pair{0, 0}));
        EXPECT_EQ(LevelPair(skill, 4), (Pair{0, 0}));
    }
}

TEST_F(AutoSkillTable, NamesAsDesigned) {
    const std::pair<int, const char*> cases[] = {
        {2, "腕力アップ"},   {29, "[MP] 攻撃"},   {110, "炸薬弾"},   {135, "ボツ"},
        {172, "1000ptガード"}, {218, "免疫強化の定理"}, {290, "栄光の定理"}, {297, "世捨人の魂"},
    };
    for (const auto& [id, name] : cases) EXPECT_EQ(Name(id), name) << id << " " << Cp932ToUtf8(Name(id));
}

// 192 rows keep one pair at every level, 95 grow, five fall, two have a pair
// at level 1 only and four follow no single order.
TEST_F(AutoSkillTable, ValueShapesOverTheDefinitions) {
    std::map<Shape, std::vector<int>> byShape;
    for (int id = 0; id < kDefinedAutoSkillCount; ++id) byShape[ShapeOf(Skill(id))].push_back(id);
    EXPECT_EQ(byShape[Shape::Same].size(), 192u);
    EXPECT_EQ(byShape[Shape::Grows].size(), 95u);
    EXPECT_EQ(byShape[Shape::Falls], (std::vector<int>{9, 45, 46, 71, 102}));
    EXPECT_EQ(byShape[Shape::FirstLevelOnly], (std::vector<int>{109, 110}));
    EXPECT_EQ(byShape[Shape::NoOrder].size(), 4u);
}

// Souls ("の魂") each carry one bit: bits 0 to 21 once, except bit 20 held
// by both 199 and 207; 297 holds bit 23 and nobody bit 22.
TEST_F(AutoSkillTable, SoulsCarryOneBitEach) {
    std::map<int, std::vector<int>> holders;
    for (int id : IdsWithKey(0x1f400)) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Name(id).ends_with("の魂"));
        EXPECT_EQ(ShapeOf(Skill(id)), Shape::Same);
        const auto bits = static_cast<std::uint32_t>(Skill(id).QueryState(CAutoSkillData::kQueryFirst, 1));
        ASSERT_EQ(std::popcount(bits), 1);
        holders[std::countr_zero(bits)].push_back(id);
    }
    for (int bit = 0; bit <= 21; ++bit) EXPECT_EQ(holders[bit].size(), bit == 20 ? 2u : 1u) << "bit " << bit;
    EXPECT_EQ(holders[20], (std::vector<int>{199, 207}));
    EXPECT_EQ(holders[23], (std::vector<int>{297}));
    EXPECT_FALSE(holders.contains(22));
}

// The paired souls name two items to be worn, a negative id counting as worn.
TEST_F(AutoSkillTable, PairedSoulsNameTwoWornItems) {
    std::set<Pair> pairs;
    for (int id : IdsWithKey(0x1f500)) {
        EXPECT_EQ(ShapeOf(Skill(id)), Shape::Same) << id;
        pairs.insert(LevelPair(Skill(id), 1));
    }
    EXPECT_EQ(pairs, (std::set<Pair>{{36, 350}, {75, 284}, {117, 510}, {382, 414}, {512, -1}}));
}

// The skills that keep a status on their holder keep the one their name
// says, by the status table's own names, and only that one, at every level:
// no berserker asleep, no last boss confused, no mirror coat fainting.
TEST_F(AutoSkillTable, KeptStatusesAreTheOnesTheNamesSay) {
    InitStatusTable();
    const auto statusNamed = [](std::string_view name) {
        for (std::size_t s = 0; s < g_StatusTable.size(); ++s)
            if (name == g_StatusTable[s].GetText()) return static_cast<int>(s);
        return -1;
    };
    const struct {
        int skill;
        std::string_view status;
    } cases[] = {
        {60, "暴走"}, {73, "毒"},     {74, "早口"}, {81, "障壁"},  {90, "反撃"},       {137, "隠遁"},
        {142, "暗闇"}, {168, "反射"}, {196, "解呪"}, {197, "護り"}, {293, "不変"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Cp932ToUtf8(Name(c.skill)));
        const int status = statusNamed(c.status);
        ASSERT_GE(status, 0) << Cp932ToUtf8(std::string(c.status));
        // 0x9f00 holds statuses 0..31 in its first value and 32..63 in its
        // second; 0xa000 holds 64..95 in its first.
        const bool special = Skill(c.skill).effectKey == 0xa000;
        ASSERT_EQ(special, status >= 64);
        const std::uint64_t want = std::uint64_t{1} << (status % 64);
        for (int level = 1; level <= 3; ++level) {
            const Pair pair = LevelPair(Skill(c.skill), level);
            const std::uint64_t bits = static_cast<std::uint32_t>(pair.first) |
                                       (std::uint64_t{static_cast<std::uint32_t>(pair.second)} << 32);
            EXPECT_EQ(bits, want) << "level " << level;
        }
    }
}

// 216..290: 25 groups of advice, law and theorem, one pair at every level;
// the order flags are numbered 0 to 58, each once.
TEST_F(AutoSkillTable, OrderUpgradesComeInThreeTiers) {
    const char* const tiers[] = {"の助言", "の法則", "の定理"};
    std::multiset<std::int32_t> flags;
    for (int id = kFirstOrderUpgrade; id <= kLastOrderUpgrade; ++id) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Name(id).ends_with(tiers[(id - kFirstOrderUpgrade) % 3])) << Cp932ToUtf8(Name(id));
        EXPECT_EQ(ShapeOf(Skill(id)), Shape::Same);
        const std::int32_t key = Skill(id).effectKey;
        if (key == 0x25800) {
            flags.insert(Skill(id).QueryState(CAutoSkillData::kQueryFirst, 1));
        } else {
            EXPECT_LT(key, 256);
        }
    }
    std::multiset<std::int32_t> expected;
    for (std::int32_t flag = 0; flag <= 58; ++flag) expected.insert(flag);
    EXPECT_EQ(flags, expected);
}

// Every order state that a rule reads is set by the upgrade whose name says
// what the rule does: no "撃墜" that adds for accessories left off, no
// "伝説" that deepens the mine, no "教導" that does nothing while the
// sharing of a job's strength sits under "収集".
TEST_F(AutoSkillTable, EachOrderStateARuleReadsComesFromTheUpgradeNamedForIt) {
    using namespace OrderState;
    using namespace unit_ids;
    const struct {
        int state;
        std::string_view name;
    } cases[] = {
        {kFourElementRatesCapped, "免疫強化の定理"},
        {kAttackRateBoost, "両手武器の法則"},
        {kDefenceBoost, "重装の法則"},
        {kMissingKindBonus, "脱兎の法則"},
        {kUnarmedBonus, "徒手空拳の助言"},
        {kNoArmourBonus, "裸一貫の法則"},
        {kFallenProtection, "孤高の定理"},
        {kSharedStrength, "教導の助言"},
        {kMoreGatheringPoints, "採集の助言"},
        {kHpAboveMaximum, "超回復の定理"},
        {kSpeedOverflow, "疾風迅雷の定理"},
        {kLongerRange, "望遠の法則"},
        {kWiderAreas, "殲滅の助言"},
        {kWiderAreasMore, "救護の助言"},
        {kCheaperAttackMp, "古代文字の定理"},
        {kCheaperRecoveryMp, "活力の法則"},
        {kMoreEnemies, "炙り出しの定理"},
        {kStrongerBoosts, "精霊魔術の定理"},
        {kStrongerStatusAdds, "雁字搦めの定理"},
        {kOrderHostileRegeneration, "免疫不全の法則"},
        {29, "不死鳥の法則"},  // the phoenix status on setting out
        {32, "八百万の定理"},  // numbers past 255 kept
        {kOrderLongerDeathSentence, "耐久の法則"},
        {kOrderShorterEquipLock, "お色直しの法則"},
        {kHalfMpOutOfBattle, "万端の定理"},
        {kGentlerTerrain, "荒野の助言"},
        {45, "詰め込みの法則"},  // fuller item slots
        {46, "携行栽培の定理"},  // item slots grown back on a map change
        {49, "勉学の法則"},      // CP +30 % at a level-up
        {52, "斥候の助言"},      // the enemies' statuses shown
        {54, "秘宝の法則"},      // the mine's deepest level
        {kLongerLife, "不朽の助言"},
        {56, "受勲の助言"},      // cheaper orders
        {57, "名誉の法則"},      // cheaper orders still
        {kOrderCountParams, "栄光の定理"},
    };
    std::map<std::int32_t, int> holder;
    for (int id = kFirstOrderUpgrade; id <= kLastOrderUpgrade; ++id)
        if (Skill(id).effectKey == 0x25800) holder[Skill(id).QueryState(CAutoSkillData::kQueryFirst, 1)] = id;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(holder.contains(c.state));
        EXPECT_EQ(Cp932ToUtf8(Name(holder[c.state])), Cp932ToUtf8(std::string(c.name)));
    }
}

// Rows whose values the design leaves open point the way their names say,
// level 1 to 3 as (first, second): the good statuses last longer with
// "前向き", the blade of "魔力の刃" meets the target's whole magic in place of
// its defence (a second value of 0 would pass every defence), "頑強" wounds
// below less than the half of maximum HP that holds without it and "貧弱"
// above it, "脆弱" breaks the glass axe on a critical by a chance that
// falls with the level and never always, "巻き込み" widens a blast by whole
// cells, the scout's order upgrade shows the enemies' statuses (order
// state 52), "冷凍食品" thawed by fire heals a meal's worth, 30 % of maximum
// HP (a switch's 1 gave a frozen tuna of 2,421 HP back 24), "魔剣の加護"
// adds 30 % of 魔力 to 腕力 (1 added a hundredth), and "持たざる者の矜持" refuses the kinds a refusal reaches, the
// accessories (shields to parts), where weapons were refused by nothing.
TEST_F(AutoSkillTable, OpenValuesPointTheWayTheirNamesSay) {
    struct Case {
        int id;
        const char* name;
        std::array<Pair, 3> levels;
    };
    const Case cases[] = {
        {10, "前向き", {{{125, 1}, {125, 1}, {125, 1}}}},
        {147, "前向き・強", {{{150, 1}, {150, 1}, {150, 1}}}},
        {49, "魔力の刃", {{{10, 100}, {20, 100}, {30, 100}}}},
        {46, "頑強", {{{40, 0}, {30, 0}, {20, 0}}}},
        {133, "貧弱", {{{70, 0}, {70, 0}, {70, 0}}}},
        {45, "脆弱", {{{30, 0}, {20, 0}, {10, 0}}}},
        {122, "巻き込み", {{{1, 0}, {1, 0}, {2, 0}}}},
        {231, "斥候の助言", {{{52, 0}, {52, 0}, {52, 0}}}},
        {44, "冷凍食品", {{{30, 0}, {30, 0}, {30, 0}}}},
        {214, "魔剣の加護", {{{30, 0}, {30, 0}, {30, 0}}}},
        {72, "持たざる者の矜持", {{{0xfe000, 0}, {0xfe000, 0}, {0xfe000, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(Name(c.id), c.name);
        for (int level = 1; level <= 3; ++level)
            EXPECT_EQ(LevelPair(Skill(c.id), level), c.levels[static_cast<std::size_t>(level - 1)]) << level;
    }
}

// The body flags' low byte is a height that makes its holder airborne: only
// flight (18) and dragon riding (76) hold one. The ground switches carry the
// bits that mean what they name: 0x1000 across water, 0x400 on the spot,
// 0x800 terrain ignored; a horse is ridden on the ground.
TEST_F(AutoSkillTable, OnlyFliersHoldAHeightInTheBodyFlags) {
    const std::map<int, std::int32_t> bits = {
        {16, 0},      {19, 0},      {20, 0x1000}, {56, 0x400},
        {91, 0x800},  {181, 0x1000}, {212, 0x1000},
    };
    for (const int id : IdsWithKey(0xc000)) {
        SCOPED_TRACE(id);
        for (int level = 1; level <= 3; ++level) {
            const std::int32_t first = LevelPair(Skill(id), level).first;
            if (id == 18 || id == 76) {
                EXPECT_NE(first & 0xff, 0) << level;
            } else {
                EXPECT_EQ(first, bits.at(id)) << level;
            }
        }
    }
}

TEST_F(AutoSkillTable, FillingAgainStartsFromEmptyRecords) {
    g_AutoSkillTable[300].Set("stray", 300, 0, 0x200, {});
    g_AutoSkillTable[5].Set("changed", 5, 1, 0x300, {});
    InitAutoSkillTable();
    EXPECT_EQ(Skill(300).id, -1);
    EXPECT_EQ(Skill(300).levelCount, 0);
    EXPECT_EQ(Name(5), "回避アップ");
    EXPECT_EQ(Skill(5).category, 0);
    EXPECT_EQ(Skill(5).effectKey, 0x8);
}

}  // namespace auto_skill_table_test
}  // namespace qm
