#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/Achievement.h"
#include "platform/Cp932.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace achievement_table_test {

const CAchievementData& Slot(std::int32_t id) { return g_AchievementTable[static_cast<std::size_t>(id)]; }

std::string Name(const CAchievementData& record) { return Cp932ToUtf8(record.name); }

// Fills the table for one test and puts the tables back afterwards.
class AchievementTable : public ::testing::Test {
protected:
    void SetUp() override { InitAchievementTable(); }

private:
    test::CatalogueSnapshot saved_;
};

// What earns each kind's achievements: the ids, the catalogue numbers they
// take and the merit points they may pay. A kind's ids are one run, plus one
// id outside it where a row was added late (kind 1 skips 6, which is kind
// 62's last boss).
struct KindRule {
    std::uint8_t kind;
    std::int32_t firstId, lastId, extraId;  // extraId -1: none
    std::int32_t firstNumber, lastNumber;
};

constexpr KindRule kKinds[] = {
    {1, 0, 5, 7, 0, 6},         {2, 82, 87, -1, 7, 12},      {3, 8, 12, -1, 13, 17},
    {4, 21, 24, -1, 18, 21},    {10, 72, 75, -1, 22, 25},    {11, 76, 81, -1, 26, 31},
    {20, 179, 183, -1, 32, 36}, {21, 184, 188, -1, 37, 41},  {22, 189, 192, -1, 42, 45},
    {25, 134, 137, -1, 46, 49}, {26, 138, 143, -1, 50, 55},  {27, 92, 98, -1, 56, 62},
    {30, 233, 237, -1, 63, 67}, {31, 238, 241, -1, 68, 71},  {32, 242, 244, -1, 72, 74},
    {33, 245, 249, -1, 75, 79}, {36, 68, 71, -1, 80, 83},    {40, 40, 46, -1, 84, 90},
    {41, 99, 133, -1, 91, 125}, {42, 144, 178, -1, 126, 160}, {43, 201, 232, -1, 161, 192},
    {50, 47, 67, -1, 193, 213}, {60, 88, 91, -1, 214, 217},  {61, 199, 200, -1, 218, 219},
    {62, 193, 198, 6, 220, 226}, {70, 13, 17, -1, 227, 231}, {71, 18, 20, -1, 232, 234},
    {72, 25, 27, -1, 235, 237}, {73, 28, 30, -1, 238, 240},  {74, 31, 33, -1, 241, 243},
    {75, 34, 36, -1, 244, 246}, {76, 37, 39, -1, 247, 249},  {127, 252, 252, -1, 250, 250},
    {128, 253, 255, -1, 251, 253},
};

const std::set<std::int32_t> kMeritPoints = {0,     1,     10,    100,   500,   1000,  2000,  3000,
                                             5000,  10000, 15000, 20000, 30000, 40000, 50000, 99999};

const KindRule* FindKind(std::uint8_t kind) {
    const auto rule = std::ranges::find(kKinds, kind, &KindRule::kind);
    return rule != std::end(kKinds) ? &*rule : nullptr;
}

TEST_F(AchievementTable, FillsTwoHundredFiftyFourSlotsAndLeavesTwoEmpty) {
    int filled = 0;
    for (std::size_t slot = 0; slot < g_AchievementTable.size(); ++slot) {
        const CAchievementData& record = g_AchievementTable[slot];
        if (slot == 250 || slot == 251) {
            EXPECT_EQ(record.id, -1) << slot;
            EXPECT_EQ(record.name, "") << slot;
            EXPECT_EQ(std::tie(record.kind, record.threshold, record.number, record.points),
                      std::make_tuple(std::uint8_t{0}, 0u, 0, 0))
                << slot;
            continue;
        }
        ++filled;
        EXPECT_EQ(record.id, static_cast<std::int32_t>(slot));
        EXPECT_NE(record.name, "") << slot;
    }
    EXPECT_EQ(filled, 254);
    EXPECT_EQ(g_AchievementTriggers.size(), 254u);
}

