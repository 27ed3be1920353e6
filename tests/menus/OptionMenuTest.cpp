// The settings screen as a player meets it: the sliders' snapping, texts and
// knob, the volume sliders acting at once, the choice boxes' stored values,
// the help following the pointer and the categories rebuilding the windows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/catalogue/OptionSettingData.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/options/OptionMenu.h"
#include "platform/Files.h"
#include "platform/SharedTextures.h"
#include "platform/sound/BufferManager.h"
#include "sound/GameSound.h"
#include "support/AudioFixtures.h"
#include "support/DrawBounds.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Every slider's track starts at the window's x 120 + 480 - 300 - 64.
constexpr int kTrackLeft = 236;
// The value windows are 50 high from y 160 in every category.
constexpr int WindowTop(int index) { return 160 + 50 * index; }
// A category row of the list at (600, 160): rows of 32 from y 176.
constexpr int CategoryRowY(int row) { return 176 + 32 * row + 12; }

std::int32_t& OptionWordOfRow(int settingRow) { return *g_OptionTable[static_cast<std::size_t>(settingRow)].setting; }

struct OptionMenuRig : ListMenuRig {
    COptionMenu& Open() { return *static_cast<COptionMenu*>(ListMenuRig::Open(kOptionMenuId)); }
    COptionMenu& menuOf() { return *static_cast<COptionMenu*>(menu); }
    void ShowCategory(int row) {
        ClickAt(640, CategoryRowY(row));
        game.Frames(7);  // the new windows open
        MenuSounds();
    }
    // Presses at a point, lets go, and returns the sounds of the press.
    std::vector<int> PressAt(int x, int y) {
        game.MoveMouse(x, y);
        MenuSounds();
        game.MouseDown(0);
        game.Frame();
        std::vector<int> heard = MenuSounds();
        game.MouseUp(0);
        game.Frames(2);
        return heard;
    }
    // One frame drawn afresh.
    void Redraw() {
        game.device.ClearRecord();
        game.Frame();
    }
};

TEST(OptionMenuTest, TheAutoCameraSliderSnapsToFivesAndShowsPercentOrOff) {
    const struct {
        int along;  // from the track's left end
        std::int32_t stored;
        const char* shown;
    } cases[] = {
        {150, 45, "45％"},   // 90 x 150 / 300 = 45
        {290, 85, "85％"},   // 87, to the nearer five below
        {9, 5, "5％"},       // 2.7 + 0.5 -> 3, then up to 5
        {4, 0, "無効"},      // 1.2 + 0.5 -> 1, then down to 0
        {0, 0, "無効"},
        {310, 90, "90％"},   // past the end, still within reach: the end
        {-10, 0, "無効"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "at T + " << c.along);
        OptionMenuRig rig;
        OptionWordOfRow(2) = 30;
        auto& menu = rig.Open();
        rig.ShowCategory(1);  // "フィールド関連": "オートカメラ" first
        ASSERT_EQ(menu.firstSetting(), 2);
        EXPECT_EQ(rig.PressAt(kTrackLeft + c.along, WindowTop(0) + 25), (std::vector<int>{9, 8}));
        EXPECT_EQ(OptionWordOfRow(2), c.stored);
        rig.Redraw();
        const auto* value = rig.game.device.FindText(c.shown);
        ASSERT_NE(value, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(value->Right(), 120 + 480 - 18);
        const auto* name = rig.game.device.FindText("オートカメラ");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->x, 120 + 16);
        EXPECT_EQ(name->y, WindowTop(0) + 16);
        EXPECT_EQ(name->slot, 0);
    }
}

TEST(OptionMenuTest, TheKnobIsCaughtOnlyNearTheTrack) {
    const struct {
        int x, y;
        bool caught;
    } presses[] = {
        {kTrackLeft - 16, WindowTop(0) + 25, true},
        {kTrackLeft - 17, WindowTop(0) + 25, false},
        {kTrackLeft + 315, WindowTop(0) + 25, true},
        {kTrackLeft + 316, WindowTop(0) + 25, false},
        {kTrackLeft + 150, WindowTop(0), true},
        {kTrackLeft + 150, WindowTop(0) + 49, true},
        {kTrackLeft + 150, WindowTop(0) - 1, false},
        {kTrackLeft + 150, WindowTop(0) + 50, false},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(testing::Message() << "press at (" << p.x << ", " << p.y << ")");
        OptionMenuRig rig;
        OptionWordOfRow(2) = 30;
        rig.Open();
        rig.ShowCategory(1);
        const std::vector<int> heard = rig.PressAt(p.x, p.y);
        EXPECT_EQ(OptionWordOfRow(2) != 30, p.caught);
        EXPECT_EQ(heard, p.caught ? (std::vector<int>{9, 8}) : (std::vector<int>{}));
    }
}

