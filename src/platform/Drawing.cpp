// The drawing primitives: pre-transformed strips and fans turned
// into triangle lists, culled on the CPU as Direct3D 9 culls by default.
#include "platform/Drawing.h"

#include <cmath>
#include <numbers>
#include <span>

#include "platform/Framework.h"

namespace qm {

namespace {

// Builds each shape from vertices that share the framework's current depth, splits it into at most
// two triangles and hands those to the device with the render state in force at that moment.
// Rectangles, quads and lines go through the strip path, polygons through the fan path, and single
// triangles fill the list directly. The public calls end the open text batch before submitting, so
// text queued earlier is not drawn over the new shape. Coordinates stay in double until a vertex
// is made.
Vertex MakeVertex(double x, double y, float z, float rhw, Colour colour, float u = 0.0f,
                  float v = 0.0f) {
    return Vertex{static_cast<float>(x), static_cast<float>(y), z, rhw, colour, u, v};
}

// Direct3D's default cull mode removes counter-clockwise triangles: with y
// pointing down, those of negative signed area.
bool Culled(const Vertex& a, const Vertex& b, const Vertex& c) {
    // Corners (0,0), (10,0), (0,10) give 10 * 10 - 0 * 0 = 100 and stay; with the last two
    // exchanged the result is -100 and the triangle goes. Zero area is kept.
    const double area = (static_cast<double>(b.x) - a.x) * (static_cast<double>(c.y) - a.y) -
                        (static_cast<double>(c.x) - a.x) * (static_cast<double>(b.y) - a.y);
    return area < 0.0;
}

// Up to two triangles of four vertices (a strip or a fan of four).
struct TriangleList {
    Vertex vertices[6];
    int count = 0;

