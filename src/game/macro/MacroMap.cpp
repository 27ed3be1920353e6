#include "game/macro/MacroMap.h"

namespace qm {

namespace {

CMacroMap g_noMap;
CMacroMap* g_linkedMap = nullptr;

}  // namespace

CMacroMap& MacroMap() { return g_linkedMap != nullptr ? *g_linkedMap : g_noMap; }

void SetMacroMap(CMacroMap* map) { g_linkedMap = map; }
CMacroMap* LinkedMacroMap() { return g_linkedMap; }

}  // namespace qm
