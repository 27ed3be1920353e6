#include "platform/GlGraphicsDevice.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/Log.h"

namespace qm {

namespace {

// Pre-transformed vertices: Direct3D puts pixel centres on integers, GL on .5,
// so x and y move by half a pixel. No y-flip here: logical row 0 is GL row 0 of
// a framebuffer object, which glReadPixels returns first. In the window, whose
// row 0 is at the bottom, the upper-left clip origin turns the picture upright
// (see BindTarget). z is Direct3D's 0..1 depth.
constexpr const char* kVertexShader = R"glsl(
layout(location = 0) in vec4 aPosition;  // x, y, z, rhw
layout(location = 1) in vec4 aColour;    // 0xAARRGGBB read as bytes B, G, R, A
layout(location = 2) in vec2 aTexCoord;
uniform vec2 uTargetSize;
out vec4 vColour;
out vec2 vTexCoord;
void main() {
    vec2 ndc = (aPosition.xy + 0.5) * (2.0 / uTargetSize) - 1.0;
    // w stays 1: the game gives every vertex of a primitive the same rhw, so
    // Direct3D's perspective-correct interpolation is plain linear here too.
    gl_Position = vec4(ndc, aPosition.z * 2.0 - 1.0, 1.0);
    vColour = aColour.bgra;
    vTexCoord = aTexCoord;
}
)glsl";

// Stage 0 of the fixed-function pipeline: colour = op(arg1, arg2) with
// arg1 = texture, arg2 = diffuse unless swapped; alpha = texture x diffuse;
// alpha test "alpha >= 1 of 255". Each combination is its own program
// (STAGE_OP and ALPHA_TEST defined in front): straight-line code fills about a
// fifth faster on llvmpipe than branches on uniforms.
constexpr const char* kFragmentShader = R"glsl(
in vec4 vColour;
in vec2 vTexCoord;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    vec4 texel = texture(uTexture, vTexCoord);
#if STAGE_OP == 0
    vec3 colour = texel.rgb * vColour.rgb;                  // modulate (either order)
#elif STAGE_OP == 1
    vec3 colour = vColour.rgb;                              // select arg 2 = diffuse
#elif STAGE_OP == 2
    vec3 colour = texel.rgb;                                // select arg 2 = texture (swapped)
#elif STAGE_OP == 3
    vec3 colour = max(texel.rgb - vColour.rgb, vec3(0.0));  // subtract texture - diffuse
#else
    vec3 colour = max(vColour.rgb - texel.rgb, vec3(0.0));  // subtract diffuse - texture (swapped)
#endif
    float alpha = texel.a * vColour.a;
#if ALPHA_TEST
    if (floor(alpha * 255.0 + 0.5) < 1.0) discard;
#endif
    fragColour = vec4(colour, alpha);
}
)glsl";

constexpr int kStageOps = 5;
constexpr GLuint64 kWaitForeverNs = ~GLuint64{0};
constexpr int kProgramCount = kStageOps * 2;

// The program of a state: stage operation x alpha test.
int ProgramIndex(const RenderState& state) {
    int op = 0;
    switch (state.colourOp) {
    case ColourOp::Modulate: op = 0; break;
    case ColourOp::SelectArg2: op = state.argsSwapped ? 2 : 1; break;
    case ColourOp::Subtract: op = state.argsSwapped ? 4 : 3; break;
    }
    return op * 2 + (state.alphaTest ? 1 : 0);
}

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
    case BlendFactor::InvSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::InvSrcColour: return GL_ONE_MINUS_SRC_COLOR;
    case BlendFactor::DestAlpha: return GL_DST_ALPHA;
    case BlendFactor::InvDestAlpha: return GL_ONE_MINUS_DST_ALPHA;
    }
    return GL_ONE;
}

GLenum ToGl(BlendOp op) {
    switch (op) {
    case BlendOp::Add: return GL_FUNC_ADD;
    case BlendOp::Max: return GL_MAX;
    case BlendOp::RevSubtract: return GL_FUNC_REVERSE_SUBTRACT;  // destination - source
    }
    return GL_FUNC_ADD;
}

GLenum ToGl(DepthFunc func) {
    switch (func) {
    case DepthFunc::Never: return GL_NEVER;
    case DepthFunc::Less: return GL_LESS;
    case DepthFunc::Equal: return GL_EQUAL;
    case DepthFunc::LessEqual: return GL_LEQUAL;
    case DepthFunc::Greater: return GL_GREATER;
    case DepthFunc::NotEqual: return GL_NOTEQUAL;
    case DepthFunc::GreaterEqual: return GL_GEQUAL;
    case DepthFunc::Always: return GL_ALWAYS;
    }
    return GL_LEQUAL;
}

