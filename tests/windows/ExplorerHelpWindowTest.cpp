// The help window of a hunt entry: whose name heads it and in what colour,
// the target's figure, which buttons it offers and the menus they open, and
// entries whose numbers or targets lie outside the tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/GameRecord.h"
#include "menus/maps/RegionMapMenu.h"
#include "menus/status/EnemyStatusMenu.h"
#include "platform/Cp932.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "support/GameHarness.h"
#include "support/ImageFixtures.h"
#include "ui/MenuData.h"
#include "windows/ExplorerHelpWindow.h"

namespace qm {
namespace {

// The first hunt entry: the giant slime (enemy 4, met first in region 10),
// under a name of its own.
constexpr std::int32_t kSlimeEntry = 0;
constexpr std::int32_t kSlimeEnemy = 4;
constexpr std::int32_t kSlimeRegion = 10;
// Entry 10 hunts the magic hunter (enemy 7) under the enemy's own name.
constexpr std::int32_t kHunterEntry = 10;

// The window at the centre, (262, 184), fully open: its interior starts at (278, 200).
constexpr int kInteriorX = 278, kInteriorY = 200;

class ExplorerHelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(game_.Start()); }

    // The party has seen the enemy in the first region it lives in.
    static void MarkFound(std::int32_t enemy, std::int32_t region) {
        g_GameRecord.regionFlags[static_cast<std::size_t>(region)] = 1;
        const auto& listed = g_RegionTable[static_cast<std::size_t>(region)].enemies;
        const auto at = std::ranges::find(listed, enemy);
        ASSERT_NE(at, listed.end());
        g_GameRecord.regionEnemyMarks[static_cast<std::size_t>(region - kFirstMarkedRegion)]
                                     [static_cast<std::size_t>(at - listed.begin())] = 1;
    }

    static void Open(CExplorerHelpWindow& window, std::int32_t entry) {
        window.OpenCentered(true, false);
        window.SetEntry(entry, 0);
        window.OpenNow();
    }

    // One frame of the window with the pointer resting on an interior point, clicking.
    static void ClickAt(CExplorerHelpWindow& window, int interiorX, int interiorY) {
        g_Input->mouseX = g_Input->restingX = kInteriorX + interiorX;
        g_Input->mouseY = g_Input->restingY = kInteriorY + interiorY;
        g_Input->buttons[Button::Decide] = 1;
        window.UpdateLinks(true);
        g_Input->buttons[Button::Decide] = 0;
    }

    // The menu on top, or null when none is open.
    static const CMenuData* TopMenu() {
        const CMenuData* menu = &g_MenuRoot;
        while (menu->next != nullptr) menu = menu->next.get();
        return menu != &g_MenuRoot ? menu : nullptr;
    }

    // Glyphs drawn in `colour` by the window (each glyph of the fake font is one quad).
    int GlyphsIn(CExplorerHelpWindow& window, Colour colour) {
        game_.device.ClearRecord();
        window.Draw(0);
        EndTextBatch();
        int glyphs = 0;
        for (const auto* draw : game_.device.Draws()) {
            if (draw->texture == 0) continue;
            for (std::size_t first = 0; first + 6 <= draw->vertices.size(); first += 6)
                if (draw->vertices[first].colour == colour) ++glyphs;
        }
        return glyphs;
    }

    test::GameHarness game_;
};

TEST_F(ExplorerHelpWindowTest, TheTitleNamesTheTargetOnceFoundOrWhenTheEntryHasNoNameOfItsOwn) {
    const struct {
        std::int32_t entry;
        bool found;
        const char* title;
        Colour colour;
    } cases[] = {
        {kSlimeEntry, false, "【？】スライムのお化け", 0xff008000},
        {kSlimeEntry, true, "ジャイアントスライム", 0xff000000},
        {kHunterEntry, false, "マジックハンター", 0xff000000},
    };
    for (const auto& c : cases) {
        if (c.found) MarkFound(kSlimeEnemy, kSlimeRegion);
        CExplorerHelpWindow window;
        Open(window, c.entry);
        EXPECT_EQ(window.code, 28672 + c.entry);
        const CExplorerHelpWindow::TitleLine title = window.Title();
        EXPECT_EQ(Cp932ToUtf8(title.text), Cp932ToUtf8(c.title)) << c.entry << " " << c.found;
        EXPECT_EQ(title.colour, c.colour) << c.entry << " " << c.found;
    }

    // Drawn: the own name's eleven characters in green, nothing else green
    // while the hunt is not finished.
    g_GameRecord.regionFlags[kSlimeRegion] = 0;
    CExplorerHelpWindow unseen;
    Open(unseen, kSlimeEntry);
    EXPECT_EQ(GlyphsIn(unseen, 0xff008000), 11);
}

