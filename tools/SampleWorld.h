#pragma once
// The sample world's places beyond the first maps (SampleMaps.h): the
// village's workshop, where the smith's shop stands.
#include <cstdint>
#include <utility>
#include <vector>

#include "SampleMaps.h"

namespace qm::tools {

inline std::vector<std::pair<std::int32_t, MapDataWriter>> SampleWorldMaps() {
    using namespace sample_chips;
    std::vector<std::pair<std::int32_t, MapDataWriter>> maps;

    // 003 the workshop: one room, the forge against the north wall (the
    // smith stands before it).
    MapDataWriter workshop = SampleRoom(kChurchFloor, kWallFace);
    SampleObstacle(workshop, 14, 2, 18, 4, kLava);
    maps.emplace_back(3, workshop);
    return maps;
}

}  // namespace qm::tools
