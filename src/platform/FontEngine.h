#pragma once
// Where glyphs come from: a font engine opens a font for a slot's request and
// the font rasterises one code point at a time. The real engine is FreeType
// with fontconfig; layout tests use a fixed-metric fake.
#include <cstdint>
#include <memory>
#include <vector>

namespace qm {

struct FontRequest {
    int cellHeight = 0;          // ascent + descent in pixels, as a Windows font height
    int weight = 0;              // 0..1000; 600 and above is bold
    bool italic = false;
    const char* face = nullptr;  // CP932 Windows face name; null = the default face
};

// One rasterised glyph. The bitmap's top-left pixel lies `left` pixels right
// of the pen and `top` pixels above the baseline.
struct GlyphImage {
    int advance = 0;  // whole pixels, so measured text is exact to the pixel
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;  // width x height, row-major, 0..255
};

class IFont {
public:
    virtual ~IFont() = default;
    virtual int Ascent() const = 0;      // pixels from the cell's top to the baseline
    virtual int CellHeight() const = 0;  // the requested height: the distance between lines
    virtual GlyphImage RenderGlyph(char32_t codepoint) = 0;
};

class IFontEngine {
public:
    virtual ~IFontEngine() = default;
    // Null (with a log line) when no font at all can be opened.
    virtual std::unique_ptr<IFont> OpenFont(const FontRequest& request) = 0;
};

// Fonts it opens stay usable after the engine is gone.
std::unique_ptr<IFontEngine> CreateFreeTypeFontEngine();

}  // namespace qm
