/*
 * Checks how areas, regions and links refer to each other, how attributes of a field are found,
 * and what a region row draws. Setting an area also enters it in its region, and linking two areas
 * gives both a pointer to the link and may make their regions border. Areas therefore have to be
 * set before they are linked, as the tests do through the Area helper, which writes to the shared
 * tables.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/catalogue/AreaData.h"

#include "support/CatalogueFixture.h"
#include "support/RowDrawingRig.h"

namespace qm {
namespace {

class PlaceRecordTest : public ::testing::Test {
protected:
    static CAreaData& Area(std::int32_t id, std::int32_t region) {
        CAreaData& area = g_AreaTable[static_cast<std::size_t>(id)];
        area.Set("area", region, id, {.mapX = 1, .mapY = 2, .outdoor = 1, .mapOptions = 3, .huntTarget = 4});
        return area;
    }

    test::CatalogueSnapshot catalogue_;
};

TEST_F(PlaceRecordTest, AreasAreNumberedWithinTheirRegionInSetOrder) {
    Area(30, 2);
    Area(12, 2);
    Area(40, 3);
    Area(12, 2);  // set again: keeps its number
    Area(20, 2);
    // The map sorts by area id, so the order of setting shows in the values: 30 came first and has
    // 0. Setting 12 twice uses up no number, which is why 20 gets 2.
    EXPECT_EQ(g_RegionTable[2].areas, (std::map<std::int32_t, std::int32_t>{{30, 0}, {12, 1}, {20, 2}}));
    EXPECT_EQ(g_RegionTable[3].areas.at(40), 0);
    const CAreaData& set = g_AreaTable[30];
    EXPECT_EQ((std::array{set.mapX, set.mapY, static_cast<std::int32_t>(set.mapOptions), set.huntTarget}),
              (std::array<std::int32_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(set.outdoor, 1);
}

TEST_F(PlaceRecordTest, AnAreaOutsideTheRegionTableIsStoredButEnteredNowhere) {
    // kRegionCount is one past the last valid region index.
    CAreaData& area = Area(5, kRegionCount);
    EXPECT_EQ(area.region, kRegionCount);
    for (const CRegionData& region : g_RegionTable) EXPECT_TRUE(region.areas.empty());
}

TEST_F(PlaceRecordTest, LinksAcrossRegionsMakeThemBorderOnce) {
    CAreaData& a = Area(1, 4);
    CAreaData& b = Area(2, 4);
    CAreaData& c = Area(3, 7);
    LinkAreas(a, g_AreaLinkTable[0], 100, 0, b, 1, 0);
    EXPECT_TRUE(g_RegionTable[4].borders.empty());
    LinkAreas(a, g_AreaLinkTable[1], 101, 2, c, 0, 0);
    // This is the second link between regions 4 and 7, here from the other side. Borders are sets,
    // so each region still lists the other once.
    LinkAreas(c, g_AreaLinkTable[2], 102, 1, b, 3, 1);
    EXPECT_EQ(g_RegionTable[4].borders, std::set<std::int32_t>{7});
    EXPECT_EQ(g_RegionTable[7].borders, std::set<std::int32_t>{4});
    EXPECT_EQ(a.links, (std::vector<const AreaLink*>{&g_AreaLinkTable[0], &g_AreaLinkTable[1]}));
    EXPECT_EQ(b.links, (std::vector<const AreaLink*>{&g_AreaLinkTable[0], &g_AreaLinkTable[2]}));
}

TEST_F(PlaceRecordTest, FindLinkFollowsAnExitFromEitherSide) {
    CAreaData& a = Area(1, 4);
    CAreaData& b = Area(2, 4);
    LinkAreas(a, g_AreaLinkTable[0], 100, 3, b, 5, 0);
    LinkAreas(a, g_AreaLinkTable[1], 101, 3, a, 3, 0);  // never reached: exit 3 of a already links
    LinkAreas(b, g_AreaLinkTable[2], 102, 7, b, 7, 0);

    struct Case {
        const CAreaData* area;
        std::int32_t exit;
        std::int32_t linkId, to, toExit;
    };
    // Exit 5 of b finds link 100 from its far end and leads back to area 1, exit 3. Link 102 joins
    // exit 7 of b to itself, so both ends are the same.
    for (const Case& c : {Case{&a, 3, 100, 2, 5}, Case{&b, 5, 100, 1, 3}, Case{&b, 7, 102, 2, 7}}) {
        const std::optional<LinkEnd> found = c.area->FindLink(c.exit);
        ASSERT_TRUE(found.has_value()) << "exit " << c.exit;
        EXPECT_EQ(found->linkId, c.linkId);
        EXPECT_EQ(found->area, c.to);
        EXPECT_EQ(found->point, c.toExit);
    }
    EXPECT_FALSE(a.FindLink(4).has_value());
    EXPECT_FALSE(CAreaData{}.FindLink(0).has_value());
}

TEST(FieldDataTest, FindAttributeGivesTheFirstOfAKind) {
    const CFieldData field("forest", 3, {{5, 10, 0}, {9, 20, 1}, {5, 30, 2}});
    // A kind the field lacks gives null, so this stops the test before the result is dereferenced.
    ASSERT_NE(field.FindAttribute(5), nullptr);
    EXPECT_EQ(field.FindAttribute(5)->value, 10);
    EXPECT_EQ(field.FindAttribute(9)->flag, 1);
    EXPECT_EQ(field.FindAttribute(6), nullptr);
}

TEST_F(PlaceRecordTest, ARegionRowNamesTheAreaOrTheWholeRegionByItsState) {
    test::RowDrawingRig rig;
    g_AreaTable[5].name = "ab";
    CRegionData& region = g_RegionTable[1];
    region.name = "R";
    const auto glyphCount = [&](std::uint32_t state) { return rig.Draw(region, state, 0xff102030)[0xff102030].size(); };
    EXPECT_EQ(glyphCount(0), 1u);
    EXPECT_EQ(rig.ShapesIn(kRowMarkerColour), 2);
    EXPECT_EQ(glyphCount(0x70000), 1u);  // only the low 16 bits are the state
    EXPECT_EQ(glyphCount(5), 1u + 4);    // "～ ab ～"
    // The measured count serves as the baseline for the cases below, which check just the two
    // glyphs a prefix adds. With both prefix bits set, neither prefix appears.
    const std::size_t wholeRegion = glyphCount(600);
    EXPECT_GE(wholeRegion, 1u + 2);  // "全域　"
    EXPECT_EQ(glyphCount(600 | 0x1000), wholeRegion + 2);  // "野外" first
    EXPECT_EQ(glyphCount(700 | 0x2000), wholeRegion + 2);  // "暗所" first
    EXPECT_EQ(glyphCount(600 | 0x3000), wholeRegion);
    // The prefix bits are not removed before the area lookup: 0x1005 counts as 4101 and not as
    // area 5, so the row shows the whole region with "野外".
    EXPECT_EQ(glyphCount(0x1005), wholeRegion + 2);  // 4101 is no area number
}

}  // namespace
}  // namespace qm
