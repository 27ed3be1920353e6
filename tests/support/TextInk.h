#pragma once
// Where a recorded text puts its glyphs: the box it inks, measured with the
// slot's font as the device laid it out, so tests can say that two texts do
// not run into each other, or into a window, and that none is cut off.
#include <ostream>

#include "support/RecordingGraphicsDevice.h"

namespace qm::test {

// A box of whole pixels, right and bottom edges excluded.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool Overlaps(const InkBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    friend std::ostream& operator<<(std::ostream& out, const InkBox& b) {
        return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
    }
};

// The text's measured width and the slot's height, placed in its layout box
// as its format aligns it (left, right or centred; top, centred or bottom).
// A text that is not empty and measures no size fails the running test.
InkBox InkOf(const RecordedText& text);
// The box of a recorded quad, rounded out to whole pixels.
InkBox InkOf(const RecordedQuad& quad);
// The text is wider or taller than the box it was given: the device cut it.
// A text that measures no size fails the test here too.
bool Clipped(const RecordedText& text);

}  // namespace qm::test
