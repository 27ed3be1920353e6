// The event command LuciferMode stops the map's party check: from then on a
// party whose members are all down is not wiped out. Played through the
// game's start-up: the command runs in a map's entry script.
#include <gtest/gtest.h>

#include <string>

#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Files.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

constexpr std::int32_t kStopCheckField = 5;  // a field: the party check runs there
constexpr std::int32_t kStopCheckVillage = 1;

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

}  // namespace
}  // namespace qm
