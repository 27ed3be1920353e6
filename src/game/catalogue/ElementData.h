#pragma once
// Attack elements. An element's id is its bit in element masks.
#include <array>
#include <cstdint>

#include "ui/Element.h"

namespace qm {

inline constexpr int kElementCount = 32;
// Rows 0 to 28 hold the element bits; the rest stay default rows.
inline constexpr int kConstantElementRows = 29;

// The row text is the element's name; the id is its bit mask.
class CElementData : public CElement {
public:
    CElementData() : CElement("?", 0) {}

    const char* secondText = "?";  // the English name
};

extern std::array<CElementData, kElementCount> g_ElementTable;

}  // namespace qm
