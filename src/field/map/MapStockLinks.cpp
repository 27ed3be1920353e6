#include "field/map/MapStockLinks.h"

#include <cstdint>

#include "field/map/MapMode.h"
#include "field/map/MapUnitSeam.h"
#include "game/record/Number.h"
#include "game/record/Stock.h"

namespace qm {

namespace {

// An expedition map: no village, and the map shown, not in the middle of a
// change of maps.
bool StockSeesExpeditionMap() {
    return !g_MapMode.IsBusy();
}

std::int32_t StockSeesCurrentMap() { return g_MapMode.areaNumber; }

// Map pixels, as every map object keeps them: the first member whose unit
// is placed (fallen or not), else the point the camera looks at.
void StockSeesPartyPosition(std::int32_t& x, std::int32_t& y) {
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        const CMoveObj& unit = g_MapMode.Unit(slot);
        if (!g_MapMode.unitSeam->IsPresent(unit)) continue;
        x = TruncatedToInt(unit.x);
        y = TruncatedToInt(unit.y);
        return;
    }
    x = TruncatedToInt(g_MapMode.cameraX);
    y = TruncatedToInt(g_MapMode.cameraY);
}

}  // namespace

void LinkStockToMap() {
    SetStockFieldLinks({
        .onExpeditionMap = &StockSeesExpeditionMap,
        .currentMap = &StockSeesCurrentMap,
        .partyPosition = &StockSeesPartyPosition,
    });
}

}  // namespace qm
