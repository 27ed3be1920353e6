#pragma once
// Fonts of fixed metrics, so text layout can be tested without FreeType. Every
// glyph is an opaque block filling its whole cell: a character below U+0100 is
// half a cell wide, any other a whole cell; a space is blank.
#include <vector>

#include "platform/FontEngine.h"

namespace qm::test {

class FakeFont final : public IFont {
public:
    explicit FakeFont(int cellHeight) : cellHeight_(cellHeight) {}

    int Ascent() const override { return cellHeight_ * 3 / 4; }
    int CellHeight() const override { return cellHeight_; }
    GlyphImage RenderGlyph(char32_t codepoint) override;

    static int AdvanceOf(char32_t codepoint, int cellHeight) {
        return codepoint < 0x100 ? cellHeight / 2 : cellHeight;
    }

private:
    int cellHeight_;
};

class FakeFontEngine final : public IFontEngine {
public:
    std::unique_ptr<IFont> OpenFont(const FontRequest& request) override;

    std::vector<FontRequest> requests;
    bool failOpening = false;
};

}  // namespace qm::test
