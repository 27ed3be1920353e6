#pragma once
// A graphics device that draws nothing and remembers every call, so tests can
// pin what the game drew and in which order.
#include <string>
#include <vector>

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

    std::vector<RecordedCall> calls;
    // Draw calls only, in order.
    std::vector<const RecordedCall*> Draws() const;
    int CountOf(RecordedCall::Kind kind) const;
    // Every quad drawn from `texture`, whose size the texels are worked out for.
    std::vector<DrawnQuad> QuadsFrom(TextureId texture, int textureWidth, int textureHeight) const;
    void ClearRecord() { calls.clear(); }

    // Simulated failures.
    bool failTextureCreation = false;

private:
    TextureId nextTexture_ = 1;
    TextureId target_ = 0;
};

}  // namespace qm::test
