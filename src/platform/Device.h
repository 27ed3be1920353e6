#pragma once
// The device's life and the frame: creation on the window, begin and end of a
// frame, the drawing target, clearing, and the packed drawing-state word
// through which all game code chooses a blend mode.
#include <cstdint>

#include "platform/GraphicsDevice.h"
#include "platform/TextureCache.h"

namespace qm {

// Packed drawing-state word fields.
//  bits 0-7  : 0 alpha blend, 1 copy, 2 additive, 3 inverted alpha, 4 darken by
//              source colour, 5 DESTALPHA/INVDESTALPHA, 6 DESTALPHA/ONE
//  bits 8-11 : stage-0 colour operation 0 modulate, 1 select arg 2, 2 subtract
//  bits 12-15: 0 arg1 = texture, arg2 = diffuse; 1 swapped
//  bits 16-19: blend operation 0 add, 1 max, 2 reverse subtract
//  bits 20-23: 1 = separate alpha blending leaving the target's alpha unchanged
// A field whose value is not listed leaves its state unchanged.
RenderState ApplyDrawingStateWord(RenderState state, std::uint32_t word);

// Binds the framework to the window's device and sets the initial states.
// False when there is no device.
bool InitDirect3D();
// Releases what the device holds; with `final` the texture cache goes too.
bool ReleaseDevices(bool final);

void BeginFrame();
void EndFrame();

// Clears the current target (and its depth) to the colour.
void ClearScreen(Colour colour);
// Makes a render-target slot the drawing target; null selects the back buffer.
// False when the slot holds no render target.
bool SetRenderTexture(TextureSlot* slot);
// False when the word equals the cached word (nothing done).
bool SetBlendMode(std::uint32_t word);
void SetZEnable(bool enable);
// The depth comparison of what is drawn next.
void SetZFunc(DepthFunc func);
void SetAlphaTest(bool enable);

}  // namespace qm
