#include "support/RecordingGraphicsDevice.h"

#include <algorithm>

namespace qm::test {

TextureId RecordingGraphicsDevice::CreateTexture(int width, int height, std::span<const Colour>) {
    if (failTextureCreation) return 0;
    const TextureId id = nextTexture_++;
    calls.push_back({.kind = RecordedCall::Kind::CreateTexture, .texture = id, .target = target_,
                     .width = width, .height = height});
    return id;
}

void RecordingGraphicsDevice::UpdateTexture(TextureId texture, int, int, int width, int height,
                                            std::span<const Colour>) {
    calls.push_back({.kind = RecordedCall::Kind::UpdateTexture, .texture = texture, .target = target_,
                     .width = width, .height = height});
}

TextureId RecordingGraphicsDevice::CreateRenderTarget(int width, int height) {
    if (failTextureCreation) return 0;
    const TextureId id = nextTexture_++;
    calls.push_back({.kind = RecordedCall::Kind::CreateRenderTarget, .texture = id, .target = target_,
                     .width = width, .height = height});
    return id;
}

void RecordingGraphicsDevice::DestroyTexture(TextureId texture) {
    calls.push_back({.kind = RecordedCall::Kind::DestroyTexture, .texture = texture, .target = target_});
}

void RecordingGraphicsDevice::SetRenderTarget(TextureId target) {
    target_ = target;
    calls.push_back({.kind = RecordedCall::Kind::SetRenderTarget, .texture = target, .target = target});
}

void RecordingGraphicsDevice::Clear(Colour colour) {
    calls.push_back({.kind = RecordedCall::Kind::Clear, .target = target_, .colour = colour});
}

void RecordingGraphicsDevice::DrawTriangles(std::span<const Vertex> vertices, TextureId texture,
                                            const RenderState& state) {
    calls.push_back({.kind = RecordedCall::Kind::Draw, .texture = texture, .target = target_,
                     .state = state, .vertices = {vertices.begin(), vertices.end()}});
}

void RecordingGraphicsDevice::BeginFrame() {
    calls.push_back({.kind = RecordedCall::Kind::BeginFrame, .target = target_});
}

void RecordingGraphicsDevice::Present() {
    calls.push_back({.kind = RecordedCall::Kind::Present, .target = target_});
}

std::vector<Colour> RecordingGraphicsDevice::ReadPixels(TextureId) { return {}; }

std::vector<const RecordedCall*> RecordingGraphicsDevice::Draws() const {
    std::vector<const RecordedCall*> draws;
    for (const RecordedCall& call : calls)
        if (call.kind == RecordedCall::Kind::Draw) draws.push_back(&call);
    return draws;
}

std::vector<DrawnQuad> RecordingGraphicsDevice::QuadsFrom(TextureId texture, int textureWidth,
                                                          int textureHeight) const {
    const auto whole = [](float value) { return static_cast<int>(value + 0.5f); };
    std::vector<DrawnQuad> quads;
    for (const RecordedCall* draw : Draws()) {
        if (draw->texture != texture) continue;
        for (std::size_t v = 0; v + 6 <= draw->vertices.size(); v += 6) {  // two triangles a quad
            const Vertex& corner = draw->vertices[v];
            quads.push_back({whole(corner.u * static_cast<float>(textureWidth)),
                             whole(corner.v * static_cast<float>(textureHeight)), corner.colour, whole(corner.x),
                             whole(corner.y)});
        }
    }
    return quads;
}

int RecordingGraphicsDevice::CountOf(RecordedCall::Kind kind) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [kind](const RecordedCall& c) { return c.kind == kind; }));
}

}  // namespace qm::test
