/*
 * Announces merit points twice for a party member whose unit is present: as a pop-up at the unit
 * and as a line in the unit log.
 */
#include "field/map/MapMerit.h"

#include <cstdio>

#include "battle/resolution/BattleMessage.h"
#include "field/map/MapMode.h"

namespace qm {

namespace {

constexpr std::uint32_t kMeritPopupColour = 0xff00ffff;
constexpr std::uint32_t kMeritLogColour = 0xff0080ff;

}  // namespace

void ShowMeritOnMap(int slot, std::int32_t points) {
    if (slot < 0 || slot >= kPartyUnitCount) return;
    const CMoveObj& unit = g_MapMode.Unit(slot);
    if (!g_MapMode.unitSeam->IsPresent(unit)) return;
    char text[32];
    // For 15 points the pop-up reads "_15" and the log line begins with "15pt".
    std::snprintf(text, sizeof text, "_%d", static_cast<int>(points));
    ShowUnitPopup(g_MapMode, unit, text, kMeritPopupColour);
    char line[64];
    std::snprintf(line, sizeof line, "%dpt の功績を積んだ！", static_cast<int>(points));
    AddUnitLog(g_MapMode, unit, line, kMeritLogColour, kMeritLogColour, -1);
}

}  // namespace qm