GLuint CompileShader(GLenum kind, const char* prefix, const char* source) {
    const GLuint shader = glCreateShader(kind);
    const char* parts[] = {prefix, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log(LogLevel::Error, "GL: %s shader does not compile: %s",
            kind == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Where drawing goes: a framebuffer object, or the window's default framebuffer
// (name 0), which holds the picture upside down in GL's terms.
struct DrawTarget {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    bool window = false;
};

// The default framebuffer's channels and depth, read on the current context.
WindowBufferFormat QueryWindowBufferFormat() {
    WindowBufferFormat format;
    format.clipControl = epoxy_gl_version() >= 45 || epoxy_has_gl_extension("GL_ARB_clip_control");
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint drawBuffer = GL_BACK;
    glGetIntegerv(GL_DRAW_BUFFER, &drawBuffer);
    // A single-buffered surface (the offscreen driver's) draws to the front.
    const GLenum colour = drawBuffer == GL_FRONT || drawBuffer == GL_FRONT_LEFT ? GL_FRONT_LEFT : GL_BACK_LEFT;
    auto attachment = [](GLenum name, GLenum property) {
        GLint type = GL_NONE;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, name, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
        GLint value = 0;
        if (type != GL_NONE) glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, name, property, &value);
        return static_cast<int>(value);
    };
    format.redBits = attachment(colour, GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE);
    format.greenBits = attachment(colour, GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE);
    format.blueBits = attachment(colour, GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE);
    format.alphaBits = attachment(colour, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE);
    format.depthBits = attachment(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
    // A driver that rejects a query leaves an error (the only one: the caller
    // starts with none); the answer is then "no".
    bool failed = false;
    while (glGetError() != GL_NO_ERROR) failed = true;
    if (failed) format = WindowBufferFormat{};
    return format;
}

struct GlTexture {
    GLuint texture = 0;
    GLuint framebuffer = 0;  // render targets (and the back buffer) only
    GLuint depth = 0;
    int width = 0;
    int height = 0;
    // Counts changes of the content (uploads, draws into a target), so a
    // frame can tell whether what it samples is what the last one sampled.
    std::uint64_t version = 0;
    bool IsTarget() const { return framebuffer != 0; }
};

// One step of a recorded frame. Draws keep their vertices in the frame's
// vertex list; consecutive draws with one texture and state are one step.
struct FrameStep {
    enum class Kind : std::uint8_t { Target, Clear, Draw, Copy };
    Kind kind = Kind::Draw;
    TextureId texture = 0;  // Target: the new target; Draw: the texture sampled; Copy: the source
    RenderState state;
    Colour colour = 0;      // Clear
    std::uint32_t first = 0;
    std::uint32_t count = 0;

    friend bool operator==(const FrameStep&, const FrameStep&) = default;

    static FrameStep Target(TextureId target) {
        FrameStep step;
        step.kind = Kind::Target;
        step.texture = target;
        return step;
    }
    static FrameStep Copy(TextureId source) {
        FrameStep step;
        step.kind = Kind::Copy;
        step.texture = source;
        return step;
    }
    static FrameStep Clear(Colour colour) {
        FrameStep step;
        step.kind = Kind::Clear;
        step.colour = colour;
        return step;
    }
};

// Content from before the frame that the frame's picture depends on: a texture
// sampled, or a target drawn into without being cleared first, at its version.
struct ContentRead {
    TextureId texture = 0;
    std::uint64_t version = 0;

    friend bool operator==(const ContentRead&, const ContentRead&) = default;
};

// Everything asked of the device since the last present, in order. Two frames
// that are the same here give the same picture.
struct RecordedFrame {
    std::vector<FrameStep> steps;
    std::vector<Vertex> vertices;
    std::vector<ContentRead> reads;
    std::vector<TextureId> written;  // targets drawn into or cleared
    std::vector<TextureId> cleared;  // targets cleared
    // The back buffer's writes call by call, unbatched, to line up with the
    // shown frame's (the vertices are the frame's own list).
    std::vector<BackBufferWrite> backWrites;

    BackBufferWrites BackBuffer() const { return {backWrites, vertices}; }

    bool SamePictureAs(const RecordedFrame& other) const {
        return steps == other.steps && reads == other.reads && vertices.size() == other.vertices.size() &&
               (vertices.empty() ||
                std::memcmp(vertices.data(), other.vertices.data(), vertices.size() * sizeof(Vertex)) == 0);
    }

    // Empties the lists, keeping their storage for the next frame.
    void Clear() {
        steps.clear();
        vertices.clear();
        reads.clear();
        written.clear();
        cleared.clear();
        backWrites.clear();
    }
};

bool Holds(const std::vector<TextureId>& ids, TextureId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

LetterboxRect ComputeLetterbox(int drawableWidth, int drawableHeight, int logicalWidth,
                               int logicalHeight) {
    LetterboxRect rect;
    if (drawableWidth <= 0 || drawableHeight <= 0 || logicalWidth <= 0 || logicalHeight <= 0)
        return rect;
    const double scale = std::min(static_cast<double>(drawableWidth) / logicalWidth,
                                  static_cast<double>(drawableHeight) / logicalHeight);
    rect.width = std::clamp(static_cast<int>(std::lround(logicalWidth * scale)), 1, drawableWidth);
    rect.height = std::clamp(static_cast<int>(std::lround(logicalHeight * scale)), 1, drawableHeight);
    rect.x = (drawableWidth - rect.width) / 2;
    rect.y = (drawableHeight - rect.height) / 2;
    return rect;
}

bool CanDrawStraightToWindow(const WindowBufferFormat& format, int drawableWidth,
                             int drawableHeight, int logicalWidth, int logicalHeight) {
    const bool rgba8 = format.redBits == 8 && format.greenBits == 8 && format.blueBits == 8 &&
                       format.alphaBits == 8;
    return rgba8 && format.depthBits >= 24 && format.clipControl && drawableWidth == logicalWidth &&
           drawableHeight == logicalHeight;
}

struct GlGraphicsDevice::Impl {
    int logicalWidth;
    int logicalHeight;
    GlPresentSurface surface;
    bool ready = false;

    struct Program {
        GLuint id = 0;
        GLint uTargetSize = -1;
        int targetWidth = 0, targetHeight = 0;  // what uTargetSize holds now
    };
    Program programs[kProgramCount];
    int currentProgram = -1;
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint whiteTexture = 0;

    GlTexture backBuffer;  // the off-screen logical back buffer
    WindowBufferFormat windowFormat;
    bool windowDrawingAllowed = true;
    bool drawToWindow = false;       // the logical back buffer is the window's now
    bool upperLeftOrigin = false;    // the clip origin GL has now
    std::unordered_map<TextureId, GlTexture> textures;
    TextureId nextId = 1;
    TextureId target = 0;        // the target GL draws into now
    TextureId recordTarget = 0;  // the target the game's next draws go to
    // The recording target holds only its last clear, of this colour.
    bool targetUntouched = false;
    Colour targetClearColour = 0;
    // Whether a copy between targets works into the window [1] and into a
    // render target [0]: a window whose depth format differs from a render
    // target's refuses the depth part. Found by the first copy of each kind.
    std::optional<bool> copyWorks[2];
    bool lastCopyWorked = false;

    // The frame being recorded and the last one shown. GL runs a frame's steps
    // at its present, unless it is the same as the one shown; anything that
    // must see the steps done (a texture upload or removal, a read-back) runs
    // the ones waiting at once, and the frame is then shown in any case.
    RecordedFrame frame;
    RecordedFrame shown;
    std::size_t stepsRun = 0;     // steps of `frame` GL has run
    bool frameDrawn = false;      // one of them cleared or drew
    bool skipStillFrames = false;
    bool shownValid = false;      // `shown` is what the window shows now
    // The back buffer was written before the present: the frame cannot be
    // drawn only where it changed, having started the rest already.
    bool backBufferWrittenEarly = false;
    // While the present draws the back buffer only in these boxes (null: all of it).
    const RedrawRegion* redraw = nullptr;
    bool scissorOn = false;  // what GL has now
    bool presenting = false;
    RedrawRegion lastRedraw;
    RedrawFinder redrawFinder;
    int drawableWidth = -1, drawableHeight = -1;
    GLsync lastPresentDone = nullptr;

    // What GL has now, so unchanged state is not set again.
    std::optional<RenderState> appliedState;
    GLuint boundTexture = 0;
    std::size_t vertexBufferBytes = 0;

    GlDeviceStats stats;
    unsigned firstError = 0;

    Impl(int w, int h, GlPresentSurface s)
        : logicalWidth(w), logicalHeight(h), surface(std::move(s)), lastRedraw(w, h) {}

    const GlTexture* Find(TextureId id) const {
        if (id == 0) return &backBuffer;
        const auto it = textures.find(id);
        return it == textures.end() ? nullptr : &it->second;
    }
    GlTexture* Find(TextureId id) { return const_cast<GlTexture*>(std::as_const(*this).Find(id)); }

    void BindTexture(GLuint texture) {
        if (texture == boundTexture) return;
        glBindTexture(GL_TEXTURE_2D, texture);
        boundTexture = texture;
    }

    // Where the logical back buffer lives now.
    DrawTarget BackBufferTarget() const {
        if (drawToWindow) return {0, logicalWidth, logicalHeight, true};
        return {backBuffer.framebuffer, backBuffer.width, backBuffer.height, false};
    }

    // The current target (the back buffer when the id is unknown).
    DrawTarget CurrentTarget() const {
        const GlTexture* t = target == 0 ? nullptr : Find(target);
        if (t != nullptr && t->IsTarget()) return {t->framebuffer, t->width, t->height, false};
        return BackBufferTarget();
    }

    // Binds the target's framebuffer for drawing and reading, with its viewport.
    // In the window the clip origin moves to the upper left: the same logical
    // coordinates then reach the rasteriser with the same values, and the same
    // rule for pixels on an edge, as in a framebuffer object, so both give
    // identical pixels (flipping y in the vertex shader would not: edges through
    // pixel centres would fall on the other side).
    void BindTarget() {
        const DrawTarget t = CurrentTarget();
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glViewport(0, 0, t.width, t.height);
        if (t.window != upperLeftOrigin) {
            glClipControl(t.window ? GL_UPPER_LEFT : GL_LOWER_LEFT, GL_NEGATIVE_ONE_TO_ONE);
            upperLeftOrigin = t.window;
        }
    }

    // Chooses where the logical back buffer lives for the coming frame: in the
    // window when it shows the picture unscaled, else off screen. Its content
    // does not move along; the frame starts with a clear.
    void ChooseBackBufferPlace() {
        int dw = 0, dh = 0;
        if (surface.drawableSize) surface.drawableSize(dw, dh);
        // A window of another size shows nothing of the last picture that can be kept.
        if (dw != drawableWidth || dh != drawableHeight) ForgetShownPicture();
        drawableWidth = dw;
        drawableHeight = dh;
        const bool toWindow = windowDrawingAllowed &&
                              CanDrawStraightToWindow(windowFormat, dw, dh, logicalWidth, logicalHeight);
        if (toWindow == drawToWindow) return;
        RunWaitingSteps();  // steps made for the old place
        ForgetShownPicture();
        drawToWindow = toWindow;
        if (toWindow)
            Log(LogLevel::Info, "GL: drawing straight into the window");
        else
            Log(LogLevel::Info, "GL: drawing off screen and copying into the %d x %d window", dw, dh);
        BindTarget();
    }

    // Copies the off-screen picture into the window, flipped, scaled and letterboxed.
    void CopyToWindow() {
        int dw = logicalWidth, dh = logicalHeight;
        if (surface.drawableSize) surface.drawableSize(dw, dh);
        const LetterboxRect box = ComputeLetterbox(dw, dh, logicalWidth, logicalHeight);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, backBuffer.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        if (box.x != 0 || box.y != 0 || box.width != dw || box.height != dh) {
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);  // the bars
        }
        if (box.width > 0 && box.height > 0) {
            const bool integerScale = box.width % logicalWidth == 0 && box.height % logicalHeight == 0;
            // Logical row 0 (the top) goes to the top of the window, which is GL's highest row.
            const int bottom = dh - (box.y + box.height);
            glBlitFramebuffer(0, 0, logicalWidth, logicalHeight, box.x, bottom + box.height,
                              box.x + box.width, bottom, GL_COLOR_BUFFER_BIT,
                              integerScale ? GL_NEAREST : GL_LINEAR);
        }
        ++stats.presentCopies;
    }

    // The window's picture, rows turned top-down.
    std::vector<Colour> ReadWindow() {
        const std::size_t w = static_cast<std::size_t>(logicalWidth);
        const std::size_t h = static_cast<std::size_t>(logicalHeight);
        std::vector<Colour> bottomUp(w * h);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, logicalWidth, logicalHeight, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, bottomUp.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, CurrentTarget().framebuffer);
        std::vector<Colour> pixels(w * h);
        for (std::size_t row = 0; row < h; ++row)
            std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>((h - 1 - row) * w), w,
                        pixels.begin() + static_cast<std::ptrdiff_t>(row * w));
        return pixels;
    }

    // Makes the state's program current, with the current target's size.
    void UseProgram(const RenderState& state) {
        const int index = ProgramIndex(state);
        Program& p = programs[index];
        if (index != currentProgram) {
            glUseProgram(p.id);
            currentProgram = index;
        }
        const DrawTarget t = CurrentTarget();
        if (p.targetWidth != t.width || p.targetHeight != t.height) {
            glUniform2f(p.uTargetSize, static_cast<float>(t.width), static_cast<float>(t.height));
            p.targetWidth = t.width;
            p.targetHeight = t.height;
        }
    }

    void ApplyState(const RenderState& state) {
        if (appliedState && *appliedState == state) return;
        const GLenum sf = ToGl(state.srcBlend);
        const GLenum df = ToGl(state.dstBlend);
        const GLenum op = ToGl(state.blendOp);
        if (state.separateAlpha) {
            // Alpha: source x 0 + destination x 1 (Direct3D's BLENDOPALPHA stays ADD).
            glBlendEquationSeparate(op, GL_FUNC_ADD);
            glBlendFuncSeparate(sf, df, GL_ZERO, GL_ONE);
        } else {
            glBlendEquation(op);
            glBlendFunc(sf, df);
        }
        if (state.zEnable) {
            glEnable(GL_DEPTH_TEST);  // depth writes stay on, as Direct3D's ZWRITEENABLE
            glDepthFunc(ToGl(state.depthFunc));
        } else {
            glDisable(GL_DEPTH_TEST);  // no test, no write
        }
        appliedState = state;
    }

    void RunDraw(const FrameStep& step) {
        const std::span<const Vertex> vertices(frame.vertices.data() + step.first, step.count);
        const bool partial = PartialOnTarget();
        const PixelBox reach = partial ? ReachedBox(vertices, logicalWidth, logicalHeight) : PixelBox{};
        if (partial && !ReachesRedrawBox(reach)) return;
        ApplyState(step.state);
        UseProgram(step.state);
        const GlTexture* texture = step.texture == 0 ? nullptr : Find(step.texture);
        BindTexture(texture != nullptr ? texture->texture : whiteTexture);
        const std::size_t bytes = vertices.size_bytes();
        if (bytes > vertexBufferBytes) vertexBufferBytes = std::max(bytes, vertexBufferBytes * 2);
        // Fresh storage each time (orphaning), so the driver need not wait for the last draw.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBufferBytes), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
        ThroughRedrawBoxes(reach, [&] {
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(step.count));
            ++stats.drawCalls;
            stats.trianglesDrawn += step.count / 3;
        });
    }

    // Whether the step now running writes the back buffer only in the redraw boxes.
    bool PartialOnTarget() const { return redraw != nullptr && OnBackBuffer(); }

    bool OnBackBuffer() const { return CurrentTarget().framebuffer == BackBufferTarget().framebuffer; }

    bool ReachesRedrawBox(const PixelBox& reach) const {
        return std::any_of(redraw->Boxes().begin(), redraw->Boxes().end(),
                           [&](const PixelBox& box) { return box.Overlaps(reach); });
    }

    // Runs a write of the current target: once, or on the back buffer during
    // a partial redraw once for each redraw box it reaches, scissored to it.
    template <typename Write>
    void ThroughRedrawBoxes(const PixelBox& reach, Write&& write) {
        if (!PartialOnTarget()) {
            SetScissorTest(false);
            write();
            return;
        }
        SetScissorTest(true);
        const DrawTarget t = CurrentTarget();
        for (const PixelBox& box : redraw->Boxes()) {
            if (!box.Overlaps(reach)) continue;
            // Scissor boxes count rows from GL's bottom row, which is the
            // picture's top row in a framebuffer object and its bottom row in the window.
            const int y = t.window ? t.height - box.bottom : box.top;
            glScissor(box.left, y, box.right - box.left, box.bottom - box.top);
            write();
        }
    }

    void SetScissorTest(bool on) {
        if (on == scissorOn) return;
        if (on)
            glEnable(GL_SCISSOR_TEST);
        else
            glDisable(GL_SCISSOR_TEST);
        scissorOn = on;
    }

    void RunClear(Colour colour) {
        auto channel = [colour](int shift) { return static_cast<float>((colour >> shift) & 0xff) / 255.0f; };
        glClearColor(channel(16), channel(8), channel(0), channel(24));
        glClearDepth(1.0);
        ThroughRedrawBoxes(WholeTarget(), [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); });
    }

    PixelBox WholeTarget() const {
        const DrawTarget t = CurrentTarget();
        return {0, 0, t.width, t.height};
    }

    // A framebuffer blit of a whole target, nearest and unscaled, so the
    // pixels and depths arrive exactly; into the window it turns upside down,
    // as the window's rows run. A refused copy (GL reports it) copies nothing.
    bool RunCopy(TextureId source) {
        const GlTexture* from = Find(source);
        const DrawTarget to = CurrentTarget();
        if (from == nullptr || !from->IsTarget() || from->width != to.width || from->height != to.height)
            return false;
        NoteErrors();  // earlier errors are not the copy's
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to.framebuffer);
        const int top = to.window ? to.height : 0;
        const int bottom = to.window ? 0 : to.height;
        // The scissor limits a blit's writes as it does a draw's.
        ThroughRedrawBoxes(WholeTarget(), [&] {
            glBlitFramebuffer(0, 0, from->width, from->height, 0, top, to.width, bottom,
                              GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        });
        const bool copied = glGetError() == GL_NO_ERROR;
        BindTarget();
        return copied;
    }

    // Runs the recorded steps GL has not run yet.
    void RunWaitingSteps() {
        for (; stepsRun < frame.steps.size(); ++stepsRun) {
            const FrameStep& step = frame.steps[stepsRun];
            if (step.kind != FrameStep::Kind::Target && !presenting && OnBackBuffer())
                backBufferWrittenEarly = true;
            switch (step.kind) {
            case FrameStep::Kind::Target:
                target = step.texture;
                BindTarget();
                break;
            case FrameStep::Kind::Clear:
                RunClear(step.colour);
                frameDrawn = true;
                break;
            case FrameStep::Kind::Draw:
                RunDraw(step);
                frameDrawn = true;
                break;
            case FrameStep::Kind::Copy:
                lastCopyWorked = RunCopy(step.texture);
                frameDrawn = true;
                break;
            }
        }
    }

    // Whether a step GL has not run yet samples the texture or draws into it.
    bool WaitingStepsUse(TextureId id) const {
        for (std::size_t i = stepsRun; i < frame.steps.size(); ++i)
            if (frame.steps[i].kind != FrameStep::Kind::Clear && frame.steps[i].texture == id) return true;
        return false;
    }

    void NoteRead(TextureId id) {
        const GlTexture* t = Find(id);
        const ContentRead read{id, t != nullptr ? t->version : 0};
        if (std::find(frame.reads.begin(), frame.reads.end(), read) == frame.reads.end()) frame.reads.push_back(read);
    }

    // A draw or clear changes the recording target; a draw into a target not
    // cleared in this frame builds on what it held before.
    void NoteWrite(bool clears) {
        if (clears) {
            if (!Holds(frame.cleared, recordTarget)) frame.cleared.push_back(recordTarget);
        } else if (!Holds(frame.cleared, recordTarget)) {
            NoteRead(recordTarget);
        }
        if (!Holds(frame.written, recordTarget)) frame.written.push_back(recordTarget);
        if (GlTexture* t = Find(recordTarget)) ++t->version;
    }

    // A write of the back buffer (the recording target is it), with the
    // content version of the texture it samples or copies.
    BackBufferWrite& NoteBackBufferWrite(BackBufferWrite::Kind kind, TextureId texture) {
        BackBufferWrite& write = frame.backWrites.emplace_back();
        write.kind = kind;
        write.texture = texture;
        if (const GlTexture* t = texture != 0 ? Find(texture) : nullptr) write.version = t->version;
        return write;
    }

    void RecordDraw(std::span<const Vertex> vertices, TextureId texture, const RenderState& state) {
        // A texture drawn in this frame is the frame's own making; any other
        // is content from before, which must not have changed for the frame
        // to be the same as the last.
        if (texture != 0 && !Holds(frame.written, texture)) NoteRead(texture);
        NoteWrite(false);
        const auto first = static_cast<std::uint32_t>(frame.vertices.size());
        const auto count = static_cast<std::uint32_t>(vertices.size());
        frame.vertices.insert(frame.vertices.end(), vertices.begin(), vertices.end());
        if (recordTarget == 0) {
            BackBufferWrite& write = NoteBackBufferWrite(BackBufferWrite::Kind::Draw, texture);
            write.state = state;
            write.first = first;
            write.count = count;
        }
        if (frame.steps.size() > stepsRun) {
            FrameStep& last = frame.steps.back();
            if (last.kind == FrameStep::Kind::Draw && last.texture == texture && last.state == state) {
                last.count += count;
                return;
            }
        }
        FrameStep step;
        step.texture = texture;
        step.state = state;
        step.first = first;
        step.count = count;
        frame.steps.push_back(step);
    }

    // Shows the frame: runs its steps and swaps, or, when it is the same as
    // the one shown and nothing has disturbed that, leaves the window as it is.
    void ShowFrame() {
        const bool still = skipStillFrames && shownValid && !frameDrawn && frame.SamePictureAs(shown);
        if (still) {
            ++stats.stillFrames;
            lastRedraw = RedrawRegion(logicalWidth, logicalHeight);
        } else {
            lastRedraw = ChooseRedraw();
            redraw = lastRedraw.Whole() ? nullptr : &lastRedraw;
            presenting = true;
            RunWaitingSteps();
            presenting = false;
            redraw = nullptr;
            SetScissorTest(false);
            if (!lastRedraw.Whole()) ++stats.partialFrames;
            stats.pixelsRedrawn += static_cast<std::uint64_t>(lastRedraw.Area());
            if (!drawToWindow) CopyToWindow();
            if (surface.swapBuffers) surface.swapBuffers();
            BindTarget();
            BoundDriverQueue();
            std::swap(frame, shown);
            shownValid = true;
        }
        ++stats.presents;
        StartRecording();
    }

    // What of the back buffer the frame must draw: only where it differs from
    // the frame shown when the back buffer still holds that and nothing of
    // the frame has been drawn into it yet, else all of it.
    RedrawRegion ChooseRedraw() {
        const bool keepsPicture = !drawToWindow || surface.keepsPicture;
        if (skipStillFrames && shownValid && keepsPicture && !backBufferWrittenEarly)
            return redrawFinder.Find(shown.BackBuffer(), frame.BackBuffer(), logicalWidth, logicalHeight);
        RedrawRegion whole(logicalWidth, logicalHeight);
        whole.AddWhole();
        return whole;
    }

    // A frame starts by naming its target, so that it runs the same whatever
    // target the frames before it left GL with.
    void StartRecording() {
        frame.Clear();
        stepsRun = 0;
        frameDrawn = false;
        backBufferWrittenEarly = false;
        frame.steps.push_back(FrameStep::Target(recordTarget));
    }

    // A software renderer queues the frames it is given and, on a surface
    // whose swap does not wait (the offscreen driver's), would queue them
    // without limit when frames come faster than it draws: the tools and
    // benchmarks run flat out. Waiting for the frame before this one keeps at
    // most two in the queue, and costs a paced game nothing.
    void BoundDriverQueue() {
        GLsync done = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        glFlush();
        if (lastPresentDone != nullptr) {
            glClientWaitSync(lastPresentDone, GL_SYNC_FLUSH_COMMANDS_BIT, kWaitForeverNs);
            glDeleteSync(lastPresentDone);
        }
        lastPresentDone = done;
    }

    // What the window shows must be drawn again at the next present.
    void ForgetShownPicture() { shownValid = false; }

    void NoteErrors() {
        for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
            if (firstError == 0) firstError = e;
    }

    // A colour texture of w x h with, for targets, a framebuffer and a depth buffer.
    bool MakeTexture(GlTexture& t, int w, int h, const Colour* pixels, bool withTarget) {
        t.width = w;
        t.height = h;
        glGenTextures(1, &t.texture);
        BindTexture(t.texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, 0);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        std::vector<Colour> zeros;
        if (pixels == nullptr) {
            zeros.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
            pixels = zeros.data();
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     pixels);
        if (!withTarget) return true;

        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, w, h);
        glGenFramebuffers(1, &t.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
        bool ok = status == GL_FRAMEBUFFER_COMPLETE;
        if (ok) {
            glClearColor(0, 0, 0, 0);
            glClearDepth(1.0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            Log(LogLevel::Error, "GL: a %d x %d render target is incomplete (0x%x)", w, h, status);
        }
        if (ready) BindTarget();
        return ok;
    }

    void Delete(GlTexture& t) {
        if (boundTexture == t.texture) boundTexture = 0;
        if (t.framebuffer != 0) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.depth != 0) glDeleteRenderbuffers(1, &t.depth);
        if (t.texture != 0) glDeleteTextures(1, &t.texture);
        t = GlTexture{};
    }
};

