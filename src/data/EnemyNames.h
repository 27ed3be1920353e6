#pragma once
// The enemy kinds' names by enemy index (the enemy id minus 32, 0 to 348), so
// that other tables name an enemy by its name rather than a counted index.
#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

inline constexpr int kEnemyKindCount = 349;

// Every name, by enemy index.
std::span<const std::string_view> EnemyNames();
// The enemy index of a name (CP932), or -1 when no enemy has it.
std::int32_t EnemyIndexByName(std::string_view name);

}  // namespace qm
