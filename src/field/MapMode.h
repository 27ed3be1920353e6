#pragma once
// The map mode: one static object that loads whichever place is entered.
// (Stand-in until the field is built: it remembers the place and draws nothing.)
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/Action.h"
#include "game/modes/Mode.h"

namespace qm {

class CMapMode final : public CMode {
public:
    void Setup(int flag);
    void EnterMap(std::int32_t target, std::int32_t entryArgument);
    void Update() override;
    void Draw() override;

    std::vector<std::unique_ptr<CAction>> runningActions;  // emptied by a new game
    std::uint8_t macroStarted = 0;  // a macro key started a macro on this map
    std::int32_t areaNumber = -1;
};

extern CMapMode g_MapMode;

// The map mode as at program start: no place, no running actions (start-up
// and the test harness).
void ResetMapMode();

// Loads the battle units' weapon picture sheet.
void LoadWeaponImage();

}  // namespace qm
