#pragma once
// Picture files for tests, made by a small PNG encoder of our own (stored
// deflate blocks, no filtering) rather than libpng, so a mistake shared by the
// game's reader and libpng cannot hide.
#include <cstdint>
#include <span>
#include <vector>

#include "platform/GraphicsDevice.h"

namespace qm::test {

enum class PngColourType : std::uint8_t { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, Rgba = 6 };

// A picture as PNG stores it: rows top-down, samples packed at `bitDepth` bits
// (16-bit ones big-endian), each row starting on a new byte.
struct PngPicture {
    int width = 0;
    int height = 0;
    int bitDepth = 8;
    PngColourType colourType = PngColourType::Rgba;
    std::vector<std::uint8_t> samples{};
    std::vector<std::uint8_t> palette{};       // PLTE: R, G, B a colour; empty = none
    std::vector<std::uint8_t> transparency{};  // tRNS as stored; empty = none
    bool interlaced = false;                   // Adam7
};

// An 8-bit RGBA picture of 0xAARRGGBB pixels, rows top-down.
PngPicture RgbaPicture(int width, int height, std::span<const Colour> argb);

std::vector<std::uint8_t> EncodePng(const PngPicture& picture);

// The same file in the program's own form: a 26-byte header (whose content is
// never read) in place of the PNG's first 16 bytes.
std::vector<std::uint8_t> WithOwnHeader(std::span<const std::uint8_t> png);

enum class ImageForm { Plain, OwnHeader };

// Writes the picture under a game name of the current game folder (make it a
// TempGameFolder). Throws when the file cannot be written.
void WriteGameImage(const char* gameName, const PngPicture& picture, ImageForm form = ImageForm::Plain);

}  // namespace qm::test
