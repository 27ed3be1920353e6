/*
 * Runs a framed window's life and draws its frame and contents. Update advances one frame counter
 * through opening, rest and closing and glides the position towards its target, while the drawing
 * functions read counter, position and size without changing them. Content coordinates count from
 * a point 16 pixels inside the window's corner, and text, rectangles and images are clipped to the
 * interior before they reach the platform drawing calls. Close merely turns the counter round, so
 * Update has to keep running until it clears the active flag.
 */
#include "ui/PlaneWindow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr int kTile = 16;             // skin tile and frame edge size
constexpr int kInteriorOffset = 16;   // interior origin from the window's corner
// Minus 8 from an origin 16 pixels in lets content reach halfway into the frame edge.
constexpr int kInteriorStart = -8;    // first visible relative coordinate
constexpr Colour kHiddenContent = 0x00ffffff;

CornerColours Solid(Colour colour) { return {colour, colour, colour, colour}; }

// Without the skin picture a window is a plain pale panel with a dark rim, so
// the dark text written on it stays readable. Both take the window's colour.
constexpr Colour kPlainPanel = 0xffe8e0c8;
constexpr Colour kPlainRim = 0xff504838;

// Multiplies two colours channel by channel, alpha included, with 255 as one: white leaves the
// other colour unchanged, and 0xe8 with 0x80 gives 232 * 128 / 255 = 116.
Colour Modulated(Colour a, Colour b) {
    Colour result = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const Colour product = ((a >> shift) & 0xff) * ((b >> shift) & 0xff) / 255;
        result |= product << shift;
    }
    return result;
}

// The rim is a full rectangle with the panel laid over it two pixels in, so the order of the two
// fills matters.
void DrawPlainWindowFrame(int x, int y, int width, int height, Colour colour) {
    FillRectangle(x, y, x + width, y + height, Solid(Modulated(kPlainRim, colour)));
    FillRectangle(x + 2, y + 2, x + width - 2, y + height - 2, Solid(Modulated(kPlainPanel, colour)));
}

struct Point {
    int x, y;
};

// The position is cut to whole pixels just as Draw does for the frame, so frame and content move
// together during a glide.
Point InteriorOrigin(const CPlaneWindow& window) {
    return {static_cast<int>(window.x) + kInteriorOffset, static_cast<int>(window.y) + kInteriorOffset};
}

// These limits are relative to the interior origin and use the full size, not the animated one, so
// the layout stays the same while the window opens.
int InteriorRight(const CPlaneWindow& window) { return window.width - kWindowInteriorInset; }
int InteriorBottom(const CPlaneWindow& window) { return window.height - kWindowInteriorInset; }

// Text and images show from the first frame after the opening until the first closing frame.
bool ContentShown(const CPlaneWindow& window) {
    // There is no lower bound: opening frames pass too, and ContentColour makes their content
    // transparent.
    return window.active != 0 && window.frame <= CPlaneWindow::kOpenFrame + 1;
}

// While the window opens its content is laid out but invisible.
Colour ContentColour(const CPlaneWindow& window, Colour colour) {
    return window.frame < CPlaneWindow::kOpenFrame ? kHiddenContent : colour;
}

// A slot outside the table counts as height 0 instead of reading past its end.
int FontHeight(int slot) {
    return slot >= 0 && slot < kFontSlotCount ? g_Framework.fontSlots[static_cast<std::size_t>(slot)].height : 0;
}

// A span along one axis, clipped to the interior; the cuts say how much was
// taken off each end.
struct Span {
    int start, size;
    int leadCut = 0, trailCut = 0;

    // False when nothing is left.
    bool ClipTo(int limit) {
        // With start -20 and size 50, 12 pixels go: the span becomes start -8, size 38.
        if (start < kInteriorStart) {
            leadCut = kInteriorStart - start;
            size -= leadCut;
            start = kInteriorStart;
        }
        // Uses the start already corrected above. Carrying on with limit 20, there is room for 28
        // pixels, so the trailing cut is 10.
        if (size > limit - start) {
            trailCut = size - (limit - start);
            size -= trailCut;
        }
        // A span wholly outside ends up negative: start -30 and size 10 lose 22 and leave -12.
        return size >= 0;
    }
};

