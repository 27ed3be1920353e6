// The list window frame by frame under scripted input: key repeat, wrapping
// and paging, the wheel, the scroll bar and the mouse, refills, and what a
// list draws; also the shared row drawing and the free-standing select row.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/DrawBounds.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/WindowInputRig.h"
#include "ui/Element.h"
#include "ui/ListWindow.h"

namespace qm {
namespace {

using test::PlaceMouse;

// A list window at (100, 50), 200 wide, rows of 32: its interior origin is
// (116, 66) and its scroll-bar zone starts at x 260.
constexpr int kListX = 100, kListY = 50, kListWidth = 200;
constexpr int kRowAreaX = 150;
constexpr int kScrollBarX = 280;

class ListWindowTest : public ::testing::Test {
protected:
    // A fully open list of `count` numbered rows.
    void OpenList(int count, int shownRows, bool pageKeys = true) {
        elements.clear();
        for (int i = 0; i < count; ++i) elements.emplace_back(texts[static_cast<std::size_t>(i % 4)], i);
        list.Open(kListX, kListY, kListWidth, std::span<CElement>(elements), {}, count, shownRows, {}, pageKeys);
        list.OpenNow();
    }

    static void ReleaseButtons() { g_Input->buttons.fill(0); }

    // Holds `button` for `frames` frames; the frames (from 1) in which the selection changed.
    std::vector<int> Hold(int button, int frames) {
        std::vector<int> changes;
        for (int frame = 1; frame <= frames; ++frame) {
            g_Input->buttons[static_cast<std::size_t>(button)] = frame;
            const std::int32_t result = list.HandleInput(true, true, true, false);
            if (result != -1) {
                EXPECT_EQ(result, list.selection);
                changes.push_back(frame);
            }
        }
        ReleaseButtons();
        return changes;
    }

