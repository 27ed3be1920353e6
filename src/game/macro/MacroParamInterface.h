#pragma once
// How each kind of macro or schedule parameter is shown and chosen: one shared
// interface object per kind knows the text of a value, the editor menu that
// chooses it and, for list kinds, the choices with their values.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ui/Element.h"

namespace qm {

// A choice that stands for a number: minutes for the time list, a percentage
// (with kRatioBelow for "less than") for the ratio list.
class CParamElement final : public CElement {
public:
    CParamElement(const char* rowText, std::int32_t rowId, std::int32_t choiceValue)
        : CElement(rowText, rowId), value(choiceValue) {}

    std::int32_t value = 0;
};

inline constexpr int kTimeChoiceCount = 12;
inline constexpr int kRatioChoiceCount = 21;
inline constexpr std::int32_t kRatioNotChosen = -1;
inline constexpr std::int32_t kRatioBelow = 0x100;  // the choice is "below the percentage"
// The first tactics entries of the HP and MP ratio conditions.
inline constexpr int kHpRatioTactics = 56;
inline constexpr int kMpRatioTactics = 76;

// The choices of a list kind. `elements` holds every choice, by id (a stored
// value is an index into it); `offered` the ids the editor offers, in order.
struct MacroChoiceList {
    std::span<const CElement* const> elements;
    std::vector<std::int32_t> offered;
};

class CMPInterface {
public:
    virtual ~CMPInterface() = default;

    // The text that shows `value`. Points into static storage; a built text
    // (members, statuses) stays valid until the next call on this object.
    virtual const char* GetValueText(std::int64_t value) const;
    // Opens the kind's editor on the menu root with `argument`.
    virtual void OpenChooser(std::int32_t argument) const;
    // No choices unless the kind has a list.
    virtual MacroChoiceList GetChoiceList() const { return {}; }
    // Choice `index` of the whole list; the placeholder row outside it.
    const CElement& GetChoice(std::int64_t index) const;

protected:
    virtual std::int32_t EditorMenuId() const;
};

// The interface of parameter kind `kind` (MacroData.h), never null: kinds
// without one get a "nothing" interface.
const CMPInterface& GetMacroParamInterface(std::int32_t kind);

// The lists the conditions read.
std::span<const CParamElement> TimeChoices();
std::span<const CParamElement> RatioChoices();

}  // namespace qm
