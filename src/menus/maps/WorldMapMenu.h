#pragma once
// The world map: one picture of the whole world with a marker on every
// discovered region, the roads between neighbours, the party standing on its
// region and the name of the region under the pointer. A click on a marker
// opens that region's map. The region map and the warp map are the same menu
// looking elsewhere: they override the view (window, origin, scale, label
// font) and what a chosen marker does.
//
// The menu parameter carries an enemy pick for a tactics rule: bit 8 set, the
// class number in bits 12..19 and the rule row in bits 20..27. The world map
// takes 0 or a pick and nothing else.
#include <cstdint>
#include <optional>
#include <vector>

#include "field/objects/MapObj.h"
#include "ui/Element.h"
#include "ui/MenuData.h"
#include "ui/PlaneWindow.h"

namespace qm {

// The world picture's size; it is held in g_MenuPictureTexture.
inline constexpr int kWorldPictureWidth = 960;
inline constexpr int kWorldPictureHeight = 720;

// Builds the world picture into g_MenuPictureTexture (clouds over the
// discovered regions, the demo picture, the map picture) and marks it for
// release once the mode runs again. The drawing target in effect before is
// the one in effect after. False when the render target cannot be made.
bool BuildWorldPicture();

// An enemy pick for a tactics rule carried by a map menu's parameter.
struct MapEnemyPick {
    std::int32_t job = -1;  // class number 0..31; -1 no pick
    std::int32_t row = -1;  // rule row 0..15
};
inline constexpr std::int32_t kMapPickBit = 0x100;
// The pick bits of a parameter; none when bit 8 is clear. Empty (refused)
// when the class or the row lies outside the record's sets.
std::optional<MapEnemyPick> DecodeMapPick(std::int32_t param);
// The bits that carry `pick` (0 without a pick).
std::int32_t EncodeMapPick(MapEnemyPick pick);

// A marker of the map: a region on the world and warp maps; on a region map
// a neighbouring region or one of its places.
struct MapMarker {
    bool known = false;
    CElement* record = nullptr;  // the region's or the place's record: its name labels the marker
    std::int32_t x = 0, y = 0;   // after the layout: the marker's centre in the window's interior
    std::int32_t icon = 0;
    Colour colour = 0xffffffff;
    std::vector<std::int32_t> roads;  // markers a road leads to
};

struct MapWindowRect {
    std::int32_t x, y, width, height;
};
struct MapViewOrigin {
    std::int32_t x, y;
};

class CWorldMapMenu : public CMenuData {
public:
    explicit CWorldMapMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    // The view; the world map's values here.
    virtual MapWindowRect GetWindowRect() const;
    // The point of the world picture shown at the interior's centre.
    virtual MapViewOrigin GetViewOrigin() const;
    // Screen pixels per picture pixel.
    virtual double GetViewScale() const;
    virtual int GetLabelFont() const;
    // A known marker was clicked.
    virtual void OnRegionChosen(std::int32_t index);

    const std::vector<MapMarker>& markers() const { return markers_; }
    const CPlaneWindow& window() const { return window_; }
    std::int32_t hovered() const { return hovered_; }
    std::int32_t currentMarker() const { return currentMarker_; }
    MapEnemyPick pick() const { return pick_; }

protected:
    // Only the base fields: the map menu built on it sets itself up.
    struct BareTag {};
    explicit CWorldMapMenu(BareTag) {}

    // The window at GetWindowRect, the pick taken, the hover cleared and the
    // first party member's figure loaded. False (the menu refused) when the
    // parameter's pick names no rule.
    bool SetupMap(std::int32_t param);
    // One marker per region of the table, the party's region marked.
    void AddRegionMarkers();
    // Markers from picture positions to the interior by the view.
    void LayOutMarkers();
    // The interior's size.
    std::int32_t InteriorWidth() const { return window_.width - 32; }
    std::int32_t InteriorHeight() const { return window_.height - 32; }

    CPlaneWindow window_;
    std::vector<MapMarker> markers_;
    MapEnemyPick pick_;
    std::int32_t currentMarker_ = -1;  // the marker the party stands on
    std::int32_t hovered_ = -1;
    std::int32_t hoverFade = -1;
    std::int32_t frameCount = 0;
    bool valid_ = false;  // set up: the parameter was taken

private:
    void UpdateHover();
    void DrawPicture() const;
    void DrawRoads() const;
    void DrawMarkers() const;
    void DrawPartyMarker();
    void DrawHoverLabel() const;

    CMapObj partyMarker_;  // only its figure is drawn
};

// The region the map mode's current place lies in, or -1.
std::int32_t CurrentMapRegion();

}  // namespace qm
