#pragma once
// The warp points: touching one opens the warp map on the touched place's
// region. The first touch registers the region's warp point, with a notice
// over the map. The warp map is the world map with the markers coloured by
// warp state; a region whose warp point is registered takes the party there.
#include <cstdint>
#include <optional>

#include "menus/maps/WorldMapMenu.h"

namespace qm {

// The parameter of both menus: a region index 0..47. Empty (refused) else.
std::optional<std::int32_t> DecodeWarpRegion(std::int32_t param);

class CWarpMenu : public CWorldMapMenu {
public:
    explicit CWarpMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;
    void OnRegionChosen(std::int32_t index) override;

private:
    CPlaneWindow title_;
};

class CNewWarpPointMenu : public CPlaneWindowMenu {
public:
    explicit CNewWarpPointMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;

private:
    std::int32_t region_ = -1;
};

}  // namespace qm
