#include <gtest/gtest.h>

#include <memory>

#include "field/map/MapBattle.h"
#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "sound/GameSound.h"
#include "support/CatalogueFixture.h"
#include "support/FakeMapUnitSeam.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

class MapBattleTest : public ::testing::Test {
protected:
    MapBattleTest() { map->Setup(false); }

    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    test::FakeMapUnitSeam& seam = test::InstallFakeSeam(*map);
};

TEST_F(MapBattleTest, ABattleResumedWithin31QuietFramesKeepsItsRecordAndThe32ndEndsIt) {
    const std::int32_t firstSlot = (g_GameRecord.battleTotalsIndex + 1) % 8;
    // Runs frames of the map update's battle state.
    const auto frames = [&](int count, bool combat) {
        for (int i = 0; i < count; ++i) {
            ++map->mapFrameCounter;
            map->StepBattleCounter(combat);
        }
    };
    map->mapFrameCounter = 100;
    map->Unit(0).active = 1;
    seam.units[0].totals.counters[0] = 7;  // left over from an old battle
    frames(10, true);
    EXPECT_EQ(map->battleStartFrame, 101);
    EXPECT_EQ(map->battleCounter, 10);
    EXPECT_EQ(seam.units[0].totals.counters[0], 0) << "a new battle clears the blocks";
    seam.units[0].totals.counters[0] = 5;
    frames(20, false);
    EXPECT_EQ(map->battleCounter, -20);
    frames(5, true);  // combat again after a 20-frame gap: the same battle
    EXPECT_EQ(map->battleStartFrame, 101);
    EXPECT_EQ(seam.units[0].totals.counters[0], 5);
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, (firstSlot + 7) % 8) << "nothing stored yet";

    frames(31, false);
    EXPECT_EQ(map->battleCounter, -31);
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, (firstSlot + 7) % 8);
    frames(1, false);  // the 32nd quiet frame stores the battle
    EXPECT_EQ(map->battleCounter, -32);
    ASSERT_EQ(g_GameRecord.battleTotalsIndex, firstSlot);
    const CBattleTotals& stored = g_GameRecord.battleTotals[static_cast<std::size_t>(firstSlot)];
    EXPECT_EQ(stored.word, 167 - 101);  // ended on frame 167
    EXPECT_EQ(stored.members[0].counters[0], 5);
    EXPECT_EQ(seam.units[0].totals.counters[0], 0);

    frames(1, true);  // after the end: a new battle from this frame
    EXPECT_EQ(map->battleStartFrame, 168);
    EXPECT_EQ(map->battleCounter, 1);
}

TEST_F(MapBattleTest, TheRingOfEightWrapsOverTheOldestBattle) {
    const struct {
        std::int32_t startIndex;
        std::int32_t ninthSlot;
    } cases[] = {{7, 0},  // a new game's index: the first battle takes slot 0
                 {0, 1}};
    for (const auto& c : cases) {
        g_GameRecord.battleTotalsIndex = c.startIndex;
        for (int battle = 1; battle <= 9; ++battle) {
            map->mapFrameCounter = 1000 * battle;
            map->battleStartFrame = 1000 * battle - battle;  // battle n lasts n frames
            map->EndBattle();
        }
        EXPECT_EQ(g_GameRecord.battleTotalsIndex, c.ninthSlot) << c.startIndex;
        EXPECT_EQ(g_GameRecord.battleTotals[static_cast<std::size_t>(c.ninthSlot)].word, 9) << c.startIndex;
        EXPECT_EQ(g_GameRecord.battleTotals[static_cast<std::size_t>((c.ninthSlot + 1) % 8)].word, 2) << c.startIndex;
    }
    g_GameRecord.battleTotalsIndex = -3;  // a damaged save's index
    map->EndBattle();
    EXPECT_GE(g_GameRecord.battleTotalsIndex, 0);
    EXPECT_LT(g_GameRecord.battleTotalsIndex, 8);
}

