#pragma once
// The rows of the settings screen: each names one option setting of the game
// record and says which control edits it.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/catalogue/NamedRecord.h"

namespace qm {

inline constexpr int kOptionSettingCount = 20;
inline constexpr int kMaxOptionChoices = 8;

// The control that edits a row; any other kind gets a plain option window.
inline constexpr std::int32_t kMusicVolumeControl = 1;
inline constexpr std::int32_t kSeVolumeControl = 2;
inline constexpr std::int32_t kSliderControl = 3;
inline constexpr std::int32_t kChoiceControl = 4;

// Packed word of a choice group: choices a line in the low byte, and two flags.
inline constexpr std::uint32_t kChoicesPerLineMask = 0xff;
inline constexpr std::uint32_t kChoiceValuesBackwards = 0x100;  // the first choice stores the highest value
inline constexpr std::uint32_t kChoiceSecondCheckStyle = 0x200;

// One option row. The default row is unnamed, id -1, kind 0, edits nothing
// and has no choices.
class COptionSettingData : public CNamedRecord {
public:
    COptionSettingData() = default;
    // Keeps at most the first eight choice names.
    COptionSettingData(std::string_view settingName, std::int32_t settingIndex, std::int32_t* settingWord,
                       std::uint32_t packed, std::int32_t controlKind, std::initializer_list<const char*> choiceNames);

    // Choice group layout: choices a line, at least 1.
    int ChoicesPerLine() const;
    // The value that choice `choice` stores: its place, or counted from the
    // end when the values run backwards.
    std::int32_t ChoiceValue(int choice) const;

    std::int32_t* setting = nullptr;  // the game record's option word this row edits
    std::uint32_t packedWord = 0;     // read by the row's control
    std::int32_t kind = 0;            // one of the controls above
    std::vector<std::string> choices;  // CP932, in order
};

extern std::array<COptionSettingData, kOptionSettingCount> g_OptionTable;

}  // namespace qm