// The knob's draw: a quarter-turned 16 x 15 cell whose centre lies on the
// track, 26 below the window's top.
struct DrawnKnob {
    double centreX, centreY;
    int sourceX;
};
std::vector<DrawnKnob> KnobsDrawn(OptionMenuRig& rig) {
    std::vector<DrawnKnob> knobs;
    for (const test::RecordedCall* draw : rig.game.device.Draws()) {
        if (draw->texture != g_SystemTexture->texture || std::abs(draw->vertices[0].v * 256 - 192) > 0.5f) continue;
        const test::DrawBounds b = test::BoundsOf(*draw);
        knobs.push_back({(b.left + b.right) / 2, (b.top + b.bottom) / 2,
                         static_cast<int>(std::lround(std::min(draw->vertices[0].u, draw->vertices[1].u) * 256))});
        EXPECT_NEAR(b.right - b.left, 15, 0.01);
        EXPECT_NEAR(b.bottom - b.top, 16, 0.01);
    }
    return knobs;
}

TEST(OptionMenuTest, TheKnobFollowsTheDragAndAWordOutOfRangeIsDrawnAtTheTracksEnd) {
    OptionMenuRig rig;
    AddTexture(g_SystemTexture, rig.game.device.CreateTexture(256, 256, {}), "system", 256, 256, false, 0);
    OptionWordOfRow(2) = 45;
    rig.Open();
    rig.ShowCategory(1);
    rig.Redraw();
    auto knobs = KnobsDrawn(rig);
    ASSERT_EQ(knobs.size(), 1u);
    EXPECT_NEAR(knobs[0].centreX, kTrackLeft + 150, 1.0);
    EXPECT_NEAR(knobs[0].centreY, WindowTop(0) + 26, 1.0);
    EXPECT_EQ(knobs[0].sourceX, 32);
    // The track: 300 long from T, 26 below the window's top.
    bool track = false;
    for (const auto& line : rig.game.device.Lines())
        if (line.colour1 == 0xffb08040u && line.x1 == kTrackLeft && line.x2 == kTrackLeft + 300 &&
            line.y1 == WindowTop(0) + 26 && line.y2 == line.y1 && line.thickness == 2.0)
            track = true;
    EXPECT_TRUE(track);

    // Held: the other cell, following the pointer.
    rig.game.MoveMouse(kTrackLeft + 60, WindowTop(0) + 25);
    rig.game.MouseDown(0);
    rig.game.Frame();
    rig.game.MoveMouse(kTrackLeft + 240, WindowTop(0) + 60);  // below the window: still held
    EXPECT_EQ(OptionWordOfRow(2), 70);  // 90 x 240 / 300 = 72 -> 70
    rig.Redraw();
    knobs = KnobsDrawn(rig);
    ASSERT_EQ(knobs.size(), 1u);
    EXPECT_NEAR(knobs[0].centreX, kTrackLeft + 233, 1.0);  // 70 x 300 / 90 = 233
    EXPECT_EQ(knobs[0].sourceX, 48);
    rig.game.MouseUp(0);
    rig.game.Frames(2);
    rig.game.MoveMouse(kTrackLeft + 30, WindowTop(0) + 25);
    EXPECT_EQ(OptionWordOfRow(2), 70) << "let go";

    // A damaged save's words: the knob stays on the track, the words untouched.
    const struct {
        std::int32_t word;
        double knobX;
        const char* shown;
    } outside[] = {{200, kTrackLeft + 300, "200％"}, {-5, kTrackLeft, "-5％"}};
    for (const auto& o : outside) {
        SCOPED_TRACE(o.word);
        OptionWordOfRow(2) = o.word;
        rig.Redraw();
        knobs = KnobsDrawn(rig);
        ASSERT_EQ(knobs.size(), 1u);
        EXPECT_NEAR(knobs[0].centreX, o.knobX, 1.0);
        EXPECT_NE(rig.game.device.FindText(o.shown), nullptr) << rig.game.device.TextList();
        EXPECT_EQ(OptionWordOfRow(2), o.word);
    }
}

