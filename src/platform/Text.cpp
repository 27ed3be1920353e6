// Text through the ten font slots. Glyphs are rasterised once and kept in a
// shared atlas; a string is laid out by one function that both measuring and
// drawing use, and drawn as glyph quads queued in the current slot's batch.
#include "platform/Text.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Cp932.h"
#include "platform/FontEngine.h"
#include "platform/Framework.h"
#include "platform/Log.h"

namespace qm {
namespace {

// A rectangle of whole pixels: columns left..right - 1, rows top..bottom - 1.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Empty() const { return right <= left || bottom <= top; }
};

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

// Where a glyph's picture lies in the atlas; texture 0 when it has none.
struct AtlasSpot {
    TextureId texture = 0;
    int x = 0;
    int y = 0;
};

class GlyphAtlas;

// Every atlas alive, so that a device's end reaches the ones made on it.
// Never destroyed: the framework's fonts (and a static device) may end after
// this file's statics at the program's exit.
struct LiveAtlases {
    std::mutex guard;
    std::vector<GlyphAtlas*> atlases;
};
LiveAtlases& Live() {
    static LiveAtlases* const live = new LiveAtlases;
    return *live;
}

// Pages of white texels whose alpha is glyph coverage, packed in shelves.
// One atlas serves every font on a device and goes with the last of them. The
// game releases its fonts before their device (ReleaseDevices), but fonts
// made on a device can outlive it (a reset of the application disposes of
// them later): the device's end leaves the atlas without it, its pages gone
// with the device's textures, and nothing is asked of that device again.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;

    explicit GlyphAtlas(IGraphicsDevice& device) : device_(&device) {
        const std::lock_guard lock(Live().guard);
        Live().atlases.push_back(this);
    }
    ~GlyphAtlas() {
        {
            const std::lock_guard lock(Live().guard);
            std::erase(Live().atlases, this);
        }
        if (device_ != nullptr)
            for (const TextureId page : pages_) device_->DestroyTexture(page);
    }
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Its device, or null once that device has ended.
    const IGraphicsDevice* Device() const { return device_; }

    // Its device has ended: the pages went with it.
    void LoseDevice() {
        device_ = nullptr;
        pages_.clear();
        shelves_.clear();
        nextShelfY_ = 0;
    }

    AtlasSpot Add(const GlyphImage& image) {
        if (device_ == nullptr) return {};
        const AtlasSpot spot = Reserve(image.width, image.height);
        if (spot.texture != 0) Upload(spot, image);
        return spot;
    }

private:
    // Glyphs never touch, so no neighbour can bleed into a clipped quad's edge.
    static constexpr int kGutter = 1;

    struct Shelf {
        TextureId page;
        int y;
        int height;
        int usedWidth;

        // A shelf takes glyphs of about its own height, so small glyphs do not waste tall shelves.
        bool Takes(int glyphWidth, int glyphHeight) const {
            return glyphHeight <= height && height <= glyphHeight + glyphHeight / 4 + 2 &&
                   usedWidth + glyphWidth <= kPageSize;
        }
    };

    AtlasSpot Reserve(int width, int height) {
        const int paddedWidth = width + kGutter;
        const int paddedHeight = height + kGutter;
        if (paddedWidth > kPageSize || paddedHeight > kPageSize) {
            Log(LogLevel::Warning, "a %d x %d glyph is too large for the glyph atlas", width, height);
            return {};
        }
        auto shelf = std::find_if(shelves_.begin(), shelves_.end(),
                                  [&](const Shelf& s) { return s.Takes(paddedWidth, paddedHeight); });
        if (shelf == shelves_.end()) {
            if (!OpenShelf(paddedHeight)) return {};
            shelf = shelves_.end() - 1;
        }
        const AtlasSpot spot{shelf->page, shelf->usedWidth, shelf->y};
        shelf->usedWidth += paddedWidth;
        return spot;
    }

    bool OpenShelf(int height) {
        if (pages_.empty() || nextShelfY_ + height > kPageSize) {
            const TextureId page = device_->CreateTexture(kPageSize, kPageSize, {});
            if (page == 0) {
                Log(LogLevel::Error, "cannot create a glyph atlas page; some text will not show");
                return false;
            }
            pages_.push_back(page);
            nextShelfY_ = 0;
        }
        shelves_.push_back({pages_.back(), nextShelfY_, height, 0});
        nextShelfY_ += height;
        return true;
    }

