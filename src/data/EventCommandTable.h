#pragma once
// The vocabulary of the event-script language: one row per command keyword.
// The loader reads only the opcode, the text flag and the argument count;
// keywords and usage texts are for people writing scripts.
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kEventCommandRowCount = 128;
inline constexpr int kEventCommandFilledRows = 113;
inline constexpr int kMaxEventArguments = 7;

struct EventCommandRow {
    std::int32_t opcode = 0;       // 0: an empty row, never matched
    const char* keyword = nullptr;
    std::uint8_t hasText = 0;      // the command stores a text before its arguments
    std::int32_t argumentCount = 0;
    const char* usage = nullptr;   // CP932
};

extern const std::array<EventCommandRow, kEventCommandRowCount> g_EventCommandTable;

// The first row whose opcode matches, or null (an opcode of 0 or less never matches).
const EventCommandRow* FindEventCommand(std::int32_t opcode);

}  // namespace qm
