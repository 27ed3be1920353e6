#pragma once
// A graphics device that draws nothing and remembers every call, so tests can
// pin what the game drew and in which order: the raw calls, each quad with
// its texture, texels, corners, colours, blend and depth, each text with its
// words, font slot, box and colour, and each line with its ends.
#include <cstddef>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Drawing.h"
#include "platform/GraphicsDevice.h"

namespace qm::test {

struct RecordedCall {
    enum class Kind { CreateTexture, UpdateTexture, CreateRenderTarget, DestroyTexture,
                      SetRenderTarget, Clear, Draw, BeginFrame, Present };
    Kind kind;
    TextureId texture = 0;       // texture drawn with, created, destroyed or made the target
    TextureId target = 0;        // render target in effect (0 = back buffer)
    Colour colour = 0;           // Clear
    int width = 0, height = 0;   // created textures
    RenderState state{};         // Draw
    std::vector<Vertex> vertices{};  // Draw
};

// One quad drawn from a texture: the texel under its top-left corner, its
// tint, and the screen point that corner lands on (whole pixels).
struct DrawnQuad {
    int srcX, srcY;
    Colour colour;
    int x, y;
    bool operator==(const DrawnQuad&) const = default;
};

// A quad of a draw call (six vertices: a rectangle, a rotated rectangle, a
// line, a glyph or a four-point fan).
struct RecordedQuad {
    std::size_t order = 0;  // index of its draw in `calls`
    TextureId texture = 0;  // 0: untextured
    TextureId target = 0;
    // The texels shown, in whole texels of the texture's size (0 untextured);
    // flipped when the right or lower edge shows the lower texel.
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    bool flippedX = false, flippedY = false;
    // The box holding its corners, in the device's pixels (pixel centres on
    // integers: a filled rectangle from x starts at x - 0.5).
    float left = 0, top = 0, right = 0, bottom = 0;
    CornerColours colours;  // top-left, top-right, bottom-left, bottom-right
    RenderState state;
    float depth = 0;

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

// A text call: its words (UTF-8 and as drawn, CP932), slot, layout box,
// format and colour.
struct RecordedText {
    std::size_t order = 0;  // calls recorded before it
    TextureId target = 0;
    std::string utf8;
    std::string bytes;
    int slot = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::uint32_t format = 0;
    Colour colour = 0;
    float depth = 0;

    int Right() const { return x + width; }
};

struct RecordedLine {
    std::size_t order = 0;
    TextureId target = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double thickness = 0;
    Colour colour1 = 0, colour2 = 0;
    float depth = 0;
};

std::ostream& operator<<(std::ostream& out, const RecordedText& text);
std::ostream& operator<<(std::ostream& out, const RecordedQuad& quad);

class RecordingGraphicsDevice final : public IGraphicsDevice {
public:
    int BackBufferWidth() const override { return 1024; }
    int BackBufferHeight() const override { return 768; }
    TextureId CreateTexture(int width, int height, std::span<const Colour> argb) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       std::span<const Colour> argb) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    void SetRenderTarget(TextureId target) override;
    void Clear(Colour colour) override;
    void DrawTriangles(std::span<const Vertex> vertices, TextureId texture,
                       const RenderState& state) override;
    void BeginFrame() override;
    void Present() override;
    std::vector<Colour> ReadPixels(TextureId target) override;
    void NoteText(const TextNote& note) override;
    void NoteLine(const LineNote& note) override;
    void SkipStillFrames(bool skip) override { skipsStillFrames = skip; }

    std::vector<RecordedCall> calls;
    // What the frame loop last asked of still and changed frames.
    bool skipsStillFrames = false;
    // Draw calls only, in order.
    std::vector<const RecordedCall*> Draws() const;
    int CountOf(RecordedCall::Kind kind) const;
    // Every quad drawn from `texture`, whose size the texels are worked out for.
    std::vector<DrawnQuad> QuadsFrom(TextureId texture, int textureWidth, int textureHeight) const;
    void ClearRecord();

    // ---- Quads ----
    // Every quad of every draw, in draw order.
    std::vector<RecordedQuad> Quads() const;
    // The quads drawn with one texture (0: the untextured fills).
    std::vector<RecordedQuad> QuadsWith(TextureId texture) const;
    std::vector<RecordedQuad> FilledQuads() const { return QuadsWith(0); }
    // The top-left colours of the plain fills drawn exactly over a rectangle,
    // in draw order (a fill runs from half a pixel before its corner to its
    // far edge).
    std::vector<Colour> FillColoursAt(int x, int y, int width, int height) const;
    // The quads drawn at one depth.
    std::vector<RecordedQuad> QuadsAtDepth(float depth) const;

    // ---- Texts ----
    const std::vector<RecordedText>& Texts() const { return texts_; }
    // The first text that reads exactly so: a narrow literal is compared as
    // the CP932 bytes it compiles to, a u8 literal as UTF-8. Null when none.
    const RecordedText* FindText(std::string_view cp932) const;
    const RecordedText* FindText(std::u8string_view utf8) const;
    std::vector<const RecordedText*> FindTexts(std::string_view cp932) const;
    std::vector<const RecordedText*> FindTexts(std::u8string_view utf8) const;
    // The texts whose words contain the given words.
    std::vector<const RecordedText*> TextsContaining(std::u8string_view utf8) const;
    std::vector<const RecordedText*> TextsInSlot(int slot) const;
    // All texts' words, one a line, for failure messages.
    std::string TextList() const;

    // ---- Lines ----
    const std::vector<RecordedLine>& Lines() const { return lines_; }

    // The size a texture was created with; 0 x 0 when unknown.
    struct Size {
        int width = 0, height = 0;
    };
    Size TextureSize(TextureId texture) const;

    // Simulated failures.
    bool failTextureCreation = false;

private:
    TextureId nextTexture_ = 1;
    TextureId target_ = 0;
    std::map<TextureId, Size> sizes_;
    std::vector<RecordedText> texts_;
    std::vector<RecordedLine> lines_;
};

}  // namespace qm::test