GlGraphicsDevice::GlGraphicsDevice(int logicalWidth, int logicalHeight, GlPresentSurface surface)
    : impl_(std::make_unique<Impl>(logicalWidth, logicalHeight, std::move(surface))) {}

GlGraphicsDevice::~GlGraphicsDevice() {
    Impl& d = *impl_;
    if (!d.ready) return;
    if (d.lastPresentDone != nullptr) glDeleteSync(d.lastPresentDone);
    for (auto& [id, texture] : d.textures) d.Delete(texture);
    d.Delete(d.backBuffer);
    if (d.whiteTexture != 0) glDeleteTextures(1, &d.whiteTexture);
    if (d.vertexBuffer != 0) glDeleteBuffers(1, &d.vertexBuffer);
    if (d.vertexArray != 0) glDeleteVertexArrays(1, &d.vertexArray);
    for (auto& program : d.programs)
        if (program.id != 0) glDeleteProgram(program.id);
}

bool GlGraphicsDevice::Initialise() {
    Impl& d = *impl_;
    if (d.ready) return true;
    if (epoxy_gl_version() < 33) {
        Log(LogLevel::Error, "GL: OpenGL 3.3 is needed, the context has %d.%d",
            epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        return false;
    }
    while (glGetError() != GL_NO_ERROR) {
    }
    d.windowFormat = QueryWindowBufferFormat();

    constexpr const char* kVersion = "#version 330 core\n";
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, kVersion, kVertexShader);
    if (vs == 0) return false;
    for (int index = 0; index < kProgramCount; ++index) {
        const std::string prefix = std::string(kVersion) + "#define STAGE_OP " + std::to_string(index / 2) +
                                   "\n#define ALPHA_TEST " + std::to_string(index % 2) + "\n";
        const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, prefix.c_str(), kFragmentShader);
        if (fs == 0) {
            glDeleteShader(vs);
            return false;
        }
        Impl::Program& p = d.programs[index];
        p.id = glCreateProgram();
        glAttachShader(p.id, vs);
        glAttachShader(p.id, fs);
        glLinkProgram(p.id);
        glDeleteShader(fs);
        GLint linked = GL_FALSE;
        glGetProgramiv(p.id, GL_LINK_STATUS, &linked);
        if (linked != GL_TRUE) {
            char log[1024] = {};
            glGetProgramInfoLog(p.id, sizeof log, nullptr, log);
            Log(LogLevel::Error, "GL: the shader program does not link: %s", log);
            glDeleteShader(vs);
            return false;
        }
        p.uTargetSize = glGetUniformLocation(p.id, "uTargetSize");
        glUseProgram(p.id);
        glUniform1i(glGetUniformLocation(p.id, "uTexture"), 0);
    }
    glDeleteShader(vs);

    glGenVertexArrays(1, &d.vertexArray);
    glBindVertexArray(d.vertexArray);
    glGenBuffers(1, &d.vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, d.vertexBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, u)));

    glActiveTexture(GL_TEXTURE0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glDisable(GL_CULL_FACE);  // the drawing calls cull on the CPU
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);       // Direct3D's ALPHABLENDENABLE is never turned off
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    GlTexture white;
    const Colour whitePixel = 0xffffffff;
    d.MakeTexture(white, 1, 1, &whitePixel, false);
    d.whiteTexture = white.texture;

    if (!d.MakeTexture(d.backBuffer, d.logicalWidth, d.logicalHeight, nullptr, true)) {
        Log(LogLevel::Error, "GL: the %d x %d back buffer cannot be made", d.logicalWidth,
            d.logicalHeight);
        return false;
    }
    d.target = 0;
    d.recordTarget = 0;
    d.ready = true;
    d.StartRecording();
    d.BindTarget();
    d.ChooseBackBufferPlace();
    d.ApplyState(RenderState{});
    d.NoteErrors();
    if (d.firstError != 0) {
        Log(LogLevel::Error, "GL: error 0x%x while setting up the device", d.firstError);
        d.firstError = 0;
        return false;
    }
    return true;
}

