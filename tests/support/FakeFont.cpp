/*
 * Computes solid glyph blocks from the cell height alone, and logs font requests for a test to
 * inspect.
 */
#include "support/FakeFont.h"

namespace qm::test {

GlyphImage FakeFont::RenderGlyph(char32_t codepoint) {
    GlyphImage image;
    image.advance = AdvanceOf(codepoint, cellHeight_);
    // Only the advance is set: at cell height 24 a space moves 12 and has no coverage.
    if (codepoint == U' ') return image;
    image.top = Ascent();
    image.width = image.advance;
    image.height = cellHeight_;
    image.coverage.assign(static_cast<std::size_t>(image.width) * image.height, 0xff);
    return image;
}

std::unique_ptr<IFont> FakeFontEngine::OpenFont(const FontRequest& request) {
    // Logged before the failure switch, so refused requests count too.
    requests.push_back(request);
    if (failOpening) return nullptr;
    return std::make_unique<FakeFont>(request.cellHeight);
}

}  // namespace qm::test
