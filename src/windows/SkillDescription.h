#pragma once
// The generated description of a command skill (the same records serve as
// battle actions and as what usable items do): one level of the record
// written as help markup, line by line, into a help text. The help windows
// of skills and items show it under the entry's own text; the lines depend
// on the help-text mode (easy or detailed).
#include <cstdint>

#include "ui/HelpText.h"

namespace qm {

class CGameRecord;

// The level in the low 4 bits, the usable item (1..31, 0 none) in bits 8..15.
constexpr std::int32_t PackSkillLevel(std::int32_t level, std::int32_t useItem) {
    return (level & 0xf) | ((useItem & 0xff) << 8);
}

// Where and how the lines go: the help text, the entry they belong to,
// whether its links work, and the height past which the description is cut;
// then what the lines are written for: the help-text mode and the record
// whose knowledge decides the lines shown only to a player who has met
// their rule. The help windows leave both to the running game; the export
// gives its snapshot's, which the running game may have changed since.
struct SkillDescriptionTarget {
    CHelpText* text = nullptr;
    std::int32_t entryCode = -1;
    bool linksEnabled = true;
    std::int32_t limit = 0;
    bool easyMode = HelpEasyMode();
    const CGameRecord* record = nullptr;  // null: the running game's
};

// Describes command skill `skill` at the packed level from y `startY` down;
// `showCost` adds the cost and time line. Returns the y below the last line.
// A description that would pass the limit ends with "　　etc...".
std::int32_t FormatSkillDescription(const SkillDescriptionTarget& target, std::int32_t skill,
                                    std::int32_t packedLevel, std::int32_t startY, bool showCost);

// Only the effect lines of that level, with no heading, cost or reach line
// (the export writes those as table rows of its own). Returns the y below them.
std::int32_t FormatSkillEffects(const SkillDescriptionTarget& target, std::int32_t skill, std::int32_t packedLevel,
                                std::int32_t startY);

// The field-effect lines of a map option word, straight into the text at the
// pen (no limit); "視界制限" only with `showVision`.
void FormatFieldEffects(CHelpText& text, std::int32_t entryCode, std::uint32_t fieldMask, HelpPen& pen,
                        bool linksEnabled, bool showVision);

}  // namespace qm
