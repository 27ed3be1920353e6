#pragma once
// Column helpers for the table printers. Game text is CP932 and is printed as
// UTF-8; a column is measured on what the terminal gets: the full-width
// characters take two columns, the rest (ASCII, the half-width kana) one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp932.h"

namespace qm::dump {

// Terminal columns taken by UTF-8 text: 2 for the full-width characters a
// CP932 font draws double (kana, kanji, full-width forms, and the symbols,
// Greek, Cyrillic and Latin signs of the two-byte plane, which a Japanese terminal draws
// wide), 1 for the rest; the half-width kana take 1.
inline std::size_t Utf8Width(std::string_view utf8) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        std::uint32_t code = byte;
        std::size_t length = 1;
        if (byte >= 0xf0) {
            code = byte & 0x07u;
            length = 4;
        } else if (byte >= 0xe0) {
            code = byte & 0x0fu;
            length = 3;
        } else if (byte >= 0xc0) {
            code = byte & 0x1fu;
            length = 2;
        }
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3fu);
        i += length;
        const bool halfWidthKana = code >= 0xff61 && code <= 0xff9f;
        const bool latinSign = code == 0xa7 || code == 0xa8 || code == 0xb0 || code == 0xb1 || code == 0xb4 ||
                               code == 0xb6 || code == 0xd7 || code == 0xf7;  // § ¨ ° ± ´ ¶ × ÷
        const bool wide = !halfWidthKana && (latinSign || (code >= 0x0391 && code <= 0x0451) ||  // Greek, Cyrillic
                                             (code >= 0x2010 && code <= 0x2312) ||  // punctuation, symbols, arrows
                                             (code >= 0x2460 && code <= 0x27bf) ||  // circled numbers, shapes
                                             (code >= 0x2e80 && code <= 0xa4cf) ||  // CJK, kana
                                             (code >= 0xac00 && code <= 0xd7a3) ||  // Hangul
                                             (code >= 0xf900 && code <= 0xfaff) ||  // CJK compatibility
                                             (code >= 0xfe30 && code <= 0xfe4f) ||  // CJK forms
                                             (code >= 0xff01 && code <= 0xffe6) ||  // full-width forms
                                             code >= 0x20000);
        width += wide ? 2 : 1;
    }
    return width;
}

// `cp932` as UTF-8, padded with spaces to `width` columns, and always followed
// by at least one space, so that text longer than its column does not run
// into the next one.
inline std::string Column(std::string_view cp932, std::size_t width) {
    std::string utf8 = Cp932ToUtf8(cp932);
    const std::size_t used = Utf8Width(utf8);
    utf8.append(used < width ? width - used : 1, ' ');
    return utf8;
}

// Numbers as runs: 0 1 2 3 4 359 -> "0-4,359"; "-" for none.
inline std::string Runs(const std::vector<std::int32_t>& numbers) {
    if (numbers.empty()) return "-";
    std::string text;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t end = i + 1;
        while (end < numbers.size() && numbers[end] == numbers[end - 1] + 1) ++end;
        if (!text.empty()) text += ',';
        text += std::to_string(numbers[i]);
        if (end - i > 1) text += '-' + std::to_string(numbers[end - 1]);
        i = end;
    }
    return text;
}

}  // namespace qm::dump
