#pragma once
// The sample world's road to the last boss: out of the village by its east
// road into the demon city, through the castle gate and up the castle's
// halls to the throne room, where the last boss waits. The areas and their
// links are the catalogue's own; each map here places only the move points
// the road uses, numbered as the link table numbers them. The areas hold no
// other enemy, so the road is a walk and the throne room a single fight.
#include <cstdint>
#include <utility>
#include <vector>

#include "SampleMaps.h"

namespace qm::tools {

// The last boss's enemy kind (record 166): its class hides it until its
// condition holds (always), announces it with the boss music and, when it
// falls, has the map stage its fall.
inline constexpr std::int32_t kSampleLastBossKind = 134;

// One step of the road: the area, the point the party comes in by and the
// point that leads on (-1 in the last area).
struct BossRoadStep {
    std::int32_t area;
    std::int32_t entryPoint;
    std::int32_t exitPoint;
};

// The village's east road (point 6) leads to the city's main gate; from
// there by the links: 309 正門 -> 308 南大通り -> 316 魔城の門 -> 318
// 最終決戦の地 -> 319 エントランス -> 321 東の廊下 -> 327 東の広間 -> 329
// 玉座への階段 -> 330 魔王の座.
inline constexpr BossRoadStep kBossRoad[] = {
    {309, 0, 1}, {308, 1, 5}, {316, 0, 2}, {318, 0, 1}, {319, 0, 2},
    {321, 0, 2}, {327, 0, 3}, {329, 1, 3}, {330, 0, -1},
};
inline constexpr std::int32_t kVillageEastRoad = 6;
inline constexpr std::int32_t kBossArea = 330;

// A road area: 32 x 24 tiles, one screen at the normal zoom, the entry on
// the left and the way on ten tiles to the right; the city's streets are
// paved, the castle's halls floored like the church.
inline MapDataWriter SampleRoadArea(const BossRoadStep& step, bool castle) {
    using namespace sample_chips;
    MapDataWriter map = SampleGround(32, 24, castle ? kChurchFloor : kPath, castle ? kWallFace : kRock);
    map.Fill(0, 14, 4, 18, 8, castle ? kCaveRock : kRock);
    map.AddBlock(SampleBlock(14, 4, 18, 8, 3));
    map.AddMovePoint(step.entryPoint, 6, 12);
    if (step.exitPoint >= 0) map.AddMovePoint(step.exitPoint, 16, 12);
    return map;
}

// The throne room: the party comes in at the bottom, the last boss sits
// eight tiles above, before a strip of lava.
inline MapDataWriter SampleThroneRoom(const BossRoadStep& step) {
    using namespace sample_chips;
    MapDataWriter map = SampleGround(32, 24, kChurchFloor, kWallFace);
    map.Fill(0, 4, 2, 28, 4, kLava);
    map.AddBlock(SampleBlock(4, 2, 28, 4, 0));
    map.AddMovePoint(step.entryPoint, 16, 20);
    map.AddEnemy(kSampleLastBossKind, 16, 10);
    return map;
}

inline std::vector<std::pair<std::int32_t, MapDataWriter>> SampleBossRoadMaps() {
    constexpr std::int32_t kFirstCastleArea = 318;
    std::vector<std::pair<std::int32_t, MapDataWriter>> maps;
    for (const BossRoadStep& step : kBossRoad)
        maps.emplace_back(step.area, step.area == kBossArea ? SampleThroneRoom(step)
                                                            : SampleRoadArea(step, step.area >= kFirstCastleArea));
    LinkNeighbouringBlocks(maps);
    return maps;
}

}  // namespace qm::tools
