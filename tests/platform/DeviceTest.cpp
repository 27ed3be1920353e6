// The device functions on the recording device: the drawing-state
// word, device creation, frames, targets and clearing.
#include <gtest/gtest.h>

#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/TextureCache.h"
#include "support/LogCapture.h"
#include "support/RecordingGraphicsDevice.h"
#include "support/ScriptedWindow.h"

namespace qm::test {
namespace {

using Kind = RecordedCall::Kind;

// One row of the table below: a word, and the six state fields it must produce. The rows show one
// hex digit for each group: the lowest picks both blend factors, the third the colour operation,
// the fourth the argument swap, the fifth the blend operation and the sixth separate alpha.
struct WordCase {
    std::uint32_t word;
    BlendFactor src, dst;
    BlendOp op;
    ColourOp colourOp;
    bool swapped;
    bool separate;
};

// Each row is applied to the same starting state, not to the result of the row before, so rows can
// be added or reordered freely. The last row sets every group at once: 0x121202 splits into
// 0x100000 (separate alpha), 0x20000 (RevSubtract), 0x1000 (swapped), 0x200 (Subtract) and 2
// (SrcAlpha, One).
TEST(DrawingStateWord, EveryListedValueOfEveryField) {
    using F = BlendFactor;
    const WordCase cases[] = {
        {0x000000, F::SrcAlpha, F::InvSrcAlpha, BlendOp::Add, ColourOp::Modulate, false, false},
        {0x000001, F::One, F::Zero, BlendOp::Add, ColourOp::Modulate, false, false},
        {0x000002, F::SrcAlpha, F::One, BlendOp::Add, ColourOp::Modulate, false, false},
        {0x000003, F::InvSrcAlpha, F::SrcAlpha, BlendOp::Add, ColourOp::Modulate, false, false},
        {0x000004, F::Zero, F::InvSrcColour, BlendOp::Add, ColourOp::Modulate, false, false},
        {0x000005, F::DestAlpha, F::InvDestAlpha, BlendOp::Add, ColourOp::Modulate, false, false},
        {0x000006, F::DestAlpha, F::One, BlendOp::Add, ColourOp::Modulate, false, false},
        {0x000100, F::SrcAlpha, F::InvSrcAlpha, BlendOp::Add, ColourOp::SelectArg2, false, false},
        {0x000200, F::SrcAlpha, F::InvSrcAlpha, BlendOp::Add, ColourOp::Subtract, false, false},
        {0x001000, F::SrcAlpha, F::InvSrcAlpha, BlendOp::Add, ColourOp::Modulate, true, false},
        {0x010000, F::SrcAlpha, F::InvSrcAlpha, BlendOp::Max, ColourOp::Modulate, false, false},
        {0x020000, F::SrcAlpha, F::InvSrcAlpha, BlendOp::RevSubtract, ColourOp::Modulate, false, false},
        {0x100000, F::SrcAlpha, F::InvSrcAlpha, BlendOp::Add, ColourOp::Modulate, false, true},
        {0x121202, F::SrcAlpha, F::One, BlendOp::RevSubtract, ColourOp::Subtract, true, true},
    };
    // Start from a state that differs in every field, so each field must be set.
    RenderState other;
    other.srcBlend = BlendFactor::Zero;
    other.dstBlend = BlendFactor::Zero;
    other.blendOp = BlendOp::Max;
    other.colourOp = ColourOp::SelectArg2;
    other.argsSwapped = true;
    other.separateAlpha = true;
    for (const WordCase& c : cases) {
        // All rows share the expectation lines below, so a failure needs the word to tell which
        // row it came from.
        SCOPED_TRACE(testing::Message() << "word 0x" << std::hex << c.word);
        const RenderState s = ApplyDrawingStateWord(other, c.word);
        EXPECT_EQ(s.srcBlend, c.src);
        EXPECT_EQ(s.dstBlend, c.dst);
        EXPECT_EQ(s.blendOp, c.op);
        EXPECT_EQ(s.colourOp, c.colourOp);
        EXPECT_EQ(s.argsSwapped, c.swapped);
        EXPECT_EQ(s.separateAlpha, c.separate);
        // The word never touches the alpha test or the depth states.
        EXPECT_EQ(s.alphaTest, other.alphaTest);
        EXPECT_EQ(s.zEnable, other.zEnable);
        EXPECT_EQ(s.depthFunc, other.depthFunc);
    }
}

// The start word 0x121204 moves every group away from its word 0 value, so a field that wrongly
// fell back to that default would show. The second word mixes both kinds: its blend value 1 is
// listed and takes effect, while its operation value is not, so RevSubtract stays.
TEST(DrawingStateWord, UnlistedValuesLeaveTheirFieldUnchanged) {
    RenderState start = ApplyDrawingStateWord(RenderState{}, 0x121204);
    const RenderState s = ApplyDrawingStateWord(start, 0xff3f3f07);  // 7, 3, 3, 3, 3: none listed
    EXPECT_EQ(s, start);
    const RenderState t = ApplyDrawingStateWord(start, 0x00ff0001);  // blend 1, op field 0xf
    EXPECT_EQ(t.srcBlend, BlendFactor::One);
    EXPECT_EQ(t.blendOp, BlendOp::RevSubtract);
}

// Runs the device functions against a recording device, reached through the window as in the
// program: InitDirect3D takes the device from g_Framework.window. The framework and the screen
// size are globals shared by all tests, hence the reset on both sides of each test.
class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Framework.Reset();
        // The size that renderWidth and renderHeight must show whenever no render target is
        // selected.
        g_ScreenWidth = 1024;
        g_ScreenHeight = 768;
        window.Create(WindowLayout{});
        g_Framework.window = &window;
    }
    // Runs while device and window still exist. g_Framework holds the addresses of both, and they
    // die with the fixture, so it must be reset here.
    void TearDown() override {
        DestroyTextureCache();
        g_Framework.Reset();
    }

