#pragma once
// A help entry laid out as positioned, coloured pieces of text (segments), some
// of them links to other entries. The entry's markup (HelpMarkup.h) carries
// comments, passages for one help-text mode only, line breaks, links, lists of
// omitted entries, conditions, computed values, pen moves and colours.
// Measuring and drawing share the one layout: a segment is drawn exactly where
// and as wide as it was measured.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GraphicsDevice.h"
#include "ui/HelpMarkup.h"

namespace qm {

class CPlaneWindow;
class CHelpText;

// Colours and sizes of the help texts.
inline constexpr Colour kHelpLinkColour = 0xff804020;
inline constexpr Colour kHelpHoveredLinkColour = 0xff008000;
inline constexpr Colour kHelpHoverBoxColour = 0x8080ffb0;
inline constexpr int kHelpLinkPadding = 4;      // a link is this much wider than its text
inline constexpr int kHelpLineGap = 8;          // added to the font height for a line of text
inline constexpr int kHelpBlankLineHeight = 14;

struct HelpPen {
    std::int32_t x = 0, y = 0;
};

// The layout holds pen positions within ±kHelpPenLimit. A help file may ask
// for any position (a number in an "x" or "y" tag is read up to the largest
// int); held, the position lies far beyond any window and far enough inside
// the int range that a line, a piece of text or a window's margin added to it
// cannot overflow, and the sizes laid out from it stay as sane.
inline constexpr std::int32_t kHelpPenLimit = 1 << 16;
std::int32_t HeldPenPosition(std::int64_t position);

// One laid-out piece.
struct HelpSegment {
    std::string text;
    std::int32_t x = -1, y = -1;  // relative to the window's text origin
    std::int32_t width = 0, height = 0;
    std::int32_t linkCode = -1;   // -1: plain text
    std::int32_t font = 0;
    Colour colour = 0xff000000;   // 0: the font slot's own colour
    std::int32_t linkSub = 0;     // the level the link opens its entry at
    std::uint8_t hovered = 0;

    // Measures the text at the pen and moves the pen past it.
    void Place(std::string_view pieceText, std::int32_t fontSlot, Colour pieceColour, std::int32_t link,
               std::int32_t sub, HelpPen& pen);
    // Hover and click of a link in a window at (windowX, windowY); a click opens
    // the linked entry's help menu, or for the omitted list the list of the
    // owner's omitted entries.
    void UpdateHover(double windowX, double windowY, const CHelpText* owner, bool active);
    void Draw(const CPlaneWindow& window) const;
};

// What the markup reads of the game beyond the help system. The game installs
// them at start-up; unlinked, the easy help-text mode is off and every event
// variable reads 0.
struct HelpTextLinks {
    bool (*easyMode)() = nullptr;                          // the help-text option's easy mode is on
    std::int32_t (*eventVariable)(std::int32_t index) = nullptr;  // index 0..159
};
void SetHelpTextLinks(const HelpTextLinks& links);
const HelpTextLinks& LinkedHelpText();

inline constexpr int kEventVariableLimit = 160;

class CHelpText {
public:
    CHelpText() = default;
    virtual ~CHelpText() = default;

    // Empties the layout for a new text in `slot` with the caller's value;
    // the omitted list stays.
    void Reset(std::int32_t slot, std::int32_t value);
    // Reads and lays out the entry of `entryCode` from the pen (x, y): every
    // line after the heading line.
    void SetEntry(std::int32_t x, std::int32_t y, std::int32_t entryCode, std::int32_t value, bool linksEnabled);
    // Lays out an entry text already read (as SetEntry after reading).
    void LayoutEntryText(std::int32_t x, std::int32_t y, std::string_view entryText, bool linksEnabled);
    // Lays out one line of markup at the pen and moves the pen; `entryCode` is
    // the entry the line belongs to (no link to itself, the 'e' operand).
    virtual void Layout(std::int32_t entryCode, HelpPen& pen, std::string_view line, bool linksEnabled,
                        bool coloursEnabled);
    // Applies one tag; true when its content is to be skipped.
    virtual bool HandleTag(std::string_view tag, std::int32_t& link, std::int32_t& sub, HelpPen& pen,
                           Colour& colour, std::int32_t entryCode);
    // Unclosed tags do not carry over to the next entry.
    void ClearPending() { tags.ForgetOpen(); }

    void Update(const CPlaneWindow& window, bool active);
    void Draw(const CPlaneWindow& window) const;
    // The texts of all segments, joined.
    std::string GetText() const;

    // The value of an operand of a value, condition or pen tag.
    std::int32_t EvalHelpValue(std::string_view operand, std::int32_t entryCode) const;
    // The text of a value tag ("pp" with param 12: " 12"; "p25f": " 2.5").
    std::string FormatHelpValue(std::string_view tag, std::int32_t entryCode) const;

    std::int32_t maxWidth = 0;  // the widest line end reached
    std::int32_t height = 0;    // pen y after the last line that had text
    std::int32_t fontSlot = 0;
    std::int32_t code = -1;
    std::int32_t param = 0;
    std::vector<HelpSegment> segments;
    HelpTagNesting tags;  // tags opened and not closed on this entry, and the skip
    std::vector<std::int32_t> omitList;

protected:
    // Whether the player knows entry `number` of a category: the game's
    // checkers (HelpCategories.h), null ones knowing everything.
    virtual bool IsEntryKnown(int category, std::int32_t number) const;
    // Places a piece of text as a segment (the line's colours may be off).
    void PlaceText(std::string_view text, Colour colour, std::int32_t link, std::int32_t sub, HelpPen& pen);
    bool ConditionHolds(std::string_view rest, std::int32_t entryCode) const;
    void ReadOmittedList(std::string_view rest);

    bool coloursEnabled_ = true;  // of the line being laid out
};

// The help code a link token names ("c12" 12, "a3" 2051, "c12p3" 12 at level
// 3), or -1: no category has the letter, the number is negative or beyond the
// category, or (checkKnown) the player does not know the entry yet.
std::int32_t ParseHelpRef(std::string_view token, std::int32_t* linkSub, bool checkKnown);

// Whether the easy help-text mode is on.
bool HelpEasyMode();

// The height of a line of the font slot.
int HelpFontHeight(int slot);

}  // namespace qm
