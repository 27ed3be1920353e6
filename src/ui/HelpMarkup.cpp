/*
 * Cuts one line of help markup into text runs, tags and closing marks, and reads the colours,
 * numbers and lists written inside tags. The reader walks the line with a position and hands out
 * views into it, so the caller's buffer must outlive the pieces. The nesting object keeps copies
 * of the open tags instead, which lets a skip last over several lines. The parsing functions hold
 * no state and turn malformed input into 0 or a short result, not an error.
 */
#include "ui/HelpMarkup.h"

#include <limits>

// Also built into the markup fuzzer by clang: ASCII only.
namespace qm {

bool HelpMarkupReader::Next(MarkupPiece& piece) {
    if (pos_ >= line_.size()) return false;
    const std::size_t open = line_.find('<', pos_);
    // With no '<' left, open is npos and differs from pos_, so the rest goes out as text here and
    // the code below has a real '<' at pos_ to work from.
    if (!pendingTag_ && open != pos_) {
        const std::size_t end = open == std::string_view::npos ? line_.size() : open;
        piece = {MarkupPiece::Kind::Text, line_.substr(pos_, end - pos_)};
        pos_ = end;
        pendingTag_ = open != std::string_view::npos;
        return true;
    }
    pendingTag_ = false;
    const std::size_t close = line_.find('>', open + 1);
    if (close == std::string_view::npos) {
        pos_ = line_.size();
        return false;
    }
    const std::string_view tag = line_.substr(open + 1, close - open - 1);
    pos_ = close + 1;
    piece = {tag == "/" ? MarkupPiece::Kind::Close : MarkupPiece::Kind::Tag, tag};
    return true;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return 0;
}

namespace {

bool HasColourDigits(std::string_view tag) { return tag.size() >= 2 && tag[1] == '#'; }

int DigitAt(std::string_view tag, std::size_t i) { return i < tag.size() ? HexDigitValue(tag[i]) : 0; }

}  // namespace

std::uint32_t ColourOfTag(std::string_view tag) {
    if (!HasColourDigits(tag)) return 0;
    // A tag cut short still gives a colour: "c#f" reads as f, 0, 0 and yields 0xffff0000.
    // Multiplying by 0x11 doubles a digit, so 8 becomes 0x88.
    const auto r = static_cast<std::uint32_t>(DigitAt(tag, 2));
    const auto g = static_cast<std::uint32_t>(DigitAt(tag, 3));
    const auto b = static_cast<std::uint32_t>(DigitAt(tag, 4));
    return 0xff000000u + r * 0x11 * 0x10000 + g * 0x11 * 0x100 + b * 0x11;
}

// The page gets the colour the screen would show: each digit doubled, so the
// value is always six valid hex digits whatever the tag holds.
void AppendHtmlColour(std::string_view tag, std::string& out) {
    if (!HasColourDigits(tag)) return;
    constexpr char kDigits[] = "0123456789abcdef";
    out += '#';
    for (std::size_t i = 2; i < 5; ++i) out += kDigits[DigitAt(tag, i)];
}

std::vector<std::string_view> SplitOmittedTokens(std::string_view rest) {
    std::vector<std::string_view> tokens;
    std::size_t start = 0;
    while (start < rest.size()) {
        // The first character is taken whatever it is, so the loop moves on even in "xc1", which
        // gives x and c1.
        std::size_t end = start + 1;
        while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9') ++end;
        tokens.push_back(rest.substr(start, end - start));
        start = end;
    }
    return tokens;
}

std::size_t FindConditionOperator(std::string_view rest) { return rest.find_first_of("()="); }

std::string_view HelpTagNesting::Open(std::string_view tag, bool& selfClosing) {
    selfClosing = !tag.empty() && tag.back() == '/';
    if (selfClosing)
        tag.remove_suffix(1);
    else
        open_.emplace_back(tag);
    return tag;
}

void HelpTagNesting::Close() {
    if (open_.empty()) return;
    if (open_.back() == skipTag_) skipTag_.clear();
    open_.pop_back();
}

std::int32_t ParseMarkupNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at the limit after each digit, the value stays far inside 64 bits: 2147483648 gives
        // 2147483647, or -2147483647 after a minus sign.
        if (value > std::numeric_limits<std::int32_t>::max()) {
            value = std::numeric_limits<std::int32_t>::max();
            break;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace qm