    void Upload(const AtlasSpot& spot, const GlyphImage& image) {
        texels_.resize(image.coverage.size());
        std::transform(image.coverage.begin(), image.coverage.end(), texels_.begin(),
                       [](std::uint8_t alpha) { return Colour{alpha} << 24 | 0x00ffffff; });
        device_->UpdateTexture(spot.texture, spot.x, spot.y, image.width, image.height, texels_);
    }

    IGraphicsDevice* device_;
    std::vector<TextureId> pages_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;  // first free row of the newest page
    std::vector<Colour> texels_;
};

// The atlas of the current device, shared by every font made on it.
std::shared_ptr<GlyphAtlas> AtlasFor(IGraphicsDevice* device) {
    static std::weak_ptr<GlyphAtlas> current;
    if (device == nullptr) return nullptr;
    std::shared_ptr<GlyphAtlas> atlas = current.lock();
    if (!atlas || atlas->Device() != device) {
        atlas = std::make_shared<GlyphAtlas>(*device);
        current = atlas;
    }
    return atlas;
}

struct Glyph {
    explicit Glyph(GlyphImage rendered) : image(std::move(rendered)) {}

    GlyphImage image;  // its coverage is dropped once it is in the atlas
    AtlasSpot spot;
    bool placed = false;

    bool Visible() const { return image.width > 0 && image.height > 0; }
};

}  // namespace

// A slot's font: the engine's font, the glyphs rasterised so far and where
// their pictures lie in the atlas.
class CFont {
public:
    CFont(std::unique_ptr<IFont> font, std::shared_ptr<GlyphAtlas> atlas)
        : font_(std::move(font)), atlas_(std::move(atlas)) {}

    int Ascent() const { return font_->Ascent(); }
    int CellHeight() const { return font_->CellHeight(); }

    Glyph& GlyphOf(char32_t c) {
        auto found = glyphs_.find(c);
        if (found == glyphs_.end()) found = glyphs_.emplace(c, Render(c)).first;
        return found->second;
    }

    int Advance(char32_t c) { return GlyphOf(c).image.advance; }

    // The glyph's place in the atlas, copied there when it is first drawn;
    // none once the atlas's device has ended (its places are gone with it).
    const AtlasSpot& PictureOf(Glyph& glyph) {
        static const AtlasSpot kNone{};
        if (atlas_ && atlas_->Device() == nullptr) return kNone;
        if (!glyph.placed && atlas_) {
            glyph.spot = atlas_->Add(glyph.image);
            glyph.image.coverage = {};
            glyph.placed = true;
        }
        return glyph.spot;
    }

private:
    // Control characters take no room and show nothing.
    GlyphImage Render(char32_t c) { return c < U' ' ? GlyphImage{} : font_->RenderGlyph(c); }

