#pragma once
// Which map menu a chain entry is, and the parameter it stands for, so tests
// that list the menus opened above another can name the map menus by id.
#include <cstdint>
#include <optional>
#include <utility>

#include "menus/maps/RegionMapMenu.h"
#include "menus/maps/WarpMenus.h"
#include "menus/maps/WorldMapMenu.h"

namespace qm::test {

inline std::optional<std::pair<std::int32_t, std::int32_t>> MapMenuIdAndParam(const CMenuData* menu) {
    if (const auto* region = dynamic_cast<const CRegionMapMenu*>(menu))
        return std::pair{kRegionMapMenuId, region->region() | EncodeMapPick(region->pick())};
    if (dynamic_cast<const CWarpMenu*>(menu) != nullptr) return std::nullopt;
    if (const auto* world = dynamic_cast<const CWorldMapMenu*>(menu))
        return std::pair{kWorldMapMenuId, EncodeMapPick(world->pick())};
    return std::nullopt;
}

}  // namespace qm::test
