#include "field/MapMode.h"

namespace qm {

CMapMode g_MapMode;

void ResetMapMode() { g_MapMode = CMapMode(); }

void CMapMode::Setup(int) {}

void CMapMode::EnterMap(std::int32_t target, std::int32_t) {
    areaNumber = target;
    macroStarted = 0;
}

void CMapMode::Update() {}

void CMapMode::Draw() {}

void LoadWeaponImage() {}

}  // namespace qm
