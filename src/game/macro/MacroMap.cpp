#include "game/macro/MacroMap.h"

namespace qm {

namespace {

// No map: no battle, no hunted monster, no unit, nothing selected, the
// escape mode off and locked, never paused; every change is dropped.
class CNoMacroMap final : public CMacroMap {
public:
    std::int32_t BattleCounter() const override { return kNoBattleCounter; }
    std::int32_t HuntedMonstersOnMap() const override { return 0; }
    MacroUnit Unit(int) const override { return {}; }
    bool PerformAction(int, std::int32_t) override { return false; }
    void InflictStatus(int, std::int32_t, std::int32_t) override {}
    int SelectedSlot() const override { return -1; }
    void Select(int) override {}
    void SetZoom(double) override {}
    bool EscapeChangeBlocked() const override { return true; }
    std::int32_t EscapeMode() const override { return 0; }
    void SetEscapeMode(std::int32_t) override {}
    bool Paused() const override { return false; }
    void SetPaused(bool) override {}
};

CNoMacroMap g_noMap;
CMacroMap* g_linkedMap = nullptr;

}  // namespace

CMacroMap& MacroMap() { return g_linkedMap != nullptr ? *g_linkedMap : g_noMap; }

void SetMacroMap(CMacroMap* map) { g_linkedMap = map; }
CMacroMap* LinkedMacroMap() { return g_linkedMap; }

}  // namespace qm
