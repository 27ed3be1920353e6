/*
 * Holds the two name tables and looks up a parameter key's name after checking its range.
 */
#include "game/catalogue/NameLists.h"

namespace qm {

std::array<CElement, kParamNameCount> g_ParamNameList;
std::array<CElement, kTraitCount> g_TraitNameList;

const char* ParameterKeyName(int key) {
    return key >= 0 && key < kParameterKeyCount ? g_ParamNameList[static_cast<std::size_t>(key)].GetText() : nullptr;
}

}  // namespace qm
