/*
 * Writes a help entry as HTML. WriteEntry loads the text and hands it to the inherited
 * LayoutEntryText; Layout turns one line into output, escaping text pieces and passing tags to
 * HandleTag, which writes links, colours and level values or asks for a part to be skipped.
 * linkOpen_ and colourOpen_ record what must be closed by the end of the line, while paragraphOpen
 * carries over to later lines.
 */
#include "ui/HelpHtml.h"

#include <cstdio>

#include "platform/Cp932.h"
#include "ui/HelpCategories.h"
#include "ui/HelpFile.h"
#include "ui/HelpMarkup.h"
#include "ui/HelpTypeKnown.h"

namespace qm {

namespace {

constexpr std::int32_t kFirstMaterialId = 604;
// Enemy help entries are enemy numbers; the enemy page's anchors are enemy
// ids, which start at this one.
constexpr std::int32_t kEnemyIdOffset = 32;
constexpr char kStar[] = "★";
constexpr char kOpenLenticular[] = "【";
constexpr char kIdeographicSpace[] = "　";

// Whether the CP932 line holds the character, compared character by
// character so that a second byte followed by a first byte is never taken for it.
bool ContainsCharacter(std::string_view line, std::string_view character) {
    for (std::size_t i = 0; i < line.size();) {
        // A lead byte at the very end is still handled: substr clips to the one byte left and the
        // loop then stops.
        const std::size_t length = IsCp932LeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
        if (line.substr(i, length) == character) return true;
        i += length;
    }
    return false;
}

}  // namespace

void AppendHtmlEscaped(std::string_view text, std::string& out) {
    // None of these bytes can be the second byte of a CP932 character.
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c; break;
        }
    }
}

std::int32_t FormatHtmlLink(std::int32_t code, std::string& out) {
    if (!IsHelpEntry(code)) return -1;
    const std::int32_t entry = HelpEntryOf(code);
    const char* page = nullptr;
    std::int32_t anchor = entry;
    switch (HelpCategoryOf(code)) {
    case kComSkillHelpCategory: page = "cskill"; break;
    case kAutoSkillHelpCategory: page = "askill"; break;
    case kItemHelpCategory:
        // Items share one category but have two pages, and the material page counts from 0 again:
        // entry 603 is anchor 603 on the equipment page, entry 604 anchor 0 on the material page.
        page = entry < kFirstMaterialId ? "equip" : "mat";
        if (entry >= kFirstMaterialId) anchor = entry - kFirstMaterialId;
        break;
    case kJobHelpCategory: page = "class"; break;
    case kEnemyHelpCategory:
        page = "enemy";
        anchor = entry + kEnemyIdOffset;
        break;
    // Categories without a page write nothing, and the caller must not expect an anchor to close.
    default: return -1;
    }
    char anchorTag[64];
    std::snprintf(anchorTag, sizeof anchorTag, "<a href='%s.html#%d'>", page, anchor);
    out += anchorTag;
    return code;
}

void COutputHelpText::WriteEntry(std::int32_t entryCode, std::int32_t value) {
    // out and paragraphOpen are not cleared here, so successive entries append to the same text,
    // and a paragraph opened by a starred line may still be open on return.
    Reset(0, value);
    code = entryCode;
    if (entryCode < 0) return;
    LayoutEntryText(0, 0, LoadHelpEntry(entryCode), true);
}

void COutputHelpText::CloseLink() {
    if (linkOpen_) out += "</a>";
    linkOpen_ = false;
}

void COutputHelpText::CloseColour() {
    if (colourOpen_) out += "</font>";
    colourOpen_ = false;
}

// A link or colour left open at the end of a line is closed there, as on
// screen, so every line is well formed on its own.
void COutputHelpText::Layout(std::int32_t entryCode, HelpPen& pen, std::string_view line, bool, bool) {
    // The indentation rounds down: a pen at x 20 gives two ideographic spaces.
    for (int i = 0; i < pen.x / 8; ++i) out += kIdeographicSpace;
    // A star marks a heading line: it ends the paragraph before it and starts a new one, which
    // stays open for the lines that follow.
    const bool bold = ContainsCharacter(line, kStar);
    if (bold) {
        if (paragraphOpen) out += "</p>";
        out += "<p><b>";
        paragraphOpen = true;
    }
    const bool italic = ContainsCharacter(line, kOpenLenticular);
    if (italic) out += "<i>";
    std::int32_t link = -1, sub = 0;
    Colour colour = 0;
    HelpMarkupReader reader(line);
    MarkupPiece piece;
    while (reader.Next(piece)) {
        switch (piece.kind) {
        case MarkupPiece::Kind::Text:
            if (!tags.Skipping()) AppendHtmlEscaped(piece.text, out);
            break;
        case MarkupPiece::Kind::Close:
            // A closing piece ends an open link but not a colour, which lasts until the next
            // colour tag or the end of the line.
            CloseLink();
            tags.Close();
            break;
        case MarkupPiece::Kind::Tag: {
            bool selfClosing = false;
            const std::string_view tag = tags.Open(piece.text, selfClosing);
            // Inside a skipped part HandleTag is not called, so tags there write nothing. When it
            // returns true, the content of this tag is skipped as well.
            if (!tags.Skipping() && HandleTag(tag, link, sub, pen, colour, entryCode))
                tags.SkipUnlessSelfClosing(tag, selfClosing);
            break;
        }
        }
    }
    CloseLink();
    CloseColour();
    // Italic and bold were opened before the pieces, bold first, so they close after them in
    // reverse order.
    if (italic) out += "</i>";
    if (bold) out += "</b>";
    if (lineBreaks) out += "<br>";
    pen.y += 1;
}