// Every filled slot is indexed under its own kind and threshold, each under a
// key of its own, and nothing else is.
TEST_F(AchievementTable, IndexesEachAchievementUnderItsOwnKey) {
    std::set<std::int32_t> indexed;
    for (const auto& [key, id] : g_AchievementTriggers) {
        ASSERT_TRUE(id >= 0 && id < kAchievementSlotCount) << key;
        const CAchievementData& record = Slot(id);
        EXPECT_NE(record.id, -1) << "key " << key << " names an empty slot";
        EXPECT_EQ(key >> 24, record.kind) << Name(record);
        EXPECT_EQ(key & 0xffffff, record.threshold) << Name(record);
        EXPECT_TRUE(indexed.insert(id).second) << Name(record) << " is indexed twice";
    }
    for (const CAchievementData& record : g_AchievementTable) {
        if (record.id != -1) {
            EXPECT_TRUE(indexed.contains(record.id)) << Name(record) << " is not indexed";
        }
    }
}

TEST_F(AchievementTable, EveryRowKeepsTheKindsRules) {
    std::map<std::uint8_t, std::vector<const CAchievementData*>> byKind;  // in key order
    for (const auto& [key, id] : g_AchievementTriggers) byKind[Slot(id).kind].push_back(&Slot(id));

    for (const CAchievementData& record : g_AchievementTable) {
        if (record.id == -1) continue;
        const KindRule* rule = FindKind(record.kind);
        ASSERT_NE(rule, nullptr) << Name(record) << " has kind " << int{record.kind};
        const bool inRun = record.id >= rule->firstId && record.id <= rule->lastId;
        EXPECT_TRUE(inRun || record.id == rule->extraId) << Name(record) << " id " << record.id;
        EXPECT_GE(record.number, rule->firstNumber) << Name(record);
        EXPECT_LE(record.number, rule->lastNumber) << Name(record);
        EXPECT_LT(record.threshold, 1u << 24) << Name(record);
        EXPECT_TRUE(kMeritPoints.contains(record.points)) << Name(record) << " pays " << record.points;
    }
    for (const KindRule& rule : kKinds) {
        const std::vector<const CAchievementData*>& rows = byKind[rule.kind];
        const int ids = rule.lastId - rule.firstId + 1 + (rule.extraId >= 0 ? 1 : 0);
        EXPECT_EQ(static_cast<int>(rows.size()), ids) << "kind " << int{rule.kind};
        EXPECT_EQ(static_cast<int>(rows.size()), rule.lastNumber - rule.firstNumber + 1) << "kind " << int{rule.kind};
        for (std::size_t i = 1; i < rows.size(); ++i)
            EXPECT_GE(rows[i]->points, rows[i - 1]->points) << Name(*rows[i]) << ": points fall with the threshold";
    }
    byKind.erase(CAchievementData::kCreditedByIdKind);
    for (const auto& [kind, rows] : byKind) {
        // Ids rise with the threshold, but for kind 62's last boss.
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i]->id != 6) {
                EXPECT_GT(rows[i]->id, rows[i - 1]->id) << Name(*rows[i]);
            }
        }
    }
}

// Catalogue numbers count the index from its smallest key, so the kinds are
// listed in order and each kind by threshold.
TEST_F(AchievementTable, NumbersFollowTheKeyOrder) {
    std::int32_t expected = 0;
    for (const auto& [key, id] : g_AchievementTriggers) EXPECT_EQ(Slot(id).number, expected++) << Name(Slot(id));
}

TEST_F(AchievementTable, KnownRowsHaveTheirCatalogueNumbers) {
    // The smallest key is kind 1 threshold 1; the largest the last of kind
    // 128, which must sort as unsigned.
    ASSERT_FALSE(g_AchievementTriggers.empty());
    EXPECT_EQ(g_AchievementTriggers.begin()->first, 16777217u);
    EXPECT_EQ(g_AchievementTriggers.begin()->second, 0);
    EXPECT_EQ(g_AchievementTriggers.rbegin()->first, 2147483651u);
    EXPECT_EQ(g_AchievementTriggers.rbegin()->second, 253);

    const struct {
        std::int32_t id;
        const char* name;
        std::int32_t number;
    } cases[] = {
        {0, "初勝利", 0},
        {7, "敵を30,000体撃破", 6},
        {82, "討伐モンスター撃破", 7},
        {249, "装飾品全種入手", 79},
        {6, "「第零魔将軍レクダウェル」撃破", 226},
        {17, "究極の冒険者", 231},
        {39, "大尽の右腕", 249},
        {252, "「魔王」撃破", 250},
        {kRetiredAchievementId, "引退", 251},
        {kDiedAchievementId, "戦死", 252},
        {kJoinedPartyAchievementId, "パーティーに加入", 253},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Slot(c.id).name, c.name) << c.id;
        EXPECT_EQ(Slot(c.id).number, c.number) << c.name;
    }
    for (std::int32_t id : {kJoinedPartyAchievementId, kDiedAchievementId, kRetiredAchievementId}) {
        EXPECT_EQ(Slot(id).kind, CAchievementData::kCreditedByIdKind) << id;
        EXPECT_EQ(Slot(id).points, 0) << id;  // being credited by id never pays merit
    }
}

