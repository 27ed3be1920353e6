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
#include "platform/Text.h"
#include "support/RecordingGraphicsDevice.h"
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


// Without the system sheet a window is a plain rim: a fill over its whole box.
bool AchievementWindowAt(const test::RecordingGraphicsDevice& device, int x, int y, int w, int h) {
    return !device.FillColoursAt(x, y, w, h).empty();
}

// The places worked by hand from a 500 x 200 help pane: x = (1024 - 500) / 2
// = 262; the list below the help at y 270 with 14 rows of 32 (480 high); the
// choice at (262, 12), 2 columns of 120 + 32 = 272 wide and 26 + 32 = 58
// high; the rate window beside it at (534, 12), 228 x 58, whose interior
// starts at (550, 28).
TEST(AchievementMenuTest, TheWindowsSitAroundTheHelpPaneAndTheListShowsFourteenRows) {
    ListMenuRig rig;
    AchievementTableScope table(std::vector<std::uint8_t>(20, 1));
    for (int id = 0; id < 16; ++id) Reach(id, 100 + id);
    OpenAchievements(rig);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto& device = rig.game.device;
    EXPECT_TRUE(AchievementWindowAt(device, 262, 270, 500, 480)) << "the list";
    EXPECT_TRUE(AchievementWindowAt(device, 262, 70, 500, 200)) << "the help pane";
    EXPECT_TRUE(AchievementWindowAt(device, 262, 12, 272, 58)) << "the order choice";
    EXPECT_TRUE(AchievementWindowAt(device, 534, 12, 228, 58)) << "the rate window";
    // Fourteen rows: the fourteenth reached row is drawn, the fifteenth is not.
    EXPECT_NE(device.FindText("記録13"), nullptr) << device.TextList();
    EXPECT_EQ(device.FindText("記録14"), nullptr);
    const test::RecordedText* title = device.FindText("達成率");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->slot, 0);
    EXPECT_EQ(title->x, 550);
    EXPECT_EQ(title->y, 30);
}

// The share right-aligned to end 44 short of the rate window's width (at
// interior x 184, screen x 734), and the gauge under it: 188 (228 - 40)
// orange at interior (0, 22), the part not reached from its left in dark
// grey, 188 x (100 - share) / 100 truncated.
TEST(AchievementMenuTest, TheShareAndItsGaugeAreDrawnInTheRateWindow) {
    const struct {
        const char* name;
        int listed, reached;
        const char8_t* shown;
        int missing;  // the grey bar's width; 0: none drawn
    } cases[] = {
        {"16 of 20", 20, 16, u8"80％", 37},   // 188 x 20 / 100 = 37.6
        {"1 of 3", 3, 1, u8"33％", 125},      // 188 x 67 / 100 = 125.96
        {"none of 4", 4, 0, u8"0％", 188},
        {"all of 5", 5, 5, u8"100％", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListMenuRig rig;
        AchievementTableScope table(std::vector<std::uint8_t>(static_cast<std::size_t>(c.listed), 1));
        for (int id = 0; id < c.reached; ++id) Reach(id, 100 + id);
        OpenAchievements(rig);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto& device = rig.game.device;
        const test::RecordedText* share = device.FindText(std::u8string_view(c.shown));
        ASSERT_NE(share, nullptr) << device.TextList();
        EXPECT_EQ(share->slot, 0);
        EXPECT_EQ(share->y, 30);
        EXPECT_EQ(share->Right(), 734);
        EXPECT_NE(share->format & TextFormat::Right, 0u);
        // The orange bar first; the grey one over it (on the same box when none is reached).
        std::vector<Colour> full{0xffff8000};
        if (c.missing == 188) full.push_back(0xff404040);
        EXPECT_EQ(device.FillColoursAt(550, 50, 188, 2), full);
        std::vector<int> grey;
        for (const test::RecordedQuad& quad : device.FilledQuads())
            if (quad.colours.topLeft == 0xff404040u && quad.left == 549.5f && quad.top == 49.5f &&
                quad.bottom == 52.0f && quad.right > quad.left + 0.5f)
                grey.push_back(static_cast<int>(quad.right) - 550);
        EXPECT_EQ(grey, c.missing > 0 ? std::vector<int>{c.missing} : std::vector<int>{});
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
