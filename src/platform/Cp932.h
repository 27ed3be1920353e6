#pragma once
// The game keeps its text as CP932 bytes (Microsoft's Shift-JIS). These turn it
// into code points for the font renderer and into UTF-8 for the window title
// and log lines. Bytes that are not CP932 are skipped (with one log line per
// text), so the rest of a damaged string still shows. Safe on any thread.
#include <string>
#include <string_view>

namespace qm {

// Replaces `out` with the code points of `bytes`; reuses its storage.
void DecodeCp932(std::string_view bytes, std::u32string& out);
std::u32string DecodeCp932(std::string_view bytes);

std::string Cp932ToUtf8(std::string_view bytes);

// The CP932 bytes of UTF-8 text (for tools that store text the game reads);
// false, with `out` unchanged, when a character has no CP932 form or the text
// is not UTF-8.
bool Utf8ToCp932(std::string_view utf8, std::string& out);

// `bytes` with each byte that is no part of a CP932 character written as
// `standIn` (an ASCII character), so that the whole decodes: for text that
// leaves the game, such as the exported pages. Logs nothing: the caller knows
// what the text is.
std::string WithCp932StandIns(std::string_view bytes, char standIn);
// Whether every byte of `bytes` is part of a CP932 character.
bool IsCp932Text(std::string_view bytes);

// Lets the calling thread report every invalid text again, as at start-up (for
// tests, which each expect their own report).
void ForgetReportedCp932Texts();

// Whether a byte opens a two-byte character, whose second byte may be any
// value from 0x40 on, the backslash among them.
constexpr bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9f) || (c >= 0xe0 && c <= 0xfc); }

}  // namespace qm
