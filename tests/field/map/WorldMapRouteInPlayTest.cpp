// The world map an event shows, in the running game: its route's arrow runs
// from the start point towards the end, the trail dots spreading behind it,
// and fades out with the picture when the event takes it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/TextureCache.h"
#include "support/GameHarness.h"
#include "support/ImageFixtures.h"
#include "support/SampleMapFiles.h"

namespace qm {
namespace world_map_route_in_play {

constexpr std::int32_t kField = 5;

class WorldMapRouteInPlay : public ::testing::Test {
protected:
    void SetUp() override {
        // The world sheet the event loads, plain white.
        test::WriteGameImage("data_r\\otherimg\\op_demo",
                             test::RgbaPicture(1024, 1024, std::vector<Colour>(1024 * 1024, 0xffffffff)));
        ASSERT_TRUE(game_.StartOnMap(kField, {0}));
    }
    void TearDown() override { test::ResetGlobals(); }

    static void RunScript(const std::string& source) {
        const tools::AsmResult assembled = tools::AssembleEventScript(source);
        ASSERT_TRUE(assembled.ok) << (assembled.errors.empty() ? "" : assembled.errors.front());
        ASSERT_TRUE(g_MapMode.eventController.LoadEventScriptBytes(assembled.bytes, "test"));
        ASSERT_NE(g_MapMode.eventController.SpawnScriptThread(nullptr, 0, 0, 0, nullptr), nullptr);
    }

    // One drawn frame of the world map: the map square's and the arrow's
    // quads from its sheet (the head is the 32 x 32 cell at (960, 0), a dot
    // the 16 x 16 cell at (960, 32)).
    struct Shown {
        bool square = false;
        std::uint32_t squareAlpha = 0;
        bool head = false;
        double headX = 0;
        std::uint32_t headAlpha = 0;
        std::vector<double> dotsX;
    };
    Shown Frame() {
        game_.device.ClearRecord();
        game_.Frame();
        Shown shown;
        const TextureSlot sheet = g_MapMode.picture.textures[static_cast<std::size_t>(g_MapMode.picture.current & 1)];
        if (sheet == nullptr) return shown;
        for (const test::RecordedQuad& quad : game_.device.QuadsWith(sheet->texture)) {
            const double centreX = (quad.left + quad.right) / 2.0;
            if (quad.srcX == 960 && quad.srcY == 0 && quad.srcW == 32) {
                shown.head = true;
                shown.headX = centreX;
                shown.headAlpha = quad.colours.topLeft >> 24;
            } else if (quad.srcX == 960 && quad.srcY == 32 && quad.srcW == 16) {
                shown.dotsX.push_back(centreX);
            } else if (quad.Width() == 512 && quad.Height() == 512) {
                shown.square = true;
                shown.squareAlpha = quad.colours.topLeft >> 24;
            }
        }
        return shown;
    }

    test::GameHarness game_;
};

// SetMap from (100, 200) to (400, 200): the arrow starts at x 132 (points are
// 32 to the right of the sheet's own) bound for 432. Once the picture has
// faded in it runs 64 frames, 300 / (64 + 16) = 3.75 pixels a frame while its
// counter is 1..63, so it stops 63 steps on, at 368.25. The five dots stand
// at fifths of the way from the start to the head.
TEST_F(WorldMapRouteInPlay, TheRoutesArrowTravelsOverTheFramesAndFadesWithItsPicture) {
    RunScript("SetMap 100, 200, 400, 200\nEnd\n");
    std::vector<double> headX;
    Shown last;
    for (int frame = 0; frame < 140; ++frame) {
        last = Frame();
        if (last.head) headX.push_back(last.headX);
    }
    ASSERT_GT(headX.size(), 100u);
    EXPECT_DOUBLE_EQ(headX.front(), 132.0) << "still at its start while the picture fades in";
    int steps = 0;
    for (std::size_t i = 1; i < headX.size(); ++i) {
        const double moved = headX[i] - headX[i - 1];
        if (moved == 0.0) continue;
        EXPECT_DOUBLE_EQ(moved, 3.75) << "frame " << i;
        ++steps;
    }
    EXPECT_EQ(steps, 63);
    EXPECT_DOUBLE_EQ(headX.back(), 368.25);
    ASSERT_EQ(last.dotsX.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(last.dotsX[i], 132.0 + 236.25 * static_cast<double>(i) / 5.0) << "dot " << i;

    // DelMap: the picture fades out over 16 frames, the arrow with it.
    RunScript("DelMap\nEnd\n");
    std::vector<std::uint32_t> alphas;
    for (int frame = 0; frame < 40; ++frame) {
        const Shown shown = Frame();
        if (!shown.square) {
            EXPECT_FALSE(shown.head) << "an arrow with no picture under it";
            continue;
        }
        alphas.push_back(shown.squareAlpha);
        // At counter -1 the arrow is hidden: it goes a frame before the
        // picture's last, faintest one.
        if (shown.squareAlpha == 15) {
            EXPECT_FALSE(shown.head);
            continue;
        }
        ASSERT_TRUE(shown.head) << "alpha " << shown.squareAlpha;
        EXPECT_DOUBLE_EQ(shown.headX, 368.25) << "it moves no more";
        EXPECT_EQ(shown.headAlpha, shown.squareAlpha) << "frame " << frame;
    }
    // 255 x k / 16 for k = 15 down to 1 (a first frame at 16 is whole).
    ASSERT_GE(alphas.size(), 15u);
    EXPECT_EQ(std::vector<std::uint32_t>(alphas.end() - 15, alphas.end()),
              (std::vector<std::uint32_t>{239, 223, 207, 191, 175, 159, 143, 127, 111, 95, 79, 63, 47, 31, 15}));
}

}  // namespace world_map_route_in_play
}  // namespace qm
