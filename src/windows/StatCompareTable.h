#pragma once
// The comparison of a character's figures before and after a change (trying
// on equipment, changing job): twelve parameter rows, then the element rows
// and the status rows, each showing the value after the change and, when it
// differs, the signed difference, red for the better and blue for the worse.
// The comparison windows show it a page at a time; the status menus embed it.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Drawing.h"
#include "windows/CompareParts.h"

namespace qm {

class CCompareParamInterface;
class CPlaneWindow;

inline constexpr Colour kCompareRiseColour = 0xffff0000;
inline constexpr Colour kCompareFallColour = 0xff0000ff;
inline constexpr Colour kCompareSameColour = 0xff000000;

// How a parameter row writes its values.
enum class StatRowKind : std::int32_t { Whole = 0, Tenths = 1, Range = 2, Percent = 4 };

struct StatRow {
    std::uint8_t shown = 0;
    const char* label = "";
    // Tenths rows hold tenths; the range row the minimum in its low 16 bits
    // and the maximum above them.
    std::int32_t before = 0, after = 0;
    std::uint8_t known = 1;
    std::int32_t x = 0, y = 0, width = 0;  // within the window's interior
    std::int32_t param = 0;                // the parameter's basic help entry
    StatRowKind kind = StatRowKind::Whole;
    std::uint8_t hovered = 0;
};

// What a row that is not the range shows: the value after, the difference
// (empty when unchanged) and their colour.
struct StatRowTexts {
    std::string after;
    std::string difference;
    Colour colour = kCompareSameColour;
};
StatRowTexts FormatStatRow(const StatRow& row);

// The tenths a tenths row holds of a parameter kept with a fraction: taken
// before the fraction is cut, so 2.501 holds 25.
std::int32_t WholeTenths(double value);

// The colour of an element or status row's value: a change in red when it is
// for the better, blue when for the worse (against 100 for a row that compares
// with it); grey when both values are 0 and the row is not kept.
Colour PartValueColour(const CResistCompareParts& part, bool highValuesStandOut);

class CStatCompareTable {
public:
    static constexpr int kRowCount = 13;
    static constexpr int kElementPartCount = 28;
    static constexpr int kBoostPartCount = 6;
    static constexpr int kStatusPartCount = 32;
    // The element parts the element page shows, in three groups.
    static constexpr int kFirstGroup = 3, kSecondGroup = 6, kThirdGroup = 16;

    // Every row hidden and known, every part without characters.
    CStatCompareTable();

    // Shows the twelve parameter rows at x, from y down, `width` wide, and
    // places the two pages of parts.
    void InitStatRows(std::int32_t rowX, std::int32_t rowY, std::int32_t rowWidth, std::int32_t elementX,
                      std::int32_t elementY, std::int32_t elementWidth, std::int32_t statusX,
                      std::int32_t statusY, std::int32_t statusWidth);
    // Writes one column from a character; the column before also learns
    // what the player knows of it.
    void FillColumn(const CCompareParamInterface& character, bool beforeColumn);

    // Page 1: the parameter rows.
    void DrawStatRows(const CPlaneWindow& window) const;
    void DrawStatRow(const StatRow& row, const CPlaneWindow& window) const;
    // Page 2: the attack elements and the element rows.
    void DrawAttributeRows(const CPlaneWindow& window) const;
    // Page 3: added statuses, then status resistances, ending with
    // "etc . . ." past `limit` rows.
    void DrawStateRows(const CPlaneWindow& window, int limit) const;
    void DrawPart(const CResistCompareParts& part, const CPlaneWindow& window, bool highValuesStandOut) const;

    // Each frame, the shown page's click targets (they open help).
    void UpdateStatHelp(const CPlaneWindow& window, bool inputAllowed);
    void UpdateAttributeHelp(const CPlaneWindow& window, bool inputAllowed);
    void UpdateStateHelp(const CPlaneWindow& window, bool inputAllowed);

    // Places a part at `index` of a grid; the next index.
    int LayoutPart(CResistCompareParts& part, int index, int baseX, int baseY, int columns, bool keep, bool always);

    std::array<StatRow, kRowCount> rows{};
    std::array<CResistEleCompareParts, kElementPartCount> elementParts{};
    std::array<CBoostEleCompareParts, kBoostPartCount> boostParts{};
    std::array<CResistStCompareParts, kStatusPartCount> resistParts{};
    std::array<CAddStCompareParts, kStatusPartCount> addParts{};
    std::uint32_t beforeElements = 0, afterElements = 0;
    std::uint8_t elementsKnown = 1;
    std::int32_t elementPageX = 0, elementPageY = 0, elementPageWidth = 0;
    std::int32_t statusPageX = 0, statusPageY = 0, statusPageWidth = 0;
    std::uint8_t showBoosts = 1;
    std::uint8_t layoutKeep = 0;  // the owner's: keep parts of all-zero values

private:
    void UpdatePart(CResistCompareParts& part, int& index, int baseX, int baseY, int columns, bool keep,
                    const CPlaneWindow& window, bool inputAllowed);
    int DrawPartAt(const CResistCompareParts& part, int count, int limit, const CPlaneWindow& window,
                   bool highValuesStandOut) const;
    void DrawAttackElements(const CPlaneWindow& window, int x0, int y0) const;
};

// The row index of each parameter in the table.
namespace StatRowIndex {
inline constexpr int kMaxHp = 0, kMaxMp = 1, kAttackRate = 2, kDefence = 3, kStrength = 4, kMagic = 5,
                     kSpeed = 6, kAccuracy = 7, kEvasion = 8, kCritical = 9, kMovement = 10, kRange = 11,
                     kUnused = 12;
}  // namespace StatRowIndex

}  // namespace qm
