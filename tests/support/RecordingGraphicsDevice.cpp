/*
 * Stands in for the graphics device by appending an entry to `calls` for each drawing, texture,
 * target and frame call, stamped with the target in effect, and rebuilds quads from the recorded
 * triangles only when a test asks. Texts and lines go to lists of their own and note how many
 * calls came before them, which places them among the draws. Texture sizes are kept apart from the
 * record, because texels are worked out later from them. The finders hand out pointers into these
 * lists, so those hold only until more is recorded or the record is cleared.
 */
#include "support/RecordingGraphicsDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/Cp932.h"

namespace qm::test {

TextureId RecordingGraphicsDevice::CreateTexture(int width, int height, std::span<const Colour>) {
    // A simulated failure answers 0, the id that also stands for untextured, and neither uses up
    // an id nor leaves an entry in `calls`.
    if (failTextureCreation) return 0;
    // Ids count up from 1 and are not handed out again after DestroyTexture, so an id in the
    // record keeps naming the same texture.
    const TextureId id = nextTexture_++;
    sizes_[id] = {width, height};
    calls.push_back({.kind = RecordedCall::Kind::CreateTexture, .texture = id, .target = target_,
                     .width = width, .height = height});
    return id;
}

void RecordingGraphicsDevice::UpdateTexture(TextureId texture, int, int, int width, int height,
                                            std::span<const Colour>) {
    // The size recorded here is that of the updated area; the entry in `sizes_` stays as created,
    // so texels are still measured against the whole texture.
    calls.push_back({.kind = RecordedCall::Kind::UpdateTexture, .texture = texture, .target = target_,
                     .width = width, .height = height});
}

TextureId RecordingGraphicsDevice::CreateRenderTarget(int width, int height) {
    if (failTextureCreation) return 0;
    // Targets share the counter and the size table with plain textures, so a quad that later draws
    // from a target gets its texels in the same way.
    const TextureId id = nextTexture_++;
    sizes_[id] = {width, height};
    calls.push_back({.kind = RecordedCall::Kind::CreateRenderTarget, .texture = id, .target = target_,
                     .width = width, .height = height});
    return id;
}

void RecordingGraphicsDevice::DestroyTexture(TextureId texture) {
    // The size stays in `sizes_`: Quads() looks it up when asked, which may be after the texture
    // is gone, and would otherwise report zero texels for the earlier draws.
    calls.push_back({.kind = RecordedCall::Kind::DestroyTexture, .texture = texture, .target = target_});
}

void RecordingGraphicsDevice::SetRenderTarget(TextureId target) {
    // Set before the entry is made and kept for all later ones; 0 goes back to the back buffer.
    target_ = target;
    calls.push_back({.kind = RecordedCall::Kind::SetRenderTarget, .texture = target, .target = target});
}

void RecordingGraphicsDevice::Clear(Colour colour) {
    calls.push_back({.kind = RecordedCall::Kind::Clear, .target = target_, .colour = colour});
}

void RecordingGraphicsDevice::DrawTriangles(std::span<const Vertex> vertices, TextureId texture,
                                            const RenderState& state) {
    // The vertices are copied, since the span only borrows the caller's memory and the quads are
    // worked out long after this call.
    calls.push_back({.kind = RecordedCall::Kind::Draw, .texture = texture, .target = target_,
                     .state = state, .vertices = {vertices.begin(), vertices.end()}});
}

void RecordingGraphicsDevice::BeginFrame() {
    calls.push_back({.kind = RecordedCall::Kind::BeginFrame, .target = target_});
}

void RecordingGraphicsDevice::Present() {
    calls.push_back({.kind = RecordedCall::Kind::Present, .target = target_});
}

// Nothing is rasterised, so the answer is empty for every target and a caller must not index into
// it.
std::vector<Colour> RecordingGraphicsDevice::ReadPixels(TextureId) { return {}; }

std::vector<const RecordedCall*> RecordingGraphicsDevice::Draws() const {
    std::vector<const RecordedCall*> draws;
    for (const RecordedCall& call : calls)
        if (call.kind == RecordedCall::Kind::Draw) draws.push_back(&call);
    return draws;
}

std::vector<DrawnQuad> RecordingGraphicsDevice::QuadsFrom(TextureId texture, int textureWidth,
                                                          int textureHeight) const {
    // Adds a half and cuts, which rounds to the nearest whole for values from -0.5 up: 15.999
    // gives 16, and -0.5, the edge of a fill at 0, gives 0.
    const auto whole = [](float value) { return static_cast<int>(value + 0.5f); };
    std::vector<DrawnQuad> quads;
    for (const RecordedCall* draw : Draws()) {
        if (draw->texture != texture) continue;
        // Only the first vertex of each six is read. Vertices left over are passed by: 14 give
        // quads at 0 and 6, and the last two count for nothing, whereas Quads() leaves out such a
        // draw altogether.
        for (std::size_t v = 0; v + 6 <= draw->vertices.size(); v += 6) {  // two triangles a quad
            const Vertex& corner = draw->vertices[v];
            quads.push_back({whole(corner.u * static_cast<float>(textureWidth)),
                             whole(corner.v * static_cast<float>(textureHeight)), corner.colour, whole(corner.x),
                             whole(corner.y)});
        }
    }
    return quads;
}

void RecordingGraphicsDevice::NoteText(const TextNote& note) {
    // An `order` of 5 means the text came after `calls[4]` and before `calls[5]`. Texts noted with
    // no call between them share the same number, and their place in the list tells them apart.
    texts_.push_back({.order = calls.size(), .target = target_, .utf8 = Cp932ToUtf8(note.text),
                      .bytes = std::string(note.text), .slot = note.slot, .x = note.x, .y = note.y,
                      .width = note.width, .height = note.height, .format = note.format, .colour = note.colour,
                      .depth = note.depth});
}

void RecordingGraphicsDevice::NoteLine(const LineNote& note) {
    lines_.push_back({.order = calls.size(), .target = target_, .x1 = note.x1, .y1 = note.y1, .x2 = note.x2,
                      .y2 = note.y2, .thickness = note.thickness, .colour1 = note.colour1,
                      .colour2 = note.colour2, .depth = note.depth});
}

// Empties the record but not the device's state: the current target, the next id and the texture
// sizes live on, so textures made earlier still resolve. Order numbers start again from 0.
void RecordingGraphicsDevice::ClearRecord() {
    calls.clear();
    texts_.clear();
    lines_.clear();
}

RecordingGraphicsDevice::Size RecordingGraphicsDevice::TextureSize(TextureId texture) const {
    const auto found = sizes_.find(texture);
    return found != sizes_.end() ? found->second : Size{};
}

namespace {

// Compares exactly and by position only, so corners that differ in colour or texel still count as
// one, while a tiny difference in position makes them two.
bool SamePoint(const Vertex& a, const Vertex& b) { return a.x == b.x && a.y == b.y; }

// Six vertices of two triangles: the first three are the top-left, top-right
// and bottom-left corners (strips, fans and glyph quads all start so); the
// fourth corner is the one vertex of the second triangle not among them.
RecordedQuad QuadOf(std::span<const Vertex> six, const RecordedCall& draw, std::size_t order,
                    RecordingGraphicsDevice::Size size) {
    const Vertex& topLeft = six[0];
    const Vertex& topRight = six[1];
    const Vertex& bottomLeft = six[2];
    // The fallback for a collapsed quad, where each vertex of the second triangle lies on one of
    // the first three corners and the search below finds nothing.
    const Vertex* bottomRight = &six[5];
    // With corners (0,0), (8,0), (0,8) and a second triangle (8,0), (8,8), (0,8), vertex 3 is the
    // top right again and vertex 4 is the fourth corner.
    for (std::size_t i = 3; i < 6; ++i)
        if (!SamePoint(six[i], topLeft) && !SamePoint(six[i], topRight) && !SamePoint(six[i], bottomLeft)) {
            bottomRight = &six[i];
            break;
        }
    RecordedQuad quad{.order = order, .texture = draw.texture, .target = draw.target,
                      .colours = {topLeft.colour, topRight.colour, bottomLeft.colour, bottomRight->colour},
                      .state = draw.state, .depth = topLeft.z};
    // The box starts as a point and grows over the other three corners, so a rotated quad gets the
    // upright box around it and its top-left corner need not lie at (left, top).
    quad.left = quad.right = topLeft.x;
    quad.top = quad.bottom = topLeft.y;
    for (const Vertex* v : {&topRight, &bottomLeft, bottomRight}) {
        quad.left = std::min(quad.left, v->x);
        quad.right = std::max(quad.right, v->x);
        quad.top = std::min(quad.top, v->y);
        quad.bottom = std::max(quad.bottom, v->y);
    }
    if (draw.texture != 0) {
        // Whole texels: the drawing nudges a source's near edge by a thousandth.
        const auto texel = [](float coordinate, int extent) {
            return static_cast<int>(std::lround(static_cast<double>(coordinate) * extent));
        };
        // Measured along the top and left edges of the quad itself, not along its box, so rotation
        // on screen does not change the source size. An unknown texture has size 0 x 0 and yields
        // zeros.
        const int u0 = texel(topLeft.u, size.width), u1 = texel(topRight.u, size.width);
        const int v0 = texel(topLeft.v, size.height), v1 = texel(bottomLeft.v, size.height);
        // Taken before the minimum and the absolute value drop the direction: u0 = 32 and u1 = 16
        // give flippedX, srcX 16 and srcW 16.
        quad.flippedX = u1 < u0;
        quad.flippedY = v1 < v0;
        quad.srcX = std::min(u0, u1);
        quad.srcW = std::abs(u1 - u0);
        quad.srcY = std::min(v0, v1);
        quad.srcH = std::abs(v1 - v0);
    }
    return quad;
}

std::string_view AsChars(std::u8string_view utf8) {
    // Views the same bytes as char, so they compare with the stored std::string; nothing is
    // copied, and the view lasts no longer than its argument.
    return {reinterpret_cast<const char*>(utf8.data()), utf8.size()};
}

}  // namespace

std::vector<RecordedQuad> RecordingGraphicsDevice::Quads() const {
    std::vector<RecordedQuad> quads;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const RecordedCall& draw = calls[i];
        // A vertex count that is no multiple of six cannot be split into quads, so a lone triangle
        // is left out whole; this also keeps every subspan below at its full six.
        if (draw.kind != RecordedCall::Kind::Draw || draw.vertices.size() % 6 != 0) continue;
        const std::span<const Vertex> all(draw.vertices);
        for (std::size_t v = 0; v < all.size(); v += 6)
            quads.push_back(QuadOf(all.subspan(v, 6), draw, i, TextureSize(draw.texture)));
    }
    return quads;
}

