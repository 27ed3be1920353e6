// Check boxes and the small windows: the grid of a check-box window and its
// clicks (one choice or many), the blinking hint, the clickable window and the
// message window's escapes and cut; and one click on a single-choice window
// through the real frame driver.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "platform/Window.h"
#include "support/DrawBounds.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/WindowInputRig.h"
#include "ui/CheckBoxWindow.h"
#include "ui/ClickWindow.h"
#include "ui/MapMessageWindow.h"
#include "ui/MenuData.h"
#include "ui/RightCloseWindow.h"

namespace qm {
namespace {

using test::PlaceMouse;

// Windows rest at (100, 50): their interior origin is (116, 66).
constexpr int kWindowX = 100, kWindowY = 50;
constexpr int kInteriorX = 116, kInteriorY = 66;

class SmallWindowTest : public ::testing::Test {
protected:
    // One frame of the window with the mouse at (x, y), clicking or not.
    template <class W>
    static std::int32_t FrameAt(W& window, int x, int y, bool click) {
        PlaceMouse(x, y);
        g_Input->buttons[Button::Decide] = click ? 1 : 0;
        const std::int32_t result = window.HandleInput(true);
        g_Input->buttons[Button::Decide] = 0;
        return result;
    }

    // A window of `count` boxes in `columns` columns of 120, fully open.
    template <class W>
    static void Fill(W& window, int columns, int count, std::vector<bool> states = {}) {
        window.columns = columns;
        window.columnWidth = 120;
        window.homeX = kWindowX;
        window.homeY = kWindowY;
        for (int i = 0; i < count; ++i) {
            const bool state = static_cast<std::size_t>(i) < states.size() && states[static_cast<std::size_t>(i)];
            window.AddBox(labels[i % 3], state);
        }
        window.Layout();
        window.OpenNow();
    }

    template <class W>
    static std::vector<int> SetBoxes(const W& window) {
        std::vector<int> set;
        for (int i = 0; i < window.BoxCount(); ++i)
            if (window.IsBoxSet(i)) set.push_back(i);
        return set;
    }

    static constexpr const char* labels[3] = {"炎", "氷", "雷"};
    test::WindowInputRig rig;
    test::RecordingGraphicsDevice& device = rig.device;
};

TEST_F(SmallWindowTest, BoxesFillTheGridRowByRowAndTheWindowFitsIt) {
    const struct {
        int columns, count;
        int width, height;
        int lastX, lastY;  // where the last box lies in the interior
    } cases[] = {
        {4, 8, 4 * 120 + 32, 2 * 26 + 32, 360, 26},
        {3, 7, 3 * 120 + 32, 3 * 26 + 32, 0, 52},  // a partly filled last row still gets its room
        {1, 2, 120 + 32, 2 * 26 + 32, 0, 26},
        {0, 3, 120 + 32, 3 * 26 + 32, 0, 52},  // no columns: one column, nothing divided by zero
        {-2, 2, 120 + 32, 2 * 26 + 32, 0, 26},
    };
    for (const auto& c : cases) {
        CStdCheckBoxWindow window;
        Fill(window, c.columns, c.count);
        EXPECT_EQ(window.width, c.width) << c.columns << " columns";
        EXPECT_EQ(window.height, c.height) << c.columns << " columns";
        EXPECT_EQ(window.x, kWindowX);
        EXPECT_EQ(window.targetY, kWindowY);
        const CPointerCheckBox& last = *window.boxes.back();
        EXPECT_EQ(last.x, c.lastX) << c.columns << " columns";
        EXPECT_EQ(last.y, c.lastY) << c.columns << " columns";
        EXPECT_EQ(last.index, c.count - 1);
    }
}

TEST_F(SmallWindowTest, AManyChoiceBoxTogglesOnEachClickAndOnlyUnderTheMouse) {
    CStdCheckBoxWindow window;
    Fill(window, 4, 8, {false, true});
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{1}));
    // Box 6: column 2, row 1, interior (240, 26): on the screen x 356..475, y 92..115.
    EXPECT_EQ(FrameAt(window, 356, 92, true), 6);
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{1, 6}));
    EXPECT_EQ(FrameAt(window, 475, 115, true), 6);
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{1}));
    EXPECT_EQ(FrameAt(window, 476, 115, true), 7);  // the next column begins at 476
    EXPECT_EQ(FrameAt(window, 476, 116, true), -1);  // below the last row
    EXPECT_EQ(FrameAt(window, 400, 100, false), -1);
    EXPECT_EQ(window.boxes[6]->hover, 1);
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{1, 7}));

    // Without the mouse nothing is hovered and nothing changes.
    PlaceMouse(400, 100);
    g_Input->buttons[Button::Decide] = 1;
    EXPECT_EQ(window.HandleInput(false), -1);
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{1, 7}));

    // An inert box (no label) neither reacts nor draws.
    window.boxes[6]->label = nullptr;
    EXPECT_EQ(FrameAt(window, 400, 100, true), -1);
}

