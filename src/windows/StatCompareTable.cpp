/*
 * Fills, lays out and draws a before/after comparison of a character's figures on three pages:
 * main parameters, elements, and added effects with status resistances. InitStatRows places the
 * parameter rows and stores the origins of the other two pages; FillColumn then runs once for the
 * before column and once for the after column. On the element and status pages the Update methods
 * also do the layout, setting position and visibility that the Draw methods read back, so a page
 * has to be updated before it is drawn. The layout and drawing of the status page compute the same
 * cell numbers separately, so a change of spacing in one must be made in the other.
 */
#include "windows/StatCompareTable.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/catalogue/ElementData.h"
#include "game/character/BaseStatus.h"
#include "game/character/BattleCharacter.h"
#include "ui/HelpCategories.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"
#include "windows/InteriorTargets.h"

namespace qm {

namespace {

constexpr Colour kHeadingLineColour = 0xffb08040;
constexpr Colour kPartGreyColour = 0xffb0b0b0;
constexpr Colour kHighValueColour = 0xffb00000;
constexpr int kHeadingFont = 0;
constexpr int kPartFont = 2;
constexpr int kRowHeight = 20;
constexpr int kLabelWidth = 80;
constexpr int kPartTargetWidth = 60;
constexpr int kHeadingLineWidth = 100;
constexpr int kValueEndInset = 24;     // a row's values end this far before its right end
constexpr int kPercentShift = 20;      // percent rows: room for the "%" at the end
constexpr int kDifferenceOffset = 80;  // the difference ends this far left of the value
constexpr int kPartValueInset = 10;
constexpr int kElementColumnWidth = 35;
// Also the number of bits tested in the attack element masks; it has to stay at or below 32 for
// the shifts of 1u.
constexpr int kAttackElementNames = 28;
// The enemy information piece of the attack elements.
constexpr std::int32_t kAttackElementInfoPiece = 18;

// The fixed part of a parameter row. InitStatRows copies everything but infoPiece into the live
// row, and FillColumn reads infoPiece from here when it decides whether the figure is known.
struct StatRowSpec {
    const char* label;
    std::int32_t y;
    StatRowKind kind;
    std::int32_t param;     // the parameter's modifier key, also its basic help entry
    std::int32_t infoPiece;  // what the player must know of an enemy to see it
};

// The order is part of the logic: a row's position here is its index in `rows`, the StatRowIndex
// case in FillColumn and, for the rows without a case, the number handed to CompareParam. The y
// offsets step by 22 inside a group and by 36 between groups (22 to 58, 80 to 116).
constexpr StatRowSpec kStatRows[] = {
    {"最大HP", 0, StatRowKind::Whole, ModifierKey::kMaxHp, 0},
    {"最大MP", 22, StatRowKind::Whole, ModifierKey::kMaxMp, 1},
    {"攻撃倍率", 58, StatRowKind::Tenths, ModifierKey::kAttackRate, 2},
    {"防御力", 80, StatRowKind::Whole, ModifierKey::kDefence, 3},
    {"腕力", 116, StatRowKind::Whole, ModifierKey::kStrength, 4},
    {"魔力", 138, StatRowKind::Whole, ModifierKey::kMagic, 5},
    {"素早さ", 160, StatRowKind::Whole, ModifierKey::kSpeed, 6},
    {"命中", 196, StatRowKind::Percent, ModifierKey::kAccuracy, 7},
    {"回避", 218, StatRowKind::Percent, ModifierKey::kEvasion, 8},
    {"CRT", 240, StatRowKind::Percent, ModifierKey::kCritical, 10},
    {"移動力", 276, StatRowKind::Tenths, ModifierKey::kMovement, 11},
    {"射程", 298, StatRowKind::Range, ModifierKey::kMaxRange, 12},
};

// The element rates the element page shows, group by group: the three kinds
// of weapon, the six magic elements, then the sixteen that start at nothing.
// Rates 3, 10 and 11 close the list and are never shown.
constexpr int kElementPartRates[CStatCompareTable::kElementPartCount] = {
    0, 1, 2, 4, 5, 6, 7, 8, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 3, 10, 11};

// Packs both ends of a reach into one row value, the minimum in the low 16 bits and the maximum in
// the high 16: 2 and 5 give 0x00050002. The mask keeps a negative minimum from spilling its sign
// bits into the maximum. Both ends must fit in 16 signed bits.
std::int32_t RangeValue(std::int32_t minimum, std::int32_t maximum) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(minimum) & 0xffff) |
                                     (static_cast<std::uint32_t>(maximum) << 16));
}
// The cast to 16 bits brings back the sign of a negative minimum, which the mask alone would turn
// into a large positive number.
std::int32_t RangeMin(std::int32_t value) { return static_cast<std::int16_t>(value & 0xffff); }
std::int32_t RangeMax(std::int32_t value) { return value >> 16; }