// Covers a quarter of the remaining distance a call, so a move from 0 to 100 goes 25, 43.75 and so
// on. Below one pixel it snaps to the target, which it would otherwise only creep towards.
double Glide(double position, std::int32_t target) {
    position += (target - position) * 0.25;
    return std::abs(target - position) < 1.0 ? target : position;
}

// A value above the maximum fills the gauge, and a maximum of zero or less counts as 1 to avoid
// dividing by zero. The 64-bit product cannot overflow. Width 200 with 30 of 80 gives 75.
int GaugeLength(int width, std::int32_t value, std::int32_t max) {
    const std::int64_t top = max > 0 ? max : 1;
    return static_cast<int>(std::int64_t{width} * std::min<std::int64_t>(value, top) / top);
}

}  // namespace

// Mirrors the counter so that closing starts from the size reached: a window at frame 2 goes to
// kLastClosingFrame - 2, for which GetAnimatedSize again finds step 2. Past kOpenFrame the counter
// is left alone, so a second call does not restart the closing.
void CPlaneWindow::Close() {
    if (frame <= kOpenFrame) frame = kLastClosingFrame - frame;
}

void CPlaneWindow::Update() {
    if (active == 0) return;
    // kOpenFrame is the resting frame: the counter stops there until Close moves it on.
    if (frame != kOpenFrame) ++frame;
    // Once inactive, the window neither moves nor draws, and the counter stands still.
    if (frame > kLastClosingFrame) active = 0;
    x = Glide(x, targetX);
    y = Glide(y, targetY);
}

// A colour of 0 stands for the window's own colour.
void CPlaneWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    const Size size = GetAnimatedSize();
    DrawWindowFrame(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), size.width, size.height,
                    drawColour != 0 ? drawColour : colour);
}

// Sets only the target; the following Update calls do the moving.
void CPlaneWindow::MoveTo(std::int32_t toX, std::int32_t toY) {
    targetX = toX;
    targetY = toY;
}

// Resets the counter but not the active flag, so a window that has finished closing stays unseen.
void CPlaneWindow::RestartOpening() { frame = 0; }

// Taking the larger value skips the rest of an opening but does not pull a closing window back
// open.
void CPlaneWindow::OpenNow() { frame = std::max(frame, kOpenFrame); }

// Jumps without a glide. The target has to move as well, or the next Update would start gliding
// back to the old one.
void CPlaneWindow::SetPosition(std::int32_t toX, std::int32_t toY) {
    MoveTo(toX, toY);
    x = toX;
    y = toY;
}

void CPlaneWindow::ReturnHome() { MoveTo(homeX, homeY); }

// The window glides to its new home from where it stands; it does not jump.
void CPlaneWindow::SetHome(std::int32_t toX, std::int32_t toY) {
    homeX = toX;
    homeY = toY;
    ReturnHome();
}

// Position, target and home start out equal, so the window opens in place. A start frame of 0
// plays the whole opening, and kOpenFrame shows the window at full size at once.
void CPlaneWindow::Setup(std::int32_t atX, std::int32_t atY, std::int32_t fullWidth, std::int32_t fullHeight,
                         std::int32_t startFrame) {
    x = atX;
    y = atY;
    targetX = homeX = atX;
    targetY = homeY = atY;
    width = fullWidth;
    height = fullHeight;
    colour = 0xffffffff;
    active = 1;
    frame = startFrame;
}

// Opening and closing pass through the same sizes, from 32 x 32 to the full size.
CPlaneWindow::Size CPlaneWindow::GetAnimatedSize() const {
    // Update can leave the counter one past the last closing frame, where the step would be
    // negative; the floor of 0 keeps the size from falling below the two corner tiles. Halfway
    // through, a width of 232 gives 32 + 200 / 2 = 132.
    const std::int32_t step = std::max(frame <= kOpenFrame ? frame : kLastClosingFrame - frame, 0);
    return {2 * kTile + (width - 2 * kTile) * step / kOpenFrame, 2 * kTile + (height - 2 * kTile) * step / kOpenFrame};
}

