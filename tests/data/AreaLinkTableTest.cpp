// The area links as start-up writes them: the stated counts of move points,
// one-way and cross-region links, the region blocks, the rows given in full,
// the maze's shared ends, the tower's stairs, the areas' link lists, FindLink
// and the region neighbour table the links make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/AreaData.h"
#include "support/CatalogueFixture.h"

namespace qm {
namespace area_link_table_test {

// The id is used directly as the index, so it must be one the table has.
const CAreaData& Area(std::int32_t id) { return g_AreaTable[static_cast<std::size_t>(id)]; }
// Returns the slot itself and not a copy. That matters because the areas' link lists are compared
// by address with pointers taken from here.
const AreaLink& Link(std::int32_t id) { return g_AreaLinkTable[static_cast<std::size_t>(id)]; }
std::int32_t RegionOf(std::int32_t area) { return Area(area).region; }
// Needs the area table filled as well as the links, since the region is kept on the area. Link 13
// joins area 8 of region 10 to area 13 of region 1, so it crosses.
bool Crosses(const AreaLink& link) { return RegionOf(link.areaA) != RegionOf(link.areaB); }

// Fills the tables once for the whole suite. The tests only read them, so one set-up serves all
// and their order does not matter.
class AreaLinkTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Has to come before the Init calls, which write to global tables; taken later, it could
        // not hold their earlier state.
        saved_ = std::make_unique<test::CatalogueSnapshot>();
        InitRegionTriples();
        InitRegionTable();
        InitAreaTable();
    }
    // Ends the snapshot's life as the suite is left. A static member would otherwise last until
    // the program exits.
    static void TearDownTestSuite() { saved_.reset(); }

    // Points to the slots in use, in ascending id order. Several tests rely on that order, to
    // compare id lists as they come or to meet the lowest id first.
    static std::vector<const AreaLink*> Written() {
        std::vector<const AreaLink*> links;
        for (int id = 0; id < kAreaLinkCount; ++id) links.push_back(&Link(id));
        return links;
    }

private:
    static inline std::unique_ptr<test::CatalogueSnapshot> saved_;
};

TEST_F(AreaLinkTable, IdsZeroTo773AreWrittenAndTheOtherSlotsStayZero) {
    // Checked fatally because the loop visits every index up to 1023. Of the 1024 slots 774 are in
    // use and 250 are spare.
    ASSERT_EQ(g_AreaLinkTable.size(), 1024u);
    for (int id = 0; id < 1024; ++id) {
        const AreaLink& link = Link(id);
        if (id < kAreaLinkCount) {
            EXPECT_EQ(link.id, id);
            // This also sets a written link apart from a spare slot. Link 0 has id 0 too, but no
            // written link can have area 0 at both ends.
            EXPECT_NE(link.areaA, link.areaB) << "link " << id << " joins an area to itself";
            EXPECT_LT(link.pointA, kMovePointCount) << id;
            EXPECT_LT(link.pointB, kMovePointCount) << id;
            EXPECT_GE(link.pointA, 0) << id;
            EXPECT_GE(link.pointB, 0) << id;
            continue;
        }
        EXPECT_EQ(link.id, 0);
        EXPECT_EQ(link.areaA, 0);
        EXPECT_EQ(link.areaB, 0);
        EXPECT_EQ(link.pointA + link.pointB + link.oneWay, 0);
    }
}

TEST_F(AreaLinkTable, MovePointCountsAreAsDesigned) {
    std::map<std::int32_t, int> pointA, pointB;
    for (const AreaLink* link : Written()) {
        ++pointA[link->pointA];
        ++pointB[link->pointB];
    }
    // The counts add up to 774, one point A for each link. The three links with point A 0 are 0,
    // 293 and 770.
    EXPECT_EQ(pointA, (std::map<std::int32_t, int>{{0, 3}, {1, 356}, {2, 244}, {3, 103}, {4, 39}, {5, 21}, {6, 7},
                                                   {7, 1}}));
    // Again 774 in all. The single arrival at point 6 is link 770, into area 551.
    EXPECT_EQ(pointB, (std::map<std::int32_t, int>{{0, 617}, {1, 119}, {2, 21}, {3, 13}, {4, 2}, {5, 1}, {6, 1}}));
}

