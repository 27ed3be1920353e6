/*
 * Turns map positions into screen positions for the effects by subtracting the camera origin and
 * multiplying by zoom, then hands the result to the platform drawing calls. Sizes are scaled by
 * zoom too, while angles pass through unchanged. The colour helpers work on packed values with
 * alpha in the top byte and hold their results to a byte, so frames outside an effect's span
 * cannot spill into other channels.
 */
#include "battle/effects/EffectDrawing.h"

#include <algorithm>

namespace qm {

void DrawEffectCell(TextureSlot texture, int flip, int sourceX, int sourceY, int sourceW, int sourceH, int x, int y,
                    int w, int h, const CornerColours& colours, double cameraX, double cameraY, double zoom) {
    // Halving happens before the zoom: x 100, camera 20, w 33 and zoom 2 give (100 - 20 - 16) * 2
    // = 128.
    const double left = (x - cameraX - w / 2) * zoom;
    const double top = (y - cameraY - h / 2) * zoom;
    DrawTextureRect(texture, flip, sourceX, sourceY, sourceW, sourceH, left, top, w * zoom, h * zoom, colours);
}

void FillEffectRect(int x, int y, int w, int h, const CornerColours& colours, double cameraX, double cameraY,
                    double zoom) {
    const double left = (x - cameraX - w / 2) * zoom;
    const double top = (y - cameraY - h / 2) * zoom;
    // The far edges are taken from the uncut near edges, so the drawn size can differ by a pixel:
    // left 10.5 with a scaled width of 4.5 fills from 10 to 15.
    FillRectangle(static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + w * zoom),
                  static_cast<int>(top + h * zoom), colours);
}

void DrawEffectLine(double x1, double y1, double x2, double y2, double cameraX, double cameraY, double zoom,
                    double thickness, Colour colour) {
    DrawLine(static_cast<int>((x1 - cameraX) * zoom), static_cast<int>((y1 - cameraY) * zoom),
             static_cast<int>((x2 - cameraX) * zoom), static_cast<int>((y2 - cameraY) * zoom), thickness * zoom,
             colour, colour);
}

void DrawEffectRotated(TextureSlot texture, int flip, int sourceX, int sourceY, int sourceW, int sourceH,
                       const CornerColours& colours, double angle, double cameraX, double cameraY, double zoom,
                       double x, double y, double w, double h) {
    // No half size is subtracted here, unlike the cell routine, because (x, y) is itself the point
    // turned about.
    DrawTextureRotated(texture, flip, sourceX, sourceY, sourceW, sourceH, colours, (x - cameraX) * zoom,
                       (y - cameraY) * zoom, w * zoom, h * zoom, angle);
}

void DrawEffectRotated(TextureSlot texture, int flip, Colour colour, double angle, double cameraX, double cameraY,
                       double zoom, int x, int y, int w, int h) {
    DrawEffectRotated(texture, flip, 0, 0, w, h, SameCorners(colour), angle, cameraX, cameraY, zoom, x, y, w, h);
}

Colour WithAlpha(Colour colour, std::int32_t alpha) {
    // Clamping must precede the shift, or an alpha of 256 would lose its top bit and come out as
    // 0.
    return (colour & 0x00ffffffu) | (static_cast<Colour>(std::clamp(alpha, 0, 255)) << 24);
}

Colour EffectAlphaEnvelope(Colour colour, std::int32_t length, std::int32_t frame) {
    const std::int32_t l = std::max(length, 2);
    const std::int32_t half = l / 2;
    const std::int32_t a = AlphaOf(colour);
    std::int32_t alpha = a;
    // For length 16, half is 8: alpha 255 is 127 at frame 4, full from 8 to 24, 127 again at 28
    // and 0 at 32. Later frames go negative and WithAlpha holds them at 0.
    if (frame <= half)
        alpha = a * frame / half;
    else if (frame > 3 * l / 2)
        alpha = a * (2 * l - frame) / half;
    return WithAlpha(colour, alpha);
}

Colour FadeColourRGB(Colour colour, std::int32_t total, std::int32_t elapsed) {
    const std::int32_t t = total == 0 ? 1 : total;
    const auto scale = [&](int shift) {
        const std::int32_t c = static_cast<std::int32_t>((colour >> shift) & 0xff);
        // A channel of 200 with total 10 and elapsed 3 becomes 140. An elapsed time beyond a
        // positive total gives 0.
        return static_cast<Colour>(std::clamp(c * (t - elapsed) / t, 0, 255)) << shift;
    };
    return (colour & 0xff000000u) | scale(16) | scale(8) | scale(0);
}

}  // namespace qm
