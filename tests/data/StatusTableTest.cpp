// The status table: the names by id, the given pop-up texts and defaults, the
// kinds and flags inside what their readers read, and every status a skill
// row puts on naming a filled row.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/Catalogue.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace status_table_test {

constexpr int kFilledRows = 94;

const CStatusData& Status(int id) { return g_StatusTable[static_cast<std::size_t>(id)]; }

class StatusTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        InitElementTable();
        InitStatusTable();
        InitComSkillTable();
    }
    static void TearDownTestSuite() { saved_.reset(); }

    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

TEST_F(StatusTable, NamesByIdAsGiven) {
    const std::map<int, const char*> names = {
        {0, "睡眠"},       {1, "暴走"},       {2, "混乱"},      {3, "毒"},          {4, "麻痺"},      {5, "沈黙"},
        {6, "暗闇"},       {7, "気絶"},       {8, "腕負傷"},    {9, "足負傷"},      {10, "石化"},     {11, "即死"},
        {16, "腕力↓"},     {17, "魔力↓"},     {18, "早さ↓"},    {19, "防御↓"},      {20, "HP↓"},      {24, "重力"},
        {25, "吹飛ばし"},  {26, "挑発"},      {28, "解呪"},     {29, "盗み"},       {30, "見破る"},   {31, "調査"},
        {32, "腕力↑"},     {33, "魔力↑"},     {34, "早さ↑"},    {35, "防御↑"},      {36, "HP↑"},      {38, "属性防御"},
        {39, "属性付与"},  {40, "浮遊"},      {41, "水上移動"}, {42, "我慢"},       {43, "護り"},     {44, "怒り"},
        {45, "諸刃"},      {46, "障壁"},      {47, "反射"},     {49, "隠遁"},       {50, "高速移動"}, {51, "早口"},
        {52, "反撃"},      {53, "痛み分け"},  {54, "導き"},     {55, "不死鳥"},     {56, "慈愛"},     {57, "土竜"},
        {58, "免疫"},      {59, "かばう"},    {60, "瞬迅"},     {61, "暗視"},       {62, "吸着"},     {64, "装備変更×"},
        {65, "作戦変更×"}, {66, "不変"},      {67, "リサイクル"}, {68, "虚無"},     {69, "韋駄天"},   {70, "神風"},
        {71, "不撓不屈"},  {72, "虚脱"},      {73, "猛攻"},     {74, "復活待ち"},   {75, "不死者化"}, {76, "支配"},
        {77, "融合"},      {78, "逆転"},      {79, "担ぐ"},     {80, "担ぎ中"},     {81, "帰還"},     {82, "呪力"},
        {83, "呪殻"},      {84, "物理遮断"},  {85, "魔力遮断"}, {86, "千里眼"},     {87, "禁止"},     {88, "耐性無視"},
        {89, "永劫"},      {90, "幻創進度"},  {91, "求道"},     {92, "天使の力"},   {93, "反射貫通"},
    };
    const std::set<int> unnamed = {12, 13, 14, 15, 21, 22, 23, 27, 37, 48, 63};
    ASSERT_EQ(names.size() + unnamed.size(), static_cast<std::size_t>(kFilledRows));
    for (int id = 0; id < kFilledRows; ++id) {
        EXPECT_EQ(Status(id).id, id);
        const std::string name = Status(id).GetText();
        if (unnamed.contains(id)) {
            EXPECT_EQ(name, "") << id;
        } else {
            EXPECT_EQ(name, names.at(id)) << id << " " << Cp932ToUtf8(name);
        }
    }
    for (int id : {94, 95}) {
        EXPECT_EQ(Status(id).id, -1);
        EXPECT_STREQ(Status(id).GetText(), "?");
        EXPECT_EQ(Status(id).statusFlags, 0u);
    }
}

