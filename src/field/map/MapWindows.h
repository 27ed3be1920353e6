#pragma once
// The map's own windows: the party's parameters, the map log and the terrain
// under the pointer. The map mode lays them out and draws them each frame.
#include <cstdint>
#include <string>

#include "ui/HelpText.h"
#include "ui/PlaneWindow.h"

namespace qm {

class CMapMode;

// The party's names, HP and MP, one row of 30 pixels a member.
class CMapParamWindow : public CPlaneWindow {
public:
    void DrawContents(const CMapMode& map) const;
};

// The newest lines of the map log, as many as the log-line option asks.
class CMapLogWindow : public CPlaneWindow {
public:
    void DrawContents(const CMapMode& map) const;
};

// The terrain kind under the pointer with its attributes, and under it the
// map's own effects.
class CMapFieldWindow : public CPlaneWindow {
public:
    // Rebuilds the text only when the kind changes.
    void SetTerrainKind(std::int32_t kind);
    // Lists the effects of the map option word beside the terrain.
    void SetMapEffects(std::uint32_t mapOption);
    // The effects are drawn in red.
    void DrawTexts() const;

    std::int32_t shownKind = -1;
    CHelpText terrainText;
    CHelpText effectText;  // filled by the map change and the map option commands
};

// A party value as the parameter window writes it: whole below 100000, else
// its last five digits.
std::string FormatMapHp(std::int32_t value);
// The pulse colour of the MP gauge's pending part at a map frame.
std::uint32_t MapGaugePulseColour(std::int32_t mapFrame);

}  // namespace qm
