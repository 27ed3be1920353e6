#include "platform/ImageFile.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>

#include "platform/Files.h"
#include "platform/Log.h"

namespace qm {
namespace {

// Pixels are decoded as B, G, R, A bytes straight into 32-bit words.
static_assert(std::endian::native == std::endian::little);

#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
// Fuzzing keeps every input cheap and lets mutated data past the checksums,
// which would stop nearly all of it before the decoding. The game's own limit
// is covered by the tests.
constexpr std::uint32_t kSideLimit = 2048;
void SkipChecksumsWhenFuzzing(png_structp png) {
    png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
}
#else
constexpr std::uint32_t kSideLimit = kMaxImageSide;
void SkipChecksumsWhenFuzzing(png_structp) {}
#endif

// What the program's own header stands in for: the PNG signature and the IHDR
// chunk's length and type.
constexpr std::array<std::uint8_t, 16> kPngStart = {
    0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
constexpr std::size_t kOwnHeaderSize = 26;

struct PictureSize {
    int width;
    int height;
};

std::uint32_t ReadBigEndian32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
           std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// Turns an image file's bytes into PNG form in place and reads the picture size
// from its header. Nothing when the file is too short to hold the size, or the
// size is absurd.
std::optional<PictureSize> ToPngForm(std::vector<std::uint8_t>& bytes, const char* name) {
    const bool plain = !bytes.empty() && bytes[0] == kPngStart[0];
    const std::size_t sizeOffset = plain ? kPngStart.size() : kOwnHeaderSize;
    if (bytes.size() < sizeOffset + 8) {
        Log(LogLevel::Warning, "%s: image file too short (%zu bytes)", ShownGamePath(name).c_str(), bytes.size());
        return std::nullopt;
    }
    const std::uint32_t width = ReadBigEndian32(&bytes[sizeOffset]);
    const std::uint32_t height = ReadBigEndian32(&bytes[sizeOffset + 4]);
    if (width == 0 || height == 0 || width > kSideLimit || height > kSideLimit) {
        Log(LogLevel::Warning, "%s: image size %ux%u refused", ShownGamePath(name).c_str(), width, height);
        return std::nullopt;
    }
    if (!plain) {
        bytes.erase(bytes.begin(), bytes.begin() + (kOwnHeaderSize - kPngStart.size()));
        std::ranges::copy(kPngStart, bytes.begin());
    }
    return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

// libpng reports errors through these and leaves the reading or writing
// function by longjmp, so those functions own no objects with destructors.
[[noreturn]] void FailPng(png_structp png, const char* action, png_const_charp message) {
    Log(LogLevel::Warning, "cannot %s %s: %s", action, static_cast<const char*>(png_get_error_ptr(png)),
        message);
    png_longjmp(png, 1);
}
[[noreturn]] void OnDecodeError(png_structp png, png_const_charp message) { FailPng(png, "decode", message); }
[[noreturn]] void OnWriteError(png_structp png, png_const_charp message) { FailPng(png, "write", message); }
// Warnings concern ancillary chunks, which never change the pixels.
void IgnoreWarning(png_structp, png_const_charp) {}

// Appends to the caller's bytes; a failed allocation fails the write.
void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    bool stored = true;
    try {
        out.insert(out.end(), data, data + length);
    } catch (const std::bad_alloc&) {
        stored = false;
    }
    if (!stored) png_error(png, "out of memory");
}
void FlushNothing(png_structp) {}

void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto& rest = *static_cast<std::span<const std::uint8_t>*>(png_get_io_ptr(png));
    if (length > rest.size()) png_error(png, "file ends early");
    std::memcpy(out, rest.data(), length);
    rest = rest.subspan(length);
}

class PngDecoder {
public:
    PngDecoder(std::span<const std::uint8_t> png, const char* name)
        : name_(name),
          rest_(png),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, const_cast<char*>(name), OnDecodeError,
                                      IgnoreWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {}
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    std::optional<Image> Decode() {
        if (info_ == nullptr) {
            Log(LogLevel::Warning, "cannot decode %s: out of memory", name_);
            return std::nullopt;
        }
        png_set_read_fn(png_, &rest_, ReadFromMemory);
        png_set_user_limits(png_, kSideLimit, kSideLimit);
        SkipChecksumsWhenFuzzing(png_);
        Image image;
        std::vector<png_bytep> rows;
        if (!DecodeInto(image, rows)) return std::nullopt;
        return image;
    }

private:
    // libpng may longjmp back here, so `rows` lives in the caller.
    bool DecodeInto(Image& image, std::vector<png_bytep>& rows) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_read_info(png_, info_);
        RequestArgbRows();
        image.width = static_cast<int>(png_get_image_width(png_, info_));
        image.height = static_cast<int>(png_get_image_height(png_, info_));
        const auto width = static_cast<std::size_t>(image.width);
        if (png_get_interlace_type(png_, info_) == PNG_INTERLACE_NONE) {
            // Row by row, the pixels growing with the rows the file really
            // holds: a file cut short fails before its full size is taken.
            for (std::size_t y = 0; y < static_cast<std::size_t>(image.height); ++y) {
                image.pixels.resize((y + 1) * width);
                png_read_row(png_, reinterpret_cast<png_bytep>(&image.pixels[y * width]), nullptr);
            }
        } else {  // the passes of an interlaced file fill the whole picture
            image.pixels.resize(width * static_cast<std::size_t>(image.height));
            rows.resize(static_cast<std::size_t>(image.height));
            for (std::size_t y = 0; y < rows.size(); ++y)
                rows[y] = reinterpret_cast<png_bytep>(&image.pixels[y * width]);
            png_read_image(png_, rows.data());
        }
        png_read_end(png_, nullptr);
        return true;
    }

