#include "platform/FrameRedraw.h"

#include <cmath>
#include <cstring>

namespace qm {

namespace {

// Past three quarters of the target, one plain redraw costs less than the
// same frame drawn through several scissor boxes.
constexpr std::int64_t kWholeShareNumerator = 3;
constexpr std::int64_t kWholeShareDenominator = 4;

using Kind = BackBufferWrite::Kind;

std::span<const Vertex> VerticesOf(const BackBufferWrites& frame, const BackBufferWrite& write) {
    return frame.vertices.subspan(write.first, write.count);
}

bool SameBytes(std::span<const Vertex> a, std::span<const Vertex> b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size_bytes()) == 0);
}

// Everything but the vertices alike.
bool SameSource(const BackBufferWrite& a, const BackBufferWrite& b) {
    return a.kind == b.kind && a.texture == b.texture && a.version == b.version && a.state == b.state &&
           a.colour == b.colour;
}

struct FramePair {
    const BackBufferWrites& shown;
    const BackBufferWrites& next;
    int width;
    int height;

    bool Same(const BackBufferWrite& old, const BackBufferWrite& now) const {
        return SameSource(old, now) && SameBytes(VerticesOf(shown, old), VerticesOf(next, now));
    }

    // Everything the write reaches: its triangles one by one, so that the
    // scattered quads of one call (a text batch, a window's frame) do not
    // make one box of the space between them.
    static void AddReach(RedrawRegion& region, const BackBufferWrites& frame, const BackBufferWrite& write,
                         int width, int height) {
        if (write.kind != Kind::Draw) {
            region.AddWhole();  // clears and copies fill the target
            return;
        }
        const std::span<const Vertex> vertices = VerticesOf(frame, write);
        for (std::size_t i = 0; i + 3 <= vertices.size() && !region.Whole(); i += 3)
            region.Add(ReachedBox(vertices.subspan(i, 3), width, height));
    }

    // Two writes at the same place in both frames. Draws of one texture and
    // state with as many triangles differ only where their triangles do.
    void AddDifference(RedrawRegion& region, const BackBufferWrite& old, const BackBufferWrite& now) const {
        if (Same(old, now)) return;
        if (old.kind != Kind::Draw || !SameSource(old, now) || old.count != now.count) {
            AddReach(region, shown, old, width, height);
            AddReach(region, next, now, width, height);
            return;
        }
        const std::span<const Vertex> before = VerticesOf(shown, old);
        const std::span<const Vertex> after = VerticesOf(next, now);
        for (std::size_t i = 0; i + 3 <= before.size() && !region.Whole(); i += 3) {
            if (SameBytes(before.subspan(i, 3), after.subspan(i, 3))) continue;
            region.Add(ReachedBox(before.subspan(i, 3), width, height));
            region.Add(ReachedBox(after.subspan(i, 3), width, height));
        }
    }
};

int ClampToPixels(double value, int limit) {
    return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(limit)));
}

}  // namespace

PixelBox ReachedBox(std::span<const Vertex> vertices, int width, int height) {
    if (vertices.empty()) return {};
    float minX = vertices[0].x, maxX = minX, minY = vertices[0].y, maxY = minY;
    for (const Vertex& v : vertices.subspan(1)) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // min and max pass NaN over: every coordinate is checked.
    for (const Vertex& v : vertices)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {0, 0, width, height};
    // A pixel is reached where its centre, at whole coordinates, lies in the triangle.
    return {ClampToPixels(std::floor(minX) - 1.0, width), ClampToPixels(std::floor(minY) - 1.0, height),
            ClampToPixels(std::ceil(maxX) + 2.0, width), ClampToPixels(std::ceil(maxY) + 2.0, height)};
}

void RedrawRegion::Add(const PixelBox& box) {
    if (whole_) return;
    const PixelBox clipped{std::max(box.left, 0), std::max(box.top, 0), std::min(box.right, width_),
                           std::min(box.bottom, height_)};
    if (clipped.Empty()) return;
    Insert(clipped);
    if (count_ > kMaxBoxes) MergeCheapestPair();
    if (Area() * kWholeShareDenominator >= std::int64_t{width_} * height_ * kWholeShareNumerator) AddWhole();
}

std::int64_t RedrawRegion::Area() const {
    if (whole_) return std::int64_t{width_} * height_;
    std::int64_t area = 0;
    for (const PixelBox& box : Boxes()) area += box.Area();
    return area;
}

