/*
 * Prints each option row as one line of UTF-8 text. The row's setting pointer is matched against
 * the global game record to find the word it edits, and its packed word is decoded by control
 * kind, as slider limits or as choice layout. Table and record are only read.
 */
#include <algorithm>
#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/OptionSettingData.h"
#include "game/record/GameRecord.h"

namespace qm::dump {
namespace {

// The option word a row edits, as the game record numbers them (from 1).
int OptionWordOf(const COptionSettingData& row) {
    // The row holds a pointer, not a number, so the word is found by comparing addresses in the
    // global record. 0 can mean no match because words count from 1.
    for (int word = 1; word <= kOptionWordCount; ++word)
        if (row.setting == &g_GameRecord.OptionWord(word)) return word;
    return 0;
}

std::string Control(const COptionSettingData& row) {
    char text[96];
    switch (row.kind) {
        case kMusicVolumeControl: return "music volume 0-100";
        case kSeVolumeControl: return "effect volume 0-100";
        // The low byte is the top count and bits 16 to 23 the step: 0x000a0064 prints as slider
        // 0-100 step 10.
        case kSliderControl:
            // The slider takes its counts as at least 1.
            std::snprintf(text, sizeof text, "slider 0-%u step %u (word 0x%X)",
                          std::max(1u, row.packedWord & 0xff), std::max(1u, (row.packedWord >> 16) & 0xff),
                          row.packedWord);
            return text;
        case kChoiceControl: break;
        default: return "plain";
    }
    // Choices grow in a string of their own; the fixed buffer takes only the short suffix.
    std::string choices;
    for (std::size_t k = 0; k < row.choices.size(); ++k) {
        const int choice = static_cast<int>(k);
        choices += (k == 0 ? "" : "  ") + Cp932ToUtf8(row.choices[k]) + "=" + std::to_string(row.ChoiceValue(choice));
    }
    std::snprintf(text, sizeof text, " (%d a line%s)", row.ChoicesPerLine(),
                  (row.packedWord & kChoiceSecondCheckStyle) != 0 ? ", second style" : "");
    return choices + text;
}

}  // namespace

// Option rows: name, the option word each edits and its control (choices with
// the value each stores).
void PrintOptions(std::ostream& out) {
    for (std::size_t row = 0; row < g_OptionTable.size(); ++row) {
        const COptionSettingData& option = g_OptionTable[row];
        char head[32];
        std::snprintf(head, sizeof head, "%2zu %3d  ", row, option.id);
        const int optionWord = OptionWordOf(option);
        // Nine characters in each form, for words up to 99, so the controls line up.
        const std::string word = optionWord == 0 ? "word  -  " : (optionWord < 10 ? "word  " : "word ") +
                                                                   std::to_string(optionWord) + "  ";
        out << head << Column(option.name.empty() ? "-" : option.name, 18) << word << Control(option) << '\n';
    }
}

}  // namespace qm::dump
