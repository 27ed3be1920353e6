#pragma once
// What drawing a battle unit decides before it draws: the look of the sprite
// (fades, down, petrified, hidden), the hover panel's numbers and the target
// mark's alpha; and the hooks through which the map draws the units' marks.
#include <cstdint>
#include <string>

#include "field/map/MapOverlays.h"

namespace qm {

class CBattleObj;

// While set no map object is drawn. The framework carries this flag later;
// until then it is this global, which nothing sets.
inline std::uint8_t g_MapObjectsHidden = 0;

struct UnitLook {
    enum Kind { Sprite, Grave, None };
    Kind kind = Sprite;
    std::uint32_t colour = 0xffffffff;
    double scaleX = 1.0;
    double scaleY = 1.0;
    bool petrified = false;
};

// The sprite's colour and scale: growing out of a thin tall line while
// appearing or fading, fading to blue while down, the grave once defeated.
UnitLook ComputeUnitLook(const CBattleObj& unit);
// A panel number: "%d", "%d万" from 100000 on, "? ? ?" when hidden.
std::string FormatGaugeValue(std::int32_t value, bool known);
// The target mark's alpha by its countdown: 96, fading out over the last 16 frames.
std::int32_t TargetMarkAlpha(std::int32_t countdown);
// Hooks that send the map's target-mark and overlay calls to battle units.
CUnitDrawHooks MakeBattleUnitDrawHooks();

}  // namespace qm