TEST_F(AreaLinkTable, SixtyFiveLinksAreOneWay) {
    // The maze doors, 362 to 422, are 61 of the 65, and 36, 157, 360 and 770 make up the rest.
    // Link 361 is missing because it joins the hall, area 270, to area 587 both ways.
    std::vector<std::int32_t> expected = {36, 157, 360};
    for (std::int32_t id = 362; id <= 422; ++id) expected.push_back(id);
    expected.push_back(770);
    std::vector<std::int32_t> oneWay;
    for (const AreaLink* link : Written())
        if (link->oneWay != 0) oneWay.push_back(link->id);
    EXPECT_EQ(oneWay.size(), 65u);
    EXPECT_EQ(oneWay, expected);
}

// id, area A, point A, area B, point B: every link that joins two regions,
// and the other rows the design gives in full.
struct GivenRow {
    std::int32_t id, areaA, pointA, areaB, pointB;
    // A row with five values therefore claims a two-way link; one-way rows carry a sixth.
    std::uint8_t oneWay = 0;
};

// Must be complete and in ascending id order, because its ids are compared as a list with the
// crossing links found in the table. A new link between regions needs a row here.
constexpr GivenRow kCrossRegion[] = {
    {4, 0, 4, 5, 0},       {5, 0, 5, 101, 0},     {6, 0, 6, 309, 0},     {13, 8, 2, 13, 0},     {18, 12, 3, 26, 0},
    {19, 13, 1, 64, 0},    {20, 13, 2, 15, 0},    {43, 30, 1, 35, 0},    {47, 33, 1, 37, 0},    {48, 34, 1, 84, 0},
    {53, 35, 2, 51, 0},    {61, 42, 1, 318, 2},   {87, 61, 1, 63, 0},    {88, 61, 2, 62, 0},    {96, 68, 2, 226, 0},
    {98, 69, 2, 71, 0},    {99, 70, 2, 72, 0},    {101, 570, 1, 225, 0}, {135, 100, 1, 305, 0}, {148, 107, 2, 116, 0},
    {149, 108, 1, 110, 0}, {150, 109, 2, 138, 0}, {162, 117, 1, 125, 0}, {165, 120, 1, 153, 0}, {170, 124, 2, 196, 0},
    {171, 125, 1, 127, 0}, {214, 155, 2, 163, 0}, {223, 161, 2, 209, 0}, {278, 204, 1, 207, 0}, {280, 206, 2, 208, 0},
    {286, 211, 1, 220, 0}, {294, 218, 1, 443, 0}, {298, 221, 3, 291, 0}, {311, 232, 2, 236, 0}, {313, 234, 1, 270, 0},
    {446, 311, 2, 332, 0}, {453, 316, 2, 318, 0}, {479, 331, 1, 333, 0}, {488, 338, 2, 343, 0}, {492, 340, 1, 346, 0},
    {494, 341, 2, 370, 0}, {512, 343, 2, 345, 0}, {514, 344, 1, 359, 0}, {538, 378, 1, 381, 0}, {541, 381, 2, 383, 0},
    {542, 381, 3, 430, 0},
};

// These rows stay inside one region and are only looked up by id, so the list may be partial and
// in any order.
constexpr GivenRow kOtherGivenRows[] = {
    {0, 0, 0, 1, 0},      {1, 0, 1, 2, 0},         {2, 0, 2, 3, 0},         {3, 0, 3, 4, 0},
    {36, 25, 1, 21, 2, 1}, {157, 115, 1, 110, 2, 1}, {293, 218, 0, 219, 1},  {360, 270, 1, 271, 0, 1},
    {361, 270, 2, 587, 0}, {609, 443, 1, 444, 0},    {619, 448, 4, 449, 2},   {769, 543, 1, 551, 0},
    {770, 589, 0, 551, 6, 1}, {771, 545, 1, 546, 0}, {772, 546, 1, 547, 0},   {773, 547, 1, 548, 0},
};

TEST_F(AreaLinkTable, RowsGivenInFullAreExact) {
    std::vector<GivenRow> rows(std::begin(kCrossRegion), std::end(kCrossRegion));
    rows.insert(rows.end(), std::begin(kOtherGivenRows), std::end(kOtherGivenRows));
    for (const GivenRow& row : rows) {
        // Puts the link id on each failure below, as the checks themselves carry no message.
        SCOPED_TRACE(row.id);
        const AreaLink& link = Link(row.id);
        EXPECT_EQ(link.areaA, row.areaA);
        EXPECT_EQ(link.pointA, row.pointA);
        EXPECT_EQ(link.areaB, row.areaB);
        EXPECT_EQ(link.pointB, row.pointB);
        EXPECT_EQ(link.oneWay, row.oneWay);
    }
}

