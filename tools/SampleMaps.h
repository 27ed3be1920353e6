#pragma once
// The sample map-data files make_sample_data writes: plain maps drawn with the
// sample chip sheets, enough to walk the village exterior and see the tile
// layers, the roofs over the houses, water and a dark cave, and to meet the
// grounds that do something to the units on them.
#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

#include "MapDataWriter.h"

namespace qm::tools {

namespace sample_chips {
// Chip = sheet * 256 + row * 16 + column; kinds as the chip-to-terrain table reads them.
inline constexpr std::int32_t kGround = 0x11;            // sheet 0, bare ground: floor
inline constexpr std::int32_t kMeadow = 0x21;            // sheet 0, grass
inline constexpr std::int32_t kSand = 0x51;              // sheet 0, sand
inline constexpr std::int32_t kBushes = 0x71;            // sheet 0, bushes
inline constexpr std::int32_t kPath = 256 + 0x22;        // sheet 1, floor
inline constexpr std::int32_t kWallFace = 0xf2;          // sheet 0, wall side
inline constexpr std::int32_t kRock = 0xfa;              // sheet 0, impassable
inline constexpr std::int32_t kWater = 6 * 256 + 0x11;   // sheet 6, animated water
inline constexpr std::int32_t kRoof = 2 * 256 + 0x35;    // sheet 2, drawn on the upper layer
inline constexpr std::int32_t kTreeTop = 3 * 256 + 0x47; // sheet 3, upper layer
inline constexpr std::int32_t kVines = 3 * 256 + 0xb1;   // sheet 3, vines
inline constexpr std::int32_t kChurchFloor = 4 * 256 + 0x12;
inline constexpr std::int32_t kField = 5 * 256 + 0x23;
inline constexpr std::int32_t kBurningWater = 6 * 256 + 0xa0;  // sheet 6, burning water
inline constexpr std::int32_t kGeyser = 6 * 256 + 0xc0;  // sheet 6, a geyser
inline constexpr std::int32_t kLava = 7 * 256 + 0x10;    // sheet 7, animated lava
inline constexpr std::int32_t kColdLava = 7 * 256 + 0x60;  // sheet 7, cold lava
inline constexpr std::int32_t kCaveFloor = 8 * 256 + 0x31;
inline constexpr std::int32_t kCaveRock = 8 * 256 + 0xf9;
inline constexpr std::int32_t kSnow = 9 * 256 + 0x21;    // sheet 9, snow
inline constexpr std::int32_t kIce = 9 * 256 + 0x71;     // sheet 9, ice
}  // namespace sample_chips

// A rectangle of tiles as a block of `type`, its target the rectangle's centre.
inline MapFileBlock SampleBlock(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                                std::int32_t type) {
    return {left, right, top, bottom, 0, 0, 0, 0, (left + right) * 16, (top + bottom) * 16, -1, type};
}

// A walker is stopped by a block on any of the nine tiles round its own, so
// it keeps a tile clear of every block and cannot pass between two blocks
// with fewer free tiles than this between them.
inline constexpr std::int32_t kSampleWalkerGap = 3;

// The free tiles between two blocks' rectangles: the larger of the gaps
// across and down (0 when they touch or overlap).
inline std::int32_t SampleTilesBetween(const MapFileBlock& a, const MapFileBlock& b) {
    const std::int32_t across = std::max({0, b.left - a.right, a.left - b.right});
    const std::int32_t down = std::max({0, b.top - a.bottom, a.top - b.bottom});
    return std::max(across, down);
}

// Blocks of one type that stand closer than a walker can pass between share
// a link (numbered from 0 in the order of each group's first block; a block
// with no such neighbour keeps none). A unit that meets one of them then goes
// round the whole group, away from its middle, instead of sliding along one
// into the other and standing for good in the gap between them.
inline void LinkNeighbouringBlocks(MapDataWriter& map) {
    const std::vector<MapFileBlock>& blocks = map.Blocks();
    std::vector<std::size_t> group(blocks.size());
    std::iota(group.begin(), group.end(), std::size_t{0});
    const auto root = [&group](std::size_t n) {
        while (group[n] != n) n = group[n] = group[group[n]];
        return n;
    };
    for (std::size_t a = 0; a < blocks.size(); ++a)
        for (std::size_t b = a + 1; b < blocks.size(); ++b)
            if (blocks[a].type == blocks[b].type && SampleTilesBetween(blocks[a], blocks[b]) < kSampleWalkerGap)
                group[root(b)] = root(a);
    std::vector<std::int32_t> linkOf(blocks.size(), -1);
    std::int32_t next = 0;
    for (std::size_t n = 0; n < blocks.size(); ++n) {
        const std::size_t r = root(n);
        bool shared = false;
        for (std::size_t m = 0; m < blocks.size() && !shared; ++m) shared = m != n && root(m) == r;
        if (!shared) continue;
        if (linkOf[r] < 0) linkOf[r] = next++;
        map.SetBlockLink(n, linkOf[r]);
    }
}

// Links the neighbouring blocks of every map in a list of sample maps.
inline void LinkNeighbouringBlocks(std::vector<std::pair<std::int32_t, MapDataWriter>>& maps) {
    for (auto& [number, map] : maps) LinkNeighbouringBlocks(map);
}

// A map ringed by a border of `border` chips on layer 0 with its edge blocked.
inline MapDataWriter SampleGround(std::int32_t width, std::int32_t height, std::int32_t ground, std::int32_t border) {
    MapDataWriter map(width, height);
    map.Fill(0, 0, 0, width, height, border);
    map.Fill(0, 1, 1, width - 1, height - 1, ground);
    return map;
}

// Something that stands in the way, tiles left <= x < right, top <= y <
// bottom: `chip` on the lower layer, blocked (type 3).
inline void SampleObstacle(MapDataWriter& map, std::int32_t left, std::int32_t top, std::int32_t right,
                           std::int32_t bottom, std::int32_t chip) {
    map.Fill(0, left, top, right, bottom, chip);
    map.AddBlock(SampleBlock(left, top, right, bottom, 3));
}

// A village building's room, one screen at the normal zoom (32 x 24, so the
// view never shows past its walls): `floor` inside a border of `wall`, the
// door (point 0, where the village's door leads in) in the middle of the
// bottom row inside the wall.
inline constexpr std::int32_t kSampleRoomDoorX = 16, kSampleRoomDoorY = 22;
inline MapDataWriter SampleRoom(std::int32_t floor, std::int32_t wall) {
    MapDataWriter room = SampleGround(32, 24, floor, wall);
    room.AddMovePoint(0, kSampleRoomDoorX, kSampleRoomDoorY);
    return room;
}

// A house: walls on the lower layer, its roof on the upper layer one row
// higher (units walking behind it pass under the roof), blocked below the roof.
inline void SampleHouse(MapDataWriter& map, std::int32_t left, std::int32_t top, std::int32_t width,
                        std::int32_t height) {
    using namespace sample_chips;
    map.Fill(0, left, top, left + width, top + height, kWallFace);
    map.Fill(1, left, top - 1, left + width, top + height - 1, kRoof);
    map.AddBlock(SampleBlock(left, top, left + width, top + height, 3));
}

// The hill's chest: its number is the place flag that keeps it opened, and
// the hill's script gives what it holds.
inline constexpr std::int32_t kSampleHillChest = 3;
// The coast's chest: the coast's script gives the sword it holds.
inline constexpr std::int32_t kSampleCoastChest = 5;
// The first field's river: how many rows its blocks run on past the map's
// top and bottom edges (rows 1 to 15 and 19 to 34 lie on the map: 16 rows
// each way puts each block's middle on the edge); its geyser's tile.
inline constexpr std::int32_t kSampleRiverBeyond = 16;
inline constexpr std::int32_t kSampleGeyserX = 29, kSampleGeyserY = 8;

inline std::vector<std::pair<std::int32_t, MapDataWriter>> SampleMaps() {
    using namespace sample_chips;
    std::vector<std::pair<std::int32_t, MapDataWriter>> maps;

    // 000 the village exterior: four houses with roofs, a pond, trees, paths
    // and the seven points, numbered as the game's links join them: 0 to 3
    // the doors of the church, farm, workshop and record room, 4 the south
    // road to the first field, 5 and 6 the west and east roads.
    MapDataWriter village = SampleGround(40, 30, kGround, kRock);
    village.Fill(0, 19, 1, 21, 29, kPath);
    village.Fill(0, 1, 14, 39, 16, kPath);
    SampleHouse(village, 4, 4, 6, 4);
    SampleHouse(village, 13, 4, 5, 4);
    SampleHouse(village, 22, 4, 6, 4);  // three tiles clear of its neighbours
    SampleHouse(village, 32, 8, 4, 4);  // three tiles clear of the east edge
    village.Fill(0, 26, 19, 33, 25, kWater);
    village.AddBlock(SampleBlock(26, 19, 33, 25, 0));
    for (std::int32_t x = 3; x < 16; x += 3) {
        village.SetCell(1, x, 21, kTreeTop);
        village.SetCell(1, x, 24, kTreeTop);
    }
    // A door is the tile below the one under its house's wall, and the west
    // road starts a tile in from the rock: the party arrives standing around
    // the point, a member a tile left of it and two a tile above it, and a
    // member put inside a wall or the border never walks out.
    village.AddMovePoint(0, 7, 9);
    village.AddMovePoint(1, 15, 9);
    village.AddMovePoint(2, 27, 9);
    village.AddMovePoint(3, 34, 13);
    village.AddMovePoint(4, 20, 28);
    village.AddMovePoint(5, 2, 15);
    village.AddMovePoint(6, 38, 15);
    maps.emplace_back(0, village);

    // 001 the church: one room, the altar against the north wall (the
    // priest stands before it), a carpet from the door up to it.
    MapDataWriter church = SampleRoom(kChurchFloor, kWallFace);
    church.Fill(0, 15, 5, 18, 22, kPath);
    SampleObstacle(church, 14, 2, 18, 4, kRock);
    maps.emplace_back(1, church);

    // 005 the first field: open ground, a river and a lava pool; the west
    // road back to the village (0), the east road to the hill (1), the south
    // road to the coast (2) and a gathering point. The river is two water
    // blocks with the ford between them. A unit that meets a block goes
    // round the end away from the block's middle, so each block runs on past
    // the map's edge as far as it lies on the map (the river flows on beyond
    // it): its middle is on the edge, and from anywhere beside the river the
    // way round is by the ford, never to the edge, where a unit would stand
    // for good. (One link for both blocks would put their one middle at the
    // ford and send every unit away from it, to the edge.) West of the river
    // lie the roads the party takes and its first fights; east of it, off
    // the road from the ford to the east road (rows 15 to 20), the grounds
    // that do something to a unit: north a meadow with bushes, a thicket of
    // vines and a geyser, sand and a snowfield with a sheet of ice; south
    // burning water and the lava pool in its crust of cold lava, the crust
    // and the pool one block, so that walking goes round them (hot and cold
    // lava kill a party that only follows the view and strays in).
    MapDataWriter field = SampleGround(48, 36, kField, kRock);
    field.Fill(0, 22, 1, 25, 35, kWater);
    field.AddBlock(SampleBlock(22, -kSampleRiverBeyond, 25, 16, 0));
    field.AddBlock(SampleBlock(22, 19, 25, 35 + kSampleRiverBeyond, 0));
    field.Fill(0, 22, 16, 25, 19, kPath);  // the ford
    field.Fill(0, 26, 2, 36, 15, kMeadow);
    field.Fill(0, 30, 3, 34, 7, kBushes);
    field.Fill(0, 32, 9, 35, 13, kVines);
    field.SetCell(0, kSampleGeyserX, kSampleGeyserY, kGeyser);
    field.Fill(0, 36, 2, 47, 8, kSand);
    field.Fill(0, 36, 8, 47, 15, kSnow);
    field.Fill(0, 39, 10, 44, 14, kIce);
    field.Fill(0, 27, 24, 33, 31, kBurningWater);
    field.Fill(0, 35, 23, 44, 32, kColdLava);
    field.Fill(0, 36, 24, 42, 30, kLava);
    field.AddBlock(SampleBlock(35, 23, 44, 32, 0));
    field.AddMovePoint(0, 2, 18);
    field.AddMovePoint(1, 46, 18);
    field.AddMovePoint(2, 10, 34);
    field.AddGatheringPoint(8, 8);
    // Three enemies in the south-west corner, away from the road between the
    // two exits, and one across the river.
    field.AddEnemy(0, 6, 32);
    field.AddEnemy(1, 9, 33);
    field.AddEnemy(2, 12, 32);
    maps.emplace_back(5, field);

    // 006 the hill: rocks scattered over grass, two enemies and a chest; the
    // west road back to the first field (0), the east road on (1). Two pairs
    // of rocks stand a row apart: each pair shares a link (below).
    MapDataWriter hill = SampleGround(40, 40, kMeadow, kRock);
    // Every rock stands three tiles clear of the map's edges, so that a
    // walker passes between it and the edge (the edge is a block of its own).
    for (std::int32_t n = 0; n < 12; ++n) {
        const std::int32_t x = std::min(4 + n * 7 % 32, 40 - 1 - kSampleWalkerGap - 2), y = 4 + n * 11 % 32;
        hill.Fill(0, x, y, x + 2, y + 2, kRock);
        hill.AddBlock(SampleBlock(x, y, x + 2, y + 2, 3));
    }
    hill.AddMovePoint(0, 2, 20);
    hill.AddMovePoint(1, 37, 20);
    hill.AddEnemy(1, 24, 9);
    hill.AddEnemy(0, 30, 30);
    hill.AddChest(kSampleHillChest, 14, 24);
    maps.emplace_back(6, hill);

    // 007 the coast path: sand-coloured ground along the sea; in from the
    // field's south road at the top (0), on to the lake (1) and the plain (2).
    MapDataWriter coast = SampleGround(40, 30, kField, kRock);
    coast.Fill(0, 1, 22, 39, 29, kWater);
    coast.AddBlock(SampleBlock(1, 22, 39, 29, 0));
    coast.AddMovePoint(0, 20, 2);
    coast.AddMovePoint(1, 2, 16);
    coast.AddMovePoint(2, 37, 16);
    coast.AddEnemy(2, 12, 12);
    coast.AddChest(kSampleCoastChest, 30, 8);
    maps.emplace_back(7, coast);

    // 074 a dark cave: the lights of the objects are all that shows.
    MapDataWriter cave = SampleGround(40, 30, kCaveFloor, kCaveRock);
    cave.Fill(0, 12, 8, 16, 22, kCaveRock);
    cave.AddBlock(SampleBlock(12, 8, 16, 22, 3));
    cave.AddMovePoint(0, 3, 15);
    cave.AddMovePoint(1, 36, 15);
    maps.emplace_back(74, cave);

    // 545 the first tutorial: a small yard.
    MapDataWriter yard = SampleGround(32, 24, kGround, kRock);
    yard.Fill(0, 1, 11, 31, 13, kPath);
    SampleHouse(yard, 12, 4, 6, 4);
    yard.AddMovePoint(0, 3, 12);
    maps.emplace_back(545, yard);

    // 559 where a new game gathers its party before setting out for the village.
    MapDataWriter gathering = SampleGround(32, 24, kGround, kRock);
    gathering.Fill(0, 1, 11, 31, 13, kPath);
    gathering.AddMovePoint(0, 16, 12);
    maps.emplace_back(559, gathering);
    LinkNeighbouringBlocks(maps);
    return maps;
}

}  // namespace qm::tools
