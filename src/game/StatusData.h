#pragma once
// Status conditions (ailments 0..31, raised states 32..63, special 64..95).
#include <array>
#include <cstdint>

#include "game/BattleCharacter.h"  // kStatusCount
#include "ui/Element.h"

namespace qm {

// The row text is the status name.
class CStatusData : public CElement {
public:
    CStatusData() : CElement("?", -1) {}

    static constexpr std::uint32_t kIconByElement = 1u << 6;  // the source is an element index

    // The icon for this status inflicted from `source` (the data word's bits
    // above the time): statuses shown by element carry that element's badge.
    int IconFor(std::uint32_t source) const;

    const char* description = "?";
    // Bit 4 show the source, 6 icon by element, 7 hide the time, 23 the source
    // is a skill or item id, 25 the time drawn on the icon.
    std::uint32_t statusFlags = 0;
    std::uint32_t colour = 0;
    std::int32_t duration = 0;  // the default duration
    std::int32_t power = 0;
};

extern std::array<CStatusData, kStatusCount> g_StatusTable;

}  // namespace qm