TEST_F(StatusTable, GivenPopupsAndDefaults) {
    EXPECT_STREQ(Status(21).description, "MMP-%d");
    EXPECT_STREQ(Status(37).description, "MMP+%d");
    EXPECT_STREQ(Status(48).description, "SCAPEGOAT");
    // Status 16 with its defaults takes 30 percent of the target's strength:
    // 9 of a strength of 33.
    EXPECT_NE(Status(16).statusFlags & 0x40000u, 0u);
    EXPECT_EQ(Status(16).power * 33 / 100, 9);
    // The element statuses carry an element number, shown by its name.
    for (int id : {38, 39, 92}) EXPECT_NE(Status(id).statusFlags & CStatusData::kIconByElement, 0u) << id;
    // The macro's tactics lock lasts twice status 65's duration: it has one.
    EXPECT_GT(Status(65).duration, 0);
}

// Exactly the states that work on a unit at 0 HP may be put on a unit that is
// out: the stand-up "不撓不屈" (71), the wait for revival (74) and the undead (75).
// Those three and "不死鳥" (55), both equipment locks (64, 65) and "永劫" (89)
// outlast the fall.
TEST_F(StatusTable, OnlyTheStandUpRevivalAndUndeadTakeOnAUnitThatIsOut) {
    std::set<int> mayBeOut;
    std::set<int> outlast;
    for (int id = 0; id < kFilledRows; ++id) {
        if ((Status(id).statusFlags & 0x800u) != 0) mayBeOut.insert(id);
        if ((Status(id).statusFlags & 0x20000u) != 0) outlast.insert(id);
    }
    EXPECT_EQ(mayBeOut, (std::set<int>{71, 74, 75}));
    EXPECT_EQ(outlast, (std::set<int>{55, 64, 65, 74, 75, 89}));
}

// The kinds and flags stay inside the bits their readers read, and a pop-up
// format holds exactly the one value its flags give it (the text is a
// printf format).
TEST_F(StatusTable, KindsFlagsAndPopupsAreReadable) {
    constexpr std::uint32_t kReadBits = 0xf | 0x10 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800 | 0x2000 |
                                        0x4000 | 0x8000 | 0x20000 | 0x7c0000 | 0x800000 | 0x1000000 | 0x2000000;
    std::set<std::uint32_t> kinds;
    for (int id = 0; id < kFilledRows; ++id) {
        const CStatusData& s = Status(id);
        EXPECT_EQ(s.statusFlags & ~kReadBits, 0u) << id;
        EXPECT_LE(s.Kind(), CStatusData::kSpecialKind) << id;
        kinds.insert(s.Kind());
        EXPECT_EQ(s.icon, id);
        EXPECT_GE(s.duration, 0) << id;
        // At most one parameter source among strength .. maximum HP.
        const std::uint32_t sources = s.statusFlags & 0x7c0000u;
        EXPECT_EQ(sources & (sources - 1), 0u) << id;
        const std::string popup = s.description;
        ASSERT_FALSE(popup.empty()) << id;
        std::size_t conversions = 0;
        for (std::size_t at = popup.find('%'); at != std::string::npos; at = popup.find('%', at + 2)) ++conversions;
        const bool element = (s.statusFlags & CStatusData::kIconByElement) != 0;
        const bool number = (s.statusFlags & CStatusData::kShowSource) != 0;
        if (element) {
            EXPECT_NE(popup.find("%s"), std::string::npos) << id;
        } else if (number) {
            EXPECT_NE(popup.find("%d"), std::string::npos) << id;
        }
        EXPECT_EQ(conversions, element || number ? 1u : 0u) << id;
        // A named status pops up under its name.
        if (s.GetText()[0] != '\0') {
            EXPECT_TRUE(popup.starts_with(s.GetText())) << id;
        }
    }
    EXPECT_EQ(kinds, (std::set<std::uint32_t>{0, 1, 2}));
}

// The record of ailments put on (74) counts every bad status a member lays
// but the steal, which has its own record (0x8000), and the two looks at an
// enemy kind, "見破る" and "調査", which harm nothing (0x4000).
TEST_F(StatusTable, OnlyTheHarmfulBadStatusesCountAsAilmentsLaid) {
    std::set<int> uncounted;
    for (int id = 0; id < 32; ++id)
        if ((Status(id).statusFlags & (0x4000u | 0x8000u)) != 0) uncounted.insert(id);
    EXPECT_EQ(uncounted, (std::set<int>{29, 30, 31}));
    EXPECT_EQ(Status(29).statusFlags & 0x4000u, 0u) << "the steal counts in its own record";
}

