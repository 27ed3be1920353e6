#pragma once
// Builds help files in the form the game reads: the entries of one file one
// after another, each a heading line (never shown), its lines and a closing
// '*', every byte then stored less 0x40. Shared by the help_writer tool and
// the sample game folder writer. Text is CP932.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace qm::tools {

inline constexpr int kHelpEntriesPerFile = 32;
inline constexpr std::size_t kMaxHelpEntryBytes = 4094;

struct HelpEntrySource {
    int number = 0;       // within the file, 0..31
    std::string heading;  // the first line, not shown
    std::vector<std::string> lines;
};

// What the reader would misread: the end mark '*' inside the text, and '?',
// whose stored byte 0xff ends the file. Byte by byte is safe here because
// neither byte can be the second byte of a CP932 character.
inline bool CheckHelpText(std::string_view text, std::string& error) {
    for (const char c : text) {
        if (c == '*' || c == '?') {
            error = std::string("help text cannot hold '") + c + "' (use the full-width character)";
            return false;
        }
        if (c == '\n' || c == '\r') {
            error = "a help line cannot hold a line break";
            return false;
        }
    }
    return true;
}

// The stored bytes of a file of entries in increasing order of number;
// entries left out between them are written empty, so that every entry
// keeps its number. False with `error` set when the entries do not fit.
inline bool BuildHelpFile(const std::vector<HelpEntrySource>& entries, std::vector<std::uint8_t>& stored,
                          std::string& error) {
    std::string text;
    int next = 0;
    for (const HelpEntrySource& entry : entries) {
        if (entry.number < next || entry.number >= kHelpEntriesPerFile) {
            error = "entry " + std::to_string(entry.number) + " is out of order or beyond 31";
            return false;
        }
        // The reader turns each '*' into the line feed that closes the last line.
        for (; next < entry.number; ++next) text += "-*";
        if (!CheckHelpText(entry.heading, error)) return false;
        std::string body = entry.heading;
        for (const std::string& line : entry.lines) {
            if (!CheckHelpText(line, error)) return false;
            body += '\n';
            body += line;
        }
        if (body.size() > kMaxHelpEntryBytes) {
            error = "entry " + std::to_string(entry.number) + " is longer than 4094 bytes";
            return false;
        }
        text += body;
        text += '*';
        ++next;
    }
    stored.clear();
    for (const char c : text) stored.push_back(static_cast<std::uint8_t>(static_cast<std::uint8_t>(c) - 0x40));
    return true;
}

// Reads the source form: a line "## N heading" starts entry N; the lines up
// to the next such line are its text. Blank lines at the end of an entry are
// dropped; lines before the first entry are comments.
inline bool ParseHelpSource(std::string_view text, std::vector<HelpEntrySource>& entries, std::string& error) {
    entries.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line(text.substr(start, end - start));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        start = end + 1;
        if (line.rfind("## ", 0) == 0) {
            HelpEntrySource entry;
            int consumed = 0;
            if (std::sscanf(line.c_str() + 3, "%d%n", &entry.number, &consumed) != 1) {
                error = "a heading needs its entry number: " + line;
                return false;
            }
            std::size_t headingStart = 3 + static_cast<std::size_t>(consumed);
            while (headingStart < line.size() && line[headingStart] == ' ') ++headingStart;
            entry.heading = line.substr(headingStart);
            entries.push_back(std::move(entry));
        } else if (!entries.empty()) {
            entries.back().lines.push_back(std::move(line));
        }
    }
    for (HelpEntrySource& entry : entries)
        while (!entry.lines.empty() && entry.lines.back().empty()) entry.lines.pop_back();
    return true;
}

}  // namespace qm::tools
