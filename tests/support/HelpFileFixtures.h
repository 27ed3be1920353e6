#pragma once
// Writes help files for tests, independently of the game's reader and of the
// help-file tool: every byte of the CP932 text stored less 0x40.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm::test {

// The stored bytes of a help file's text.
std::vector<std::uint8_t> StoreHelpText(std::string_view text);

// Stores the text under the game name ("data_r\help_r\cskill00") in the current game folder.
bool WriteHelpFile(const char* gameName, std::string_view text);

}  // namespace qm::test
