#pragma once
// The drawing device under the game's drawing calls: textures, render targets,
// decoded render state and triangle lists of pre-transformed vertices. The game
// never talks to it directly; the calls of Framework.h and Drawing.h do.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

// Colours are 0xAARRGGBB with straight alpha.
using Colour = std::uint32_t;

// A pre-transformed vertex in logical pixels, laid out as the game's 28-byte vertex.
struct Vertex {
    float x, y, z, rhw;
    Colour colour;
    float u, v;
};
static_assert(sizeof(Vertex) == 28);

// Device texture handle; 0 is "no texture" (draws as opaque white).
using TextureId = std::uint32_t;

enum class BlendFactor : std::uint8_t { Zero, One, SrcAlpha, InvSrcAlpha, InvSrcColour, DestAlpha, InvDestAlpha };
enum class BlendOp : std::uint8_t { Add, Max, RevSubtract };
// Stage-0 colour operation: Modulate = arg1 x arg2, SelectArg2 = arg2, Subtract = arg1 - arg2 (clamped).
enum class ColourOp : std::uint8_t { Modulate, SelectArg2, Subtract };
enum class DepthFunc : std::uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

// Everything that decides how a triangle reaches the target. Stage-0 alpha is
// always texture alpha x diffuse alpha.
struct RenderState {
    BlendFactor srcBlend = BlendFactor::SrcAlpha;
    BlendFactor dstBlend = BlendFactor::InvSrcAlpha;
    BlendOp blendOp = BlendOp::Add;
    ColourOp colourOp = ColourOp::Modulate;
    bool argsSwapped = false;    // arg1 = diffuse, arg2 = texture
    bool separateAlpha = false;  // alpha channel: source x 0 + destination x 1 (kept)
    bool alphaTest = true;       // discard fragments whose alpha quantises below 1
    bool zEnable = true;
    DepthFunc depthFunc = DepthFunc::LessEqual;

    friend bool operator==(const RenderState&, const RenderState&) = default;
};

// A text call as the game made it, before it becomes glyph quads: the slot,
// the layout box (reaching to the render area's edge where the call asked
// so), the CP932 text, the format flags and the colour drawn (the slot's
// default put in for 0).
struct TextNote {
    int slot = 0;
    int x = 0, y = 0, width = 0, height = 0;
    std::string_view text;
    std::uint32_t format = 0;
    Colour colour = 0;
    float depth = 0.0f;
};

// A line call as the game made it, before it becomes a rotated rectangle.
struct LineNote {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    double thickness = 0.0;
    Colour colour1 = 0, colour2 = 0;
    float depth = 0.0f;
};

class IGraphicsDevice {
public:
    // Lets go of what was made on the device and outlives it (the glyph atlas).
    virtual ~IGraphicsDevice();

    // Logical size of the back buffer (1024 x 768 for the game).
    virtual int BackBufferWidth() const = 0;
    virtual int BackBufferHeight() const = 0;

    // A texture of w x h texels, filled from `argb` (row-major, top row first)
    // or transparent black when `argb` is empty. Returns 0 on failure.
    virtual TextureId CreateTexture(int width, int height, std::span<const Colour> argb) = 0;
    // Replaces a sub-rectangle of a texture.
    virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                               std::span<const Colour> argb) = 0;
    // A texture that can be drawn into (with its own depth buffer). Returns 0 on failure.
    virtual TextureId CreateRenderTarget(int width, int height) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;

    // Selects where drawing goes: a render target, or the back buffer for 0.
    virtual void SetRenderTarget(TextureId target) = 0;
    // Clears the current target to `colour` and its depth to 1.0.
    virtual void Clear(Colour colour) = 0;
    // Draws triangles (three vertices each) with one texture and one state.
    virtual void DrawTriangles(std::span<const Vertex> vertices, TextureId texture,
                               const RenderState& state) = 0;

    // Starts a frame; Present shows the back buffer scaled into the window.
    virtual void BeginFrame() = 0;
    virtual void Present() = 0;
    // Lets Present leave the window alone when the frame asks for the picture
    // it already shows, and draw again only what changed when it asks for
    // nearly that picture. Only the game's frame loop turns it on.
    virtual void SkipStillFrames(bool /*skip*/) {}

    // Reads the current content of a target (0 = back buffer) as 0xAARRGGBB,
    // rows top-down. Used by tests and screenshots.
    virtual std::vector<Colour> ReadPixels(TextureId target) = 0;

    // Whether nothing has reached the current target since it was last
    // cleared, and the colour it was cleared to. A device that cannot tell
    // says no.
    virtual bool TargetUntouchedSinceClear(Colour& clearColour) const {
        (void)clearColour;
        return false;
    }
    // Copies the colour and depth of the render target `source`, of the
    // current target's size, into the current target. False, with the
    // target unchanged, when the device cannot.
    virtual bool CopyTargetFrom(TextureId source) {
        (void)source;
        return false;
    }

    // Told of each text and line call where it is made, among the triangles
    // in draw order. Only a recording device keeps them: the words and ends
    // asked for are what tests pin, not the glyph quads they become.
    virtual void NoteText(const TextNote&) {}
    virtual void NoteLine(const LineNote&) {}
};

}  // namespace qm