TEST_F(MapBattleTest, TotalsCopyTheActiveMembersBlocksAndEndingResetsEveryActiveUnit) {
    map->Unit(0).active = 1;
    map->Unit(2).active = 1;
    map->Unit(30).active = 1;
    seam.units[0].memberId = 12;
    seam.units[0].totals = {99, 4, {1, 2, 3, 4, 5, 6, 7, 8, 9}};
    seam.units[1].totals.counters[0] = 50;  // not active: not copied
    seam.units[2].memberId = 3;
    seam.units[30].keepsState = true;
    map->mapFrameCounter = 10;
    map->battleStartFrame = 40;  // before the frame counter's restart
    CBattleTotals totals;
    totals.members[1].memberKey = 8;
    map->GetBattleTotals(totals);
    EXPECT_EQ(totals.word, 1);
    EXPECT_EQ(totals.members[0].word, 1);
    EXPECT_EQ(totals.members[0].memberKey, 12);
    EXPECT_EQ(totals.members[0].counters, (std::array<std::int32_t, 9>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(totals.members[1].memberKey, -1);
    EXPECT_EQ(totals.members[1].counters[0], 0);
    EXPECT_EQ(totals.members[1].word, 1);
    EXPECT_EQ(totals.members[2].memberKey, 3);

    map->EndBattle();
    EXPECT_EQ(seam.units[0].totals.memberKey, -1);
    EXPECT_EQ(seam.units[0].totals.counters[0], 0);
    EXPECT_EQ(seam.units[1].totals.counters[0], 50) << "inactive units are left alone";
    EXPECT_EQ(seam.units[0].perBattleClears, 1);
    EXPECT_EQ(seam.units[0].resets, 1);
    EXPECT_EQ(seam.units[30].perBattleClears, 1);
    EXPECT_EQ(seam.units[30].resets, 0) << "state flag 0x2000 keeps the character's state";
    EXPECT_EQ(seam.units[1].resets, 0);
}

TEST_F(MapBattleTest, EnemiesOfRecordKinds2And3NeverListenForConditions) {
    for (std::int32_t kind = 0; kind < 5; ++kind) {
        seam.units[static_cast<std::size_t>(21 + kind)].kind = kind;
        map->RegisterSpCondEnemy(map->Unit(21 + kind));
    }
    map->NotifySpCondEvent(4, 77);
    using Notice = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    EXPECT_EQ(seam.notices, (std::vector<Notice>{{21, 4, 77}, {22, 4, 77}, {25, 4, 77}}));
    map->ClearMap();
    seam.notices.clear();
    map->NotifySpCondEvent(1, 1);
    EXPECT_TRUE(seam.notices.empty());
}

TEST_F(MapBattleTest, BossAnnouncementPlaysItsMusicAndDefeatEndsTheBannerWithVictoryOrRegionMusic) {
    test::CatalogueSnapshot tables;
    map->areaNumber = 1;
    const std::int32_t region = 3;
    g_AreaTable[1].region = region;
    g_RegionTable[static_cast<std::size_t>(region)].musicTrack = 12;
    CMoveObj& boss = map->Unit(40);
    auto& b = seam.units[40];

    g_BgmState.currentTrack = 7;
    g_BgmState.countdown = -1;
    EXPECT_FALSE(map->AnnounceBoss(boss));
    EXPECT_EQ(g_BgmState.currentTrack, 7);
    EXPECT_EQ(map->bossBannerCounter, -1);
    EXPECT_EQ(map->bossFlag, 0);
    EXPECT_FALSE(map->OnBossDefeated(boss));

    const struct {
        bool second, third;
        std::int32_t track;
        std::vector<std::tuple<std::int32_t, std::int32_t>> actions;
    } cases[] = {{true, true, 29, {{40, 307}}}, {false, true, 4, {{40, 482}}}, {false, false, 4, {}}};
    for (const auto& c : cases) {
        b = {};
        b.announce = true;
        b.second = c.second;
        b.third = c.third;
        seam.actions.clear();
        seam.infos.clear();
        g_BgmState.currentTrack = 7;
        g_BgmState.countdown = -1;
        EXPECT_TRUE(map->AnnounceBoss(boss));
        EXPECT_EQ(g_BgmState.currentTrack, c.track);
        EXPECT_EQ(map->bossFlag, 1);
        EXPECT_EQ(map->bossBannerCounter, 0);
        EXPECT_EQ(map->bossObject, &boss);
        EXPECT_EQ(seam.infos, (std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>>{{40, 17, region}}));

        EXPECT_TRUE(map->OnBossDefeated(boss));
        EXPECT_EQ(seam.actions, c.actions);
        EXPECT_EQ(map->bossBannerCounter, -1);
        EXPECT_EQ(map->bossObject, nullptr);
        EXPECT_EQ(map->bossFlag, 1) << "the enemy's defeat clears the flag";
        if (c.actions.empty()) {
            EXPECT_EQ(g_BgmState.currentTrack, 12);
        } else {
            EXPECT_EQ(g_BgmState.currentTrack, c.track) << "the victory action changes the music";
        }
        map->bossFlag = 0;
    }
}

TEST_F(MapBattleTest, SetMapOptionReappliesItToActiveUnitsAndRewritesTheFieldEffects) {
    map->Unit(0).active = 1;
    map->Unit(50).active = 1;
    map->SetMapOption(0x10 | 0x20000000);
    EXPECT_EQ(map->mapOption, 0x20000010u);
    EXPECT_EQ(seam.units[0].options, std::vector<std::uint32_t>{0x20000010u});
    EXPECT_EQ(seam.units[50].options, std::vector<std::uint32_t>{0x20000010u});
    EXPECT_TRUE(seam.units[1].options.empty());
    const std::string text = map->fieldWindow.effectText.GetText();
    EXPECT_NE(text.find("技封印"), std::string::npos) << text;
    EXPECT_NE(text.find("魔法封印"), std::string::npos) << text;
    map->SetMapOption(0);
    EXPECT_EQ(map->fieldWindow.effectText.GetText(), "");
}

}  // namespace
}  // namespace qm
