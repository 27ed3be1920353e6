#pragma once
// Where a recorded draw landed on the screen: the smallest box holding all of
// its vertices, so tests can pin a window part by its corners.
#include <ostream>

#include "support/RecordingGraphicsDevice.h"

namespace qm::test {

struct DrawBounds {
    float left, top, right, bottom;
    friend bool operator==(const DrawBounds&, const DrawBounds&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DrawBounds& b) {
        return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
    }
};

// The top-left corner of a draw, for tests that care only where it starts.
struct DrawCorner {
    float left, top;
    friend bool operator==(const DrawCorner&, const DrawCorner&) = default;
    friend std::ostream& operator<<(std::ostream& out, const DrawCorner& c) {
        return out << "(" << c.left << ", " << c.top << ")";
    }
};

DrawBounds BoundsOf(const RecordedCall& call);
DrawCorner TopLeftOf(const RecordedCall& call);

}  // namespace qm::test