// Builds the frame from nine pieces: corners keep their size, edges stretch along one axis and the
// centre along both. One corner and two edges of the skin serve all sides through flips. At 32 x
// 32 the inner sizes are 0 and only the corners have any area.
void DrawWindowFrame(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height, Colour colour) {
    struct Tile {
        int srcX, srcY, flip;
        int x, y, w, h;
    };
    constexpr int V = kFlipVertical, H = kFlipHorizontal;
    const int innerW = width - 2 * kTile, innerH = height - 2 * kTile;
    const int right = x + width - kTile, bottom = y + height - kTile;
    // Skin: corner at (0, 0), top edge at (16, 0), left edge at (0, 16), centre at (16, 16).
    const Tile tiles[] = {
        {0, 0, 0, x, y, kTile, kTile},
        {0, kTile, 0, x, y + kTile, kTile, innerH},
        {0, 0, V, x, bottom, kTile, kTile},
        {kTile, 0, V, x + kTile, bottom, innerW, kTile},
        {0, 0, V | H, right, bottom, kTile, kTile},
        {0, kTile, H, right, y + kTile, kTile, innerH},
        {0, 0, H, right, y, kTile, kTile},
        {kTile, 0, 0, x + kTile, y, innerW, kTile},
        {kTile, kTile, 0, x + kTile, y + kTile, innerW, innerH},
    };
    const CornerColours colours = Solid(colour);
    for (const Tile& t : tiles) {
        // The first tile that cannot be drawn switches to the plain frame, which covers the whole
        // rectangle, so the remaining tiles are skipped.
        if (!DrawTextureRect(g_SystemTexture, t.flip, t.srcX, t.srcY, kTile, kTile, t.x, t.y, t.w, t.h, colours)) {
            DrawPlainWindowFrame(x, y, width, height, colour);
            return;
        }
    }
}

void DrawWindowText(const CPlaneWindow& window, int fontSlot, const char* text, int x, int y, Colour colour,
                    std::uint32_t format) {
    if (!ContentShown(window) || text == nullptr) return;
    const bool rightAligned = (format & TextFormat::Right) != 0;
    // For right-aligned text x is the distance from the interior's right limit: with a limit of
    // 200 and x 10 the box runs from -8 to 190.
    const int left = std::max(rightAligned ? kInteriorStart : x, kInteriorStart);
    const int right = rightAligned ? InteriorRight(window) - x : InteriorRight(window);
    int top = y;
    int bottom = InteriorBottom(window);
    if (top < kInteriorStart) {
        // A line that starts above the interior keeps its lower part in place.
        bottom = std::min(bottom, y + FontHeight(fontSlot));
        top = kInteriorStart;
        // With y -12 and a font height of 16 the box runs from -8 to 4. Aligning to the bottom
        // keeps the foot of the text at 4, where it would stand unclipped.
        format |= TextFormat::Bottom;
    }
    // Also drops a line scrolled completely above the interior, whose bottom is then no lower than
    // the top limit.
    if (right <= left || bottom <= top) return;
    const Point origin = InteriorOrigin(window);
    DrawString(fontSlot, origin.x + left, origin.y + top, right - left, bottom - top, text, format,
               ContentColour(window, colour));
}

void DrawWindowTextLines(const CPlaneWindow& window, int fontSlot, const char* text, int x, int y,
                         Colour colour, int spacing) {
    if (text == nullptr) return;
    const int pitch = FontHeight(fontSlot) + spacing;
    std::string_view rest = text;
    // Empty lines still advance by one pitch, and the loop ends at the piece that has no line
    // break after it.
    for (int lineY = y;; lineY += pitch) {
        const std::size_t end = rest.find('\n');
        // DrawWindowText needs a terminated string, which a view into the middle of the text is
        // not.
        const std::string line(rest.substr(0, end));
        DrawWindowText(window, fontSlot, line.c_str(), x, lineY, colour, TextFormat::Left);
        if (end == std::string_view::npos) return;
        rest.remove_prefix(end + 1);
    }
}