TEST_F(AreaLinkTable, OnlyTheFortySixGivenLinksCrossRegionsAllTwoWay) {
    std::vector<std::int32_t> crossing, given;
    for (const AreaLink* link : Written())
        if (Crosses(*link)) {
            crossing.push_back(link->id);
            EXPECT_EQ(link->oneWay, 0) << link->id;
        }
    for (const GivenRow& row : kCrossRegion) given.push_back(row.id);
    // Equal lists show both that no other link crosses and that each of the 46 does.
    EXPECT_EQ(crossing, given);
}

TEST_F(AreaLinkTable, LinksComeInRegionBlocks) {
    // A block goes by the region of area A, so a crossing link sits with the region it starts
    // from: link 13 lies in region 10's block, 7 to 18. Regions 18 and 38 have two blocks each.
    const struct {
        std::int32_t region, first, last;
    } blocks[] = {{0, 0, 6},       {10, 7, 18},     {1, 19, 24},     {11, 25, 36},    {12, 37, 48},
                  {2, 49, 53},     {13, 54, 71},    {14, 72, 88},    {15, 89, 99},    {3, 100, 104},
                  {16, 105, 117},  {17, 118, 135},  {18, 136, 150},  {19, 151, 157},  {20, 158, 170},
                  {4, 171, 178},   {21, 179, 190},  {22, 191, 207},  {23, 208, 227},  {24, 228, 237},
                  {25, 238, 250},  {26, 251, 262},  {27, 263, 280},  {28, 281, 294},  {5, 295, 299},
                  {29, 300, 313},  {31, 314, 325},  {30, 326, 359},  {32, 360, 422},  {33, 423, 435},
                  {46, 436, 453},  {47, 454, 478},  {18, 479, 479},  {34, 480, 494},  {35, 495, 510},
                  {6, 511, 514},   {38, 515, 516},  {36, 517, 524},  {37, 525, 539},  {7, 540, 542},
                  {39, 543, 559},  {38, 560, 574},  {40, 575, 593},  {41, 594, 608},  {42, 609, 770},
                  {45, 771, 773}};
    // Regions whose links need not ascend by area A. Only the order check is waived for them; the
    // region check still applies.
    const std::set<std::int32_t> fallingBack = {3, 23, 30, 32, 34, 40};
    std::int32_t next = 0;
    for (const auto& block : blocks) {
        SCOPED_TRACE(block.region);
        // Allows no gap and no overlap: region 0 ends at link 6, so region 10 must start at 7.
        EXPECT_EQ(block.first, next);
        next = block.last + 1;
        for (std::int32_t id = block.first; id <= block.last; ++id) {
            EXPECT_EQ(RegionOf(Link(id).areaA), block.region) << "link " << id;
            // The first link of a block has no predecessor within it, so comparing starts at the
            // second. This also keeps link 0 from asking for id -1.
            if (id > block.first && !fallingBack.contains(block.region)) {
                EXPECT_GE(Link(id).areaA, Link(id - 1).areaA) << "link " << id;
            }
        }
    }
    EXPECT_EQ(next, kAreaLinkCount);
}

TEST_F(AreaLinkTable, EveryAreaListsTheLinksTouchingItInIdOrder) {
    const std::set<std::int32_t> unlinked = {235, 361, 362, 363, 364, 559, 573, 575};
    for (std::int32_t id = 0; id < kPlaceCount; ++id) {
        std::vector<const AreaLink*> touching;
        // Looks at written links only. Spare slots hold area 0 at both ends and would otherwise
        // count as links of that area.
        for (const AreaLink* link : Written())
            if (link->areaA == id || link->areaB == id) touching.push_back(link);
        // Compares pointers, not contents, so an area must list the table's own slots, in id order
        // and without repeats.
        EXPECT_EQ(Area(id).links, touching) << "area " << id;
        // From area 593 on, an area may be linked or not; the comparison above is the only check
        // there.
        if (id < 593) {
            EXPECT_EQ(touching.empty(), unlinked.contains(id)) << "area " << id;
        }
    }
}

