// The notice tickers: a notice slides in over 24 frames, holds for 180 and
// slides out over 24; a ticker that skips its hold lets a waiting notice in
// early; the lines of the notice codes; and an achievement announced through
// the real frame driver, sliding down into view at the top left.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/FrameDriver.h"
#include "game/record/AchievementEvents.h"
#include "game/record/GameRecord.h"
#include "platform/Cp932.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/DrawBounds.h"
#include "support/GameHarness.h"
#include "ui/InformationWindow.h"

namespace qm {
namespace {

// Runs `count` updates; returns the window's y after each, from the first.
std::vector<int> YAfterEachUpdate(CInformationWindow& window, int count) {
    std::vector<int> ys;
    for (int i = 0; i < count; ++i) {
        window.Update();
        ys.push_back(static_cast<int>(window.y));
    }
    return ys;
}

// The ticker rests at (10, 778) hidden and shows at (10, 728); y after update
// t (the notice's tick) is 778 - 50t/24 sliding in, 728 + 50(t - 204)/24
// sliding out.
TEST(InformationWindowTest, ANoticeSlidesInHoldsAndSlidesOut) {
    CInformationWindow ticker(true);
    ticker.Setup();
    EXPECT_EQ(ticker.tick, -1);
    EXPECT_EQ(static_cast<int>(ticker.y), 778);
    EXPECT_EQ(static_cast<int>(ticker.x), 10);
    ticker.AddMessage(Notice::kAutosaveDone);
    EXPECT_EQ(ticker.tick, 0);

    const std::vector<int> ys = YAfterEachUpdate(ticker, 228);
    struct Case {
        int tick, y;
    } const cases[] = {{1, 776}, {12, 753}, {23, 731}, {24, 728}, {100, 728}, {203, 728},
                       {204, 728}, {205, 730}, {216, 753}, {227, 775}};
    for (const Case& c : cases) EXPECT_EQ(ys[static_cast<std::size_t>(c.tick - 1)], c.y) << "tick " << c.tick;
    // Tick 228 dropped the notice; the next update finds the queue empty.
    EXPECT_TRUE(ticker.queue.empty());
    ticker.Update();
    EXPECT_EQ(ticker.tick, -1);
}

TEST(InformationWindowTest, WithSkipHoldAWaitingNoticeCutsTheHoldShortButTheLastHoldsInFull) {
    CInformationWindow ticker(true);
    ticker.Setup();
    for (int code : {16, 17, 18}) ticker.AddMessage(code);
    // First: in at tick 24, at once on to 204, out by 228: 48 updates.
    YAfterEachUpdate(ticker, 24);
    EXPECT_EQ(ticker.tick, 204);
    YAfterEachUpdate(ticker, 24);
    EXPECT_EQ(ticker.FrontCode(), 17);
    EXPECT_EQ(ticker.tick, 0);
    YAfterEachUpdate(ticker, 48);
    EXPECT_EQ(ticker.FrontCode(), 18);
    // The last one waits for nobody: it holds until tick 204.
    const std::vector<int> ys = YAfterEachUpdate(ticker, 228);
    EXPECT_EQ(ys[203 - 1], 728);
    EXPECT_EQ(ys[205 - 1], 730);
    EXPECT_TRUE(ticker.queue.empty());
}

TEST(InformationWindowTest, WithoutSkipHoldEveryNoticeHoldsInFull) {
    CInformationWindow ticker(false);
    ticker.Setup();
    ticker.AddMessage(0);
    ticker.AddMessage(1);
    YAfterEachUpdate(ticker, 203);
    EXPECT_EQ(ticker.tick, 203);
    EXPECT_EQ(ticker.queue.size(), 2u);
}

TEST(InformationWindowTest, TheAchievementNoticeDropsFromAboveTheTop) {
    CAchievementWindow notice;
    notice.Setup();
    EXPECT_EQ(static_cast<int>(notice.y), -120);
    notice.AddMessage(8);
    const std::vector<int> ys = YAfterEachUpdate(notice, 216);
    EXPECT_EQ(ys[0], -116);      // -120 + 110/24
    EXPECT_EQ(ys[11], -65);      // -120 + 12 x 110 / 24
    EXPECT_EQ(ys[23], -10);      // shown
    EXPECT_EQ(ys[203 - 1], -10);
    EXPECT_EQ(ys[215], -65);     // tick 216: -10 - 12 x 110 / 24
}

TEST(InformationWindowTest, ClearDropsEveryNoticeAndHidesTheWindow) {
    CInformationWindow ticker(true);
    ticker.Setup();
    ticker.AddMessage(0);
    ticker.AddMessage(1);
    YAfterEachUpdate(ticker, 30);
    ticker.Clear();
    EXPECT_TRUE(ticker.queue.empty());
    EXPECT_EQ(ticker.tick, -1);
    EXPECT_EQ(static_cast<int>(ticker.y), 778);
    ticker.Update();
    EXPECT_EQ(static_cast<int>(ticker.y), 778);
}

TEST(InformationWindowTest, NoticeCodesGiveTheirLines) {
    struct Case {
        std::int32_t code;
        const char* text;
        Colour colour;
    } const cases[] = {
        {0, "オートセーブしました。", 0},
        {1, "オートセーブ出来ませんでした。", 0xffff0000},
        {2, "※注意※　「炙り出しの定理」発動中！", 0xffff0000},
        {3, "", 0},
        {15, "", 0},
        {16, "マクロ 1 を実行しました。", 0xff0000ff},
        {24, "マクロ 9 を実行しました。", 0xff0000ff},
        {25, "マクロ 0 を実行しました。", 0xff0000ff},
        {32, "スケジュール 1 が開始されました。", 0xff0000ff},
        {33, "スケジュール 2 が開始されました。", 0xff0000ff},
    };
    for (const Case& c : cases) {
        const NoticeLine line = NoticeLineOf(c.code);
        EXPECT_EQ(line.text, c.text) << "code " << c.code << ": " << Cp932ToUtf8(line.text);
        EXPECT_EQ(line.colour, c.colour) << "code " << c.code;
    }
    EXPECT_EQ(MacroNotice(9), 25);
    EXPECT_EQ(ScheduleNotice(1), 33);
}

// The box holding the window-skin draws of the notices step of the next
// frame (the notice's frame), or nothing when that step drew no frame.
struct NoticeDraws {
    bool drawn = false;
    test::DrawBounds box{};
};

std::size_t g_noticeStart = 0, g_noticeEnd = 0;
test::RecordingGraphicsDevice* g_device = nullptr;

NoticeDraws DrawNextFrame(test::GameHarness& game) {
    g_device = &game.device;
    g_noticeStart = g_noticeEnd = 0;
    g_FrameStepHook = [](const char* step) {
        if (std::string(step) == "notices") g_noticeStart = g_device->calls.size();
        if (std::string(step) == "cursor") g_noticeEnd = g_device->calls.size();
    };
    game.Frame();
    g_FrameStepHook = nullptr;
    NoticeDraws result;
    for (std::size_t i = g_noticeStart; i < g_noticeEnd; ++i) {
        const test::RecordedCall& call = game.device.calls[i];
        if (call.kind != test::RecordedCall::Kind::Draw || call.texture != g_SystemTexture->texture) continue;
        const test::DrawBounds b = test::BoundsOf(call);
        if (!result.drawn) result.box = b;
        result.box = {std::min(result.box.left, b.left), std::min(result.box.top, b.top),
                      std::max(result.box.right, b.right), std::max(result.box.bottom, b.bottom)};
        result.drawn = true;
    }
    return result;
}

TEST(InformationWindowFrameDriverTest, AnAchievementNoticeSlidesDownIntoViewAndLeaves) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    if (g_SystemTexture == nullptr)
        AddTexture(g_SystemTexture, game.device.CreateTexture(256, 256, {}), "system", 256, 256, false, 0);
    game.Frames(2);
    EXPECT_FALSE(DrawNextFrame(game).drawn);  // idle: nothing

    NotifyAchievementEvent(g_GameRecord, 3, 1);  // "ハッピーニューイヤー"
    ASSERT_EQ(g_AchievementNotice.FrontCode(), 8);
    // Frame k's update makes the notice's tick k; its draw shows the 400 x 110
    // window with its top left at (10, -120 + 110k/24) while it slides in.
    struct Step {
        int frame, top;
    } const steps[] = {{1, -116}, {12, -65}, {24, -10}, {120, -10}, {203, -10}, {216, -65}, {227, -115}};
    int frame = 0;
    for (const Step& s : steps) {
        while (frame < s.frame - 1) {
            game.Frame();
            ++frame;
        }
        const NoticeDraws drawn = DrawNextFrame(game);
        ++frame;
        ASSERT_TRUE(drawn.drawn) << "frame " << s.frame;
        EXPECT_EQ(drawn.box, (test::DrawBounds{10, static_cast<float>(s.top), 410, static_cast<float>(s.top + 110)}))
            << "frame " << s.frame;
    }
    game.Frame();  // tick 228: the notice is done
    EXPECT_FALSE(DrawNextFrame(game).drawn);
    EXPECT_TRUE(g_AchievementNotice.queue.empty());
}

}  // namespace
}  // namespace qm
