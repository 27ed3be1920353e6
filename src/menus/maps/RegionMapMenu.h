#pragma once
// A region's map: the world picture zoomed onto one region. Around the edge
// stand the neighbouring regions (a discovered one is moved to in this same
// menu); a field region also shows its places with the roads found between
// them, and a place opens its area map. The bar on top names the region and
// holds the area panel. The parameter is the region in its low byte, plus
// the world map's enemy pick bits.
#include <cstdint>
#include <vector>

#include "game/catalogue/AreaData.h"
#include "menus/maps/AreaPanel.h"
#include "menus/maps/WorldMapMenu.h"

namespace qm {

class CRegionMapMenu : public CWorldMapMenu {
public:
    explicit CRegionMapMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    MapWindowRect GetWindowRect() const override;
    MapViewOrigin GetViewOrigin() const override;
    double GetViewScale() const override;
    int GetLabelFont() const override;
    void OnRegionChosen(std::int32_t index) override;

    std::int32_t region() const { return region_; }
    std::int32_t neighbourCount() const { return neighbourCount_; }
    const CAreaPanel& panel() const { return panel_; }

private:
    // Shows region r: its markers rebuilt and its panel filled.
    void SetupRegion(std::int32_t r);
    void AddNeighbourMarkers(const CRegionData& shown);
    void AddPlaceMarkers(const CRegionData& shown);
    const CRegionData& Shown() const;

    std::int32_t region_ = 0;
    std::int32_t neighbourCount_ = 0;
    std::vector<std::int32_t> neighbourRegions_;  // the neighbour markers' regions, in marker order
    CPlaneWindow infoWindow_;
    CAreaPanel panel_;
};

}  // namespace qm