// The target's figure is one unit: the first cell its sheet holds, read at
// the drawn size over the magnification (the image code's bits 12..14) and
// drawn at the drawn size, by whole steps up to 128 pixels (shrunk to 128
// when larger), centred on the column's point (72, 112). The giant slime
// (0x3060) reads the slime's 32-pixel corner of sheet 100 and shows it three
// times larger, 96 pixels; it once copied the 96-pixel square there, a grid
// of nine of the slime's frames.
TEST_F(ExplorerHelpWindowTest, TheTargetIsOneFigureReadAtItsSheetsCellAndDrawnAtItsSize) {
    CRareInfoData& slime = g_RareInfoTable[kSlimeEntry];
    const struct {
        const char* kind;
        std::int32_t id;      // the enemy row; the entry names id - 32
        const char* sheet;
        int sourceX, cell;    // the cell read
        int drawn;            // its side on the screen
    } cases[] = {
        {"giant slime, 96 at 3", 36, "data_r\\character\\100", 0, 32, 96},
        {"128 at 2", 49, "data_r\\character\\110", 0, 64, 128},
        {"128 at 2", 166, "data_r\\character\\176", 0, 64, 128},
        {"128 at 2 with a sprite flag", 243, "data_r\\character\\279", 0, 64, 128},
        {"the test row, 64 at 2", 308, "data_r\\character\\000", 0, 32, 128},
        {"a slime's neighbour, 32 unmagnified, zoomed by 4", 33, "data_r\\character\\100", 128, 32, 128},
        {"the world tree, 256 at 4, shrunk into the column", 246, "data_r\\character\\282", 0, 64, 128},
    };
    // Each sheet its own size, so that its texture is known by it.
    constexpr int kSheetWidth = 384, kSheetHeight = 320;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        test::WriteGameImage(c.sheet, test::RgbaPicture(kSheetWidth, kSheetHeight,
                                                        std::vector<Colour>(kSheetWidth * kSheetHeight, 0xff336699)));
        slime.enemyIndex = c.id - 32;
        CExplorerHelpWindow window;
        game_.device.ClearRecord();
        Open(window, kSlimeEntry);
        ASSERT_TRUE(window.figure.IsLoaded());
        window.Draw(0);
        TextureId sheet = 0;
        for (const test::RecordedCall& call : game_.device.calls)
            if (call.kind == test::RecordedCall::Kind::CreateTexture && call.width == kSheetWidth &&
                call.height == kSheetHeight)
                sheet = call.texture;
        ASSERT_NE(sheet, 0u);
        std::vector<test::RecordedQuad> figures;
        for (const test::RecordedQuad& quad : game_.device.Quads())
            if (quad.texture == sheet) figures.push_back(quad);
        ASSERT_EQ(figures.size(), 1u);
        const test::RecordedQuad& figure = figures.front();
        EXPECT_EQ(figure.srcX, c.sourceX);
        EXPECT_EQ(figure.srcY, 0);
        EXPECT_EQ(figure.srcW, c.cell);
        EXPECT_EQ(figure.srcH, c.cell);
        EXPECT_NEAR(figure.Width(), c.drawn, 0.5);
        EXPECT_NEAR(figure.Height(), c.drawn, 0.5);
        EXPECT_NEAR((figure.left + figure.right) / 2, kInteriorX + 72, 0.5);
        EXPECT_NEAR((figure.top + figure.bottom) / 2, kInteriorY + 112, 0.5);
    }
}