int GlGraphicsDevice::BackBufferWidth() const { return impl_->logicalWidth; }
int GlGraphicsDevice::BackBufferHeight() const { return impl_->logicalHeight; }

TextureId GlGraphicsDevice::CreateTexture(int width, int height, std::span<const Colour> argb) {
    Impl& d = *impl_;
    if (!d.ready || width <= 0 || height <= 0) return 0;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (!argb.empty() && argb.size() < count) {
        Log(LogLevel::Error, "GL: %zu texels given for a %d x %d texture", argb.size(), width, height);
        return 0;
    }
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    if (width > maxSize || height > maxSize) {
        Log(LogLevel::Error, "GL: a %d x %d texture exceeds the limit %d", width, height, maxSize);
        return 0;
    }
    GlTexture texture;
    d.MakeTexture(texture, width, height, argb.empty() ? nullptr : argb.data(), false);
    const TextureId id = d.nextId++;
    d.textures.emplace(id, texture);
    return id;
}

void GlGraphicsDevice::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                     std::span<const Colour> argb) {
    Impl& d = *impl_;
    const GlTexture* t = texture == 0 ? nullptr : d.Find(texture);
    if (t == nullptr || width <= 0 || height <= 0) return;
    if (x < 0 || y < 0 || x + width > t->width || y + height > t->height ||
        argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Log(LogLevel::Error, "GL: texture update (%d, %d) %d x %d outside a %d x %d texture", x, y,
            width, height, t->width, t->height);
        return;
    }
    if (d.WaitingStepsUse(texture)) d.RunWaitingSteps();  // draws made before see the old texels
    d.BindTexture(t->texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    argb.data());
    // The waiting steps ran in between: the texture is looked up again.
    if (GlTexture* updated = d.Find(texture)) ++updated->version;
}

