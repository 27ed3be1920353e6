#pragma once
// What the map draws over its objects and the tint: the units' target lines,
// the battle actions, the selection cursors, the off-screen indicators, the
// circles and the units' marks.
#include <cstdint>
#include <functional>

#include "platform/Drawing.h"
#include "platform/GraphicsDevice.h"

namespace qm {

class CMapMode;
class CMoveObj;

// What the map draws of its units over the objects (a unit's target line, and
// the marks and bars over it) is the battle units' own: the map mode holds
// their hooks (MakeBattleUnitDrawHooks), since the units sit above the map.
// Arguments: the unit, the view origin, the zoom and the map.
struct CUnitDrawHooks {
    using Hook = std::function<void(CMoveObj& unit, double originX, double originY, double zoom, CMapMode& map)>;
    Hook targetMark;
    Hook overlay;
};

// The gathering circle's colour by the battle counter: red in battle, blue
// when calm, shading between.
Colour GatheringCircleColour(std::int32_t battleCounter);

// The arrow pointing from the screen's middle toward an object outside the
// view; false (no arrow) when the object's place relative to the view origin
// lies in the view.
bool OffScreenIndicator(double relativeX, double relativeY, double zoom, Colour colour, PolygonPoint (&out)[4]);

// Steps of the map's frame drawn over the objects and the tint, in order.
void DrawMapMarks(CMapMode& map, double originX, double originY);

}  // namespace qm
