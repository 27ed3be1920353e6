// How a battle unit draws: its look while appearing, down and defeated, the
// target mark, the bars over it, the hover panel's numbers, and that drawing
// changes nothing of the unit.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/BattleObjDraw.h"
#include "field/units/EnemyObj.h"
#include "field/units/NameLabelCache.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "support/DrawBounds.h"
#include "support/FakeFont.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"

namespace qm {
namespace {

using test::RecordedCall;

class BattleUnitDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_Framework.device = &device;
        g_Framework.fontEngine = &fonts;
        g_Framework.renderWidth = 1024;
        g_Framework.renderHeight = 768;
        ASSERT_TRUE(CreateFontSlot(0, 16, 400, false, nullptr));
        system = device.CreateTexture(256, 256, {});
        AddTexture(g_SystemTexture, system, "system", 256, 256, false, 0);
        sheet = device.CreateTexture(256, 256, {});
        AddTexture(unit.spriteSheet, sheet, "unit", 256, 256, false, 0);
        character.hp.Set(50);
        character.maxHp.Set(100);
        unit.character = &character;
        unit.InitBattleState(3, 100, 100);
        unit.active = 1;
        enemy.enemy.hp.Set(10);
        enemy.enemy.maxHp.Set(10);
        enemy.InitBattleState(21, 300, 100);
        enemy.active = 1;
        map->unitTable[3] = &unit;
        map->unitTable[21] = &enemy;
        device.ClearRecord();
    }
    void TearDown() override {
        EndTextBatch();
        map->unitTable.fill(nullptr);
        g_NameLabelCache.labels.clear();
        ReleaseTexture(g_NameLabelCache.texture, nullptr);
        ReleaseTexture(unit.spriteSheet, nullptr);
        g_SystemTexture = nullptr;
        test::ResetGlobals();
    }
    std::vector<const RecordedCall*> DrawsFrom(TextureId texture) const {
        std::vector<const RecordedCall*> out;
        for (const RecordedCall* draw : device.Draws())
            if (draw->texture == texture) out.push_back(draw);
        return out;
    }

