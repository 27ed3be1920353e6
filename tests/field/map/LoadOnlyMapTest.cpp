#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "MapDataWriter.h"
#include "battle/actions/special/FieldActions.h"
#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "sound/GameSound.h"
#include "support/BattleUnitFixture.h"
#include "support/GameRecordDump.h"
#include "support/LogCapture.h"
#include "battle/resolution/ActionHit.h"
#include "game/catalogue/ComSkillData.h"

namespace qm {
namespace {

// The game's map is a 40 x 30 field of chip 1 holding the fixture's two
// fighters; map 235 (and 231) is a 30 x 20 field of lower chip 7 and upper
// chip 9, option word 0x40, with one enemy that always comes at tile (5, 6).
class LoadOnlyMapTest : public test::BattleUnitFixture {
protected:
    static constexpr std::int32_t kEnemyIndex = 1;

    LoadOnlyMapTest() {
        for (const std::int32_t number : {231, 235}) {
            g_AreaTable[static_cast<std::size_t>(number)].mapOptions = 0x40;
            tools::MapDataWriter file(30, 20);
            file.Fill(0, 0, 0, 30, 20, 7);
            file.Fill(1, 0, 0, 30, 20, 9);
            file.AddEnemy(kEnemyIndex, 5, 6);
            char name[32];
            std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(number));
            EXPECT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), file.Bytes()));
        }
        g_EnemyJobTable[kEnemyIndex].appearance.type = kAppearAlways;
        g_EnemyJobTable[kEnemyIndex].rareEntry = -1;
        g_EnemyJobTable[kEnemyIndex].id = kEnemyIndex + 32;
        map->width = 40;
        map->height = 30;
        std::fill(map->tiles.begin(), map->tiles.end(), 1);
        map->areaNumber = 41;
        map->entryArgument = 3;
        map->mapOption = 0x2;
        g_GameRecord.OptionWord(kMusicVolumeWord) = 0;
        savedBgm_ = g_BgmState;
        g_BgmState.currentTrack = 12;
        g_ModeChangeRequest = {};
        g_PendingBossEnemy = 7;
    }
    ~LoadOnlyMapTest() override {
        g_BgmState = savedBgm_;
        g_PendingBossEnemy = -1;
    }

private:
    CBgmState savedBgm_;
};

TEST_F(LoadOnlyMapTest, ALoadOnlyEntryReadsTheFileIntoItsOwnTablesAndAnnouncesNothing) {
    CMapMode second;
    second.Setup(false);
    second.LoadMapOnly(235);
    EXPECT_EQ(second.width, 30);
    EXPECT_EQ(second.height, 20);
    EXPECT_EQ(second.Tile(0, 4, 4), 7);
    EXPECT_EQ(second.Tile(1, 29, 19), 9);
    EXPECT_EQ(second.mapOption, 0x40u);
    EXPECT_EQ(second.Unit(kFirstEnemySlot).active, 1);
    EXPECT_EQ(g_BgmState.currentTrack, 12);
    EXPECT_EQ(map->areaNumber, 41);
}

