#pragma once
// Tactics: 16 slots in priority order, each saying "when this condition holds
// for this target, do this action".
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kTacticsSlotCount = 16;

struct TacticsSlot {
    std::uint8_t enabled = 0;
    std::int32_t condition = -1;  // row of the condition table; -1 empty
    std::int32_t target = -1;     // row 0..3 of the target table; -1 empty
    std::int32_t action = -1;     // skill, item, control or tactics-change id; -1 empty
    std::int32_t value = 1;       // a skill's target value, or the tactics set to change to
};

class CTacticsSet {
public:
    // Every slot empty.
    void Reset() { slots.fill({}); }

    std::array<TacticsSlot, kTacticsSlotCount> slots{};
};

}  // namespace qm
