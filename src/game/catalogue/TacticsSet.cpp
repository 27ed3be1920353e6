#include "game/catalogue/TacticsSet.h"

#include <algorithm>

#include "game/catalogue/TacticsData.h"
#include "game/record/BinaryIO.h"
#include "platform/Log.h"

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
// table with it; the value is any number and stays.
std::int32_t KnownOrNone(std::int32_t number, bool known, const char* piece) {
    if (known) return number;
    Log(LogLevel::Warning, "A saved tactics rule's %s %d names nothing: read as none", piece, number);
    return -1;
}

}  // namespace

void CTacticsSet::Load(BinaryReader& reader) {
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
        slot.condition = KnownOrNone(slot.condition, IsKnownTacticsCondition(slot.condition), "condition");
        slot.target = KnownOrNone(slot.target, IsKnownTacticsTarget(slot.target), "target");
        slot.action = KnownOrNone(slot.action, IsKnownTacticsAction(slot.action), "action");
    }
    slots = read;
}

}  // namespace qm
