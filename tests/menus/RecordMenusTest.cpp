// The achievement list over a table of our own: which rows it lists and
// counts, the share reached as drawn, the order reached with the missing ones
// after, and the help pane shown only for a row the party has reached.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/catalogue/Achievement.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/records/AchievementMenu.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// The achievement table holds `kinds.size()` rows of our own, id i of kind
// kinds[i] and threshold i, named "記録<i>"; the table goes back empty.
class AchievementTableScope {
public:
    explicit AchievementTableScope(const std::vector<std::uint8_t>& kinds) {
        g_AchievementTable = {};
        g_AchievementTriggers.clear();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            CAchievementData& row = g_AchievementTable[i];
            row.id = static_cast<std::int32_t>(i);
            row.kind = kinds[i];
            row.threshold = static_cast<std::uint32_t>(i);
            row.name = "記録" + std::to_string(i);
            g_AchievementTriggers[AchievementKey(row.kind, row.threshold)] = row.id;
        }
    }
    ~AchievementTableScope() {
        g_AchievementTable = {};
        g_AchievementTriggers.clear();
    }
};

void Reach(std::int32_t id, double clock) { g_GameRecord.achievements[id].clock.Set(clock); }

CAchievementMenu* OpenAchievements(ListMenuRig& rig) {
    return dynamic_cast<CAchievementMenu*>(rig.Open(kAchievementMenuId));
}

// The ids the list shows, top to bottom.
std::vector<std::int32_t> ShownIds(const CAchievementMenu& menu) {
    std::vector<std::int32_t> ids;
    for (const CElement* row : menu.List().rows) ids.push_back(row->id);
    return ids;
}

struct RateCase {
    const char* name;
    int listed;          // rows of kind 1
    int reached;         // the first of them reached
    int percent;         // worked by hand
    const char8_t* shown;  // as the rate window draws it
};

TEST(AchievementMenuTest, TheShareReachedCountsOnlyListedRowsAndIsAtLeastOneWhenAnyIsReached) {
    const RateCase cases[] = {
        {"none listed", 0, 0, 0, u8"0％"},
        {"1 of 254", 254, 1, 1, u8"1％"},  // 100 / 254 is 0
        {"3 of 254", 254, 3, 1, u8"1％"},  // 300 / 254 is 1
        {"2 of 3", 3, 2, 66, u8"66％"},
        {"all of 5", 5, 5, 100, u8"100％"},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        // Rows of the ending's kind and of those credited by id are never listed.
        std::vector<std::uint8_t> kinds(static_cast<std::size_t>(c.listed), 1);
        kinds.push_back(CAchievementData::kEndingKind);
        kinds.push_back(CAchievementData::kCreditedByIdKind);
        AchievementTableScope table(kinds);
        for (int id = 0; id < c.reached; ++id) Reach(id, 100 + id);
        Reach(c.listed, 5);      // the ending's row, reached
        Reach(c.listed + 1, 6);  // a row credited by id, reached
        CAchievementMenu* menu = OpenAchievements(rig);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->RowCount(), c.listed);
        EXPECT_EQ(menu->Percent(), c.percent);
        rig.game.Frame();
        const auto* text = rig.game.device.FindText(std::u8string_view(c.shown));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->slot, 0);
    }
}

// The order-reached box, clicked through the pointer.
void ChooseOrderReached(ListMenuRig& rig, const CAchievementMenu& menu) {
    const CSingleCheckBoxWindow& choice = menu.OrderChoice();
    const auto& box = *choice.boxes[1];
    rig.ClickAt(static_cast<int>(choice.x) + 16 + box.x + 4, static_cast<int>(choice.y) + 16 + box.y + 4);
}

TEST(AchievementMenuTest, ByNumberFirstThenTheOrderReachedWithTheMissingOnesAfterInNumberOrder) {
    ListMenuRig rig;
    AchievementTableScope table({1, 1, 1, 1, 1, 1});
    Reach(1, 300);
    Reach(3, 100);
    // A damaged save's clock far below zero still sorts first: keys are
    // compared, not subtracted (a difference with a missing row's key overflows).
    Reach(4, -2000000000.0);
    CAchievementMenu* menu = OpenAchievements(rig);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->OrderChoice().selected, 0);
    EXPECT_TRUE(menu->OrderChoice().IsBoxSet(0));
    EXPECT_EQ(ShownIds(*menu), (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(menu->List().rowData,
              (std::vector<std::uint32_t>{CAchievementMenu::kNotReached, 0, CAchievementMenu::kNotReached, 0, 0,
                                          CAchievementMenu::kNotReached}));

    ChooseOrderReached(rig, *menu);
    EXPECT_EQ(menu->OrderChoice().selected, 1);
    EXPECT_EQ(ShownIds(*menu), (std::vector<std::int32_t>{4, 3, 1, 0, 2, 5}));
    EXPECT_EQ(menu->List().rowData,
              (std::vector<std::uint32_t>{0, 0, 0, CAchievementMenu::kNotReached, CAchievementMenu::kNotReached,
                                          CAchievementMenu::kNotReached}));
}

TEST(AchievementMenuTest, TheHelpPaneShowsOnlyAReachedRow) {
    ListMenuRig rig;
    AchievementTableScope table({1, 1, 1});
    Reach(1, 300);
    CAchievementMenu* menu = OpenAchievements(rig);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Help().record, nullptr);  // row 0, not reached
    rig.game.Tap(Key::Down);
    ASSERT_EQ(menu->List().selection, 1);
    ASSERT_NE(menu->Help().record, nullptr);
    EXPECT_EQ(menu->Help().record->id, 1);
    rig.game.Tap(Key::Down);
    EXPECT_EQ(menu->Help().record, nullptr);
}

}  // namespace
}  // namespace qm
