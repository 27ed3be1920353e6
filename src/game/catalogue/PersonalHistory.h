#pragma once
// One card of the adventurer roster: someone who joined the party.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/catalogue/Achievement.h"
#include "game/catalogue/NamedRecord.h"

namespace qm {

class BinaryReader;
class BinaryWriter;

// Saves before this format keep no merit score or icon per card.
inline constexpr std::int32_t kFirstFormatWithHistoryIcon = 3;

class CPersonalHistory : public CNamedRecord {
public:
    CPersonalHistory() = default;  // an empty card: id -1, no name
    // A card opened when someone joins: still serving, no results, no icon.
    CPersonalHistory(std::string_view name, std::int32_t id, std::string_view secondText, std::int32_t jobId,
                     std::int32_t birthYear, std::int32_t startYear, std::int32_t highestLevel);

    // The card without its id, which the roster gives by position. A name or
    // second text longer than 255 bytes is cut at a whole character.
    void Save(BinaryWriter& writer) const;
    // Reads a card saved in `format`, giving it `id`. False, with the card left
    // as it was, when the data runs short.
    bool Load(BinaryReader& reader, std::int32_t id, std::int32_t format);

    // The card row: icon, "No." and the card number, the name with its
    // epithet, and the years served at the right.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;

    // The name is the row text; the id is the card number from 0.
    std::string secondText;  // an epithet after the name; empty when none
    std::int32_t jobId = -1;
    std::int32_t birthYear = 0;
    std::int32_t startYear = 0;
    std::int32_t endYear = -1;  // -1 while still serving
    std::int32_t highestLevel = 0;  // the level at joining, raised as the adventurer levels up
    AchievementMap results;
    std::int32_t meritScore = 0;  // what the orders are judged by
    std::int32_t icon = -1;  // the order grade drawn on the card; -1 none
};

}  // namespace qm
