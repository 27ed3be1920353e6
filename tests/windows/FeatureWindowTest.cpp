// The feature windows: material rows and whether the stock covers them, the
// obtained-item notice's slide, the sort labels, and the filter boxes stored
// back into the record on closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Cp932.h"
#include "platform/Input.h"
#include "support/GameHarness.h"
#include "game/macro/MacroFunction.h"
#include "windows/ItemGetWindow.h"
#include "windows/ItemSortWindow.h"
#include "windows/MacroFunctionWindow.h"
#include "windows/NeedMaterialWindow.h"

namespace qm {
namespace {

class FeatureWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_SeVolumeOption = 0;
        g_Input->buttons.fill(0);
    }
    void TearDown() override { test::ResetGlobals(); }
};

constexpr std::int32_t kFirstMaterial = 604;

TEST_F(FeatureWindowTest, MaterialRowsStandThirtyTwoApartUnderTheHeading) {
    CNeedMaterialWindow window;
    window.Setup(300, 100, 400, 200, 6);
    const MaterialNeed needs[] = {{kFirstMaterial, 3}, {kFirstMaterial + 1, 1}, {kFirstMaterial + 2, 12}};
    window.SetMaterialRows(needs);
    ASSERT_EQ(window.rows.size(), 3u);
    const int ys[] = {30, 62, 94};
    const std::uint32_t words[] = {3 * 256 + 16, 1 * 256 + 16, 12 * 256 + 16};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(window.rows[i].select.y, ys[i]);
        EXPECT_EQ(window.rows[i].select.x, 0);
        EXPECT_EQ(window.rows[i].select.width, 360);
        EXPECT_EQ(window.rows[i].select.data, words[i]);
        EXPECT_NE(window.rows[i].select.element, nullptr);
    }
    window.SetMaterialRows({});
    EXPECT_TRUE(window.rows.empty());
}

