// What the map draws over everything else: the chain banner, the event
// picture, the hover label, the clock panel, the notices, the entry, boss and
// escape banners, the pause text and the black fade of a map change.
#include "field/map/MapBanners.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "game/catalogue/AreaData.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"
#include "platform/Drawing.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr Colour kWhite = 0xffffffff;
constexpr Colour kBlack = 0xff000000;
constexpr std::int32_t kDayTicks = 7200;

// One banner of the banner table.
struct BannerStyle {
    // The text starts at x and slides right; y is the top of the text, and the band is placed from
    // it by bandOffset.
    std::int32_t x, y;
    std::int32_t bandOffset, bandHeight;
    // Frames of the fade in and again of the fade out, and also the pixels the text slides during
    // each.
    std::int32_t fade;
    // Used as a mask over the faded white, so its alpha byte must be ff for the fade to come
    // through.
    Colour band;
    bool centred;
    std::int32_t duration;
    // A negative slot draws the band without text.
    int fontSlot;
};

constexpr BannerStyle kEntryBanner{0, 160, 40, 25, 60, 0xff40ff40, false, 240, 4};
constexpr BannerStyle kBossFirstLine{0, 250, 15, 20, 20, 0xffff4040, false, 180, 5};
constexpr BannerStyle kBossName{0, 300, 40, 25, 20, 0xffff4040, true, 170, 4};
constexpr BannerStyle kBossLastLine{800, 380, 15, 20, 20, 0xffff4040, false, 160, 5};
constexpr BannerStyle kEscapeBanner{200, 120, 10, 10, 32, 0xffffff40, false, 64, 1};
// The tutorial's title: the entry banner's look, lower down in blue.
constexpr BannerStyle kTitleBanner{0, 250, 40, 25, 60, 0xff4080ff, false, 240, 4};

// Draws one frame of a banner: the band across the whole screen width, then the text's shadow,
// then the text. The frame must stay below style.duration, because GetBannerStep checks only the
// lower end.
void DrawBanner(const char* text, const BannerStyle& style, std::int32_t frame) {
    const BannerStep step = GetBannerStep(frame, style.fade, style.duration, style.x);
    if (!step.shown) return;
    // The band is at most half opaque: with a step alpha of 255 the masked white becomes 0x7f and
    // the style's red, green and blue.
    const Colour band = ((static_cast<Colour>(step.alpha / 2) << 24) | 0xffffffu) & style.band;
    FillRectangle(0, style.y + style.bandOffset, 1024, style.y + style.bandOffset + style.bandHeight,
                  CornerColours{band, band, band, band});
    // Colour 0 would be the slot's own colour: a text faded out is left out.
    if (style.fontSlot < 0 || step.alpha / 2 == 0) return;
    const std::uint32_t format = style.centred ? TextFormat::Centre : TextFormat::Left;
    // The width keeps a centred text in the middle of the screen at rest: the boss name, with x 0
    // and fade 20, rests at 20 in a box 984 wide, whose middle is 512.
    const int boxWidth = 2 * (512 - style.fade);
    DrawString(style.fontSlot, step.x + 4, style.y + 4, boxWidth, -1, text, format,
               static_cast<Colour>(step.alpha / 2) << 24);
    DrawString(style.fontSlot, step.x, style.y, boxWidth, -1, text, format,
               static_cast<Colour>(step.alpha) << 24 | 0xffffffu);
}

// Null when the map's area number lies outside the table, so callers must test it.
const CAreaData* CurrentArea(const CMapMode& map) {
    if (map.areaNumber < 0 || map.areaNumber >= kPlaceCount) return nullptr;
    return &g_AreaTable[static_cast<std::size_t>(map.areaNumber)];
}

const char* CurrentRegionName(const CMapMode& map) {
    const CAreaData* area = CurrentArea(map);
    if (area == nullptr || area->region < 0 || area->region >= kRegionCount) return "";
    return g_RegionTable[static_cast<std::size_t>(area->region)].GetText();
}