    // Creates a target on the recording device and enters it in the texture cache, which fills
    // slot. The true argument marks it as a render target; SetRenderTexture refuses the picture
    // added with false further down.
    TextureSlot RenderTarget(int w, int h) {
        TextureSlot slot = nullptr;
        AddTexture(slot, device.CreateRenderTarget(w, h), "", w, h, true, 0);
        return slot;
    }

    // Declared before window, which keeps its address: members are destroyed in reverse order, so
    // the device outlives the window.
    RecordingGraphicsDevice device;
    ScriptedWindow window{&device};
};

TEST_F(DeviceTest, InitDirect3DSetsTheStartingStates) {
    // Values that differ from the expected starting ones, so the checks pass only if InitDirect3D
    // really writes these fields.
    g_Framework.VertexDepth = 0.25f;
    g_Framework.drawingStateWord = 7;
    g_Framework.currentFontSlot = 3;
    g_Framework.renderState.alphaTest = false;
    g_Framework.renderState.depthFunc = DepthFunc::Always;
    g_Framework.cursorX = 5;
    ASSERT_TRUE(InitDirect3D());
    const CFramework& fw = g_Framework;
    EXPECT_EQ(fw.device, &device);
    EXPECT_TRUE(fw.deviceReady);
    EXPECT_EQ(fw.VertexDepth, 0.5f);
    EXPECT_EQ(fw.drawingStateWord, 0u);
    EXPECT_EQ(fw.currentFontSlot, -1);
    EXPECT_EQ(fw.renderWidth, 1024);
    EXPECT_EQ(fw.renderHeight, 768);
    EXPECT_EQ(fw.cursorX, 0);
    EXPECT_EQ(fw.renderTarget, nullptr);
    EXPECT_TRUE(fw.renderState.alphaTest);
    EXPECT_TRUE(fw.renderState.zEnable);
    EXPECT_EQ(fw.renderState.depthFunc, DepthFunc::LessEqual);
    // Word 0 sets all its fields, so applying it changes nothing only if the state already holds
    // SrcAlpha, InvSrcAlpha, Add and Modulate, unswapped and without separate alpha.
    EXPECT_EQ(fw.renderState, ApplyDrawingStateWord(fw.renderState, 0));  // word 0's states
    ASSERT_EQ(device.CountOf(Kind::Clear), 1);
    for (const RecordedCall& call : device.calls)
        if (call.kind == Kind::Clear) {
            EXPECT_EQ(call.colour, 0xff000000u);
            EXPECT_EQ(call.target, 0u);
        }
    // The first SetBlendMode(0) after creation is skipped as unchanged.
    EXPECT_FALSE(SetBlendMode(0));
}

