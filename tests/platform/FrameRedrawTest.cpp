// What a frame redraws of a back buffer that holds the frame before: the
// boxes of the writes that differ, worked out by hand from the vertices
// (a pixel to spare round each triangle's corners), or all of it.
#include "platform/FrameRedraw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <ostream>
#include <vector>

namespace qm {

void PrintTo(const PixelBox& box, std::ostream* out) {
    *out << "[" << box.left << ", " << box.right << ") x [" << box.top << ", " << box.bottom << ")";
}

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A frame's back-buffer writes, built as the device records them.
class FrameWrites {
public:
    FrameWrites& Clear(Colour colour = 0) {
        BackBufferWrite write;
        write.kind = BackBufferWrite::Kind::Clear;
        write.colour = colour;
        writes_.push_back(write);
        return *this;
    }
    // A quad of two triangles from (x1, y1) to (x2, y2), one draw call.
    FrameWrites& Quad(float x1, float y1, float x2, float y2, TextureId texture = 0, std::uint64_t version = 0) {
        return Quads({{x1, y1, x2, y2}}, texture, version);
    }
    struct Corners {
        float x1, y1, x2, y2;
    };
    // Several quads in one draw call, as a text batch makes them.
    FrameWrites& Quads(const std::vector<Corners>& quads, TextureId texture = 0, std::uint64_t version = 0) {
        BackBufferWrite write;
        write.texture = texture;
        write.version = version;
        write.first = static_cast<std::uint32_t>(vertices_.size());
        for (const Corners& q : quads) {
            const Vertex tl{q.x1, q.y1, 0.5f, 1.0f, 0xffffffff, 0.0f, 0.0f};
            const Vertex tr{q.x2, q.y1, 0.5f, 1.0f, 0xffffffff, 1.0f, 0.0f};
            const Vertex bl{q.x1, q.y2, 0.5f, 1.0f, 0xffffffff, 0.0f, 1.0f};
            const Vertex br{q.x2, q.y2, 0.5f, 1.0f, 0xffffffff, 1.0f, 1.0f};
            vertices_.insert(vertices_.end(), {tl, tr, bl, tr, br, bl});
        }
        write.count = static_cast<std::uint32_t>(vertices_.size()) - write.first;
        writes_.push_back(write);
        return *this;
    }
    FrameWrites& Copy(TextureId source, std::uint64_t version) {
        BackBufferWrite write;
        write.kind = BackBufferWrite::Kind::Copy;
        write.texture = source;
        write.version = version;
        writes_.push_back(write);
        return *this;
    }