// Rise red, fall blue; `reversed` for a figure where less is more.
Colour ChangeColour(std::int32_t before, std::int32_t after, bool reversed) {
    // Equality is settled first, so `reversed` can only swap rise and fall and never colours an
    // unchanged figure.
    if (after == before) return kCompareSameColour;
    // The `!=` flips the result when `reversed` is set: 1 to 2 is a rise normally, but with
    // `reversed` it becomes true != true and takes the fall colour.
    return (after > before) != reversed ? kCompareRiseColour : kCompareFallColour;
}

void DrawHeading(const CPlaneWindow& window, const char* text, int x, int y) {
    DrawWindowText(window, kHeadingFont, text, x, y, kRowTextColour, TextFormat::Left);
    FillWindowRect(window, x, y + 18, kHeadingLineWidth, 2, kHeadingLineColour);
}

// First cell of the next row, or the index itself if it already starts one: with 3 columns 5
// becomes 6 and 6 stays 6. `columns` must be at least 1, which is why the callers clamp it with
// std::max.
int RoundUpToRow(int index, int columns) { return (index + columns - 1) / columns * columns; }

// Hover (with the hover sound on entering) and a click that opens help.
void UpdateTarget(std::uint8_t& hovered, const CPlaneWindow& window, int x, int y, int w, int h,
                  std::int32_t helpCode, bool inputAllowed) {
    // Blocked input counts as leaving the area, so the highlight goes out, and the hover sound
    // plays again if the mouse is still there once input returns.
    if (!inputAllowed || !MouseInInterior(window, x, y, w, h)) {
        hovered = 0;
        return;
    }
    // Has to test the old state before the next line sets it; otherwise the sound would never
    // play.
    if (hovered == 0) PlayMenuSound(kSoundHover);
    hovered = 1;
    if (g_Input->buttons[Button::Decide] == 1) OpenHelp(&g_MenuRoot, helpCode, 0);
}

}  // namespace

// Fixed-point tenths, cut toward zero: 1.25 gives 12 and -1.25 gives -12. Attack rate and movement
// are kept this way so that two columns can be compared as whole numbers, and a change smaller
// than the kept digit does not count as one.
std::int32_t WholeTenths(double value) { return static_cast<std::int32_t>(std::trunc(value * 10.0)); }

// Builds the strings for a row with a single figure; an empty difference means no change. A Tenths
// row going from 12 to 15 gives "1.5" and "+0.3", a Whole row from 40 to 35 gives "35" and "-5".
// Range rows hold two packed numbers and must not come here; DrawStatRow deals with them before it
// calls this.
StatRowTexts FormatStatRow(const StatRow& row) {
    StatRowTexts texts;
    texts.colour = ChangeColour(row.before, row.after, false);
    const bool tenths = row.kind == StatRowKind::Tenths;
    if (row.known == 0) {
        texts.after = "???";
        if (row.after != row.before) texts.difference = "???";
        return texts;
    }
    texts.after = tenths ? FormatRowText("%.1f", row.after * 0.1) : FormatRowText("%d", row.after);
    if (row.after != row.before) {
        texts.difference = tenths ? FormatRowText("%+.1f", (row.after - row.before) * 0.1)
                                  : FormatRowText("%+d", row.after - row.before);
    }
    return texts;
}