TEST_F(AreaLinkTable, OnlyTheMazeSharesEnds) {
    // Each link is filed under both of its ends, even when it is one-way. An end that collects two
    // or more ids is shared.
    std::map<std::pair<std::int32_t, std::int32_t>, std::vector<std::int32_t>> ends;
    for (const AreaLink* link : Written()) {
        ends[{link->areaA, link->pointA}].push_back(link->id);
        ends[{link->areaB, link->pointB}].push_back(link->id);
    }
    int shared = 0;
    int roomsReceivingSeveral = 0;
    for (const auto& [end, links] : ends) {
        if (links.size() < 2) continue;
        SCOPED_TRACE(end.first);
        ++shared;
        EXPECT_EQ(RegionOf(end.first), 32);
        // Link 360 leaves the hall here, and 362, 416, 421 and 422 arrive, one from each of the
        // four rooms counted at the foot of this test.
        if (end.first == 270) {
            EXPECT_EQ(end.second, 1);
            EXPECT_EQ(links, (std::vector<std::int32_t>{360, 362, 416, 421, 422}));
            continue;
        }
        EXPECT_EQ(end.second, 0);
        EXPECT_LE(links.size(), 6u);
        ++roomsReceivingSeveral;
    }
    // The hall's point 1 and point 0 of 18 rooms make the 19.
    EXPECT_EQ(shared, 19);
    EXPECT_EQ(roomsReceivingSeveral, 18);

    // A room's doors lead one way to point 0 of another room, or back to the hall.
    for (std::int32_t id = 362; id <= 422; ++id) {
        const AreaLink& door = Link(id);
        EXPECT_GE(door.pointA, 1) << id;
        EXPECT_LE(door.pointA, 4) << id;
        EXPECT_EQ(door.pointB, door.areaB == 270 ? 1 : 0) << id;
    }
    for (std::int32_t room : {271, 276, 281, 286}) {
        const auto toHall = std::ranges::count_if(Written(), [room](const AreaLink* link) {
            return link->areaA == room && link->areaB == 270;
        });
        EXPECT_EQ(toHall, 1) << room;
    }
}

