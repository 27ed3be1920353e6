/*
 * Builds PNG files in memory from raw samples and writes them to the game folder. EncodePng checks
 * the sample count, turns the picture into scanlines, wraps those in a zlib stream and frames each
 * part as a chunk with length and checksum. WithOwnHeader replaces the start of a finished file,
 * and WriteGameImage joins these steps. Samples that do not match the picture's size, and a failed
 * write, end in an exception.
 */
#include "support/ImageFixtures.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "platform/Files.h"

namespace qm::test {
namespace {

std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    // The table is computed once, on the first call, and shared by later ones.
    static const auto table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    // CRC-32 as PNG uses it starts from all ones and inverts the result at the end; without either
    // step readers would reject the chunk.
    std::uint32_t crc = 0xffffffffu;
    for (std::uint8_t byte : bytes) crc = table[(crc ^ byte) & 0xff] ^ (crc >> 8);
    return crc ^ 0xffffffffu;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : bytes) {
        // Reducing after each byte keeps both sums below 65521, so they cannot overflow and each
        // fits its 16-bit half of the result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(std::vector<std::uint8_t>& out, const char (&type)[5], std::span<const std::uint8_t> data) {
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Taken after the length is written, because the chunk's CRC covers the type and the data but
    // not the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    AppendBigEndian(out, Crc32(std::span(out).subspan(start)));
}

// A zlib stream of stored (uncompressed) deflate blocks.
std::vector<std::uint8_t> StoredZlib(std::span<const std::uint8_t> data) {
    // The two bytes read as a big-endian number must be a multiple of 31: 0x7801 is 30721, or 31 *
    // 991.
    std::vector<std::uint8_t> out = {0x78, 0x01};
    std::size_t offset = 0;
    // The body runs at least once, so empty data still yields the one final block that a deflate
    // stream needs.
    do {
        // A stored block has a 16-bit length, so 70000 bytes become blocks of 65535 and 4465, with
        // only the second marked last.
        const auto length = static_cast<std::uint16_t>(std::min<std::size_t>(data.size() - offset, 0xffff));
        const bool last = offset + length == data.size();
        // The first byte holds the final flag with block type 0 (stored); then come the length and
        // its complement, low byte first.
        out.insert(out.end(), {std::uint8_t{last}, static_cast<std::uint8_t>(length),
                               static_cast<std::uint8_t>(length >> 8), static_cast<std::uint8_t>(~length),
                               static_cast<std::uint8_t>(~length >> 8)});
        out.insert(out.end(), data.begin() + offset, data.begin() + offset + length);
        offset += length;
    } while (offset < data.size());
    // The checksum covers the uncompressed data and is big-endian, unlike the block lengths.
    AppendBigEndian(out, Adler32(data));
    return out;
}

int Channels(PngColourType type) {
    switch (type) {
    case PngColourType::Gray: return 1;
    case PngColourType::Rgb: return 3;
    case PngColourType::Palette: return 1;
    case PngColourType::GrayAlpha: return 2;
    case PngColourType::Rgba: return 4;
    }
    return 0;
}

// The pixels of one pass: every dx-th pixel from x0 of every dy-th row from y0.
struct Pass {
    int x0, y0, dx, dy;
};
constexpr Pass kWholePicture[] = {{0, 0, 1, 1}};
// On an 8 x 8 picture the passes take 1, 1, 2, 4, 8, 16 and 32 pixels, together 64, so each pixel
// is sent once.
constexpr Pass kAdam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// Bits count from the top of each byte: index 9 is the second-highest bit of byte 1.
int Bit(std::span<const std::uint8_t> bytes, std::size_t index) {
    return (bytes[index / 8] >> (7 - index % 8)) & 1;
}

// Unfiltered scanlines of every pass, pixels copied bit by bit so that any
// depth below 8 bits packs as it should. Empty passes have no scanlines.
std::vector<std::uint8_t> Scanlines(const PngPicture& picture) {
    const std::size_t pixelBits = static_cast<std::size_t>(picture.bitDepth) * Channels(picture.colourType);
    // Source rows start on whole bytes, so the row length is rounded up: 5 pixels of 4 bits are 20
    // bits and take 24.
    const std::size_t rowBits = (picture.width * pixelBits + 7) / 8 * 8;
    std::vector<std::uint8_t> out;
    const std::span<const Pass> passes = picture.interlaced ? std::span<const Pass>(kAdam7) : kWholePicture;
    for (const Pass& pass : passes) {
        // Without this, a narrow picture would get filter bytes for rows that hold no pixels. A
        // pass starting below the picture ends by itself in the row loop.
        if (pass.x0 >= picture.width) continue;
        for (int y = pass.y0; y < picture.height; y += pass.dy) {
            out.push_back(0);  // filter type: none
            const std::size_t lineStart = out.size();
            std::size_t bit = 0;
            for (int x = pass.x0; x < picture.width; x += pass.dx) {
                const std::size_t from = y * rowBits + x * pixelBits;
                for (std::size_t b = 0; b < pixelBits; ++b, ++bit) {
                    // The bit count restarts on each line, so a line begins on a new byte and its
                    // unused last bits stay zero.
                    if (bit % 8 == 0) out.push_back(0);
                    const int value = Bit(picture.samples, from + b);
                    out[lineStart + bit / 8] |= static_cast<std::uint8_t>(value << (7 - bit % 8));
                }
            }
        }
    }
    return out;
}

void CheckSampleCount(const PngPicture& picture) {
    const std::size_t rowBytes =
        (static_cast<std::size_t>(picture.width) * picture.bitDepth * Channels(picture.colourType) + 7) / 8;
    if (picture.samples.size() != rowBytes * picture.height)
        throw std::invalid_argument("PngPicture: sample count does not match its size");
}

}  // namespace

