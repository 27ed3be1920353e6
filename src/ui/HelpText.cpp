/*
 * Turns the markup of a help entry into measured segments, then handles hover, clicks and drawing
 * for them. SetEntry empties the layout and loads the entry, LayoutEntryText feeds its lines to
 * Layout, and Layout takes pieces from the markup reader, letting HandleTag change the link,
 * colour and pen that PlaceText uses for the text that follows. The pen carries the position from
 * piece to piece and line to line, while the tag nesting carries open tags and skips. Update and
 * Draw work on the finished segments, so a changed param or event variable shows only after a new
 * layout.
 */
#include "ui/HelpText.h"

#include <algorithm>
#include <cstdio>

#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"
#include "ui/Element.h"
#include "ui/HelpCategories.h"
#include "ui/HelpFile.h"
#include "ui/HelpMarkup.h"
#include "ui/HelpMenu.h"
#include "ui/HelpTypeKnown.h"
#include "ui/MenuData.h"
#include "ui/PlaneWindow.h"

namespace qm {

namespace {

HelpTextLinks g_HelpTextLinks;

bool Pressed(int button) { return g_Input->buttons[static_cast<std::size_t>(button)] == 1; }

}  // namespace

void SetHelpTextLinks(const HelpTextLinks& links) { g_HelpTextLinks = links; }
const HelpTextLinks& LinkedHelpText() { return g_HelpTextLinks; }

bool HelpEasyMode() { return g_HelpTextLinks.easyMode != nullptr && g_HelpTextLinks.easyMode(); }

// Takes 64 bits so that callers can add to a position before it is held: 65530 plus a width of 40
// comes back as 65536.
std::int32_t HeldPenPosition(std::int64_t position) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(position, -kHelpPenLimit, kHelpPenLimit));
}

int HelpFontHeight(int slot) {
    int width = 0, height = 0;
    // If measuring fails the height is 0, and a line of text then advances by the gap alone.
    return MeasureString(slot, "A", width, height) ? height : 0;
}

// --- segments ------------------------------------------------------------------

void HelpSegment::Place(std::string_view pieceText, std::int32_t fontSlot, Colour pieceColour, std::int32_t link,
                        std::int32_t sub, HelpPen& pen) {
    text.assign(pieceText);
    font = fontSlot;
    colour = pieceColour;
    linkCode = link;
    linkSub = sub;
    x = pen.x;
    y = pen.y;
    hovered = 0;
    int w = 0, h = 0;
    if (!MeasureString(fontSlot, text.c_str(), w, h)) w = h = 0;
    // Draw starts a link's text half the padding in, so a text 40 wide takes 44 with a margin of 2
    // on both sides.
    width = link >= 0 ? w + kHelpLinkPadding : w;
    height = h;
    pen.x = HeldPenPosition(std::int64_t{pen.x} + width);
}

void HelpSegment::UpdateHover(double windowX, double windowY, const CHelpText* owner, bool active) {
    if (linkCode < 0) return;
    // Dropping the hover here also means that the hover sound plays again if the mouse is still on
    // the link once the window is active.
    if (!active) {
        hovered = 0;
        return;
    }
    // Segment positions count from the text origin, 16 in from the window's corner on both axes,
    // so the offset is added before the mouse test.
    const int left = static_cast<int>(windowX) + 16 + x;
    const int top = static_cast<int>(windowY) + 16 + y;
    const bool wasHovered = hovered != 0;
    hovered = g_Input->IsMouseInRect(left, left + width, top, top + height) ? 1 : 0;
    if (hovered != 0 && !wasHovered) PlayMenuSound(kSoundHover);
    if (hovered == 0 || !Pressed(Button::Decide)) return;
    if (linkCode == kOmittedHelpCode) {
        if (owner == nullptr) return;
        // The menu opens without entries and is filled here. The cast gives null when no menu or
        // one of another type came back. Codes of -1 are passed on as well, so AddEntry has to
        // accept them.
        auto* list = dynamic_cast<CHelpOmitMenu*>(OpenMenu(&g_MenuRoot, kOmittedHelpMenuId, 0));
        if (list != nullptr)
            for (const std::int32_t omitted : owner->omitList) list->AddEntry(omitted);
        return;
    }
    OpenHelp(&g_MenuRoot, linkCode, linkSub);
}

