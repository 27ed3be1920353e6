#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "field/objects/ObjectRecord.h"
#include "field/map/MapMode.h"
#include "field/Tutorial.h"
#include "app/FrameDriver.h"
#include "game/record/GameRecord.h"
#include "game/record/VillageLevel.h"
#include "game/save/GlobalSave.h"
#include "platform/TextureCache.h"
#include "support/CatalogueFixture.h"
#include "support/GameRecordDump.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

class GameRecordTest : public ::testing::Test {
protected:
    // A new game reaches into the field (map mode, tutorial) through the links
    // that start-up sets.
    GameRecordTest() { LinkLayers(); }

    // A record far from a new game in every field.
    static void Scribble(CGameRecord& r);

    test::TempGameFolder folder;  // no "save\global": both volumes stay 100
    test::CatalogueFixture catalogue;
    std::unique_ptr<CGameRecord> record = std::make_unique<CGameRecord>();  // too large for the stack
};

TEST_F(GameRecordTest, NewGameStartsFromTheDocumentedState) {
    record->Reset();
    const test::RecordDump dump = test::DumpGameRecord(*record);
    struct Case {
        const char* field;
        const char* expected;
    } const cases[] = {
        {"clock", "1800"},
        {"stock", "0*1024"},
        {"eventVariables", "0*160"},
        {"spoilsBag", "(0,{})"},
        {"setAsideBag", "(0,{})"},
        {"lostProperty", "{}"},
        {"villageLevel", "1"},
        {"villageExperience", "0"},
        {"jobCp", "0*32"},
        {"mineLevel", "0"},
        {"mapModeBytes", "0*2"},
        {"party", "-*5"},
        {"bench", "-*10"},
        {"consumableSlots", "(573,100)*2 (585,100) (2048,100)*7"},
        {"consumableSlotsInUse", "4"},
        {"returnedMark", "0"},
        {"pendingOrderChecks", "-1*5"},
        {"orderCounts", "0*96"},
        {"orderFlags", "0*96"},
        {"fallenCount", "0"},
        {"macros", "(0,[(1,0,0,0)*6])*10"},
        {"schedules", "((1,0,0,0),0,-1,0,0,0,-1,-1)*8"},
        {"scheduleMarks", "0*8"},
        {"macroRunState", "(0,0,0,0)"},
        {"battleTotalsIndex", "7"},
        {"battleTotals", "(0,[(0,-1,[0*9])*5])*8"},
        {"option1", "100"},
        {"option2", "100"},
        {"option3", "1"},
        {"option4", "10"},
        {"option5", "0"},
        {"option9", "0"},
        {"option10", "2"},
        {"option12", "0"},
        {"option14", "0"},
        {"option15", "0"},
        {"option16", "1"},
        {"option17", "1"},
        {"option18", "2"},
        {"option19", "1"},
        {"option20", "0"},
        {"option21", "-1"},
        {"newItemMarks", "0*1024"},
        {"obtainedFlags", "0*572 1*2 0*11 1 0*438"},  // 572, 573 and 585
        {"upgradeLevels", "0*320"},
        {"placeFlags", "0*512"},
        {"itemSortSettings", "([0*8],0)*8"},
        {"previewedUpgradeItem", "-1"},
        {"chosenAttackSkill", "-1"},
        {"jobUnlocked", "1*4 0*28"},
        // Each skill starts learned up to its first level that costs CP.
        {"skillLevels[0]", "1 2 0"},
        {"skillLevels[1]", "3"},
        {"skillLevels[2]", "2"},
        {"skillLevels[3]", ""},
        {"skillLevels[5]", "3"},
        {"counters", "1 0*9"},
        {"nameSerial", "1"},
        {"equipBookmarks", "([2048*15],[1*14])*128"},
        // A job's first skill is its default tactic, unless it is an auto skill.
        {"jobTactics[0]", "(1,1,1,10,1) (0,-1,-1,-1,1)*15"},
        {"jobTactics[2]", "(1,1,1,36,1) (0,-1,-1,-1,1)*15"},
        {"jobTactics[3]", "(0,-1,-1,-1,1)*16"},
        {"jobTactics[5]", "(0,-1,-1,-1,1)*16"},
        {"bookmarkTactics", "[(0,-1,-1,-1,1)*16]*128"},
        {"helpFlags", "1*4 0*256 1*4 0*248"},  // 0..3 and 260..263
        {"eventFlags", "0*32"},
        {"enemyInfo", "(0,0,[0*200])*352"},
        {"subTacticsInfo", "[0*16]*64"},
        {"regionEnemyMarks[0]", "0*3"},  // region 10
        {"regionEnemyMarks[1]", ""},
        {"regionEnemyMarks[37]", "0*9"},  // region 47
        {"warpFlags", "0*48"},
        {"regionFlags", "0*48"},
        {"placeSeenFlags", "0*600"},
        {"placeMaps", "-*600"},
        {"mapFlags", "0*1024"},
        {"statusesSeen", "0*7 1*3 0*86"},
        // What jobs 0..3 know from the start; job 5 is locked.
        {"skillsSeen", "0*10 1 0*9 1 0*15 1 0*475"},
        {"autoSkillsSeen", "0*2 1 0*317"},
        // Job 2 starts with skill 36 at level 2, which reveals the view; but
        // the mark is worked out before each skill is marked seen, and no
        // skill is marked after it: the view opens with the next one (or a load).
        {"enemyStatusMark", "0"},
        {"lostAngelMonth", "0"},
        {"mapWord", "-1"},
        {"achievements", "{}"},
        {"roster", ""},
        {"statistics", "(0,0,0,0,0,0,0,0,[0*4])"},
        {"serviceYears", "0*32"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(dump.contains(c.field)) << c.field;
        EXPECT_EQ(dump.at(c.field), c.expected) << c.field;
    }
}

TEST_F(GameRecordTest, ResettingAgainOrAfterPlayLeavesTheSameNewGame) {
    record->Reset();
    const test::RecordDump once = test::DumpGameRecord(*record);
    record->Reset();
    EXPECT_EQ(test::DifferingFields(once, test::DumpGameRecord(*record)), "");

    auto played = std::make_unique<CGameRecord>();
    Scribble(*played);
    played->Reset();
    test::RecordDump afterPlay = test::DumpGameRecord(*played);
    // What a new game leaves as it was.
    const std::pair<const char*, const char*> kept[] = {
        {"spareNumber", "11"}, {"option13", "55"}, {"soulSlotOpen", "1"}, {"regionList", "1 2 3"}};
    test::RecordDump expected = once;
    for (const auto& [field, value] : kept) {
        EXPECT_EQ(afterPlay.at(field), value) << field;
        afterPlay.erase(field);
        expected.erase(field);
    }
    EXPECT_EQ(test::DifferingFields(expected, afterPlay), "");
}

// The members of the game before wear a sword whose stock is full: a new game
// clears the stock, so the sword taken off them is lost to nobody and no loss
// is logged, and the new game's stock holds what any new game's does.
TEST_F(GameRecordTest, ANewGameAfterAFullStockWarnsOfNoLostItem) {
    constexpr std::int32_t kSword = 1;
    record->Reset();
    const double newGameSwords = record->stock[kSword].Get();
    CGameRecord& played = g_GameRecord;
    played.Reset();
    for (CPlayerCharacter& member : played.party) {
        member.inUse = 1;
        member.historyIndex = -1;
        member.equipment.items[0] = kSword;
    }
    played.stock[kSword].Set(999);

    test::LogCapture log;
    played.Reset();
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(played.stock[kSword].Get(), newGameSwords);
    for (const CPlayerCharacter& member : played.party) {
        EXPECT_EQ(member.inUse, 0);
        EXPECT_EQ(member.equipment.items[0], kNoItem);
    }
}

TEST_F(GameRecordTest, VolumesComeFromTheGlobalSave) {
    ASSERT_TRUE(WriteGlobalSave({30, 0}));
    record->Reset();
    EXPECT_EQ(record->OptionWord(1), 30);
    EXPECT_EQ(record->OptionWord(2), 0);
    EXPECT_EQ(&g_MusicVolumeOption, &g_GameRecord.OptionWord(1));
    EXPECT_EQ(&g_SeVolumeOption, &g_GameRecord.OptionWord(2));
}

TEST_F(GameRecordTest, ResetEndsTheTutorialTheRunningActionsAndGivesBackTheNewGamePicture) {
    struct WatchedTutorial final : CTutorial {
        explicit WatchedTutorial(bool& deleted) : deleted_(deleted) {}
        ~WatchedTutorial() override { deleted_ = true; }
        bool& deleted_;
    };
    bool tutorialDeleted = false;
    g_Tutorial = std::make_unique<WatchedTutorial>(tutorialDeleted);
    g_NewGamePicture = std::make_unique<TextureSlot>();
    AddTexture(*g_NewGamePicture, 0, "data_r\\character\\075", 32, 32, false, 0);
    const CTextureRecord* picture = *g_NewGamePicture;
    g_MapMode.runningActions.push_back(std::make_unique<CAction>());
    g_ObjectRecord.chestBonus = 1;  // a flag of the game before

    record->Reset();

    EXPECT_TRUE(g_MapMode.runningActions.empty());
    EXPECT_EQ(g_ObjectRecord.chestBonus, 0);
    EXPECT_TRUE(tutorialDeleted);
    EXPECT_EQ(g_Tutorial, nullptr);
    EXPECT_EQ(g_NewGamePicture, nullptr);
    EXPECT_EQ(picture->refCount, 0);
    DestroyTextureCache();
}

void GameRecordTest::Scribble(CGameRecord& r) {
    const auto setAll = [](auto& numbers, double value) {
        for (CNumber& number : numbers) number.Set(value);
    };
    r.clock = 99999;
    setAll(r.stock, 7);
    r.eventVariables.fill(3);
    r.spoilsBag.entries[700].Set(5);
    r.spoilsBag.total.Set(40);
    r.setAsideBag = r.spoilsBag;
    r.lostProperty[12].mapNumber = 12;
    r.lostProperty[12].entries[650].Set(2);
    r.spareNumber.Set(11);
    r.village.level.Set(40);
    r.village.experience.Set(1234);
    setAll(r.village.cp, 500);
    r.mineLevel.Set(3);
    r.mapModeBytes.fill(1);
    for (CPlayerCharacter& member : r.party) {
        member.inUse = 1;
        member.name = "A";
        member.historyIndex = 0;
        member.level.Set(30);
    }
    for (CBenchRecord& stored : r.bench) {
        stored.inUse = 1;
        stored.name = "B";
        stored.job = 4;
    }
    r.consumableSlots.fill(CConsumableSlot(600));
    r.consumableSlotsInUse = 9;
    r.returnedMark = 1;
    r.pendingOrderChecks.fill(2);
    r.orderCounts.fill(1);
    r.orderFlags.fill(1);
    r.fallenCount = 5;  // the last game ended wiped out
    // (The order status is left alone: the order rules rebuild it.)
    for (CMacro& macro : r.macros) {
        macro.confirmBeforeRunning = true;
        for (CMacroFunction& function : macro.functions) {
            function.enabled = false;
            function.function = 3;
            function.firstParameter = 5;
        }
    }
    for (CSchedule& schedule : r.schedules) {
        schedule.function = 2;
        schedule.secondParameter = 4;
        schedule.alarm = 3;
        schedule.alarmSounding = 3;
        schedule.alarmTimer = 40;
        schedule.lastState = true;
        schedule.pauseOnStart = true;
        schedule.macroOnStart = 1;
        schedule.macroOnEnd = 2;
    }
    r.scheduleMarks.fill(1);
    r.macroRunState = {1, 1, 50, 60};
    r.battleTotalsIndex = 2;
    for (CBattleTotals& totals : r.battleTotals) {
        totals.frames = 5;
        totals.member.fill({.frames = 1, .member = 3, .dealt = 4});
    }
    r.optionWords.fill(55);
    r.newItemMarks.fill(1);
    r.obtainedFlags.fill(1);
    setAll(r.upgradeLevels, 2);
    r.placeFlags.fill(1);
    r.itemSortSettings.fill({.filters = {1, 1}, .order = 3});
    r.previewedUpgradeItem = 4;
    r.chosenAttackSkill = 5;
    r.jobUnlocked.fill(1);
    for (std::vector<CNumber>& levels : r.skillLevels) {
        levels.resize(7);
        setAll(levels, 3);
    }
    r.counters.fill(9);
    r.nameSerial = 50;
    for (CBookmarkEquipSet& bookmark : r.equipBookmarks) {
        bookmark.items.fill(5);
        bookmark.switches.fill(0);
    }
    const TacticsSlot used{.enabled = 1, .condition = 7, .target = 2, .action = 99, .value = 3};
    for (CTacticsSet& tactics : r.jobTactics) tactics.slots.fill(used);
    for (CTacticsSet& tactics : r.bookmarkTactics) tactics.slots.fill(used);
    r.helpFlags.fill(1);
    r.eventFlags.fill(1);
    for (CEnemyOpenData& info : r.enemyInfo) {
        info.defeatCount = 3;
        info.defeatPoints = 30;
        info.flags.fill(1);
    }
    for (CEnemySubTactOpenData& info : r.subTacticsInfo) info.flags.fill(1);
    for (std::vector<std::uint8_t>& marks : r.regionEnemyMarks) marks.assign(20, 1);
    r.regionList = {1, 2, 3};
    r.warpFlags.fill(1);
    r.regionFlags.fill(1);
    r.placeSeenFlags.fill(1);
    r.placeMaps[3] = PlaceMap{2, 2, {1, 0, 1, 1}};
    r.mapFlags.fill(1);
    r.statusesSeen.fill(1);
    r.skillsSeen.fill(1);
    r.autoSkillsSeen.fill(1);
    r.enemyStatusMark = 0;
    r.soulSlotOpen = 1;
    r.lostAngelMonth = 7;
    r.mapWord = 8;
    r.achievements[5].flag = 1;
    CPersonalHistory& retired = r.roster.emplace_back();
    retired.name = "C";
    retired.jobId = 2;
    retired.startYear = 1000;
    retired.endYear = 1003;
    r.statistics = {1, 2.5, 3, 4, 5, 6, 7, 8, {9, 9, 9, 9}};
    r.serviceYears.fill(4);
}

TEST_F(GameRecordTest, VillageLevelIsReadAsAWholeNumber) {
    record->Reset();
    EXPECT_EQ(GetVillageLevel(*record), 1);
    const struct {
        double stored;
        int level;
    } cases[] = {{40, 40}, {99, 99}, {12.75, 12}, {98.999, 98}};
    for (const auto& c : cases) {
        record->village.level.Set(c.stored);
        EXPECT_EQ(GetVillageLevel(*record), c.level) << c.stored;
    }
}

// A step's metres add to the distance walked, which stops at the longest
// walk (2,147,483,647 km, whose kilometres still fit an int); a step that is
// not a number (a member at a position that is none) adds nothing, where it
// made the whole distance NaN, and its kilometres with it.
TEST(GameStatisticsTest, AStepAddsItsMetresHeldAtTheLongestWalkAndOneThatIsNotANumberAddsNothing) {
    constexpr double kLongest = 2147483647000.0;
    const struct {
        double walked, step, expected;
    } cases[] = {
        {100.0, 2.5, 102.5},
        {kLongest - 1.0, 5.0, kLongest},
        {100.0, std::numeric_limits<double>::infinity(), kLongest},
        {100.0, std::numeric_limits<double>::quiet_NaN(), 100.0},
        {kLongest, -std::numeric_limits<double>::quiet_NaN(), kLongest},
    };
    for (const auto& c : cases) {
        GameStatistics statistics;
        statistics.distanceWalked = c.walked;
        statistics.AddWalked(c.step);
        EXPECT_EQ(statistics.distanceWalked, c.expected) << c.walked << " + " << c.step;
    }
}

}  // namespace
}  // namespace qm