void FillWindowRect(const CPlaneWindow& window, int x, int y, int w, int h, const CornerColours& colours) {
    if (window.active == 0) return;
    // Clipping happens at full size, before the scaling below, so the cut does not depend on the
    // animation.
    Span across{x, w}, down{y, h};
    if (!across.ClipTo(InteriorRight(window)) || !down.ClipTo(InteriorBottom(window))) return;
    // Grows with the opening and shrinks with the closing; the last closing
    // frame would mirror it about the origin, so it is not drawn.
    const int scale = window.frame < CPlaneWindow::kOpenFrame ? window.frame : 12 - window.frame;
    if (scale < 0) return;
    const Point origin = InteriorOrigin(window);
    // Position and size both shrink towards the interior origin: at half scale, start 40 and size
    // 100 become 20 and 50.
    const int left = origin.x + across.start * scale / CPlaneWindow::kOpenFrame;
    const int top = origin.y + down.start * scale / CPlaneWindow::kOpenFrame;
    FillRectangle(left, top, left + across.size * scale / CPlaneWindow::kOpenFrame,
                  top + down.size * scale / CPlaneWindow::kOpenFrame, colours);
}

void FillWindowRect(const CPlaneWindow& window, int x, int y, int w, int h, Colour colour) {
    FillWindowRect(window, x, y, w, h, Solid(colour));
}

// The background goes first and the value bar over its left part.
void DrawWindowGauge(const CPlaneWindow& window, int x, int y, int width, std::int32_t value, std::int32_t max,
                     Colour background, Colour valueColour) {
    FillWindowRect(window, x, y, width, 2, background);
    FillWindowRect(window, x, y, GaugeLength(width, value, max), 2, valueColour);
}

void DrawWindowDualGauge(const CPlaneWindow& window, int x, int y, int width, std::int32_t valueA,
                         std::int32_t valueB, std::int32_t max, Colour background, Colour colourA,
                         Colour colourB) {
    // The longer bar is drawn first so that the shorter one stays visible on top. With width 200,
    // A 60 and B 90 of 100, B fills 180 pixels and A then covers the first 120. On a tie B covers
    // A.
    const bool aLarger = valueA >= valueB;
    FillWindowRect(window, x, y, width, 2, background);
    FillWindowRect(window, x, y, GaugeLength(width, aLarger ? valueA : valueB, max), 2,
                   aLarger ? colourA : colourB);
    FillWindowRect(window, x, y, GaugeLength(width, aLarger ? valueB : valueA, max), 2,
                   aLarger ? colourB : colourA);
}

void DrawWindowLine(const CPlaneWindow& window, int x1, int y1, int x2, int y2, Colour colour) {
    DrawWindowLine(window, x1, y1, x2, y2, colour, colour);
}

void DrawWindowLine(const CPlaneWindow& window, int x1, int y1, int x2, int y2, Colour from, Colour to) {
    // Lines are neither scaled nor clipped, so they wait until the window has its full size and
    // vanish as the closing goes on.
    if (window.active == 0 || window.frame < CPlaneWindow::kOpenFrame || window.frame > CPlaneWindow::kOpenFrame + 1)
        return;
    const Point origin = InteriorOrigin(window);
    DrawLine(origin.x + x1, origin.y + y1, origin.x + x2, origin.y + y2, 4.0, from, to);
}

void DrawWindowImage(const CPlaneWindow& window, TextureSlot texture, int flip, int srcX, int srcY, int srcW,
                     int srcH, int x, int y, Colour colour) {
    if (!ContentShown(window)) return;
    // The image is drawn at its source size, so each pixel cut here is one source pixel. With srcX
    // 64, width 32 and x -20, 12 pixels are lost: the source starts at 76, or still at 64 when
    // flipped horizontally, and is 20 wide either way.
    Span across{x, srcW}, down{y, srcH};
    if (!across.ClipTo(InteriorRight(window)) || !down.ClipTo(InteriorBottom(window))) return;
    // A flip puts the source's far side at the near edge, so the cuts swap sides.
    const int srcLeft = srcX + ((flip & kFlipHorizontal) != 0 ? across.trailCut : across.leadCut);
    const int srcTop = srcY + ((flip & kFlipVertical) != 0 ? down.trailCut : down.leadCut);
    const Point origin = InteriorOrigin(window);
    DrawTextureRect(texture, flip, srcLeft, srcTop, across.size, down.size, origin.x + across.start,
                    origin.y + down.start, across.size, down.size, Solid(ContentColour(window, colour)));
}