void HelpSegment::Draw(const CPlaneWindow& window) const {
    if (linkCode < 0) {
        DrawWindowText(window, font, text.c_str(), x, y, colour, TextFormat::Left);
        return;
    }
    if (text.empty()) return;  // a detail link that was never placed
    // A link ignores its segment's own colour. The hover box is filled before the text is drawn,
    // or it would cover it.
    const Colour linkColour = hovered != 0 ? kHelpHoveredLinkColour : kHelpLinkColour;
    if (hovered != 0) FillWindowRect(window, x, y, width, height, kHelpHoverBoxColour);
    FillWindowRect(window, x, y + height, width, 1, linkColour);
    DrawWindowText(window, font, text.c_str(), x + kHelpLinkPadding / 2, y, linkColour, TextFormat::Left);
}

// --- the text ------------------------------------------------------------------

void CHelpText::Reset(std::int32_t slot, std::int32_t value) {
    maxWidth = 0;
    height = 0;
    fontSlot = slot;
    param = value;
    segments.clear();
    tags.Clear();
}

void CHelpText::SetEntry(std::int32_t x, std::int32_t y, std::int32_t entryCode, std::int32_t value,
                         bool linksEnabled) {
    // Emptied before the test below, so a negative code leaves an empty text and not the previous
    // entry.
    Reset(0, value);
    code = entryCode;
    if (entryCode < 0) return;
    LayoutEntryText(x, y, LoadHelpEntry(entryCode), linksEnabled);
}

// The heading line before the first line feed is not shown, nor a part after
// the last line feed (the reader always closes an entry with one).
void CHelpText::LayoutEntryText(std::int32_t x, std::int32_t y, std::string_view entryText, bool linksEnabled) {
    HelpPen pen{x, y};
    // Both start and end sit on line feeds. For a heading and the lines A and B, each closed by a
    // line feed, Layout gets A and then B, and the search after the last line feed finds nothing
    // and ends the loop. Two line feeds in a row give an empty line, which Layout turns into
    // vertical space.
    std::size_t start = entryText.find('\n');
    while (start != std::string_view::npos) {
        const std::size_t end = entryText.find('\n', start + 1);
        if (end == std::string_view::npos) break;
        Layout(code, pen, entryText.substr(start + 1, end - start - 1), linksEnabled, true);
        start = end;
    }
    ClearPending();
}

void CHelpText::PlaceText(std::string_view text, Colour colour, std::int32_t link, std::int32_t sub,
                          HelpPen& pen) {
    HelpSegment& segment = segments.emplace_back();
    segment.Place(text, fontSlot, coloursEnabled_ ? colour : 0, link, sub, pen);
}

void CHelpText::Layout(std::int32_t entryCode, HelpPen& pen, std::string_view line, bool linksEnabled,
                       bool coloursEnabled) {
    coloursEnabled_ = coloursEnabled;
    pen = {HeldPenPosition(pen.x), HeldPenPosition(pen.y)};  // as a caller's pen may stand
    const std::int32_t lineStartX = pen.x;
    // Link and colour start afresh on each line, unlike open tags and a running skip, which live
    // in the nesting and go on into the next line.
    std::int32_t link = -1, sub = 0;
    Colour colour = 0;
    bool emitted = false;
    HelpMarkupReader reader(line);
    MarkupPiece piece;
    while (reader.Next(piece)) {
        switch (piece.kind) {
        case MarkupPiece::Kind::Text:
            if (!tags.Skipping() && !piece.text.empty()) {
                PlaceText(piece.text, colour, link, sub, pen);
                emitted = true;
            }
            break;
        case MarkupPiece::Kind::Close:
            // The closing tag ends the link but leaves the colour, which holds until another
            // colour tag or the end of the line.
            link = -1;
            tags.Close();
            break;
        case MarkupPiece::Kind::Tag: {
            bool selfClosing = false;
            // Tags are opened even inside a skip, so that closing tags pair up: in a comment that
            // holds a link tag, the first closing tag closes the link and the second ends the
            // comment. HandleTag is not called there, so skipped tags move no pen and change no
            // colour.
            const std::string_view tag = tags.Open(piece.text, selfClosing);
            if (!tags.Skipping() && HandleTag(tag, link, sub, pen, colour, entryCode))
                tags.SkipUnlessSelfClosing(tag, selfClosing);
            // With links off the text of a link is laid out as plain text, though an 'o' tag has
            // still filled omitList.
            if (!linksEnabled) link = -1;
            break;
        }
        }
    }
    // A line of markup from which no text run was laid out, such as a comment, gets no line
    // advance. Pen moves made by its tags stay: after a line holding just the tag "y120" the next
    // line is laid out at y 120.
    if (!line.empty() && !emitted) return;
    if (pen.x == lineStartX) {
        // Leaves height alone, so blank lines at the end of a text do not count, while those
        // before more text do through pen.y.
        pen.y = HeldPenPosition(std::int64_t{pen.y} + kHelpBlankLineHeight);
        return;
    }
    maxWidth = std::max(maxWidth, pen.x);
    pen.x = lineStartX;
    // From y 32 with a font 16 high, the next line starts at 56.
    pen.y = HeldPenPosition(std::int64_t{pen.y} + HelpFontHeight(fontSlot) + kHelpLineGap);
    height = pen.y;
}

