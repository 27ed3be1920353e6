#include "windows/CompareParts.h"

#include "game/catalogue/ElementData.h"
#include "game/catalogue/StatusData.h"
#include "game/character/BattleCharacter.h"
#include "ui/HelpCategories.h"

namespace qm {

namespace {

// The enemy information piece that reveals an enemy's elements and statuses:
// the one of its attack elements, opened with its first defeat.
constexpr std::int32_t kFiguresInfoPiece = 18;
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

bool CCompareParts::IsRevealed() const { return before == nullptr || before->IsInfoOpen(kFiguresInfoPiece); }

const char* CResistEleCompareParts::Name() const { return ElementName(rate); }
std::int32_t CResistEleCompareParts::Value(const CBattleCharacter* character) const {
    return character == nullptr ? 0 : ValueAt(character->elementRates, rate);
}
std::int32_t CResistEleCompareParts::HelpCode() const { return qm::HelpCode(kBasicHelpCategory, kElementRateHelp); }

const char* CBoostEleCompareParts::Name() const { return ElementName(kFirstBoostElement + boost); }
std::int32_t CBoostEleCompareParts::Value(const CBattleCharacter* character) const {
    return character == nullptr ? 0 : ValueAt(character->elementBoosts, boost);
}
std::int32_t CBoostEleCompareParts::HelpCode() const {
    return qm::HelpCode(kBasicHelpCategory, kElementBoostHelp);
}

const char* CResistStCompareParts::Name() const { return StatusName(status); }
std::int32_t CResistStCompareParts::Value(const CBattleCharacter* character) const {
    return character == nullptr ? 0 : ValueAt(character->statusResists, status);
}
std::int32_t CResistStCompareParts::HelpCode() const { return qm::HelpCode(kStatusHelpCategory, status); }

const char* CAddStCompareParts::Name() const { return StatusName(status); }
std::int32_t CAddStCompareParts::Value(const CBattleCharacter* character) const {
    return character == nullptr ? 0 : ValueAt(character->statusAdds, status);
}
std::int32_t CAddStCompareParts::HelpCode() const { return qm::HelpCode(kStatusHelpCategory, status); }

}  // namespace qm