void DrawClockPanel(const CMapMode& map) {
    FillRectangle(84, 44, 412, 80, CornerColours{0x80000000, 0x80000000, 0x80000000, 0x80000000});
    DrawTextureRect(g_SystemTexture, 0, 96, 128, 128, 128, 20, 20, 128, 128);
    DrawTextureRect(g_SystemTexture, 0, 224, 128, 8, 8, 148, 76, 256, 8);
    DrawTextureRect(g_SystemTexture, 0, 232, 128, 8, 8, 404, 76, 8, 8);
    const int month = GetMonth(g_GameRecord.clock);
    // The month pictures lie four to a row, 24 pixels apart: month value 5 is taken from column 1
    // of the second row, at (24, 232).
    DrawTextureRect(g_SystemTexture, 0, 24 * (month % 4), 208 + 24 * (month / 4), 24, 24, 72, 72, 24, 24);
    // The point (84, 84) is the middle of the 128-pixel face drawn at (20, 20), and the hand must
    // be drawn after the face to lie over it.
    DrawTextureRotated(g_SystemTexture, 0, 225, 137, 6, 110, CornerColours{}, 84, 84, 6, 110,
                       ClockHandAngle(g_GameRecord.clock));
    DrawString(3, 144, 44, -1, -1, CurrentRegionName(map), TextFormat::Left, kWhite);
    if (const CAreaData* area = CurrentArea(map)) {
        const std::string place = std::string("‐") + area->GetText() + "‐";
        DrawString(3, 0, 60, 400, -1, place.c_str(), TextFormat::Right, kWhite);
    }
}

// Shows three lines that start 20 frames apart on one counter. A negative counter, no boss, or a
// boss object that is not a CMoveObj draws nothing.
void DrawBossBanners(const CMapMode& map) {
    if (map.bossBannerCounter < 0 || map.bossObject == nullptr) return;
    const auto* boss = dynamic_cast<const CMoveObj*>(map.bossObject);
    if (boss == nullptr) return;
    const std::int32_t kind = map.unitSeam->EnemyRecordKind(*boss);
    const char* first = kind >= 4 && kind <= 6 ? "ボスモンスター" : "討伐モンスター";
    const std::int32_t n = map.bossBannerCounter;
    // The upper bound is needed because a banner past its duration would get a negative alpha.
    // Before its start the frame is below 1 and GetBannerStep hides the line. The three lines end
    // at counts 200, 210 and 220.
    if (n - 20 < kBossFirstLine.duration) DrawBanner(first, kBossFirstLine, n - 20);
    if (n - 40 < kBossName.duration) DrawBanner(map.unitSeam->GetName(*boss).c_str(), kBossName, n - 40);
    if (n - 60 < kBossLastLine.duration) DrawBanner("出現！", kBossLastLine, n - 60);
}

void DrawPauseText() {
    static constexpr const char* kPause = "P　A　U　S　E";
    DrawString(1, 2, 362, 1024, -1, kPause, TextFormat::Centre, kBlack);
    DrawString(1, 0, 360, 1024, -1, kPause, TextFormat::Centre, kWhite);
    // The click hints are left out while a tutorial exists.
    if (g_Tutorial != nullptr) return;
    DrawString(2, 834, 568, -1, -1, "Shift - 味方のみクリック", TextFormat::Left, 0xffeeeeee);
    DrawString(2, 834, 588, -1, -1, "Ctrl - 敵のみクリック", TextFormat::Left, 0xffeeeeee);
}

}  // namespace

// The sign of the timer does not matter. At 8 or -8 the alpha is 8 * 255 / 16 = 127, at 16 it is
// 255, and at 0 or beyond 32 there is no black.
std::int32_t MapChangeFadeAlpha(std::int32_t entryTimer) {
    const std::int32_t t = std::abs(entryTimer);
    if (t == 0 || t > 32) return 0;
    return (16 - std::abs(t - 16)) * 255 / 16;
}

