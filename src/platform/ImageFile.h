#pragma once
// The game's picture files. Each is a PNG file, either plain or with a 26-byte
// header of the program's own in place of the PNG's first 16 bytes (signature
// and the IHDR chunk's length and type); that form holds the picture size at
// offsets 26 and 30 instead of 16 and 20. Refusals are logged, never fatal.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "platform/GraphicsDevice.h"

namespace qm {

// Larger pictures are refused as damaged; no texture of the game comes close.
inline constexpr int kMaxImageSide = 16384;

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Colour> pixels;  // 0xAARRGGBB, straight alpha, rows top-down
};

// Reads a game image file (such as "data_r\otherimg\system") in PNG form, with
// the picture size from its header. False when the file is missing, shorter
// than its header or gives an absurd size.
bool LoadImageFile(const char* path, std::vector<std::uint8_t>& png, int& width, int& height);

// Decodes PNG bytes of any colour type, bit depth and interlacing. Nothing when
// they are damaged or too large. `name` only labels the log line.
std::optional<Image> DecodePng(std::span<const std::uint8_t> png, const char* name);

// The whole reader on an image file held in memory: header form, then decoding.
std::optional<Image> DecodeImageFile(std::span<const std::uint8_t> file, const char* name);

// Pixels exactly equal to the key become transparent black (so key 0, "none",
// changes nothing).
void ApplyColourKey(std::span<Colour> pixels, Colour key);

// Writes an 8-bit RGBA PNG file (screenshots). False, logged, on failure.
bool WritePngFile(const std::filesystem::path& path, int width, int height,
                  std::span<const Colour> argb);

}  // namespace qm
