/*
 * Checks the short texts that float over the battle map and the log lines written beside them. A
 * pop-up's whole life hangs on one counter, its age: it starts below zero by the length of the
 * text, reveals letters as it climbs, then hands over to a fade whose end makes Update answer
 * false and takes the pop-up off the map's list. The first tests drive a single pop-up by hand,
 * the drawing test reads back the quads sent to a recording device, and the list tests go through
 * a map whose units are answered for by a fake seam. The tests lean on global state (the
 * framework, the random generator, the catalogue tables), so what a test puts there matters to its
 * results.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "battle/resolution/BattleMessage.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "support/CatalogueFixture.h"
#include "support/FakeMapUnitSeam.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

TEST(BattleMessageTest, WithoutTextItSaysErrorAndStartsAgedFourFramesALetter) {
    const CBattleMessage none(0, 0, 0xffffffff, nullptr);
    EXPECT_EQ(none.text, "ERROR!");
    EXPECT_EQ(none.age, -24);
    const CBattleMessage five(0, 0, 0xffffffff, "12345");
    EXPECT_EQ(five.age, -20);
    EXPECT_EQ(five.fade, 0);
}

// The age reaches 0 as the last letter appears, whatever the length. The whole life is therefore 4
// updates a letter plus 161: for five letters, 180 updates answer true and the 181st answers
// false.
TEST(BattleMessageTest, LettersComeOneEveryFourFramesThenTheFadeRuns16Frames) {
    CBattleMessage popup(0, 0, 0xffffffff, "12345");
    EXPECT_EQ(popup.ShownLetters(), 0);
    // Shown letters after n updates (age -20 + n).
    const struct {
        int updates;
        std::int32_t shown;
    } cases[] = {{1, 0}, {3, 0}, {4, 1}, {7, 1}, {8, 2}, {16, 4}, {19, 4}, {20, 5}};
    int done = 0;
    for (const auto& c : cases) {
        for (; done < c.updates; ++done) ASSERT_TRUE(popup.Update());
        EXPECT_EQ(popup.ShownLetters(), c.shown) << c.updates << " updates";
    }
    // The count carries on from the 20 updates of the table, so this stops at age 144, the last
    // one without a fade.
    for (; done < 164; ++done) ASSERT_TRUE(popup.Update());
    EXPECT_EQ(popup.fade, 0);
    EXPECT_TRUE(popup.Update());  // update 165: age 145
    EXPECT_EQ(popup.fade, 1);
    for (int i = 0; i < 15; ++i) EXPECT_TRUE(popup.Update());
    EXPECT_EQ(popup.fade, 16);
    EXPECT_FALSE(popup.Update()) << "the update 16 after the fade began ends it";
}

// Letter k of n starts its hop at age -4 x (n - 1 - k), the same update that first shows it. With
// t frames since then, the expected values fit 16 - (t - 8)² / 4, cut towards zero: t = 4 gives
// 12, t = 8 the top of 16, and t = 15 gives 3.75, so 3. Letter 0 of five starts at age -16, which
// is why it peaks at -8 while letter 4 peaks at 8.
TEST(BattleMessageTest, EachLetterHops16PixelsUpAndBackOver16FramesAsItComes) {
    CBattleMessage popup(0, 0, 0xffffffff, "12345");
    const struct {
        std::int32_t age, letter, offset;
    } cases[] = {
        {0, 4, 0},    {4, 4, -12}, {8, 4, -16}, {12, 4, -12}, {15, 4, -3}, {16, 4, 0}, {40, 4, 0},
        {-8, 0, -16}, {-16, 0, 0}, {-4, 0, -12}, {0, 0, 0},
    };
    for (const auto& c : cases) {
        popup.age = c.age;
        EXPECT_EQ(popup.HopOffset(c.letter), c.offset) << "age " << c.age << " letter " << c.letter;
    }
}

class BattleMessageDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        g_Framework.device = &device;
        g_Framework.VertexDepth = 1.0f;
        systemId = device.CreateTexture(256, 256, {});
        AddTexture(g_SystemTexture, systemId, "system", 256, 256, false, 0);
        // Drops whatever the setup recorded, so that the tests count only the quads of their own
        // Draw calls.
        device.ClearRecord();
    }
    void TearDown() override {
        // The cache goes first, while the framework still points at the device. The globals are
        // cleared here because they outlive the fixture and its device.
        DestroyTextureCache();
        g_SystemTexture = nullptr;
        g_Framework.Reset();
    }
    test::RecordingGraphicsDevice device;
    TextureId systemId = 0;
};

TEST_F(BattleMessageDrawTest, GlyphsComeFromTheSystemFontCentredOnThePointAndFadeTheirAlpha) {
    CBattleMessage popup(200, 100, 0xffff8000, "AB");
    // At 40 both letters are out and their hops are over, so y is the plain 160 with no offset.
    popup.age = 40;
    popup.Draw(50.0, 20.0, 2.0);
    // Letter k at (200 - 50) x 2 + (k - 1) x 10.5, y (100 - 20) x 2; 'A' is
    // code 65: column 1 of row 2 (y 52 + 24).
    auto quads = device.QuadsFrom(systemId, 256, 256);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].srcX, 8);
    EXPECT_EQ(quads[0].srcY, 76);
    // 'B' is code 66, one column after 'A', and a column is 8 pixels wide.
    EXPECT_EQ(quads[1].srcX, 16);
    EXPECT_EQ(quads[1].srcY, 76);
    EXPECT_EQ(quads[1].x, 300);
    EXPECT_EQ(quads[1].y, 160);
    EXPECT_EQ(quads[0].y, 160);
    // The exact place falls on a half pixel, so rounding either way passes.
    EXPECT_NEAR(quads[0].x, 289.5, 0.5);
    EXPECT_EQ(quads[0].colour, 0xffff8000u);

    device.ClearRecord();
    popup.fade = 8;
    popup.Draw(50.0, 20.0, 2.0);
    quads = device.QuadsFrom(systemId, 256, 256);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].colour, 0x7fff8000u);  // (16 - 8) x 255 / 16 = 127

    device.ClearRecord();
    popup.age = -4;  // one letter still hidden
    popup.fade = 0;
    popup.Draw(50.0, 20.0, 2.0);
    EXPECT_EQ(device.QuadsFrom(systemId, 256, 256).size(), 1u);
}

// Members are built in the order they are declared, so the fake seam is already in place when the
// constructor body calls Setup. They go in reverse order, the map before the folder.
class PopupListTest : public ::testing::Test {
protected:
    PopupListTest() { map->Setup(false); }
    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    test::FakeMapUnitSeam& seam = test::InstallFakeSeam(*map);
};

TEST_F(PopupListTest, APopupLandsWithin16PixelsDrawingXThenY) {
    // Peeks at the next two draws, then puts the generator back so that ShowPopupText meets the
    // same ones. RandInt(33) gives 0 to 32, and less 16 that is an offset of -16 to 16.
    const DsfmtState before = g_Input->random;
    const std::int32_t firstDraw = RandInt(33);
    const std::int32_t secondDraw = RandInt(33);
    g_Input->random = before;
    ShowPopupText(*map, "HIT", 500, 300, 0xffffffff);
    ShowPopupText(*map, nullptr, 0, 0, 0xffffffff);
    ASSERT_EQ(map->popups.size(), 2u);
    EXPECT_EQ(map->popups[0]->x, 500 + firstDraw - 16);
    EXPECT_EQ(map->popups[0]->y, 300 + secondDraw - 16);
    EXPECT_EQ(map->popups[0]->text, "HIT");
    EXPECT_EQ(map->popups[1]->text, "ERROR!");
}

TEST_F(PopupListTest, AUnitPopupNeedsALivingUnitAndEndedPopupsLeaveTheList) {
    CMoveObj& unit = map->Unit(3);
    unit.active = 1;
    unit.x = 400.0;
    unit.y = 400.0;
    double drawX = 0.0, drawY = 0.0;
    unit.GetDrawPosition(drawX, drawY);
    // Whether the unit lives is asked of the seam; active stays 1 throughout, so it is not what
    // holds the pop-up back.
    seam.units[3].alive = false;
    ShowUnitPopup(*map, unit, "MISS", 0xffffffff);
    EXPECT_TRUE(map->popups.empty());
    seam.units[3].alive = true;
    ShowUnitPopup(*map, unit, "MISS", 0xffffffff);
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_LE(std::abs(map->popups[0]->x - static_cast<std::int32_t>(drawX)), 16);
    EXPECT_LE(std::abs(map->popups[0]->y - static_cast<std::int32_t>(drawY)), 16);

    ShowPopupText(*map, "LONGER TEXT", 0, 0, 0xffffffff);  // lives 28 frames longer
    // "LONGER TEXT" has 11 letters and lasts 44 + 161 = 205 updates, so 181 falls between the two
    // ends.
    for (int frame = 0; frame < 181; ++frame) UpdatePopups(map->popups);  // "MISS" ends on frame 177
    ASSERT_EQ(map->popups.size(), 1u);
    EXPECT_EQ(map->popups[0]->text, "LONGER TEXT");
    map->ClearMap();
    EXPECT_TRUE(map->popups.empty());
}

// An ended pop-up goes back to the pool; the next one reuses it and starts
// afresh: its own text, position and colour, age -4 a letter, no fade. The
// pop-ups still alive keep their order, and every one counts as added.
TEST_F(PopupListTest, AReusedPopupStartsAfreshAndTheOthersKeepTheirOrder) {
    map->popups.Add(0, 0, 0xff000000, "A");       // ends first (age -4)
    map->popups.Add(1, 1, 0xff000001, "LONGER");  // age -24
    map->popups.Add(2, 2, 0xff000002, "LONGEST");  // age -28
    // "A" reaches age 145 after 149 updates, starts fading and ends on the
    // 17th fading update: 165 updates; the others are then still fading in.
    for (int frame = 0; frame < 165; ++frame) map->popups.Update();
    ASSERT_EQ(map->popups.size(), 2u);
    EXPECT_EQ(map->popups[0]->text, "LONGER");
    EXPECT_EQ(map->popups[1]->text, "LONGEST");
    CBattleMessage& reused = map->popups.Add(7, 8, 0xff00ff00, "AB");
    EXPECT_EQ(map->popups.size(), 3u);
    // The reused pop-up joins at the end of the list, not in the front place that "A" left.
    EXPECT_EQ(map->popups[2], &reused);
    EXPECT_EQ(reused.text, "AB");
    EXPECT_EQ(reused.age, -8);
    EXPECT_EQ(reused.fade, 0);
    EXPECT_EQ(reused.x, 7);
    EXPECT_EQ(reused.colour, 0xff00ff00u);
    // Counts additions over the list's life, not its present size: four were added, three are
    // alive.
    EXPECT_EQ(map->popups.Added(), 4u);
    // A text longer than the buffer is cut to its 63 letters.
    const std::string longText(70, 'X');
    EXPECT_EQ(map->popups.Add(0, 0, 0, longText.c_str()).text, std::string(63, 'X'));
}

TEST_F(PopupListTest, AUnitLogLineNamesTheUnitInItsSidesColour) {
    seam.units[2].name = "Aina";
    seam.units[30].name = "Slime";
    seam.units[30].hostile = true;
    AddUnitLog(*map, map->Unit(2), "guard", 0xff00ff00, 0xffff0000, 0x2001);
    AddUnitLog(*map, map->Unit(30), "poison", 0xff00ff00, 0xffff0000, -1);
    // The newest line sits at index 0, so the first one added is read from index 1.
    ASSERT_EQ(map->log.size(), 2u);
    EXPECT_EQ(map->log[1].message, "　Aina -> guard");
    EXPECT_EQ(map->log[1].colour, 0xff00ff00u);
    EXPECT_EQ(map->log[1].id, 0x2001);
    EXPECT_EQ(map->log[1].value2, 0);
    EXPECT_EQ(map->log[0].message, "　Slime -> poison");
    EXPECT_EQ(map->log[0].colour, 0xffff0000u);
}

// The line is blue when hostile and noUserBit are equal and red when they differ. The bit also
// changes the particle after the name from の to が.
TEST_F(PopupListTest, AnActionsUseLineNamesUserAndActionInTheColourOfSideAgainstTheNoUserBit) {
    test::CatalogueSnapshot tables;
    constexpr std::int32_t kUnusedRow = 502;  // a row the table leaves unused
    g_ComSkillTable[kUnusedRow] = CComSkillData{};
    g_ComSkillTable[kUnusedRow].text = "ファイア";
    g_UseItemTable[3].text = "ポーション";
    g_ItemTable[kFirstUseItemId + 3] = &g_UseItemTable[3];
    CEnemyObj unit;
    unit.enemy.name = "Aina";
    const struct {
        bool hostile, noUserBit, itemKind;
        std::int32_t item;
        const char* line;
        std::uint32_t colour;
        std::int32_t code, value;
    } cases[] = {
        {false, false, false, -1, "Aina の ファイア ！", 0xff0000ff, kUnusedRow, 2},
        {true, false, false, -1, "Aina の ファイア ！", 0xffff0000, kUnusedRow, 2},
        {true, true, false, -1, "Aina が ファイア ！", 0xff0000ff, kUnusedRow, 2},
        {false, true, false, -1, "Aina が ファイア ！", 0xffff0000, kUnusedRow, 2},
        {false, false, true, 3, "Aina の ポーション ！", 0xff0000ff, 0x1000 + 575, 0},
        {false, false, true, 0, "Aina の ファイア ！", 0xff0000ff, kUnusedRow, 2},  // item index 0: no item
        {false, false, false, 3, "Aina の ファイア ！", 0xff0000ff, kUnusedRow, 2},  // not an item kind
    };
    for (const auto& c : cases) {
        unit.notHostile = c.hostile ? 0 : 1;
        g_ComSkillTable[kUnusedRow].skillClass = c.noUserBit ? 0x10 : 0;
        // An item is named only when the skill has this effect and the unit's item index points at
        // one; the last two cases each lack one of the two. An item line carries 0x1000 plus a
        // number and value 0, in place of the skill row and the value passed in.
        g_ComSkillTable[kUnusedRow].effectMask = c.itemKind ? kEffectItemUse : 0;
        unit.useItemIndex = c.item;
        LogActionUse(*map, unit, kUnusedRow, 2);
        // Each call puts its line in front, so index 0 is this case's line without clearing the
        // log.
        const CBattleLog& line = map->log[0];
        EXPECT_EQ(line.message, c.line);
        EXPECT_EQ(line.colour, c.colour) << c.line;
        EXPECT_EQ(line.id, c.code) << c.line;
        EXPECT_EQ(line.value2, c.value) << c.line;
    }
    LogActionUse(*map, unit, -1, 1);
    EXPECT_EQ(map->log[0].message, "Aina の  ！") << "no record: an empty name";
}

// Being out of action silences only the pop-up; AddUnitLog writes its line without regard to
// whether the unit lives.
TEST_F(PopupListTest, ADeadUnitGetsNoPopupButItsLogLine) {
    seam.units[4].name = "Aina";
    seam.units[4].alive = false;
    CMoveObj& unit = map->Unit(4);
    ShowUnitPopup(*map, unit, "123", 0xffffffff);
    AddUnitLog(*map, unit, "123", 0xff00ff00, 0xffff0000, 0x2819);
    EXPECT_TRUE(map->popups.empty());
    ASSERT_EQ(map->log.size(), 1u);
    EXPECT_EQ(map->log[0].message, "　Aina -> 123");
}

}  // namespace
}  // namespace qm
