// The feature windows: material rows and whether the stock covers them, the
// obtained-item notice's slide, the sort labels, and the filter boxes stored
// back into the record on closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Cp932.h"
#include "platform/Input.h"
#include "support/GameHarness.h"
#include "windows/ItemGetWindow.h"
#include "windows/ItemSortWindow.h"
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
        EXPECT_EQ(HasNeededMaterials(window), c.enough) << c.first << ", " << c.second;
    }
    CNeedMaterialWindow none;
    EXPECT_TRUE(HasNeededMaterials(none));
}

TEST_F(FeatureWindowTest, TheItemNoticeSlidesInHoldsAndSlidesOut) {
    CItemGetWindow window;
    window.Start(kFirstMaterial, 0, 500);
    EXPECT_EQ(window.x, -280);
    std::vector<int> xs;
    std::vector<int> watched;
    for (int t = 1; t <= 232; ++t) {
        window.Update();
        if (t == 1 || t == 15 || t == 16 || t == 215 || t == 216 || t == 217 || t == 231) xs.push_back(static_cast<int>(window.x));
        if (t == 231) EXPECT_TRUE(window.Running());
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

TEST_F(FeatureWindowTest, FilterBoxesComeFromTheRecordAndGoBackOnClosing) {
    auto& setting = g_GameRecord.itemSortSettings[2];
    setting.filters = {0, 1, 0, 0, 1, 0, 0, 0};
    setting.order = 0x300;
    const char* labels[] = {"銅の装備", "鉄の装備", "強化できない装備"};
    CItemSortWindow window;
    window.Setup(600, 40, 260, 320, 6);
    window.SetupItemFilterRows(2, labels);
    EXPECT_EQ(std::string(window.sortLabel), "新規入手");
    EXPECT_FALSE(window.IsBoxSet(0));
    EXPECT_TRUE(window.IsBoxSet(1));
    EXPECT_EQ(window.boxes[3].label, nullptr);  // no label: inert, but its byte is kept
    EXPECT_TRUE(window.IsBoxSet(4));
    // Box 0 lies at interior (0, 24): on the screen (616.., 80..).
    g_Input->mouseX = 620;
    g_Input->mouseY = 85;
    g_Input->buttons[Button::Decide] = 1;
    EXPECT_EQ(window.HandleInput(true), 0);
    EXPECT_EQ(setting.filters[0], 0);  // stored only on closing
    window.Close();
    EXPECT_EQ(window.frame, 7);
    EXPECT_EQ(setting.filters, (std::array<std::uint8_t, 8>{1, 1, 0, 0, 1, 0, 0, 0}));

    CItemSortWindow outside;
    outside.SetupItemFilterRows(8, labels);  // the record keeps lists 0..7
    EXPECT_EQ(outside.boxes[0].label, nullptr);
    outside.Close();
    EXPECT_EQ(std::string(outside.sortLabel), " - - - ");
}

}  // namespace
}  // namespace qm
