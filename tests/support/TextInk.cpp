#include "support/TextInk.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/Text.h"

namespace qm::test {

namespace {

struct Measure {
    int width = 0, height = 0;
};

// A text that measured nothing would make a box of no size, which overlaps
// nothing and is never cut, so every check made with it would pass: such a
// text fails the test.
Measure MeasureOf(const RecordedText& text) {
    Measure m;
    if (!MeasureString(text.slot, text.bytes.c_str(), m.width, m.height)) m = {};
    if (!text.bytes.empty() && (m.width <= 0 || m.height <= 0))
        ADD_FAILURE() << "\"" << text.utf8 << "\" in font slot " << text.slot << " measures " << m.width << " x "
                      << m.height;
    return m;
}

}  // namespace

InkBox InkOf(const RecordedText& text) {
    const Measure m = MeasureOf(text);
    int left = text.x;
    if ((text.format & TextFormat::Right) != 0)
        left = text.x + text.width - m.width;
    else if ((text.format & TextFormat::Centre) != 0)
        left = text.x + (text.width - m.width) / 2;
    int top = text.y;
    if ((text.format & TextFormat::Bottom) != 0)
        top = text.y + text.height - m.height;
    else if ((text.format & TextFormat::VCentre) != 0)
        top = text.y + (text.height - m.height) / 2;
    return {left, top, left + m.width, top + m.height};
}

InkBox InkOf(const RecordedQuad& quad) {
    return {static_cast<int>(std::floor(quad.left + 0.5f)), static_cast<int>(std::floor(quad.top + 0.5f)),
            static_cast<int>(std::floor(quad.right + 0.5f)), static_cast<int>(std::floor(quad.bottom + 0.5f))};
}

bool Clipped(const RecordedText& text) {
    const Measure m = MeasureOf(text);
    return m.width > text.width || m.height > text.height;
}

}  // namespace qm::test