// The game before and after: only the tiles, the option word and the enemies
// that came over (or the fallen user) differ.
TEST_F(LoadOnlyMapTest, TheSecondMapLendsItsTilesOptionsAndEnemiesAndNothingElse) {
    struct Case {
        const char* what;
        std::int32_t mapNumber;
        bool sacrifice;
    };
    for (const Case& c : {Case{"425", 235, false}, Case{"426", 231, true}}) {
        SCOPED_TRACE(c.what);
        std::fill(map->tiles.begin(), map->tiles.end(), 1);
        enemy.active = 1;
        map->Unit(kFirstEnemySlot).Deactivate();
        character.hp.Set(50);
        unit.abilityFlags = 0;
        const test::RecordDump recordBefore = test::DumpGameRecord(g_GameRecord);
        const std::size_t listenersBefore = map->spCondListeners.size();
        const std::int32_t clockBefore = g_GameRecord.clock;

        const auto prototype = std::make_unique<CAction>(*map, &unit, c.mapNumber == 235 ? 425 : 426, 1, kEnemySlot,
                                                         false, false);
        CAction_Babyron action(*prototype, *map, {c.mapNumber, c.sacrifice});
        EXPECT_TRUE(action.ApplySpecialResult(*map, unit, enemy, 1));

        // The tiles: the file's wherever it reaches, 0 beyond it.
        EXPECT_EQ(map->Tile(0, 0, 0), 7);
        EXPECT_EQ(map->Tile(1, 29, 19), 9);
        EXPECT_EQ(map->Tile(0, 35, 25), 0);
        EXPECT_EQ(map->mapOption, 0x40u);
        // The enemy that stood here (no boss) is gone.
        EXPECT_EQ(enemy.active, 0);
        if (c.sacrifice) {
            EXPECT_EQ(map->Unit(kFirstEnemySlot).active, 0);
            EXPECT_EQ(unit.GetHP(), 0);
            EXPECT_EQ(unit.abilityFlags, CBattleObj::kNeverDown);
        } else {
            const CMoveObj& came = map->Unit(kFirstEnemySlot);
            EXPECT_EQ(came.active, 1);
            EXPECT_EQ(static_cast<std::int32_t>(came.x) / 32, 5);
            EXPECT_EQ(static_cast<std::int32_t>(came.y) / 32, 6);
            EXPECT_EQ(unit.GetHP(), 50);
        }
        // Nothing else of the game changed.
        EXPECT_EQ(test::DifferingFields(recordBefore, test::DumpGameRecord(g_GameRecord)), "");
        EXPECT_EQ(g_GameRecord.clock, clockBefore);
        EXPECT_EQ(g_BgmState.currentTrack, 12);
        EXPECT_EQ(map->areaNumber, 41);
        EXPECT_EQ(map->entryArgument, 3);
        EXPECT_FALSE(g_ModeChangeRequest.pending);
        EXPECT_EQ(g_PendingBossEnemy, 7);
        EXPECT_EQ(map->spCondListeners.size(), listenersBefore + (c.sacrifice ? 0u : 1u));
        EXPECT_FALSE(map->IsLoadOnly());
    }
}

// A second map that cannot be read (no file, or a file shorter than its head)
// leaves the battlefield as it stood: its tiles, option word and enemies, and
// the user of the sacrifice on its feet. The hit reports it and nothing took.
TEST_F(LoadOnlyMapTest, ASecondMapThatFailsToLoadLeavesTheBattlefieldAsItStood) {
    {
        const std::vector<std::uint8_t> shortHead = {0, 0, 0, 0, 30, 0, 0, 0};
        EXPECT_TRUE(WriteGameFile(MakeDataPath("mapdata\\237").c_str(), shortHead));
    }
    struct Case {
        const char* what;
        std::int32_t mapNumber;
        bool sacrifice;
    };
    for (const Case& c : {Case{"no file", 236, false}, Case{"no file, sacrifice", 236, true},
                          Case{"short head", 237, false}}) {
        SCOPED_TRACE(c.what);
        std::fill(map->tiles.begin(), map->tiles.end(), 1);
        map->mapOption = 0x2;
        enemy.active = 1;
        map->Unit(kFirstEnemySlot).Deactivate();
        character.hp.Set(50);
        unit.abilityFlags = 0;
        g_ComSkillTable[425].Set(425, 0, 0, "second map", 0x40000, {ComSkillLevelDef{0, 0, 0, 0, 5, 0, 0, {}}});
        const auto prototype = std::make_unique<CAction>(*map, &unit, 425, 1, kEnemySlot, false, false);
        CAction_Babyron action(*prototype, *map, {c.mapNumber, c.sacrifice});
        test::LogCapture log;
        EXPECT_EQ(ResolveActionHit(action, *map, nullptr), &enemy);

        EXPECT_TRUE(log.Contains(LogLevel::Warning, "second map")) << log.Text();
        EXPECT_TRUE(std::all_of(map->tiles.begin(), map->tiles.end(), [](std::int32_t t) { return t == 1; }));
        EXPECT_EQ(map->mapOption, 0x2u);
        EXPECT_EQ(enemy.active, 1);
        EXPECT_EQ(map->Unit(kFirstEnemySlot).active, 0);
        EXPECT_EQ(unit.GetHP(), 50);
        EXPECT_EQ(unit.abilityFlags, 0u);
        EXPECT_NE(NewestLog().find("ミス"), std::string::npos) << "nothing took";
    }
}

}  // namespace
}  // namespace qm