TextureId GlGraphicsDevice::CreateRenderTarget(int width, int height) {
    Impl& d = *impl_;
    if (!d.ready || width <= 0 || height <= 0) return 0;
    GlTexture texture;
    if (!d.MakeTexture(texture, width, height, nullptr, true)) {
        d.Delete(texture);
        return 0;
    }
    const TextureId id = d.nextId++;
    d.textures.emplace(id, texture);
    return id;
}

void GlGraphicsDevice::DestroyTexture(TextureId texture) {
    Impl& d = *impl_;
    const auto it = d.textures.find(texture);
    if (it == d.textures.end()) return;
    if (d.WaitingStepsUse(texture)) d.RunWaitingSteps();  // draws made before still see it
    if (d.target == texture) {
        d.target = 0;
        d.targetUntouched = false;
        d.BindTarget();
    }
    if (d.recordTarget == texture) {
        d.recordTarget = 0;
        d.targetUntouched = false;
        d.frame.steps.push_back(FrameStep::Target(0));
    }
    d.Delete(it->second);
    d.textures.erase(it);
}

void GlGraphicsDevice::SetRenderTarget(TextureId target) {
    Impl& d = *impl_;
    if (!d.ready || target == d.recordTarget) return;
    const GlTexture* t = d.Find(target);
    if (t == nullptr || !t->IsTarget()) {
        Log(LogLevel::Warning, "GL: texture %u is not a render target; drawing to the back buffer",
            target);
        target = 0;
        if (d.recordTarget == 0) return;
    }
    d.recordTarget = target;
    d.targetUntouched = false;
    d.frame.steps.push_back(FrameStep::Target(target));
}

