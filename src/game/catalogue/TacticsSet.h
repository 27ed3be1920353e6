#pragma once
// Tactics: 16 slots in priority order, each saying "when this condition holds
// for this target, do this action".
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "game/record/FieldHold.h"

namespace qm {

class BinaryReader;
class BinaryWriter;

inline constexpr int kTacticsSlotCount = 16;
// Bytes of one set in a save: four words and the enabled byte per slot.
inline constexpr int kTacticsSlotSaveSize = 17;
inline constexpr int kTacticsSetSaveSize = kTacticsSlotCount * kTacticsSlotSaveSize;

// Action ids: command skills below this one; the unit's own choice is this one.
inline constexpr std::int32_t kOwnChoiceAction = 572;

struct TacticsSlot {
    std::uint8_t enabled = 0;
    std::int32_t condition = -1;  // row of the condition table; -1 empty
    std::int32_t target = -1;     // row 0..3 of the target table; -1 empty
    std::int32_t action = -1;     // skill, item, control or tactics-change id; -1 empty
    std::int32_t value = 1;       // a skill's target value, or the tactics set to change to
};

// One line of a tactics list as the game data writes it.
struct TacticsEntry {
    std::int32_t condition = -1;
    std::int32_t target = -1;
    std::int32_t action = -1;
    std::int32_t value = 1;
};

// The holds of the rules read from one save file: each piece of a rule is
// named once for all the file's sets.
struct TacticsHolds {
    FieldHold condition{"a tactics rule's condition"};
    FieldHold target{"a tactics rule's target"};
    FieldHold action{"a tactics rule's action"};
    FieldHold value{"a tactics rule's value"};
};

class CTacticsSet {
public:
    // Every slot empty.
    void Reset() { slots.fill({}); }
    // Reset, then the entries into slots 0, 1, 2 ... enabled; entries past the
    // sixteenth are left out.
    void SetFromList(std::span<const TacticsEntry> entries);
    void SetFromList(std::initializer_list<TacticsEntry> entries) { SetFromList(std::span(entries.begin(), entries.size())); }
    // The value of every skill slot, empty ones included (their id -1 is below
    // the item ids), so a newly learned skill keeps the character's target.
    void SetSkillValue(std::int32_t value);

    void Save(BinaryWriter& writer) const;
    // Any non-zero enabled byte reads as enabled. A condition, target or
    // action that names no row reads as none, and a value is held to what
    // the rule's action takes, each noted in `holds`. On a short read the set
    // is left as it was and the reader reports the failure.
    void Load(BinaryReader& reader, TacticsHolds& holds);

    std::array<TacticsSlot, kTacticsSlotCount> slots{};
};

}  // namespace qm
