#pragma once
// Two places of the first region's plains for the area map: the knights'
// arena, one screen (32 x 24), with a block of every kind the plan tells
// apart in a row across it, its three exits at its west, south and north
// edges and a chest; and the central plain, 256 cells wide, a river across
// it, its two exits at the far ends.
#include <cstdint>
#include <utility>
#include <vector>

#include "SampleMaps.h"

namespace qm::tools {

inline std::vector<std::pair<std::int32_t, MapDataWriter>> AreaMapSampleMaps() {
    using namespace sample_chips;
    constexpr std::int32_t kSampleArenaChest = 4;  // one of the plains' chests
    std::vector<std::pair<std::int32_t, MapDataWriter>> maps;
    // The arena's five blocks, two tiles wide, stand three tiles apart and
    // three tiles in from the edges, so that a walker passes between any two
    // of them and between them and the edge: blocks of different kinds
    // share no link, and a walker meeting one in a gap narrower than that
    // would be wedged between two obstacles.
    MapDataWriter arena = SampleGround(32, 24, kGround, kRock);
    arena.Fill(0, 4, 8, 6, 11, kWater);
    arena.AddBlock(SampleBlock(4, 8, 6, 11, 0));
    arena.AddBlock(SampleBlock(9, 8, 11, 11, 1));
    arena.AddBlock(SampleBlock(14, 8, 16, 11, 2));
    SampleObstacle(arena, 19, 8, 21, 11, kRock);
    arena.AddBlock(SampleBlock(24, 8, 26, 11, 6));
    arena.AddMovePoint(0, 2, 12);
    arena.AddMovePoint(1, 16, 22);
    arena.AddMovePoint(2, 16, 2);
    arena.AddChest(kSampleArenaChest, 16, 15);
    maps.emplace_back(8, arena);

    // The plain's river runs on past the map's top and bottom as far as it
    // lies on the map, as the first field's does: a walker beside it goes
    // round by the ford, never to the edge. No rock stands by the river.
    MapDataWriter plain = SampleGround(256, 48, kField, kRock);
    plain.Fill(0, 120, 1, 124, 47, kWater);
    plain.AddBlock(SampleBlock(120, 1 - 21, 124, 22, 0));
    plain.AddBlock(SampleBlock(120, 26, 124, 47 + 21, 0));
    for (std::int32_t n = 0; n < 20; ++n) {
        const std::int32_t x = 10 + n * 12, y = 8 + n * 7 % 30;
        if (x + 3 + kSampleWalkerGap > 120 && x < 124 + kSampleWalkerGap) continue;
        plain.Fill(0, x, y, x + 3, y + 3, kRock);
        plain.AddBlock(SampleBlock(x, y, x + 3, y + 3, 3));
    }
    plain.AddMovePoint(0, 2, 24);
    plain.AddMovePoint(1, 254, 24);
    maps.emplace_back(10, plain);
    LinkNeighbouringBlocks(maps);
    return maps;
}

}  // namespace qm::tools
