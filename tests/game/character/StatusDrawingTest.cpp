// A character's statuses drawn as a list of cells in a window and as the one
// icon over its unit: which statuses are shown, where, with which text, the
// "etc..." cell that ends a full list, and the icon taking turns with the clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/catalogue/StatusData.h"
#include "game/character/BattleCharacter.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "platform/TextureCache.h"
#include "support/FakeFont.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

constexpr TextureId kSystem = 1, kStatuses = 2;
constexpr std::uint32_t kUnlisted = 0x400, kNoTime = 0x80, kByPower = 0x10;

// A glyph of drawn text: its atlas cell, which tells the characters apart,
// where it starts and how tall it is (the font).
struct Glyph {
    int u, v, x, y, height;
    bool operator==(const Glyph&) const = default;
};

std::vector<Glyph> Joined(std::initializer_list<std::vector<Glyph>> parts) {
    std::vector<Glyph> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class StatusDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_Framework.device = &device;
        g_Framework.fontEngine = &fonts;
        g_Framework.renderWidth = 1024;
        g_Framework.renderHeight = 768;
        g_Framework.VertexDepth = 1.0f;
        AddTexture(g_SystemTexture, device.CreateTexture(256, 512, {}), "system", 256, 512, false, 0);
        AddTexture(g_StatusIconTexture, device.CreateTexture(256, 512, {}), "statuses", 256, 512, false, 0);
        ASSERT_TRUE(CreateFontSlot(0, 16, 1000, false, nullptr));
        ASSERT_TRUE(CreateFontSlot(2, 12, 1000, false, nullptr));
        // The window's interior starts at screen (16, 16).
        window.Setup(0, 0, 400, 200, CPlaneWindow::kOpenFrame);
        for (int n = 0; n < kStatusCount; ++n) g_StatusTable[static_cast<std::size_t>(n)].id = n;
    }
    void TearDown() override {
        EndTextBatch();
        test::ResetGlobals();
    }

    void Put(std::int32_t status, std::uint32_t flags, std::int32_t frames, std::int32_t power = 0,
             std::int32_t source = -1) {
        g_StatusTable[static_cast<std::size_t>(status)].statusFlags = flags;
        character.statuses[status] = {frames, power, source};
    }

    struct Image {
        int srcX, srcY, x, y;
        bool operator==(const Image&) const = default;
    };
    // Every cell drawn from `texture`: where it comes from and where it lands.
    std::vector<Image> ImagesFrom(TextureId texture) const {
        std::vector<Image> images;
        for (const test::DrawnQuad& quad : device.QuadsFrom(texture, 256, 512))
            images.push_back({quad.srcX, quad.srcY, quad.x, quad.y});
        return images;
    }
    // A status icon (ten to a row of 24-pixel cells) drawn at screen (x, y).
    static Image Icon(int status, int x, int y) { return {status % 10 * 24, status / 10 * 24, x, y}; }

    // The glyphs drawn since the record was last cleared.
    std::vector<Glyph> Glyphs() {
        EndTextBatch();
        std::vector<Glyph> glyphs;
        for (const test::RecordedCall* draw : device.Draws()) {
            if (draw->texture == 0 || draw->texture == kSystem || draw->texture == kStatuses) continue;
            for (std::size_t v = 0; v + 6 <= draw->vertices.size(); v += 6) {
                const Vertex& corner = draw->vertices[v];
                const int height = static_cast<int>(draw->vertices[v + 2].y - corner.y + 0.5f);
                glyphs.push_back({static_cast<int>(corner.u * 4096 + 0.5f), static_cast<int>(corner.v * 4096 + 0.5f),
                                  static_cast<int>(corner.x + 0.5f), static_cast<int>(corner.y + 0.5f),
                                  height < 0 ? -height : height});
            }
        }
        return glyphs;
    }
    // `text` as the window draws it in `font` at interior (x, y), to compare
    // with what the list drew there.
    std::vector<Glyph> Spelled(const char* text, int font, int x, int y) {
        device.ClearRecord();
        DrawWindowText(window, font, text, x, y, 0xff000000, TextFormat::Left);
        return Glyphs();
    }
    void DrawList(int x, int y, int columns, int rows, bool detailed) {
        device.ClearRecord();
        character.DrawStatusList(window, x, y, columns, rows, detailed);
        EndTextBatch();
    }
    void DrawIconsAt(std::int32_t clock) {
        g_GameRecord.clock = clock;
        device.ClearRecord();
        character.DrawStatusIcons(500, 300);
    }

    test::RecordingGraphicsDevice device;
    test::FakeFontEngine fonts;
    CPlaneWindow window;
    CBattleCharacter character;
};

