#pragma once
// The base of every on-screen window: a frame of 16 x 16 skin tiles that grows
// open over six frames and shrinks shut over seven, a position that glides
// towards a target, and a home position to glide back to. Content is drawn
// through the window-relative routines below, which place it in the interior,
// clip it there and hide it while the window is not fully open.
#include <cstdint>

#include "platform/Drawing.h"

namespace qm {

class CPlaneWindow {
public:
    static constexpr std::int32_t kOpenFrame = 6;
    static constexpr std::int32_t kLastClosingFrame = 13;

    CPlaneWindow() = default;
    virtual ~CPlaneWindow() = default;

    // Runs the animation backwards from the size drawn now; a closing window
    // ignores it.
    virtual void Close();
    // Steps the animation and the glide; nothing while inactive.
    virtual void Update();
    // The frame at its animated size, in `colour`, or in the window's own
    // colour for 0.
    virtual void Draw(Colour colour);
    virtual void MoveTo(std::int32_t x, std::int32_t y);
    virtual void RestartOpening();
    virtual void OpenNow();
    // Jumps there at once.
    virtual void SetPosition(std::int32_t x, std::int32_t y);
    virtual void ReturnHome();
    virtual void SetHome(std::int32_t x, std::int32_t y);

    // Rests at (x, y), which is also its target and home, and becomes active;
    // `startFrame` 0 plays the opening, kOpenFrame appears at once.
    void Setup(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
               std::int32_t startFrame = 0);

    struct Size {
        std::int32_t width, height;
    };
    Size GetAnimatedSize() const;

    std::int32_t frame = 0;  // 0..5 opening, 6 open, 7..13 closing
    std::uint8_t active = 0;
    double x = 0.0, y = 0.0;
    std::int32_t width = 0, height = 0;
    Colour colour = 0xffffffff;
    std::int32_t targetX = 0, targetY = 0;
    std::int32_t homeX = 0, homeY = 0;
};

// The nine-tile frame at a screen position.
void DrawWindowFrame(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, Colour colour);

// Window-relative drawing. Positions are relative to the interior origin, the
// window's position plus (16, 16); the interior runs from -8 to width - 24
// across and from -8 to height - 24 down.
inline constexpr int kWindowInteriorInset = 24;

// Text in the box from (x, y) to the interior's far corner; right-aligned text
// (TextFormat::Right) ends at width - 24 - x instead.
void DrawWindowText(const CPlaneWindow& window, int fontSlot, const char* text, int x, int y, Colour colour,
                    std::uint32_t format);
// One DrawWindowText per line, `spacing` pixels between lines.
void DrawWindowTextLines(const CPlaneWindow& window, int fontSlot, const char* text, int x, int y,
                         Colour colour, int spacing);
// A filled rectangle that grows and shrinks with the window.
void FillWindowRect(const CPlaneWindow& window, int x, int y, int w, int h, const CornerColours& colours);
// The same in one colour.
void FillWindowRect(const CPlaneWindow& window, int x, int y, int w, int h, Colour colour);
// A 2-pixel bar: the background over `width`, then the value's share of it.
void DrawWindowGauge(const CPlaneWindow& window, int x, int y, int width, std::int32_t value, std::int32_t max,
                     Colour background, Colour valueColour);
// Two values over one bar, the larger under the smaller.
void DrawWindowDualGauge(const CPlaneWindow& window, int x, int y, int width, std::int32_t valueA,
                         std::int32_t valueB, std::int32_t max, Colour background, Colour colourA,
                         Colour colourB);
// A 4-pixel line, drawn only while the window is fully open.
void DrawWindowLine(const CPlaneWindow& window, int x1, int y1, int x2, int y2, Colour colour);
// The same, its colour running from `from` at (x1, y1) to `to` at (x2, y2).
void DrawWindowLine(const CPlaneWindow& window, int x1, int y1, int x2, int y2, Colour from, Colour to);
// A texture rectangle at its own size.
void DrawWindowImage(const CPlaneWindow& window, TextureSlot texture, int flip, int srcX, int srcY, int srcW,
                     int srcH, int x, int y, Colour colour);

// A texture rectangle stretched over the destination rectangle; clipping
// takes the same share off the source.
void DrawWindowImageStretched(const CPlaneWindow& window, TextureSlot texture, int flip, int srcX, int srcY,
                              int srcW, int srcH, int x, int y, int w, int h, Colour colour);
// Text in the 8 x 12 bitmap font of the system sheet, drawn at double size:
// 16 pixels a character.
void DrawWindowBitmapText(const CPlaneWindow& window, const char* text, int x, int y);
// A 16 x 15 cell of the system sheet turned by `angle` radians about its
// centre, which lies at screen x `centreX` and 26 below the window's top (a
// slider's knob on its track). Drawn only while the window is fully open.
inline constexpr int kRotatedIconSourceY = 192;
inline constexpr int kRotatedIconWidth = 16, kRotatedIconHeight = 15;
inline constexpr int kRotatedIconY = 26;
void DrawWindowRotatedIcon(const CPlaneWindow& window, int sourceX, double centreX, double angle);
// Medal grade g's icon (1 bronze, 2 silver, 3 gold): the 24 x 24 cell of the
// system sheet at (64 + 24 x (g - 1), 0), drawn untinted with its top-left at
// (x, y) of the window. Any other grade draws nothing.
inline constexpr int kMedalIconSourceX = 64, kMedalIconSourceY = 0;
inline constexpr int kMedalIconSize = 24;
inline constexpr int kMedalIconGrades = 3;
void DrawMedalIcon(const CPlaneWindow& window, int grade, int x, int y);

}  // namespace qm
