#pragma once
// The opening demo: the village's story in sixteen pages over the valley map,
// with markers and arrows showing where the trouble spreads. It lasts 96
// seconds; then, or at a left click, the title follows.
#include <array>
#include <cstdint>

#include "game/modes/Mode.h"
#include "platform/GraphicsDevice.h"

namespace qm {

inline constexpr int kDemoPageFrames = 360;
inline constexpr int kDemoPageCount = 16;
inline constexpr int kDemoFrames = kDemoPageFrames * kDemoPageCount;

// A place marker on the map: it flashes in, animates, and can fade out.
struct CMapMarker {
    std::int32_t x = 0, y = 0;
    std::int32_t pictureRow = 0;  // y of its three animation cells in the sheet
    std::int32_t counter = -1;    // -1 hidden; below -1 fading out towards -1
    std::int32_t fadeLength = 32;
};

// An arrow that runs from a start point towards a target, leaving dots behind.
struct CMapArrow {
    std::int32_t startX = 0, startY = 0;
    double x = 0, y = 0;
    double stepX = 0, stepY = 0;
    double angle = 0;            // radians, from the start towards the target
    std::uint32_t colour = 0;    // RGB
    std::int32_t counter = -1;   // -1 hidden; below -1 fading out towards -1
    std::int32_t duration = 32;  // frames of movement
    std::int32_t fadeLength = 32;  // frames of the fade-out
};

// The map markers and arrows are shared with the map mode's map display.
// Placing a marker ends a running tutorial.
void SetMapMarker(CMapMarker& marker, int kind, int x, int y);
void DrawMapMarker(const CMapMarker& marker, TextureSlot sheet, int time);
// White turning blue, then fading out, as the counter climbs from -n to 0;
// opaque white while shown.
Colour MapArrowTrailColour(int counter, int length);
void StartMapArrow(CMapArrow& arrow, int fromX, int fromY, std::uint32_t colour, int toX, int toY);
void SetMapArrow(CMapArrow& arrow, int toX, int toY);
void DrawMapArrow(const CMapArrow& arrow, TextureSlot sheet);

// Track 35, or 40 once a new game has made its picture.
int OpeningMusicTrack();

class COPDemoMode final : public CMode {
public:
    COPDemoMode();
    void Update() override;
    void Draw() override;

    std::int32_t Counter() const { return counter_; }
    const std::array<CMapMarker, 2>& Markers() const { return markers_; }
    const std::array<CMapArrow, 6>& Arrows() const { return arrows_; }

private:
    void RunPageEvent(int page);
    void StartArrowBurst(int page, int offset);
    void AdvanceMarkersAndArrows();
    void DrawPageText() const;

    CModePicture sheet_{"otherimg\\op_demo"};
    std::array<CMapMarker, 2> markers_{};
    std::array<CMapArrow, 6> arrows_{};
    std::int32_t counter_ = 0;
    CCharacterSheets characters_;
};

}  // namespace qm