void GlGraphicsDevice::Clear(Colour colour) {
    Impl& d = *impl_;
    if (!d.ready) return;
    d.NoteWrite(true);
    d.frame.steps.push_back(FrameStep::Clear(colour));
    if (d.recordTarget == 0) d.NoteBackBufferWrite(BackBufferWrite::Kind::Clear, 0).colour = colour;
    d.targetUntouched = true;
    d.targetClearColour = colour;
}

void GlGraphicsDevice::DrawTriangles(std::span<const Vertex> vertices, TextureId texture,
                                     const RenderState& state) {
    Impl& d = *impl_;
    if (!d.ready) return;
    const std::size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return;
    d.targetUntouched = false;
    d.RecordDraw(vertices.first(count), texture, state);
}

bool GlGraphicsDevice::TargetUntouchedSinceClear(Colour& clearColour) const {
    const Impl& d = *impl_;
    if (!d.ready || !d.targetUntouched) return false;
    clearColour = d.targetClearColour;
    return true;
}

// The copy is recorded as a step of the frame like a draw. Until a copy of
// its kind has run, whether it works is not known: the first one runs at once.
bool GlGraphicsDevice::CopyTargetFrom(TextureId source) {
    Impl& d = *impl_;
    const GlTexture* from = d.ready ? d.Find(source) : nullptr;
    if (from == nullptr || !from->IsTarget() || source == d.recordTarget) return false;
    const GlTexture* into = d.recordTarget == 0 ? nullptr : d.Find(d.recordTarget);
    const bool intoWindow = into == nullptr;
    const int width = intoWindow ? d.logicalWidth : into->width;
    const int height = intoWindow ? d.logicalHeight : into->height;
    if (from->width != width || from->height != height) return false;
    std::optional<bool>& works = d.copyWorks[intoWindow ? 1 : 0];
    if (works == std::optional<bool>(false)) return false;
    if (!Holds(d.frame.written, source)) d.NoteRead(source);
    d.NoteWrite(false);
    d.frame.steps.push_back(FrameStep::Copy(source));
    if (d.recordTarget == 0) d.NoteBackBufferWrite(BackBufferWrite::Kind::Copy, source);
    if (!works) {
        d.RunWaitingSteps();
        works = d.lastCopyWorked;
        if (!d.lastCopyWorked) return false;
    }
    d.targetUntouched = false;
    return true;
}

