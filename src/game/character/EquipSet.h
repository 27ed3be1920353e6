#pragma once
// What a party member wears, and the equipment layouts saved per job.
#include <array>
#include <cstdint>

#include "game/catalogue/ItemIds.h"

namespace qm {

// 2 weapons, 2 armour, 2 of the third group, 8 accessories, and a ninth
// accessory slot that only a nine-accessory computation uses.
inline constexpr int kEquipSlotCount = 15;
// Every slot but the ninth accessory's is saved.
inline constexpr int kSavedEquipSlotCount = 14;

class CEquipSet {
public:
    CEquipSet() { items.fill(kNoItem); }
    virtual ~CEquipSet() = default;

    // Every slot empty.
    virtual void Clear() { items.fill(kNoItem); }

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

    std::array<std::uint8_t, kSavedEquipSlotCount> switches;
};

}  // namespace qm
