#pragma once
// The character behind every unit on the field, party member or enemy.
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string>

#include "game/character/BaseStatus.h"
#include "game/record/Number.h"

namespace qm {

class CJobData;
class CTacticsSet;

inline constexpr int kStatusCount = 96;
inline constexpr std::int32_t kNoSubTactics = 64;

// A status on a character; the battle reads and writes these.
struct StatusEntry {
    std::int32_t framesLeft = 0;
    std::int32_t power = 0;
    std::int32_t source = 0;
};

class CBattleCharacter : public CBaseStatus {
public:
    std::string name;                          // CP932
    const CJobData* jobRecord = nullptr;       // a player job or an enemy kind
    CLNumber hp;
    CNumber mp;
    CTacticsSet* tactics = nullptr;
    std::int32_t subTactics = kNoSubTactics;   // enemies only; kNoSubTactics = none
    // (effect key << 32 | auto-skill number) to (position << 16 | level); at most 64.
    std::map<std::uint64_t, std::uint32_t> autoSkills;
    std::map<std::int32_t, StatusEntry> statuses;  // by status number 0..95
    std::array<std::uint8_t, kStatusCount> statusFlags{};  // 1 while the status is in the map
    std::bitset<kStatusCount> autoStatuses;    // statuses kept on by auto skills
    std::uint64_t statusMask = 0;
    std::int32_t terrainKind = -1;             // -1 none
    std::uint32_t unitWord = 0;                // kept for the character's field unit
};

}  // namespace qm