bool COutputHelpText::EasyMode() const { return state != nullptr ? state->easyMode : HelpEasyMode(); }

// With a snapshot the answer comes from its checkers alone, not from those of the running game; a
// category without a checker counts as known.
bool COutputHelpText::IsEntryKnown(int category, std::int32_t number) const {
    if (state == nullptr) return CHelpText::IsEntryKnown(category, number);
    if (category < 0 || category >= kHelpCategoryCount) return false;
    const CHelpTypeKnown* known = state->known[static_cast<std::size_t>(category)];
    return known == nullptr || known->IsKnown(number);
}

// The page shows each level's variant after its label; of the two help-text
// modes it shows the one the player chose, as the help windows do.
bool COutputHelpText::HandleTag(std::string_view tag, std::int32_t& link, std::int32_t& sub, HelpPen&, Colour&,
                                std::int32_t entryCode) {
    // This has to be tested before the switch, where its first letter would take it for a colour
    // tag.
    if (tag == "comment") return true;
    // Whole words first: "hard" is no link, "easy" no record state.
    if (tag == "hard") return EasyMode();
    if (tag == "easy") return !EasyMode();
    if (tag.empty() || tag == "br") return false;
    const std::string_view rest = tag.substr(1);
    switch (tag.front()) {
    case 'h': {
        // Anchors cannot nest, so an earlier link ends here even if the new one turns out to have
        // no page.
        CloseLink();
        std::int32_t linkCode = ParseHelpRef(rest, &sub, false);
        // An entry the player does not know yet becomes -1, which FormatHtmlLink refuses; the
        // link's words then appear as plain text.
        if (linkCode >= 0 && !IsEntryKnown(HelpCategoryOf(linkCode), HelpEntryOf(linkCode))) linkCode = -1;
        link = FormatHtmlLink(linkCode, out);
        linkOpen_ = link >= 0;
        return false;
    }
    case 'i':
        WriteLevelLabel(rest, entryCode);
        return false;
    case 'p':
        WriteLevelValues(tag, entryCode);
        return false;
    case 'c':
        CloseColour();
        // Only a tag with '#' after the letter starts a colour; other colour tags just end the
        // current one.
        if (tag.size() >= 2 && tag[1] == '#') {
            out += "<font color='";
            AppendHtmlColour(tag, out);
            out += "'>";
            colourOpen_ = true;
        }
        return false;
    default:
        return false;
    }
}

// Writes a level condition as a label instead of testing it, so the text of every level stays on
// the page. For a value of 2, '=' gives 【Lv.2】, ')' gives 【Lv.＞2】 and another operator 【Lv.＜2】. A
// tag without an operator writes nothing.
void COutputHelpText::WriteLevelLabel(std::string_view rest, std::int32_t entryCode) {
    const std::size_t k = FindConditionOperator(rest);
    if (k == std::string_view::npos) return;
    const char* form = rest[k] == '=' ? "<small>【Lv.%d】</small>"
                       : rest[k] == ')' ? "<small>【Lv.＞%d】</small>"
                                        : "<small>【Lv.＜%d】</small>";
    char label[64];
    std::snprintf(label, sizeof label, form, EvalHelpValue(rest.substr(k + 1), entryCode));
    out += label;
}

// Formats the value three times with param set to 1, 2 and 3, then restores param so later tags
// see the caller's value. Results 10, 10, 10 are written once as 10; 10, 20, 30 become a bracketed
// list with a level label before each number.
void COutputHelpText::WriteLevelValues(std::string_view tag, std::int32_t entryCode) {
    const std::int32_t saved = param;
    std::string values[3];
    for (int level = 1; level <= 3; ++level) {
        param = level;
        values[level - 1] = FormatHelpValue(tag, entryCode);
    }
    param = saved;
    if (values[0] == values[1] && values[1] == values[2]) {
        AppendHtmlEscaped(values[0], out);
        return;
    }
    out += "【";
    for (int level = 1; level <= 3; ++level) {
        if (level > 1) out += "、";
        char label[48];
        std::snprintf(label, sizeof label, "<small>(Lv.%d)</small>", level);
        out += label;
        AppendHtmlEscaped(values[level - 1], out);
    }
    out += "】";
}

}  // namespace qm
