#pragma once
// The menu of each menu id, as OpenMenu builds it.
#include <cstdint>
#include <memory>

namespace qm {

class CMenuData;

// A new open menu for `id` (0..104); null for another id or when it cannot be made.
std::unique_ptr<CMenuData> CreateMenu(std::int32_t id, std::int32_t param);

}  // namespace qm