// Covers both ways to have no device: a window that was never created, and no window at all. Each
// attempt must log one line, which makes two. Setting the pointer to null also keeps it from
// outliving the local window.
TEST_F(DeviceTest, InitDirect3DFailsWithALogLineWithoutADevice) {
    test::LogCapture log;
    ScriptedWindow closed{&device};  // never created: no device
    g_Framework.window = &closed;
    EXPECT_FALSE(InitDirect3D());
    g_Framework.window = nullptr;
    EXPECT_FALSE(InitDirect3D());
    EXPECT_FALSE(g_Framework.deviceReady);
    EXPECT_EQ(log.lines.size(), 2u) << log.Text();
}

// The argument decides the fate of the cache: false keeps it, so the slot can still be read, and
// true destroys it, so the slot is not touched afterwards.
TEST_F(DeviceTest, ReleaseDevicesClearsReadyAndTheFinalOneDropsTheCache) {
    ASSERT_TRUE(InitDirect3D());
    TextureSlot slot = RenderTarget(8, 8);
    ASSERT_TRUE(TextureCacheExists());
    EXPECT_TRUE(ReleaseDevices(false));
    EXPECT_FALSE(g_Framework.deviceReady);
    EXPECT_TRUE(TextureCacheExists());
    EXPECT_EQ(slot->width, 8);
    // Makes the device ready again, so that the cleared flag below is the work of the second
    // release.
    ASSERT_TRUE(InitDirect3D());
    EXPECT_TRUE(ReleaseDevices(true));
    EXPECT_FALSE(g_Framework.deviceReady);
    EXPECT_FALSE(TextureCacheExists());
}

// The back buffer (texture 0) must be selected before the clear, or the clear would land on
// whatever target was current. With a target chosen, a fourth call selects it again after the
// clear.
TEST_F(DeviceTest, BeginFrameClearsTheBackBufferAndReselectsTheTarget) {
    ASSERT_TRUE(InitDirect3D());
    device.ClearRecord();
    BeginFrame();
    ASSERT_EQ(device.calls.size(), 3u);
    EXPECT_EQ(device.calls[0].kind, Kind::BeginFrame);
    EXPECT_EQ(device.calls[1].kind, Kind::SetRenderTarget);
    EXPECT_EQ(device.calls[1].texture, 0u);
    EXPECT_EQ(device.calls[2].kind, Kind::Clear);
    EXPECT_EQ(device.calls[2].colour, 0u);

    TextureSlot target = RenderTarget(32, 16);
    ASSERT_TRUE(SetRenderTexture(&target));
    device.ClearRecord();
    // EndFrame switches the device to the back buffer before presenting but leaves the framework's
    // chosen target in place. That is how the next BeginFrame knows to return to it, with a width
    // of 32 rather than 1024.
    EndFrame();
    ASSERT_EQ(device.calls.size(), 2u);
    EXPECT_EQ(device.calls[0].kind, Kind::SetRenderTarget);
    EXPECT_EQ(device.calls[0].texture, 0u);
    EXPECT_EQ(device.calls[1].kind, Kind::Present);
    device.ClearRecord();
    BeginFrame();
    ASSERT_EQ(device.calls.size(), 4u);
    EXPECT_EQ(device.calls[2].kind, Kind::Clear);
    EXPECT_EQ(device.calls[2].target, 0u);
    EXPECT_EQ(device.calls[3].kind, Kind::SetRenderTarget);
    EXPECT_EQ(device.calls[3].texture, target->texture);
    EXPECT_EQ(g_Framework.renderWidth, 32);
}

TEST_F(DeviceTest, EndFrameWithoutATargetJustPresents) {
    ASSERT_TRUE(InitDirect3D());
    device.ClearRecord();
    EndFrame();
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].kind, Kind::Present);
}

