#pragma once
// The parameter an editor changes, named by the word the macro and schedule
// menus open it with. The word comes from a menu parameter, so a script or a
// damaged record may hand anything: the editor decodes it once, and only a
// word that names a parameter whose kind that editor edits is taken.
#include <cstdint>

namespace qm {

class CMacroFunction;

struct MacroParamTarget {
    std::int32_t owner = 0;     // a macro 0..9, or 10 + a schedule
    std::int32_t function = 0;  // the macro's command; 0 for a schedule
    bool firstParameter = false;

    bool IsSchedule() const;
    // The command, or the schedule, that holds the parameter.
    CMacroFunction& Holder() const;
    // The parameter itself, found afresh on each use.
    std::int64_t& Slot() const;
    // The kind of the parameter, from the holder's type row.
    std::int32_t Kind() const;
};

// The editor menu id of parameter kind `kind`; -1 for a kind edited by none.
std::int32_t MacroParamEditorMenu(std::int32_t kind);

// The target of `word`, when it names a macro command or a schedule and the
// kind of the parameter there is edited by menu `menuId`.
bool DecodeMacroParamWord(std::int32_t word, std::int32_t menuId, MacroParamTarget& target);

}  // namespace qm
