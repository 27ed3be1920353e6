#pragma once
// Column helpers for the table printers: game text is CP932, whose byte count
// is also the width a terminal gives it (two-byte characters are full width),
// so a column is padded by bytes before the text turns into UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Cp932.h"

namespace qm::dump {

// `cp932` as UTF-8, padded with spaces to `width` columns.
inline std::string Column(std::string_view cp932, std::size_t width) {
    std::string utf8 = Cp932ToUtf8(cp932);
    if (cp932.size() < width) utf8.append(width - cp932.size(), ' ');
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
