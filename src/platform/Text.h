#pragma once
// Text through ten fixed font slots. Strings are CP932 bytes; measuring and
// drawing share one layout, so a measured width is exactly what is drawn.
#include <cstdint>

#include "platform/GraphicsDevice.h"

namespace qm {

// Format flags of DrawString, with the values the game stores.
namespace TextFormat {
inline constexpr std::uint32_t Left = 0x000;
inline constexpr std::uint32_t Centre = 0x001;
inline constexpr std::uint32_t Right = 0x002;
inline constexpr std::uint32_t VCentre = 0x004;
inline constexpr std::uint32_t Bottom = 0x008;
inline constexpr std::uint32_t WordBreak = 0x010;
inline constexpr std::uint32_t SingleLine = 0x020;
inline constexpr std::uint32_t ExpandTabs = 0x040;
inline constexpr std::uint32_t NoClip = 0x100;
inline constexpr std::uint32_t CalcRect = 0x400;
}  // namespace TextFormat

// Creates the slot's font; `face` is the CP932 face name (null = default face).
// False for a slot outside 0..9 or when the font cannot be made.
bool CreateFontSlot(int slot, int height, int weight, bool italic, const char* face);
// Opens the slot's text batch (the caller selects a slot before drawing text).
void SelectFontSlot(int slot);
// Queues text in the rectangle (x, y)-(x + w, y + h) into the slot's batch
// (selecting the slot when another is current); it reaches the device when the
// batch ends. A negative w or h reaches to the render area's edge; colour 0
// means the slot's default colour. With CalcRect nothing is drawn.
bool DrawString(int slot, int x, int y, int w, int h, const char* text, std::uint32_t format,
                Colour colour);
// Drops every slot's font and its glyph pictures; the slots keep the
// parameters they were created with.
void ReleaseFontSlots();
// Told by a device as it ends: the glyph pictures made on it are gone with
// its textures, and the fonts that held them draw nothing until their slots
// are made again (they still measure).
void ForgetGlyphPicturesOn(const IGraphicsDevice& device);
// Width and height of the text as DrawString lays it out from (0, 0).
bool MeasureString(int slot, const char* text, int& width, int& height);

}  // namespace qm
