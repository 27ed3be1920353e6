#pragma once
// The map mode: one static object that loads whichever place is entered.
// (Stand-in until the field is built: it remembers the place, runs the game
// clock, keeps the map log and draws nothing.)
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Action.h"
#include "game/modes/Mode.h"

namespace qm {

struct MapLogLine {
    std::string text;  // CP932
    std::uint32_t colour = 0;
};

class CMapMode final : public CMode {
public:
    // Flag-word bit: the clock runs five ticks a frame.
    static constexpr std::uint32_t kFastTime = 0x10000000;
    static constexpr std::size_t kMapLogLines = 1024;

    void Setup(int flag);
    void EnterMap(std::int32_t target, std::int32_t entryArgument);
    void Update() override;
    void Draw() override;
    // Appends a line to the map log, dropping the oldest beyond 1024.
    void AddMapLog(std::string_view text, std::uint32_t colour);

    std::vector<std::unique_ptr<CAction>> runningActions;  // emptied by a new game
    std::uint8_t macroStarted = 0;  // a macro key started a macro on this map
    std::int32_t areaNumber = -1;
    std::uint32_t flagWord = 0;
    std::vector<MapLogLine> log;  // oldest first
};

extern CMapMode g_MapMode;

// The map mode as at program start: no place, no running actions (start-up
// and the test harness).
void ResetMapMode();

// Loads the battle units' weapon picture sheet.
void LoadWeaponImage();

}  // namespace qm