// Rows start hidden until InitStatRows gives them a place, and known until a before column says
// otherwise.
CStatCompareTable::CStatCompareTable() {
    for (StatRow& row : rows) {
        row.shown = 0;
        row.known = 1;
    }
    // An element part's index is the rate it shows, not its place in the array, so display order
    // can differ from rate order: the fourth part shows rate 4. The other three lists use their
    // own position.
    for (int i = 0; i < kElementPartCount; ++i) elementParts[static_cast<std::size_t>(i)].index = kElementPartRates[i];
    for (int i = 0; i < kBoostPartCount; ++i) boostParts[static_cast<std::size_t>(i)].index = i;
    for (int i = 0; i < kStatusPartCount; ++i) {
        resistParts[static_cast<std::size_t>(i)].index = i;
        addParts[static_cast<std::size_t>(i)].index = i;
    }
}

void CStatCompareTable::InitStatRows(std::int32_t rowX, std::int32_t rowY, std::int32_t rowWidth,
                                     std::int32_t elementX, std::int32_t elementY, std::int32_t elementWidth,
                                     std::int32_t statusX, std::int32_t statusY, std::int32_t statusWidth) {
    // Rows past the end of the table, if the array has more, keep shown at 0 and are skipped by
    // drawing and hovering.
    for (std::size_t i = 0; i < std::size(kStatRows); ++i) {
        StatRow& row = rows[i];
        row.shown = 1;
        row.label = kStatRows[i].label;
        row.x = rowX;
        row.y = rowY + kStatRows[i].y;
        row.width = rowWidth;
        row.param = kStatRows[i].param;
        row.kind = kStatRows[i].kind;
    }
    elementPageX = elementX;
    elementPageY = elementY;
    elementPageWidth = elementWidth;
    statusPageX = statusX;
    statusPageY = statusY;
    statusPageWidth = statusWidth;
}

// Writes one column of the whole table. With no owner behind the character, every figure counts as
// known and the attack elements are empty.
void CStatCompareTable::FillColumn(const CCompareParamInterface& character, bool beforeColumn) {
    const CBattleCharacter* owner = character.GetCompareOwner();
    for (std::size_t i = 0; i < std::size(kStatRows); ++i) {
        StatRow& row = rows[i];
        std::int32_t value = 0;
        // Attack rate and movement are scaled to tenths to match their row kind, and reach is
        // packed into one value. Rows without a case go through CompareParam with the row index as
        // the parameter number.
        switch (i) {
        case StatRowIndex::kAttackRate: value = WholeTenths(character.CompareAttackRate()); break;
        case StatRowIndex::kMovement: value = WholeTenths(character.CompareMovement()); break;
        case StatRowIndex::kRange:
            value = RangeValue(character.CompareMinRange(), character.CompareMaxRange());
            break;
        case StatRowIndex::kAccuracy: value = character.CompareAccuracy(); break;
        case StatRowIndex::kEvasion: value = character.CompareEvasion(); break;
        case StatRowIndex::kCritical: value = character.CompareCritical(); break;
        default: value = static_cast<std::int32_t>(character.CompareParam(static_cast<int>(i))); break;
        }
        (beforeColumn ? row.before : row.after) = value;
        // Whether a figure is known depends on the before character alone; filling the after
        // column leaves the flag as it is. The conditional binds more loosely than ||, so both
        // tests together choose 1 or 0.
        if (beforeColumn) row.known = owner == nullptr || owner->IsInfoOpen(kStatRows[i].infoPiece) ? 1 : 0;
    }
    const std::uint32_t elements = owner != nullptr ? owner->attackElements : 0;
    if (beforeColumn) {
        elementsKnown = owner == nullptr || owner->IsInfoOpen(kAttackElementInfoPiece) ? 1 : 0;
        beforeElements = elements;
    } else {
        afterElements = elements;
    }
    // The parts are handed the owner rather than finished numbers and ask for their values during
    // layout and drawing. The owner therefore has to stay alive while the table uses it, and later
    // changes to it can show without another fill.
    auto give = [&](CResistCompareParts& part) { (beforeColumn ? part.before : part.after) = owner; };
    for (CResistCompareParts& part : elementParts) give(part);
    for (CResistCompareParts& part : boostParts) give(part);
    for (CResistCompareParts& part : resistParts) give(part);
    for (CResistCompareParts& part : addParts) give(part);
}