bool CHelpText::HandleTag(std::string_view tag, std::int32_t& link, std::int32_t& sub, HelpPen& pen,
                          Colour& colour, std::int32_t entryCode) {
    // Whole words are tested before the first letter is, since "comment" would otherwise be taken
    // for a colour tag and "hard" for a link. The result means skip, so "hard" gives true in easy
    // mode.
    if (tag == "comment") return true;
    if (tag == "hard") return HelpEasyMode();
    if (tag == "easy") return !HelpEasyMode();
    if (tag == "br") {
        pen.y = HeldPenPosition(std::int64_t{pen.y} + HelpFontHeight(fontSlot) + kHelpLineGap);
        pen.x = 0;
        return false;
    }
    if (tag.empty()) return false;
    const std::string_view rest = tag.substr(1);
    switch (tag.front()) {
    case 'o':
        link = kOmittedHelpCode;
        ReadOmittedList(rest);
        return false;
    case 'h':
        // An entry out of range or not yet known gives -1, and the text inside the tag then shows
        // as plain text.
        link = ParseHelpRef(rest, &sub, true);
        if (link == entryCode) link = -1;  // an entry never links to itself
        return false;
    case 'i':
        // Negated because true means skip: the content stays when the condition holds.
        return !ConditionHolds(rest, entryCode);
    case 'p': {
        // The whole tag is passed, since its last character picks the number format. The value is
        // placed without a link, even inside a link tag.
        const std::string value = FormatHelpValue(tag, entryCode);
        PlaceText(value, colour, -1, 0, pen);
        return false;
    }
    case 'x':
        // The x and y tags set the pen to the value outright; they do not move it by that amount.
        pen.x = HeldPenPosition(EvalHelpValue(rest, entryCode));
        return false;
    case 'y':
        pen.y = HeldPenPosition(EvalHelpValue(rest, entryCode));
        return false;
    case 'c':
        colour = ColourOfTag(tag);
        return false;
    default:
        return false;
    }
}

void CHelpText::ReadOmittedList(std::string_view rest) {
    omitList.clear();
    // Tokens that name no entry stay in the list as -1, and entries the player does not know are
    // kept because checkKnown is off. AddEntry settles how each one shows.
    for (const std::string_view token : SplitOmittedTokens(rest)) omitList.push_back(ParseHelpRef(token, nullptr, false));
}

bool CHelpText::ConditionHolds(std::string_view rest, std::int32_t entryCode) const {
    const std::size_t k = FindConditionOperator(rest);
    // Without an operator, a value other than 0 holds. Otherwise '(' means less and ')' greater,
    // as a '>' would end the tag: "p(5" holds for a param of 3 but not of 5. A missing operand
    // counts as 0.
    if (k == std::string_view::npos) return EvalHelpValue(rest, entryCode) != 0;
    const std::int32_t a = EvalHelpValue(rest.substr(0, k), entryCode);
    const std::int32_t b = EvalHelpValue(rest.substr(k + 1), entryCode);
    switch (rest[k]) {
    case '(': return a < b;
    case ')': return a > b;
    default: return a == b;
    }
}

