// The seeded play-through (tools/seed): what it holds, worked out by hand from
// the rules of levels, stock and spoils, and the same on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/Calendar.h"
#include "game/record/EnemyInformation.h"
#include "game/record/EnemyOpenData.h"
#include "game/record/GameRecord.h"
#include "game/record/Upgrades.h"
#include "menus/events/OldBossMenu.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "SampleMaps.h"
#include "field/map/MapMode.h"
#include "platform/Files.h"
#include "seed/StateSeeder.h"
#include "support/GameHarness.h"
#include "support/GameRecordDump.h"

namespace qm {
namespace {

class StateSeederTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        tools::SeedSampleState(g_GameRecord);
    }

    test::GameHarness game;
};

// Each member below 25, the age whose levels' cost retires a member at the
// return home: under 20 the age gives age - 15 levels, from 20 to 22 five.
TEST_F(StateSeederTest, FiveMembersTwoOfOneJobAndTheLeaderOneLevelUpOnTheWay) {
    const struct {
        std::int32_t job, level, age, ageLevels;
    } expected[] = {{0, 11, 20, 5}, {1, 8, 18, 3}, {2, 9, 21, 5}, {0, 6, 16, 1}, {3, 12, 22, 5}};
    for (int slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        const CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(slot)];
        ASSERT_EQ(member.inUse, 1);
        EXPECT_EQ(member.JobNumber(), expected[slot].job);
        EXPECT_EQ(member.level.Get(), expected[slot].level);
        EXPECT_EQ(member.GetAge(), expected[slot].age);
        EXPECT_EQ(member.GetAgeLevelBonus(), expected[slot].ageLevels);
    }
    // Level 10 needs 400 x 10 + 3000 = 7000 for 11: 7500 leaves 500, and the
    // level the party set out with stays 10 for the results screen.
    EXPECT_EQ(g_GameRecord.party[0].experience.Get(), 500);
    EXPECT_EQ(g_GameRecord.party[0].departureLevel.Get(), 10);
    // Two former adventurers come first in the roster.
    EXPECT_EQ(g_GameRecord.roster.size(), 7u);
    EXPECT_EQ(g_GameRecord.party[0].historyIndex, 2);
    EXPECT_EQ(g_GameRecord.party[4].historyIndex, 6);
    // The second member of job 0 may not change tactics for 90 seconds of
    // 60 frames; no one else is kept from it.
    for (int slot = 0; slot < 5; ++slot) {
        const StatusEntry* lock = g_GameRecord.party[static_cast<std::size_t>(slot)].FindStatus(65);
        if (slot != 3) {
            EXPECT_EQ(lock, nullptr) << slot;
            continue;
        }
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->framesLeft, 5400);
    }
}

// The roster's card menu and farewell show these two: one who retired, one
// who fell, each with a few achievements.
TEST_F(StateSeederTest, TheRosterBeginsWithARetiredAdventurerAndAFallenOne) {
    const struct {
        std::int32_t entry;
        std::int32_t endYear;
        bool fell;
    } expected[] = {{0, 1002, false}, {1, 1002, true}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.entry);
        const CPersonalHistory& card = g_GameRecord.roster[static_cast<std::size_t>(e.entry)];
        EXPECT_EQ(card.endYear, e.endYear);
        EXPECT_EQ(card.results.contains(254), e.fell);
        EXPECT_EQ(card.results.contains(255), !e.fell);
        EXPECT_EQ(card.results.size(), 4u);
    }
}

TEST_F(StateSeederTest, VillageDateStockAndSpoilsHoldTheSeededValues) {
    // Levels 1..4 take 10000 x level (100000), 5..11 take 4000 x level +
    // 30000 (434000): 534000 reach 12, and 539000 leave 5000 towards 13.
    EXPECT_EQ(g_GameRecord.village.level.Get(), 12);
    EXPECT_EQ(g_GameRecord.village.experience.Get(), 5000);
    // 146520 ticks and one a join: 146525 = 3 years of 43200 (1003), day
    // 20, 2525 ticks into it = 8 hours of 300 and 25 minutes of 5, from 06:00.
    EXPECT_EQ(g_GameRecord.clock, 146525);
    const std::string date = FormatGameDateTime(g_GameRecord.clock);
    EXPECT_EQ(date.substr(0, 4), "1003");
    EXPECT_EQ(date.substr(date.size() - 5), "14:25");

    EXPECT_EQ(g_GameRecord.stock[573].Get(), 999);
    EXPECT_EQ(g_GameRecord.stock[1].Get(), 0);
    EXPECT_EQ(g_GameRecord.obtainedFlags[1], 1) << "the spent item was had once";

    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(684), 12);
    EXPECT_EQ(g_GameRecord.spoilsBag.GetCount(686), 3);
    EXPECT_EQ(g_GameRecord.spoilsBag.entries.size(), 2u);
    EXPECT_EQ(g_GameRecord.spoilsBag.total.Get(), 80000);
    EXPECT_EQ(g_GameRecord.stock[684].Get(), 0) << "spoils reach the stock only at home";
}

