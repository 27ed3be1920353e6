/*
 * Shows one region with its places, the roads between them and its neighbouring regions at the
 * edge, on top of the drawing and input of CWorldMapMenu. SetupRegion rebuilds all markers for a
 * region; it runs at construction and again when a discovered neighbour is chosen, so the same
 * menu moves from region to region. Markers are held in one array, neighbours first and places
 * after them, and neighbourCount_ is the border between the two. Roads and choices are indexes
 * into that array, so this order has to be kept.
 */
#include "menus/maps/RegionMapMenu.h"

#include <cmath>
#include <map>

#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr MapWindowRect kRegionWindow{10, 75, 720, 690};
constexpr int kRegionLabelFont = 5;
constexpr std::int32_t kInfoX = 10, kRegionMapInfoY = 5, kInfoWidth = 1004, kRegionMapInfoHeight = 70;
constexpr std::int32_t kNeighbourIcon = 1, kPlaceIcon = 0;
constexpr int kEllipseMargin = 48;

constexpr Colour kDiscoveredNeighbour = 0xff00ff00;
constexpr Colour kUndiscoveredNeighbour = 0xff808080;
constexpr Colour kAllRoutesFound = 0xff8080ff;
constexpr Colour kRouteMissing = 0xffff4040;

constexpr std::int32_t kRegionByteMask = 0xff;
// Bits a region map's parameter may carry: the region byte and the pick.
constexpr std::int32_t kRegionParamBits = kRegionByteMask | kMapPickBit | 0x0ffff000;

bool RegionDiscovered(std::int32_t region) {
    return region >= 0 && region < kRegionCount && g_GameRecord.regionFlags[static_cast<std::size_t>(region)] != 0;
}

bool RouteFound(const AreaLink& link) {
    return link.id >= 0 && link.id < kMapFlagCount && g_GameRecord.mapFlags[static_cast<std::size_t>(link.id)] != 0;
}

}  // namespace

// A parameter with bits outside the allowed mask, or a region beyond the table, is refused before
// anything is set up. If SetupMap fails, the info window and the region are left alone as well.
CRegionMapMenu::CRegionMapMenu(std::int32_t param) : CWorldMapMenu(BareTag{}) {
    const std::int32_t region = param & kRegionByteMask;
    if ((param & ~kRegionParamBits) != 0 || region >= kRegionCount) {
        RefuseMenuParameter(*this);
        return;
    }
    if (!SetupMap(param)) return;
    infoWindow_.Setup(kInfoX, kRegionMapInfoY, kInfoWidth, kRegionMapInfoHeight);
    SetupRegion(region);
}

const CRegionData& CRegionMapMenu::Shown() const { return g_RegionTable[static_cast<std::size_t>(region_)]; }

void CRegionMapMenu::SetupRegion(std::int32_t r) {
    hovered_ = -1;
    currentMarker_ = -1;
    hoverFade = -1;
    // Set before the markers are made, because Shown, and through it the view's origin and scale,
    // reads region_.
    region_ = r;
    markers_.clear();
    neighbourRegions_.clear();
    const CRegionData& shown = Shown();
    AddNeighbourMarkers(shown);
    // Taken between the two groups: AddPlaceMarkers numbers its markers from here, and
    // OnRegionChosen uses it to tell a neighbour from a place.
    neighbourCount_ = static_cast<std::int32_t>(markers_.size());
    if (shown.village != 0) {
        // A village region gets no place markers, and only their routes would make a neighbour
        // known, so all neighbours are made known here.
        for (MapMarker& marker : markers_) marker.known = true;
    } else {
        AddPlaceMarkers(shown);
    }
    LayOutMarkers();
    panel_.region = r;
    // The pick is handed on with each region, so an enemy pick goes on while the player moves
    // between regions.
    SetupAreaPanel(panel_, pick_.job, pick_.row);
}

// Each neighbour on an ellipse at the view's edge, in its direction from the region.
void CRegionMapMenu::AddNeighbourMarkers(const CRegionData& shown) {
    // Doubling the scale for a village halves the distance below. At zoom 1 a neighbour due right
    // lies (720 - 48) / 2 = 336 units from the centre, or 168 for a village.
    const double scale = GetViewScale() * (shown.village != 0 ? 2.0 : 1.0);
    const MapWindowRect rect = GetWindowRect();
    for (const std::int32_t n : shown.borders) {
        if (n < 0 || n >= kRegionCount) continue;
        CRegionData& neighbour = g_RegionTable[static_cast<std::size_t>(n)];
        const double angle = std::atan2(neighbour.view.y - shown.view.y, neighbour.view.x - shown.view.x);
        MapMarker marker;
        marker.record = &neighbour;
        marker.icon = kNeighbourIcon;
        marker.colour = RegionDiscovered(n) ? kDiscoveredNeighbour : kUndiscoveredNeighbour;
        marker.x = static_cast<std::int32_t>(
            std::trunc(shown.view.x + std::cos(angle) * (rect.width - kEllipseMargin) / 2 / scale));
        marker.y = static_cast<std::int32_t>(
            std::trunc(shown.view.y + std::sin(angle) * (rect.height - kEllipseMargin) / 2 / scale));
        markers_.push_back(std::move(marker));
        // Pushed together with the marker, so that index i means the same neighbour in both
        // arrays.
        neighbourRegions_.push_back(n);
    }
}

