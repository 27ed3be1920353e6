#pragma once
// The drawing calls that all game code uses, in logical pixels of the current
// target with Direct3D 9's pixel-centre conventions (the -0.5 corners and 0.001
// texel nudges below rely on them). Each call draws at once.
#include "platform/GraphicsDevice.h"
#include "platform/TextureCache.h"

namespace qm {

struct CornerColours {
    Colour topLeft = 0xffffffff, topRight = 0xffffffff;
    Colour bottomLeft = 0xffffffff, bottomRight = 0xffffffff;
};

struct PolygonPoint {
    float x, y;
    Colour colour;
};

inline constexpr int kFlipVertical = 1;
inline constexpr int kFlipHorizontal = 2;

// Textured rectangle from a source rectangle in texels. False when the slot is empty.
bool DrawTextureRect(TextureSlot slot, int flip, int srcX, int srcY, int srcW, int srcH,
                     double x, double y, double w, double h, const CornerColours& colours = {});
// Textured rectangle rotated by `angle` radians about its centre.
bool DrawTextureRotated(TextureSlot slot, int flip, int srcX, int srcY, int srcW, int srcH,
                        const CornerColours& colours, double centreX, double centreY, double w,
                        double h, double angle);
// Untextured rectangle from (x1 - 0.5, y1 - 0.5) to (x2, y2).
void FillRectangle(int x1, int y1, int x2, int y2, const CornerColours& colours);
// Untextured quadrilateral in 0x60404000 (the menu dimming), drawn either way round.
void FillQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
void FillTriangle(int x1, int y1, Colour c1, int x2, int y2, Colour c2, int x3, int y3, Colour c3);
// Quadrilateral drawn as a fan from the first point, either way round.
void FillPolygon(const PolygonPoint (&points)[4]);
// Thick line as a rotated rectangle, coloured from one end to the other.
void DrawLine(int x1, int y1, int x2, int y2, double thickness, Colour colour1, Colour colour2);

}  // namespace qm