TEST_F(ExplorerHelpWindowTest, TheButtonsOpenTheRegionMapAndTheEnemyScreenOfTheTarget) {
    MarkFound(kSlimeEnemy, kSlimeRegion);
    CExplorerHelpWindow window;
    Open(window, kSlimeEntry);
    ASSERT_NE(window.mapButton.element, nullptr);
    ASSERT_NE(window.enemyButton.element, nullptr);
    // The captions "討伐モンスター", "推奨レベル：" and "討伐報酬": 7 + 6 + 4 glyphs.
    EXPECT_EQ(GlyphsIn(window, 0xffb08040), 17);

    ClickAt(window, 340 + 60, 330 + 16);  // "地図をひらく"
    const auto* map = dynamic_cast<const CRegionMapMenu*>(TopMenu());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->region(), kSlimeRegion);

    ClickAt(window, 200 + 5, 330 + 30);  // "敵情報詳細", near its corner
    const CMenuData* top = &g_MenuRoot;
    while (top->next != nullptr) top = top->next.get();
    const auto* enemy = dynamic_cast<const CEnemyStatusMenu*>(top);
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->character, nullptr);
    EXPECT_EQ(enemy->character->enemyRecord->EnemyNumber(), kSlimeEnemy);

    // Between the buttons and below them nothing opens.
    const CMenuData* before = top;
    ClickAt(window, 330, 346);
    ClickAt(window, 400, 366);
    const CMenuData* after = &g_MenuRoot;
    while (after->next != nullptr) after = after->next.get();
    EXPECT_EQ(after, before);
}

TEST_F(ExplorerHelpWindowTest, ButtonsShowOnlyWhereTheyCanLead) {
    CRareInfoData& slime = g_RareInfoTable[kSlimeEntry];
    const struct {
        bool found;
        std::uint8_t hiddenRegion;
        std::int32_t enemy;
        bool map, enemyScreen;
    } cases[] = {
        {false, 0, kSlimeEnemy, true, false},  // the own name hides the target: no enemy screen
        {false, 1, kSlimeEnemy, false, false}, // nor, for a hidden region, the map
        {true, 1, kSlimeEnemy, true, true},
        {false, 0, 3, false, false},           // enemy 3 lives in no region
    };
    for (const auto& c : cases) {
        g_GameRecord.regionFlags[kSlimeRegion] = 0;
        if (c.found) MarkFound(kSlimeEnemy, kSlimeRegion);
        slime.hiddenRegionFlag = c.hiddenRegion;
        slime.enemyIndex = c.enemy;
        CExplorerHelpWindow window;
        Open(window, kSlimeEntry);
        EXPECT_EQ(window.mapButton.element != nullptr, c.map) << c.found << " " << int{c.hiddenRegion} << " " << c.enemy;
        EXPECT_EQ(window.enemyButton.element != nullptr, c.enemyScreen)
            << c.found << " " << int{c.hiddenRegion} << " " << c.enemy;
        ClickAt(window, 340 + 60, 330 + 16);
        EXPECT_EQ(TopMenu() != nullptr, c.map);  // an inert button opens nothing
        ResetMenuChain();
    }
}

TEST_F(ExplorerHelpWindowTest, EntriesAndTargetsOutsideTheTablesShowAnEmptyWindow) {
    CRareInfoData& slime = g_RareInfoTable[kSlimeEntry];
    const struct {
        std::int32_t entry;
        std::int32_t enemy;  // written into the slime's entry
        std::int32_t code;
    } cases[] = {
        {-1, kSlimeEnemy, -1},
        {96, kSlimeEnemy, -1},  // past the 96 entries
        {kSlimeEntry, 0, 28672},
        {kSlimeEntry, 352, 28672},  // past the enemy table
        {kSlimeEntry, -5, 28672},
    };
    for (const auto& c : cases) {
        slime.enemyIndex = c.enemy;
        CExplorerHelpWindow window;
        Open(window, c.entry);
        EXPECT_EQ(window.code, c.code) << c.entry << " " << c.enemy;
        EXPECT_TRUE(window.IsEmpty()) << c.entry << " " << c.enemy;
        EXPECT_EQ(Cp932ToUtf8(window.Title().text), Cp932ToUtf8("項目がありません"));
        EXPECT_EQ(window.mapButton.element, nullptr);
        EXPECT_EQ(window.enemyButton.element, nullptr);
        EXPECT_TRUE(window.rewards.empty());
        ClickAt(window, 340 + 60, 330 + 16);
        ClickAt(window, 200 + 60, 330 + 16);
        EXPECT_EQ(TopMenu(), nullptr);
        // No panel: no caption, and without an entry no text, the title alone.
        EXPECT_EQ(GlyphsIn(window, 0xffb08040), 0);
        if (c.code < 0) {
            EXPECT_EQ(GlyphsIn(window, 0xff000000), 8);
        }
    }
}

}  // namespace
}  // namespace qm