void DrawWindowImageStretched(const CPlaneWindow& window, TextureSlot texture, int flip, int srcX, int srcY,
                              int srcW, int srcH, int x, int y, int w, int h, Colour colour) {
    // The size check also protects the divisions by w and h in the share computation below.
    if (!ContentShown(window) || w <= 0 || h <= 0) return;
    Span across{x, w}, down{y, h};
    if (!across.ClipTo(InteriorRight(window)) || !down.ClipTo(InteriorBottom(window))) return;
    // The source loses the share of each cut; a flip swaps which end that is.
    const auto share = [](int cut, int srcSize, int dstSize) { return cut * srcSize / dstSize; };
    const bool flipX = (flip & kFlipHorizontal) != 0;
    const bool flipY = (flip & kFlipVertical) != 0;
    // Cuts are measured on the target and converted to source pixels: 6 pixels off an 8-pixel
    // source stretched to 16 take 3 source pixels, fractions dropped.
    const int cutLeft = share(flipX ? across.trailCut : across.leadCut, srcW, w);
    const int cutRight = share(flipX ? across.leadCut : across.trailCut, srcW, w);
    const int cutTop = share(flipY ? down.trailCut : down.leadCut, srcH, h);
    const int cutBottom = share(flipY ? down.leadCut : down.trailCut, srcH, h);
    const Point origin = InteriorOrigin(window);
    DrawTextureRect(texture, flip, srcX + cutLeft, srcY + cutTop, srcW - cutLeft - cutRight,
                    srcH - cutTop - cutBottom, origin.x + across.start - 0.5, origin.y + down.start - 0.5,
                    across.size + 0.5, down.size + 0.5, Solid(ContentColour(window, colour)));
}

void DrawWindowBitmapText(const CPlaneWindow& window, const char* text, int x, int y) {
    constexpr int kCellWidth = 8, kCellHeight = 12, kCellsPerRow = 32, kFontTop = 52;
    for (int i = 0; text[i] != '\0'; ++i) {
        // Unsigned, so that bytes from 0x80 up still give a cell index that is not negative.
        const auto c = static_cast<unsigned char>(text[i]);
        // The character code picks the cell, 32 to a row: 'A' is 65, so column 1 of row 2, at
        // source x 8 and y 52 + 24 = 76. Cells are drawn at double size, hence the step of 16.
        DrawWindowImageStretched(window, g_SystemTexture, 0, c % kCellsPerRow * kCellWidth,
                                 kFontTop + c / kCellsPerRow * kCellHeight, kCellWidth, kCellHeight, x + i * 16, y,
                                 kCellWidth * 2, kCellHeight * 2, 0xffffffff);
    }
}

// centreX is passed on as it is, not counted from the window, while the height follows the
// window's y. The icon is not clipped, so it shows only around the fully open frame.
void DrawWindowRotatedIcon(const CPlaneWindow& window, int sourceX, double centreX, double angle) {
    if (window.active == 0 || window.frame < CPlaneWindow::kOpenFrame || window.frame > CPlaneWindow::kOpenFrame + 1)
        return;
    DrawTextureRotated(g_SystemTexture, 0, sourceX, kRotatedIconSourceY, kRotatedIconWidth, kRotatedIconHeight,
                       Solid(0xffffffff), centreX, static_cast<int>(window.y) + kRotatedIconY, kRotatedIconWidth,
                       kRotatedIconHeight, angle);
}

// Grades count from 1 and their pictures lie side by side, so grade 3 is two cells right of the
// first. Any other grade draws nothing.
void DrawMedalIcon(const CPlaneWindow& window, int grade, int x, int y) {
    if (grade < 1 || grade > kMedalIconGrades) return;
    DrawWindowImage(window, g_SystemTexture, 0, kMedalIconSourceX + kMedalIconSize * (grade - 1), kMedalIconSourceY,
                    kMedalIconSize, kMedalIconSize, x, y, 0xffffffff);
}

}  // namespace qm
