#include "field/map/MapMacroMap.h"

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/StatusData.h"
#include "game/modes/Mode.h"

namespace qm {

namespace {

CMapMacroMap g_MacroMapOnMapMode{g_MapMode};

bool IsMacroPartySlot(int slot) { return slot >= 0 && slot < kPartyUnitCount; }

}  // namespace

bool CMapMacroMap::OnMap() const { return g_CurrentMode == &map_; }

std::int32_t CMapMacroMap::BattleCounter() const { return OnMap() ? map_.battleCounter : kNoBattleCounter; }

// The hunted monsters are the enemies of a kind that a hunt names, standing
// on the map: one that has fallen, or not yet appeared, is not counted.
std::int32_t CMapMacroMap::HuntedMonstersOnMap() const {
    if (!OnMap()) return 0;
    std::int32_t count = 0;
    for (std::int32_t slot = kFirstEnemySlot; slot < kUnitSlotCount; ++slot) {
        const auto* enemy = dynamic_cast<const CEnemyObj*>(map_.unitTable[static_cast<std::size_t>(slot)]);
        if (enemy == nullptr || enemy->Record() == nullptr || enemy->Record()->rareEntry < 0) continue;
        if (enemy->IsPresent() && !enemy->IsDown(false)) ++count;
    }
    return count;
}

// On the map while active; a unit still appearing holds its place there.
MacroUnit CMapMacroMap::Unit(int slot) const {
    if (!OnMap() || !IsMacroPartySlot(slot)) return {};
    const CMoveObj& unit = map_.Unit(slot);
    const CBattleObj* battleUnit = unit.AsBattleObj();
    return {.placed = unit.active != 0,
            .mapIndex = battleUnit != nullptr ? battleUnit->appearCounter : -1,
            .exempt = (unit.abilityFlags & CBattleObj::kNeverDown) != 0,
            .maxHp = battleUnit != nullptr ? battleUnit->CompareMaxHp() : 0,
            .maxMp = battleUnit != nullptr ? battleUnit->CompareMaxMp() : 0};
}

bool CMapMacroMap::PerformAction(int slot, std::int32_t action) {
    if (!OnMap() || !IsMacroPartySlot(slot)) return false;
    CBattleObj* unit = map_.Unit(slot).AsBattleObj();
    return unit != nullptr && unit->ComputeEquipmentAction(map_, action);
}

void CMapMacroMap::InflictStatus(int slot, std::int32_t status, std::int32_t duration) {
    if (!OnMap() || !IsMacroPartySlot(slot) || status < 0 || status >= kStatusCount) return;
    CBattleObj* unit = map_.Unit(slot).AsBattleObj();
    if (unit == nullptr) return;
    const CStatusData& record = g_StatusTable[static_cast<std::size_t>(status)];
    unit->InflictStatus(map_, status, duration, record.power, record.thirdValue, false, true, false);
}

int CMapMacroMap::SelectedSlot() const {
    if (!OnMap()) return -1;
    for (int slot = 0; slot < kPartyUnitCount; ++slot)
        if (map_.selectedObject == &map_.Unit(slot)) return slot;
    return -1;
}

// As a click does: the new selection may act at once.
void CMapMacroMap::Select(int slot) {
    if (!OnMap()) return;
    map_.selectedObject = IsMacroPartySlot(slot) ? &map_.Unit(slot) : nullptr;
    map_.selectionLock = 0;
}

void CMapMacroMap::SetZoom(double zoom) {
    if (OnMap()) map_.zoom = zoom;
}

// The escape key's own test: not in a village, nor while a map change's fade
// holds the map.
bool CMapMacroMap::EscapeChangeBlocked() const {
    return !OnMap() || map_.IsBusy();
}

std::int32_t CMapMacroMap::EscapeMode() const { return OnMap() ? map_.slideCounter : 0; }

void CMapMacroMap::SetEscapeMode(std::int32_t mode) {
    if (OnMap()) map_.slideCounter = mode;
}

bool CMapMacroMap::Paused() const { return OnMap() && map_.pauseFlag != 0; }

void CMapMacroMap::SetPaused(bool paused) {
    if (OnMap()) map_.pauseFlag = paused ? 1 : 0;
}

void LinkMacroMap() { SetMacroMap(&g_MacroMapOnMapMode); }

}  // namespace qm