TEST_F(AreaLinkTable, FindLinkFollowsTheFirstLinkOfAnEnd) {
    // Each case names one end and expects the link id with the opposite end. Direction plays no
    // part: link 36 runs one way from area 25 to 21, yet it is found from 21, so a caller that
    // cares must look at oneWay itself. At the hall's shared end the lowest of five ids, 360, is
    // expected.
    const struct {
        const char* what;
        std::int32_t area, point;
        std::optional<LinkEnd> found;
    } cases[] = {
        {"the first village's way out", 0, 4, LinkEnd{4, 5, 0}},
        {"back from the first field", 5, 0, LinkEnd{4, 0, 4}},
        {"the maze hall's shared end", 270, 1, LinkEnd{360, 271, 0}},
        {"a one-way link from its far end", 21, 2, LinkEnd{36, 25, 1}},
        {"the third stair of floor 5", 448, 4, LinkEnd{619, 449, 2}},
        {"the mine shelter's far end", 318, 2, LinkEnd{61, 42, 1}},
        {"the roof back to the arena", 551, 6, LinkEnd{770, 589, 0}},
        {"a point without a link", 1, 1, std::nullopt},
        {"an area without links", 235, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<LinkEnd> found = Area(c.area).FindLink(c.point);
        // Both must agree before anything is dereferenced; after this, an empty result means the
        // case expected none.
        ASSERT_EQ(found.has_value(), c.found.has_value());
        if (!found) continue;
        EXPECT_EQ(found->linkId, c.found->linkId);
        EXPECT_EQ(found->area, c.found->area);
        EXPECT_EQ(found->point, c.found->point);
    }
    // A room's point 0 gives the lowest link that arrives there.
    for (std::int32_t room = 271; room <= 290; ++room) {
        // Written() ascends, so the first match is the lowest. For room 271 that is link 360, the
        // way in from the hall, ahead of every door.
        std::int32_t lowest = -1;
        for (const AreaLink* link : Written())
            if (link->areaB == room && link->pointB == 0 && lowest < 0) lowest = link->id;
        ASSERT_TRUE(Area(room).FindLink(0).has_value()) << room;
        EXPECT_EQ(Area(room).FindLink(0)->linkId, lowest) << room;
    }
}

TEST_F(AreaLinkTable, TheTowerClimbsFloorByFloor) {
    // Sorting the two areas files a link under the same pair whichever of them is its area A.
    std::map<std::pair<std::int32_t, std::int32_t>, int> pairs;
    for (const AreaLink* link : Written())
        ++pairs[{std::min(link->areaA, link->areaB), std::max(link->areaA, link->areaB)}];
    std::map<std::pair<std::int32_t, std::int32_t>, int> severalLinks;
    for (const auto& [pair, count] : pairs)
        if (count >= 4) severalLinks[pair] = count;
    // Pairs joined by at least four links. Areas 49 and 50 lie outside the tower; the others are
    // adjoining floors, such as 448 and 449 for floors 5 and 6.
    const std::map<std::pair<std::int32_t, std::int32_t>, int> expected = {
        {{49, 50}, 4},   {{448, 449}, 4}, {{457, 458}, 4}, {{468, 469}, 4},
        {{477, 478}, 4}, {{488, 489}, 4}, {{519, 520}, 6}};
    EXPECT_EQ(severalLinks, expected);

    for (std::int32_t floor = 1; floor <= 100; ++floor) {
        SCOPED_TRACE(floor);
        // Floor 1 is area 444 and floor 100 is area 543.
        const std::int32_t area = 443 + floor;
        std::vector<std::int32_t> arrivals;
        for (const AreaLink* link : Area(area).links) {
            // Stairs are stored from the lower floor to the upper, so a floor is area A of its
            // links up and area B of its links from below.
            const bool up = link->areaA == area;
            const std::int32_t other = up ? link->areaB : link->areaA;
            // The top floor leads to area 551, not 544, so it is dealt with before the general
            // rule.
            if (floor == 100 && up) {
                EXPECT_EQ(other, 551);
                continue;
            }
            EXPECT_EQ(other, up ? area + 1 : (floor == 1 ? 443 : area - 1));
            if (!up) arrivals.push_back(link->pointB);
        }
        // Floor 6 is reached by links 617 to 620, which must arrive at points 0 to 3 in turn; link
        // 619 arrives at point 2.
        for (std::size_t stair = 0; stair < arrivals.size(); ++stair)
            EXPECT_EQ(arrivals[stair], static_cast<std::int32_t>(stair));  // points 0, 1, 2, ... in turn
    }
    // Ties the numbering to the data: 443 + 5 = 448 must be the area named as floor 5.
    EXPECT_EQ(Area(448).name, "５階");
    const std::vector<std::int32_t> fromFloor5 = {Link(617).pointA, Link(618).pointA, Link(619).pointA,
                                                  Link(620).pointA};
    EXPECT_EQ(fromFloor5, (std::vector<std::int32_t>{2, 3, 4, 5}));
}

TEST_F(AreaLinkTable, RegionNeighboursAreTheOnesThePublishedTableLists) {
    // The lists are symmetric and hold 46 different pairs, as many as there are crossing links. A
    // new link between two regions not yet joined changes both of their rows.
    const std::map<std::int32_t, std::set<std::int32_t>> expected = {
        {0, {10, 18, 46}},   {1, {10, 11, 15}},  {2, {12, 14}},         {3, {15, 29}},          {4, {20, 21}},
        {5, {28, 33}},       {6, {34, 36, 38}},  {7, {37, 39, 41}},     {10, {0, 1, 12}},       {11, {1}},
        {12, {2, 10, 13, 17}}, {13, {12, 47}},   {14, {2, 25, 26}},     {15, {1, 3, 16, 29}},   {16, {15}},
        {17, {12, 46}},      {18, {0, 19, 20, 22, 34}}, {19, {18}},     {22, {18}},             {20, {4, 18, 23, 27}},
        {21, {4}},           {23, {20, 24, 28}}, {24, {23}},            {25, {14}},             {26, {14}},
        {27, {20, 30, 40}},  {28, {5, 23, 42}},  {29, {3, 15, 31, 32}}, {30, {27}},             {40, {27}},
        {31, {29}},          {32, {29}},         {33, {5}},             {34, {6, 18, 35, 37, 46}}, {35, {34}},
        {36, {6}},           {38, {6}},          {37, {7, 34}},         {39, {7}},              {41, {7}},
        {42, {28}},          {46, {0, 17, 34, 47}}, {47, {13, 46}}};
    for (std::int32_t row = 0; row < kRegionCount; ++row) {
        // A region without an entry must have no neighbours. Region 45 is one: it has links 771 to
        // 773, but none of them crosses.
        const auto listed = expected.find(row);
        const std::set<std::int32_t> neighbours = listed == expected.end() ? std::set<std::int32_t>{} : listed->second;
        EXPECT_EQ(g_RegionTable[static_cast<std::size_t>(row)].borders, neighbours) << "region " << row;
    }
}

}  // namespace area_link_table_test
}  // namespace qm