    test::RecordingGraphicsDevice device;
    test::FakeFontEngine fonts;
    TextureId system{}, sheet{};
    CBattleCharacter character;
    CBattleObj unit;
    CEnemyObj enemy;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

TEST_F(BattleUnitDrawTest, TheLookFollowsTheAppearFadeAndDownCounters) {
    const struct {
        std::uint8_t active;
        std::int32_t appear, fade, down;
        UnitLook::Kind kind;
        std::uint32_t colour;
        double scaleX, scaleY;
    } cases[] = {
        {0, 8, -1, -1, UnitLook::Sprite, 0xff7f7f7f, 0.5, 1.5},    // half grown: grey 8 x 255 / 16
        {0, 0, -1, -1, UnitLook::Sprite, 0xff000000, 0.0, 2.0},    // a thin tall line
        {0, 17, 4, -1, UnitLook::Sprite, 0xffbfbfbf, 0.75, 1.25},  // fading: t = 16 - 4
        {0, 17, 0, -1, UnitLook::Sprite, 0xffffffff, 1.0, 1.0},    // fade just begun: still whole
        {1, 17, -1, -1, UnitLook::Sprite, 0xffffffff, 1.0, 1.0},
        {1, 17, -1, 0, UnitLook::Sprite, 0xffffffff, 1.0, 1.0},    // c 255, alpha capped
        {1, 17, -1, 16, UnitLook::Sprite, 0xfe7f7fff, 1.0, 1.0},   // c 127, alpha 254
        {1, 17, -1, 31, UnitLook::Sprite, 0x0e0707ff, 1.0, 1.0},   // c 7, alpha 14
        {1, 17, -1, 32, UnitLook::Grave, 0xffffffff, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        unit.active = c.active;
        unit.appearCounter = c.appear;
        unit.fadeCounter = c.fade;
        unit.downCounter = c.down;
        const UnitLook look = ComputeUnitLook(unit);
        const auto label = ::testing::Message() << c.appear << " " << c.fade << " " << c.down;
        EXPECT_EQ(look.kind, c.kind) << label;
        EXPECT_EQ(look.colour, c.colour) << label;
        EXPECT_DOUBLE_EQ(look.scaleX, c.scaleX) << label;
        EXPECT_DOUBLE_EQ(look.scaleY, c.scaleY) << label;
    }
    unit.downCounter = -1;
    character.statuses[10] = StatusEntry{600, 0x808080, 0};  // petrified: the power is the colour
    EXPECT_EQ(ComputeUnitLook(unit).colour, 0xff808080u);
}

TEST_F(BattleUnitDrawTest, AnAppearingUnitIsDrawnGreyAtHalfWidthAndOneAndAHalfHeight) {
    unit.active = 0;
    unit.appearCounter = 8;
    unit.stepCounter = -1;
    ASSERT_EQ(unit.Draw(0.0, 0.0, 1.0), 0);
    const auto sprites = DrawsFrom(sheet);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->vertices[0].colour, 0xff7f7f7fu);
    // A 32-pixel cell at (100, 100): 16 wide round x, 48 high up to 16 below y.
    EXPECT_EQ(test::BoundsOf(*sprites[0]), (test::DrawBounds{92, 68, 108, 116}));

    unit.active = 0;
    unit.appearCounter = -1;
    unit.fadeCounter = -1;
    EXPECT_EQ(unit.Draw(0.0, 0.0, 1.0), -1);
}

TEST_F(BattleUnitDrawTest, ADefeatedUnitIsOnlyItsGraveAndAnEnemysIsTheOtherGrave) {
    test::DrawnQuad quads[2]{};
    int n = 0;
    for (CBattleObj* fallen : {static_cast<CBattleObj*>(&unit), static_cast<CBattleObj*>(&enemy)}) {
        fallen->downCounter = 40;
        device.ClearRecord();
        EXPECT_EQ(fallen->Draw(0.0, 0.0, 1.0), 0);
        EXPECT_TRUE(DrawsFrom(sheet).empty());
        const auto graves = device.QuadsFrom(system, 256, 256);
        ASSERT_EQ(graves.size(), 1u);
        quads[n++] = graves[0];
    }
    EXPECT_EQ(quads[0], (test::DrawnQuad{224, 32, 0xffffffff, 84, 92}));   // 32 x 16 round (100, 100)
    EXPECT_EQ(quads[1], (test::DrawnQuad{224, 48, 0xffffffff, 284, 92}));  // round (300, 100)
}

TEST_F(BattleUnitDrawTest, TheTargetMarkShowsAtAlpha96ThenFadesBySixPerFrame) {
    unit.targetSlot = 21;
    const struct {
        std::int32_t countdown;
        std::uint32_t heads[3];  // first pass: 4/4, 3/4, 2/4 of the base, low bits cleared
        std::uint32_t brightTip;  // the additive pass's tip: the base doubled
    } cases[] = {{48, {96, 72, 48}, 192}, {17, {96, 72, 48}, 192}, {16, {96, 72, 48}, 192},
                 {10, {60, 44, 28}, 120}, {1, {4, 4, 0}, 12}};
    for (const auto& c : cases) {
        unit.targetMarkCountdown = c.countdown;
        device.ClearRecord();
        map->unitDraw.targetMark(unit, 0.0, 0.0, 1.0, *map);
        const auto heads = DrawsFrom(system);
        ASSERT_EQ(heads.size(), 6u) << c.countdown;  // two passes of three
        for (int n = 0; n < 3; ++n) {
            const Colour colour = heads[static_cast<std::size_t>(n)]->vertices[0].colour;
            EXPECT_EQ(colour >> 24, c.heads[n]) << c.countdown << " head " << n;
            EXPECT_EQ(colour & 0xffffff, 0x4040ffu);  // a party unit aiming at an enemy
        }
        // The additive pass doubles the base.
        EXPECT_EQ(heads[3]->vertices[0].colour >> 24, c.brightTip) << c.countdown;
    }
    // Not drawn at a countdown below 0, or aiming at itself.
    unit.targetMarkCountdown = -1;
    device.ClearRecord();
    map->unitDraw.targetMark(unit, 0.0, 0.0, 1.0, *map);
    EXPECT_TRUE(device.Draws().empty());
    unit.targetMarkCountdown = 30;
    unit.targetSlot = 3;
    map->unitDraw.targetMark(unit, 0.0, 0.0, 1.0, *map);
    EXPECT_TRUE(device.Draws().empty());
    // An enemy aiming at a party unit.
    enemy.targetSlot = 3;
    enemy.targetMarkCountdown = 30;
    map->unitDraw.targetMark(enemy, 0.0, 0.0, 1.0, *map);
    ASSERT_FALSE(DrawsFrom(system).empty());
    EXPECT_EQ(DrawsFrom(system)[0]->vertices[0].colour, 0x60ff4040u);
}

TEST_F(BattleUnitDrawTest, TheHpBarFillsItsShareOfThirtyTwoPixelsWhenTheOptionIsOn) {
    const auto greens = [&] {
        std::vector<test::DrawBounds> out;
        for (const RecordedCall* draw : DrawsFrom(0))
            if (draw->vertices[0].colour == 0xff00d000) out.push_back(test::BoundsOf(*draw));
        return out;
    };
    map->unitDraw.overlay(unit, 0.0, 0.0, 1.0, *map);
    EXPECT_TRUE(greens().empty());  // option off
    g_GameRecord.OptionWord(16) = 1;
    device.ClearRecord();
    map->unitDraw.overlay(unit, 0.0, 0.0, 1.0, *map);
    ASSERT_EQ(greens().size(), 1u);
    const test::DrawBounds bar = greens()[0];
    EXPECT_FLOAT_EQ(bar.right - bar.left, 16.5f);  // 32 x 50 / 100, from the -0.5 corner
    unit.abilityFlags = 0x2000;
    device.ClearRecord();
    map->unitDraw.overlay(unit, 0.0, 0.0, 1.0, *map);
    EXPECT_TRUE(greens().empty());
}

TEST(BattleUnitPanelTest, NumbersShowWholeBelowATenThousandFoldAbove) {
    const struct {
        std::int32_t value;
        bool known;
        const char* text;
    } cases[] = {{0, true, "0"},          {99999, true, "99999"},   {100000, true, "10万"},
                 {123456, true, "12万"},  {123456, false, "? ? ?"}, {7, false, "? ? ?"}};
    for (const auto& c : cases) EXPECT_EQ(FormatGaugeValue(c.value, c.known), c.text) << c.value;
}

TEST_F(BattleUnitDrawTest, DrawingChangesNothingTheUpdateReads) {
    // One run updates only, the other draws every frame too; the unit appears,
    // aims, is struck down and lies defeated.
    const auto run = [&](bool draw) {
        std::vector<double> trace;
        g_Input = &g_GlobalInput;
        g_GlobalInput.random.idx = 0;
        character.hp.Set(50);
        unit.InitBattleState(3, 100, 100);
        unit.Deactivate();
        unit.StartAppearing();
        unit.targetSlot = 21;
        g_GameRecord.OptionWord(16) = 1;
        g_GameRecord.OptionWord(18) = 2;
        map->objectInfoWindow.OpenNow();
        for (int frame = 0; frame < 70; ++frame) {
            if (frame == 20) unit.ShowTargetMark();
            if (frame == 30) character.hp.Set(0);
            unit.Update(0.0, 0.0, 1.0, *map, 0);
            if (draw) {
                unit.DrawShadow(0.0, 0.0, 1.0);
                unit.Draw(0.0, 0.0, 1.0);
                map->unitDraw.targetMark(unit, 0.0, 0.0, 1.0, *map);
                map->unitDraw.overlay(unit, 0.0, 0.0, 1.0, *map);
                unit.DrawHoverLabel(*map, map->objectInfoWindow);
            }
            trace.insert(trace.end(), {double(unit.active), double(unit.appearCounter), double(unit.fadeCounter),
                                       double(unit.downCounter), double(unit.targetMarkCountdown),
                                       double(unit.countdown), unit.x, unit.y, unit.height, double(unit.GetHP()),
                                       double(g_GlobalInput.random.idx)});
        }
        return trace;
    };
    const std::vector<double> updateOnly = run(false);
    device.ClearRecord();
    const std::vector<double> withDraw = run(true);
    EXPECT_FALSE(device.Draws().empty());
    EXPECT_EQ(updateOnly, withDraw);
}

}  // namespace
}  // namespace qm
