#pragma once
// Status conditions (ailments 0..31, raised states 32..63, special 64..95).
#include <array>
#include <cstdint>

#include "game/character/BattleCharacter.h"  // kStatusCount
#include "ui/Element.h"

namespace qm {

// The row text is the status name.
class CStatusData : public CElement {
public:
    CStatusData() : CElement("?", -1) {}

    // The kind, in the flag word's low four bits.
    static constexpr std::uint32_t kKindMask = 0xf;
    static constexpr std::uint32_t kBadKind = 0;
    static constexpr std::uint32_t kGoodKind = 1;
    static constexpr std::uint32_t kSpecialKind = 2;

    static constexpr std::uint32_t kShowSource = 1u << 4;
    static constexpr std::uint32_t kIconByElement = 1u << 6;  // the source is an element index
    static constexpr std::uint32_t kHideTime = 1u << 7;
    static constexpr std::uint32_t kSourceIsSkillOrItem = 1u << 23;
    static constexpr std::uint32_t kTimeOnIcon = 1u << 25;

    // The data word of a status row: remaining time in the low byte (255 unknown),
    // the source above it (0xffffff none).
    static std::uint32_t TimeOf(std::uint32_t data) { return data & 0xff; }
    static std::uint32_t SourceOf(std::uint32_t data) { return data >> 8; }

    // Marker, icon, name, remaining time and where the status came from.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    // The icon for this status inflicted from `source` (the data word's bits
    // above the time): statuses shown by element carry that element's badge.
    int IconFor(std::uint32_t source) const;

    std::uint32_t Kind() const { return statusFlags & kKindMask; }

    const char* description = "?";  // the pop-up text (a format when the flags give it a value)
    // Bit 4 show the source, 6 icon by element, 7 hide the time, 23 the source
    // is a skill or item id, 25 the time drawn on the icon.
    std::uint32_t statusFlags = 0;
    std::uint32_t colour = 0;
    std::int32_t duration = 0;  // the default duration
    std::int32_t power = 0;       // the default first value
    std::int32_t thirdValue = 0;  // the default second value
    std::int32_t icon = 0;        // the icon number (the drawing takes it from the id)
    // What the two values of an effect that inflicts the status mean, as the
    // skill descriptions name them, and their units; null: no such value.
    std::array<const char*, 2> valueLabels{};
    std::array<const char*, 2> valueUnits{};
};

extern std::array<CStatusData, kStatusCount> g_StatusTable;

// The icon of `status` for a row's data word; on the screen (no window) and
// with `digits`, a status that counts down shows its time (at most 99) over
// the icon's lower right.
void DrawStatusIcon(const CStatusData& status, std::uint32_t data, const CPlaneWindow* window, int x, int y,
                    bool digits);

}  // namespace qm
