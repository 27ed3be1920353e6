/*
 * Encodes help text by subtracting 0x40 from each byte, wrapping below zero (0x20 becomes 0xe0),
 * and writes the result under a game name.
 */
#include "support/HelpFileFixtures.h"

#include "platform/Files.h"

namespace qm::test {

std::vector<std::uint8_t> StoreHelpText(std::string_view text) {
    std::vector<std::uint8_t> stored;
    stored.reserve(text.size());
    for (const char c : text) stored.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - 0x40));
    return stored;
}

bool WriteHelpFile(const char* gameName, std::string_view text) {
    return WriteGameFile(gameName, StoreHelpText(text));
}

}  // namespace qm::test