// --- page 1 -----------------------------------------------------------------

void CStatCompareTable::DrawStatRows(const CPlaneWindow& window) const {
    for (const StatRow& row : rows)
        if (row.shown != 0) DrawStatRow(row, window);
}

void CStatCompareTable::DrawStatRow(const StatRow& row, const CPlaneWindow& window) const {
    // Drawn before the label, which would otherwise be covered by the box.
    if (row.hovered != 0) FillWindowRect(window, row.x, row.y, kLabelWidth, kRowHeight, kHoverBoxColour);
    DrawWindowText(window, kHeadingFont, row.label, row.x, row.y, kRowTextColour, TextFormat::Left);
    FillWindowRect(window, row.x, row.y + 18, row.width, 2, kHeadingLineColour);
    const int right = row.x + row.width - kValueEndInset;

    // Reach shows two numbers joined by "～", each with its own colour, since the ends can change
    // in opposite directions.
    if (row.kind == StatRowKind::Range) {
        const std::int32_t loBefore = RangeMin(row.before), loAfter = RangeMin(row.after);
        const std::int32_t hiBefore = RangeMax(row.before), hiAfter = RangeMax(row.after);
        const bool known = row.known != 0;
        // A longer minimum reach is the worse one.
        const Colour loColour = ChangeColour(loBefore, loAfter, true);
        const Colour hiColour = ChangeColour(hiBefore, hiAfter, false);
        auto text = [&](std::int32_t value, const char* format) {
            return known ? FormatRowText(format, value) : std::string("???");
        };
        DrawWindowTextEndingAt(window, kHeadingFont, text(loAfter, "%d").c_str(), right - 45, row.y, loColour);
        DrawWindowTextEndingAt(window, kHeadingFont, "～", right - 25, row.y, kCompareSameColour);
        DrawWindowTextEndingAt(window, kHeadingFont, text(hiAfter, "%d").c_str(), right, row.y, hiColour);
        if (!known || row.before != row.after) {
            DrawWindowTextEndingAt(window, kHeadingFont, text(loAfter - loBefore, "%+d").c_str(), right - 125,
                                   row.y, loColour);
            DrawWindowTextEndingAt(window, kHeadingFont, "～", right - 105, row.y, kCompareSameColour);
            DrawWindowTextEndingAt(window, kHeadingFont, text(hiAfter - hiBefore, "%+d").c_str(), right - 80,
                                   row.y, hiColour);
        }
        return;
    }

    const StatRowTexts texts = FormatStatRow(row);
    int end = right;
    const bool percent = row.kind == StatRowKind::Percent;
    // The sign takes the right edge and the number moves left to make room. With right at 200 the
    // value ends at 180, the difference at 100 and the difference's own "%" at 120, again 20 past
    // its number.
    if (percent) {
        DrawWindowTextEndingAt(window, kHeadingFont, "%", right, row.y, texts.colour);
        end -= kPercentShift;
    }
    DrawWindowTextEndingAt(window, kHeadingFont, texts.after.c_str(), end, row.y, texts.colour);
    if (texts.difference.empty()) return;
    DrawWindowTextEndingAt(window, kHeadingFont, texts.difference.c_str(), end - kDifferenceOffset, row.y,
                           texts.colour);
    if (percent) DrawWindowTextEndingAt(window, kHeadingFont, "%", end - 60, row.y, texts.colour);
}

void CStatCompareTable::UpdateStatHelp(const CPlaneWindow& window, bool inputAllowed) {
    for (StatRow& row : rows) {
        if (row.shown == 0) continue;
        // Only the label reacts to the mouse, not the whole row; its area matches the hover box in
        // DrawStatRow.
        UpdateTarget(row.hovered, window, row.x, row.y, kLabelWidth, kRowHeight,
                     HelpCode(kBasicHelpCategory, row.param), inputAllowed);
    }
}

