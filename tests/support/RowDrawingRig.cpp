/*
 * Points the global framework at its own recording device and fake fonts, so only one rig can be
 * in use at a time. Draw starts a new record, draws the row and groups the textured quads by
 * colour; ShapesIn then counts in that same record.
 */
#include "support/RowDrawingRig.h"

#include <algorithm>

#include "platform/Framework.h"
#include "platform/Text.h"

namespace qm::test {

RowDrawingRig::RowDrawingRig() {
    g_Framework.Reset();
    g_Framework.device = &device;
    g_Framework.fontEngine = &fonts;
    g_Framework.renderWidth = 1024;
    g_Framework.renderHeight = 768;
    g_Framework.VertexDepth = 1.0f;
    CreateFontSlot(0, 16, 400, false, nullptr);
    window.Setup(0, 0, 400, 200, CPlaneWindow::kOpenFrame);
}

RowDrawingRig::~RowDrawingRig() {
    // Runs while the device and fonts still exist, as members are destroyed only after this body.
    EndTextBatch();
    g_Framework.Reset();
}

std::map<Colour, std::vector<RowDrawingRig::Glyph>> RowDrawingRig::Draw(CElement& row, std::uint32_t data,
                                                                        Colour colour) {
    device.ClearRecord();
    row.Draw(window, 0, 0, kRowWidth, data, colour);
    // Needed before the record is read, or glyphs still held in the batch would be absent.
    EndTextBatch();
    std::map<Colour, std::vector<Glyph>> glyphs;
    for (const RecordedCall* draw : device.Draws()) {
        if (draw->texture == 0) continue;
        for (std::size_t first = 0; first + 6 <= draw->vertices.size(); first += 6) {
            const Vertex& corner = draw->vertices[first];
            glyphs[corner.colour].push_back({corner.x, corner.y});
        }
    }
    for (auto& [shown, list] : glyphs)
        std::ranges::sort(list, [](const Glyph& a, const Glyph& b) { return a.left < b.left; });
    return glyphs;
}

int RowDrawingRig::ShapesIn(Colour colour) const {
    return static_cast<int>(std::ranges::count_if(device.Draws(), [&](const RecordedCall* draw) {
        // Counts draw calls, not quads, and judges each by its first vertex.
        return draw->texture == 0 && draw->vertices[0].colour == colour;
    }));
}

}  // namespace qm::test
