#pragma once
// Draws list rows into a fully open window on the recording device with a
// fixed-metric font, and tells what came out: the glyphs of each text colour
// (every glyph of the fake font is one quad) and the other shapes.
#include <cstdint>
#include <map>
#include <vector>

#include "support/FakeFont.h"
#include "support/RecordingGraphicsDevice.h"
#include "ui/Element.h"

namespace qm::test {

class RowDrawingRig {
public:
    // A 400 x 200 window at (0, 0), open; rows drawn 360 wide at (0, 0).
    RowDrawingRig();
    ~RowDrawingRig();
    RowDrawingRig(const RowDrawingRig&) = delete;
    RowDrawingRig& operator=(const RowDrawingRig&) = delete;

    struct Glyph {
        float left, top;
    };
    // Draws the row with `data` and returns its glyphs by colour, left to right.
    std::map<Colour, std::vector<Glyph>> Draw(CElement& row, std::uint32_t data, Colour colour = 0xff000000);
    // Untextured shapes of the last Draw, by colour.
    int ShapesIn(Colour colour) const;

    static constexpr int kRowWidth = 360;
    RecordingGraphicsDevice device;
    FakeFontEngine fonts;
    CPlaneWindow window;
};

}  // namespace qm::test