// Slides and fades in, rests, then slides on in the same direction while fading out. With fade 60,
// duration 240 and x 0, frame 30 gives alpha 127 at 30, frames 60 to 179 rest at 60, and frame 210
// gives alpha 127 at 90. The pieces join without a jump: frame 180 still stands at 60.
BannerStep GetBannerStep(std::int32_t frame, std::int32_t fade, std::int32_t duration, std::int32_t x) {
    if (frame < 1) return {};
    if (frame < fade) return {true, 255 * frame / fade, x + frame};
    if (frame < duration - fade) return {true, 255, x + fade};
    return {true, 255 * (duration - frame) / fade, x + 2 * fade - duration + frame};
}

// Comes in from the right at 16 pixels a frame, rests from 16 to 95 and leaves at 8 a frame. Count
// 0 gives 256, more than the 220 pixels between the resting place at 804 and the screen edge, so
// the banner starts out of sight; count 128 gives 256 again.
std::int32_t ChainBannerOffset(std::int32_t counter) {
    if (counter < 16) return (16 - counter) * 16;
    if (counter < 96) return 0;
    return counter * 8 - 768;
}

// The remainder drops whole days before the division: 1800 ticks into a day give a quarter turn.
double ClockHandAngle(std::int32_t clock) {
    return 2.0 * std::numbers::pi * static_cast<double>(clock % kDayTicks) / kDayTicks;
}

void DrawChainBanner(const CMapMode& map) {
    const std::int32_t k = map.chainBannerCounter;
    if (k < 0) return;
    // With the option set the banner follows the parameter window, 312 pixels above its y;
    // otherwise it has a fixed height.
    const std::int32_t top = g_GameRecord.OptionWord(kMiniMapOption) != 0
                                 ? static_cast<std::int32_t>(map.paramWindow.y) - 248 - 64
                                 : 550;
    const std::int32_t left = 804 + ChainBannerOffset(k);
    FillRectangle(left, top, 1024, top + 50, CornerColours{0xb0ff4000, 0xb0ff4000, 0xb0ff4000, 0xb0ff4000});
    // The count and "Chain !!" right-aligned as one line, so that they meet
    // whatever the font's spacing.
    char text[48];
    std::snprintf(text, sizeof text, "%d　Chain !!　", static_cast<int>(map.defeatChain));
    int textWidth = 0, textHeight = 0;
    MeasureString(6, text, textWidth, textHeight);
    const int textY = top + (50 - textHeight) / 2;
    // Right-aligned against the band's right end, which slides with it; the
    // count may reach left of the band.
    const int width = 1024 + ChainBannerOffset(k);
    DrawString(6, 2, textY + 2, width, -1, text, TextFormat::Right, 0x80000000);
    DrawString(6, 0, textY, width, -1, text, TextFormat::Right, 0xffffd000);
}

// A counter of 0 means no picture. The alpha depends on the counter's distance from 0, reaching
// 255 at 16, so 8 and -8 both give 127; the sign matters only for the plain picture below.
void DrawEventPicture(const CMapMode& map) {
    const CMapPicture& picture = map.picture;
    const std::int32_t e = picture.frameCounter;
    if (e == 0) return;
    const std::int32_t a = std::abs(e) < 16 ? 255 * std::abs(e) / 16 : 255;
    const Colour colour = static_cast<Colour>(a) << 24 | 0xffffffu;
    const CornerColours corners{colour, colour, colour, colour};
    // The mask keeps the index at 0 or 1, the two slots between which pictures change.
    const TextureSlot shown = picture.textures[static_cast<std::size_t>(picture.current & 1)];
    if (picture.mapPicture != 0) {
        // A larger scale takes a smaller square of the sheet for the same 512 pixels on screen:
        // scale 2 shows 256 by 256 of it.
        const auto side = static_cast<int>(512.0 / picture.scale);
        DrawTextureRect(shown, 0, static_cast<int>(picture.sourceX), static_cast<int>(picture.sourceY), side, side,
                        256, 78, 512, 512, corners);
        // The route on it, from the same sheet.
        DrawMapArrow(picture.arrow, shown);
        DrawMapMarker(picture.marker, shown, map.mapFrameCounter);
        return;
    }
    // A plain picture stands at its own size in the middle of the screen.
    const auto drawPicture = [](TextureSlot slot, const CornerColours& tint) {
        if (slot == nullptr) return;
        DrawTextureRect(slot, 0, 0, 0, slot->width, slot->height, (1024 - slot->width) / 2,
                        (768 - slot->height) / 2, slot->width, slot->height, tint);
    };
    // During the first 15 positive frames the other slot's picture goes underneath, so that the
    // new one fades in over it.
    if (e > 0 && e < 16) drawPicture(picture.textures[static_cast<std::size_t>((picture.current + 1) & 1)], {});
    drawPicture(shown, corners);
}

