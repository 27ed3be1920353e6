// The name labels: 32 cells handed out round robin, item and action keys kept
// apart, and a label never clearing beyond its own cell.
#include <gtest/gtest.h>

#include <string>

#include "field/units/NameLabelCache.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Framework.h"
#include "platform/Text.h"
#include "support/DrawBounds.h"
#include "support/FakeFont.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

using test::RecordedCall;

class NameLabelCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_Framework.device = &device;
        g_Framework.fontEngine = &fonts;
        ASSERT_TRUE(CreateFontSlot(0, 16, 400, false, nullptr));
        cache.Setup();
        ASSERT_NE(cache.texture, nullptr);
        device.ClearRecord();
    }
    void TearDown() override {
        for (auto& [index, text] : savedNames) g_ComSkillTable[index].text = text;
        cache.labels.clear();
        ReleaseTexture(cache.texture, nullptr);
        test::ResetGlobals();
    }
    void Name(std::size_t action, const char* text) {
        savedNames.emplace_back(action, g_ComSkillTable[action].text);
        g_ComSkillTable[action].text = text;
    }
    // The untextured draws into the label texture: the clears.
    std::vector<test::DrawBounds> Clears() const {
        std::vector<test::DrawBounds> out;
        for (const RecordedCall* draw : device.Draws())
            if (draw->texture == 0 && draw->target == cache.texture->texture) out.push_back(test::BoundsOf(*draw));
        return out;
    }

    test::RecordingGraphicsDevice device;
    test::FakeFontEngine fonts;
    CNameLabelCache cache;
    std::vector<std::pair<std::size_t, const char*>> savedNames;
};

TEST_F(NameLabelCacheTest, TheThirtyThirdLabelTakesTheFirstCellAndTheFirstComesBackInTheNext) {
    for (std::int32_t action = 0; action < 32; ++action) EXPECT_EQ(cache.GetLabel(action, 0).cell, action);
    EXPECT_EQ(cache.GetLabel(5, 0).cell, 5);  // cached: no cell taken
    EXPECT_EQ(cache.nextCell, 0);

    EXPECT_EQ(cache.GetLabel(40, 0).cell, 0);
    EXPECT_FALSE(cache.labels.contains(0));
    EXPECT_EQ(cache.labels.size(), 32u);
    // Asked again, the first label is rendered anew into cell 1, evicting action 1.
    EXPECT_EQ(cache.GetLabel(0, 0).cell, 1);
    EXPECT_FALSE(cache.labels.contains(1));
    EXPECT_EQ(cache.nextCell, 2);
}

TEST_F(NameLabelCacheTest, AnItemAndAnActionOfOneNumberAreTwoLabels) {
    Name(3, "ab");
    const CNameLabelCache::Entry action = cache.GetLabel(3, 0);
    const CNameLabelCache::Entry item = cache.GetLabel(99, 3);  // a use item: the action number is not read
    EXPECT_NE(action.cell, item.cell);
    EXPECT_TRUE(cache.labels.contains(3));
    EXPECT_TRUE(cache.labels.contains(575));
    EXPECT_EQ(action.width, 16);  // two half-cell glyphs of a 16-pixel font
    EXPECT_EQ(item.width, 8 * static_cast<int>(std::string(g_UseItemTable[3].text).size()));
    // Cells 0 and 16 lie side by side: two columns of 16.
    EXPECT_EQ(CNameLabelCache::CellOf(16).x, 128);
    EXPECT_EQ(CNameLabelCache::CellOf(16).y, 0);
    EXPECT_EQ(CNameLabelCache::CellOf(15).y, 240);
}

TEST_F(NameLabelCacheTest, AWideNameClearsOnlyItsOwnCell) {
    Name(7, "a name far wider than the cell it is drawn in");  // 45 glyphs, 360 pixels
    Name(8, "short");
    const CNameLabelCache::Entry wide = cache.GetLabel(7, 0);
    EXPECT_EQ(wide.width, 360);
    cache.GetLabel(8, 0);
    const auto clears = Clears();
    ASSERT_EQ(clears.size(), 2u);
    EXPECT_EQ(clears[0], (test::DrawBounds{-0.5f, -0.5f, 128, 16}));  // not to x 361 over the next column
    EXPECT_EQ(clears[1], (test::DrawBounds{-0.5f, 15.5f, 41, 32}));  // 40 wide and one more, in cell 1
}

// The label is shown on a dark box over the map: its letters are white, in
// its cell of the label texture, when first rendered and when redrawn.
TEST_F(NameLabelCacheTest, ALabelIsRenderedInWhiteIntoItsCell) {
    Name(3, "ab");
    cache.GetLabel(2, 0);
    cache.GetLabel(3, 0);
    cache.RedrawAll();
    EndTextBatch();
    const std::vector<const test::RecordedText*> texts = device.FindTexts(std::string_view("ab"));
    ASSERT_EQ(texts.size(), 2u) << device.TextList();
    for (const test::RecordedText* text : texts) {
        EXPECT_EQ(text->target, cache.texture->texture);
        EXPECT_EQ(text->colour, 0xffffffffu);
        EXPECT_EQ(text->x, 0);
        EXPECT_EQ(text->y, 16);  // cell 1
    }
}

TEST_F(NameLabelCacheTest, RedrawingKeepsEveryLabelInItsCell) {
    for (std::int32_t action = 0; action < 3; ++action) cache.GetLabel(action, 0);
    device.ClearRecord();
    cache.RedrawAll();
    EXPECT_EQ(Clears().size(), 3u);
    for (std::int32_t action = 0; action < 3; ++action) EXPECT_EQ(cache.labels.at(action).cell, action);
}

}  // namespace
}  // namespace qm
