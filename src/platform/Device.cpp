// The device's life, the frame and the drawing-state word.
#include "platform/Device.h"

#include "platform/Framework.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "platform/TextureCache.h"
#include "platform/Window.h"

namespace qm {

RenderState ApplyDrawingStateWord(RenderState state, std::uint32_t word) {
    switch (word & 0xff) {
    case 0: state.srcBlend = BlendFactor::SrcAlpha; state.dstBlend = BlendFactor::InvSrcAlpha; break;
    case 1: state.srcBlend = BlendFactor::One; state.dstBlend = BlendFactor::Zero; break;
    case 2: state.srcBlend = BlendFactor::SrcAlpha; state.dstBlend = BlendFactor::One; break;
    case 3: state.srcBlend = BlendFactor::InvSrcAlpha; state.dstBlend = BlendFactor::SrcAlpha; break;
    case 4: state.srcBlend = BlendFactor::Zero; state.dstBlend = BlendFactor::InvSrcColour; break;
    case 5: state.srcBlend = BlendFactor::DestAlpha; state.dstBlend = BlendFactor::InvDestAlpha; break;
    case 6: state.srcBlend = BlendFactor::DestAlpha; state.dstBlend = BlendFactor::One; break;
    default: break;
    }
    switch ((word >> 8) & 0xf) {
    case 0: state.colourOp = ColourOp::Modulate; break;
    case 1: state.colourOp = ColourOp::SelectArg2; break;
    case 2: state.colourOp = ColourOp::Subtract; break;
    default: break;
    }
    switch ((word >> 12) & 0xf) {
    case 0: state.argsSwapped = false; break;
    case 1: state.argsSwapped = true; break;
    default: break;
    }
    switch ((word >> 16) & 0xf) {
    case 0: state.blendOp = BlendOp::Add; break;
    case 1: state.blendOp = BlendOp::Max; break;
    case 2: state.blendOp = BlendOp::RevSubtract; break;
    default: break;
    }
    switch ((word >> 20) & 0xf) {
    case 0: state.separateAlpha = false; break;
    case 1: state.separateAlpha = true; break;
    default: break;
    }
    return state;
}

bool InitDirect3D() {
    CFramework& fw = g_Framework;
    fw.device = fw.window != nullptr ? fw.window->Device() : nullptr;
    if (fw.device == nullptr) {
        Log(LogLevel::Error, "device: the window has no graphics device");
        return false;
    }
    // Alpha test and blending on, modulate, depth LESSEQUAL: what word 0 names.
    fw.renderState = RenderState{};

    // A new device draws to its back buffer.
    fw.renderTarget = nullptr;
    fw.device->SetRenderTarget(0);
    fw.device->Clear(0xff000000);
    fw.VertexDepth = 0.5f;
    fw.cursorX = fw.cursorY = 0;
    fw.renderWidth = g_ScreenWidth;
    fw.renderHeight = g_ScreenHeight;
    fw.drawingStateWord = 0;
    fw.deviceReady = true;
    fw.currentFontSlot = -1;
    return true;
}

bool ReleaseDevices(bool final) {
    CFramework& fw = g_Framework;
    EndTextBatch();
    fw.deviceReady = false;
    // The GL context outlives a display switch, so nothing needs a backup; only
    // the final release lets go of the textures and the fonts' glyph pictures.
    // A slot keeps its parameters (and created flag) to be made again.
    if (final) {
        DestroyTextureCache();
        ReleaseFontSlots();
    }
    return true;
}

void BeginFrame() {
    CFramework& fw = g_Framework;
    if (fw.device == nullptr) return;
    fw.device->BeginFrame();
    fw.device->SetRenderTarget(0);
    fw.device->Clear(0);
    // A target chosen with SetRenderTexture lasts across frames until changed.
    if (fw.renderTarget != nullptr) fw.device->SetRenderTarget(fw.renderTarget->texture);
}

void EndFrame() {
    CFramework& fw = g_Framework;
    if (fw.device == nullptr) return;
    // Back buffer first, then the open text batch ends: text still queued for a
    // render target lands on the back buffer.
    if (fw.renderTarget != nullptr) fw.device->SetRenderTarget(0);
    EndTextBatch();
    fw.device->Present();
}

void ClearScreen(Colour colour) {
    EndTextBatch();
    if (g_Framework.device != nullptr) g_Framework.device->Clear(colour);
}

bool SetRenderTexture(TextureSlot* slot) {
    CFramework& fw = g_Framework;
    CTextureRecord* record = slot != nullptr ? *slot : nullptr;
    if (slot != nullptr && (record == nullptr || !record->renderTarget)) return false;
    EndTextBatch();
    if (record == nullptr) {
        fw.renderWidth = g_ScreenWidth;
        fw.renderHeight = g_ScreenHeight;
        fw.renderTarget = nullptr;
        if (fw.device != nullptr) fw.device->SetRenderTarget(0);
        return true;
    }
    fw.renderWidth = record->width;
    fw.renderHeight = record->height;
    fw.renderTarget = record;
    if (fw.device != nullptr) fw.device->SetRenderTarget(record->texture);
    return true;
}

bool SetBlendMode(std::uint32_t word) {
    CFramework& fw = g_Framework;
    if (word == fw.drawingStateWord) return false;
    fw.drawingStateWord = word;
    EndTextBatch();
    fw.renderState = ApplyDrawingStateWord(fw.renderState, word);
    return true;
}

void SetZEnable(bool enable) {
    EndTextBatch();
    g_Framework.renderState.zEnable = enable;
    g_Framework.VertexDepth = 1.0f;
}

void SetZFunc(DepthFunc func) {
    EndTextBatch();
    g_Framework.renderState.depthFunc = func;
}

void SetAlphaTest(bool enable) {
    EndTextBatch();
    g_Framework.renderState.alphaTest = enable;
}

}  // namespace qm