// --- parts ----------------------------------------------------------------------

int CStatCompareTable::LayoutPart(CResistCompareParts& part, int index, int baseX, int baseY, int columns, bool keep,
                                  bool always) {
    // Turns a running cell number into a place in the grid: index 4 with 3 columns is the second
    // column of the second row. The place is set even if the part turns out hidden, which
    // DrawAttributeRows uses to position the boost heading.
    part.x = baseX + part.GetValueWidth() * (index % columns);
    part.y = baseY + kRowHeight * (index / columns);
    part.shown = always ? 1 : 0;
    // A part forced to show is also exempt from the grey colour that IsGreyPart gives to zeros.
    part.keepWhenZero = always ? 1 : 0;
    const bool hasValue = part.GetValue(part.before) != 0 || part.GetValue(part.after) != 0;
    // A figure the player has not learned has no row unless every row is
    // asked for: keeping the rows of zeros keeps only the known ones.
    if (part.IsKnown() && (keep || hasValue)) part.shown = 1;
    // A hidden part does not use up its cell, so the next one moves into it and the grid has no
    // holes.
    return part.shown != 0 ? index + 1 : index;
}

void CStatCompareTable::UpdatePart(CResistCompareParts& part, int& index, int baseX, int baseY, int columns, bool keep,
                                   const CPlaneWindow& window, bool inputAllowed) {
    // Leaves `shown` and the position as they were, so the drawing code has to ask IsShown() again
    // and not rely on `shown` alone.
    if (!part.IsShown()) return;
    index = LayoutPart(part, index, baseX, baseY, columns, keep, false);
    // Without this reset a part that disappears under the mouse would come back highlighted and
    // enter without its hover sound.
    if (part.shown == 0) {
        part.hovered = 0;
        return;
    }
    UpdateTarget(part.hovered, window, part.x, part.y, kPartTargetWidth, kRowHeight, part.HelpCode(),
                 inputAllowed);
}

namespace {

bool IsGreyPart(const CResistCompareParts& part) {
    return part.GetValue(part.before) == 0 && part.GetValue(part.after) == 0 && part.keepWhenZero == 0;
}

}  // namespace

Colour PartValueColour(const CResistCompareParts& part, bool highValuesStandOut) {
    if (IsGreyPart(part)) return kPartGreyColour;
    const std::int32_t after = part.GetValue(part.after);
    // Some parts are measured against a neutral 100 and not against the before column: an after
    // value of 120 then counts as a rise, or as a fall where lower is better, even if it was 120
    // before.
    const std::int32_t before = part.compareWith100 != 0 ? 100 : part.GetValue(part.before);
    if (after != before) return ChangeColour(before, after, part.IsLowerBetter());
    // Reached only by an unchanged figure. A resistance staying at 100 takes the high-value
    // colour, while one going from 80 to 100 has already taken its change colour above.
    return highValuesStandOut && after >= 100 ? kHighValueColour : kRowTextColour;
}

void CStatCompareTable::DrawPart(const CResistCompareParts& part, const CPlaneWindow& window,
                                 bool highValuesStandOut) const {
    const Colour labelColour = IsGreyPart(part) ? kPartGreyColour : kRowTextColour;
    DrawWindowText(window, kPartFont, part.GetLabel(), part.x, part.y + 4, labelColour, TextFormat::Left);
    const int right = part.x + part.GetValueWidth() - kPartValueInset;
    if (!part.IsKnown()) {
        DrawWindowTextEndingAt(window, kPartFont, "???％", right, part.y + 4, kPartGreyColour);
        return;
    }
    DrawWindowTextEndingAt(window, kPartFont, FormatRowText("%d％", part.GetValue(part.after)).c_str(), right,
                           part.y + 4, PartValueColour(part, highValuesStandOut));
}

