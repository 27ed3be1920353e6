#include "game/catalogue/NameLists.h"

namespace qm {

std::array<CElement, kParamNameCount> g_ParamNameList;
std::array<CElement, kTraitCount> g_TraitNameList;

}  // namespace qm
