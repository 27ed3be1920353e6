// Each subsystem's reset really puts its state back: the test harness between
// tests and start-up itself, so that a second start in one process begins
// where the first did.
#include <gtest/gtest.h>

#include <memory>

#include "field/map/MapMode.h"
#include "field/Tutorial.h"
#include "game/catalogue/Catalogue.h"
#include "game/modes/Mode.h"
#include "sound/GameSound.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "windows/CharaDataWindowMenu.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

class NullMode final : public CMode {
public:
    void Update() override {}
    void Draw() override {}
};

// Leaves a mark in every subsystem's state.
void DisturbEverySubsystem() {
    OpenMenu(&g_MenuRoot, 5, 0);
    g_MenuDimCounter = 12;
    g_MenuDimEnabled = 0;
    g_MenuRoot.focused = 0;
    SetHeapMode(std::make_unique<NullMode>());
    g_ModeChangeRequest.pending = true;
    g_ModeChangeRequest.target = 30;
    g_Tutorial = std::make_unique<CTutorial>();
    g_MapMode.EnterMap(12, 0);
    g_MapMode.macroStarted = 1;
    g_MapMode.runningActions.push_back(std::make_unique<CAction>());
    g_JingleLock = true;
    g_BgmState = {.countdown = 5, .currentTrack = 9, .stream = true};
    g_PartyTabPanels[2].shownThisFrame = 1;
    g_PartyTabPanels[4].shownLastFrame = 1;
}

// `mapNumber`: the map the map mode holds (start-up enters map 1).
void ExpectSubsystemsAsAtProgramStart(std::int32_t mapNumber = -1) {
    EXPECT_EQ(g_MenuRoot.next, nullptr);
    EXPECT_EQ(g_MenuRoot.focused, 1);
    EXPECT_EQ(g_MenuDimCounter, 49);
    EXPECT_EQ(g_MenuDimEnabled, 1);
    EXPECT_FALSE(g_ModeChangeRequest.pending);
    EXPECT_EQ(g_ModeChangeRequest.target, 0);
    EXPECT_EQ(g_Tutorial, nullptr);
    EXPECT_EQ(g_MapMode.areaNumber, mapNumber);
    EXPECT_EQ(g_MapMode.macroStarted, 0);
    EXPECT_TRUE(g_MapMode.runningActions.empty());
    EXPECT_FALSE(g_JingleLock);
    for (const CCharaDataWindowMenu& panel : g_PartyTabPanels) {
        EXPECT_EQ(panel.shownThisFrame, 0);
        EXPECT_EQ(panel.shownLastFrame, 0);
    }
}

TEST(SubsystemResetTest, ResetGlobalsPutsEverySubsystemBack) {
    test::ResetGlobals();
    DisturbEverySubsystem();
    g_AreaTable[3].name = "北の森";  // a table the game initialiser fills
    g_ItemTable[5] = &g_WeaponTable[5];
    g_NoItemRecord.id = 5;

    test::ResetGlobals();
    ExpectSubsystemsAsAtProgramStart();
    EXPECT_EQ(g_BgmState.countdown, -1);  // (start-up goes on to ask for the demo's music)
    EXPECT_EQ(g_BgmState.currentTrack, 0);
    EXPECT_FALSE(g_BgmState.stream);
    EXPECT_EQ(HeapMode(), nullptr);
    EXPECT_EQ(g_CurrentMode, nullptr);
    EXPECT_EQ(g_AreaTable[3].name, "");
    EXPECT_EQ(g_ItemTable[5], nullptr);
    EXPECT_EQ(g_NoItemRecord.id, kNoItem);
}

TEST(SubsystemResetTest, StartUpBeginsFromProgramStartWhateverTheLastRunLeft) {
    test::GameHarness game;
    DisturbEverySubsystem();
    ASSERT_TRUE(game.Start());
    ExpectSubsystemsAsAtProgramStart(1);
    EXPECT_NE(HeapMode(), nullptr);  // the opening demo, in place of the one left over
    EXPECT_EQ(g_CurrentMode, HeapMode());
}

TEST(SubsystemResetTest, ACatalogueSnapshotPutsBackWhatItFound) {
    test::ResetGlobals();
    g_AreaTable[3].name = "北の森";  // as if the tables had been filled
    FillItemTable();
    {
        const test::CatalogueSnapshot saved;
        g_AreaTable[3].name = "南の森";
        g_AreaTable[4].name = "湖";
        g_ItemTable.fill(nullptr);
        g_AchievementTable[0].id = 7;
    }
    EXPECT_EQ(g_AreaTable[3].name, "北の森");
    EXPECT_EQ(g_AreaTable[4].name, "");
    EXPECT_EQ(g_ItemTable[5], &g_WeaponTable[5]);
    EXPECT_EQ(g_AchievementTable[0].id, -1);
    test::ResetGlobals();
}

}  // namespace
}  // namespace qm