    std::unique_ptr<IFont> font_;
    std::shared_ptr<GlyphAtlas> atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

void ForgetGlyphPicturesOn(const IGraphicsDevice& device) {
    const std::lock_guard lock(Live().guard);
    for (GlyphAtlas* atlas : Live().atlases)
        if (atlas->Device() == &device) atlas->LoseDevice();
}

void ReleaseFontSlots() {
    EndTextBatch();
    for (CFontSlot& slot : g_Framework.fontSlots) slot.font.reset();
}

CFontSlot::CFontSlot() = default;
CFontSlot::~CFontSlot() = default;
CFontSlot::CFontSlot(CFontSlot&&) noexcept = default;
CFontSlot& CFontSlot::operator=(CFontSlot&&) noexcept = default;

namespace {

// ---- Layout: shared by measuring and drawing ----

struct Line {
    std::size_t begin;
    std::size_t end;
    int width;
};

bool Has(std::uint32_t format, std::uint32_t flag) { return (format & flag) != 0; }

int Width(CFont& font, std::u32string_view text) {
    int width = 0;
    for (char32_t c : text) width += font.Advance(c);
    return width;
}

// Japanese text may break between any two characters; Latin text at spaces.
bool IsWide(char32_t c) { return c >= 0x2E80; }

bool CanBreakBefore(std::u32string_view text, std::size_t i) {
    const char32_t before = text[i - 1];
    const char32_t at = text[i];
    return (before == U' ' && at != U' ') || IsWide(before) || IsWide(at);
}

// Breaks one paragraph into lines no wider than `maxWidth` where it can; a
// word wider than the line stays whole. Spaces at a break belong to no line.
void WrapParagraph(CFont& font, std::u32string_view text, std::size_t begin, std::size_t end,
                   int maxWidth, std::vector<Line>& lines) {
    std::size_t lineBegin = begin;
    for (;;) {
        std::size_t breakAt = lineBegin;  // none yet: a break there would leave an empty line
        int width = 0;
        std::size_t i = lineBegin;
        for (; i < end; ++i) {
            if (i > lineBegin && CanBreakBefore(text, i)) breakAt = i;
            const int advance = font.Advance(text[i]);
            if (breakAt > lineBegin && text[i] != U' ' && width + advance > maxWidth) break;
            width += advance;
        }
        if (i == end) {
            lines.push_back({lineBegin, end, width});
            return;
        }
        std::size_t lineEnd = breakAt;
        while (lineEnd > lineBegin && text[lineEnd - 1] == U' ') --lineEnd;
        if (lineEnd > lineBegin)
            lines.push_back({lineBegin, lineEnd, Width(font, text.substr(lineBegin, lineEnd - lineBegin))});
        lineBegin = breakAt;
        while (text[lineBegin] == U' ') ++lineBegin;
    }
}

// Lines end at line feeds unless the text is a single line; a line feed that
// ends the text starts no further line. The "\r" of "\r\n" is a control
// character, which takes no room.
void BreakLines(CFont& font, std::u32string_view text, std::uint32_t format, int wrapWidth,
                std::vector<Line>& lines) {
    lines.clear();
    const bool singleLine = Has(format, TextFormat::SingleLine);
    const bool wrap = !singleLine && Has(format, TextFormat::WordBreak);
    for (std::size_t begin = 0; begin < text.size();) {
        const std::size_t feed = singleLine ? text.npos : text.find(U'\n', begin);
        const std::size_t end = std::min(feed, text.size());
        if (wrap)
            WrapParagraph(font, text, begin, end, wrapWidth, lines);
        else
            lines.push_back({begin, end, Width(font, text.substr(begin, end - begin))});
        begin = end + 1;
    }
}

int LineLeft(int lineWidth, const PixelRect& box, std::uint32_t format) {
    if (Has(format, TextFormat::Centre)) return box.left + (box.Width() - lineWidth) / 2;
    if (Has(format, TextFormat::Right)) return box.right - lineWidth;
    return box.left;
}

int TextTop(int textHeight, const PixelRect& box, std::uint32_t format) {
    if (Has(format, TextFormat::VCentre)) return box.top + (box.Height() - textHeight) / 2;
    if (Has(format, TextFormat::Bottom)) return box.bottom - textHeight;
    return box.top;
}

// Lays `text` out in `box` as the Windows text call does, calling
// place(glyph, penX, baselineY) for every character in order, and returns the
// extent of the lines (the rectangle the calculate-rectangle flag gives).
// Vertical centring and bottom alignment move the whole block of lines.
template <typename PlaceGlyph>
PixelRect LayOut(CFont& font, std::u32string_view text, const PixelRect& box, std::uint32_t format,
                 std::vector<Line>& lines, PlaceGlyph&& place) {
    BreakLines(font, text, format, box.Width(), lines);
    const int lineHeight = font.CellHeight();
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    const int top = TextTop(textHeight, box, format);
    if (lines.empty()) {
        const int left = LineLeft(0, box, format);
        return {left, top, left, top};
    }
    PixelRect extent{std::numeric_limits<int>::max(), top, std::numeric_limits<int>::min(),
                     top + textHeight};
    int baseline = top + font.Ascent();
    for (const Line& line : lines) {
        const int left = LineLeft(line.width, box, format);
        extent.left = std::min(extent.left, left);
        extent.right = std::max(extent.right, left + line.width);
        int penX = left;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Glyph& glyph = font.GlyphOf(text[i]);
            place(glyph, penX, baseline);
            penX += glyph.image.advance;
        }
        baseline += lineHeight;
    }
    return extent;
}

// ---- The text batch: glyph quads of the current slot, drawn at its end ----

// The text sprite sets its own states: ordinary alpha blending of the texture
// modulated by the colour, alpha test on; only the depth test is the caller's.
RenderState TextState() {
    const RenderState& current = g_Framework.renderState;
    return RenderState{.srcBlend = BlendFactor::SrcAlpha,
                       .dstBlend = BlendFactor::InvSrcAlpha,
                       .blendOp = BlendOp::Add,
                       .colourOp = ColourOp::Modulate,
                       .argsSwapped = false,
                       .separateAlpha = false,
                       .alphaTest = true,
                       .zEnable = current.zEnable,
                       .depthFunc = current.depthFunc};
}

class TextBatch {
public:
    // A quad of whole pixels showing the atlas texels from (texelX, texelY) on.
    // Direct3D centres pixels on integers, so pixel x covers x - 0.5 to x + 0.5.
    void AddQuad(TextureId page, const PixelRect& pixels, int texelX, int texelY, Colour colour) {
        if (runs_.empty() || runs_.back().page != page) runs_.push_back({page, vertices_.size()});
        constexpr float kTexel = 1.0f / GlyphAtlas::kPageSize;
        const float z = g_Framework.VertexDepth;
        const float x0 = static_cast<float>(pixels.left) - 0.5f;
        const float x1 = static_cast<float>(pixels.right) - 0.5f;
        const float y0 = static_cast<float>(pixels.top) - 0.5f;
        const float y1 = static_cast<float>(pixels.bottom) - 0.5f;
        const float u0 = static_cast<float>(texelX) * kTexel;
        const float u1 = static_cast<float>(texelX + pixels.Width()) * kTexel;
        const float v0 = static_cast<float>(texelY) * kTexel;
        const float v1 = static_cast<float>(texelY + pixels.Height()) * kTexel;
        const Vertex topLeft{x0, y0, z, 1.0f, colour, u0, v0};
        const Vertex topRight{x1, y0, z, 1.0f, colour, u1, v0};
        const Vertex bottomLeft{x0, y1, z, 1.0f, colour, u0, v1};
        const Vertex bottomRight{x1, y1, z, 1.0f, colour, u1, v1};
        vertices_.insert(vertices_.end(),
                         {topLeft, topRight, bottomLeft, bottomLeft, topRight, bottomRight});
    }