TEST_F(SmallWindowTest, ASingleChoiceWindowKeepsExactlyOneBoxSet) {
    CSingleCheckBoxWindow window;
    Fill(window, 3, 3);
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{0}));  // the first box added is the choice
    EXPECT_EQ(window.selected, 0);
    // Box 2 lies at interior x 240: on the screen 356..475, y 66..89.
    EXPECT_EQ(FrameAt(window, 360, 70, true), 2);
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{2}));
    EXPECT_EQ(FrameAt(window, 360, 70, true), 2);  // clicking the chosen box keeps it chosen
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{2}));
    EXPECT_EQ(FrameAt(window, 120, 70, true), 0);
    EXPECT_EQ(SetBoxes(window), (std::vector<int>{0}));

    // A later box added as set takes the choice over.
    CSingleCheckBoxWindow later;
    Fill(later, 2, 4, {false, false, true, false});
    EXPECT_EQ(SetBoxes(later), (std::vector<int>{2}));
}

TEST_F(SmallWindowTest, ABoxDrawsItsMarkFromTheSystemSheetAndItsHoverBox) {
    CStdCheckBoxWindow window;
    Fill(window, 2, 2, {false, true});
    FrameAt(window, 120, 70, false);  // hovering box 0
    device.ClearRecord();
    window.Draw(0);
    // The frame's nine tiles, then box 0's hover box and mark, then box 1's mark.
    const auto draws = device.Draws();
    ASSERT_GE(draws.size(), 12u);
    EXPECT_EQ(test::BoundsOf(*draws[9]), (test::DrawBounds{kInteriorX - 0.5f, kInteriorY - 0.5f, kInteriorX + 120, kInteriorY + 24}));
    EXPECT_EQ(draws[9]->vertices[0].colour, 0x8080ffb0u);
    const auto markSourceY = [](const test::RecordedCall& draw) { return std::lround(draw.vertices[0].v * 256.0f); };
    EXPECT_EQ(test::TopLeftOf(*draws[10]), (test::DrawCorner{kInteriorX + 4, kInteriorY + 4}));
    EXPECT_EQ(markSourceY(*draws[10]), 32);  // clear
    EXPECT_EQ(std::lround(draws[10]->vertices[0].u * 256.0f), 208);
    const test::RecordedCall* secondMark = nullptr;
    for (std::size_t i = 11; i < draws.size(); ++i)
        if (test::TopLeftOf(*draws[i]) == (test::DrawCorner{kInteriorX + 124, kInteriorY + 4}))
            secondMark = draws[i];
    ASSERT_NE(secondMark, nullptr);
    EXPECT_EQ(markSourceY(*secondMark), 48);  // set
}

TEST_F(SmallWindowTest, TheHintSitsOverTheOtherWindowsCornerAndBlinks) {
    CPlaneWindow other;
    other.Setup(300, 200, 400, 300);
    other.x = 300.9;
    CRightCloseWindow hint;
    hint.PlaceBelowRight(other);
    EXPECT_EQ(hint.x, 600);  // 300 + 400 - 100
    EXPECT_EQ(hint.y, 490);  // 200 + 300 - 10
    EXPECT_EQ(hint.homeX, 600);
    EXPECT_EQ(hint.width, 160);
    EXPECT_EQ(hint.height, 40);
    EXPECT_EQ(hint.frame, 0);
    std::vector<int> hidden;
    for (int step = 0; step < 125; ++step) {
        if (!hint.TextShown()) hidden.push_back(hint.counter);
        hint.Update();
    }
    std::vector<int> expected;
    for (int phase = 45; phase < 60; ++phase) expected.push_back(phase);
    for (int phase = 105; phase < 120; ++phase) expected.push_back(phase);
    EXPECT_EQ(hidden, expected);
}