// These two name their place differently from the region table; the texts
// stand as the game has them.
TEST_F(AchievementTable, RegionAchievementsKeepTheirOwnPlaceNames) {
    EXPECT_EQ(Slot(113).name, "お宝制覇「バルアル坑道」");
    EXPECT_EQ(Slot(158).name, "ザコ殲滅「バルアル坑道」");
}

TEST_F(AchievementTable, ExactLookupFindsOnlyTheThreshold) {
    const struct {
        std::uint8_t kind;
        std::uint32_t value;
        std::int32_t id;  // -1: none
    } cases[] = {
        {1, 1, 0},
        {1, 99, -1},
        {1, 30000, 7},
        {1, 0x02000000 | 100, 1},  // only the low 24 bits of a value count
        {61, 0, 199},              // threshold 0 is a threshold: "船の建造"
        {127, 0, 252},
        {62, 347, 6},
        {128, 2, kDiedAchievementId},
        {0, 1, -1},
        {5, 1, -1},
    };
    for (const auto& c : cases) {
        const CAchievementData* found = FindAchievement(c.kind, c.value);
        EXPECT_EQ(found != nullptr ? found->id : -1, c.id) << "kind " << int{c.kind} << " value " << c.value;
    }
}

TEST_F(AchievementTable, UpToLookupVisitsEachThresholdReachedInOrder) {
    const struct {
        std::uint8_t kind;
        std::uint32_t value;
        std::vector<std::int32_t> ids;
    } cases[] = {
        {27, 60, {92, 93, 94}},
        {2, 10, {82, 83, 84}},
        {2, 0, {}},
        {2, 0xffffff, {82, 83, 84, 85, 86, 87}},  // never into kind 3
        {2, 0x01000004, {82}},                    // the value cut to 24 bits: 4
        {4, 98, {21, 22, 23}},
        {62, 100, {193, 194, 195, 196}},
        {61, 0, {199}},
        {128, 3, {kRetiredAchievementId, kDiedAchievementId, kJoinedPartyAchievementId}},
        {5, 100, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::int32_t> visited;
        ForEachAchievementUpTo(c.kind, c.value, [&](const CAchievementData& record) { visited.push_back(record.id); });
        EXPECT_EQ(visited, c.ids) << "kind " << int{c.kind} << " value " << c.value;
    }
}

// The achievement list: the 250 event achievements, in catalogue order.
TEST_F(AchievementTable, ListLeavesOutTheEndingAndTheIdCreditedRows) {
    std::vector<const CAchievementData*> listed;
    ForEachListedAchievement([&](const CAchievementData& record) { listed.push_back(&record); });
    ASSERT_EQ(listed.size(), 250u);
    for (std::size_t i = 0; i < listed.size(); ++i) EXPECT_EQ(listed[i]->number, static_cast<std::int32_t>(i));
    EXPECT_EQ(listed.front()->id, 0);   // "初勝利"
    EXPECT_EQ(listed.back()->id, 39);   // "大尽の右腕", kind 76
}

// A second fill starts again from empty rows and an empty index, so it neither
// adds nor keeps anything.
TEST_F(AchievementTable, FillingAgainGivesTheSameTable) {
    const auto rows = [] {
        std::vector<std::tuple<std::string, std::int32_t, std::uint8_t, std::uint32_t, std::int32_t, std::int32_t>> all;
        for (const CAchievementData& r : g_AchievementTable)
            all.emplace_back(r.name, r.id, r.kind, r.threshold, r.number, r.points);
        return all;
    };
    const auto firstRows = rows();
    const AchievementTriggerMap firstIndex = g_AchievementTriggers;

    g_AchievementTable[250].name = "stray";
    g_AchievementTable[250].id = 250;
    g_AchievementTriggers[AchievementKey(5, 1)] = 250;
    InitAchievementTable();

    EXPECT_EQ(rows(), firstRows);
    EXPECT_EQ(g_AchievementTriggers, firstIndex);
}

}  // namespace achievement_table_test
}  // namespace qm
