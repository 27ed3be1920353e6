#pragma once
// Two lists of plain named rows: the parameter names, which also title the
// basic-term help entries, and the names of the order-wide traits.
#include <array>

#include "ui/Element.h"

namespace qm {

inline constexpr int kParamNameCount = 96;
inline constexpr int kParamNameRows = 84;  // the named rows; the rest stay default rows
inline constexpr int kParameterKeyCount = 12;  // rows 0 to 11 name the parameter keys
inline constexpr int kTraitCount = 64;
inline constexpr int kTraitNameRows = 59;

// Row n names parameter key n (0 to 11) and titles basic-term help entry n.
extern std::array<CElement, kParamNameCount> g_ParamNameList;
// Row n names order-wide trait flag n.
extern std::array<CElement, kTraitCount> g_TraitNameList;

// The name of parameter key 0 to 11; null for any other number.
const char* ParameterKeyName(int key);

}  // namespace qm