// A null argument and a pointer to a null slot mean different things: the first selects the back
// buffer and restores the screen size, the second is refused. A refusal makes no device call and
// leaves the render size as it was.
TEST_F(DeviceTest, SetRenderTextureSelectsTargetsAndTheirSize) {
    ASSERT_TRUE(InitDirect3D());
    TextureSlot target = RenderTarget(64, 48);
    TextureSlot picture = nullptr;
    AddTexture(picture, device.CreateTexture(16, 16, {}), "picture", 16, 16, false, 0);
    TextureSlot empty = nullptr;

    device.ClearRecord();
    EXPECT_FALSE(SetRenderTexture(&picture));
    EXPECT_FALSE(SetRenderTexture(&empty));
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(g_Framework.renderWidth, 1024);

    EXPECT_TRUE(SetRenderTexture(&target));
    EXPECT_EQ(g_Framework.renderTarget, target);
    EXPECT_EQ(g_Framework.renderWidth, 64);
    EXPECT_EQ(g_Framework.renderHeight, 48);
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].texture, target->texture);

    EXPECT_TRUE(SetRenderTexture(nullptr));
    EXPECT_EQ(g_Framework.renderTarget, nullptr);
    EXPECT_EQ(g_Framework.renderWidth, 1024);
    EXPECT_EQ(g_Framework.renderHeight, 768);
    EXPECT_EQ(device.calls.back().kind, Kind::SetRenderTarget);
    EXPECT_EQ(device.calls.back().texture, 0u);
}

// The colour must reach the device unchanged, alpha byte included. A target that failed to be
// selected would show here as target 0.
TEST_F(DeviceTest, ClearScreenClearsTheCurrentTarget) {
    ASSERT_TRUE(InitDirect3D());
    TextureSlot target = RenderTarget(8, 8);
    SetRenderTexture(&target);
    device.ClearRecord();
    ClearScreen(0x12345678);
    ASSERT_EQ(device.calls.size(), 1u);
    EXPECT_EQ(device.calls[0].kind, Kind::Clear);
    EXPECT_EQ(device.calls[0].colour, 0x12345678u);
    EXPECT_EQ(device.calls[0].target, target->texture);
}

// The return value says whether the word differed from the stored one. InitDirect3D stores word 0,
// so the first call already counts as unchanged.
TEST_F(DeviceTest, SetBlendModeCachesTheWord) {
    ASSERT_TRUE(InitDirect3D());
    EXPECT_FALSE(SetBlendMode(0));
    EXPECT_TRUE(SetBlendMode(2));
    EXPECT_EQ(g_Framework.drawingStateWord, 2u);
    EXPECT_EQ(g_Framework.renderState.dstBlend, BlendFactor::One);
    EXPECT_FALSE(SetBlendMode(2));
    // Fields accumulate: a later word with an unlisted blend value keeps the blend.
    EXPECT_TRUE(SetBlendMode(0x10007));
    EXPECT_EQ(g_Framework.renderState.dstBlend, BlendFactor::One);
    EXPECT_EQ(g_Framework.renderState.blendOp, BlendOp::Max);
}

TEST_F(DeviceTest, ZEnableAndAlphaTest) {
    ASSERT_TRUE(InitDirect3D());
    SetZEnable(false);
    EXPECT_FALSE(g_Framework.renderState.zEnable);
    EXPECT_EQ(g_Framework.VertexDepth, 1.0f);
    // Moves the depth off 1 again, to show that switching depth testing on resets it just as
    // switching it off did.
    g_Framework.VertexDepth = 0.5f;
    SetZEnable(true);
    EXPECT_TRUE(g_Framework.renderState.zEnable);
    EXPECT_EQ(g_Framework.VertexDepth, 1.0f);
    SetAlphaTest(false);
    EXPECT_FALSE(g_Framework.renderState.alphaTest);
    SetAlphaTest(true);
    EXPECT_TRUE(g_Framework.renderState.alphaTest);
}

}  // namespace
}  // namespace qm::test
