#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/ComSkillRows.h"
#include "data/EnemyNames.h"
#include "platform/Cp932.h"
#include "support/ComSkillRowChecks.h"

namespace qm {
namespace {

using Triple = std::array<std::int32_t, 3>;

const std::vector<ComSkillRow>& Rows() {
    static const std::vector<ComSkillRow> rows = ComSkillRows0To121();
    return rows;
}

const ComSkillRow& RowOf(int id) { return Rows().at(static_cast<std::size_t>(id)); }

std::string Utf8(std::string_view cp932) { return Cp932ToUtf8(cp932); }

using namespace test;  // the checks shared by the row ranges

std::int32_t ClassMedium(const ComSkillRow& row) { return static_cast<std::int32_t>(row.classWord & 0xf); }
std::int32_t School(const ComSkillRow& row) { return static_cast<std::int32_t>((row.classWord >> 16) & 0xff); }

std::set<int> Ids(std::initializer_list<std::pair<int, int>> runs) {
    std::set<int> ids;
    for (auto [from, to] : runs)
        for (int id = from; id <= to; ++id) ids.insert(id);
    return ids;
}

TEST(ComSkillRows0To121, IdsRunInOrderWithOneOrThreeLevels) {
    ASSERT_EQ(Rows().size(), 122u);
    const std::set<int> oneLevel = Ids({{0, 5}, {7, 7}, {27, 34}, {84, 84}});
    EXPECT_EQ(oneLevel.size(), 16u);
    for (int id = 0; id < 122; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(RowOf(id).id, id);
        EXPECT_FALSE(std::string_view(RowOf(id).name).empty());
        EXPECT_EQ(RowOf(id).levels.size(), oneLevel.contains(id) ? 1u : 3u);
    }
}

TEST(ComSkillRows0To121, EveryLevelHoldsExactlyWhatItsKindsTake) {
    for (const ComSkillRow& row : Rows()) {
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_EQ(row.effectMask >> 37, 0u) << "bits 37 to 63 are never set";
        EXPECT_EQ(row.effectMask & 0x800, 0u) << "kind 0x800 is set by no row";
        for (const ComSkillLevelRow& level : row.levels) {
            EXPECT_EQ(level.values.size(), ValueCount(row.effectMask));
            EXPECT_TRUE(std::ranges::all_of(level.values, [](std::int32_t v) { return v >= 0; }));
        }
    }
}

TEST(ComSkillRows0To121, ClassWordsAsListed) {
    const std::map<std::uint32_t, int> expected = {
        {0x10101, 5},  {0x20101, 8},  {0x30101, 4}, {0x40101, 10}, {0x101, 20},   {0x110, 1},
        {0x408, 18},   {0x201, 2},    {0x204, 5},   {0x104, 2},    {0x404, 1},    {0x108, 4},
        {0x30402, 3},  {0x401, 1},    {0x20401, 1}, {0x50202, 12}, {0x60102, 3},  {0x208, 1},
        {0x20402, 2},  {0x102, 1},    {0x10102, 4}, {0x20102, 3},  {0x30102, 3},  {0x40102, 3},
        {0x50402, 1},  {0x60402, 1},  {0x10402, 1}, {0x40402, 1},  {0x402, 1}};
    std::map<std::uint32_t, int> counted;
    for (const ComSkillRow& row : Rows()) ++counted[row.classWord];
    EXPECT_EQ(counted, expected);
}

TEST(ComSkillRows0To121, EffectMasksAsListed) {
    const std::map<std::uint64_t, int> expected = {
        {0x1, 42},    {0x2, 1},   {0x4, 22},    {0x5, 20},    {0x8, 8},    {0x10, 1},          {0x20, 7},
        {0x1008, 3},  {0x1001, 2}, {0x1020, 2}, {0x1200, 1},  {0xc0, 1},   {0x4004, 1},        {0x400, 3},
        {0x201, 1},   {0x9, 1},   {0x12, 1},    {0x100, 3},   {0x1004409, 1}, {0x820044001, 1}};
    std::map<std::uint64_t, int> counted;
    for (const ComSkillRow& row : Rows()) ++counted[row.effectMask];
    EXPECT_EQ(counted, expected);
}

TEST(ComSkillRows0To121, TargetWordsAsWrittenAndTheSideTheyEndWith) {
    const std::map<std::uint32_t, int> expected = {
        {0, 82},        {0x100007, 14}, {0x20000d, 7}, {0x200000, 6}, {0x100000, 6}, {0x20000, 2},
        {0x110006, 1},  {0x100008, 1},  {0x10000e, 1}, {0x100006, 1}, {0x8, 1}};
    std::map<std::uint32_t, int> counted;
    for (const ComSkillRow& row : Rows()) ++counted[row.targetWord];
    EXPECT_EQ(counted, expected);

    // The rows listed with side allies; every other row ends on the enemies'.
    const std::set<int> allies = Ids({{8, 10}, {17, 17}, {27, 27}, {29, 29}, {32, 34}, {40, 41}, {44, 44},
                                      {53, 57}, {66, 66}, {72, 83}, {88, 88}, {91, 91}, {106, 106},
                                      {108, 111}, {113, 113}, {116, 116}, {119, 119}});
    for (const ComSkillRow& row : Rows()) {
        SCOPED_TRACE(Utf8(row.name));
        std::uint32_t side = row.targetWord & 0xf00000;
        if (side == 0) side = (row.classWord & 0x100) ? 0x200000u : (row.classWord & 0x200) ? 0x100000u : 0u;
        EXPECT_EQ(side, allies.contains(row.id) ? 0x100000u : 0x200000u);
    }
}

TEST(ComSkillRows0To121, FirstRowIsThePlainSlash) {
    const ComSkillRow& row = RowOf(0);
    EXPECT_EQ(std::string_view(row.name), "切り裂く");
    EXPECT_EQ(row.classWord, 0x10101u);
    EXPECT_EQ(row.targetWord, 0u);
    EXPECT_EQ(row.effectMask, 0x1u);
    ASSERT_EQ(row.levels.size(), 1u);
    const ComSkillLevelRow& l = row.levels[0];
    EXPECT_EQ((std::vector<std::int32_t>{l.mpCost, l.chargeTime, l.actionTime, l.minRange, l.maxRange, l.areaSize,
                                         l.areaShape}),
              (std::vector<std::int32_t>{0, 40, 10, -1, -1, 0, 0}));
    EXPECT_EQ(l.values, (std::vector<std::int32_t>{100, 0x89f100, 0x10000000, 0, 16}));
}

TEST(ComSkillRows0To121, PlainAttacksDifferOnlyInClassFlagsAndSound) {
    struct Plain {
        int id;
        const char* name;
        std::uint32_t classWord;
        std::int32_t flags;
        std::int32_t sound;
    };
    const Plain plains[] = {{1, "突き刺す", 0x20101, 0x89f100, 19}, {2, "叩っ切る", 0x30101, 0x89f100, 19},
                            {3, "射抜く", 0x40101, 0x89f100, 20},   {4, "叩く", 0x101, 0x89f100, 17},
                            {5, "反撃", 0x101, 0x109f100, 17},      {7, "暴れる", 0x101, 0x89f100, 17},
                            {84, "噛み付く", 0x101, 0x89f100, 19}};
    for (const Plain& p : plains) {
        const ComSkillRow& row = RowOf(p.id);
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_EQ(std::string_view(row.name), p.name);
        EXPECT_EQ(row.classWord, p.classWord);
        EXPECT_EQ(row.targetWord, 0u);
        EXPECT_EQ(row.effectMask, 0x1u);
        ASSERT_EQ(row.levels.size(), 1u);
        const ComSkillLevelRow& l = row.levels[0];
        EXPECT_EQ((Triple{l.mpCost, l.chargeTime, l.actionTime}), (Triple{0, 40, 10}));
        EXPECT_EQ((Triple{l.minRange, l.maxRange, l.areaSize}), (Triple{-1, -1, 0}));
        EXPECT_EQ(l.values, (std::vector<std::int32_t>{100, p.flags, 0x10000000, 0, p.sound}));
    }
}

TEST(ComSkillRows0To121, TheFallHasThreeLevelsOfItsOwn) {
    const ComSkillRow& row = RowOf(6);
    EXPECT_EQ(std::string_view(row.name), "転落した");
    EXPECT_EQ(row.classWord, 0x110u);
    ASSERT_EQ(row.levels.size(), 3u);
    const std::vector<std::int32_t> values[] = {{20, 0x21c0f41, 0, 0, 36},
                                                {50, 0x21c0f41, 0x10, 0, 24},
                                                {100, 0x21c0f41, 0, 0x8, 35}};
    for (int lv = 0; lv < 3; ++lv) {
        const ComSkillLevelRow& l = row.levels[static_cast<std::size_t>(lv)];
        EXPECT_EQ(Fields(l), (std::vector<std::int32_t>{0, 0, 5, 0, 1, 0, 0}));
        EXPECT_EQ(l.values, values[lv]);
    }
}

TEST(ComSkillRows0To121, MeteorStrikeIsTheHeaviestSpell) {
    const ComSkillRow& row = RowOf(105);
    EXPECT_EQ(std::string_view(row.name), "メテオストライク");
    EXPECT_EQ(row.classWord, 0x40102u);
    EXPECT_EQ(row.effectMask, 0x1u);
    const std::int32_t powers[] = {80000, 100000, 120000};
    ASSERT_EQ(row.levels.size(), 3u);
    for (int lv = 0; lv < 3; ++lv) {
        const ComSkillLevelRow& l = row.levels[static_cast<std::size_t>(lv)];
        EXPECT_EQ(Fields(l), (std::vector<std::int32_t>{90, 400, 40, 0, 8, 0, 0}));
        EXPECT_EQ(l.values, (std::vector<std::int32_t>{powers[lv], 0xa0200, 0x2080, 0, 40}));
    }
    // The largest numbers of the range.
    for (const ComSkillRow& other : Rows())
        for (const ComSkillLevelRow& l : other.levels) {
            SCOPED_TRACE(Utf8(other.name));
            EXPECT_LE(l.mpCost, 90);
            EXPECT_LE(l.chargeTime, 400);
            if (other.effectMask & 0x3) {
                EXPECT_LE(Params(other, 0, other.effectMask & 0x3).at(0), 120000);
            }
        }
}

TEST(ComSkillRows0To121, SummonsNameTheirEnemiesByName) {
    const std::int32_t snake = EnemyIndexByName("ポイズンスネイク");
    const std::int32_t viper = EnemyIndexByName("ベノムヴァイパー");
    EXPECT_EQ(snake, 48 - 32);
    EXPECT_EQ(viper, 105 - 32);
    const ComSkillRow& row = RowOf(88);
    EXPECT_EQ(std::string_view(row.name), "毒蛇召喚");
    EXPECT_EQ(row.effectMask, 0x100u);
    EXPECT_EQ(row.targetWord, 0x100007u);
    ASSERT_EQ(row.levels.size(), 3u);
    const std::vector<std::int32_t> summons[] = {{16, 1, 0}, {16, 10, 0}, {73, 2, 0}};
    const std::int32_t chargeTimes[] = {20, 20, 40};
    for (int lv = 0; lv < 3; ++lv) {
        const ComSkillLevelRow& l = row.levels[static_cast<std::size_t>(lv)];
        EXPECT_EQ(Fields(l), (std::vector<std::int32_t>{0, chargeTimes[lv], 10, 0, 4, 0, 0}));
        EXPECT_EQ(l.values, summons[lv]);
    }

    // The other calls: the user's own kind first, then the named enemies.
    struct Called {
        int id;
        const char* second;
        std::int32_t secondCount;
        const char* third;
        std::int32_t thirdCount;
        std::int32_t maxRange;
    };
    for (const Called& c : {Called{113, "ポイズンスネイク", 3, "おおかみ", 16, 3},
                            Called{116, "マッドマン", 4, "アカシオン", 2, 2}}) {
        const ComSkillRow& call = RowOf(c.id);
        SCOPED_TRACE(Utf8(call.name));
        ASSERT_EQ(call.levels.size(), 3u);
        EXPECT_GE(call.levels[0].values.at(0), 352);
        EXPECT_EQ(call.levels[0].values.at(1), 1);
        const std::int32_t second = call.levels[1].values.at(0);
        const std::int32_t third = call.levels[2].values.at(0);
        ASSERT_GE(second, 0);
        ASSERT_GE(third, 0);
        EXPECT_EQ(EnemyNames()[static_cast<std::size_t>(second)], c.second);
        EXPECT_EQ(call.levels[1].values.at(1), c.secondCount);
        EXPECT_EQ(EnemyNames()[static_cast<std::size_t>(third)], c.third);
        EXPECT_EQ(call.levels[2].values.at(1), c.thirdCount);
        for (const ComSkillLevelRow& l : call.levels) {
            EXPECT_EQ(l.areaShape, 0);
            EXPECT_EQ(l.maxRange, c.maxRange);
        }
    }
}


TEST(ComSkillRows0To121, TellingRowsKeepTheirGivenColumns) {
    // 26 is given with four attack values a level; the fifth, the hit sound,
    // must be one of the bow shots' sounds.
    const ComSkillRow& rain = RowOf(26);
    EXPECT_EQ(std::string_view(rain.name), "アローレイン");
    const std::int32_t rainPowers[] = {100, 120, 140};
    for (int lv = 0; lv < 3; ++lv) {
        const auto& values = rain.levels.at(static_cast<std::size_t>(lv)).values;
        ASSERT_EQ(values.size(), 5u);
        EXPECT_EQ((std::vector<std::int32_t>(values.begin(), values.begin() + 4)),
                  (std::vector<std::int32_t>{rainPowers[lv], 0x9f100, 0x10000000, 0}));
        EXPECT_TRUE(values[4] == 20 || values[4] == 24) << values[4];
    }
    // 44 is a placeholder yet a whole three-level record.
    EXPECT_EQ(std::string_view(RowOf(44).name), "[ボツ]44");
    EXPECT_EQ(RowOf(44).effectMask, 0x4004u);
    EXPECT_EQ(RowOf(44).levels.at(2).values, (std::vector<std::int32_t>{48, 100, 0, 40, 0x7fffffff, 0x7fffffff}));
    // 59 reaches and spreads by the user's own parameters, around the user.
    const ComSkillLevelRow& swing = RowOf(59).levels.at(0);
    EXPECT_EQ((std::array<std::int32_t, 4>{swing.minRange, swing.maxRange, swing.areaSize, swing.areaShape}),
              (std::array<std::int32_t, 4>{0, -1, -1, 1}));
    // 115 is a fan of 120 degrees, the widest area.
    const ComSkillLevelRow& breath = RowOf(115).levels.at(0);
    EXPECT_EQ(breath.areaShape, 2);
    EXPECT_EQ(breath.areaSize, 120);
    for (const ComSkillRow& row : Rows())
        for (const ComSkillLevelRow& l : row.levels) EXPECT_LE(l.areaSize, 120) << Utf8(row.name);
    // 117: attack, recovery, statuses 32 to 34 growing 1, 2, 3, hand-on, defeat only.
    const ComSkillRow& prey = RowOf(117);
    EXPECT_EQ(prey.targetWord, 0x8u);
    EXPECT_EQ(prey.levels.at(1).values,
              (std::vector<std::int32_t>{150, 0x9f100, 0x10000000, 0x200000, 19, 500, 64, 7, 100, 0x400000,
                                         0x7fffffff, 2, 0x7fffffff}));
    // 31 reads the item's two values into the status mask and value 1.
    EXPECT_EQ(RowOf(31).levels.at(0).values,
              (std::vector<std::int32_t>{0, 100, 0, 0x7fffffff, 0x7fffffff, 0x7fffffff, 0, 4}));
    // 41: CT change, then the extra HP cost falling by level.
    EXPECT_EQ(RowOf(41).levels.at(2).values, (std::vector<std::int32_t>{100, 100, 128, 0, 100, 15}));
    // 83 cures 0 to 6, 8, 9, 16 to 19 and 28.
    EXPECT_EQ(RowOf(83).levels.at(0).values, (std::vector<std::int32_t>{0x100f037f, 100, 0}));
}

TEST(ComSkillRows0To121, ItemUsesShareTheirForm) {
    for (int id = 27; id <= 34; ++id) {
        const ComSkillRow& row = RowOf(id);
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_EQ(row.classWord & 0xf, 0x4u);
        ASSERT_EQ(row.levels.size(), 1u);
        const ComSkillLevelRow& l = row.levels[0];
        EXPECT_EQ((Triple{l.mpCost, l.chargeTime, l.minRange}), (Triple{0, 5, 0}));
        EXPECT_EQ(l.maxRange, 4);
        EXPECT_GE(l.actionTime, 30);
        EXPECT_LE(l.actionTime, 70);
        ASSERT_TRUE(row.effectMask & 0x1000);
        const std::vector<std::int32_t> positions = Params(row, 0, 0x1000);
        EXPECT_EQ(positions, (std::vector<std::int32_t>{0, id == 31 ? 4 : 255}));
    }
    EXPECT_EQ(RowOf(33).levels[0].areaSize, 6);
    EXPECT_EQ(RowOf(34).levels[0].actionTime, 55);
    EXPECT_EQ(RowOf(34).targetWord, 0x110006u);
}

TEST(ComSkillRows0To121, RowsActingOnTheUserStayOnTheUser) {
    const std::set<int> self = {8, 9, 10, 17, 53, 54, 55, 56, 57, 91, 119};
    const std::set<int> summons = {88, 113, 116};
    for (const ComSkillRow& row : Rows()) {
        if (row.targetWord != 0x100007u) continue;
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_TRUE(self.contains(row.id) || summons.contains(row.id));
        for (const ComSkillLevelRow& l : row.levels) {
            if (summons.contains(row.id)) {
                EXPECT_EQ(l.areaShape, 0);
                continue;
            }
            EXPECT_EQ((std::array<std::int32_t, 4>{l.minRange, l.maxRange, l.areaSize, l.areaShape}),
                      (std::array<std::int32_t, 4>{0, 1, 0, 1}));
        }
    }
}

// Across its levels a row changes one or two columns (level fields or
// parameters), except the fall 6 and the snake call 88, which the design
// gives with more.
TEST(ComSkillRows0To121, LevelsChangeOneOrTwoColumns) {
    for (const ComSkillRow& row : Rows()) {
        if (row.levels.size() != 3 || row.id == 6 || row.id == 88) continue;
        SCOPED_TRACE(Utf8(row.name));
        auto columns = [](const ComSkillLevelRow& l) {
            std::vector<std::int32_t> c = Fields(l);
            c.insert(c.end(), l.values.begin(), l.values.end());
            return c;
        };
        const auto a = columns(row.levels[0]), b = columns(row.levels[1]), c = columns(row.levels[2]);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_EQ(a.size(), c.size());
        int changing = 0;
        for (std::size_t i = 0; i < a.size(); ++i) changing += (a[i] != b[i] || a[i] != c[i]) ? 1 : 0;
        EXPECT_GE(changing, 1);
        EXPECT_LE(changing, 2);
    }
}

Triple Column(const ComSkillRow& row, std::int32_t ComSkillLevelRow::*field) {
    return {row.levels[0].*field, row.levels[1].*field, row.levels[2].*field};
}

TEST(ComSkillRows0To121, CostsWaitsAndReachMoveByTheStatedSteps) {
    // MP falls by a fixed step; 83's 12, 9, 6 is given in full.
    const std::set<Triple> mpFalls = {{5, 4, 3}, {10, 8, 6}, {20, 16, 12}, {2, 1, 0}, {12, 9, 6}};
    // CT falls; 86's 55, 45, 35 and 88's 20, 20, 40 are given in full.
    const std::set<Triple> ctSteps = {{25, 20, 15}, {40, 30, 20}, {130, 90, 50}, {55, 45, 35}, {20, 20, 40}};
    const std::set<Triple> reachSteps = {{4, 6, 8}, {4, 8, 16}};
    const std::set<Triple> areaSteps = {{0, 2, 4}, {1, 1, 2}};  // 16's 1, 1, 2 is given in full
    for (const ComSkillRow& row : Rows()) {
        if (row.levels.size() != 3) continue;
        SCOPED_TRACE(Utf8(row.name));
        const Triple mp = Column(row, &ComSkillLevelRow::mpCost);
        if (mp[0] != mp[1] || mp[0] != mp[2]) {
            EXPECT_TRUE(mpFalls.contains(mp));
        }
        const Triple ct = Column(row, &ComSkillLevelRow::chargeTime);
        if (ct[0] != ct[1] || ct[0] != ct[2]) {
            EXPECT_TRUE(ctSteps.contains(ct));
        }
        const Triple reach = Column(row, &ComSkillLevelRow::maxRange);
        if (reach[0] != reach[1] || reach[0] != reach[2]) {
            EXPECT_TRUE(reachSteps.contains(reach));
        }
        const Triple area = Column(row, &ComSkillLevelRow::areaSize);
        if (area[0] != area[1] || area[0] != area[2]) {
            EXPECT_TRUE(areaSteps.contains(area));
        }
    }
    for (int id : {20, 22, 23, 24, 25})
        EXPECT_EQ(Column(RowOf(id), &ComSkillLevelRow::chargeTime), (Triple{40, 30, 20})) << id;
    EXPECT_EQ(Column(RowOf(82), &ComSkillLevelRow::chargeTime), (Triple{130, 90, 50}));
    for (int id : {77, 78, 79, 80, 81, 112})
        EXPECT_EQ(Column(RowOf(id), &ComSkillLevelRow::areaSize), (Triple{0, 2, 4})) << id;
    const ComSkillRow& miracle = RowOf(76);
    EXPECT_TRUE(Column(miracle, &ComSkillLevelRow::maxRange) == (Triple{4, 8, 16}) ||
                Column(miracle, &ComSkillLevelRow::areaSize) == (Triple{4, 8, 16}));
}

TEST(ComSkillRows0To121, CuresAndStatusesNameTheListedStatuses) {
    const std::map<int, std::int32_t> cured = {{77, 0x18},   {78, 0x7},   {79, 0x300}, {80, 0x60},
                                               {81, 0xf0000}, {82, 0x400}, {83, 0x100f037f}};
    for (auto [id, mask] : cured)
        for (std::size_t lv = 0; lv < 3; ++lv) EXPECT_EQ(Params(RowOf(id), lv, 0x20).at(0), mask) << id;
    // One status by id: the listed status at every level.
    const std::map<int, std::int32_t> statuses = {
        {8, 42},  {9, 44},  {10, 58},  {11, 2},   {12, 5},   {13, 8},   {14, 25},  {15, 26},  {16, 26},
        {22, 3},  {23, 4},  {24, 8},   {25, 9},   {35, 29},  {36, 30},  {38, 18},  {39, 6},   {40, 50},
        {42, 7},  {44, 48}, {48, 11},  {51, 19},  {56, 52},  {60, 16},  {61, 17},  {62, 18},  {63, 19},
        {65, 20}, {67, 19}, {70, 9},   {71, 3},   {92, 0},   {106, 54}, {107, 6},  {108, 32}, {109, 33},
        {110, 34}, {111, 36}, {112, 28}, {114, 5}, {115, 19}, {118, 6},  {119, 51}};
    for (const ComSkillRow& row : Rows())
        if (row.effectMask & 0x4) {
            EXPECT_TRUE(statuses.contains(row.id)) << row.id;
        }
    for (auto [id, status] : statuses) {
        ASSERT_TRUE(RowOf(id).effectMask & 0x4) << id;
        for (std::size_t lv = 0; lv < RowOf(id).levels.size(); ++lv)
            EXPECT_EQ(Params(RowOf(id), lv, 0x4).at(0), status) << id;
    }
    // Status masks: 85 毒 and 麻痺; 55, 57, 117 statuses 32 to 34; 66 32 and 33.
    EXPECT_EQ(Params(RowOf(85), 0, 0x200).at(0), 0x18);
    for (int id : {55, 57, 117}) EXPECT_EQ(Params(RowOf(id), 0, 0x400).at(0), 0x7) << id;
    EXPECT_EQ(Params(RowOf(66), 0, 0x400).at(0), 0x3);
}

TEST(ComSkillRows0To121, MostStatusesSucceedAtHundredWithNoOperand) {
    int plain = 0;
    int total = 0;
    for (const ComSkillRow& row : Rows())
        for (std::uint64_t kind : {0x4ull, 0x200ull, 0x400ull}) {
            if (!(row.effectMask & kind)) continue;
            const auto values = Params(row, 0, kind);
            ++total;
            if (values.at(1) == 100 && values.at(2) == 0) ++plain;
        }
    EXPECT_GT(plain * 2, total) << plain << " of " << total;
}

TEST(ComSkillRows0To121, AttackFlagsAndElementsFollowTheKindOfAttack) {
    const std::set<int> strikes = {11, 12, 13, 14};
    const std::map<int, std::int32_t> schoolElement = {{1, 0x10}, {2, 0x20}, {3, 0x40}, {4, 0x80}, {6, 0x200}};
    const std::map<int, std::int32_t> familyBit = {{102, 0x80000}, {103, 0x1000000}, {104, 0x1000}, {105, 0x2000}};
    for (const ComSkillRow& row : Rows()) {
        const std::uint64_t attackKind = row.effectMask & 0x3;
        if (!attackKind) continue;
        SCOPED_TRACE(Utf8(row.name));
        EXPECT_TRUE(IsAttack(row));
        for (std::size_t lv = 0; lv < row.levels.size(); ++lv) {
            const auto attack = Params(row, lv, attackKind);
            const std::int32_t flags = attack.at(1);
            const std::int32_t element = attack.at(2);
            const bool physical = flags & 0x10000;
            if (ClassMedium(row) == 2) {
                const std::set<std::int32_t> magic = {0xa0200, 0x2a0200, 0x4a0200};
                EXPECT_TRUE(magic.contains(flags)) << std::hex << flags;
                if (schoolElement.contains(School(row))) {
                    const std::int32_t family = familyBit.contains(row.id) ? familyBit.at(row.id) : 0;
                    EXPECT_EQ(element, schoolElement.at(School(row)) | family);
                }
            } else if (ClassMedium(row) == 1 && physical && row.id != 115) {
                const std::set<std::int32_t> technique = {0x9f100, 0x89f100, 0x109f100, 0x9b100};
                EXPECT_TRUE(technique.contains(flags)) << std::hex << flags;
                EXPECT_EQ(flags == 0x9b100, row.id == 21);
                EXPECT_EQ(element, strikes.contains(row.id) ? 0x10000004 : 0x10000000);
            } else if (ClassMedium(row) == 8 && physical) {
                const std::set<std::int32_t> special = {0x9e100, 0x2009e100, 0x3009e100};
                EXPECT_TRUE(special.contains(flags)) << std::hex << flags;
            }
        }
    }
    EXPECT_EQ(Params(RowOf(87), 0, 0x2).at(1), 0x2a0200);
    EXPECT_EQ(Params(RowOf(93), 0, 0x1).at(1), 0x4a0200);
}

TEST(ComSkillRows0To121, SchoolMagicGrowsByAQuarterAndAHalf) {
    EXPECT_EQ(Params(RowOf(94), 0, 0x1).at(0), 12000);
    for (int id = 94; id <= 105; ++id) {
        const std::int32_t first = Params(RowOf(id), 0, 0x1).at(0);
        EXPECT_EQ(Params(RowOf(id), 1, 0x1).at(0) * 4, first * 5) << id;
        EXPECT_EQ(Params(RowOf(id), 2, 0x1).at(0) * 2, first * 3) << id;
    }
}

TEST(ComSkillRows0To121, HitSoundsComeFromTheRangesSet) {
    std::map<std::int32_t, int> uses;
    for (const ComSkillRow& row : Rows()) {
        const std::uint64_t attackKind = row.effectMask & 0x3;
        if (!attackKind) continue;
        for (std::size_t lv = 0; lv < row.levels.size(); ++lv)
            ++uses[Params(row, lv, attackKind).at(4)];
    }
    std::set<std::int32_t> used;
    for (auto [sound, count] : uses) used.insert(sound);
    EXPECT_EQ(used, (std::set<std::int32_t>{5, 16, 17, 19, 20, 24, 28, 35, 36, 37, 40, 45, 48, 128}));
    std::vector<std::pair<int, std::int32_t>> byUse;
    for (auto [sound, count] : uses) byUse.emplace_back(count, sound);
    std::ranges::sort(byUse, std::greater<>());
    ASSERT_GE(byUse.size(), 4u);
    EXPECT_EQ((std::set<std::int32_t>{byUse[0].second, byUse[1].second, byUse[2].second}),
              (std::set<std::int32_t>{19, 24, 17}));
}

}  // namespace
}  // namespace qm
