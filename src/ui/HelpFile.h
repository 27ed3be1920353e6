#pragma once
// Help files: the entries of one category are kept 32 to a file under
// "data_r\help_r", named by the category's stem and the file number (entry / 32)
// in two digits. Every byte is stored less 0x40 (mod 256); an entry ends at
// '*'; a stored 0xff ends the file. The first line of what is read for an
// entry (the file's first line, or the rest of the line holding the previous
// '*') is a heading that is never shown.
#include <cstdint>
#include <span>
#include <string>

namespace qm {

// What a missing file, a missing entry or an over-long entry reads as.
inline constexpr char kMissingHelpEntry[] = "\n - - - \n";
// An entry holds at most this many bytes before its '*'.
inline constexpr int kMaxHelpEntryBytes = 4094;
inline constexpr int kHelpEntriesPerFile = 32;
// Help files larger than this are refused unread: 32 entries of at most 4,095
// bytes are 128 KiB.
inline constexpr std::size_t kMaxHelpFileBytes = std::size_t{1} << 20;

// The game name of the file that holds the code's entry ("data_r\help_r\item03"),
// or empty when the code has no file (negative, the omitted list, category 15).
std::string HelpFileName(std::int32_t code);

// Entry code % 32 of a file's stored bytes, its closing '*' turned into a line
// feed, or kMissingHelpEntry.
std::string ReadHelpEntry(std::span<const std::uint8_t> stored, std::int32_t code);

// The entry of the code, read from its file.
std::string LoadHelpEntry(std::int32_t code);

}  // namespace qm
