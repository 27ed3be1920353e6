#pragma once
// Achievements: the catalogue rows, and those reached, for the game and for
// each adventurer of the roster.
#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "game/catalogue/NamedRecord.h"
#include "game/record/Number.h"

namespace qm {

// Slots of the achievement table; an achievement's slot is its id. Two slots
// are never filled and stay empty rows.
inline constexpr int kAchievementSlotCount = 256;

// The personal-history entries the game credits by id when a member joins,
// dies or retires, rather than through an event.
inline constexpr std::int32_t kJoinedPartyAchievementId = 253;
inline constexpr std::int32_t kDiedAchievementId = 254;  // told with the region of the death
inline constexpr std::int32_t kRetiredAchievementId = 255;

struct AchievementEntry {
    CNumber clock;         // when it was reached
    CNumber value;         // the village level then (the game's map) or the recorder's value
    std::uint8_t flag = 0;
};

// By achievement id; an id present has been reached.
using AchievementMap = std::map<std::int32_t, AchievementEntry>;

// The line that says where or at which level an achievement was reached.
struct AchievedText {
    std::string text;  // CP932
    std::uint32_t colour = 0;
};

class CAchievementData : public CNamedRecord {
public:
    // Row state word: the year reached in the low 16 bits, then these.
    static constexpr std::uint32_t kHidden = 1u << 24;
    static constexpr std::uint32_t kGreyed = 1u << 25;

    // An empty row (id -1, no name) until the data tables fill it.
    CAchievementData() = default;

    // Unnumbered achievements show "No.---" and are told without a level,
    // all but a death, which is told with its region.
    static constexpr std::uint8_t kUnnumbered = 0x80;

    // From a list row's state word: bits 16..23 the level (or, for the
    // death, the region); bit 25 greys a numbered one.
    AchievedText FormatAchievedText(std::uint32_t state) const;

    // A reached achievement shows its year and how it was reached; any other
    // its number and its name, or "? ? ?" while hidden.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::uint8_t flag = 0;
    std::int32_t number = 0;  // shown as number + 1
};

extern std::array<CAchievementData, kAchievementSlotCount> g_AchievementTable;

}  // namespace qm