void GlGraphicsDevice::BeginFrame() {
    Impl& d = *impl_;
    if (!d.ready) return;
    d.ChooseBackBufferPlace();
}

// Drawn straight into the window, the frame is shown by the swap alone. After
// it the window's back buffer holds what the window system leaves (the
// offscreen driver's single-buffered surface keeps the picture); the next
// frame clears it anyway, as Direct3D's discarding swap allows.
void GlGraphicsDevice::Present() {
    Impl& d = *impl_;
    if (!d.ready) return;
    d.ShowFrame();
    d.NoteErrors();
}

std::vector<Colour> GlGraphicsDevice::ReadPixels(TextureId target) {
    Impl& d = *impl_;
    if (!d.ready) return {};
    const GlTexture* t = d.Find(target);
    if (t == nullptr) return {};
    d.RunWaitingSteps();
    // Mesa 22.3's llvmpipe (with rasteriser threads) can hand glReadPixels the
    // content from before a clear that is still queued: a clear right after the
    // target was a blit or sampling source, followed by a switch of target.
    // Waiting for all work first makes the readback exact. Only tests and
    // screenshots read back, so the wait costs the game nothing.
    glFinish();
    if (target == 0 && d.drawToWindow) return d.ReadWindow();
    std::vector<Colour> pixels(static_cast<std::size_t>(t->width) * static_cast<std::size_t>(t->height));
    if (t->IsTarget()) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t->framebuffer);
        glReadPixels(0, 0, t->width, t->height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d.CurrentTarget().framebuffer);
    } else {
        d.BindTexture(t->texture);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels.data());
    }
    return pixels;
}