// The region's places in place order, each with the roads of its found
// routes. A route out of the region leads to its neighbour's marker, which
// it makes known, with a road back.
void CRegionMapMenu::AddPlaceMarkers(const CRegionData& shown) {
    // A place's marker by its position among the region's places in place order.
    std::map<std::int32_t, std::int32_t> markerOf;
    for (const auto& [place, number] : shown.areas) {
        if (place < 0 || place >= kPlaceCount) continue;
        // Numbers are given out before the markers exist, so that a road can point to a place
        // still to come. With 3 neighbours the first two places get 3 and 4, and a skipped place
        // uses up no number. The loop below walks markerOf in ascending place order, so
        // shown.areas must give its places in that order too.
        markerOf.emplace(place, neighbourCount_ + static_cast<std::int32_t>(markerOf.size()));
    }
    const std::int32_t current = CurrentMapPlace();
    for (const auto& [place, index] : markerOf) {
        CAreaData& area = g_AreaTable[static_cast<std::size_t>(place)];
        MapMarker marker;
        marker.known = g_GameRecord.placeSeenFlags[static_cast<std::size_t>(place)] != 0;
        marker.record = &area;
        marker.x = area.mapX;
        marker.y = area.mapY;
        marker.icon = kPlaceIcon;
        if (place == current) currentMarker_ = index;
        bool allFound = true;
        for (const AreaLink* link : area.links) {
            if (link == nullptr) continue;
            if (!RouteFound(*link)) {
                allFound = false;
                continue;
            }
            const std::int32_t far = link->areaA == place ? link->areaB : link->areaA;
            // Tested after the found flag, so an undiscovered one-way route that arrives here
            // still turns the place red, though it would give no road.
            if (link->oneWay != 0 && link->areaA != place) continue;
            if (const auto inRegion = markerOf.find(far); inRegion != markerOf.end()) {
                // Only this place's end of the road is stored; the other place adds its own when
                // its turn comes, unless the route is one-way.
                marker.roads.push_back(inRegion->second);
                continue;
            }
            const std::int32_t farRegion = far >= 0 && far < kPlaceCount ? g_AreaTable[static_cast<std::size_t>(far)].region : -1;
            for (std::size_t i = 0; i < neighbourRegions_.size(); ++i) {
                if (neighbourRegions_[i] != farRegion) continue;
                marker.roads.push_back(static_cast<std::int32_t>(i));
                // The neighbour's marker is already in the array, so the road back can be written
                // at once; places that lead to the same neighbour add to the same marker.
                markers_[i].roads.push_back(index);
                markers_[i].known = true;
                break;
            }
        }
        // A place with no links at all counts as having all its routes found.
        marker.colour = allFound ? kAllRoutesFound : kRouteMissing;
        markers_.push_back(std::move(marker));
    }
}

MapWindowRect CRegionMapMenu::GetWindowRect() const { return kRegionWindow; }
MapViewOrigin CRegionMapMenu::GetViewOrigin() const { return {Shown().view.x, Shown().view.y}; }
// A region without a zoom of its own is shown at the world's scale.
double CRegionMapMenu::GetViewScale() const {
    // A zoom that is zero, negative, infinite or not a number falls back to 1, which matters
    // because AddNeighbourMarkers divides by the scale.
    const double zoom = Shown().view.zoom;
    return std::isfinite(zoom) && zoom > 0.0 ? zoom : 1.0;
}
int CRegionMapMenu::GetLabelFont() const { return kRegionLabelFont; }

// With 3 neighbours, index 2 is the last of them and moves this menu to that region, while index 3
// is the first place and opens its area map on top.
void CRegionMapMenu::OnRegionChosen(std::int32_t index) {
    if (index < neighbourCount_) {
        const std::int32_t n = neighbourRegions_[static_cast<std::size_t>(index)];
        if (!RegionDiscovered(n)) {
            PlayMenuSound(kSoundRefused);
            return;
        }
        PlayMenuSound(kSoundDecide);
        // n is a copy, since SetupRegion clears neighbourRegions_ and markers_; the old index
        // means nothing afterwards.
        SetupRegion(n);
        return;
    }
    const CElement* place = markers_[static_cast<std::size_t>(index)].record;
    // The id goes without kAreaMapFromMainMenu, so the area map opens with the short title and
    // neither button nor panel.
    OpenMenu(this, kAreaMapMenuId, place->id);
}

bool CRegionMapMenu::Update() {
    const bool focus = CWorldMapMenu::Update();
    // A menu that was refused has no info window or panel to run, so only the base class's part is
    // done.
    if (!valid_) return focus;
    infoWindow_.Update();
    UpdateAreaPanel(panel_, focus && state == 0);
    return focus;
}

void CRegionMapMenu::Draw() {
    if (!valid_) return;
    CWorldMapMenu::Draw();
    infoWindow_.Draw(0);
    DrawWindowText(infoWindow_, kRegionLabelFont, Shown().GetText(), 0, 0, 0, TextFormat::Left);
    DrawAreaPanel(panel_, infoWindow_);
}

void CRegionMapMenu::Close() {
    // The panel's list and the info window are this class's own additions, closed here before the
    // base class closes the rest.
    if (valid_) {
        if (panel_.region >= 0) panel_.list.Close();
        infoWindow_.Close();
    }
    CWorldMapMenu::Close();
}

}  // namespace qm
