// How a battle unit draws: its look while appearing, down and defeated, the
// target mark, the bars over it, the hover panel's numbers, and that drawing
// changes nothing of the unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/BattleObjDraw.h"
#include "field/units/EnemyObj.h"
#include "field/units/NameLabelCache.h"
#include "field/units/PlayerObj.h"
#include "data/DataTables.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ItemData.h"
#include "game/character/PlayerCharacter.h"
#include "game/record/GameRecord.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "support/CatalogueFixture.h"
#include "support/DrawBounds.h"
#include "support/FakeFont.h"
#include "support/GameHarness.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/PlaneWindow.h"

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

// A unit whose weapon attribute the test sets.
class SwingingUnit : public CBattleObj {
public:
    std::int32_t GetWeaponAttribute() const override { return attribute; }
    std::int32_t attribute = 0;
};

TEST_F(BattleUnitDrawTest, TheWeaponCellFlipAndLayerFollowTheKindPoseAndFacing) {
    const TextureId weapons = device.CreateTexture(64, 64, {});
    AddTexture(g_WeaponSheet, weapons, "weapons", 64, 64, false, 0);
    SwingingUnit swinger;
    AddTexture(swinger.spriteSheet, sheet, "unit", 256, 256, false, 0);
    const struct {
        std::uint32_t facing;
        std::int32_t frame, attribute;
        std::uint32_t weaponBits;
        bool drawn;
        int cellX, cellY, flip;  // flip: 2 across, 1 upside down
        bool inFront;
        int left, top;  // the weapon cell's corner: the 48-pixel pose cell's (76, 76) + the pose's offset
    } cases[] = {
        {1, 4, 1, 1, true, 0, 0, 0, false, 72, 80},       // (-4, 4)
        {1, 5, 2, 1, true, 42, 21, 1, true, 88, 103},     // swung down: the second column, over the body; (12, 27)
        {0, 4, 4, 1, true, 0, 21, 0, false, 107, 81},     // facing right the flip 2 is toggled off; (31, 5)
        {2, 4, 8, 1, true, 42, 42, 2, false, 107, 81},    // (31, 5)
        {3, 5, 16, 1, true, 21, 42, 0, false, 92, 78},   // (16, 2)
        {3, 4, 32, 4, true, 42, 42, 3, false, 109, 105},  // 32: the sprite's own kind, 1 << (4 - 1); (33, 29)
        {0, 5, 32, 1, true, 0, 0, 2, false, 73, 86},      // (-3, 10)
        {1, 3, 1, 1, false, 0, 0, 0, false, 0, 0},        // not an attack pose
        {1, 4, 3, 1, false, 0, 0, 0, false, 0, 0},        // no such weapon kind
        {1, 4, 1, 0, false, 0, 0, 0, false, 0, 0},        // the sprite carries no weapon
    };
    for (const auto& c : cases) {
        swinger.attribute = c.attribute;
        swinger.spriteFlags = c.weaponBits << 24;
        device.ClearRecord();
        swinger.DrawSprite(100.0, 100.0, 1.0, c.frame, c.facing, 0xffffffff, 1.0, 1.0);
        const auto label = ::testing::Message() << "facing " << c.facing << " frame " << c.frame << " kind "
                                                << c.attribute;
        const auto draws = device.Draws();
        std::vector<std::size_t> weaponAt;
        for (std::size_t n = 0; n < draws.size(); ++n)
            if (draws[n]->texture == weapons) weaponAt.push_back(n);
        ASSERT_EQ(weaponAt.size(), c.drawn ? 1u : 0u) << label;
        if (!c.drawn) continue;
        const RecordedCall& weapon = *draws[weaponAt[0]];
        float minU = 1.0f, minV = 1.0f;
        for (const Vertex& v : weapon.vertices) minU = std::min(minU, v.u), minV = std::min(minV, v.v);
        EXPECT_EQ(std::lround(minU * 64), c.cellX) << label;
        EXPECT_EQ(std::lround(minV * 64), c.cellY) << label;
        const int flip = (weapon.vertices[0].u > minU + 0.01f ? 2 : 0) | (weapon.vertices[0].v > minV + 0.01f ? 1 : 0);
        EXPECT_EQ(flip, c.flip) << label;
        EXPECT_EQ(weaponAt[0] == draws.size() - 1, c.inFront) << label;  // the body is the other draw
        const auto quads = device.QuadsWith(weapons);
        ASSERT_EQ(quads.size(), 1u) << label;
        EXPECT_FLOAT_EQ(quads[0].left, static_cast<float>(c.left)) << label;
        EXPECT_FLOAT_EQ(quads[0].top, static_cast<float>(c.top)) << label;
        EXPECT_FLOAT_EQ(quads[0].Width(), 20.0f) << label;
    }
    // A 48-pixel unit's pose cell is 64 pixels: its corner is (68, 68), the
    // weapon winding up facing down at (64, 72).
    swinger.cellSize = 48;
    swinger.attribute = 1;
    swinger.spriteFlags = 1u << 24;
    device.ClearRecord();
    swinger.DrawSprite(100.0, 100.0, 1.0, 4, 1, 0xffffffff, 1.0, 1.0);
    const auto large = device.QuadsWith(weapons);
    ASSERT_EQ(large.size(), 1u);
    EXPECT_FLOAT_EQ(large[0].left, 64.0f);
    EXPECT_FLOAT_EQ(large[0].top, 72.0f);
    ReleaseTexture(swinger.spriteSheet, nullptr);
    ReleaseTexture(g_WeaponSheet, nullptr);
}

