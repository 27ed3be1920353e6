#pragma once
// What a party member wears, and the equipment layouts saved per job.
#include <array>
#include <cstdint>

#include "game/catalogue/ItemIds.h"

namespace qm {

class BinaryReader;
class BinaryWriter;

// 2 weapons, 2 armour, 2 of the third group, 8 accessories, and a ninth
// accessory slot that only a nine-accessory computation uses.
inline constexpr int kEquipSlotCount = 15;
// Every slot but the ninth accessory's is saved.
inline constexpr int kSavedEquipSlotCount = 14;
// The first slot of each group.
inline constexpr int kFirstWeaponSlot = 0;
inline constexpr int kFirstArmourSlot = 2;
inline constexpr int kFirstThirdGroupSlot = 4;
inline constexpr int kFirstAccessorySlot = 6;
inline constexpr int kNinthAccessorySlot = 14;

class CEquipSet {
public:
    CEquipSet() { items.fill(kNoItem); }
    virtual ~CEquipSet() = default;
    CEquipSet(const CEquipSet&) = default;
    CEquipSet& operator=(const CEquipSet&) = default;

    // Every slot empty.
    virtual void Clear() { items.fill(kNoItem); }
    // The 14 saved slots.
    virtual void Save(BinaryWriter& writer) const;
    // Reads the six weapon, armour and third-group slots and the accessory
    // slots below `savedSlotCount` (the count a save file's head gives; older
    // files kept fewer accessories, whose missing slots keep their values).
    // The ninth accessory is never saved: it comes back empty.
    virtual void Load(BinaryReader& reader, int savedSlotCount);

    std::array<std::int32_t, kEquipSlotCount> items;  // item ids, kNoItem when empty
};

// A saved layout with a switch per saved slot: a slot takes part in applying
// the bookmark while its switch is on.
class CBookmarkEquipSet final : public CEquipSet {
public:
    CBookmarkEquipSet() { switches.fill(1); }

    // Every slot empty, every switch on.
    void Clear() override {
        CEquipSet::Clear();
        switches.fill(1);
    }
    // The items, then all 14 switches.
    void Save(BinaryWriter& writer) const override;
    // The items, then as many switches as the file has slots; the others keep
    // their values.
    void Load(BinaryReader& reader, int savedSlotCount) override;

    std::array<std::uint8_t, kSavedEquipSlotCount> switches;
};

}  // namespace qm
