/*
 * Drives the map's battle bookkeeping frame by frame and checks when a battle starts, resumes and
 * ends, what goes into the game record's ring of eight totals, and how bosses, condition listeners
 * and map options reach the units. Each test gets a fresh map whose questions about units go to a
 * fake seam, which answers from per-slot fields and remembers what it was asked. The game record,
 * area tables and music state are globals, so a test sets the values it depends on or works
 * relative to those it finds. One test swaps in the game's own seam to check the real counters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "field/map/MapBattle.h"
#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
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
    // Members are initialised in declaration order, so the map has to stand above the seam that is
    // installed on it. Both are ready by the time the constructor body calls Setup.
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    test::FakeMapUnitSeam& seam = test::InstallFakeSeam(*map);
};

TEST_F(MapBattleTest, ABattleResumedWithin31QuietFramesKeepsItsRecordAndThe32ndEndsIt) {
    // The slot is worked out from whatever index the record holds. (firstSlot + 7) % 8 below is
    // that same index again: index 7 gives slot 0, and (0 + 7) % 8 is 7.
    const std::int32_t firstSlot = (g_GameRecord.battleTotalsIndex + 1) % 8;
    // Runs frames of the map update's battle state.
    const auto frames = [&](int count, bool combat) {
        for (int i = 0; i < count; ++i) {
            // The clock moves before the step, so the first combat frame after 100 is frame 101,
            // the start frame expected below.
            ++map->mapFrameCounter;
            map->StepBattleCounter(combat);
        }
    };
    map->mapFrameCounter = 100;
    map->Unit(0).active = 1;
    seam.units[0].totals.dealt = 7;  // left over from an old battle
    frames(10, true);
    EXPECT_EQ(map->battleStartFrame, 101);
    EXPECT_EQ(map->battleCounter, 10);
    EXPECT_EQ(seam.units[0].totals.dealt, 0) << "a new battle clears the blocks";
    seam.units[0].totals.dealt = 5;
    // The first quiet frame turns the count from 10 to -1 instead of lowering it to 9, so twenty
    // of them read -20.
    frames(20, false);
    EXPECT_EQ(map->battleCounter, -20);
    frames(5, true);  // combat again after a 20-frame gap: the same battle
    EXPECT_EQ(map->battleStartFrame, 101);
    EXPECT_EQ(seam.units[0].totals.dealt, 5);
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, (firstSlot + 7) % 8) << "nothing stored yet";

    // The clock stands at 135 after the resumed fighting, so these quiet frames are 136 to 166 and
    // the ending one is 167.
    frames(31, false);
    EXPECT_EQ(map->battleCounter, -31);
    EXPECT_EQ(g_GameRecord.battleTotalsIndex, (firstSlot + 7) % 8);
    frames(1, false);  // the 32nd quiet frame stores the battle
    EXPECT_EQ(map->battleCounter, -32);
    ASSERT_EQ(g_GameRecord.battleTotalsIndex, firstSlot);
    const CBattleTotals& stored = g_GameRecord.battleTotals[static_cast<std::size_t>(firstSlot)];
    // The stored length of 66 frames includes both the gap in the middle and the quiet frames that
    // ended the battle.
    EXPECT_EQ(stored.frames, 167 - 101);  // ended on frame 167
    EXPECT_EQ(stored.member[0].dealt, 5);
    EXPECT_EQ(seam.units[0].totals.dealt, 0);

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
        // From index 7, battles 1 to 8 fill slots 0 to 7 and the ninth overwrites slot 0, which
        // leaves battle 2 in slot 1 as the oldest. From index 0 each battle lands one slot further
        // on.
        g_GameRecord.battleTotalsIndex = c.startIndex;
        for (int battle = 1; battle <= 9; ++battle) {
            map->mapFrameCounter = 1000 * battle;
            map->battleStartFrame = 1000 * battle - battle;  // battle n lasts n frames
            map->EndBattle();
        }
        EXPECT_EQ(g_GameRecord.battleTotalsIndex, c.ninthSlot) << c.startIndex;
        EXPECT_EQ(g_GameRecord.battleTotals[static_cast<std::size_t>(c.ninthSlot)].frames, 9) << c.startIndex;
        EXPECT_EQ(g_GameRecord.battleTotals[static_cast<std::size_t>((c.ninthSlot + 1) % 8)].frames, 2) << c.startIndex;
    }
    // In C++ a remainder keeps the sign of its left side: (-3 + 1) % 8 is -2, which would index in
    // front of the array. Only the range of the result is fixed here, not the slot chosen.
    g_GameRecord.battleTotalsIndex = -3;  // a damaged save's index
    map->EndBattle();
    EXPECT_GE(g_GameRecord.battleTotalsIndex, 0);
    EXPECT_LT(g_GameRecord.battleTotalsIndex, 8);
}

TEST_F(MapBattleTest, TotalsCopyTheActiveMembersBlocksAndEndingResetsEveryActiveUnit) {
    // The units' own counters and their members' roster cards, read by the
    // seam the game plays with.
    map->unitSeam = MakeBattleUnitSeam();
    auto& first = dynamic_cast<CPlayerObj&>(map->Unit(0));
    auto& idle = dynamic_cast<CPlayerObj&>(map->Unit(1));
    auto& third = dynamic_cast<CPlayerObj&>(map->Unit(2));
    CPlayerCharacter firstMember, thirdMember;
    firstMember.historyIndex = 12;
    thirdMember.historyIndex = 3;
    first.member = &firstMember;
    third.member = &thirdMember;
    first.active = 1;
    third.active = 1;
    first.damageDealt = 7;  // left over from an old battle
    // Forty quiet frames are past the limit of 31, so the next combat frame opens a new battle and
    // clears the old counters.
    map->battleCounter = -40;
    map->StepBattleCounter(true);
    EXPECT_EQ(first.damageDealt, 0) << "a new battle starts the counters afresh";
    EXPECT_EQ(first.largestHitKind, -1);

    // Each counter gets a different value, so two fields swapped in the copy would show in the
    // comparison below.
    first.damageDealt = 1;
    first.hpTakenDealt = 2;
    first.healingDone = 3;
    first.healingAdded = 4;
    first.damageTaken = 5;
    first.largestHit = 6;
    first.largestHitKind = 7;
    first.largestHitAction = 8;
    first.sufferedMask = 0x90;
    idle.damageDealt = 50;  // not active: not copied
    // The difference is 10 - 40 = -30, and the length is expected to be held at 1 instead of going
    // negative.
    map->mapFrameCounter = 10;
    map->battleStartFrame = 40;  // before the frame counter's restart
    CBattleTotals totals;
    // A stale roster card in the output block: an inactive slot has to be overwritten with -1 and
    // zeros, not skipped.
    totals.member[1].member = 8;
    map->GetBattleTotals(totals);
    EXPECT_EQ(totals.frames, 1);
    const BattleMemberTotals& slot = totals.member[0];
    EXPECT_EQ((std::array{slot.frames, slot.member, slot.dealt, slot.dealtEffective, slot.healed,
                          slot.healedEffective, slot.taken, slot.maxTaken, slot.maxTakenEnemy, slot.maxTakenAction,
                          slot.badStates}),
              (std::array<std::int32_t, 11>{1, 12, 1, 2, 3, 4, 5, 6, 7, 8, 0x90}))
        << "the member is its roster card, not its party slot";
    EXPECT_EQ(totals.member[1].member, -1);
    EXPECT_EQ(totals.member[1].dealt, 0);
    EXPECT_EQ(totals.member[1].frames, 1);
    EXPECT_EQ(totals.member[2].member, 3);

    map->EndBattle();
    EXPECT_EQ(first.damageDealt, 0);
    EXPECT_EQ(first.healingAdded, 0);
    EXPECT_EQ(first.largestHit, 0);
    EXPECT_EQ(first.sufferedMask, 0u);
    EXPECT_EQ(idle.damageDealt, 50) << "inactive units are left alone";
    // The members are locals of this test while the map belongs to the fixture and outlives them,
    // so the units must let go of them first.
    first.member = nullptr;
    third.member = nullptr;
    first.active = third.active = 0;

    // What the ending asks of the units, counted by a seam that remembers.
    test::FakeMapUnitSeam& counting = test::InstallFakeSeam(*map);
    map->Unit(0).active = 1;
    // Slot 30 lies outside the party, which shows that the ending reaches active units of other
    // kinds too.
    map->Unit(30).active = 1;
    counting.units[30].keepsState = true;
    map->EndBattle();
    EXPECT_EQ(counting.units[0].perBattleClears, 1);
    EXPECT_EQ(counting.units[0].resets, 1);
    EXPECT_EQ(counting.units[30].perBattleClears, 1);
    EXPECT_EQ(counting.units[30].resets, 0) << "state flag 0x2000 keeps the character's state";
    EXPECT_EQ(counting.units[1].resets, 0);
}

TEST_F(MapBattleTest, EnemiesOfRecordKinds2And3NeverListenForConditions) {
    for (std::int32_t kind = 0; kind < 5; ++kind) {
        // Kinds 0 to 4 go to units 21 to 25, so the missing notices are those of units 23 and 24.
        // The rest arrive in the order of registration.
        seam.units[static_cast<std::size_t>(21 + kind)].kind = kind;
        map->RegisterSpCondEnemy(map->Unit(21 + kind));
    }
    map->NotifySpCondEvent(4, 77);
    using Notice = std::tuple<std::int32_t, std::int32_t, std::int32_t>;
    EXPECT_EQ(seam.notices, (std::vector<Notice>{{21, 4, 77}, {22, 4, 77}, {25, 4, 77}}));
    // Clearing the map must also empty the list of listeners, or the next event would reach units
    // of the old map.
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
    // The fake's announce answer is still unset, so the call must leave music, banner and flag
    // untouched, and a later defeat has no banner to end.
    EXPECT_FALSE(map->AnnounceBoss(boss));
    EXPECT_EQ(g_BgmState.currentTrack, 7);
    EXPECT_EQ(map->bossBannerCounter, -1);
    EXPECT_EQ(map->bossFlag, 0);
    EXPECT_FALSE(map->OnBossDefeated(boss));

    // The second flag picks track 29 over 4 and action 307 over 482. With neither flag there is no
    // victory action, and the region's track 12 returns instead.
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
        // The defeat call leaves the flag up, so it is lowered by hand before the next case.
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
    // The two names are searched for separately, which leaves their order and the text between
    // them open.
    const std::string text = map->fieldWindow.effectText.GetText();
    EXPECT_NE(text.find("技封印"), std::string::npos) << text;
    EXPECT_NE(text.find("魔法封印"), std::string::npos) << text;
    map->SetMapOption(0);
    EXPECT_EQ(map->fieldWindow.effectText.GetText(), "");
}

}  // namespace
}  // namespace qm
