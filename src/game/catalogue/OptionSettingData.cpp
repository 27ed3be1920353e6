/*
 * Defines the table of settings rows, fills a row from its description, and reads the row's packed
 * word to lay out its choices and turn a choice's place into the number it stores.
 */
#include "game/catalogue/OptionSettingData.h"

#include <algorithm>

namespace qm {

std::array<COptionSettingData, kOptionSettingCount> g_OptionTable;

COptionSettingData::COptionSettingData(std::string_view settingName, std::int32_t settingIndex,
                                       std::int32_t* settingWord, std::uint32_t packed, std::int32_t controlKind,
                                       std::initializer_list<const char*> choiceNames)
    : setting(settingWord), packedWord(packed), kind(controlKind) {
    name = settingName;
    id = settingIndex;
    const std::size_t kept = std::min(choiceNames.size(), static_cast<std::size_t>(kMaxOptionChoices));
    // Each name is copied into a std::string, so the pointers need not outlive the call, but none
    // may be null.
    choices.assign(choiceNames.begin(), choiceNames.begin() + static_cast<std::ptrdiff_t>(kept));
}

int COptionSettingData::ChoicesPerLine() const {
    return std::max(1, static_cast<int>(packedWord & kChoicesPerLineMask));
}

std::int32_t COptionSettingData::ChoiceValue(int choice) const {
    if ((packedWord & kChoiceValuesBackwards) == 0) return choice;
    // With three choices, place 0 gives 2 and place 2 gives 0.
    return static_cast<std::int32_t>(choices.size()) - 1 - choice;
}

}  // namespace qm
