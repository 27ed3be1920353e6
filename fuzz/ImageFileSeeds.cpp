// Writes the image reader's seed corpus into the folder given: small pictures of
// every PNG colour type, depth and interlacing from the tests' own encoder, one
// filtered and compressed by libpng, each plain and in the own-header form.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "support/ImageFixtures.h"

namespace {

using qm::test::PngColourType;
using qm::test::PngPicture;

std::vector<PngPicture> Pictures() {
    // Six colours, enough for both the 3 x 2 and the 2 x 3 picture; a change of size needs a
    // matching count.
    const std::vector<qm::Colour> colours = {0xff102030, 0x80405060, 0x00000000,
                                             0xfffefdfc, 0xff008080, 0x7f7f7f7f};
    PngPicture interlaced = qm::test::RgbaPicture(3, 2, colours);
    interlaced.interlaced = true;
    // Samples are packed as in PNG, each row starting on a new byte: nine 1-bit pixels take two
    // bytes, so two rows need four. In the palette picture 0x01, 0x20 are the indexes 0, 1, 2 and
    // four spare bits.
    return {
        qm::test::RgbaPicture(2, 3, colours),
        interlaced,
        {.width = 9, .height = 2, .bitDepth = 1, .colourType = PngColourType::Gray,
         .samples = {0xa5, 0x80, 0x5a, 0x00}, .interlaced = true},
        {.width = 3, .height = 1, .bitDepth = 4, .colourType = PngColourType::Palette,
         .samples = {0x01, 0x20},
         .palette = {0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff}, .transparency = {0x00, 0x80}},
        {.width = 2, .height = 1, .bitDepth = 16, .colourType = PngColourType::Rgb,
         .samples = {0x12, 0x40, 0x34, 0x50, 0x56, 0x60, 0, 0, 0, 0, 0, 0},
         .transparency = {0, 0, 0, 0, 0, 0}},
        {.width = 2, .height = 1, .colourType = PngColourType::GrayAlpha,
         .samples = {0x80, 0x40, 0xff, 0x00}},
    };
}

// A gradient through libpng's writer, whose row filters the tests' encoder never uses.
std::vector<qm::Colour> Gradient() {
    // Every channel stays within its byte (at most 240, 240 and 120), so the shifted parts never
    // overlap. At x = 3, y = 5 the pixel is 0xff305030.
    std::vector<qm::Colour> pixels;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.push_back(0xff000000u | (x * 16u) << 16 | (y * 16u) << 8 | (x ^ y) * 8u);
    return pixels;
}

// Binary mode keeps line-feed bytes unchanged; the temporary stream closes the file before the
// function returns.
void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty list.
std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " <corpus folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Must precede the writes, since a file stream does not create folders; an existing folder is
    // left as it is.
    std::filesystem::create_directories(folder);
    const std::vector<PngPicture> pictures = Pictures();
    // The position in the list names the files, so picture 1 becomes seed1.png and seed1.own;
    // reordering Pictures renames seeds.
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::vector<std::uint8_t> png = qm::test::EncodePng(pictures[i]);
        Write(folder / ("seed" + std::to_string(i) + ".png"), png);
        Write(folder / ("seed" + std::to_string(i) + ".own"), qm::test::WithOwnHeader(png));
    }
    const std::filesystem::path filtered = folder / "filtered.png";
    // The sides must match the 256 pixels of Gradient.
    if (!qm::WritePngFile(filtered, 16, 16, Gradient())) return 1;
    // The PNG writer puts its result on disk, so the bytes are read back to be wrapped.
    Write(folder / "filtered.own", qm::test::WithOwnHeader(Read(filtered)));
    return 0;
}