    void Add(const Vertex& a, const Vertex& b, const Vertex& c, bool cull) {
        if (cull && Culled(a, b, c)) return;
        vertices[count++] = a;
        vertices[count++] = b;
        vertices[count++] = c;
    }
};

// A fully culled shape never reaches the device. Texture 0 means untextured.
void Submit(const TriangleList& list, TextureId texture) {
    if (list.count == 0 || g_Framework.device == nullptr) return;
    g_Framework.device->DrawTriangles(std::span<const Vertex>(list.vertices, static_cast<std::size_t>(list.count)),
                                      texture, g_Framework.renderState);
}

// A strip of four: triangles (0, 1, 2) and (1, 3, 2), the second with its
// winding restored as Direct3D does for odd triangles of a strip.
void DrawStrip(const Vertex (&v)[4], TextureId texture, bool cull) {
    TriangleList list;
    // The second triangle of an upright rectangle runs top-right, bottom-right, bottom-left, which
    // is clockwise like the first; in the order (1, 2, 3) it would be culled.
    list.Add(v[0], v[1], v[2], cull);
    list.Add(v[1], v[3], v[2], cull);
    Submit(list, texture);
}

// A fan of four from the first vertex: (0, 1, 2) and (0, 2, 3).
void DrawFan(const Vertex (&v)[4], TextureId texture, bool cull) {
    TriangleList list;
    list.Add(v[0], v[1], v[2], cull);
    list.Add(v[0], v[2], v[3], cull);
    Submit(list, texture);
}

// Texture coordinates of a source rectangle, with the flip bits applied.
struct TexRect {
    float uLeft, uRight, vTop, vBottom;
};

// The nudge moves only the left and top edges, and does so before the flip, so it stays with its
// texel edge. For srcX 16, srcW 32, width 64 and nudge 0.001, u runs from 16.001 / 64 to 48 / 64;
// a horizontal flip exchanges the two.
TexRect SourceCoordinates(const CTextureRecord& record, int flip, int srcX, int srcY, int srcW,
                          int srcH, double nudge) {
    const double w = record.width;
    const double h = record.height;
    TexRect r{static_cast<float>((srcX + nudge) / w), static_cast<float>((srcX + srcW) / w),
              static_cast<float>((srcY + nudge) / h), static_cast<float>((srcY + srcH) / h)};
    if ((flip & kFlipHorizontal) != 0) std::swap(r.uLeft, r.uRight);
    if ((flip & kFlipVertical) != 0) std::swap(r.vTop, r.vBottom);
    return r;
}

// The size checks also protect the divisions in SourceCoordinates, so this must come first.
bool Drawable(TextureSlot slot) {
    return slot != nullptr && slot->texture != 0 && slot->width > 0 && slot->height > 0;
}

// The four corners (top-left, top-right, bottom-left, bottom-right) of a w x h
// rectangle centred on (cx, cy) and turned by `angle`.
void RotatedCorners(double cx, double cy, double w, double h, double angle, double (&x)[4],
                    double (&y)[4]) {
    // Half the diagonal is the radius, and `a` is the diagonal's own angle. For w 6, h 8 and angle
    // 0, r is 5 and the offsets are (-3,-4), (3,-4), (-3,4), (3,4). With y pointing down, a
    // positive angle turns clockwise on screen.
    const double r = std::hypot(w / 2.0, h / 2.0);
    const double a = std::atan2(h, w);
    const double pi = std::numbers::pi;
    const double phi[4] = {angle + pi + a, angle - a, angle + pi - a, angle + a};
    for (int i = 0; i < 4; ++i) {
        x[i] = cx + r * std::cos(phi[i]);
        y[i] = cy + r * std::sin(phi[i]);
    }
}

}  // namespace

bool DrawTextureRect(TextureSlot slot, int flip, int srcX, int srcY, int srcW, int srcH, double x,
                     double y, double w, double h, const CornerColours& colours) {
    EndTextBatch();
    if (!Drawable(slot)) return false;
    const TexRect t = SourceCoordinates(*slot, flip, srcX, srcY, srcW, srcH, 0.001);
    const float z = g_Framework.VertexDepth;
    // The same rhw at all four corners keeps the texture free of perspective distortion.
    const float rhw = g_Framework.VertexDepth;
    const Vertex v[4] = {
        MakeVertex(x, y, z, rhw, colours.topLeft, t.uLeft, t.vTop),
        MakeVertex(x + w, y, z, rhw, colours.topRight, t.uRight, t.vTop),
        MakeVertex(x, y + h, z, rhw, colours.bottomLeft, t.uLeft, t.vBottom),
        MakeVertex(x + w, y + h, z, rhw, colours.bottomRight, t.uRight, t.vBottom),
    };
    // Without a texture cache the rectangle is drawn in its corner colours alone. If just one of w
    // and h is negative, both triangles are culled, yet the call returns true; mirroring needs the
    // flip bits.
    DrawStrip(v, TextureCacheExists() ? slot->texture : 0, true);
    return true;
}

bool DrawTextureRotated(TextureSlot slot, int flip, int srcX, int srcY, int srcW, int srcH,
                        const CornerColours& colours, double centreX, double centreY, double w,
                        double h, double angle) {
    EndTextBatch();
    if (!Drawable(slot)) return false;
    const TexRect t = SourceCoordinates(*slot, flip, srcX, srcY, srcW, srcH, 0.0);
    double cx[4], cy[4];
    RotatedCorners(centreX, centreY, w, h, angle, cx, cy);
    const float z = g_Framework.VertexDepth;
    // Colours and texture coordinates follow the corner order of RotatedCorners, so they turn with
    // the picture.
    const Vertex v[4] = {
        MakeVertex(cx[0], cy[0], z, 1.0f, colours.topLeft, t.uLeft, t.vTop),
        MakeVertex(cx[1], cy[1], z, 1.0f, colours.topRight, t.uRight, t.vTop),
        MakeVertex(cx[2], cy[2], z, 1.0f, colours.bottomLeft, t.uLeft, t.vBottom),
        MakeVertex(cx[3], cy[3], z, 1.0f, colours.bottomRight, t.uRight, t.vBottom),
    };
    DrawStrip(v, TextureCacheExists() ? slot->texture : 0, true);
    return true;
}

void FillRectangle(int x1, int y1, int x2, int y2, const CornerColours& colours) {
    EndTextBatch();
    const float z = g_Framework.VertexDepth;
    // From 10 to 20 the edges lie at 9.5 and 20, which covers pixel centres 10 to 19: x2 and y2
    // are exclusive.
    const Vertex v[4] = {
        MakeVertex(x1 - 0.5, y1 - 0.5, z, 1.0f, colours.topLeft),
        MakeVertex(x2, y1 - 0.5, z, 1.0f, colours.topRight),
        MakeVertex(x1 - 0.5, y2, z, 1.0f, colours.bottomLeft),
        MakeVertex(x2, y2, z, 1.0f, colours.bottomRight),
    };
    DrawStrip(v, 0, true);
}

void FillQuad(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    EndTextBatch();
    constexpr Colour kDimming = 0x60404000;
    const float z = g_Framework.VertexDepth;
    const Vertex v[4] = {
        MakeVertex(x1, y1, z, 1.0f, kDimming),
        MakeVertex(x2, y2, z, 1.0f, kDimming),
        MakeVertex(x3, y3, z, 1.0f, kDimming),
        MakeVertex(x4, y4, z, 1.0f, kDimming),
    };
    // The points are in strip order, with 2 and 3 joined by the shared diagonal. Points given
    // around the outline would make the triangles overlap and leave a gap.
    DrawStrip(v, 0, false);
}

void FillTriangle(int x1, int y1, Colour c1, int x2, int y2, Colour c2, int x3, int y3, Colour c3) {
    EndTextBatch();
    const float z = g_Framework.VertexDepth;
    TriangleList list;
    list.Add(MakeVertex(x1, y1, z, 1.0f, c1), MakeVertex(x2, y2, z, 1.0f, c2),
             MakeVertex(x3, y3, z, 1.0f, c3), false);
    Submit(list, 0);
}

void FillPolygon(const PolygonPoint (&points)[4]) {
    EndTextBatch();
    const float z = g_Framework.VertexDepth;
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = MakeVertex(points[i].x, points[i].y, z, 1.0f, points[i].colour);
    // Unlike FillQuad, this takes the points in order around the outline; the shared diagonal
    // joins the first and third.
    DrawFan(v, 0, false);
}

void DrawLine(int x1, int y1, int x2, int y2, double thickness, Colour colour1, Colour colour2) {
    EndTextBatch();
    // The device is told the end points as given, before the half-pixel shift below.
    if (g_Framework.device != nullptr)
        g_Framework.device->NoteLine({x1, y1, x2, y2, thickness, colour1, colour2, g_Framework.VertexDepth});
    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double length = std::hypot(dx, dy);
    const double theta = std::atan2(dy, dx);
    // A line from (0,10) to (20,10) of thickness 2 is centred on (9.5,9.5) and spans x -0.5 to
    // 19.5, y 8.5 to 10.5. Equal end points give a rectangle of no width.
    const double cx = (x1 + x2) / 2.0 - 0.5;
    const double cy = (y1 + y2) / 2.0 - 0.5;
    double x[4], y[4];
    RotatedCorners(cx, cy, length, thickness, theta, x, y);
    const float z = g_Framework.VertexDepth;
    // The left corners (top-left, bottom-left) lie at the first end.
    const Vertex v[4] = {
        MakeVertex(x[0], y[0], z, 1.0f, colour1),
        MakeVertex(x[1], y[1], z, 1.0f, colour2),
        MakeVertex(x[2], y[2], z, 1.0f, colour1),
        MakeVertex(x[3], y[3], z, 1.0f, colour2),
    };
    // Turning keeps the winding, so culling spares a line of positive thickness in whichever
    // direction it runs.
    DrawStrip(v, 0, true);
}

}  // namespace qm
