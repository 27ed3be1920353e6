#pragma once
// A place's plan drawn into a render texture: the cells the party has seen,
// coloured by kind of block, with red edges toward the unseen and, when asked,
// markers on the exits and the unopened chests. The map draws the plan of the
// place it shows in a corner, two pixels a cell, round the camera; the area
// map menu draws any place's plan at its own scale.
#include <cstdint>

#include "platform/TextureCache.h"

namespace qm {

class CMapMode;

// The plan's class of a cell: 0 open ground, 1 to 4 kinds of block, 5 unseen.
std::int32_t AreaMapCellClass(const CMapMode& source, std::int32_t place, std::int32_t x, std::int32_t y);

// Draws the plan of `place`, W x H cells of `cell` pixels, from the map data
// loaded in `source` into the render texture, then restores the drawing target.
void DrawAreaMap(TextureSlot& texture, std::int32_t width, std::int32_t height, std::int32_t cell, bool markers,
                 std::int32_t place, const CMapMode& source);

// The texels of the corner map shown along one axis: from `start`, `size` of
// them, the camera's texel c in the middle where the map allows.
struct MiniMapSpan {
    std::int32_t start = 0;
    std::int32_t size = 0;
};
MiniMapSpan MiniMapSource(std::int32_t cameraTexel);

// Renders the current place's plan into the map's corner texture, making the
// texture first when there is none.
void RenderMiniMap(CMapMode& map);
// The corner map with its frame and the party, its top at `top`.
void DrawMiniMap(const CMapMode& map, std::int32_t top);
// Gives back the corner texture (map reset and destruction).
void ReleaseMiniMap(CMapMode& map);

}  // namespace qm
