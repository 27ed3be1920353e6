// The first valuable the party is given announces itself, like a legendary
// piece of equipment: an event's GetItem of a key item opens the notice
// "貴重品を手に入れた！" once; a material opens nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "menus/events/GainNotices.h"
#include "platform/Files.h"
#include "support/GameHarness.h"
#include "ui/MenuData.h"

namespace qm {
namespace valuable_notice {

// The script below is written as event0005, so this number and that file name must change
// together.
constexpr std::int32_t kField = 5;

// The legend notices open on the chain, in order.
std::vector<std::int32_t> NoticedItems() {
    std::vector<std::int32_t> items;
    // The walk starts after the root and passes over menus of other kinds, so an empty result
    // means no legend notice, not that no menu is open.
    for (const CMenuData* menu = g_MenuRoot.next.get(); menu != nullptr; menu = menu->next.get())
        if (const auto* notice = dynamic_cast<const CLegendItemMenu*>(menu)) items.push_back(notice->item());
    return items;
}

TEST(ValuableNoticeTest, AnEventsFirstValuableOpensItsNoticeAndAMaterialNone) {
    struct Case {
        const char* what;
        std::int32_t item;
        bool heldBefore;
        bool noticed;
    };
    // Items 683 and 684 pin the upper edge: the first still opens a notice, the next number does
    // not.
    const Case cases[] = {
        {"a valuable, the first time", 604, false, true},
        {"the last valuable", 683, false, true},
        {"a valuable held before", 604, true, false},
        {"a material", 684, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs in its own game, because a notice left open by the case before would show
        // up in the list.
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_EQ(AddPartyMember(g_GameRecord, 20, 0, 18, false), 0);
        if (c.heldBefore) g_GameRecord.obtainedFlags[static_cast<std::size_t>(c.item)] = 1;
        const std::string source =
            "label 3, 0, 0, enter\nenter: GetItem " + std::to_string(c.item) + ", 1\nEnd\n";
        const tools::AsmResult script = tools::AssembleEventScript(source);
        ASSERT_TRUE(script.ok);
        // The script has to be in place before the map is entered, since its GetItem runs on
        // entry.
        ASSERT_TRUE(WriteGameFile("data_r\\event\\event0005", script.bytes));
        game.EnterMap(kField);
        game.Frames(10);
        // For items not held before, this shows GetItem really ran, so an empty list for the
        // material is not just a script that never started.
        EXPECT_EQ(g_GameRecord.obtainedFlags[static_cast<std::size_t>(c.item)], 1);
        if (!c.noticed) {
            EXPECT_TRUE(NoticedItems().empty());
            continue;
        }
        EXPECT_EQ(NoticedItems(), std::vector<std::int32_t>{c.item});
        // Emptying the record first means the text found below was drawn by the one frame that
        // follows.
        game.device.ClearRecord();
        game.Frame();
        EXPECT_NE(game.device.FindText("貴重品を手に入れた！"), nullptr) << game.device.TextList();
    }
    test::ResetGlobals();
}

}  // namespace valuable_notice
}  // namespace qm
