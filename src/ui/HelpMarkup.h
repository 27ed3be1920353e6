#pragma once
// The markup of help texts, read one line at a time: text runs, tags in angle
// brackets ("<hc12>", "<c#f80>", "<br/>") and the closing tag "</>". Only the
// bytes '<' and '>' are looked for, and neither can be the second byte of a
// CP932 character, so the bytes of the text are never misread.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

struct MarkupPiece {
    enum class Kind { Text, Tag, Close };
    Kind kind = Kind::Text;
    std::string_view text;  // the run, or the tag between its brackets
};

class HelpMarkupReader {
public:
    explicit HelpMarkupReader(std::string_view line) : line_(line) {}

    // The next piece, false at the end of the line. A '<' with no '>' after it
    // ends the line: what follows it is dropped.
    bool Next(MarkupPiece& piece);

private:
    std::string_view line_;
    std::size_t pos_ = 0;
    bool pendingTag_ = false;  // a run was returned and a tag starts at pos_
};

// The tags a text has opened and not closed, and the one whose content is
// being skipped: a skip ends when its own tag is closed, however many lines
// lie between. Layout and the HTML form walk tags through the same rules.
class HelpTagNesting {
public:
    bool Skipping() const { return !skipTag_.empty(); }
    bool Empty() const { return open_.empty(); }
    // A tag piece: the tag without its closing '/'. A self-closing tag is not
    // kept open, since no "/" pairs with it.
    std::string_view Open(std::string_view tag, bool& selfClosing);
    // Skips the content of an open tag. A self-closing tag has no content:
    // were it to start a skip, no "/" could end it and the rest would vanish.
    void SkipUnlessSelfClosing(std::string_view tag, bool selfClosing) {
        if (!selfClosing) skipTag_ = tag;
    }
    // A "/" piece: closes the last open tag, ending the skip it started.
    void Close();
    // Unclosed tags do not carry over to the next entry.
    void ForgetOpen() { open_.clear(); }
    void Clear() {
        open_.clear();
        skipTag_.clear();
    }

private:
    std::deque<std::string> open_;
    std::string skipTag_;
};

// '0'..'9' and 'a'..'f'; any other character (capitals too) counts as 0.
int HexDigitValue(char c);

// The colour of a colour tag ("c#f80": 0xffff8800); 0, the font's own colour,
// for a tag without '#'. Digits cut off the end of the tag count as 0.
std::uint32_t ColourOfTag(std::string_view tag);

// The colour of a colour tag as HTML writes it, the hash sign and three
// digits ("#f80"); empty without '#'.
void AppendHtmlColour(std::string_view tag, std::string& out);

// The tokens of an omitted-list tag after its 'o': each a letter and the
// digits that follow it ("c1a2i3" gives c1, a2, i3).
std::vector<std::string_view> SplitOmittedTokens(std::string_view rest);

// Where a condition's comparison sits: the first of '(', ')' and '=', or npos.
std::size_t FindConditionOperator(std::string_view rest);

// atoi of a view: optional sign and the digits that follow, 0 when none; stops
// short of overflow.
std::int32_t ParseMarkupNumber(std::string_view text);

}  // namespace qm
