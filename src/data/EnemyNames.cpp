#include "data/EnemyNames.h"

namespace qm {

// Not written yet.
std::span<const std::string_view> EnemyNames() { return {}; }
std::int32_t EnemyIndexByName(std::string_view) { return -1; }

}  // namespace qm