void DrawMapTopLayer(CMapMode& map) {
    map.objectInfoWindow.Draw(0);
    // The hovered object is labelled only if it has a label; otherwise the selected object takes
    // its place, if there is one.
    CMapObj* labelled = map.hoveredObject != nullptr && map.hoveredObject->HasHoverLabel() ? map.hoveredObject
                                                                                          : map.selectedObject;
    if (labelled != nullptr) labelled->DrawHoverLabel(map, map.objectInfoWindow);
    DrawClockPanel(map);
    for (const auto& notice : map.itemGetWindows) notice->Draw(0xffffffff);
    const std::int32_t s = map.arrivalCountdown;
    // The bounds turn counts 2 to 241 into frames 0 to 239, inside the banner's duration of 240.
    if (s >= 2 && s < 242) DrawBanner(CurrentRegionName(map), kEntryBanner, s - 2);
    DrawBossBanners(map);
    if (const std::int32_t v = map.slideCounter; v != 0) {
        // Positive counts stop at frame 32, where this banner is fully opaque, so it stays up
        // however long they run. Counts -32 to -1 become frames 32 to 63, the fade out.
        const std::int32_t f = v > 0 ? std::min(v, 32) : v + 64;
        if (f < 64) DrawBanner("Escape Mode", kEscapeBanner, f);
    }
    if (map.pauseFlag != 0) DrawPauseText();
}

void DrawTitleBanner(const char* text, std::int32_t frame) { DrawBanner(text, kTitleBanner, frame); }

void DrawMapChangeFade(const CMapMode& map) {
    const std::int32_t alpha = MapChangeFadeAlpha(map.entryTimer);
    if (alpha == 0) return;
    const Colour black = static_cast<Colour>(alpha) << 24;
    FillRectangle(0, 0, 1024, 768, CornerColours{black, black, black, black});
}

// The window itself is drawn whenever this is called, but the text only while the window is active
// and at frame 6 or 7.
void DrawMazeHint(CMapMode& map) {
    CPlaneWindow& window = map.valueWindow;
    window.Draw(0);
    if (window.active == 0 || window.frame > 7 || window.frame < 6) return;
    const int x = static_cast<int>(window.x);
    const int y = static_cast<int>(window.y);
    // Measures the text first so that the number follows directly after it, whatever the font's
    // widths.
    const auto textThenNumber = [&](int atX, int atY, const char* text, int number) {
        DrawString(0, atX, atY, -1, -1, text, TextFormat::Left, kWhite);
        int width = 0, height = 0;
        MeasureString(0, text, width, height);
        char digits[16];
        std::snprintf(digits, sizeof digits, "%d", number);
        DrawString(0, atX + width, atY, -1, -1, digits, TextFormat::Left, kWhite);
    };
    DrawString(0, x + 16, y + 16, -1, -1, "入り口から", TextFormat::Left, kWhite);
    textThenNumber(x + 26, y + 46, "北に", 16 - g_GameRecord.eventVariables[65]);
    // Column 6 is the entrance's: 4 reads as 2 to the west, 9 as 3 to the east, and 6 itself as 0
    // for both directions.
    const int f = g_GameRecord.eventVariables[64];
    if (f < 6)
        textThenNumber(x + 26, y + 71, "西に", 6 - f);
    else if (f > 6)
        textThenNumber(x + 26, y + 71, "東に", f - 6);
    else
        textThenNumber(x + 26, y + 71, "東西に", 0);
}

}  // namespace qm
