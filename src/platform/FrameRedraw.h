#pragma once
// Which parts of the back buffer a frame must draw again when the buffer still
// holds the last frame shown. The back buffer's writes of both frames are
// lined up, piece by piece; a pixel that no differing piece reaches is written
// by the same pieces, in the same order, with the same textures, in both, so
// it already holds what the new frame would give it. Drawing the new frame
// again with the scissor on the changed boxes then yields exactly the picture
// a full redraw would.
//
// Free of GL: the device records the pieces, this finds the boxes.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/GraphicsDevice.h"

namespace qm {

// Whole pixels [left, right) x [top, bottom), rows counted from the top.
struct PixelBox {
    int left = 0, top = 0, right = 0, bottom = 0;

    bool Empty() const { return left >= right || top >= bottom; }
    std::int64_t Area() const {
        return Empty() ? 0 : static_cast<std::int64_t>(right - left) * (bottom - top);
    }
    bool Overlaps(const PixelBox& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    PixelBox Union(const PixelBox& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// The pixels that triangles of these vertices can reach in a target of the
// given size, with a pixel to spare on each side for the rasteriser's rounding
// (pixel centres lie on whole coordinates). A vertex off the number line
// reaches everything.
PixelBox ReachedBox(std::span<const Vertex> vertices, int width, int height);

// One write to the back buffer as the game asked for it: a clear, one draw
// call's triangles (vertices [first, first + count) of its frame's list) or a
// copy of a whole target. `version` is the content version of the texture
// sampled (or copied) when the write was asked for.
struct BackBufferWrite {
    enum class Kind : std::uint8_t { Clear, Draw, Copy };
    Kind kind = Kind::Draw;
    TextureId texture = 0;
    std::uint64_t version = 0;
    RenderState state;
    Colour colour = 0;  // Clear
    std::uint32_t first = 0;
    std::uint32_t count = 0;
};

// A frame's writes to the back buffer with the vertices they index.
struct BackBufferWrites {
    std::span<const BackBufferWrite> writes;
    std::span<const Vertex> vertices;
};

// A few disjoint boxes, or the whole target. Boxes that overlap are merged
// into their bounding box, and past kMaxBoxes the two whose merge wastes the
// fewest pixels are merged, so the frame is drawn a bounded number of times.
class RedrawRegion {
public:
    static constexpr std::size_t kMaxBoxes = 6;

    RedrawRegion(int width, int height) : width_(width), height_(height) {}

    // The box (clipped to the target) is to be drawn again.
    void Add(const PixelBox& box);
    // The whole target is to be drawn again.
    void AddWhole() {
        whole_ = true;
        count_ = 0;
    }

    bool Whole() const { return whole_; }
    bool Empty() const { return !whole_ && count_ == 0; }
    // The boxes when not whole; none when whole.
    std::span<const PixelBox> Boxes() const { return {boxes_.data(), count_}; }
    // Pixels drawn again.
    std::int64_t Area() const;

private:
    void Insert(PixelBox box);
    void MergeCheapestPair();

    int width_;
    int height_;
    bool whole_ = false;
    std::array<PixelBox, kMaxBoxes + 1> boxes_{};
    std::size_t count_ = 0;
};

// Finds what of the back buffer, holding the frame `shown`, must be drawn
// again to hold the frame `next`. The two frames' writes are lined up by what
// they draw with (kind, texture and its content, state, colour, number of
// vertices) in their longest common order, the shortest edit script of the
// kind Myers describes: a sprite that moved or took another cell of its sheet
// pairs with itself, and one that came or went shifts no other. Paired writes
// are drawn again where their triangles differ; unpaired writes wherever they
// reach. A frame that does not start with a clear builds on the picture before
// it, and one with more than kMaxEdits writes come and gone is mostly new:
// both are drawn whole. Keeps its working storage from call to call.
class RedrawFinder {
public:
    static constexpr int kMaxEdits = 64;

    RedrawRegion Find(const BackBufferWrites& shown, const BackBufferWrites& next, int width, int height);

private:
    // The furthest write of `shown` reached on each diagonal after each number
    // of edits, a row of 2 x kMaxEdits + 1 diagonals per number.
    std::vector<int> reach_;
};

}  // namespace qm