void GlGraphicsDevice::Finish() {
    if (!impl_->ready) return;
    impl_->RunWaitingSteps();
    glFinish();
}

unsigned GlGraphicsDevice::TakeGlError() {
    Impl& d = *impl_;
    if (d.ready) d.NoteErrors();
    const unsigned error = d.firstError;
    d.firstError = 0;
    return error;
}

void GlGraphicsDevice::DrawableChanged() {
    Impl& d = *impl_;
    if (!d.ready) return;
    d.ChooseBackBufferPlace();
}

void GlGraphicsDevice::SetWindowDrawingAllowed(bool allowed) { impl_->windowDrawingAllowed = allowed; }

bool GlGraphicsDevice::DrawsToWindow() const { return impl_->drawToWindow; }

void GlGraphicsDevice::DrawableSize(int& width, int& height) const {
    width = impl_->drawableWidth;
    height = impl_->drawableHeight;
}

const GlDeviceStats& GlGraphicsDevice::Stats() const { return impl_->stats; }

const RedrawRegion& GlGraphicsDevice::LastRedraw() const { return impl_->lastRedraw; }

TextureId GlGraphicsDevice::CurrentTarget() const { return impl_->recordTarget; }

void GlGraphicsDevice::SkipStillFrames(bool skip) { impl_->skipStillFrames = skip; }

void GlGraphicsDevice::ShownPictureLost() { impl_->ForgetShownPicture(); }

}  // namespace qm
