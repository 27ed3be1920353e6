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

inline constexpr int kAchievementCount = 254;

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

    CAchievementData() { id = 0; }

    // Unnumbered achievements show "No.---" and are told without a level.
    static constexpr std::uint8_t kUnnumbered = 0x80;
    // The unnumbered achievement told with the region it was reached in.
    static constexpr std::int32_t kRegionAchievementId = 254;

    // From a list row's state word: bits 16..23 the level (or, for the
    // region achievement, the region); bit 25 greys a numbered one.
    AchievedText FormatAchievedText(std::uint32_t state) const;

    // A reached achievement shows its year and how it was reached; any other
    // its number and its name, or "? ? ?" while hidden.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::uint8_t flag = 0;
    std::int32_t number = 0;  // shown as number + 1
};

extern std::array<CAchievementData, kAchievementCount> g_AchievementTable;

}  // namespace qm
