/*
 * Reduces a recorded draw to its bounding box.
 */
#include "support/DrawBounds.h"

#include <algorithm>

namespace qm::test {

DrawBounds BoundsOf(const RecordedCall& call) {
    // Starts inside out so that the first vertex sets all four sides; a draw without vertices
    // keeps these values.
    DrawBounds box{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vertex& v : call.vertices) {
        box.left = std::min(box.left, v.x);
        box.top = std::min(box.top, v.y);
        box.right = std::max(box.right, v.x);
        box.bottom = std::max(box.bottom, v.y);
    }
    return box;
}

DrawCorner TopLeftOf(const RecordedCall& call) {
    const DrawBounds box = BoundsOf(call);
    return {box.left, box.top};
}

}  // namespace qm::test