    BackBufferWrites Writes() const { return {writes_, vertices_}; }

private:
    std::vector<BackBufferWrite> writes_;
    std::vector<Vertex> vertices_;
};

RedrawRegion Compare(const FrameWrites& shown, const FrameWrites& next) {
    RedrawFinder finder;
    return finder.Find(shown.Writes(), next.Writes(), kWidth, kHeight);
}

std::vector<PixelBox> Sorted(const RedrawRegion& region) {
    std::vector<PixelBox> boxes(region.Boxes().begin(), region.Boxes().end());
    std::sort(boxes.begin(), boxes.end(), [](const PixelBox& a, const PixelBox& b) {
        return a.top != b.top ? a.top < b.top : a.left < b.left;
    });
    return boxes;
}

// A scene: a backdrop, two sprites and a panel over them.
FrameWrites Scene(float spriteX) {
    FrameWrites frame;
    frame.Clear().Quad(0, 0, 1024, 768, 1).Quad(spriteX, 10, spriteX + 10, 20, 2).Quad(300, 300, 340, 332, 2);
    frame.Quad(600, 700, 1000, 760, 3);
    return frame;
}

TEST(RedrawFinder, TheSameFrameRedrawsNothing) {
    const RedrawRegion region = Compare(Scene(10), Scene(10));
    EXPECT_TRUE(region.Empty());
    EXPECT_EQ(region.Area(), 0);
}

TEST(RedrawFinder, AMovedSpriteRedrawsItsOldAndNewBoxesOnly) {
    // x 10..20 reaches pixels 9..21, x 30..40 pixels 29..41; y 10..20 rows 9..21.
    const RedrawRegion region = Compare(Scene(10), Scene(30));
    EXPECT_FALSE(region.Whole());
    EXPECT_EQ(Sorted(region), (std::vector<PixelBox>{{9, 9, 22, 22}, {29, 9, 42, 22}}));
    EXPECT_EQ(region.Area(), 2 * 13 * 13);
    // Moved by a fraction of a pixel, the two boxes overlap and become one.
    EXPECT_EQ(Sorted(Compare(Scene(10), Scene(10.5f))), (std::vector<PixelBox>{{9, 9, 23, 22}}));
}

TEST(RedrawFinder, ASpriteThatComesOrGoesShiftsNoOther) {
    FrameWrites fewer;
    fewer.Clear().Quad(0, 0, 1024, 768, 1).Quad(10, 10, 20, 20, 2).Quad(300, 300, 340, 332, 2);
    fewer.Quad(600, 700, 1000, 760, 3);
    FrameWrites with;
    with.Clear().Quad(0, 0, 1024, 768, 1).Quad(10, 10, 20, 20, 2).Quad(500, 100, 520, 110, 4);
    with.Quad(300, 300, 340, 332, 2).Quad(600, 700, 1000, 760, 3);
    const std::vector<PixelBox> added{{499, 99, 522, 112}};
    EXPECT_EQ(Sorted(Compare(fewer, with)), added) << "come";
    EXPECT_EQ(Sorted(Compare(with, fewer)), added) << "gone";
}

TEST(RedrawFinder, ATextBatchRedrawsOnlyTheGlyphsThatChanged) {
    auto text = [](float secondGlyphX) {
        FrameWrites frame;
        frame.Clear().Quads({{100, 50, 108, 62}, {secondGlyphX, 50, secondGlyphX + 8, 62}, {900, 700, 908, 712}}, 5);
        return frame;
    };
    // The glyphs of one call lie far apart: only the changed one is redrawn,
    // at its old place (x 108..116 -> 107..117) and its new one (110..118 -> 109..119).
    EXPECT_EQ(Sorted(Compare(text(108), text(110))), (std::vector<PixelBox>{{107, 49, 120, 64}}));
}

TEST(RedrawFinder, ADrawWhoseTextureChangedIsRedrawnWhereItReaches) {
    FrameWrites before;
    before.Clear().Quad(10, 10, 20, 20, 7, 1).Quad(300, 300, 340, 332, 2);
    FrameWrites after;
    after.Clear().Quad(10, 10, 20, 20, 7, 2).Quad(300, 300, 340, 332, 2);
    EXPECT_EQ(Sorted(Compare(before, after)), (std::vector<PixelBox>{{9, 9, 22, 22}}));
}

TEST(RedrawFinder, WhatFillsTheTargetRedrawsItWhole) {
    const struct {
        const char* name;
        FrameWrites shown;
        FrameWrites next;
    } cases[] = {
        {"another clear colour", FrameWrites().Clear(0).Quad(10, 10, 20, 20), FrameWrites().Clear(1).Quad(10, 10, 20, 20)},
        {"no clear first", FrameWrites().Clear().Quad(10, 10, 20, 20), FrameWrites().Quad(10, 10, 20, 20)},
        {"an empty frame", FrameWrites().Clear(), FrameWrites()},
        {"a copy of a target that changed", FrameWrites().Clear().Copy(9, 1).Quad(10, 10, 20, 20),
         FrameWrites().Clear().Copy(9, 2).Quad(10, 10, 20, 20)},
        {"a copy come in place of draws", FrameWrites().Clear().Quad(10, 10, 20, 20).Quad(40, 10, 50, 20),
         FrameWrites().Clear().Copy(9, 1).Quad(40, 10, 50, 20)},
        {"three quarters of the target changed", FrameWrites().Clear().Quad(0, 0, 1024, 600, 1, 1),
         FrameWrites().Clear().Quad(0, 0, 1024, 600, 1, 2)},
        {"a vertex off the number line", FrameWrites().Clear().Quad(10, 10, 20, 20),
         FrameWrites().Clear().Quad(10, 10, std::numeric_limits<float>::quiet_NaN(), 20)},
    };
    for (const auto& c : cases) {
        const RedrawRegion region = Compare(c.shown, c.next);
        EXPECT_TRUE(region.Whole()) << c.name;
        EXPECT_EQ(region.Area(), kWidth * kHeight) << c.name;
    }
    // Just under three quarters is still drawn in its box.
    EXPECT_FALSE(Compare(FrameWrites().Clear().Quad(0, 0, 1024, 560, 1, 1), FrameWrites().Clear().Quad(0, 0, 1024, 560, 1, 2))
                     .Whole());
}

TEST(RedrawFinder, MoreWritesComeAndGoneThanItLinesUpRedrawWhole) {
    auto sprites = [](int count, TextureId texture) {
        FrameWrites frame;
        frame.Clear();
        for (int i = 0; i < count; ++i) {
            const auto x = static_cast<float>(i % 32 * 30);
            const auto y = static_cast<float>(i / 32 * 30);
            frame.Quad(x, y, x + 4, y + 4, texture);
        }
        return frame;
    };
    // Each sprite of another texture is one gone and one come: 32 of them are 64 edits, 33 are 66.
    EXPECT_FALSE(Compare(sprites(32, 1), sprites(32, 2)).Whole());
    EXPECT_TRUE(Compare(sprites(33, 1), sprites(33, 2)).Whole());
}

TEST(RedrawRegion, BoxesStayDisjointAndFewCoveringAllThatWasAdded) {
    RedrawRegion region(kWidth, kHeight);
    region.Add({10, 10, 20, 20});
    region.Add({15, 15, 30, 30});  // overlaps the first: one box round both
    EXPECT_EQ(Sorted(region), (std::vector<PixelBox>{{10, 10, 30, 30}}));
    region.Add({-5, 700, 5, 800});  // clipped to the target
    region.Add({2000, 0, 2100, 10});  // wholly outside: nothing
    EXPECT_EQ(Sorted(region), (std::vector<PixelBox>{{10, 10, 30, 30}, {0, 700, 5, 768}}));

    std::vector<PixelBox> added{{10, 10, 30, 30}, {0, 700, 5, 768}};
    for (int i = 0; i < 12; ++i) {
        const PixelBox box{100 + 70 * i, 100 + 40 * i, 110 + 70 * i, 110 + 40 * i};
        region.Add(box);
        added.push_back(box);
    }
    ASSERT_FALSE(region.Whole());
    const std::vector<PixelBox> boxes = Sorted(region);
    EXPECT_LE(boxes.size(), RedrawRegion::kMaxBoxes);
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(boxes[i].Overlaps(boxes[j]));
    for (const PixelBox& box : added) {
        const bool covered = std::any_of(boxes.begin(), boxes.end(), [&](const PixelBox& b) {
            return b.left <= box.left && b.top <= box.top && b.right >= std::min(box.right, kWidth) &&
                   b.bottom >= std::min(box.bottom, kHeight);
        });
        EXPECT_TRUE(covered) << ::testing::PrintToString(box);
    }
}

}  // namespace
}  // namespace qm