PngPicture RgbaPicture(int width, int height, std::span<const Colour> argb) {
    PngPicture picture{.width = width, .height = height};
    // The shifts pick red, green, blue, then alpha: 0x80112233 is stored as 11 22 33 80.
    for (Colour c : argb)
        for (int shift : {16, 8, 0, 24}) picture.samples.push_back(static_cast<std::uint8_t>(c >> shift));
    CheckSampleCount(picture);
    return picture;
}

std::vector<std::uint8_t> EncodePng(const PngPicture& picture) {
    CheckSampleCount(picture);
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<std::uint8_t> header;
    AppendBigEndian(header, static_cast<std::uint32_t>(picture.width));
    AppendBigEndian(header, static_cast<std::uint32_t>(picture.height));
    header.insert(header.end(), {static_cast<std::uint8_t>(picture.bitDepth),
                                 static_cast<std::uint8_t>(picture.colourType), 0, 0,
                                 std::uint8_t{picture.interlaced}});
    AppendChunk(png, "IHDR", header);
    // PNG requires the palette before the transparency, and both before the image data.
    if (!picture.palette.empty()) AppendChunk(png, "PLTE", picture.palette);
    if (!picture.transparency.empty()) AppendChunk(png, "tRNS", picture.transparency);
    AppendChunk(png, "IDAT", StoredZlib(Scanlines(picture)));
    AppendChunk(png, "IEND", {});
    return png;
}

std::vector<std::uint8_t> WithOwnHeader(std::span<const std::uint8_t> png) {
    std::vector<std::uint8_t> file(26, 'Q');
    // The 16 bytes dropped are the signature, the IHDR length and its type, so the file continues
    // with the width at offset 26. The input must hold at least 16 bytes.
    file.insert(file.end(), png.begin() + 16, png.end());
    return file;
}

void WriteGameImage(const char* gameName, const PngPicture& picture, ImageForm form) {
    std::vector<std::uint8_t> bytes = EncodePng(picture);
    if (form == ImageForm::OwnHeader) bytes = WithOwnHeader(bytes);
    if (!WriteGameFile(gameName, bytes)) throw std::runtime_error(std::string("cannot write ") + gameName);
}

}  // namespace qm::test