// What the smith shows: at level 2 with souls open, the two-hander (13)
// never had with both materials in, the ice sword (15) ready to rise, and
// the knife's last material spent to 0.
// Each lost bag lies in map pixels on an open tile of its sample map: its
// point stands there when the party comes to the place.
TEST_F(StateSeederTest, EachLostBagLiesOnAnOpenTileOfItsSampleMap) {
    for (const auto& [number, writer] : tools::SampleMaps()) {
        char name[32];
        std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(number));
        ASSERT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), writer.Bytes()));
    }
    const struct {
        std::int32_t place, tileX, tileY;
    } bags[] = {{5, 20, 14}, {6, 12, 9}};
    ASSERT_EQ(g_GameRecord.lostProperty.size(), std::size(bags));
    for (const auto& bag : bags) {
        SCOPED_TRACE(bag.place);
        g_MapMode.EnterMap(bag.place, 0);
        const CMapObj* point = g_MapMode.lostProperty;
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->x, bag.tileX * 32 + 16);
        EXPECT_EQ(point->y, bag.tileY * 32 + 16);
        EXPECT_EQ(g_MapMode.BlockAt(static_cast<std::int32_t>(point->x) / 32, static_cast<std::int32_t>(point->y) / 32),
                  -1)
            << "nothing stands in the way there";
    }
}

TEST_F(StateSeederTest, TheSmithHasAnItemToMakeOneToUpgradeAndASpentMaterial) {
    EXPECT_EQ(GetMineLevel(g_GameRecord), 2);
    EXPECT_EQ(g_GameRecord.soulCraftOpen, 1);
    EXPECT_EQ(g_GameRecord.partsCraftOpen, 0);
    EXPECT_EQ(g_WeaponTable[13].GetShopFlags(), 0x800000u);
    EXPECT_EQ(g_WeaponTable[15].GetUpgradeState(), 0x800000u);
    EXPECT_EQ(g_GameRecord.stock[688].Get(), 0);
    EXPECT_EQ(g_GameRecord.obtainedFlags[688], 1);
}

// What the equipment screens show: a soul slot for everyone and a soul in
// member 1's, the bronze sword worn by members 0, 2 and 3 and 996 more held
// (so all three fit back into the stock), the farmer's weapon held 998
// times besides the one worn, member 3 locked for two minutes ("あと 120 秒").
TEST_F(StateSeederTest, SoulSlotsWornWeaponsWithRoomToGoBackAndALockedMember) {
    for (const CPlayerCharacter& member : g_GameRecord.party) EXPECT_EQ(member.slotCounts[2], 1);
    EXPECT_EQ(g_GameRecord.party[1].equipment.items[4], 530);
    EXPECT_EQ(g_GameRecord.stock[530].Get(), 0);
    EXPECT_EQ(g_GameRecord.party[1].equipmentChanged, 0);
    for (const std::size_t slot : {0, 2, 3}) EXPECT_EQ(g_GameRecord.party[slot].equipment.items[0], 0) << slot;
    EXPECT_EQ(g_GameRecord.stock[0].Get(), 996);
    EXPECT_EQ(g_GameRecord.party[4].equipment.items[0], 161);
    EXPECT_EQ(g_GameRecord.stock[161].Get(), 998);
    EXPECT_EQ(g_GameRecord.party[3].GetEquipChangeBlock(), 120 << 16);
    EXPECT_EQ(g_GameRecord.party[0].GetEquipChangeBlock(), 0);
}