TEST_F(SmallWindowTest, AClickWindowLightsUnderTheRestingMouseAndAnswersAClick) {
    CClickWindow window;
    window.Setup(kWindowX, kWindowY, 200, 60, 6);
    PlaceMouse(299, 109);
    EXPECT_FALSE(window.HandleClick(true));
    EXPECT_EQ(window.hover, 1);
    g_Input->buttons[Button::Decide] = 1;
    EXPECT_TRUE(window.HandleClick(true));
    EXPECT_FALSE(window.HandleClick(false));
    EXPECT_EQ(window.hover, 0);
    PlaceMouse(300, 109);  // just outside
    EXPECT_FALSE(window.HandleClick(true));
    EXPECT_EQ(window.hover, 0);
    window.active = 0;
    PlaceMouse(150, 70);
    EXPECT_FALSE(window.HandleClick(true));
}

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

TEST_F(SmallWindowTest, MessagesTranslateTheirEscapesAndAreCutWholeCharactersAt255Bytes) {
    const std::string kanji = "漢";  // two bytes
    ASSERT_EQ(kanji.size(), 2u);
    const struct {
        std::string message, stored;
    } cases[] = {
        {"K$nL$sM$fN", "K\nL MN"},
        {"a$mb$$c$%d", "ab$c%d"},
        {"end$", "end"},                          // the escape with nothing after it
        {"$" + kanji + "x", kanji + "x"},         // an escaped two-byte character stays whole
        {"ab\x88", "ab"},                         // a first byte that lost its second
        {Repeat("a", 300), Repeat("a", 255)},
        {"a" + Repeat(kanji, 200), "a" + Repeat(kanji, 127)},  // 255 bytes exactly
        {Repeat(kanji, 200), Repeat(kanji, 127)},              // the 128th would need bytes 255 and 256
        {Repeat("$n", 300), Repeat("\n", 255)},
    };
    for (const auto& c : cases) {
        CMapMessageWindow window;
        window.Setup(40, 700, 900, 120, 6);
        window.SetText(c.message.c_str());
        EXPECT_EQ(std::string(window.Text()), c.stored) << c.message.substr(0, 20);
    }
}

TEST_F(SmallWindowTest, AMessageGlidesUpAndCountsTheFramesItIsInView) {
    CMapMessageWindow window;
    window.Setup(40, 768, 900, 120, 6);
    window.shownFrames = 9;
    window.SetText("x");
    EXPECT_EQ(window.shownFrames, 0);
    EXPECT_EQ(window.targetY, 588);
    EXPECT_EQ(window.targetX, 40);
    // y: 723, 689.25, 663.9, 644.9...: in view from the fourth frame.
    std::vector<int> counts;
    for (int step = 0; step < 5; ++step) {
        window.Update();
        counts.push_back(window.shownFrames);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 0, 1, 2}));
}

// A menu of one single-choice window, as a feature menu embeds it.
class ChoiceMenu final : public CMenuData {
public:
    ChoiceMenu() {
        window.columns = 2;
        window.columnWidth = 150;
        window.homeX = 200;
        window.homeY = 100;
        for (const char* label : {"一", "二", "三", "四"}) window.AddBox(label, false);
        window.Layout();
    }
    bool Update() override {
        const bool focus = CMenuData::Update();
        window.HandleInput(focus);
        return focus;
    }
    void Draw() override { window.Draw(0); }

    CSingleCheckBoxWindow window;
};

TEST(CheckBoxFrameDriverTest, AClickOnASingleChoiceBoxLeavesOnlyThatBoxSet) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    CMenuData* last = &g_MenuRoot;
    while (last->next != nullptr) last = last->next.get();
    auto owned = std::make_unique<ChoiceMenu>();
    ChoiceMenu& menu = *owned;
    last->next = std::move(owned);
    game.Frames(8);  // opened
    // Box 3: column 1, row 1, interior (150, 26); on the screen (366.., 142..).
    game.window.events.push_back({.type = WindowEventType::MouseMove, .x = 380, .y = 150});
    game.Frames(2);
    game.Click();
    std::vector<int> set;
    for (int i = 0; i < menu.window.BoxCount(); ++i)
        if (menu.window.IsBoxSet(i)) set.push_back(i);
    EXPECT_EQ(set, (std::vector<int>{3}));
    EXPECT_EQ(menu.window.selected, 3);
    game.Click();  // the chosen box stays chosen
    EXPECT_TRUE(menu.window.IsBoxSet(3));
    EXPECT_FALSE(menu.window.IsBoxSet(0));
}

}  // namespace
}  // namespace qm