std::vector<RecordedQuad> RecordingGraphicsDevice::QuadsWith(TextureId texture) const {
    std::vector<RecordedQuad> quads = Quads();
    // Quads() builds a new list on each call, so erasing from it leaves the record untouched.
    std::erase_if(quads, [texture](const RecordedQuad& q) { return q.texture != texture; });
    return quads;
}

std::vector<Colour> RecordingGraphicsDevice::FillColoursAt(int x, int y, int width, int height) const {
    std::vector<Colour> colours;
    // A fill of 30 x 40 at (10, 20) must run from (9.5, 19.5) to (40, 60). Exact comparison works
    // because halves and whole numbers of this size have exact float values. A gradient is
    // reported by its top-left colour alone.
    for (const RecordedQuad& quad : FilledQuads())
        if (quad.left == x - 0.5f && quad.top == y - 0.5f && quad.right == x + width && quad.bottom == y + height)
            colours.push_back(quad.colours.topLeft);
    return colours;
}

std::vector<RecordedQuad> RecordingGraphicsDevice::QuadsAtDepth(float depth) const {
    std::vector<RecordedQuad> quads = Quads();
    // Exact comparison: pass the very float that was drawn with, as a value reached by other
    // arithmetic may miss.
    std::erase_if(quads, [depth](const RecordedQuad& q) { return q.depth != depth; });
    return quads;
}

