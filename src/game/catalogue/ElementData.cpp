/*
 * Defines the one shared element table, whose rows start as placeholders.
 */
#include "game/catalogue/ElementData.h"

namespace qm {

std::array<CElementData, kElementCount> g_ElementTable;

}  // namespace qm