    // One draw per run of quads on the same atlas page (almost always one).
    void Flush(IGraphicsDevice& device) {
        const RenderState state = TextState();
        const std::span<const Vertex> all(vertices_);
        for (std::size_t i = 0; i < runs_.size(); ++i) {
            const std::size_t end = i + 1 < runs_.size() ? runs_[i + 1].first : all.size();
            device.DrawTriangles(all.subspan(runs_[i].first, end - runs_[i].first), runs_[i].page, state);
        }
        Clear();
    }

    void Clear() {
        vertices_.clear();
        runs_.clear();
    }

private:
    struct Run {
        TextureId page;
        std::size_t first;
    };

    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

TextBatch g_batch;

// Reused by every call, so laying out a string allocates nothing once warm.
std::u32string g_codepoints;
std::vector<Line> g_lines;

bool IsSlot(int slot) { return slot >= 0 && slot < kFontSlotCount; }

CFont* FontOf(int slot) { return IsSlot(slot) ? g_Framework.fontSlots[slot].font.get() : nullptr; }

std::u32string_view Decode(const char* text) {
    DecodeCp932(text != nullptr ? text : "", g_codepoints);
    return g_codepoints;
}

PixelRect GlyphPixels(const GlyphImage& image, int penX, int baseline) {
    const int left = penX + image.left;
    const int top = baseline - image.top;
    return {left, top, left + image.width, top + image.height};
}

void QueueGlyph(CFont& font, Glyph& glyph, int penX, int baseline, const PixelRect* clip, Colour colour) {
    if (!glyph.Visible()) return;
    const PixelRect pixels = GlyphPixels(glyph.image, penX, baseline);
    const PixelRect shown = clip != nullptr ? Intersection(pixels, *clip) : pixels;
    if (shown.Empty()) return;
    const AtlasSpot& spot = font.PictureOf(glyph);
    if (spot.texture == 0) return;
    g_batch.AddQuad(spot.texture, shown, spot.x + shown.left - pixels.left,
                    spot.y + shown.top - pixels.top, colour);
}

}  // namespace

bool CreateFontSlot(int slot, int height, int weight, bool italic, const char* face) {
    if (!IsSlot(slot)) {
        Log(LogLevel::Warning, "there is no font slot %d (slots are 0 to %d)", slot, kFontSlotCount - 1);
        return false;
    }
    if (g_Framework.fontEngine == nullptr) {
        Log(LogLevel::Error, "no font engine: font slot %d stays without a font", slot);
        return false;
    }
    std::unique_ptr<IFont> font = g_Framework.fontEngine->OpenFont({height, weight, italic, face});
    if (!font) {
        Log(LogLevel::Error, "font slot %d: no font of height %d for \"%s\"", slot, height,
            face != nullptr ? Cp932ToUtf8(face).c_str() : "(default face)");
        return false;
    }
    if (g_Framework.device == nullptr)
        Log(LogLevel::Warning, "font slot %d made without a drawing device: it measures but cannot draw",
            slot);
    if (slot == g_Framework.currentFontSlot) EndTextBatch();
    CFontSlot& record = g_Framework.fontSlots[slot];
    record.font = std::make_unique<CFont>(std::move(font), AtlasFor(g_Framework.device));
    record.created = true;
    record.height = height;
    record.weight = weight;
    record.italic = italic;
    record.face = face;
    return true;
}

void SelectFontSlot(int slot) {
    if (slot == g_Framework.currentFontSlot) return;
    EndTextBatch();
    if (!IsSlot(slot)) {
        Log(LogLevel::Warning, "there is no font slot %d to select", slot);
        return;
    }
    g_Framework.currentFontSlot = slot;
}

bool DrawString(int slot, int x, int y, int w, int h, const char* text, std::uint32_t format,
                Colour colour) {
    CFont* font = FontOf(slot);
    if (font == nullptr) return false;
    if (Has(format, TextFormat::CalcRect)) return true;  // measures only
    SelectFontSlot(slot);
    if (colour == 0) colour = g_Framework.textColours[slot];
    const int right = w < 0 ? g_Framework.renderWidth : x + w;
    const int bottom = h < 0 ? g_Framework.renderHeight : y + h;
    const PixelRect box{x, y, right, bottom};
    if (g_Framework.device != nullptr)
        g_Framework.device->NoteText({.slot = slot, .x = x, .y = y, .width = right - x, .height = bottom - y,
                                      .text = text != nullptr ? text : "", .format = format, .colour = colour,
                                      .depth = g_Framework.VertexDepth});
    const PixelRect* clip = Has(format, TextFormat::NoClip) ? nullptr : &box;
    LayOut(*font, Decode(text), box, format, g_lines, [&](Glyph& glyph, int penX, int baseline) {
        QueueGlyph(*font, glyph, penX, baseline, clip, colour);
    });
    return true;
}

bool MeasureString(int slot, const char* text, int& width, int& height) {
    CFont* font = FontOf(slot);
    if (!g_Framework.fontsUsable || font == nullptr) return false;
    const PixelRect extent = LayOut(*font, Decode(text), PixelRect{}, TextFormat::CalcRect, g_lines,
                                    [](Glyph&, int, int) {});
    width = extent.right;
    height = extent.bottom;
    return true;
}

// A batch left over after the current slot was reset without ending it (a new
// device) belongs to nothing and is dropped.
void EndTextBatch() {
    if (g_Framework.currentFontSlot >= 0 && g_Framework.device != nullptr)
        g_batch.Flush(*g_Framework.device);
    g_batch.Clear();
    g_Framework.currentFontSlot = -1;
}

}  // namespace qm
