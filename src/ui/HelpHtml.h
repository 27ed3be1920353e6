#pragma once
// Help markup written as HTML for the adventure-record pages: the same parser
// as the help windows, but each line is written out as it is read instead of
// being placed. The pen keeps only part of its meaning: x / 8 is the
// indentation in ideographic spaces, y counts lines.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/HelpCategories.h"
#include "ui/HelpText.h"

namespace qm {

class CHelpTypeKnown;

// What a page is written with instead of the running game's state: the
// help-text mode and, by category, who knows which entries (null: every
// entry known). The export takes both from its snapshot of the record.
struct HtmlHelpState {
    bool easyMode = false;
    std::array<const CHelpTypeKnown*, kHelpCategoryCount> known{};
};

class COutputHelpText : public CHelpText {
public:
    // Writes the entry of a code, every line after its heading.
    void WriteEntry(std::int32_t entryCode, std::int32_t value);

    void Layout(std::int32_t entryCode, HelpPen& pen, std::string_view line, bool linksEnabled,
                bool coloursEnabled) override;
    bool HandleTag(std::string_view tag, std::int32_t& link, std::int32_t& sub, HelpPen& pen, Colour& colour,
                   std::int32_t entryCode) override;

    std::string out;              // what has been written
    bool lineBreaks = false;      // every line ends with "<br>"
    bool paragraphOpen = false;   // a "<p>" waits for its "</p>"
    // Null: the running game's help-text mode and checkers.
    const HtmlHelpState* state = nullptr;

protected:
    bool IsEntryKnown(int category, std::int32_t number) const override;

private:
    bool EasyMode() const;
    void WriteLevelLabel(std::string_view rest, std::int32_t entryCode);
    void WriteLevelValues(std::string_view tag, std::int32_t entryCode);
    void CloseLink();
    void CloseColour();

    bool linkOpen_ = false;
    bool colourOpen_ = false;
};

// Opens the anchor of a code's record page ("<a href='cskill.html#12'>"):
// command and automatic skills, items (equipment and materials), classes and
// enemies have pages. The code, or -1 when nothing was written.
std::int32_t FormatHtmlLink(std::int32_t code, std::string& out);

// The text with &, <, >, " and ' written as HTML entities.
void AppendHtmlEscaped(std::string_view text, std::string& out);

}  // namespace qm
