#pragma once
// The map the macros and schedules act on: the map mode's battle counter, its
// hunted monsters, the party's units, the selected unit, the zoom, the escape
// mode and the pause. While the map mode is not the running mode there is no
// map to act on: no battle, no hunted monster, no unit, and every change is
// dropped.
#include "game/macro/MacroMap.h"

namespace qm {

class CMapMode;

class CMapMacroMap final : public CMacroMap {
public:
    explicit CMapMacroMap(CMapMode& map) : map_(map) {}

    std::int32_t BattleCounter() const override;
    std::int32_t HuntedMonstersOnMap() const override;
    MacroUnit Unit(int slot) const override;

    bool PerformAction(int slot, std::int32_t action) override;
    void InflictStatus(int slot, std::int32_t status, std::int32_t duration) override;

    int SelectedSlot() const override;
    void Select(int slot) override;

    void SetZoom(double zoom) override;

    bool EscapeChangeBlocked() const override;
    std::int32_t EscapeMode() const override;
    void SetEscapeMode(std::int32_t mode) override;

    bool Paused() const override;
    void SetPaused(bool paused) override;

private:
    bool OnMap() const;

    CMapMode& map_;
};

// Links the macros to g_MapMode, which lives for the whole run (start-up).
void LinkMacroMap();

}  // namespace qm