// Every skill level that lays "吹飛ばし" (25), by id or by mask, pushes as
// the designed blows do: 1 to 3 seconds at a speed of 5 to 200, the row's
// defaults standing in for the values a skill leaves open.
TEST_F(StatusTable, EveryBlowAwayPushesForOneToThreeSeconds) {
    constexpr std::int32_t kDefault = 0x7fffffff;
    int laid = 0;
    for (const CComSkillData& skill : g_ComSkillTable)
        for (const CComSkillLevel& level : skill.levels)
            for (const auto& [kind, effect] : level.effectParams) {
                const std::vector<std::int32_t>& p = effect.params;
                if (p.size() < 5) continue;
                const bool byId = kind == 0x4 && p[0] == 25;
                const bool byMask = kind == 0x200 && (static_cast<std::uint32_t>(p[0]) >> 25 & 1u) != 0;
                if (!byId && !byMask) continue;
                ++laid;
                const std::int32_t seconds = p[3] == kDefault ? Status(25).duration : p[3];
                const std::int32_t push = p[4] == kDefault ? Status(25).power : p[4];
                EXPECT_GE(seconds, 1) << skill.id;
                EXPECT_LE(seconds, 3) << skill.id;
                EXPECT_GE(push, 5) << skill.id;
                EXPECT_LE(push, 200) << skill.id;
            }
    EXPECT_GT(laid, 0);
}

// The states whose effect is their first value (the battle reads it as an
// amount: a share, a speed-up, a cut, a heal, a light): every skill level
// that lays one with the row's default gives it a value that does
// something, so "神行法" quickens, "不死鳥の炎" revives, "慈愛の雫" heals,
// "早口" shortens the charge it pays for in damage.
TEST_F(StatusTable, EveryValueStateASkillLaysWithItsDefaultDoesSomething) {
    constexpr std::int32_t kDefault = 0x7fffffff;
    const std::set<int> byValue = {25, 29, 42, 43, 44, 45, 50, 51, 53, 55, 56, 58, 61, 82};
    std::set<int> checked;
    for (const CComSkillData& skill : g_ComSkillTable)
        for (const CComSkillLevel& level : skill.levels)
            for (const auto& [kind, effect] : level.effectParams) {
                const std::vector<std::int32_t>& p = effect.params;
                if (kind != 0x4 || p.size() < 5 || !byValue.contains(p[0]) || p[4] != kDefault) continue;
                checked.insert(p[0]);
                EXPECT_GT(Status(p[0]).power, 0) << "status " << p[0] << " laid by skill " << skill.id;
            }
    EXPECT_EQ(checked, (std::set<int>{25, 29, 43, 44, 45, 50, 51, 53, 55, 56, 58, 61, 82}));
}

// Every status a skill row puts on (one by id, or by mask bits of its block)
// is a filled row, with a name or its own pop-up text.
TEST_F(StatusTable, EveryStatusASkillPutsOnIsFilled) {
    std::set<int> used;
    for (const CComSkillData& skill : g_ComSkillTable)
        for (const CComSkillLevel& level : skill.levels)
            for (const auto& [kind, effect] : level.effectParams) {
                if (effect.params.empty()) continue;
                const std::int32_t first = effect.params[0];
                if (kind == 0x4) used.insert(first);
                const int block = kind == 0x200 ? 0 : kind == 0x400 ? 32 : kind == 0x10000 ? 64 : -1;
                if (block < 0) continue;
                for (int bit = 0; bit < 32; ++bit)
                    if ((static_cast<std::uint32_t>(first) >> bit & 1u) != 0) used.insert(block + bit);
            }
    ASSERT_FALSE(used.empty());
    for (int id : used) {
        ASSERT_GE(id, 0);
        ASSERT_LT(id, kFilledRows) << "a skill puts on status " << id;
        EXPECT_EQ(Status(id).id, id);
        EXPECT_TRUE(Status(id).GetText()[0] != '\0' || std::string(Status(id).description) != "?") << id;
    }
}

}  // namespace status_table_test
}  // namespace qm