// Cells are 30 x 30 in the short form, filled row by row; an icon sits 4
// pixels into its cell, the seconds (small font) 14 across and 12 down.
TEST_F(StatusDrawingTest, TheShortListSkipsUnlistedStatusesAndShowsSecondsUpTo99) {
    Put(3, 0, 90);            // 1.5 s: 2
    Put(5, kUnlisted, 600);   // takes no cell
    Put(8, kNoTime, 600);     // an icon without a number
    Put(12, 0, 7000);         // 116.7 s: 99
    const std::vector<Glyph> two = Spelled("2", 2, 10 + 14, 20 + 12);
    const std::vector<Glyph> ninetyNine = Spelled("99", 2, 10 + 14, 20 + 30 + 12);

    DrawList(10, 20, 2, 2, false);
    // Interior (10, 20) is screen (26, 36); the icons 4 further in.
    EXPECT_EQ(ImagesFrom(kStatuses), (std::vector<Image>{Icon(3, 30, 40), Icon(8, 60, 40), Icon(12, 30, 70)}));
    EXPECT_EQ(Glyphs(), Joined({two, ninetyNine}));
}

TEST_F(StatusDrawingTest, ReachingTheLastCellWritesEtcThereAndEndsTheList) {
    const std::vector<Glyph> etc = Spelled("etc...", 2, 10 + 30, 20 + 30 + 12);
    struct Case {
        std::vector<std::int32_t> statuses;
        std::vector<Image> icons;
        bool etc;
    } const cases[] = {
        {{1, 2, 3}, {Icon(1, 30, 40), Icon(2, 60, 40), Icon(3, 30, 70)}, false},
        // The fourth of four reaches the last cell: "etc..." stands in its place.
        {{1, 2, 3, 4}, {Icon(1, 30, 40), Icon(2, 60, 40), Icon(3, 30, 70)}, true},
        {{1, 2, 3, 4, 6, 7}, {Icon(1, 30, 40), Icon(2, 60, 40), Icon(3, 30, 70)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statuses.size());
        character.statuses.clear();
        for (std::int32_t status : c.statuses) Put(status, kNoTime, 60);
        Put(0, kUnlisted, 60);  // first in the map, yet no cell
        DrawList(10, 20, 2, 2, false);
        EXPECT_EQ(ImagesFrom(kStatuses), c.icons);
        EXPECT_EQ(Glyphs(), c.etc ? etc : std::vector<Glyph>{});
    }
}

// Detailed cells are 88 x 30, the text in the row font 28 across and 4 down.
TEST_F(StatusDrawingTest, TheDetailedListShowsSecondsOrThePowerWithItsUnit) {
    g_StatusTable[9].valueUnits = {"kg", nullptr};
    struct Case {
        std::uint32_t flags;
        std::int32_t frames, power;
        const char* text;  // empty: none
    } const cases[] = {
        {0, 15299, 0, "255 s"},                     // 254.98 s rounds up
        {0, 15301, 0, "??? s"},                     // 255.02 s: 256
        {0, 61, 0, "2 s"},
        {kNoTime | kByPower, 60, 12345, "9999 kg"},  // the power, at most 9999
        {kNoTime | kByPower, 60, 40, "40 kg"},
        {kNoTime | kByPower | 0x40, 60, 40, "1 s"},  // the source is an element: seconds after all
        {kNoTime, 600, 40, "10 s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        character.statuses.clear();
        Put(9, c.flags, c.frames, c.power);
        Put(1, 0, 60 * 300);  // first in the map: the upper cell
        const std::vector<Glyph> expected = Joined({Spelled("??? s", 0, 10 + 28, 20 + 4),
                                                    Spelled(c.text, 0, 10 + 28, 20 + 30 + 4)});
        DrawList(10, 20, 1, 3, true);
        const std::vector<Image> images = ImagesFrom(kStatuses);  // an element status adds its badge
        ASSERT_GE(images.size(), 2u);
        EXPECT_EQ(images[0], Icon(1, 30, 40));
        EXPECT_EQ(images[1], Icon(9, 30, 70));
        EXPECT_EQ(Glyphs(), expected);
    }
}

TEST_F(StatusDrawingTest, TheIconOverAUnitTakesTurnsEvery30TicksAmongListedStatuses) {
    Put(3, 0, 600);
    Put(5, kUnlisted, 600);
    Put(8, 0, 600);
    Put(12, 0, 600);
    struct Case {
        std::int32_t clock;
        int status;
    } const cases[] = {{0, 3}, {29, 3}, {30, 8}, {59, 8}, {60, 12}, {90, 3}, {43215, 3}};  // 43215: turn 1440, a whole number of rounds
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        DrawIconsAt(c.clock);
        EXPECT_EQ(ImagesFrom(kStatuses), (std::vector<Image>{Icon(c.status, 500, 300)}));
    }
}

TEST_F(StatusDrawingTest, TheIconCarriesItsTimeAsDigitsAndItsElementBadge) {
    // Three seconds left (121 frames round up), inflicted by element 2: the
    // badge of element 2 is badge (2 + 5) - 1 = 6, on the icon's lower left.
    Put(7, CStatusData::kTimeOnIcon | CStatusData::kIconByElement, 121, 0, 2);
    DrawIconsAt(0);
    EXPECT_EQ(ImagesFrom(kStatuses), (std::vector<Image>{Icon(7, 500, 300), {6 * 16, 14 * 16, 500, 312}}));
    // One small digit "3" from the system sheet's bitmap font ('0' is cell 48,
    // 32 cells of 8 x 12 to a row from y 52) at the icon's lower right.
    EXPECT_EQ(ImagesFrom(kSystem), (std::vector<Image>{{(48 + 3) % 32 * 8, 52 + 12, 516, 312}}));
}

TEST_F(StatusDrawingTest, NothingIsDrawnWithoutAListedStatus) {
    DrawIconsAt(0);
    DrawList(10, 20, 7, 1, false);
    EXPECT_TRUE(device.Draws().empty());
    Put(5, kUnlisted, 600);
    DrawIconsAt(30);
    DrawList(10, 20, 7, 1, false);
    EXPECT_TRUE(device.Draws().empty());
}

TEST(StatusIconDataTest, PacksTheSecondsRoundedUpAndTheSource) {
    constexpr std::int32_t kSecond = 60;
    struct Case {
        std::int32_t frames, source;
        std::int32_t packed;
    } const cases[] = {
        {59, 4, 0x401},  {60, 4, 0x401},  {61, 4, 0x402}, {0, 0, 0},
        {-30, 0, 0},
        {-7200, 3, 0x300},  // run out: no second is borrowed from the source
        {256 * kSecond, 0, 255}, {300 * kSecond, 0, 255}, {65536 * kSecond, 0, 255},
        {65537 * kSecond, 0, 0},  // past the packed range the byte reads 0
        {2013265860, 0, 0},       // the longest a status lasts
        {90, -1, static_cast<std::int32_t>(0xffffff02)},  // no source: the "none" value above the time
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(MakeStateTimeParam({c.frames, 0, c.source}), c.packed);
        EXPECT_EQ(StatusIconData({c.frames, 0, c.source}), static_cast<std::uint32_t>(c.packed));
    }
}

}  // namespace
}  // namespace qm