// Draws the part as cell `count` and returns the next cell number, or -1 once drawing should stop.
// With a limit of 6, cells 0 to 5 are drawn, the next shown part becomes "etc . . ." and returns
// 7, and a further one returns -1. Hidden parts are passed over first, so they neither use a cell
// nor trigger the "etc".
int CStatCompareTable::DrawPartAt(const CResistCompareParts& part, int count, int limit, const CPlaneWindow& window,
                                  bool highValuesStandOut) const {
    if (!part.IsShown() || part.shown == 0) return count;
    if (count > limit) return -1;
    if (count == limit) {
        DrawWindowText(window, kPartFont, "etc . . .", part.x + 40, part.y, kRowTextColour, TextFormat::Left);
        return count + 1;
    }
    if (part.hovered != 0) FillWindowRect(window, part.x, part.y, kPartTargetWidth, kRowHeight, kHoverBoxColour);
    DrawPart(part, window, highValuesStandOut);
    return count + 1;
}

// --- page 2 -------------------------------------------------------------------

void CStatCompareTable::DrawAttackElements(const CPlaneWindow& window, int x0, int y0) const {
    const int y = y0 + 25;
    if (elementsKnown == 0) {
        DrawWindowText(window, kPartFont, "???", x0, y, kRowTextColour, TextFormat::Left);
        return;
    }
    struct Shown {
        int element;
        Colour colour;
    };
    // Elements of the after column come first, new ones in the rise colour, and the lost ones
    // follow in the fall colour. Going from elements 0 and 3 to 0 and 5 lists 0 plain, 5 as a rise
    // and 3 as a fall.
    std::vector<Shown> names;
    for (int e = 0; e < kAttackElementNames; ++e) {
        const std::uint32_t bit = 1u << e;
        if ((afterElements & bit) != 0)
            names.push_back({e, (beforeElements & bit) != 0 ? kRowTextColour : kCompareRiseColour});
    }
    for (int e = 0; e < kAttackElementNames; ++e) {
        const std::uint32_t bit = 1u << e;
        if ((beforeElements & bit) != 0 && (afterElements & bit) == 0) names.push_back({e, kCompareFallColour});
    }
    const int columns = std::max(elementPageWidth / kElementColumnWidth, 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const int x = x0 + kElementColumnWidth * static_cast<int>(i);
        // The last column gives way to "etc..." only if more names follow it. With a width of 175
        // there are 5 columns: five names all fit, six show four names and "etc...".
        if (static_cast<int>(i) == columns - 1 && i + 1 < names.size()) {
            DrawWindowText(window, kPartFont, "etc...", x, y, kRowTextColour, TextFormat::Left);
            return;
        }
        DrawWindowText(window, kPartFont, g_ElementTable[static_cast<std::size_t>(names[i].element)].GetText(), x, y,
                       names[i].colour, TextFormat::Left);
    }
}

void CStatCompareTable::DrawAttributeRows(const CPlaneWindow& window) const {
    const int x0 = elementPageX, y0 = elementPageY;
    DrawHeading(window, "攻撃属性", x0, y0);
    DrawAttackElements(window, x0, y0);
    DrawHeading(window, "属性有効度", x0, y0 + 55);
    for (int i = 0; i < kFirstGroup + kSecondGroup + kThirdGroup; ++i) {
        const CResistCompareParts& part = elementParts[static_cast<std::size_t>(i)];
        if (part.IsShown() && part.shown != 0) DrawPart(part, window, false);
    }
    if (showBoosts == 0) return;
    // The heading hangs 22 above the first boost part, so it follows the number of element rows
    // above it; that y comes from UpdateAttributeHelp.
    const CResistCompareParts& first = boostParts[0];
    DrawHeading(window, "属性ブースト", x0, first.y - 22);
    for (const CResistCompareParts& part : boostParts)
        if (part.IsShown() && part.shown != 0) DrawPart(part, window, false);
}