// A box that overlaps others takes them in; grown, it may overlap more.
void RedrawRegion::Insert(PixelBox box) {
    for (std::size_t i = 0; i < count_;) {
        if (!boxes_[i].Overlaps(box)) {
            ++i;
            continue;
        }
        box = box.Union(boxes_[i]);
        boxes_[i] = boxes_[--count_];
        i = 0;
    }
    boxes_[count_++] = box;
}

void RedrawRegion::MergeCheapestPair() {
    std::size_t first = 0, second = 1;
    std::int64_t leastWaste = -1;
    for (std::size_t i = 0; i < count_; ++i) {
        for (std::size_t j = i + 1; j < count_; ++j) {
            const std::int64_t waste = boxes_[i].Union(boxes_[j]).Area() - boxes_[i].Area() - boxes_[j].Area();
            if (leastWaste < 0 || waste < leastWaste) {
                leastWaste = waste;
                first = i;
                second = j;
            }
        }
    }
    const PixelBox merged = boxes_[first].Union(boxes_[second]);
    boxes_[second] = boxes_[--count_];  // the later one first: `first` keeps its place
    boxes_[first] = boxes_[--count_];
    Insert(merged);
}

RedrawRegion RedrawFinder::Find(const BackBufferWrites& shown, const BackBufferWrites& next, int width,
                                int height) {
    RedrawRegion region(width, height);
    const std::span<const BackBufferWrite> old = shown.writes;
    const std::span<const BackBufferWrite> now = next.writes;
    if (now.empty() || now.front().kind != Kind::Clear) {
        region.AddWhole();
        return region;
    }
    const FramePair pair{shown, next, width, height};
    const int n = static_cast<int>(old.size());
    const int m = static_cast<int>(now.size());
    constexpr int kDiagonals = 2 * kMaxEdits + 1;
    constexpr int kUnreached = -1;
    reach_.resize(static_cast<std::size_t>((kMaxEdits + 1) * kDiagonals));
    auto row = [this](int edits) { return reach_.data() + static_cast<std::ptrdiff_t>(edits) * kDiagonals + kMaxEdits; };

    // Where diagonal k (x - y) starts after `edits` edits: one write of `next`
    // more than diagonal k + 1 reached, or one write of `shown` more than
    // diagonal k - 1, whichever lies further on; a step past either end is no step.
    struct Start {
        int x = kUnreached;
        bool inserted = false;  // the step took a write of `next`
    };
    auto startOf = [&](int edits, int k) {
        if (edits == 0) return Start{0, false};
        const int* before = row(edits - 1);
        const int down = k + 1 <= edits - 1 ? before[k + 1] : kUnreached;
        const int right = k - 1 >= -(edits - 1) && before[k - 1] != kUnreached ? before[k - 1] + 1 : kUnreached;
        const bool downFits = down != kUnreached && down - k <= m;
        const bool rightFits = right != kUnreached && right <= n;
        if (downFits && (!rightFits || down >= right)) return Start{down, true};
        return rightFits ? Start{right, false} : Start{};
    };

    for (int edits = 0; edits <= kMaxEdits; ++edits) {
        int* reached = row(edits);
        for (int k = -edits; k <= edits; k += 2) {
            int x = startOf(edits, k).x;
            if (x == kUnreached) {
                reached[k] = kUnreached;
                continue;
            }
            int y = x - k;
            while (x < n && y < m && SameSource(old[static_cast<std::size_t>(x)], now[static_cast<std::size_t>(y)])) {
                ++x;
                ++y;
            }
            reached[k] = x;
            if (x < n || y < m) continue;
            // Both ends reached: walk the path back, pairing and adding.
            x = n;
            y = m;
            for (int e = edits; e >= 0 && !region.Whole(); --e) {
                const Start start = startOf(e, x - y);
                const int startY = start.x - (x - y);
                for (; x > start.x; --x, --y)
                    pair.AddDifference(region, old[static_cast<std::size_t>(x - 1)], now[static_cast<std::size_t>(y - 1)]);
                if (e == 0) break;
                if (start.inserted) {
                    FramePair::AddReach(region, next, now[static_cast<std::size_t>(startY - 1)], width, height);
                    y = startY - 1;
                } else {
                    FramePair::AddReach(region, shown, old[static_cast<std::size_t>(start.x - 1)], width, height);
                    x = start.x - 1;
                    y = startY;
                }
            }
            return region;
        }
    }
    region.AddWhole();
    return region;
}

}  // namespace qm