TEST_F(FeatureWindowTest, TheStockMustCoverEveryMaterialInFull) {
    CNeedMaterialWindow window;
    window.Setup(300, 100, 400, 200, 6);
    const MaterialNeed needs[] = {{kFirstMaterial, 3}, {kFirstMaterial + 1, 2}};
    window.SetMaterialRows(needs);
    const struct {
        int first, second;
        bool enough;
    } cases[] = {{3, 2, true}, {9, 9, true}, {2, 2, false}, {3, 1, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SetStockCount(g_GameRecord, kFirstMaterial, c.first);
        SetStockCount(g_GameRecord, kFirstMaterial + 1, c.second);
        EXPECT_EQ(HasNeededMaterials(window, false), c.enough) << c.first << ", " << c.second;
    }
    CNeedMaterialWindow none;
    EXPECT_TRUE(HasNeededMaterials(none, false));
}

// Ten rows of one each, then the first material on two rows, 2 and 3: 5 of
// it are needed, past the tenth row. Taking takes the totals, or nothing
// while one is short.
TEST_F(FeatureWindowTest, EveryRowCountsAndAnItemOnTwoRowsIsNeededInBothCounts) {
    CNeedMaterialWindow window;
    window.Setup(300, 100, 400, 450, 6);
    std::vector<MaterialNeed> needs;
    for (std::int32_t k = 1; k <= 10; ++k) needs.push_back({kFirstMaterial + k, 1});
    needs.push_back({kFirstMaterial, 2});
    needs.push_back({kFirstMaterial, 3});
    window.SetMaterialRows(needs);
    const struct {
        const char* name;
        std::int32_t held;  // of the first material; the others 9 each
        bool enough;
        std::int32_t left, othersLeft;  // after taking
    } cases[] = {
        {"both counts held", 5, true, 0, 8},
        {"more held", 7, true, 2, 8},
        {"each row's count held, not both", 4, false, 4, 9},
        {"short past the tenth row", 1, false, 1, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetStockCount(g_GameRecord, kFirstMaterial, c.held);
        for (std::int32_t k = 1; k <= 10; ++k) SetStockCount(g_GameRecord, kFirstMaterial + k, 9);
        EXPECT_EQ(HasNeededMaterials(window, false), c.enough);
        EXPECT_EQ(GetStockCount(g_GameRecord, kFirstMaterial), c.held) << "a check takes nothing";
        EXPECT_EQ(HasNeededMaterials(window, true), c.enough);
        EXPECT_EQ(GetStockCount(g_GameRecord, kFirstMaterial), c.left);
        for (std::int32_t k = 1; k <= 10; ++k) EXPECT_EQ(GetStockCount(g_GameRecord, kFirstMaterial + k), c.othersLeft);
    }
}

TEST_F(FeatureWindowTest, TheItemNoticeSlidesInHoldsAndSlidesOut) {
    CItemGetWindow window;
    window.Start(kFirstMaterial, 0, 500);
    EXPECT_EQ(window.x, -280);
    const std::vector<int> watched{1, 15, 16, 215, 216, 217, 231};
    std::vector<int> xs;
    for (int t = 1; t <= 232; ++t) {
        window.Update();
        if (std::find(watched.begin(), watched.end(), t) != watched.end()) {
            xs.push_back(static_cast<int>(window.x));
            EXPECT_TRUE(window.Running()) << t;
        }
    }
    // t x 260 / 16 - 280 while sliding in; (216 - t) x 260 / 16 - 20 while sliding out.
    EXPECT_EQ(xs, (std::vector<int>{-264, -37, -20, -20, -20, -36, -263}));
    EXPECT_FALSE(window.Running());
    EXPECT_EQ(window.y, 500);
}

TEST_F(FeatureWindowTest, SortLabelsNameTheCriterionAndItsValue) {
    const struct {
        std::int32_t code;
        std::string label;
    } cases[] = {
        {0x100, "辞書"},
        {0x200, "所持数"},
        {0x300, "新規入手"},
        {0x4ff, "装備種別ごとの値"},
        {0x409, "CRT"},
        {0x404, "腕力"},
        {0x40b, "射程"},
        {0x40c, " - - - "},
        {0x5ff, "属性攻撃・なんでも"},
        {0x6ff, "属性防御・なんでも"},
        {0x7ff, "属性強化・なんでも"},
        {0x8ff, "追加効果・なんでも"},
        {0x9ff, "異常耐性・なんでも"},
        {0x5c8, "属性攻撃・ - - - "},  // no element 200
        {0x000, " - - - "},
        {0xa00, " - - - "},
    };
    for (const auto& c : cases) EXPECT_EQ(std::string(ComposeSortLabel(c.code)), c.label) << std::hex << c.code;
}

// Two lists on the screen at once each keep the name of their own order.
TEST_F(FeatureWindowTest, EachSortWindowKeepsItsOwnOrdersName) {
    g_GameRecord.itemSortSettings[0].order = 0x300;
    g_GameRecord.itemSortSettings[4].order = 0x100;
    CItemSortWindow below;
    below.SetupItemFilterRows(0);
    CItemSortWindow above;
    above.SetupItemFilterRows(4);
    EXPECT_EQ(std::string(below.sortLabel), "新規入手");
    EXPECT_EQ(std::string(above.sortLabel), "辞書");
    const std::string composed = ComposeSortLabel(0x409);
    EXPECT_EQ(std::string(below.sortLabel), "新規入手");
    EXPECT_EQ(composed, "CRT");
}

TEST_F(FeatureWindowTest, FilterBoxesComeFromTheRecordAndGoBackOnClosing) {
    auto& setting = g_GameRecord.itemSortSettings[2];
    setting.filters = {0, 1, 0, 0, 1, 0, 0, 0};
    setting.order = 0x300;
    g_GameRecord.mineLevel.Set(0);  // the smith works copper only
    CItemSortWindow window;
    window.Setup(600, 40, 260, 320, 6);
    window.SetupItemFilterRows(2);
    EXPECT_EQ(std::string(window.sortLabel), "新規入手");
    EXPECT_FALSE(window.IsBoxSet(0));
    EXPECT_TRUE(window.IsBoxSet(1));
    EXPECT_EQ(window.boxes[1].label, nullptr);  // not shown in this list: inert, but its byte is kept
    EXPECT_TRUE(window.IsBoxSet(4));
    // The first row (copper, byte 2) lies at interior (0, 24): on the screen (616.., 80..).
    g_Input->mouseX = 620;
    g_Input->mouseY = 85;
    g_Input->buttons[Button::Decide] = 1;
    EXPECT_EQ(window.HandleInput(true), 2);
    EXPECT_EQ(setting.filters[2], 0);  // stored only on closing
    window.Close();
    EXPECT_EQ(window.frame, 7);
    EXPECT_EQ(setting.filters, (std::array<std::uint8_t, 8>{0, 1, 1, 0, 1, 0, 0, 0}));

    CItemSortWindow outside;
    outside.SetupItemFilterRows(8);  // the record keeps lists 0..7
    for (const CCheckBox& box : outside.boxes) EXPECT_EQ(box.label, nullptr);
    outside.Close();
    EXPECT_EQ(std::string(outside.sortLabel), " - - - ");
}

// Each list builds its own filter rows, one under the other, each bound to
// the filter byte it stands for (0 not possible now, 1 made before, 2 + g
// grade g).
TEST_F(FeatureWindowTest, EachItemListShowsItsOwnFilterRows) {
    using Rows = std::vector<std::pair<int, std::string>>;  // filter byte, label; top to bottom
    const Rows grades = {{2, "銅の装備"}, {3, "鉄の装備"}, {4, "銀の装備"},
                         {5, "ミスリルの装備"}, {6, "世界樹の装備"}, {7, "伝説の定理"}};
    const struct {
        std::int32_t list;
        double mineLevel;
        Rows rows;
    } cases[] = {
        {1, 0, {{0, "作成できない装備"}, {1, "作成済みの装備"}}},
        {2, 2, {{2, "銅の装備"}, {3, "鉄の装備"}, {4, "銀の装備"}, {0, "強化できない装備"}}},
        {2, 0, {{2, "銅の装備"}, {0, "強化できない装備"}}},
        {0, 0, grades},
        {4, 0, grades},
        {3, 0, {}},
    };
    for (const auto& c : cases) {
        g_GameRecord.mineLevel.Set(c.mineLevel);
        CItemSortWindow window;
        window.SetupItemFilterRows(c.list);
        std::vector<std::pair<int, const CCheckBox*>> shown;  // y, box
        for (const CCheckBox& box : window.boxes)
            if (box.label != nullptr) shown.emplace_back(box.y, &box);
        std::sort(shown.begin(), shown.end());
        Rows rows;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            rows.emplace_back(shown[i].second->index, Cp932ToUtf8(shown[i].second->label));
            EXPECT_EQ(shown[i].first, CItemSortWindow::kBoxesTop + 26 * static_cast<int>(i)) << "list " << c.list;
        }
        Rows expected;
        for (const auto& [filter, label] : c.rows) expected.emplace_back(filter, Cp932ToUtf8(label));
        EXPECT_EQ(rows, expected) << "list " << c.list << ", mine level " << c.mineLevel;
    }
}

// One frame of a window with the mouse resting at (x, y), clicking or not.
template <class W>
std::int32_t ClickAt(W& window, int x, int y, bool click = true) {
    g_Input->mouseX = g_Input->restingX = x;
    g_Input->mouseY = g_Input->restingY = y;
    g_Input->buttons[Button::Decide] = click ? 1 : 0;
    const std::int32_t hit = window.HandleInput(true);
    g_Input->buttons[Button::Decide] = 0;
    return hit;
}

TEST_F(FeatureWindowTest, ACommandWindowShowsItsFunctionAndParameterTexts) {
    CMacroFunction command;
    command.function = 2;          // change equipment: members, then a bookmark
    command.firstParameter = 0b101;  // party slots 0 and 2
    command.secondParameter = 1;
    CMacroFunctionWindow window;
    window.SetupFunction(3, 100, 50, &command);
    EXPECT_EQ(window.width, 500);
    EXPECT_EQ(window.height, 115);
    EXPECT_EQ(window.frame, 0);
    EXPECT_EQ(std::string(window.ConditionText()), "1番,3番");
    EXPECT_EQ(std::string(window.ActionText()), "お気に入り・ファイル２");
    ASSERT_NE(window.selects[0].element, nullptr);
    EXPECT_EQ(std::string(window.selects[0].element->GetText()), "装備の変更");
    EXPECT_FALSE(window.IsGreyed());

    command.function = 7;  // zoom: one parameter
    command.secondParameter = 0;
    window.Refresh();
    EXPECT_NE(window.selects[1].element, nullptr);
    EXPECT_EQ(window.selects[2].element, nullptr);  // no second parameter: an inert row
    EXPECT_EQ(std::string(window.ActionText()), "");

    command.function = 0;
    window.Refresh();
    EXPECT_TRUE(window.IsGreyed());
    EXPECT_EQ(window.selects[1].element, nullptr);
    command.function = 2;
    command.enabled = false;
    EXPECT_TRUE(window.IsGreyed());

    CMacroFunctionWindow empty;
    empty.SetupFunction(0, 100, 50, nullptr);
    EXPECT_TRUE(empty.IsGreyed());
    EXPECT_EQ(ClickAt(empty, 200, 70), -1);
}

TEST_F(FeatureWindowTest, ACommandWindowReportsItsRowsAndTheOnOffBoxEvenWithoutAFunction) {
    CMacroFunction command;  // no function: a grey frame, but the rows still answer
    CMacroFunctionWindow window;
    window.SetupFunction(0, 100, 50, &command);
    window.OpenNow();
    // Interior origin (116, 66): the function row from (166, 58), 360 wide and 32 high.
    EXPECT_EQ(ClickAt(window, 200, 70), MacroWindowHit::Function);
    EXPECT_EQ(ClickAt(window, 120, 60), MacroWindowHit::OnOff);  // the top-left 50 x 50
    EXPECT_EQ(window.onOffHover, 1);
    EXPECT_EQ(ClickAt(window, 149, 99, false), -1);
    EXPECT_EQ(window.onOffHover, 1);
    EXPECT_EQ(ClickAt(window, 150, 100), -1);
    EXPECT_EQ(window.onOffHover, 0);

    command.function = 2;
    window.Refresh();
    EXPECT_EQ(ClickAt(window, 220, 100), MacroWindowHit::FirstParameter);   // from (216, 90)
    EXPECT_EQ(ClickAt(window, 220, 130), MacroWindowHit::SecondParameter);  // from (216, 122)
}

TEST_F(FeatureWindowTest, AScheduleWindowShowsItsAlarmMacrosAndPauseBox) {
    CSchedule schedule;
    schedule.function = 7;  // play time
    schedule.alarm = 3;
    schedule.macroOnStart = 0;
    schedule.macroOnEnd = 42;  // no such macro (a damaged save)
    schedule.pauseOnStart = true;
    CScheduleWindow window;
    window.SetupSchedule(&schedule);
    EXPECT_EQ(window.x, 300);
    EXPECT_EQ(window.homeY, 100);
    EXPECT_EQ(window.width, 500);
    EXPECT_EQ(window.height, 340);
    EXPECT_EQ(std::string(window.extraRows[0].GetText()), "アラーム３");
    EXPECT_EQ(std::string(window.extraRows[1].GetText()), "１キー");
    EXPECT_EQ(std::string(window.extraRows[2].GetText()), " - - - ");
    EXPECT_EQ(window.pauseFlag, 1);
    window.OpenNow();

    // Interior origin (316, 116): the pause box from (326, 236), 240 x 24;
    // the extra rows from x 516 at y 276, 326 and 376.
    EXPECT_EQ(ClickAt(window, 330, 240), MacroWindowHit::PauseOnStart);
    EXPECT_FALSE(schedule.pauseOnStart);
    EXPECT_EQ(window.pauseFlag, 0);
    EXPECT_EQ(ClickAt(window, 520, 280), MacroWindowHit::Alarm);
    EXPECT_EQ(ClickAt(window, 675, 357), MacroWindowHit::MacroOnStart);
    EXPECT_EQ(ClickAt(window, 520, 380), MacroWindowHit::MacroOnEnd);
    EXPECT_EQ(ClickAt(window, 676, 380), -1);
    EXPECT_EQ(ClickAt(window, 700, 300), -1);

    schedule.alarm = 9;  // out of range: no alarm
    window.Refresh();
    EXPECT_EQ(std::string(window.extraRows[0].GetText()), " - - - ");
}

}  // namespace
}  // namespace qm
