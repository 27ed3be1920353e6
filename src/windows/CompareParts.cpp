/*
 * Gives the rows of the comparison table their label, percentage, help entry and visibility. The
 * values go through ValueAt, which answers 0 outside the array, and a null character counts as 0
 * too. Visibility rests on one information flag of the character before the change: the first flag
 * of the row's kind plus the row's index. That index also picks the name and the value, except
 * that boosts shift it for the name.
 */
#include "windows/CompareParts.h"

#include "game/catalogue/ElementData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/BattleCharacter.h"
#include "ui/HelpCategories.h"

namespace qm {

namespace {

// An enemy's information flags, by the first flag of each kind of row.
constexpr std::int32_t kElementRateFlags = 19;
constexpr std::int32_t kElementBoostFlags = 47;
// Added status 3 is flag 58 and resistance to status 3 is flag 90, so the added statuses have the
// 32 flags from 55 to 86.
constexpr std::int32_t kStatusAddFlags = 55;
constexpr std::int32_t kStatusResistFlags = 87;
// Basic help entries of the element figures.
constexpr std::int32_t kElementRateHelp = 14;
constexpr std::int32_t kElementBoostHelp = 15;

const char* ElementName(int element) {
    if (element < 0 || element >= kElementCount) return "?";
    return g_ElementTable[static_cast<std::size_t>(element)].GetText();
}

const char* StatusName(int status) {
    if (status < 0 || status >= kStatusCount) return "?";
    return g_StatusTable[static_cast<std::size_t>(status)].GetText();
}

template <typename Array>
std::int32_t ValueAt(const Array& values, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return 0;
    return WholeOf(values[static_cast<std::size_t>(index)]);
}

}  // namespace

// With no character before the change there is no flag to ask, so the row counts as known.
bool CResistCompareParts::IsKnownBy(std::int32_t infoFlag) const {
    return before == nullptr || before->IsInfoOpen(infoFlag);
}

const char* CResistEleCompareParts::GetLabel() const { return ElementName(index); }
std::int32_t CResistEleCompareParts::GetValue(const CBattleCharacter* character) const {
    return character == nullptr ? 0 : ValueAt(character->elementRates, index);
}
bool CResistEleCompareParts::IsKnown() const { return IsKnownBy(kElementRateFlags + index); }
std::int32_t CResistEleCompareParts::HelpCode() const {
    return qm::HelpCode(kBasicHelpCategory, kElementRateHelp);
}

// Only the name is shifted: row 2 is labelled with element 6 but reads elementBoosts[2] and flag
// 49.
const char* CBoostEleCompareParts::GetLabel() const { return ElementName(kFirstBoostElement + index); }
std::int32_t CBoostEleCompareParts::GetValue(const CBattleCharacter* character) const {
    return character == nullptr ? 0 : ValueAt(character->elementBoosts, index);
}
bool CBoostEleCompareParts::IsKnown() const { return IsKnownBy(kElementBoostFlags + index); }
std::int32_t CBoostEleCompareParts::HelpCode() const {
    return qm::HelpCode(kBasicHelpCategory, kElementBoostHelp);
}

// The index is tested as well as the label because StatusName answers a question mark, not an
// empty text, outside the table.
bool CResistStCompareParts::IsShown() const {
    const char* label = GetLabel();
    return index >= 0 && index < kStatusCount && label[0] != '\0';
}
const char* CResistStCompareParts::GetLabel() const { return StatusName(index); }
std::int32_t CResistStCompareParts::GetValue(const CBattleCharacter* character) const {
    return character == nullptr ? 0 : ValueAt(character->statusResists, index);
}
bool CResistStCompareParts::IsKnown() const { return IsKnownBy(kStatusResistFlags + index); }
std::int32_t CResistStCompareParts::HelpCode() const { return qm::HelpCode(kStatusHelpCategory, index); }

// Label, width, help entry and IsShown come from the resistance row; only the value and its flag
// differ.
std::int32_t CAddStCompareParts::GetValue(const CBattleCharacter* character) const {
    return character == nullptr ? 0 : ValueAt(character->statusAdds, index);
}
bool CAddStCompareParts::IsKnown() const { return IsKnownBy(kStatusAddFlags + index); }

}  // namespace qm