TEST(OptionMenuTest, TheMusicSliderChangesThePlayingMusicWhileDragging) {
    OptionMenuRig rig;
    constexpr int kTrack = 3;  // three quarters of full volume
    const std::vector<float> tone = test::Sine(1, 8000, 2.0, 440, 0.5f);
    ASSERT_TRUE(WriteGameFile("data_r\\bgm\\03.ogg", test::OggVorbisFile(1, 8000, tone)));
    g_BgmState.currentTrack = kTrack;
    g_MusicVolumeOption = 0;  // the menu starts the music, so raising the slider is heard
    rig.Open();
    const auto volume = [] {
        int v = -1;
        CBufferManager::GetInstance().WithBuffer(0, [&](CGGSoundBuffer& b) { v = b.GetVolume(); });
        return v;
    };
    const auto playing = [] {
        bool p = false;
        CBufferManager::GetInstance().WithBuffer(0, [&](CGGSoundBuffer& b) { p = b.IsPlaying(); });
        return p;
    };
    ASSERT_TRUE(playing());

    rig.game.MoveMouse(kTrackLeft, WindowTop(0) + 25);
    rig.game.MouseDown(0);
    rig.game.Frame();
    rig.game.MoveMouse(kTrackLeft + 150, WindowTop(0) + 25);
    EXPECT_EQ(g_MusicVolumeOption, 50);
    // 0.75 x 10000 x 50 % = 3750, read back through the library's decibels as 3754.
    EXPECT_EQ(volume(), 3754);
    rig.game.MoveMouse(kTrackLeft + 300, WindowTop(0) + 25);
    EXPECT_EQ(g_MusicVolumeOption, 100);
    EXPECT_EQ(volume(), 7507);  // 7500
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{9, 8, 8}));
    rig.game.MouseUp(0);
    rig.game.Frames(2);
}

TEST(OptionMenuTest, AnEffectVolumeOfZeroSilencesEveryMenuSound) {
    OptionMenuRig rig;
    rig.Open();
    // "SE音量", the second window: caught with the decide sound, then silent.
    EXPECT_EQ(rig.PressAt(kTrackLeft, WindowTop(1) + 25), std::vector<int>{9});
    EXPECT_EQ(g_SeVolumeOption, 0);
    // Hovering and choosing a category, hovering and clicking a choice, cancel.
    rig.game.MoveMouse(640, CategoryRowY(1));
    rig.game.Click();
    rig.game.Frames(7);
    EXPECT_EQ(rig.menuOf().firstSetting(), 2);
    rig.game.MoveMouse(256 + 5, WindowTop(2) + 24);
    rig.game.Click();
    EXPECT_EQ(OptionWordOfRow(4), 1);
    rig.game.Tap(test::kCancelKey);
    EXPECT_GE(rig.menu->state, 1);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{});
}

TEST(OptionMenuTest, ChoiceBoxesStoreTheirValuesInOrderOrReversed) {
    const struct {
        const char* name;
        int category, window, setting;
        int boxes;                 // all on one line here
        std::int32_t first, last;  // what the first and the last box store
        const char* second;        // the second box's text
        int font;
    } cases[] = {
        {"歩調合せ", 1, 2, 4, 2, 1, 0, "しない", 0},               // 0x102
        {"スクロール方式", 1, 1, 3, 3, 2, 0, "キーボード", 2},      // 0x303: reversed, small font
        {"ターゲットアロー", 1, 4, 6, 3, 0, 2, "敵からのみ", 2},    // 0x203: in order, small font
        {"ログ表示名", 2, 4, 13, 2, 0, 1, "クラス名", 0},          // 2
        {"簡易マップ", 2, 9, 18, 2, 1, 0, "表示しない", 0},        // 0x102
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OptionMenuRig rig;
        OptionWordOfRow(c.setting) = 99;  // none checked
        auto& menu = rig.Open();
        rig.ShowCategory(c.category);
        const auto* window = dynamic_cast<const COptionSelectWindow*>(menu.window(c.window));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->checkedIndex(), -1);
        // Boxes of 323 / n, from the interior's x 120 (the screen's 256) and
        // 4 above the interior's top, 24 high.
        const int pitch = 323 / c.boxes;
        const int boxY = WindowTop(c.window) + 16 - 4 + 12;
        EXPECT_EQ(rig.PressAt(256 + 5, boxY), std::vector<int>{9});
        EXPECT_EQ(OptionWordOfRow(c.setting), c.first);
        const int lastX = 256 + (c.boxes - 1) * pitch;
        rig.PressAt(lastX + 5, boxY);
        EXPECT_EQ(OptionWordOfRow(c.setting), c.last);
        EXPECT_EQ(window->checkedIndex(), c.boxes - 1);
        // The checked box stays checked when clicked again.
        rig.PressAt(lastX + 5, boxY);
        EXPECT_EQ(OptionWordOfRow(c.setting), c.last);
        EXPECT_TRUE(window->boxes().back()->IsSet());
        EXPECT_FALSE(window->boxes().front()->IsSet());
        // A box is 10 narrower than its pitch.
        EXPECT_EQ(rig.PressAt(256 + pitch - 10, boxY), std::vector<int>{});
        EXPECT_EQ(OptionWordOfRow(c.setting), c.last);
        rig.PressAt(256 + pitch - 11, boxY);
        EXPECT_EQ(OptionWordOfRow(c.setting), c.first);
        EXPECT_EQ(window->checkedIndex(), 0);

        rig.Redraw();
        const auto* text = rig.game.device.FindText(c.second);
        ASSERT_NE(text, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(text->slot, c.font);
        EXPECT_EQ(text->x, 256 + pitch + 24);
    }
}

