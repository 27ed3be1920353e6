#pragma once
// Columns the item printers share: recipes and attribute lists.
#include <cstdio>
#include <string>
#include <vector>

#include "game/catalogue/ItemData.h"

namespace qm::dump {

inline std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%#x", value);
    return text;
}

// "604x3 700x1"; "-" for none.
inline std::string ItemAmounts(const std::vector<ItemAmount>& pairs) {
    if (pairs.empty()) return "-";
    std::string text;
    for (const ItemAmount& pair : pairs)
    {
        if (!text.empty()) text += ' ';
        text += std::to_string(pair.itemId);
        text += 'x';
        text += std::to_string(pair.count);
    }
    return text;
}

// "(key,amount,value) ..."; the amounts of keys 32..255 are masks, shown in
// hex; "-" for none.
inline std::string ItemAttributes(const std::vector<ItemAttribute>& attributes) {
    if (attributes.empty()) return "-";
    std::string text;
    for (const ItemAttribute& a : attributes) {
        const bool mask = a.key >= 32 && a.key < 256;
        text += (text.empty() ? "(" : " (") + std::to_string(a.key) + "," +
                (mask ? Hex(static_cast<std::uint32_t>(a.amount)) : std::to_string(a.amount)) + "," +
                std::to_string(a.value) + ")";
    }
    return text;
}

}  // namespace qm::dump