    test::WindowInputRig rig;
    test::RecordingGraphicsDevice& device = rig.device;
    const char* texts[4] = {"a", "b", "c", "d"};
    std::vector<CElement> elements;
    CListWindow list;
};

TEST_F(ListWindowTest, AHeldKeyActsOnItsFirstFrameThenEveryThirdFrameAfterTwenty) {
    OpenList(40, 5);
    EXPECT_EQ(Hold(Button::Down, 30), (std::vector<int>{1, 21, 24, 27, 30}));
    EXPECT_EQ(list.selection, 5);
    EXPECT_EQ(list.scrollTop, 1);  // the selection is kept in view
}

TEST_F(ListWindowTest, StepsWrapAtTheEndsWhilePagesStopThere) {
    const struct {
        int rows, shown, start, button;
        bool upDown;
        int selection, scrollTop;
    } cases[] = {
        {20, 5, 19, Button::Down, true, 0, 0},
        {20, 5, 0, Button::Up, true, 19, 15},
        {20, 5, 0, Button::Right, true, 5, 5},
        {20, 5, 17, Button::Right, true, 19, 15},
        {20, 5, 3, Button::Left, true, 0, 0},
        {3, 5, 1, Button::Right, true, 1, 0},  // no scroll bar: no paging
        {3, 5, 2, Button::Right, false, 0, 0},
        {3, 5, 0, Button::Left, false, 2, 0},
    };
    for (const auto& c : cases) {
        OpenList(c.rows, c.shown);
        list.SetSelection(c.start);
        g_Input->buttons[static_cast<std::size_t>(c.button)] = 1;
        list.HandleInput(true, c.upDown, false, !c.upDown);
        ReleaseButtons();
        EXPECT_EQ(list.selection, c.selection) << c.rows << " rows from " << c.start << ", button " << c.button;
        EXPECT_EQ(list.scrollTop, c.scrollTop) << c.rows << " rows from " << c.start << ", button " << c.button;
    }
}

TEST_F(ListWindowTest, HeldKeysThatCannotMoveAndDisabledInputReportNoChange) {
    OpenList(20, 5);
    list.SetSelection(19);
    EXPECT_TRUE(Hold(Button::Right, 30).empty());
    EXPECT_EQ(list.selection, 19);

    g_Input->buttons[Button::Down] = 1;
    EXPECT_EQ(list.HandleInput(false, true, true, true), -1);
    EXPECT_EQ(list.selection, 19);
}

TEST_F(ListWindowTest, ScrollEasesAQuarterOfTheWayAndSettlesOnTheTargetRow) {
    OpenList(20, 5);
    list.SetSelection(19);
    ASSERT_EQ(list.scrollTop, 15);
    list.HandleInput(true, true, true, false);
    // Row 15 of 32 pixels, less the 10-pixel margin, is 470: from -10 a
    // quarter of the 480 left is 120.
    EXPECT_DOUBLE_EQ(list.scroll, 110.0);
    for (int frame = 0; frame < 100; ++frame) list.HandleInput(true, true, true, false);
    EXPECT_NEAR(list.scroll, 470.0, 1e-6);
}

TEST_F(ListWindowTest, TheWheelScrollsByARowAndPicksTheRowThatComesUnderTheMouse) {
    OpenList(20, 5);
    PlaceMouse(kRowAreaX, 108);
    g_Framework.mouseWheel = -1;
    list.HandleInput(true, true, true, false);
    EXPECT_EQ(list.scrollTop, 1);
    // Row 2 lies under y 108 once the list has scrolled to row 1.
    EXPECT_EQ(list.selection, 2);

    g_Framework.mouseWheel = 1;
    for (int frame = 0; frame < 3; ++frame) list.HandleInput(true, true, true, false);
    EXPECT_EQ(list.scrollTop, 0);

    g_Framework.mouseWheel = -1;
    list.HandleInput(true, true, false, false);  // the wheel is not this list's
    EXPECT_EQ(list.scrollTop, 0);
}

TEST_F(ListWindowTest, DraggingTheKnobScrollsInProportionUntilTheButtonIsLetGo) {
    OpenList(20, 5);
    PlaceMouse(kScrollBarX, 146, 100);
    g_Input->buttons[Button::Decide] = 1;
    EXPECT_EQ(list.GetDecidedRow(true), -1);  // a click on the bar decides no row
    list.HandleInput(true, true, true, false);
    EXPECT_EQ(list.dragging, 1);
    EXPECT_EQ(list.scrollTop, 8);  // 80 of 160 pixels of track, rounded
    EXPECT_EQ(list.selection, 0);

    // Held and dragged off the bar, far below the track: still dragging, and no row is picked.
    PlaceMouse(kRowAreaX, 400, 100);
    g_Input->buttons[Button::Decide] = 2;
    list.HandleInput(true, true, true, false);
    EXPECT_EQ(list.scrollTop, 15);
    EXPECT_EQ(list.selection, 0);

    g_Input->buttons[Button::Decide] = -1;
    list.HandleInput(true, true, true, false);
    EXPECT_EQ(list.dragging, 0);
    EXPECT_EQ(list.scrollTop, 15);
}

TEST_F(ListWindowTest, ClicksAndTheDecideKeyChooseRows) {
    OpenList(3, 5);
    PlaceMouse(kRowAreaX, 66 + 2 + 32 * 2 + 5);
    g_Input->buttons[Button::DecideKey] = 1;
    EXPECT_EQ(list.GetDecidedRow(false), -1);
    EXPECT_EQ(list.GetDecidedRow(true), 0);
    ReleaseButtons();

    g_Input->buttons[Button::Decide] = 1;
    EXPECT_EQ(list.GetDecidedRow(true), 2);
    // Without a scroll bar the clickable rows reach 10 pixels from the right edge.
    PlaceMouse(kListX + kListWidth - 11, 66 + 2 + 5);
    EXPECT_EQ(list.GetDecidedRow(true), 0);
    PlaceMouse(kListX + kListWidth - 10, 66 + 2 + 32 + 5);
    EXPECT_EQ(list.GetDecidedRow(true), -1);
    EXPECT_EQ(list.selection, 0);
}

TEST_F(ListWindowTest, TheRowAreaEndsTheBottomInsetAboveTheLowerEdge) {
    OpenList(5, 5);  // 192 high: the lower edge at y 242
    const struct {
        int y, inset, row;
    } cases[] = {
        {225, 16, 4}, {226, 16, -1},  // most lists stop 16 above the edge
        {231, 10, 4}, {232, 10, -1},  // the tight ones 10
    };
    for (const auto& c : cases) {
        list.SetSelection(0);
        PlaceMouse(kRowAreaX, c.y);
        g_Input->buttons[Button::Decide] = 1;
        EXPECT_EQ(list.GetDecidedRow(true, c.inset), c.row) << "y " << c.y << ", inset " << c.inset;
    }
}

TEST_F(ListWindowTest, FillsShowPlaceholdersAndTheEmptyRowAndKeepTheSelectionInside) {
    CElement first{"first", 1}, second{"second", 2};
    CElement* pointers[] = {&first, nullptr, &second};
    const std::int32_t index[] = {2, 1, 0, 7};
    const std::uint32_t data[] = {10, 20};
    list.OpenWithPointers(0, 0, 200, pointers, index, 4, 3, data, false);
    EXPECT_EQ(list.rows, (std::vector<CElement*>{&second, &g_PlaceholderElement, &first, &g_PlaceholderElement}));
    EXPECT_EQ(list.rowData, (std::vector<std::uint32_t>{10, 20, 0, 0}));
    EXPECT_EQ(list.height, 3 * 32 + 32);

    list.SetSelection(3);
    list.SetRows(2, pointers, {}, {});
    EXPECT_EQ(list.selection, 1);
    EXPECT_EQ(list.GetSelectedElement(), &g_PlaceholderElement);

    list.SetRows(0, pointers, {}, data);
    ASSERT_EQ(list.RowCount(), 1);
    EXPECT_EQ(list.rows[0], &g_EmptyListElement);
    EXPECT_EQ(list.rowData[0], 0u);
    EXPECT_EQ(list.selection, 0);
    EXPECT_EQ(list.GetSelectedElement()->id, -1);
}

TEST_F(ListWindowTest, TheYesNoListOpensBothAnswersWithTheirIds) {
    OpenYesNoList(list, 300, 200, 160);
    ASSERT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.rows[0]->id, 0);
    EXPECT_EQ(list.rows[1]->id, 1);
    EXPECT_EQ(list.pageKeys, 1);
    EXPECT_EQ(list.frame, 0);  // it plays the opening
}

using test::DrawCorner;
using test::TopLeftOf;

std::vector<const test::RecordedCall*> DrawsIn(const test::RecordingGraphicsDevice& device, Colour colour) {
    std::vector<const test::RecordedCall*> found;
    for (const auto* draw : device.Draws())
        if (draw->vertices[0].colour == colour) found.push_back(draw);
    return found;
}

TEST_F(ListWindowTest, DrawsTheHoverBoxMarkersAndScrollBarForTheRowsInView) {
    OpenList(20, 5);
    list.showSelection = 1;
    list.SetSelection(1);
    device.ClearRecord();
    list.Draw(0);

    const auto hover = DrawsIn(device, kHoverBoxColour);
    ASSERT_EQ(hover.size(), 1u);
    EXPECT_EQ(TopLeftOf(*hover[0]), (DrawCorner{116 - 0.5f, 66 + 2 + 32 - 0.5f}));
    // Two marker parts for each of rows 0 to 4; row 5's lie below the interior.
    EXPECT_EQ(DrawsIn(device, kRowMarkerColour).size(), 10u);
    const auto track = DrawsIn(device, 0xffb08040);
    ASSERT_EQ(track.size(), 1u);
    EXPECT_EQ(TopLeftOf(*track[0]), (DrawCorner{116 + 168 - 0.5f, 66 - 0.5f}));
    // The knob follows the track, resting at its top in its idle cell of the system sheet.
    const auto draws = device.Draws();
    const auto trackAt = std::find(draws.begin(), draws.end(), track[0]);
    ASSERT_NE(trackAt + 1, draws.end());
    const auto* knob = *(trackAt + 1);
    EXPECT_EQ(TopLeftOf(*knob), (DrawCorner{116 + 160, 66 - 8}));
    EXPECT_FLOAT_EQ(knob->vertices[0].u, (16 + 0.001f) / 256);
    EXPECT_FLOAT_EQ(knob->vertices[0].v, (32 + 0.001f) / 256);

    OpenList(3, 5);
    device.ClearRecord();
    list.Draw(0);
    EXPECT_TRUE(DrawsIn(device, 0xffb08040).empty());
}

// A row whose height comes from its data word, drawn by the base routine.
class TallRow : public CElement {
public:
    std::int32_t GetRowHeight(std::uint32_t data) const override { return static_cast<std::int32_t>(data); }
};

TEST_F(ListWindowTest, TheBaseRowPlacesItsMarkerAndTextByTheRowsOwnHeight) {
    TallRow row;
    EXPECT_EQ(row.GetTextYOffset(64), 24);
    EXPECT_EQ(CElement{}.GetTextYOffset(64), 8);

    CPlaneWindow window;
    window.Setup(kListX, kListY, kListWidth, 200, CPlaneWindow::kOpenFrame);
    device.ClearRecord();
    row.Draw(window, 10, 20, 100, 64, 0xff000000);
    const auto marker = DrawsIn(device, kRowMarkerColour);
    ASSERT_EQ(marker.size(), 2u);
    EXPECT_EQ(TopLeftOf(*marker[0]), (DrawCorner{116 + 10 - 0.5f, 66 + 20 + 62 - 0.5f}));
    EXPECT_EQ(TopLeftOf(*marker[1]), (DrawCorner{116 + 10 - 0.5f, 66 + 20 + 32 - 0.5f}));
}

TEST_F(ListWindowTest, IconsAndBadgesComeFromTheirCellsInAWindowOrOnTheScreen) {
    CPlaneWindow window;
    window.Setup(kListX, kListY, kListWidth, 200, CPlaneWindow::kOpenFrame);
    const struct {
        const CPlaneWindow* window;
        float iconX, iconY, badgeY;
    } cases[] = {{&window, 116 + 14, 66 + 24, 66 + 36}, {nullptr, 10, 20, 32}};
    for (const auto& c : cases) {
        device.ClearRecord();
        DrawIcon(g_SystemTexture, c.window, 1723, 10, 20, 0xffffffff);  // icon 23, badge 16
        const auto draws = device.Draws();
        ASSERT_EQ(draws.size(), 2u);
        EXPECT_FLOAT_EQ(draws[0]->vertices[0].u, (3 * 24 + 0.001f) / 256);
        EXPECT_FLOAT_EQ(draws[0]->vertices[0].v, (2 * 24 + 0.001f) / 256);
        EXPECT_FLOAT_EQ(draws[1]->vertices[0].u, (0 + 0.001f) / 256);
        EXPECT_FLOAT_EQ(draws[1]->vertices[0].v, (15 * 16 + 0.001f) / 256);
        EXPECT_EQ(TopLeftOf(*draws[0]), (DrawCorner{c.iconX, c.iconY}));
        EXPECT_EQ(TopLeftOf(*draws[1]), (DrawCorner{c.iconX, c.badgeY}));
    }
    device.ClearRecord();
    DrawIcon(g_SystemTexture, &window, -5, 0, 0, 0xffffffff);
    EXPECT_TRUE(device.Draws().empty());
}

TEST_F(ListWindowTest, ASelectRowHoversAndClicksInsideItsBoxOnly) {
    CPlaneWindow window;
    window.Setup(kListX, kListY, kListWidth, 200, CPlaneWindow::kOpenFrame);
    CElement shown{"row", 3};
    CSelectElement select;
    select.x = 10;
    select.y = 40;
    select.width = 100;
    PlaceMouse(126, 106);  // the box runs from (126, 106) to (226, 138)
    g_Input->buttons[Button::Decide] = 1;
    EXPECT_FALSE(select.CheckClick(window, true));  // no element: inert

    select.element = &shown;
    EXPECT_TRUE(select.CheckClick(window, true));
    EXPECT_EQ(select.hover, 1);
    EXPECT_FALSE(select.CheckClick(window, false));
    EXPECT_EQ(select.hover, 0);

    const struct {
        int x, y;
        bool inside;
    } points[] = {{126, 106, true},  {225, 137, true},  {125, 106, false},
                  {226, 106, false}, {126, 105, false}, {126, 138, false}};
    for (const auto& p : points) {
        PlaceMouse(p.x, p.y);
        EXPECT_EQ(select.CheckClick(window, true), p.inside) << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace qm