TEST(OptionMenuTest, TheHelpSwitchesOnlyWhenThePointerRestsOnAnotherWindow) {
    OptionMenuRig rig;
    auto& menu = rig.Open();
    EXPECT_EQ(menu.help().x, 600);
    EXPECT_EQ(menu.help().y, 160 + 128);
    EXPECT_EQ(menu.help().width, 350);
    EXPECT_EQ(menu.help().height, 280);
    rig.ShowCategory(2);  // settings 9..18
    EXPECT_EQ(menu.help().code, 0x5800 + 9);
    const struct {
        int x, y;
        std::int32_t code;
    } rests[] = {
        {300, WindowTop(3) + 10, 0x5800 + 12},
        {50, 50, 0x5800 + 12},                   // off every window: kept
        {640, CategoryRowY(2), 0x5800 + 12},     // on the list, the shown row: kept
        {599, WindowTop(3) + 49, 0x5800 + 12},   // back on the same window
        {120, WindowTop(9), 0x5800 + 18},
        {300, WindowTop(0), 0x5800 + 9},
    };
    for (const auto& r : rests) {
        SCOPED_TRACE(testing::Message() << "resting at (" << r.x << ", " << r.y << ")");
        rig.game.MoveMouse(r.x, r.y);
        EXPECT_EQ(menu.help().code, r.code);
    }
}

// The list shows the category its highlight stands on: the pointer resting
// on a row, or the left and right keys, show it at once; a click on the row
// already shown builds nothing again (the help stays on its window).
TEST(OptionMenuTest, TheShownCategoryFollowsTheHighlight) {
    OptionMenuRig rig;
    auto& menu = rig.Open();
    EXPECT_EQ(menu.firstSetting(), 0);
    rig.game.MoveMouse(640, CategoryRowY(2));
    EXPECT_EQ(menu.firstSetting(), 9) << "resting on the third row shows it, unclicked";
    EXPECT_EQ(menu.windowCount(), 10);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{8});
    rig.game.MoveMouse(300, WindowTop(3) + 10);
    ASSERT_EQ(menu.help().code, 0x5800 + 12);
    rig.ClickAt(640, CategoryRowY(2));
    rig.game.Frames(7);
    EXPECT_EQ(menu.help().code, 0x5800 + 12) << "the shown category was not built again";
    rig.game.Tap(Key::Right);  // wraps round to the first row
    EXPECT_EQ(menu.firstSetting(), 0);
    EXPECT_EQ(menu.help().code, 0x5800 + 0);
    rig.game.Tap(Key::Left);
    EXPECT_EQ(menu.firstSetting(), 9);
}

TEST(OptionMenuTest, ACategoryRebuildsItsWindowsDownFromY160) {
    const struct {
        int row;
        std::int32_t first, count;
        const char* firstName;
    } categories[] = {{0, 0, 2, "BGM音量"}, {1, 2, 7, "オートカメラ"}, {2, 9, 10, "オートセーブ"}};
    OptionMenuRig rig;
    auto& menu = rig.Open();
    for (const auto& c : categories) {
        SCOPED_TRACE(c.row);
        rig.ShowCategory(c.row);
        EXPECT_EQ(menu.firstSetting(), c.first);
        ASSERT_EQ(menu.windowCount(), c.count);
        EXPECT_EQ(menu.help().code, 0x5800 + c.first);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(menu.window(i)->x, 120) << i;
            EXPECT_EQ(menu.window(i)->y, WindowTop(i)) << i;
            EXPECT_EQ(menu.window(i)->width, 480) << i;
        }
        EXPECT_EQ(menu.window(c.count), nullptr);
        rig.Redraw();
        const auto* name = rig.game.device.FindText(c.firstName);
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->y, 160 + 16);
        // The categories in the font's own dark colour, readable on the list.
        for (const char* category : {"サウンド関連", "フィールド関連", "メニュー関連"}) {
            const auto* row = rig.game.device.FindText(category);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->colour, 0xff000000u);
        }
    }
}

}  // namespace
}  // namespace qm
