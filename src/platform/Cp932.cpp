#include "platform/Cp932.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <unordered_set>
#include <utility>

#include "platform/Log.h"

namespace qm {
namespace {

// "CP932", never "SHIFT_JIS": glibc's Shift-JIS turns 0x5C into the yen sign
// and 0x8160 into U+301C, where the game means a backslash and U+FF5E.
constexpr const char* kUtf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";

bool IsAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) AppendUtf8(c, out);
    return out;
}

// The texts already reported on this thread.
std::unordered_set<std::string>& ReportedTexts() {
    thread_local std::unordered_set<std::string> reported;
    return reported;
}

// A text drawn every frame would otherwise repeat its complaint 60 times a second.
bool FirstReportOf(std::string_view bytes) {
    constexpr std::size_t kMaxRemembered = 256;
    std::unordered_set<std::string>& reported = ReportedTexts();
    return reported.size() < kMaxRemembered && reported.emplace(bytes).second;
}

void ReportInvalid(std::string_view bytes, std::size_t offset, std::size_t skipped,
                   std::u32string_view decoded) {
    if (!FirstReportOf(bytes)) return;
    Log(LogLevel::Warning,
        "text has %zu byte(s) that are not CP932, skipped (first 0x%02X at offset %zu): \"%s\"", skipped,
        static_cast<unsigned char>(bytes[offset]), offset, EncodeUtf8(decoded).c_str());
}

// iconv descriptors carry state and may not be shared between threads, so each
// thread that decodes opens its own, once.
class Decoder {
public:
    Decoder() : cd_(iconv_open(kUtf32, "CP932")) {
        if (cd_ == kNoConverter)
            Log(LogLevel::Error, "iconv has no CP932 converter; text keeps only its ASCII characters");
    }
    ~Decoder() {
        if (cd_ != kNoConverter) iconv_close(cd_);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    void Decode(std::string_view bytes, std::u32string& out) {
        if (cd_ == kNoConverter) {
            KeepAscii(bytes, out);
            return;
        }
        // Every CP932 character takes at least one byte, so this is always room enough.
        out.resize(bytes.size());
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        char* written = reinterpret_cast<char*>(out.data());
        std::size_t outLeft = out.size() * sizeof(char32_t);
        std::size_t skipped = 0;
        std::size_t firstInvalid = 0;
        // A failure stops at the offending byte (an invalid sequence, or a lead
        // byte that ends the text): drop that byte and carry on after it.
        while (inLeft > 0 && iconv(cd_, &in, &inLeft, &written, &outLeft) == kFailed) {
            if (skipped++ == 0) firstInvalid = bytes.size() - inLeft;
            ++in;
            --inLeft;
        }
        out.resize(out.size() - outLeft / sizeof(char32_t));
        if (skipped > 0) ReportInvalid(bytes, firstInvalid, skipped, out);
    }

    // Copies `bytes` to `out` (when given) with each byte that is no part of a
    // character as `standIn`; returns how many there were.
    std::size_t Sift(std::string_view bytes, char standIn, std::string* out) {
        if (cd_ == kNoConverter) return SiftAscii(bytes, standIn, out);
        // Every CP932 character takes at least one byte, so this is always room enough.
        scratch_.resize(bytes.size());
        char* in = const_cast<char*>(bytes.data());
        std::size_t inLeft = bytes.size();
        std::size_t standIns = 0;
        while (inLeft > 0) {
            const char* start = in;
            char* written = reinterpret_cast<char*>(scratch_.data());
            std::size_t outLeft = scratch_.size() * sizeof(char32_t);
            // A failure stops at the offending byte, as in Decode.
            const bool failed = iconv(cd_, &in, &inLeft, &written, &outLeft) == kFailed;
            if (out != nullptr) out->append(start, static_cast<std::size_t>(in - start));
            if (!failed) break;
            ++standIns;
            if (out != nullptr) *out += standIn;
            ++in;
            --inLeft;
        }
        return standIns;
    }

private:
    static std::size_t SiftAscii(std::string_view bytes, char standIn, std::string* out) {
        std::size_t standIns = 0;
        for (char c : bytes) {
            const bool ascii = static_cast<unsigned char>(c) < 0x80;
            if (!ascii) ++standIns;
            if (out != nullptr) *out += ascii ? c : standIn;
        }
        return standIns;
    }

    static inline const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
    static constexpr std::size_t kFailed = static_cast<std::size_t>(-1);

    static void KeepAscii(std::string_view bytes, std::u32string& out) {
        out.clear();
        for (char c : bytes)
            if (static_cast<unsigned char>(c) < 0x80) out += static_cast<char32_t>(c);
    }

    iconv_t cd_;
    std::u32string scratch_;
};

Decoder& ThreadDecoder() {
    thread_local Decoder decoder;
    return decoder;
}

}  // namespace

void DecodeCp932(std::string_view bytes, std::u32string& out) {
    if (IsAscii(bytes)) {  // most game strings are numbers and labels: no converter needed
        // Copied in place: assigning the byte range would build a temporary
        // string, an allocation for every text drawn.
        out.resize(bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = static_cast<unsigned char>(bytes[i]);
        return;
    }
    ThreadDecoder().Decode(bytes, out);
}

std::u32string DecodeCp932(std::string_view bytes) {
    std::u32string out;
    DecodeCp932(bytes, out);
    return out;
}

std::string Cp932ToUtf8(std::string_view bytes) { return EncodeUtf8(DecodeCp932(bytes)); }

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
    const iconv_t cd = iconv_open("CP932", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // A CP932 character never takes more bytes than its UTF-8 form.
    std::string encoded(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* written = encoded.data();
    std::size_t outLeft = encoded.size();
    const bool converted = iconv(cd, &in, &inLeft, &written, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(cd);
    if (!converted) return false;
    encoded.resize(encoded.size() - outLeft);
    out = std::move(encoded);
    return true;
}

std::string WithCp932StandIns(std::string_view bytes, char standIn) {
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size());
    ThreadDecoder().Sift(bytes, standIn, &out);
    return out;
}

bool IsCp932Text(std::string_view bytes) { return IsAscii(bytes) || ThreadDecoder().Sift(bytes, '?', nullptr) == 0; }

void ForgetReportedCp932Texts() { ReportedTexts().clear(); }

}  // namespace qm