// The members' names are drawn from a seed of the seeder's own; the game's
// random numbers go on as if nothing had been drawn.
TEST_F(StateSeederTest, SeedingTwiceGivesTheSameRecordAndLeavesTheRandomNumbersAlone) {
    const test::RecordDump first = test::DumpGameRecord(g_GameRecord);
    g_GameRecord.clock = 5;
    g_GameRecord.stock[573].Set(3);
    RandInt(100);
    const DsfmtState before = g_Input->random;
    tools::SeedSampleState(g_GameRecord);
    EXPECT_EQ(test::DifferingFields(first, test::DumpGameRecord(g_GameRecord)), "");
    EXPECT_TRUE(g_Input->random == before);
}

// The rematch list offers three bosses beaten once, and nothing else was beaten.
TEST_F(StateSeederTest, ThreeBossesAreBeatenOnceForTheRematchList) {
    EXPECT_EQ(DefeatedBosses().size(), 3u);
    int beaten = 0;
    for (const CEnemyOpenData& info : g_GameRecord.enemyInfo) beaten += info.defeatCount;
    EXPECT_EQ(beaten, 3);
}

// The adventure record's sample: every class a player can open open (not
// the empty rows 25 to 28, the placeholder 29 or the picture test 31), most
// items known (the
// ids ending in 3 or 8 not), enemies found in several regions with every
// degree of knowledge, the rows of a shared tactics set in part revealed,
// requests settled on beaten targets, and the record's three switches.
TEST_F(StateSeederTest, TheAdventureRecordSampleKnowsMuchButNotAll) {
    tools::SeedAdventureRecord(g_GameRecord);
    const CGameRecord& record = g_GameRecord;
    for (int job = 0; job < kPlayerJobCount; ++job) {
        const bool openable = job <= 24 || job == 30;
        EXPECT_EQ(record.jobUnlocked[job], openable ? 1 : 0) << job;
    }
    EXPECT_EQ(record.soulCraftOpen, 1);
    EXPECT_EQ(record.partsCraftOpen, 1);
    EXPECT_EQ(record.rareDropsShown, 1);
    for (const std::int32_t item : {0, 1, 12, 604 + 80, 927}) EXPECT_EQ(record.obtainedFlags[item], 1) << item;
    for (const std::int32_t item : {3, 13, 18, 608}) EXPECT_EQ(record.obtainedFlags[item], 0) << item;
    // The three seeded requests keep their states.
    EXPECT_EQ(record.stock[928 + 1].Get(), 1);
    EXPECT_EQ(record.stock[928 + 10].Get(), 2);

    int regions = 0;
    for (std::size_t set = 0; set < record.regionEnemyMarks.size(); ++set) {
        const auto& marks = record.regionEnemyMarks[set];
        const bool found = std::ranges::count(marks, 1) > 0;
        regions += found ? 1 : 0;
        // A region found in is a region reached.
        if (found) {
            EXPECT_EQ(record.regionFlags[10 + set], 1) << set;
        }
    }
    EXPECT_GE(regions, 3);
    int foundOnly = 0, partly = 0, wholly = 0;
    for (std::int32_t enemy = 0; enemy < kEnemyJobCount; ++enemy) {
        if (!IsEnemyFoundAnywhere(record, enemy)) continue;
        const CEnemyOpenData& info = record.enemyInfo[static_cast<std::size_t>(enemy)];
        if (info.defeatCount == 0) ++foundOnly;
        else if (info.IsOpen(CEnemyOpenData::kLastAnsweredPiece)) ++wholly;
        else if (info.IsOpen(0)) ++partly;
    }
    EXPECT_GT(foundOnly, 0);
    EXPECT_GT(partly, 0);
    EXPECT_GT(wholly, 0);
    int revealedSets = 0;
    for (const CEnemySubTactOpenData& set : record.subTacticsInfo) {
        // The sample state reveals every set's first row; the record's
        // sample the first half of those its found enemies change to.
        if (!set.IsOpen(CEnemySubTactOpenData::kFirstPiece + 1)) continue;
        ++revealedSets;
        EXPECT_FALSE(set.IsOpen(CEnemySubTactOpenData::kFirstPiece + 15));
    }
    EXPECT_GT(revealedSets, 0);
    int settled = 0;
    for (const CRareInfoData& request : g_RareInfoTable) {
        if (request.IsWritten() && record.obtainedFlags[static_cast<std::size_t>(request.id)] != 0 &&
            request.HuntStateIn(record) == HuntState::kNotRunning && request.TargetDefeated(record) &&
            request.IsFound(record))
            ++settled;
    }
    EXPECT_GE(settled, 3);
}

}  // namespace
}  // namespace qm
