// The achievements of one roster entry as its history card lists them: the
// row words worked out by hand, the order by time with ties kept in id order,
// the ids the table has no record for left out, and the entries that are not
// there, and a death told by the region of the place it keeps.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "data/DataTables.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "game/record/HistoryAchievements.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace {

struct Collected {
    std::vector<std::int32_t> ids;
    std::vector<std::uint32_t> keys;
};

class HistoryAchievementsTest : public ::testing::Test {
protected:
    HistoryAchievementsTest() {
        InitAchievementTable();
        record.roster.assign(2, CPersonalHistory("語り部", 0, "", 0, 980, 1000, 1));
        record.roster[1].id = 1;
    }
    ~HistoryAchievementsTest() override {
        g_AchievementTable = {};
        g_AchievementTriggers.clear();
    }

    void Reach(std::int32_t id, double clock, double level, std::uint8_t flag = 0) {
        AchievementEntry& entry = record.roster[1].results[id];
        entry.clock.Set(clock);
        entry.value.Set(level);
        entry.flag = flag;
    }

    Collected Collect(std::int32_t entry) {
        std::array<CAchievementData*, kAchievementSlotCount> records{};
        std::array<std::uint32_t, kAchievementSlotCount> keys{};
        const int count = CollectHistoryAchievements(record, entry, records, keys);
        Collected collected;
        for (int i = 0; i < count; ++i) {
            collected.ids.push_back(records[static_cast<std::size_t>(i)]->id);
            collected.keys.push_back(keys[static_cast<std::size_t>(i)]);
        }
        return collected;
    }

    CGameRecord record;
};

TEST_F(HistoryAchievementsTest, RowsAreSortedByTimeWithTheYearLevelAndFlagInTheirWords) {
    Reach(3, 100000, 12);
    Reach(0, 43199, 1);
    Reach(1, 43200, 5, 1);
    Reach(254, 90000, 7);  // a fall on a place of no region
    const Collected c = Collect(1);
    EXPECT_EQ(c.ids, (std::vector<std::int32_t>{0, 1, 254, 3}));
    // 43199 ticks are still year 1000; 43200 begin 1001; 90000 and 100000 are 1002.
    EXPECT_EQ(c.keys, (std::vector<std::uint32_t>{1000 + 1 * 65536, 1001 + 5 * 65536 + 0x2000000, 1002 + 255 * 65536,
                                                  1002 + 12 * 65536}));
}

// A fall keeps the place; its row tells that place's region, where the level
// of any other row goes. The regions as the area table lists the places.
TEST_F(HistoryAchievementsTest, AFallIsToldByTheRegionOfItsPlace) {
    const test::CatalogueSnapshot tables;
    InitRegionTable();
    InitAreaTable();
    const struct {
        double place;
        std::uint32_t region;
    } cases[] = {
        {5, 10},    // 千里の一歩, ラクリア平原
        {0, 0},     // the first village's 外観
        {309, 46},  // 正門 of 悪魔都市ディーモニア: past the word's 8 bits
        {53, 14},   // あおぞら野菜畑, which 309 would read as if cut to 8 bits
        {593, 255}, // a place the table leaves empty: no region
        {600, 255}, // past the places
        {-1, 255},  // no map
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        record.roster[1].results.clear();
        Reach(254, 0, c.place);
        Reach(13, 0, 5);  // a level stays a level
        const Collected collected = Collect(1);
        EXPECT_EQ(collected.keys, (std::vector<std::uint32_t>{1000 + 5 * 65536, 1000 + c.region * 65536}));
        EXPECT_EQ(record.roster[1].results.at(254).value.Get(), c.place) << "the save keeps the place";
    }
}

// Enough rows of one tick that a sort which is not stable would mix them.
TEST_F(HistoryAchievementsTest, AchievementsOfOneTickKeepTheirIdOrder) {
    std::vector<std::int32_t> expected = {150};
    for (std::int32_t id = 0; id < 200; ++id) {
        Reach(id, id == 150 ? 499 : 500, 9);
        if (id != 150) expected.push_back(id);
    }
    EXPECT_EQ(Collect(1).ids, expected);
}

TEST_F(HistoryAchievementsTest, IdsWithoutARecordAreLeftOut) {
    Reach(-4, 10, 1);
    Reach(250, 10, 1);  // a slot the table never fills
    Reach(256, 10, 1);
    Reach(100000, 10, 1);
    Reach(255, 20, 3);  // retiring, credited by id, has its record
    Reach(249, 30, 3);
    EXPECT_EQ(Collect(1).ids, (std::vector<std::int32_t>{255, 249}));
}

TEST_F(HistoryAchievementsTest, AnIndexOutsideTheRosterCollectsNothing) {
    Reach(0, 10, 1);
    for (const std::int32_t entry : {-1, 2, 0x7fffffff}) {
        SCOPED_TRACE(entry);
        EXPECT_TRUE(Collect(entry).ids.empty());
    }
    EXPECT_EQ(Collect(1).ids.size(), 1u);
}

// A damaged save cannot reach the word's other bits: a negative time is year
// 1000 and a level keeps its low 8 bits (300 is 44 over 256).
TEST_F(HistoryAchievementsTest, DamagedValuesStayInsideTheirBits) {
    Reach(0, -86400, 300);
    Reach(1, 3e12, -5);
    const Collected c = Collect(1);
    ASSERT_EQ(c.keys.size(), 2u);
    EXPECT_EQ(c.keys[0], 1000u + 44 * 65536);
    // The clock stops at 2147483647: 49710 years of 43200 ticks.
    EXPECT_EQ(c.keys[1], 1000u + 49710);
}

}  // namespace
}  // namespace qm
