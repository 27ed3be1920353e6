#pragma once
// The small drawing routines every battle effect uses: map pixels to screen
// pixels through the view origin and zoom, pictures centred on their point,
// and the alpha curves the effects share.
#include <cstdint>

#include "platform/Drawing.h"

namespace qm {

// The cell rectangle of a texture drawn centred on (x, y) in map pixels, w x h
// map pixels; the halves of w and h are taken in integers.
void DrawEffectCell(TextureSlot texture, int flip, int sourceX, int sourceY, int sourceW, int sourceH, int x, int y,
                    int w, int h, const CornerColours& colours, double cameraX, double cameraY, double zoom);
// An untextured rectangle centred like DrawEffectCell, its corners cut to whole pixels.
void FillEffectRect(int x, int y, int w, int h, const CornerColours& colours, double cameraX, double cameraY,
                    double zoom);
// A line between two map points, `thickness` map pixels thick.
void DrawEffectLine(double x1, double y1, double x2, double y2, double cameraX, double cameraY, double zoom,
                    double thickness, Colour colour);
// A source rectangle turned by `angle` radians about (x, y), w x h map pixels.
void DrawEffectRotated(TextureSlot texture, int flip, int sourceX, int sourceY, int sourceW, int sourceH,
                       const CornerColours& colours, double angle, double cameraX, double cameraY, double zoom,
                       double x, double y, double w, double h);
// The whole w x h cell at the texture's corner, one colour on every corner.
void DrawEffectRotated(TextureSlot texture, int flip, Colour colour, double angle, double cameraX, double cameraY,
                       double zoom, int x, int y, int w, int h);

inline CornerColours SameCorners(Colour colour) { return {colour, colour, colour, colour}; }
inline std::int32_t AlphaOf(Colour colour) { return static_cast<std::int32_t>(colour >> 24); }
// The colour with its alpha replaced (held to 0..255).
Colour WithAlpha(Colour colour, std::int32_t alpha);

// The alpha curve of an effect living 2L frames: rises over the first quarter,
// full over the middle half, falls to 0 at 2L. Lengths below 2 count as 2 (a
// half of 0 would divide by zero).
Colour EffectAlphaEnvelope(Colour colour, std::int32_t length, std::int32_t frame);
// Red, green and blue scaled by (total - elapsed) / total, alpha kept; a total
// of 0 counts as 1.
Colour FadeColourRGB(Colour colour, std::int32_t total, std::int32_t elapsed);

}  // namespace qm
