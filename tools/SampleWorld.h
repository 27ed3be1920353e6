#pragma once
// The sample world's places beyond the first maps (SampleMaps.h): the
// village's other buildings, each with the person who serves there (the
// workshop's smith and his shop, the farm's farmer and the farm, the record
// room's keeper with the records and the adventure record's export), and the
// harbour the village's west road leads to.
#include <cstdint>
#include <utility>
#include <vector>

#include "SampleMaps.h"

namespace qm::tools {

inline std::vector<std::pair<std::int32_t, MapDataWriter>> SampleWorldMaps() {
    using namespace sample_chips;
    std::vector<std::pair<std::int32_t, MapDataWriter>> maps;

    // 002 the farm: four beds of crops either side of a path from the door
    // (the farmer stands on it, between the beds).
    MapDataWriter farm = SampleRoom(kGround, kRock);
    farm.Fill(0, 15, 2, 18, 22, kPath);
    for (const std::int32_t top : {3, 13}) {
        farm.Fill(0, 4, top, 13, top + 6, kField);
        farm.Fill(0, 20, top, 29, top + 6, kField);
    }
    maps.emplace_back(2, farm);

    // 003 the workshop: one room, the forge against the north wall (the
    // smith stands before it).
    MapDataWriter workshop = SampleRoom(kChurchFloor, kWallFace);
    SampleObstacle(workshop, 14, 2, 18, 4, kLava);
    maps.emplace_back(3, workshop);

    // 004 the record room: shelves along the north wall and two cases at the
    // sides; the keeper stands before the shelves.
    MapDataWriter records = SampleRoom(kChurchFloor, kWallFace);
    SampleObstacle(records, 4, 2, 28, 4, kCaveRock);
    // The cases stand three tiles clear of the side walls, so that a walker
    // passes between them and the wall.
    SampleObstacle(records, 4, 9, 9, 11, kCaveRock);
    SampleObstacle(records, 23, 9, 28, 11, kCaveRock);
    maps.emplace_back(4, records);

    // 101 the harbour where the sea crossing starts: one screen, the sea to
    // the west, the quay to the east. The area is a crossing: the party
    // stands where it comes in (point 0, at the road's end on the quay's
    // edge) and does not walk there, and the game puts the ship (object 0)
    // on that point too. The ship then sails after the middle of the view,
    // which the player moves with the pointer at the screen's edges, and it
    // answers a click only within three tiles (96 pixels) of a member: the
    // first member stands on the point itself. So a stone mole in the water
    // and kerbs on the quay wall in a berth round the landing, tiles 17 to
    // 20 of rows 11 to 13, with the blocked quay beyond it: the ship never
    // leaves those tiles, whose farthest corner lies 2 x 2 tiles (90.5
    // pixels) from the point, wherever the view goes. A boat keeps a tile
    // clear of every block as it steps, so the berth leaves the point's
    // three by three tiles open, or the ship could not move off the quay.
    // The harbour hand stands just past the north kerb. The crossing's other
    // places are not written, so it has no way on.
    MapDataWriter harbour = SampleGround(32, 24, kPath, kRock);
    harbour.Fill(0, 1, 1, 18, 23, kWater);
    SampleObstacle(harbour, 16, 10, 17, 15, kRock);  // the mole's head, out in the water
    SampleObstacle(harbour, 17, 10, 21, 11, kRock);  // its north arm and kerb
    SampleObstacle(harbour, 17, 14, 21, 15, kRock);  // its south arm and kerb
    harbour.AddBlock(SampleBlock(21, 1, 31, 23, 3));
    harbour.AddMovePoint(0, 19, 12);
    maps.emplace_back(101, harbour);
    LinkNeighbouringBlocks(maps);
    return maps;
}

}  // namespace qm::tools
