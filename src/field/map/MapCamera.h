#pragma once
// The camera the player steers the party with, and the goal point the party
// walks to. The steps are CMapMode members (MapCamera.cpp); these are the
// values they share with their tests.
#include <cstdint>

namespace qm {

// Option words read by the camera.
inline constexpr int kAutoCameraOption = 14;  // 0 off, else its strength
inline constexpr int kScrollMethodOption = 15; // 1 keyboard only, 2 mouse only, else both

// The automatic camera's dead zone in tiles: trunc((100 - strength) x 10 /
// 100), not below 0.
std::int32_t AutoCameraDeadZoneTiles(std::int32_t strength);

// The edge scroll of one axis: the pointer within 160 pixels of the low edge
// or beyond `high` moves the camera up to 8 pixels, in proportion.
double EdgeScroll(std::int32_t pointer, std::int32_t high);

}  // namespace qm
