#pragma once
// The small rules of moving on the map that more than the walkers use: the
// facing for a heading, a facing's one-tile step, the selection marker's hops
// and the search for a block near a point.
#include <cstdint>

namespace qm {

class CMapMode;

// The facing for a heading in radians (0 right, pi/2 down): each facing owns
// the 0.7 either side of its centre; in the gaps between these bands the
// current facing stays, but a heading within 0.9 of the opposite facing's
// centre turns the object round.
std::int32_t AngleToDirection(double angle, std::int32_t current);

// The one-tile step of a facing; (0, 0) for anything but 0..3.
void DirectionStep(std::int32_t direction, std::int32_t& outDx, std::int32_t& outDy);

// How far the selection marker is raised at an animation counter: hops of
// 20, 16, 12 and 9 frames, then rest until the 96-frame period ends.
std::int32_t MarkerHopRaise(std::int32_t animationCounter);

// The number of a block of at least `leastType` on the 3 x 3 tiles around a
// map point, or -1. A drifting object is stopped first by blocks above type 1:
// water and holes are only remembered, for when nothing else is near.
std::int32_t FindBlockAt(const CMapMode& map, double x, double y, std::int32_t leastType, bool drifting);

}  // namespace qm
