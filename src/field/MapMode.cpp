/*
 * Keeps the entered place and a bounded message log in one global map mode, whose update advances
 * the game record's clock.
 */
#include "field/MapMode.h"

#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"

namespace qm {

CMapMode g_MapMode;

void ResetMapMode() { g_MapMode = CMapMode(); }

void CMapMode::Setup(int) {}

void CMapMode::EnterMap(std::int32_t target, std::int32_t) {
    areaNumber = target;
    macroStarted = 0;
}

void CMapMode::Update() { AdvanceClock(g_GameRecord); }

void CMapMode::AddMapLog(std::string_view text, std::uint32_t colour) {
    // Dropping the oldest line before the push holds the log at kMapLogLines.
    if (log.size() >= kMapLogLines) log.erase(log.begin());
    log.push_back({std::string(text), colour});
}

void CMapMode::Draw() {}

void LoadWeaponImage() {}

}  // namespace qm