std::int32_t CHelpText::EvalHelpValue(std::string_view operand, std::int32_t entryCode) const {
    if (operand.empty()) return 0;
    const std::string_view rest = operand.substr(1);
    switch (operand.front()) {
    case 'e':
        return GetHelpRecord(entryCode).QueryState(ParseMarkupNumber(rest), param);
    case 'f': {
        if (rest.empty()) return 0;
        const int category = FindHelpCategory(rest.front());
        // In "fc12" the letter c picks the category and 12 the entry. An unknown letter or a
        // number outside the category reads 0, just like an entry the player does not know. The
        // count is checked here because IsEntryKnown does not check it.
        const std::int32_t number = ParseMarkupNumber(rest.substr(1));
        if (category < 0 || number < 0) return 0;
        const HelpCategoryRow& row = g_HelpCategories[static_cast<std::size_t>(category)];
        if (number >= row.count) return 0;
        return IsEntryKnown(category, number) ? 1 : 0;
    }
    case 'p':
        // Whatever follows the 'p' is ignored, which leaves room for a format character, as in the
        // tag "pp%".
        return param;
    case 'v': {
        const std::int32_t index = ParseMarkupNumber(rest);
        // Tested before the call, so the game's function is given an index from 0 to 159.
        if (index < 0 || index >= kEventVariableLimit || g_HelpTextLinks.eventVariable == nullptr) return 0;
        return g_HelpTextLinks.eventVariable(index);
    }
    default:
        // A plain number; reading stops at the first character that is no digit, so "25f" gives
        // 25.
        return ParseMarkupNumber(operand);
    }
}

bool CHelpText::IsEntryKnown(int category, std::int32_t number) const {
    if (category < 0 || category >= kHelpCategoryCount) return false;
    const HelpCategoryRow& row = g_HelpCategories[static_cast<std::size_t>(category)];
    return row.known == nullptr || row.known->IsKnown(number);
}

std::string CHelpText::FormatHelpValue(std::string_view tag, std::int32_t entryCode) const {
    // The tag's first letter is taken off to get the operand. With a param of 125, "pp" gives "
    // 125", "ppf" gives " 12.5" and "pp%" gives " 1.25".
    const std::int32_t value = EvalHelpValue(tag.empty() ? tag : tag.substr(1), entryCode);
    char text[48];
    const char form = tag.empty() ? '\0' : tag.back();
    if (form == 'f')
        std::snprintf(text, sizeof text, " %.1f", value * 0.1);
    else if (form == '%')
        std::snprintf(text, sizeof text, " %.2f", value * 0.01);
    else
        std::snprintf(text, sizeof text, " %d", value);
    return text;
}

void CHelpText::Update(const CPlaneWindow& window, bool active) {
    for (HelpSegment& segment : segments) segment.UpdateHover(window.x, window.y, this, active);
}

void CHelpText::Draw(const CPlaneWindow& window) const {
    for (const HelpSegment& segment : segments) segment.Draw(window);
}

std::string CHelpText::GetText() const {
    std::string text;
    for (const HelpSegment& segment : segments) text += segment.text;
    return text;
}

std::int32_t ParseHelpRef(std::string_view token, std::int32_t* linkSub, bool checkKnown) {
    if (token.empty()) return -1;
    const int category = FindHelpCategory(token.front());
    if (category < 0) return -1;
    const std::string_view rest = token.substr(1);
    // Searched for after the category letter is taken off, so that letter cannot be mistaken for
    // the level mark. In "c12p3" p is 2, which leaves "12" as the number and "3" as the level.
    const std::size_t p = rest.find('p');
    const std::int32_t number = ParseMarkupNumber(rest.substr(0, p));
    const HelpCategoryRow& row = g_HelpCategories[static_cast<std::size_t>(category)];
    if (number < 0 || number >= row.count) return -1;
    if (checkKnown && row.known != nullptr && !row.known->IsKnown(number)) return -1;
    // Written only on success: when the result is -1, the caller's value stays as it was.
    if (linkSub != nullptr) *linkSub = p == std::string_view::npos ? 0 : ParseMarkupNumber(rest.substr(p + 1));
    return category * kHelpCodesPerCategory + number;
}

}  // namespace qm
