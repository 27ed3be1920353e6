#pragma once
// Party members, and the members kept in reserve on the bench.
#include <array>
#include <cstdint>
#include <string>

#include "game/character/BattleCharacter.h"
#include "game/character/EquipSet.h"
#include "game/record/Number.h"

namespace qm {

class CPlayerJobData;

inline constexpr int kPartySize = 5;
inline constexpr int kBenchSize = 10;
// Five numbers kept with a member and in its save form; the field and the
// menus give them their meaning.
inline constexpr int kMemberValueCount = 5;

class CPlayerCharacter : public CBattleCharacter {
public:
    // Leaves the party slot without counting a death.
    // (The party rules add the merit, the roster's end year, the equipment
    // going back to the stock and the recount of the consumable slots.)
    void LeaveQuietly();
    // Builds the base parameters from job, level, age, equipment and orders.
    // (Filled in with the character rules; a member not in use has none.)
    void ComputeBaseParams() {}

    std::int32_t partySlot = 0;  // 0..4
    std::uint8_t inUse = 0;      // 0: the party slot is empty
    std::string secondName;
    const CPlayerJobData* playerJob = nullptr;
    std::int32_t historyIndex = -1;  // roster entry, -1 none
    CNumber level;                   // 1..99
    CNumber experience;              // towards the next level
    CNumber departureLevel;          // the level when the party set out (not saved)
    CNumber birthYear;               // in game years
    CEquipSet equipment;
    // Usable weapon, armour, third-group and accessory slots.
    std::array<std::int32_t, 4> slotCounts{};
    std::uint8_t equipmentChanged = 0;
    std::uint8_t reevaluate = 0;  // the job's tactics changed; the field unit reads and clears it
    std::array<CNumber, kMemberValueCount> values;
};

// A member stored away in the village.
class CBenchRecord {
public:
    std::uint8_t inUse = 0;
    std::string name;
    std::string secondName;
    std::int32_t job = -1;
    std::int32_t historyIndex = -1;
    CNumber level;
    CNumber experience;
    CNumber birthYear;
    std::array<CNumber, kMemberValueCount> values;
};

}  // namespace qm
