// The view origin, the screen tint, the party's placement, the draw-list
// order and the texts of the map windows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "field/map/MapMode.h"
#include "game/record/GameRecord.h"
#include "support/TempGameFolder.h"
#include "ui/MapMessageWindow.h"

namespace qm {
namespace {

// Checks the map's view and window arithmetic by writing inputs straight into a map's public
// fields, calling one function and comparing the result. The fixture gives each of its tests a
// newly built map that has been through Setup, so camera, tint and unit changes do not carry over.
// The party test also goes through the global game record, which outlives the fixture and has to
// be put back by hand. The sort and text tests call free functions and need no map.
class MapViewTest : public ::testing::Test {
protected:
    MapViewTest() { map->Setup(false); }
    // Declared before the map, so the folder exists before the map is built and outlasts it.
    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

// The origin is the camera minus half the view plus the shake, then held between 0 and map size
// minus view size: 300 - 256 + 5 = 49. On a map smaller than the view the upper limit wins over 0,
// giving 320 - 1024 = -704.
TEST_F(MapViewTest, TheOriginStaysInsideTheMapWhereverTheCameraAndTheShakeGo) {
    const struct {
        std::int32_t width, height;
        double zoom, cameraX, cameraY;
        std::int32_t shakeX, shakeY;
        double x, y;
    } cases[] = {
        {20, 15, 2.0, 0.0, 0.0, 0, 0, 0.0, 0.0},           // view 512 x 384 on 640 x 480
        {20, 15, 2.0, 320.0, 240.0, 0, 0, 64.0, 48.0},
        {20, 15, 2.0, 9999.0, 9999.0, 0, 0, 128.0, 96.0},
        {20, 15, 2.0, 600.0, 400.0, 50, 50, 128.0, 96.0},  // the shake is held too
        {20, 15, 2.0, 256.0, 192.0, -40, -30, 0.0, 0.0},
        {20, 15, 2.0, 300.0, 200.0, 5, -3, 49.0, 5.0},
        {10, 10, 1.0, 160.0, 160.0, 0, 0, -704.0, -448.0},  // smaller than the view: negative
    };
    for (const auto& c : cases) {
        map->width = c.width;
        map->height = c.height;
        map->zoom = c.zoom;
        map->cameraX = c.cameraX;
        map->cameraY = c.cameraY;
        map->shakeX = c.shakeX;
        map->shakeY = c.shakeY;
        // No case expects -1, so an output left unwritten fails.
        double x = -1.0, y = -1.0;
        map->GetViewOrigin(x, y);
        EXPECT_EQ(x, c.x) << c.cameraX << " shake " << c.shakeX;
        EXPECT_EQ(y, c.y) << c.cameraY << " shake " << c.shakeY;
    }
}

// Each colour is weighted by its alpha: 128 parts red and 255 parts blue give 255 * 128 / 383 = 85
// (0x55) and 255 * 255 / 383 = 170 (0xaa).
TEST_F(MapViewTest, TintBlendsWeightByAlphaAndStopsAtTwoClearColours) {
    EXPECT_EQ(BlendTintColour(0x80ff0000, 0xff0000ff), 0xff5500aau);
    EXPECT_EQ(BlendTintColour(0x00000000, 0x80ff0000), 0x80ff0000u);
    EXPECT_EQ(BlendTintColour(0x80000000, 0x80ffffff), 0xbf808080u);  // 127.5 rounds up; alpha 128 + 127 * 128 / 255 = 191

    map->SetScreenTint(0x80ff0000);
    EXPECT_EQ(map->tintSet, 1);
    map->screenTint = {0x80ff0000, 0, 0x80ff0000, 0x80ff0000};
    // Cleared so that the check below sees the flag set by BlendScreenTint, not the one left by
    // SetScreenTint.
    map->tintSet = 0;
    map->BlendScreenTint({0xff0000ff, 0, 0xff0000ff, 0xff0000ff});
    // Corner 1 is clear on both sides: it and the corners after it keep their colours.
    EXPECT_EQ(map->screenTint, (std::array<std::uint32_t, 4>{0xff5500aa, 0, 0x80ff0000, 0x80ff0000}));
    EXPECT_EQ(map->tintSet, 1);
}

// The camera position loses its fraction, 100.7 becoming 100, and members 1 to 4 stand 15 off it
// on both axes. Member 3 is still given its position though its unit stays inactive.
TEST_F(MapViewTest, PartyMembersStandAroundTheCameraCentre) {
    map->cameraX = 100.7;
    map->cameraY = 200.2;
    const std::int32_t expected[5][2] = {{100, 200}, {115, 185}, {85, 185}, {115, 215}, {85, 215}};
    for (std::int32_t member = 0; member < 5; ++member) g_GameRecord.party[static_cast<std::size_t>(member)].inUse = 1;
    g_GameRecord.party[3].inUse = 0;  // an empty party place leaves its unit out
    for (std::int32_t member = 0; member < 5; ++member) {
        map->PlacePartyMember(member);
        EXPECT_EQ(map->Unit(member).x, expected[member][0]) << member;
        EXPECT_EQ(map->Unit(member).y, expected[member][1]) << member;
        EXPECT_EQ(map->Unit(member).active, member == 3 ? 0 : 1) << member;
    }
    map->PlacePartyMember(5);  // no sixth member: nothing moves
    EXPECT_EQ(map->Unit(5).active, 0);
    for (auto& member : g_GameRecord.party) member.inUse = 0;
}

// Equal keys fall back to the lower index, so the order is fully determined; an entry compared
// with itself must give 0.
TEST(MapSortTest, SmallerKeysFirstEmptyEntriesLastTiesBySlot) {
    CMapObj low, high, tieA, tieB;
    low.sortKey = -99999;
    high.sortKey = 299999;
    tieA.sortKey = tieB.sortKey = 40;
    tieA.index = 7;
    tieB.index = 93;
    EXPECT_LT(CompareSortKey(&low, &high), 0);
    EXPECT_GT(CompareSortKey(&high, &low), 0);
    EXPECT_LT(CompareSortKey(&high, nullptr), 0);
    EXPECT_GT(CompareSortKey(nullptr, &low), 0);
    EXPECT_LT(CompareSortKey(&tieA, &tieB), 0);
    EXPECT_GT(CompareSortKey(&tieB, &tieA), 0);
    EXPECT_EQ(CompareSortKey(&tieA, &tieA), 0);
}

// Ages count 60 to the second, and the last two digits are hundredths rounded down: 59 * 100 / 60
// = 98. A real remainder therefore never shows 99, which appears just at the cap from 1000 minutes
// on. HP keeps its last five digits, so zeros show in front only when higher digits were cut off.
TEST(MapWindowTextTest, LogAgesHpAndThePulse) {
    const struct {
        std::int32_t age;
        const char* shown;
    } ages[] = {{0, "-0’00”00"}, {59, "-0’00”98"}, {3661, "-1’01”01"}, {3600 * 999 + 3599, "-999’59”98"},
                {3600 * 1000, "-999’59”99"}, {3600 * 5000 + 17, "-999’59”99"}};
    for (const auto& a : ages) EXPECT_EQ(FormatLogAge(a.age), a.shown) << a.age;

    EXPECT_EQ(FormatMapHp(123456), "23456");
    EXPECT_EQ(FormatMapHp(99999), "99999");
    EXPECT_EQ(FormatMapHp(100007), "00007");
    EXPECT_EQ(FormatMapHp(0), "0");

    EXPECT_EQ(MapGaugePulseColour(0), 0xff927c7cu);  // v = 31
}

// The result is a length in bytes, while the speed counts characters: (4 - 1) / 1 = 3 characters
// take 1 + 1 + 2 = 4 bytes.
TEST(MapWindowTextTest, TheMessageRevealsWholeCharactersAtTheTextSpeed) {
    // The literal is split because c is a hex digit and would otherwise be read as part of the
    // \xa0 escape.
    const char* text = "ab\x82\xa0" "c";  // a two-byte character in the middle
    EXPECT_EQ(RevealedLength(text, 1, 2), 0u);
    EXPECT_EQ(RevealedLength(text, 5, 2), 2u);   // (5 - 1) / 2 characters
    EXPECT_EQ(RevealedLength(text, 4, 1), 4u);   // a, b and the two-byte one
    EXPECT_EQ(RevealedLength(text, 99, 1), 5u);  // past the end: the whole text
    EXPECT_EQ(RevealedLength(text, 2, 0), 5u);   // speed 0: all at once
}

}  // namespace
}  // namespace qm