const RecordedText* RecordingGraphicsDevice::FindText(std::string_view cp932) const {
    for (const RecordedText& text : texts_)
        if (text.bytes == cp932) return &text;
    return nullptr;
}

const RecordedText* RecordingGraphicsDevice::FindText(std::u8string_view utf8) const {
    for (const RecordedText& text : texts_)
        if (text.utf8 == AsChars(utf8)) return &text;
    return nullptr;
}

std::vector<const RecordedText*> RecordingGraphicsDevice::FindTexts(std::string_view cp932) const {
    std::vector<const RecordedText*> found;
    for (const RecordedText& text : texts_)
        if (text.bytes == cp932) found.push_back(&text);
    return found;
}

std::vector<const RecordedText*> RecordingGraphicsDevice::FindTexts(std::u8string_view utf8) const {
    std::vector<const RecordedText*> found;
    for (const RecordedText& text : texts_)
        if (text.utf8 == AsChars(utf8)) found.push_back(&text);
    return found;
}

std::vector<const RecordedText*> RecordingGraphicsDevice::TextsContaining(std::u8string_view utf8) const {
    std::vector<const RecordedText*> found;
    // Searching bytes is sound in UTF-8, where no character's bytes begin inside another's; CP932
    // trail bytes can look like ASCII. Empty words match every text.
    for (const RecordedText& text : texts_)
        if (text.utf8.find(AsChars(utf8)) != std::string::npos) found.push_back(&text);
    return found;
}

std::vector<const RecordedText*> RecordingGraphicsDevice::TextsInSlot(int slot) const {
    std::vector<const RecordedText*> found;
    for (const RecordedText& text : texts_)
        if (text.slot == slot) found.push_back(&text);
    return found;
}

std::string RecordingGraphicsDevice::TextList() const {
    std::string list;
    for (const RecordedText& text : texts_) {
        list += "\"" + text.utf8 + "\" at (" + std::to_string(text.x) + ", " + std::to_string(text.y) + ") slot " +
                std::to_string(text.slot) + "\n";
    }
    return list;
}

std::ostream& operator<<(std::ostream& out, const RecordedText& text) {
    // std::hex stays set on a stream, so std::dec at the end keeps later numbers decimal.
    return out << "\"" << text.utf8 << "\" slot " << text.slot << " box (" << text.x << ", " << text.y << ") "
               << text.width << " x " << text.height << " format 0x" << std::hex << text.format << " colour 0x"
               << text.colour << std::dec;
}

std::ostream& operator<<(std::ostream& out, const RecordedQuad& quad) {
    return out << "quad of texture " << quad.texture << " texels (" << quad.srcX << ", " << quad.srcY << ") "
               << quad.srcW << " x " << quad.srcH << " at (" << quad.left << ", " << quad.top << ")-(" << quad.right
               << ", " << quad.bottom << ") colour 0x" << std::hex << quad.colours.topLeft << std::dec << " depth "
               << quad.depth;
}

int RecordingGraphicsDevice::CountOf(RecordedCall::Kind kind) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [kind](const RecordedCall& c) { return c.kind == kind; }));
}

}  // namespace qm::test
