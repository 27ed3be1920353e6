#include "game/character/EquipSet.h"

#include <algorithm>

#include "game/record/BinaryIO.h"

namespace qm {

void CEquipSet::Save(BinaryWriter& writer) const {
    for (int slot = 0; slot < kSavedEquipSlotCount; ++slot) writer.WriteInt32(items[static_cast<std::size_t>(slot)]);
}

namespace {

// A file from a later layout may keep more slots than a member has; those are
// read past. The bound keeps a damaged count from spinning on an exhausted file.
constexpr int kMostSavedSlots = 64;

int ReadableSlots(int savedSlotCount) { return std::clamp(savedSlotCount, 0, kMostSavedSlots); }

}  // namespace

void CEquipSet::Load(BinaryReader& reader, int savedSlotCount) {
    const int count = std::max(ReadableSlots(savedSlotCount), kFirstAccessorySlot);
    for (int slot = 0; slot < count; ++slot) {
        const std::int32_t item = reader.ReadInt32();
        if (slot < kSavedEquipSlotCount && !reader.Failed()) items[static_cast<std::size_t>(slot)] = item;
    }
    items[kNinthAccessorySlot] = kNoItem;
}

void CBookmarkEquipSet::Save(BinaryWriter& writer) const {
    CEquipSet::Save(writer);
    for (std::uint8_t on : switches) writer.WriteUint8(on);
}

void CBookmarkEquipSet::Load(BinaryReader& reader, int savedSlotCount) {
    CEquipSet::Load(reader, savedSlotCount);
    const int count = ReadableSlots(savedSlotCount);
    for (int slot = 0; slot < count; ++slot) {
        const std::uint8_t on = reader.ReadUint8();
        if (slot < kSavedEquipSlotCount && !reader.Failed()) switches[static_cast<std::size_t>(slot)] = on;
    }
}

}  // namespace qm
