/*
 * Tests reading, decoding and writing of pictures in two stored forms, a plain PNG and a PNG
 * behind the game's own header. Pictures are built from raw samples, encoded by the fixtures, then
 * passed to the code as bytes in memory or through files in a temporary folder, and the resulting
 * pixels are compared as 0xAARRGGBB values. Refusals are checked through the return value and, in
 * most tests, through the captured log. The temporary folder has to exist before a game file is
 * written or loaded, and the log capture before the call whose lines it should hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/Files.h"
#include "platform/ImageFile.h"
#include "support/ImageFixtures.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using test::EncodePng;
using test::PngColourType;
using test::PngPicture;

// Mixes opaque, half transparent and fully clear pixels, so a decoder that drops or forces alpha
// fails. The same four serve as a 4x1 and a 2x2 picture, and the first two as a 2x1 one.
const std::vector<Colour> kFourPixels = {0xff102030, 0x80405060, 0x00000000, 0xfffefdfc};

// Stream buffer iterators copy raw bytes, without the whitespace skipping of formatted input. A
// file that can't be opened gives an empty vector rather than an error.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The length must not exceed the size of the input, since nothing clamps it.
std::vector<std::uint8_t> Prefix(const std::vector<std::uint8_t>& bytes, std::size_t length) {
    return {bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)};
}

TEST(ImageFileTest, OwnHeaderFileReadsAsThePlainPng) {
    test::TempGameFolder folder;
    const PngPicture picture = test::RgbaPicture(4, 1, kFourPixels);
    test::WriteGameImage("data_r\\plain", picture);
    test::WriteGameImage("data_r\\own", picture, test::ImageForm::OwnHeader);

    std::vector<std::uint8_t> plain, own;
    int plainWidth = 0, plainHeight = 0, ownWidth = 0, ownHeight = 0;
    ASSERT_TRUE(LoadImageFile("data_r\\plain", plain, plainWidth, plainHeight));
    // Upper case on purpose: the file was written in lower case, so the lookup has to ignore case.
    ASSERT_TRUE(LoadImageFile("DATA_R\\OWN", own, ownWidth, ownHeight));
    EXPECT_EQ(plain, EncodePng(picture));
    // Loading gives back an ordinary PNG for either form, so callers never see the own header.
    EXPECT_EQ(own, plain);
    EXPECT_EQ(ownWidth, 4);
    EXPECT_EQ(ownHeight, 1);
    EXPECT_EQ(plainWidth, 4);
    EXPECT_EQ(plainHeight, 1);

    for (const char* name : {"plain", "own"}) {
        // Goes round LoadImageFile and hands over the bytes as stored, so DecodeImageFile itself
        // has to tell the two forms apart.
        const auto image = DecodeImageFile(Bytes(folder.Path() / "data_r" / name), name);
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->pixels, kFourPixels) << name;
    }
}

// Unlike a damaged file, an absent one must not raise a warning; it just returns false.
TEST(ImageFileTest, MissingFileIsRefusedQuietly) {
    test::TempGameFolder folder;
    test::LogCapture log;
    std::vector<std::uint8_t> png;
    int width = 0, height = 0;
    EXPECT_FALSE(LoadImageFile("data_r\\nothing", png, width, height));
    EXPECT_FALSE(log.Contains(LogLevel::Warning, ""));
}

TEST(ImageFileTest, FileShorterThanItsHeaderIsRefusedWithALogLine) {
    test::TempGameFolder folder;
    const std::vector<std::uint8_t> png = EncodePng(test::RgbaPicture(2, 2, kFourPixels));
    const std::vector<std::uint8_t> own = test::WithOwnHeader(png);
    // The height field of a PNG ends at byte 24, so 23 bytes lack its last byte. The own form is
    // 10 bytes longer, which makes 33 the same cut there; a single byte ends inside the own
    // header.
    for (const auto& shortFile : {Prefix(png, 23), Prefix(own, 33), Prefix(own, 1)}) {
        SCOPED_TRACE(shortFile.size());
        ASSERT_TRUE(WriteGameFile("data_r\\short", shortFile));
        // Made anew for each length, so a warning from one file can't satisfy the check for the
        // next.
        test::LogCapture log;
        std::vector<std::uint8_t> bytes;
        int width = 0, height = 0;
        EXPECT_FALSE(LoadImageFile("data_r\\short", bytes, width, height));
        // The name was passed with a backslash, but the log shows it with a forward slash.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "data_r/short"));
    }
}

// 1-bit gray, 9 pixels a row (two bytes, seven of their bits padding): row
// padding and Adam7's passes within a byte both get exercised.
PngPicture Gray1Checks(bool interlaced) {
    PngPicture picture{.width = 9, .height = 9, .bitDepth = 1, .colourType = PngColourType::Gray,
                       .interlaced = interlaced};
    for (int y = 0; y < 9; ++y) {
        // The leftmost pixel is the highest bit. Row 0 sets x = 0, 4 and 8, giving 0x8880, stored
        // as 0x88 then 0x80; the ninth pixel is the top bit of the second byte.
        std::uint16_t row = 0;
        for (int x = 0; x < 9; ++x)
            if ((x * 3 + y) % 4 == 0) row |= 0x8000 >> x;
        picture.samples.push_back(static_cast<std::uint8_t>(row >> 8));
        picture.samples.push_back(static_cast<std::uint8_t>(row));
    }
    return picture;
}

// Repeats the formula of Gray1Checks, so the two must change together. A set bit becomes opaque
// white, a clear one opaque black.
std::vector<Colour> Gray1ChecksPixels() {
    std::vector<Colour> pixels;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) pixels.push_back((x * 3 + y) % 4 == 0 ? 0xffffffff : 0xff000000);
    return pixels;
}

// For the small counts used here no byte of the product carries into the next, so all pixels
// differ. The flipped top bit gives partial alpha: the first is 0x81020304, the 25th 0x99324b64.
std::vector<Colour> DistinctPixels(int count) {
    std::vector<Colour> pixels;
    for (Colour i = 1; i <= static_cast<Colour>(count); ++i)
        pixels.push_back((0x01020304u * i) ^ 0x80000000u);
    return pixels;
}

TEST(ImageFileTest, DecodesEveryColourTypeAndDepthToArgb) {
    // Five is the smallest side at which all seven Adam7 passes hold at least one pixel.
    PngPicture interlacedRgba = test::RgbaPicture(5, 5, DistinctPixels(25));
    interlacedRgba.interlaced = true;
    // 16-bit samples keep their high byte; the low bytes differ from it so a swap would show.
    struct Case {
        // Some expected values worked through: 4-bit samples are scaled by 17, so 0x5a gives 0x55
        // and 0xaa, and the tRNS value 5 clears the first but keeps its colour. The 2-bit palette
        // byte 0x1b holds the indices 0, 1, 2, 3; its tRNS lists two alphas, so the last two
        // entries stay opaque. For 8-bit RGB the tRNS key still takes two bytes a channel.
        const char* name;
        PngPicture picture;
        std::vector<Colour> expected;
    } cases[] = {
        {"gray 1-bit", Gray1Checks(false), Gray1ChecksPixels()},
        {"gray 1-bit interlaced", Gray1Checks(true), Gray1ChecksPixels()},
        {"gray 4-bit, tRNS", {.width = 2, .height = 1, .bitDepth = 4, .colourType = PngColourType::Gray,
                              .samples = {0x5a}, .transparency = {0x00, 0x05}},
         {0x00555555, 0xffaaaaaa}},
        {"gray 16-bit", {.width = 1, .height = 1, .bitDepth = 16, .colourType = PngColourType::Gray,
                         .samples = {0xab, 0x30}},
         {0xffababab}},
        {"gray+alpha 8-bit", {.width = 1, .height = 1, .colourType = PngColourType::GrayAlpha,
                              .samples = {0x80, 0x40}},
         {0x40808080}},
        {"palette 2-bit, tRNS", {.width = 4, .height = 1, .bitDepth = 2, .colourType = PngColourType::Palette,
                                 .samples = {0x1b},
                                 .palette = {0xff, 0, 0, 0, 0xff, 0, 0, 0, 0xff, 0xff, 0xff, 0xff},
                                 .transparency = {0x00, 0x80}},
         {0x00ff0000, 0x8000ff00, 0xff0000ff, 0xffffffff}},
        {"palette 8-bit", {.width = 2, .height = 1, .colourType = PngColourType::Palette, .samples = {1, 0},
                           .palette = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66}},
         {0xff445566, 0xff112233}},
        {"RGB 8-bit, tRNS", {.width = 2, .height = 1, .colourType = PngColourType::Rgb,
                             .samples = {0x10, 0x20, 0x30, 1, 2, 3},
                             .transparency = {0, 0x10, 0, 0x20, 0, 0x30}},
         {0x00102030, 0xff010203}},
        {"RGB 16-bit", {.width = 1, .height = 1, .bitDepth = 16, .colourType = PngColourType::Rgb,
                        .samples = {0x12, 0x40, 0x34, 0x50, 0x56, 0x60}},
         {0xff123456}},
        {"RGBA 16-bit", {.width = 1, .height = 1, .bitDepth = 16, .colourType = PngColourType::Rgba,
                         .samples = {0x12, 0x40, 0x34, 0x50, 0x56, 0x60, 0x78, 0x70}},
         {0x78123456}},
        {"RGBA 8-bit interlaced", interlacedRgba, DistinctPixels(25)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = DecodePng(EncodePng(c.picture), c.name);
        // An assertion, because the lines below dereference the result; a failure here also ends
        // the remaining cases.
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.picture.width);
        EXPECT_EQ(image->height, c.picture.height);
        EXPECT_EQ(image->pixels, c.expected);
    }
}

TEST(ImageFileTest, ColourKeyClearsExactMatchesOnly) {
    // The second pixel differs from the key in alpha alone and the third by one step of blue, so
    // both must stay. A match becomes 0 in all four channels, not just in alpha.
    const std::vector<Colour> pixels = {0xff008080, 0x80008080, 0xff008081, 0xff008080};
    std::vector<Colour> keyed = pixels;
    ApplyColourKey(keyed, 0xff008080);
    EXPECT_EQ(keyed, (std::vector<Colour>{0, 0x80008080, 0xff008081, 0}));
}

// Refused files: every one must give nothing and say why, in both forms.
void ExpectRefused(const std::vector<std::uint8_t>& file, const std::string& what) {
    SCOPED_TRACE(what);
    test::LogCapture log;
    EXPECT_FALSE(DecodeImageFile(file, "bad")) << "size " << file.size();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad"));
}

TEST(ImageFileTest, TruncatedFilesAreRefusedAtEveryBoundary) {
    const std::vector<std::uint8_t> png = EncodePng(test::RgbaPicture(2, 2, kFourPixels));
    const std::vector<std::uint8_t> own = test::WithOwnHeader(png);
    // The closing IEND chunk has no data: 4 bytes of length, 4 of type and 4 of CRC. This offset
    // is therefore also the end of the IDAT chunk, whose CRC fills the 4 bytes before it.
    const std::size_t iend = png.size() - 12;
    const struct {
        const char* where;
        std::size_t length;  // of the plain file; the own-header twin is 10 bytes longer
    } cuts[] = {
        {"empty", 0},
        {"one byte", 1},
        {"signature only", 8},
        {"height cut", 23},
        {"size only", 24},
        {"IHDR without CRC", 29},
        {"IHDR without last CRC byte", 32},
        {"no IDAT", 33},
        {"IDAT length and type only", 41},
        {"IDAT half way", 33 + (iend - 33) / 2},
        {"IDAT without CRC", iend - 4},
        {"no IEND", iend},
        {"last byte missing", png.size() - 1},
    };
    for (const auto& cut : cuts) {
        ExpectRefused(Prefix(png, cut.length), std::string("plain, ") + cut.where);
        ExpectRefused(Prefix(own, cut.length + 10), std::string("own header, ") + cut.where);
    }
    // The shifted cuts above begin at 10 and jump from 18 to 33, so these lengths fill in places
    // they pass over.
    for (std::size_t length : {1, 25, 26}) ExpectRefused(Prefix(own, length), "own header cut inside it");
}

TEST(ImageFileTest, DamagedFilesAreRefused) {
    const std::vector<std::uint8_t> png = EncodePng(test::RgbaPicture(2, 2, kFourPixels));
    // Changes one bit in a copy. Offset 30 lies in the IHDR CRC (bytes 29 to 32), and offset 50 in
    // the IDAT data, which starts at 41.
    auto flipped = [&](std::size_t at) {
        std::vector<std::uint8_t> file = png;
        file[at] ^= 0x40;
        return file;
    };
    // A valid 2x2 header in front of the data of a 2x1 picture: every CRC holds.
    std::vector<std::uint8_t> tooLittleData = Prefix(png, 33);
    // Signature and IHDR take the first 33 bytes of both files, so the chunks can be swapped there
    // without touching a CRC.
    const auto oneRow = EncodePng(test::RgbaPicture(2, 1, std::span(kFourPixels).first(2)));
    tooLittleData.insert(tooLittleData.end(), oneRow.begin() + 33, oneRow.end());

    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"IHDR CRC mismatch", flipped(30)},
        {"IDAT CRC mismatch", flipped(50)},
        {"too little image data", tooLittleData},
        {"zero width", EncodePng({.width = 0, .height = 2})},
        {"bit depth 3", EncodePng({.width = 1, .height = 1, .bitDepth = 3, .colourType = PngColourType::Gray,
                                   .samples = {0}})},
        {"colour type 5", EncodePng({.width = 1, .height = 1, .colourType = static_cast<PngColourType>(5)})},
        {"palette without PLTE", EncodePng({.width = 1, .height = 1, .colourType = PngColourType::Palette,
                                            .samples = {0}})},
    };
    for (const auto& c : cases) {
        ExpectRefused(c.file, std::string("plain, ") + c.what);
        ExpectRefused(test::WithOwnHeader(c.file), std::string("own header, ") + c.what);
        test::LogCapture quiet;
        EXPECT_FALSE(DecodePng(c.file, c.what)) << c.what;
    }
    // The signature exists only in the plain form.
    ExpectRefused(flipped(3), "plain, signature");
}

// 4096 pixels a side and no more: a 16384 x 16384 picture took 2.2 GB.
TEST(ImageFileTest, SizeLimitIsExact) {
    auto oneRow = [](int width) {
        // Rounds up to whole bytes: 4096 pixels need 512, 4097 need 513. One bit a pixel keeps
        // even the widest row small.
        return EncodePng({.width = width, .height = 1, .bitDepth = 1, .colourType = PngColourType::Gray,
                          .samples = std::vector<std::uint8_t>((width + 7) / 8, 0xff)});
    };
    EXPECT_EQ(kMaxImageSide, 4096);
    const auto widest = DecodeImageFile(oneRow(4096), "widest");
    ASSERT_TRUE(widest);
    EXPECT_EQ(widest->pixels.size(), 4096u);
    ExpectRefused(oneRow(4097), "4097 columns");
    ExpectRefused(oneRow(kMaxImageSide + 1), "one column too wide");
    test::TempGameFolder folder;
    ASSERT_TRUE(WriteGameFile("too-wide", test::WithOwnHeader(oneRow(kMaxImageSide + 1))));
    test::LogCapture quiet;
    EXPECT_FALSE(DecodePng(oneRow(kMaxImageSide + 1), "too wide"));
    std::vector<std::uint8_t> png;
    int width = 0, height = 0;
    // The limit has to hold on loading too, before anything is decoded.
    EXPECT_FALSE(LoadImageFile("too-wide", png, width, height));
}

TEST(ImageFileTest, WrittenPngReadsBackExactly) {
    test::TempGameFolder folder;
    // Width and height differ, so swapping them would show, and the partial alpha must survive
    // unchanged.
    const std::vector<Colour> pixels = DistinctPixels(12);
    const std::filesystem::path path = folder.Path() / "shot.png";
    ASSERT_TRUE(WritePngFile(path, 4, 3, pixels));
    const auto image = DecodeImageFile(Bytes(path), "shot");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 3);
    EXPECT_EQ(image->pixels, pixels);
}

// A link standing where a picture is written (to a file outside the folder)
// is replaced by the picture, never written through.
TEST(ImageFileTest, WritingReplacesALinkAtThePathWithoutWritingThroughIt) {
    test::TempGameFolder folder;
    const test::TempGameFolder outside;
    const std::filesystem::path victim = outside.Path() / "victim";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // link is used.
    std::ofstream(victim, std::ios::binary) << "outside";
    const std::filesystem::path path = folder.Path() / "shot.png";
    std::filesystem::create_symlink(victim, path);
    const std::vector<Colour> pixels = DistinctPixels(4);
    ASSERT_TRUE(WritePngFile(path, 2, 2, pixels));
    EXPECT_EQ(Bytes(victim), std::vector<std::uint8_t>({'o', 'u', 't', 's', 'i', 'd', 'e'}));
    // symlink_status looks at the path itself. Plain status would follow a surviving link to the
    // victim and report a regular file either way.
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    const auto image = DecodeImageFile(Bytes(path), "shot");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->pixels, pixels);
}

TEST(ImageFileTest, WritingRefusesBadPicturesAndPaths) {
    test::TempGameFolder folder;
    const std::vector<Colour> pixels = DistinctPixels(4);
    test::LogCapture log;
    // Three separate reasons: four pixels for a 3x2 picture, a 0x0 picture whose pixel count does
    // agree, and a parent folder that doesn't exist.
    EXPECT_FALSE(WritePngFile(folder.Path() / "wrong-size.png", 3, 2, pixels));
    EXPECT_FALSE(WritePngFile(folder.Path() / "empty.png", 0, 0, {}));
    EXPECT_FALSE(WritePngFile(folder.Path() / "no-folder" / "shot.png", 2, 2, pixels));
    // A refused write leaves nothing behind, neither a partial file nor a newly made folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
    EXPECT_EQ(log.lines.size(), 3u);
}

}  // namespace
}  // namespace qm
