// Every menu id, opened with the parameters a script or a damaged record can
// hand it (0, -1, 255, the largest int) over a party with items and loot on an
// expedition's map, through the real frame driver: each opens, runs a few
// frames and cancels back to the root without a fault. Built for the sanitizer
// build, where a read out of a table or a menu left behind shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <typeinfo>

#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/ConsumableSlot.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "seed/StateSeeder.h"
#include "support/GameHarness.h"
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

// The state every menu is opened over: the seeded game (five members, two of
// one class, a stock with one item at its most and one run out, loot waiting
// in the expedition's bag), with a consumable carried.
void SeedEveryMenuState() {
    tools::SeedSampleState(g_GameRecord);
    g_GameRecord.consumableSlots[0] = CConsumableSlot(573);
    g_GameRecord.consumableSlots[0].charge.Set(50);
    g_GameRecord.consumableSlotsInUse = 1;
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
        SeedEveryMenuState();
        // On an expedition's map, the mode running under the menus.
        ChangeMap(3, 0, 0);
        game.Frames(45);
        g_MapMode.villageFlag = 0;
        g_MapMode.entryTimer = 0;
    }

    test::GameHarness game;
};

TEST_P(OpenEveryMenuTest, OpensWithAnyParameterAndCancelsBackToTheRoot) {
    const std::int32_t id = GetParam();
    ASSERT_TRUE(ChainIsEmpty()) << ChainText();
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
    }
}

INSTANTIATE_TEST_SUITE_P(EveryId, OpenEveryMenuTest, ::testing::Range<std::int32_t>(0, kMenuIdCount),
                         [](const testing::TestParamInfo<std::int32_t>& menu) {
                             return "Menu" + std::to_string(menu.param);
                         });

}  // namespace
}  // namespace qm
