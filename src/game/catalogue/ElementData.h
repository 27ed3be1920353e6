#pragma once
// Attack elements. An element's id is its bit in element masks.
#include <array>
#include <cstdint>

#include "ui/Element.h"

namespace qm {

inline constexpr int kElementCount = 32;

// The row text is the element's name; the id is its bit mask.
class CElementData : public CElement {
public:
    CElementData() : CElement("?", 0) {}

    const char* secondText = "?";
};

extern std::array<CElementData, kElementCount> g_ElementTable;

}  // namespace qm