void CStatCompareTable::UpdateAttributeHelp(const CPlaneWindow& window, bool inputAllowed) {
    const int x0 = elementPageX, y0 = elementPageY;
    const int columns = std::max(elementPageWidth / elementParts[0].GetValueWidth(), 1);
    // One cell number runs through all groups. Rounding it up starts each group on a fresh row,
    // and the growing base y adds a gap: with 3 columns and a full first row at y0 + 80, the
    // second group starts at cell 3, which is y0 + 90 + 20 = y0 + 110.
    int index = 0;
    auto group = [&](int from, int count, int baseY, bool keep) {
        for (int i = from; i < from + count; ++i)
            UpdatePart(elementParts[static_cast<std::size_t>(i)], index, x0, baseY, columns, keep, window,
                       inputAllowed);
    };
    // The first two groups keep their known zeros at all times; the third and the boosts do so
    // only with layoutKeep set.
    group(0, kFirstGroup, y0 + 80, true);
    index = RoundUpToRow(index, columns);
    group(kFirstGroup, kSecondGroup, y0 + 90, true);
    index = RoundUpToRow(index, columns);
    group(kFirstGroup + kSecondGroup, kThirdGroup, y0 + 100, layoutKeep != 0);
    if (showBoosts == 0) return;
    index = RoundUpToRow(index, columns);
    // The base lies 35 below that of the third group instead of 10, which leaves room for the
    // boost heading.
    for (CResistCompareParts& part : boostParts)
        UpdatePart(part, index, x0, y0 + 135, columns, layoutKeep != 0, window, inputAllowed);
}

// --- page 3 ---------------------------------------------------------------------

void CStatCompareTable::DrawStateRows(const CPlaneWindow& window, int limit) const {
    const int x0 = statusPageX, y0 = statusPageY;
    const int columns = std::max(statusPageWidth / addParts[0].GetValueWidth(), 1);
    DrawHeading(window, "追加効果", x0, y0);
    int count = 0;
    for (const CResistCompareParts& part : addParts) {
        count = DrawPartAt(part, count, limit, window, false);
        if (count < 0) return;
    }
    // Cell number where the resistances begin. An empty effect list still takes one row, and
    // another row of cells is set aside for the heading. With 3 columns and 4 effects this is 6 +
    // 3 = 9, and the heading goes to y0 + 9 / 3 * 20 + 10 = y0 + 70.
    int n = RoundUpToRow(std::max(count, 1), columns) + columns;
    const int offset = n / columns * kRowHeight + 10;
    // The limit counts cells over both lists, the heading's row included, so the second list is
    // replaced by "etc . . ." if its first cell would already lie past it.
    if (n > limit) {
        DrawWindowText(window, kPartFont, "etc . . .", x0, y0 + offset, kRowTextColour, TextFormat::Left);
        return;
    }
    DrawHeading(window, "異常耐性", x0, y0 + offset);
    // A resistance of 100 % or more shuts the status out: it stands out.
    for (const CResistCompareParts& part : resistParts) {
        n = DrawPartAt(part, n, limit, window, true);
        if (n < 0) return;
    }
}

void CStatCompareTable::UpdateStateHelp(const CPlaneWindow& window, bool inputAllowed) {
    const int x0 = statusPageX, y0 = statusPageY;
    const int columns = std::max(statusPageWidth / addParts[0].GetValueWidth(), 1);
    int index = 0;
    for (int i = 0; i < kStatusPartCount; ++i) {
        // With layoutKeep set, just the first half of the effects keep their zeros; the second
        // half need a value in one of the columns to appear.
        const bool keep = i < kStatusPartCount / 2 && layoutKeep != 0;
        UpdatePart(addParts[static_cast<std::size_t>(i)], index, x0, y0 + 25, columns, keep, window, inputAllowed);
    }
    // Must stay the same formula as in DrawStateRows. For 4 effects in 3 columns both reach 9, so
    // the first resistance lies at y0 + 35 + 60 = y0 + 95, 25 below its heading, just as the
    // effects start 25 below theirs.
    index = RoundUpToRow(std::max(index, 1), columns) + columns;
    for (CResistCompareParts& part : resistParts)
        UpdatePart(part, index, x0, y0 + 35, columns, layoutKeep != 0, window, inputAllowed);
}

}  // namespace qm
