#pragma once
// What the map draws over everything else: the chain banner, the event
// picture, the hover label, the clock panel, the notices, the entry, boss and
// escape banners, the pause text and the black fade of a map change.
#include <cstdint>

namespace qm {

class CMapMode;

// Alpha of the black over the screen while the entry timer runs: rises to
// full black at |t| = 16 and falls back to nothing at |t| = 32.
std::int32_t MapChangeFadeAlpha(std::int32_t entryTimer);

// A banner text at frame f of a banner of fade length F and duration D
// starting at x: whether it shows, its alpha and where the text stands.
struct BannerStep {
    bool shown = false;
    std::int32_t alpha = 0;
    std::int32_t x = 0;
};
BannerStep GetBannerStep(std::int32_t frame, std::int32_t fade, std::int32_t duration, std::int32_t x);

// How far right of its resting place the chain banner stands at counter k.
std::int32_t ChainBannerOffset(std::int32_t counter);

// The clock hand's turn in radians: a whole turn a day.
double ClockHandAngle(std::int32_t clock);

// The chain banner and the event picture, over the windows.
void DrawChainBanner(const CMapMode& map);
void DrawEventPicture(const CMapMode& map);
// The map's top layer: hover label, clock panel, notices, banners, pause.
void DrawMapTopLayer(CMapMode& map);
// The black of a map change, last of all.
void DrawMapChangeFade(const CMapMode& map);
// The tutorial's title as a banner at (0, 250), frame f of its 240.
void DrawTitleBanner(const char* text, std::int32_t frame);
// The maze hint of map 360 in the special-map window.
void DrawMazeHint(CMapMode& map);

}  // namespace qm
