// Every menu id, opened with the parameters a script or a damaged record can
// hand it (0, -1, 255, the largest int) over a party with items and loot on an
// expedition's map, through the real frame driver: each opens, runs a few
// frames and cancels back to the root without a fault, and leaves the game as
// it found it. Built for the sanitizer build, where a read out of a table or a
// menu left behind shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>

#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "support/GameHarness.h"
#include "support/GameRecordDump.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

constexpr std::int32_t kEveryMenuParams[] = {0, -1, 255, 0x7fffffff};
constexpr int kEveryMenuSettleFrames = 10;
// Steps (a cancel or a frame) enough for the deepest built menu (the results
// screen takes three cancels: skip the wait, finish the count, close), the
// closing frames and a fade to another map that a menu asked for.
constexpr int kMostSteps = 200;


// What the map under the menus moves by itself while they open and close: the
// clock, the macro runner's frame counters and the explored map around the
// party.
const std::set<std::string> kMovedByTheMap{"clock", "macroRunState", "placeMaps"};

// The menus whose opening is the change they bring, and what each may change.
const std::map<std::int32_t, std::set<std::string>> kChangedByOpening{
    // The results pay the expedition home (the village's experience and level,
    // the classes' CP, the bag's total counted down, the village levels passed
    // reached as achievements) and, as they close, send off the members past
    // their years: those leave the party, their cards close and what they wore
    // goes back to the stock; the slots they leave count among the fallen.
    {kReturnToTownMenuId,
     {"villageExperience", "villageLevel", "jobCp", "spoilsBag", "achievements", "party", "roster", "stock",
      "fallenCount"}},
    // Both notices send the party home: it enters the village (a place seen)
    // and walks in (the distance walked).
    {kAllDeadMenuId, {"placeSeenFlags", "statistics"}},
    {kAllRetireMenuId, {"placeSeenFlags", "statistics"}},
    // A reported hunt pays its reward: an item new to the stock, obtained, its
    // auto skill seen and its kind counted; the materials, out on this
    // expedition, go into the spoils bag.
    {kEndQuestMenuId, {"stock", "obtainedFlags", "newItemMarks", "autoSkillsSeen", "statistics", "spoilsBag"}},
};

// The record as the test compares it for one menu: what the map moves and
// what the menu's opening is meant to change are left out.
test::RecordDump Compared(test::RecordDump record, std::int32_t id) {
    for (const std::string& field : kMovedByTheMap) record.erase(field);
    if (const auto changed = kChangedByOpening.find(id); changed != kChangedByOpening.end())
        for (const std::string& field : changed->second) record.erase(field);
    return record;
}

bool ChainIsEmpty() { return g_MenuRoot.next == nullptr; }

// A menu of the chain that has not begun to close (the cancel is its).
bool AnyMenuOpen() {
    for (const CMenuData* menu = g_MenuRoot.next.get(); menu != nullptr; menu = menu->next.get())
        if (menu->state <= 0) return true;
    return false;
}

std::string ChainText() {
    std::string text = "root";
    for (const CMenuData* menu = g_MenuRoot.next.get(); menu != nullptr; menu = menu->next.get())
        text += std::string(" > ") + typeid(*menu).name() + " state " + std::to_string(menu->state);
    return text;
}

class OpenEveryMenuTest : public ::testing::TestWithParam<std::int32_t> {
protected:
    OpenEveryMenuTest() {
        EXPECT_TRUE(game.Start());
        g_SeVolumeOption = 100;
        test::StandOnAnExpeditionOfTheSeededGame(game);
    }

    test::GameHarness game;
};

TEST_P(OpenEveryMenuTest, OpensWithAnyParameterAndCancelsBackToTheRoot) {
    const std::int32_t id = GetParam();
    ASSERT_TRUE(ChainIsEmpty()) << ChainText();
    test::RecordDump before = Compared(test::DumpGameRecord(g_GameRecord), id);
    for (const std::int32_t param : kEveryMenuParams) {
        SCOPED_TRACE(testing::Message() << "menu " << id << " param " << param);
        EXPECT_NE(OpenMenu(&g_MenuRoot, id, param), nullptr);
        game.Frames(kEveryMenuSettleFrames);
        // A cancel only while a menu is open: with none, the map would take
        // it and open its main menu.
        for (int i = 0; i < kMostSteps && !(ChainIsEmpty() && !g_ModeChangeRequest.pending); ++i) {
            if (AnyMenuOpen())
                game.Tap(test::kCancelKey);
            else
                game.Frame();
        }
        game.Frames(kEveryMenuSettleFrames);
        EXPECT_TRUE(ChainIsEmpty()) << ChainText();
        EXPECT_FALSE(g_ModeChangeRequest.pending);
        ResetMenuChain();
        // Opened and cancelled, a menu leaves the game as it was.
        test::RecordDump after = Compared(test::DumpGameRecord(g_GameRecord), id);
        EXPECT_EQ(test::DifferingFields(before, after), "")
            << "menu " << id << " with parameter " << param << " changed the game by being opened and cancelled";
        before = std::move(after);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryId, OpenEveryMenuTest, ::testing::Range<std::int32_t>(0, kMenuIdCount),
                         [](const testing::TestParamInfo<std::int32_t>& menu) {
                             return "Menu" + std::to_string(menu.param);
                         });

}  // namespace
}  // namespace qm
