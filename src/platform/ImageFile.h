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

// Larger pictures are refused as damaged. The pictures were made for
// Direct3D 9 hardware, whose textures commonly end at 4096 pixels a side, and
// no picture of the game comes close; at the limit a picture takes 64 MiB
// (16384 a side took 1 GiB, and as much again as a texture).
inline constexpr int kMaxImageSide = 4096;
// Picture files larger than this are refused unread: a compressed picture of
// 4096 x 4096 pixels that compress badly is some tens of megabytes, and the
// game's own pictures are a few hundred kilobytes.
inline constexpr std::size_t kMaxPictureFileBytes = std::size_t{64} << 20;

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

// The bytes of an 8-bit RGBA PNG file of the pixels. Nothing, logged, when
// the pixels do not make the size or libpng fails; `name` only labels the line.
std::optional<std::vector<std::uint8_t>> MakePngFile(int width, int height, std::span<const Colour> argb,
                                                     const char* name);

// Writes an 8-bit RGBA PNG file (screenshots) through WriteFileReplacing.
// False, logged, on failure.
bool WritePngFile(const std::filesystem::path& path, int width, int height,
                  std::span<const Colour> argb);

}  // namespace qm
