#include "game/catalogue/TacticsSet.h"

#include <algorithm>
#include <optional>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/TacticsData.h"
#include "game/record/BinaryIO.h"

namespace qm {

void CTacticsSet::SetFromList(std::span<const TacticsEntry> entries) {
    Reset();
    const auto used = entries.first(std::min(entries.size(), slots.size()));
    std::ranges::transform(used, slots.begin(), [](const TacticsEntry& entry) {
        return TacticsSlot{.enabled = 1,
                           .condition = entry.condition,
                           .target = entry.target,
                           .action = entry.action,
                           .value = entry.value};
    });
}

void CTacticsSet::SetSkillValue(std::int32_t value) {
    for (TacticsSlot& slot : slots)
        if (slot.action < kOwnChoiceAction) slot.value = value;
}

void CTacticsSet::Save(BinaryWriter& writer) const {
    for (const TacticsSlot& slot : slots) {
        writer.WriteInt32(slot.condition);
        writer.WriteInt32(slot.target);
        writer.WriteInt32(slot.action);
        writer.WriteInt32(slot.value);
        writer.WriteBool(slot.enabled != 0);
    }
}

namespace {

// A number no table has a row for reads as none, so that nothing indexes a
// table with it.
std::int32_t KnownOrNone(std::int32_t number, bool known, FieldHold& hold) {
    if (known) return number;
    hold.LeaveOut(number);
    return -1;
}

struct ValueRange {
    std::int32_t low;
    std::int32_t high;
};

// What a rule's value means to its action: the level of a command skill (an
// empty rule's value becomes the level of the skill put there), or the set a
// change of tactics switches to, one of the enemy sets. Other actions read no
// value, and theirs stays as it is.
std::optional<ValueRange> ValueRangeOf(std::int32_t action) {
    if (action < kOwnChoiceAction) return ValueRange{1, kComSkillLevelCount};
    if (action >= kFirstTacticsChangeAction) return ValueRange{0, kEnemyTacticsCount - 1};
    return std::nullopt;
}

}  // namespace

void CTacticsSet::Load(BinaryReader& reader, TacticsHolds& holds) {
    std::array<TacticsSlot, kTacticsSlotCount> read{};
    for (TacticsSlot& slot : read) {
        slot.condition = reader.ReadInt32();
        slot.target = reader.ReadInt32();
        slot.action = reader.ReadInt32();
        slot.value = reader.ReadInt32();
        slot.enabled = reader.ReadBool() ? 1 : 0;
    }
    if (reader.Failed()) return;
    for (TacticsSlot& slot : read) {
        slot.condition = KnownOrNone(slot.condition, IsKnownTacticsCondition(slot.condition), holds.condition);
        slot.target = KnownOrNone(slot.target, IsKnownTacticsTarget(slot.target), holds.target);
        slot.action = KnownOrNone(slot.action, IsKnownTacticsAction(slot.action), holds.action);
        if (const std::optional<ValueRange> range = ValueRangeOf(slot.action))
            slot.value = holds.value.Hold(slot.value, range->low, range->high);
    }
    slots = read;
}

}  // namespace qm