// A party unit swings the weapon its member wears: a job whose picture
// carries weapon bits 1 (job 24, code 0x1000020) draws, in its attack pose
// facing down, the worn weapon's cell; without a weapon, or without a weapon
// slot, the job's own (bit 1: the sword's cell).
TEST_F(BattleUnitDrawTest, APartyUnitSwingsTheWeaponItsMemberWears) {
    test::CatalogueSnapshot tables;
    InitPlayerJobTable();
    InitWeaponTable();
    const TextureId weapons = device.CreateTexture(64, 64, {});
    AddTexture(g_WeaponSheet, weapons, "weapons", 64, 64, false, 0);
    CPlayerObj member;
    CPlayerCharacter& who = g_GameRecord.party[0];
    who.hp.Set(50);
    who.maxHp.Set(100);
    member.member = &who;
    member.character = &who;
    member.InitBattleState(0, 100, 100);
    member.active = 1;
    AddTexture(member.spriteSheet, sheet, "member", 256, 256, false, 0);
    member.spriteFlags = static_cast<std::uint32_t>(g_PlayerJobTable[24].picture.cellWord) & 0xffff8000u;
    const struct {
        const char* what;
        std::int32_t item;
        std::int32_t weaponSlots;
        int cellX, cellY;
    } cases[] = {
        {"a lance", 40, 1, 42, 0},      {"an axe", 80, 1, 0, 21},   {"a bow", 121, 1, 42, 42},
        {"a staff", 161, 1, 0, 42},     {"a sword", 0, 1, 0, 0},    {"no weapon: the job's own", kNoItem, 1, 0, 0},
        {"no weapon slot: the job's own", 40, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        who.equipment.items[kFirstWeaponSlot] = c.item;
        who.slotCounts[static_cast<std::size_t>(EquipGroup::Weapon)] = c.weaponSlots;
        member.direction = 1;
        member.poseFrame = 4;
        member.animationCounter = 8;
        device.ClearRecord();
        ASSERT_EQ(member.Draw(0.0, 0.0, 1.0), 0);
        const auto swung = DrawsFrom(weapons);
        ASSERT_EQ(swung.size(), 1u);
        float minU = 1.0f, minV = 1.0f;
        for (const Vertex& v : swung[0]->vertices) minU = std::min(minU, v.u), minV = std::min(minV, v.v);
        EXPECT_EQ(std::lround(minU * 64), c.cellX);
        EXPECT_EQ(std::lround(minV * 64), c.cellY);
        // Facing down, winding up: the weapon cell 4 left of and 4 below the
        // corner of the pose's cell (48 pixels, drawn round the unit's point).
        const auto weapon = device.QuadsWith(weapons);
        const auto body = device.QuadsWith(sheet);
        ASSERT_EQ(weapon.size(), 1u);
        ASSERT_EQ(body.size(), 1u);
        EXPECT_FLOAT_EQ(weapon[0].left - body[0].left, -4.0f);
        EXPECT_FLOAT_EQ(weapon[0].top - body[0].top, 4.0f);
    }
    ReleaseTexture(member.spriteSheet, nullptr);
    ReleaseTexture(g_WeaponSheet, nullptr);
    g_GameRecord = *std::make_unique<CGameRecord>();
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

// The frame, the red and the green of the HP bar over a unit, by the zoom:
// rectangles from (x - 0.5, y - 0.5), the frame a pixel wider all round.
TEST_F(BattleUnitDrawTest, TheHpBarIsThirtyTwoPixelsAZoomInAGreyFrame) {
    g_GameRecord.OptionWord(16) = 1;
    const struct {
        double zoom;
        float width, filled;
    } cases[] = {{1.0, 32.0f, 16.0f}, {2.0, 64.0f, 32.0f}};
    for (const auto& c : cases) {
        device.ClearRecord();
        map->unitDraw.overlay(unit, 0.0, 0.0, c.zoom, *map);
        std::vector<test::RecordedQuad> frame, red, green;
        for (const test::RecordedQuad& quad : device.FilledQuads()) {
            if (quad.colours.topLeft == 0xff404040) frame.push_back(quad);
            if (quad.colours.topLeft == 0xffd00000) red.push_back(quad);
            if (quad.colours.topLeft == 0xff00d000) green.push_back(quad);
        }
        ASSERT_EQ(frame.size(), 1u);
        ASSERT_EQ(red.size(), 1u);
        ASSERT_EQ(green.size(), 1u);
        EXPECT_FLOAT_EQ(red[0].Width(), c.width + 0.5f) << c.zoom;
        EXPECT_FLOAT_EQ(red[0].Height(), 2.5f);
        EXPECT_FLOAT_EQ(green[0].Width(), c.filled + 0.5f) << c.zoom;  // 50 of 100 HP
        EXPECT_FLOAT_EQ(green[0].left, red[0].left);
        EXPECT_FLOAT_EQ(frame[0].left, red[0].left - 1.0f);
        EXPECT_FLOAT_EQ(frame[0].top, red[0].top - 1.0f);
        EXPECT_FLOAT_EQ(frame[0].right, red[0].right + 1.0f);
        EXPECT_FLOAT_EQ(frame[0].bottom, red[0].bottom + 1.0f);
        EXPECT_LT(frame[0].order, red[0].order);
        EXPECT_LT(red[0].order, green[0].order);
    }
}

// The hover panel at (100, 100), 380 wide: interior origin (116, 116), its
// right edge at 116 + 380 - 24 = 472. A gauge row: the label at the left, the
// 149-pixel gauge 8 pixels under the row, ending where the value's box
// starts, 190 short of the edge (at 282).
TEST_F(BattleUnitDrawTest, TheHoverPanelsGaugeRowsShowLabelsAndGaugesAgainstTheRightEdge) {
    CPlaneWindow panel;
    panel.Setup(100, 100, 380, 128, CPlaneWindow::kOpenFrame);
    character.name = "ガイ";
    character.maxMp.Set(40);
    character.mp.Set(10);
    unit.DrawHoverLabel(*map, panel);
    EndTextBatch();

    const test::RecordedText* name = device.FindText(u8"ガイ");
    ASSERT_NE(name, nullptr) << device.TextList();
    EXPECT_EQ(name->x, 116);
    EXPECT_EQ(name->y, 116);
    const struct {
        const char* label;
        int y;
        int filled;  // 149 x value / maximum, truncated
        Colour colour;
    } rows[] = {{"HP", 136, 74, 0xff00d000}, {"MP", 154, 37, 0xff00b0ff}};
    const auto backgrounds = [&] {
        std::vector<test::RecordedQuad> out;
        for (const test::RecordedQuad& quad : device.FilledQuads())
            if (quad.colours.topLeft == 0xff404040) out.push_back(quad);
        return out;
    }();
    ASSERT_GE(backgrounds.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& r = rows[i];
        const test::RecordedText* label = device.FindText(r.label);
        ASSERT_NE(label, nullptr) << r.label << "\n" << device.TextList();
        EXPECT_EQ(label->x, 116) << r.label;
        EXPECT_EQ(label->y, r.y) << r.label;
        EXPECT_EQ(label->colour, 0xff000000u) << r.label;
        const test::RecordedQuad& background = backgrounds[i];
        EXPECT_FLOAT_EQ(background.left, 282.0f - 149.0f - 0.5f) << r.label;
        EXPECT_FLOAT_EQ(background.right, 282.0f) << r.label;
        EXPECT_FLOAT_EQ(background.top, r.y + 8 - 0.5f) << r.label;
        bool filled = false;
        for (const test::RecordedQuad& quad : device.FilledQuads())
            filled |= quad.colours.topLeft == r.colour && quad.top == background.top &&
                      quad.right == 282.0f - 149.0f + static_cast<float>(r.filled);
        EXPECT_TRUE(filled) << r.label;
    }
    // Without an action: "待機中..." in grey at (0, 76).
    const test::RecordedText* waiting = device.FindText(u8"待機中...");
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(waiting->y, 192);
    EXPECT_EQ(waiting->colour, 0xff808080u);
}

// The numbers of a gauge row, right-aligned 190, 130 and 120 pixels short of
// the panel's right edge (472).
// The value, the "/" and the maximum stand right-aligned in three boxes
// against the interior's right edge (472): 190 to 130 short of it, 130 to
// 120, and 120 to the edge; so they end at 342, 352 and 472.
TEST_F(BattleUnitDrawTest, TheHoverPanelsNumbersEndAtTheirBoxesRightEdges) {
    CPlaneWindow panel;
    panel.Setup(100, 100, 380, 128, CPlaneWindow::kOpenFrame);
    unit.DrawHoverLabel(*map, panel);
    EndTextBatch();
    const test::RecordedText* value = device.FindText("50");
    const test::RecordedText* slash = device.FindText("/");
    const test::RecordedText* maximum = device.FindText("100");
    ASSERT_TRUE(value != nullptr && slash != nullptr && maximum != nullptr) << device.TextList();
    EXPECT_EQ(value->Right(), 342);
    EXPECT_EQ(slash->Right(), 352);
    EXPECT_EQ(maximum->Right(), 472);
    for (const test::RecordedText* text : {value, slash, maximum}) {
        EXPECT_EQ(text->y, 136);
        EXPECT_EQ(text->format & TextFormat::Right, TextFormat::Right);
        EXPECT_EQ(text->colour, 0xff000000u);
    }
}

// The panel is pale (0xb0ffffff): once open (frame 6 and on), its texts are
// drawn in the font's own colour, black, as the party's parameter window
// beside it; white would not read on it. While it opens (frames 0 to 5) they
// are given in white, which the window lays out unseen (white of alpha 0), as
// every window's content while it opens. The grey of waiting and the gauges
// keep their colours.
TEST_F(BattleUnitDrawTest, TheHoverPanelsTextsAreUnseenWhileItOpensAndReadInTheFontsColourOnceOpen) {
    CPlaneWindow panel;
    panel.Setup(100, 100, 380, 128, CPlaneWindow::kOpenFrame);
    character.name = "ガイ";
    unit.actionNumber = 1;
    unit.levelBlock = 1;
    unit.actionState = 1;
    const struct {
        int frame;
        Colour colour;
    } cases[] = {{0, 0x00ffffff}, {1, 0x00ffffff}, {2, 0x00ffffff}, {3, 0x00ffffff},
                 {4, 0x00ffffff}, {5, 0x00ffffff}, {6, 0xff000000}, {7, 0xff000000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        panel.frame = c.frame;
        device.ClearRecord();
        unit.DrawHoverLabel(*map, panel);
        EndTextBatch();
        ASSERT_GE(device.Texts().size(), 9u) << device.TextList();  // name, two rows of four, the action
        for (const test::RecordedText& text : device.Texts()) EXPECT_EQ(text.colour, c.colour) << text;
    }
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

TEST_F(BattleUnitDrawTest, TheHoverPanelSaysWaitingInGreyOnlyWithoutAnAction) {
    CPlaneWindow panel;
    panel.Setup(100, 100, 380, 128, CPlaneWindow::kOpenFrame);
    const auto greyTexts = [&] {
        device.ClearRecord();
        unit.DrawHoverLabel(*map, panel);
        EndTextBatch();
        std::vector<std::string> grey;
        for (const test::RecordedText& text : device.Texts())
            if (text.colour == 0xff808080) grey.push_back(text.utf8);
        return grey;
    };
    EXPECT_EQ(greyTexts(), std::vector<std::string>{reinterpret_cast<const char*>(u8"待機中...")});
    unit.actionNumber = 1;
    unit.levelBlock = 1;
    unit.actionState = 1;
    EXPECT_TRUE(greyTexts().empty());
    panel.frame = 8;  // closing: nothing drawn
    unit.actionNumber = -1;
    EXPECT_TRUE(greyTexts().empty());
}

// The HP row of the hover panel (380 wide at (100, 100): interior from
// (116, 116), its right edge at 356): the value's box starts 190 from that
// edge and ends at the "/" (130 from it), the "/" ends 120 from it, the
// maximum at the edge; the 149-pixel gauge ends where the value's box
// starts, at the row's middle, so no text lies over it.
TEST_F(BattleUnitDrawTest, TheHoverPanelsGaugeLiesLeftOfItsNumbers) {
    CPlaneWindow panel;
    panel.Setup(100, 100, 380, 128, CPlaneWindow::kOpenFrame);
    character.hp.Set(1234);
    character.maxHp.Set(5678);
    device.ClearRecord();
    unit.DrawHoverLabel(*map, panel);
    EndTextBatch();
    std::vector<test::DrawBounds> gauges;
    float glyphsRight = 0.0f;
    bool overGauge = false;
    for (const RecordedCall* draw : device.Draws()) {
        if (draw->texture == 0 && draw->vertices[0].colour == 0xff404040) gauges.push_back(test::BoundsOf(*draw));
    }
    ASSERT_GE(gauges.size(), 1u);
    // Filled rectangles start half a pixel up and left.
    EXPECT_EQ(gauges[0], (test::DrawBounds{116 + 17 - 0.5f, 116 + 28 - 0.5f, 116 + 166, 116 + 30}));
    for (const RecordedCall* draw : device.Draws()) {
        if (draw->texture == 0) continue;
        for (const Vertex& v : draw->vertices) {
            if (v.y < 116 + 20 || v.y > 116 + 36) continue;  // the HP row's glyphs
            glyphsRight = std::max(glyphsRight, v.x);
            if (v.x > gauges[0].left && v.x < gauges[0].right) overGauge = true;
        }
    }
    EXPECT_FALSE(overGauge) << "a text of the row lies over its gauge";
    EXPECT_FLOAT_EQ(glyphsRight, 116 + 356 - 0.5f) << "the maximum ends at the edge";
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