    // Every colour type and depth becomes 8-bit B, G, R, A: one 0xAARRGGBB word a pixel.
    void RequestArgbRows() {
        png_set_expand(png_);  // palette, gray below 8 bits and tRNS to full channels
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_bgr(png_);
        png_set_filler(png_, 0xff, PNG_FILLER_AFTER);  // opaque where the file has no alpha
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) != png_get_image_width(png_, info_) * sizeof(Colour))
            png_error(png_, "unexpected pixel format");
    }

    const char* name_;
    std::span<const std::uint8_t> rest_;
    png_structp png_;
    png_infop info_;
};

class PngWriter {
public:
    explicit PngWriter(const char* name)
        : name_(name),
          png_(png_create_write_struct(PNG_LIBPNG_VER_STRING, const_cast<char*>(name), OnWriteError,
                                       IgnoreWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {}
    ~PngWriter() { png_destroy_write_struct(&png_, &info_); }
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // The PNG file's bytes appended to `out`.
    bool Write(std::vector<std::uint8_t>& out, int width, int height, std::span<const Colour> argb) {
        if (info_ == nullptr) {
            Log(LogLevel::Warning, "cannot write %s: out of memory", name_);
            return false;
        }
        const auto pixels = reinterpret_cast<png_bytep>(const_cast<Colour*>(argb.data()));
        std::vector<png_bytep> rows(height);
        const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Colour);
        for (int y = 0; y < height; ++y) rows[y] = pixels + y * rowBytes;
        return WriteRows(out, width, height, rows.data());
    }

private:
    // libpng may longjmp back here. It copies each row before swapping its
    // bytes, so the caller's pixels stay untouched.
    bool WriteRows(std::vector<std::uint8_t>& out, int width, int height, png_bytepp rows) {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_write_fn(png_, &out, WriteToMemory, FlushNothing);
        png_set_IHDR(png_, info_, width, height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png_, info_);
        png_set_bgr(png_);
        png_write_image(png_, rows);
        png_write_end(png_, nullptr);
        return true;
    }

    const char* name_;
    png_structp png_;
    png_infop info_;
};

}  // namespace

bool LoadImageFile(const char* path, std::vector<std::uint8_t>& png, int& width, int& height) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadGameFile(path, "picture", kMaxPictureFileBytes);
    if (!bytes) return false;
    const std::optional<PictureSize> size = ToPngForm(*bytes, path);
    if (!size) return false;
    png = std::move(*bytes);
    width = size->width;
    height = size->height;
    return true;
}

std::optional<Image> DecodePng(std::span<const std::uint8_t> png, const char* name) {
    try {
        return PngDecoder(png, name).Decode();
    } catch (const std::bad_alloc&) {
        Log(LogLevel::Warning, "cannot decode %s: out of memory", name);
        return std::nullopt;
    }
}

std::optional<Image> DecodeImageFile(std::span<const std::uint8_t> file, const char* name) {
    std::vector<std::uint8_t> png(file.begin(), file.end());
    if (!ToPngForm(png, name)) return std::nullopt;
    return DecodePng(png, name);
}

void ApplyColourKey(std::span<Colour> pixels, Colour key) {
    std::ranges::replace(pixels, key, Colour{0});
}

std::optional<std::vector<std::uint8_t>> MakePngFile(int width, int height, std::span<const Colour> argb,
                                                     const char* name) {
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        argb.size() != static_cast<std::size_t>(width) * height) {
        Log(LogLevel::Warning, "cannot write %s: %zu pixels for a %dx%d picture", name, argb.size(), width, height);
        return std::nullopt;
    }
    std::vector<std::uint8_t> png;
    if (!PngWriter(name).Write(png, width, height, argb)) return std::nullopt;  // logs its own failure
    return png;
}

bool WritePngFile(const std::filesystem::path& path, int width, int height, std::span<const Colour> argb) {
    const std::optional<std::vector<std::uint8_t>> png = MakePngFile(width, height, argb, path.c_str());
    return png.has_value() && WriteFileReplacing(path, *png);
}

}  // namespace qm
