#pragma once
// Achievements: the catalogue rows, the trigger index that events look them up
// in, and those reached, for the game and for each adventurer of the roster.
#include <array>
#include <cstddef>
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

    // An empty row (id -1, no name, every value 0) until the data tables fill it.
    CAchievementData() = default;

    // The ending's own kind: reached as the ending begins, without a notice,
    // and left out of the achievement list.
    static constexpr std::uint8_t kEndingKind = 127;
    // Achievements credited by id (joining, dying, retiring) rather than
    // through an event: they show "No.---" and are told without a level, all
    // but a death, which is told with its region.
    static constexpr std::uint8_t kCreditedByIdKind = 128;

    bool IsCreditedById() const { return kind == kCreditedByIdKind; }

    // From a list row's state word: bits 16..23 the level (or, for the
    // death, the region); bit 25 greys a numbered one.
    AchievedText FormatAchievedText(std::uint32_t state) const;

    // A reached achievement shows its year and how it was reached; any other
    // its number and its name, or "? ? ?" while hidden.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    std::uint8_t kind = 0;         // the event kind that earns it
    std::uint32_t threshold = 0;   // the event value that earns it, below 2^24
    std::int32_t number = 0;       // place in the trigger index's key order; shown as number + 1
    std::int32_t points = 0;       // merit for each member credited with it
};

extern std::array<CAchievementData, kAchievementSlotCount> g_AchievementTable;

// The trigger key of an event: the kind above the value's low 24 bits (the
// rest of the value is cut off).
constexpr std::uint32_t AchievementKey(std::uint8_t kind, std::uint32_t value) {
    return static_cast<std::uint32_t>(kind) << 24 | (value & 0xffffffu);
}

// Trigger key (kind and threshold) to achievement id, one achievement a key.
// Keys compare as unsigned numbers, so the kind-128 rows come last; the
// catalogue numbers follow this order.
using AchievementTriggerMap = std::map<std::uint32_t, std::int32_t>;
extern AchievementTriggerMap g_AchievementTriggers;

// The achievement an event of `kind` with exactly `value` earns, or null.
const CAchievementData* FindAchievement(std::uint8_t kind, std::uint32_t value);

// Calls `visit` with every achievement of `kind` whose threshold is at most
// `value`, lowest threshold first (the events that count up to a total).
template <typename Visit>
void ForEachAchievementUpTo(std::uint8_t kind, std::uint32_t value, Visit&& visit) {
    const auto first = g_AchievementTriggers.lower_bound(AchievementKey(kind, 0));
    const auto last = g_AchievementTriggers.upper_bound(AchievementKey(kind, value));
    for (auto entry = first; entry != last; ++entry)
        visit(static_cast<const CAchievementData&>(g_AchievementTable[static_cast<std::size_t>(entry->second)]));
}

// Calls `visit` with the achievements of the achievement list and the
// adventure record, in catalogue order: every indexed one but the ending's
// and those credited by id.
template <typename Visit>
void ForEachListedAchievement(Visit&& visit) {
    for (const auto& [key, id] : g_AchievementTriggers) {
        const CAchievementData& record = g_AchievementTable[static_cast<std::size_t>(id)];
        if (record.kind == CAchievementData::kEndingKind || record.IsCreditedById()) continue;
        visit(record);
    }
}

}  // namespace qm
