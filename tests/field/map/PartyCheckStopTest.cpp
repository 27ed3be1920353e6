// The event command LuciferMode calls the party's companion: from then on
// "人類の庇護者ルシファー" joins the party as a friend on every map it enters,
// and the map's party check stops, so a party whose members are all down is
// not wiped out. Played through the game's start-up: the command runs in a
// map's entry script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Files.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

constexpr std::int32_t kStopCheckField = 5;  // a field: the party check runs there
constexpr std::int32_t kStopCheckVillage = 1;
constexpr std::int32_t kCompanion = 348;     // 人類の庇護者ルシファー

// The friend units of enemy kind `kind` on the running map.
std::vector<const CFriendObj*> FriendsOfKind(std::int32_t kind) {
    std::vector<const CFriendObj*> found;
    for (std::int32_t slot = kFirstFriendSlot; slot < kFirstFriendSlot + kFriendUnitCount; ++slot) {
        const auto* unit = dynamic_cast<const CFriendObj*>(g_MapMode.unitTable[static_cast<std::size_t>(slot)]);
        if (unit != nullptr && unit->active != 0 && unit->enemyKind == kind) found.push_back(unit);
    }
    return found;
}

TEST(PartyCheckStopTest, AfterLuciferModeAPartyAllDownIsNotWipedOut) {
    struct Case {
        const char* what;
        const char* entryScript;
        bool wipedOut;
    };
    const Case cases[] = {
        {"a plain entry", "label 3, 0, 0, enter\nenter: End\n", true},
        {"LuciferMode on entry", "label 3, 0, 0, enter\nenter: LuciferMode\nEnd\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        g_ModeChangeRequest.fadeCounter = 255;
        g_GameRecord.Reset();
        const tools::AsmResult script = tools::AssembleEventScript(c.entryScript);
        ASSERT_TRUE(script.ok);
        ASSERT_TRUE(WriteGameFile("data_r\\event\\event0005", script.bytes));
        for (std::int32_t job = 0; job < 2; ++job) ASSERT_EQ(AddPartyMember(g_GameRecord, 20, job, 18, false), job);

        ChangeMap(kStopCheckField, kStopCheckVillage, 0);
        for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game.Frame();
        ASSERT_EQ(g_CurrentMode, &g_MapMode);
        ASSERT_EQ(g_MapMode.areaNumber, kStopCheckField);
        game.Frames(30);  // past the entry's wait
        ASSERT_EQ(g_MapMode.wipeOutCountdown, -1);

        for (std::int32_t m = 0; m < 2; ++m) g_GameRecord.party[static_cast<std::size_t>(m)].hp.Set(0);
        game.Frames(5);
        EXPECT_EQ(g_MapMode.wipeOutCountdown > 0, c.wipedOut) << g_MapMode.wipeOutCountdown;
    }
    test::ResetGlobals();
}

// The map the command runs on was entered before it: the companion comes
// with the next entry, at the tile the party comes in at, and with every
// entry after it.
TEST(PartyCheckStopTest, AfterLuciferModeTheCompanionJoinsOnEveryMapEntered) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    g_ModeChangeRequest.fadeCounter = 255;
    g_GameRecord.Reset();
    ASSERT_EQ(AddPartyMember(g_GameRecord, 20, 0, 18, false), 0);
    const tools::AsmResult script = tools::AssembleEventScript("label 3, 0, 0, enter\nenter: LuciferMode\nEnd\n");
    ASSERT_TRUE(script.ok);
    ASSERT_TRUE(WriteGameFile("data_r\\event\\event0005", script.bytes));

    ASSERT_TRUE(game.EnterMap(kStopCheckVillage));
    EXPECT_TRUE(FriendsOfKind(kCompanion).empty()) << "no companion before the command";
    ASSERT_TRUE(game.EnterMap(kStopCheckField));
    game.Frames(30);  // the entry script runs
    EXPECT_TRUE(FriendsOfKind(kCompanion).empty()) << "the map was entered before the command ran";

    for (const std::int32_t area : {kStopCheckVillage, kStopCheckField}) {
        SCOPED_TRACE(area);
        ASSERT_TRUE(game.EnterMap(area));
        const std::vector<const CFriendObj*> companions = FriendsOfKind(kCompanion);
        ASSERT_EQ(companions.size(), 1u);
        EXPECT_FALSE(companions[0]->IsHostile());
        EXPECT_EQ(companions[0]->homeX, g_MapMode.startX * 32) << "at the party's start tile";
        EXPECT_EQ(companions[0]->homeY, g_MapMode.startY * 32);
    }
    test::ResetGlobals();
}

}  // namespace
}  // namespace qm
