// The map mode's frame drawing: the lights of a dark map, the two tile layers
// with the depth buffer letting upper tiles cover objects, the sky, the
// objects and the tint, then what lies over them (MapOverlays, MiniMap,
// MapBanners) and the map windows.
#include <cmath>
#include <cstdio>

#include "data/ChipTerrainTable.h"
#include "field/map/MapBanners.h"
#include "field/map/MapMode.h"
#include "field/map/MiniMap.h"
#include "game/record/GameRecord.h"
#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr std::uint32_t kPausedColour = 0xff808080;
constexpr std::uint32_t kLightBlend = 0x10002;   // additive, keeping the brighter
constexpr std::uint32_t kDarkBlend = 5;          // lit by the target's alpha
constexpr std::uint32_t kAlphaBlend = 0;
constexpr Colour kLightClear = 0x01ffffff;
constexpr float kLowerDepth = 0.995f;
static_assert(std::tuple_size_v<decltype(CTileLayerView::sheets)> == kMapChipSheetCount);
constexpr float kSkyDepth = 0.999f;
constexpr float kObjectDepth = 0.99f;
constexpr float kTintDepth = 0.105f;
constexpr std::int32_t kSpecialUpperMap = 559;
constexpr std::int32_t kMazeMap = 360;
constexpr std::int32_t kFirstPictureChip = 10000;

float UpperLayerDepth(std::uint32_t mapOption) {
    if ((mapOption & CMapMode::kUpperCoversAll) != 0) return 0.11f;
    if ((mapOption & CMapMode::kUpperUnderObjects) != 0) return 0.992f;
    if ((mapOption & CMapMode::kUpperOverMost) != 0) return 0.989f;
    return 0.85f;
}

// Hours away from noon: the day starts at 06:00, 300 ticks an hour.
double HoursFromNoon(std::int32_t clock) {
    const double hours = (clock % 7200) / 300.0 + 6.0;
    double d = std::fabs(12.0 - hours);
    if (d > 12.0) d = 24.0 - d;
    return d;
}

Colour SkyColour(double d) {
    if (d < 5.0) return 0xff0080ff;
    if (d < 6.0) {
        const double t = d - 5.0;
        return 0xff000000u | static_cast<Colour>(128.0 * t) << 16 | static_cast<Colour>(128 - static_cast<int>(64.0 * t)) << 8 |
               static_cast<Colour>(255 - static_cast<int>(255.0 * t));
    }
    if (d < 7.0) {
        const double u = d - 6.0;
        return 0xff000000u | static_cast<Colour>(128 - static_cast<int>(128.0 * u)) << 16 |
               static_cast<Colour>(64 - static_cast<int>(64.0 * u)) << 8 | static_cast<Colour>(64.0 * u);
    }
    return 0xff000040;
}

Colour Brightened(Colour colour) {
    Colour out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const Colour byte = colour >> shift & 0xff;
        out |= (byte >= 0xb0 ? 0xffu : byte + 0x40) << shift;
    }
    return out;
}

// Calls visit(sheet, cell, column, row) for each chip of a layer that the
// view shows, column by column, with its animation step applied.
template <typename Visit>
void ForEachVisibleChip(const CMapMode& map, std::int32_t layer, double originX, double originY, Visit&& visit) {
    const double side = 32.0 * map.zoom;
    const auto firstColumn = static_cast<std::int32_t>(originX / 32.0);
    const auto firstRow = static_cast<std::int32_t>(originY / 32.0);
    const auto endColumn = static_cast<std::int32_t>(kMapScreenWidth / side + firstColumn + 2);
    const auto endRow = static_cast<std::int32_t>(kMapScreenHeight / side + firstRow + 2);
    const std::int32_t cycle = map.mapFrameCounter / 32 % 3;
    for (std::int32_t tx = std::max(firstColumn, 0); tx < endColumn && tx < kMapSide; ++tx) {
        for (std::int32_t ty = std::max(firstRow, 0); ty < endRow && ty < kMapSide; ++ty) {
            std::int32_t chip = map.Tile(layer, tx, ty);
            if (layer == 1 && chip == 0) continue;  // the upper layer's empty cell
            if (chip < 0 || chip >= kChipCount) continue;
            chip += ChipSheetAnimationStep(chip / kChipsPerSheet) * cycle;
            if (chip >= kChipCount) continue;
            visit(chip / kChipsPerSheet, chip % kChipsPerSheet, tx, ty);
        }
    }
}

}  // namespace

void CMapMode::Draw() {
    double originX = 0.0, originY = 0.0;
    GetViewOrigin(originX, originY);
    const std::uint32_t baseColour = pauseFlag != 0 ? kPausedColour : 0xffffffff;
    const bool busy = IsBusy();
    if (blocksChanged != 0 && g_GameRecord.OptionWord(kMiniMapOption) != 0 && !busy) {
        RenderMiniMap(*this);
        blocksChanged = 0;
    }
    DrawLights(originX, originY);
    DrawTileLayers(originX, originY, baseColour);
    DrawSky();
    DrawObjects(originX, originY);
    DrawTint();
    DrawMapMarks(*this, originX, originY);
    DrawPopups(popups, originX, originY, zoom);
    DrawWindows();
    DrawChainBanner(*this);
    DrawEventPicture(*this);
    messageWindow.DrawText(g_GameRecord.OptionWord(kTextSpeedOption));
    // While the opening demonstration plays on the map, the map draws no top
    // layer (clock, banners, pause text, hover labels) and no fade of its own.
    if (g_GameRecord.OpeningDemoOnMap()) return;
    DrawMapTopLayer(*this);
    DrawMapChangeFade(*this);
}

void CMapMode::DrawLights(double originX, double originY) {
    if ((mapOption & kDarkMap) == 0) {
        SetBlendMode(tileBlendMode);
        return;
    }
    if ((mapOption & kClearBeforeLights) != 0) ClearScreen(kLightClear);
    SetBlendMode(kLightBlend);
    for (CMapObj* object : drawList) {
        if (object == nullptr) break;
        const auto radius = static_cast<std::int32_t>(object->lightRadius);
        if (radius <= 0) continue;
        double atX = 0.0, atY = 0.0;
        object->GetDrawPosition(atX, atY);
        const double side = radius * zoom;
        const Colour light = object->GetLightColour();
        DrawTextureRect(g_LightTexture, 0, 0, 0, 256, 256, (atX - originX) * zoom - side / 2,
                        (atY - originY) * zoom - side / 2, side, side, CornerColours{light, light, light, light});
    }
    SetBlendMode(kDarkBlend);
}

void CMapMode::DrawTileLayers(double originX, double originY, std::uint32_t baseColour) {
    SetZEnable(true);
    SetZFunc(DepthFunc::Always);
    g_Framework.VertexDepth = UpperLayerDepth(mapOption);
    if (!CopyTileLayersPicture(originX, originY, baseColour)) DrawTileLayersTileByTile(originX, originY, baseColour);
    SetZFunc(DepthFunc::LessEqual);
    g_Framework.VertexDepth = kLowerDepth;
}

void CMapMode::DrawTileLayersTileByTile(double originX, double originY, std::uint32_t baseColour) {
    if (areaNumber == kSpecialUpperMap)
        DrawSpecialUpperLayer(originX, originY);
    else
        DrawTileLayer(1, originX, originY, baseColour);
    SetZFunc(DepthFunc::LessEqual);
    g_Framework.VertexDepth = kLowerDepth;
    DrawTileLayer(0, originX, originY, baseColour);
}

void CMapMode::DrawTileLayer(std::int32_t layer, double originX, double originY, std::uint32_t colour) {
    const double side = 32.0 * zoom;
    const CornerColours corners{colour, colour, colour, colour};
    ForEachVisibleChip(*this, layer, originX, originY, [&](std::int32_t sheet, std::int32_t cell, std::int32_t tx, std::int32_t ty) {
        DrawTextureRect(mapChips[static_cast<std::size_t>(sheet)], 0, cell % 16 * 16, cell / 16 * 16, 16, 16,
                        tx * side - originX * zoom, ty * side - originY * zoom, side, side, corners);
    });
}

// The tile layers copied from their picture when the target holds only its
// clear and the view stood still since the last frame (the picture is made
// now if it does not hold the view yet). False when the caller draws the
// tiles instead: a moving view, something drawn before the tiles (a dark
// map's lights), or map 559's mixed upper layer.
bool CMapMode::CopyTileLayersPicture(double originX, double originY, std::uint32_t baseColour) {
    const CFramework& fw = g_Framework;
    Colour cleared = 0;
    if (!tileCache.enabled || areaNumber == kSpecialUpperMap || fw.device == nullptr || fw.renderWidth != 1024 ||
        fw.renderHeight != 768 || !fw.device->TargetUntouchedSinceClear(cleared))
        return false;
    CTileLayerView& view = tileCache.StartView();
    view.originX = originX;
    view.originY = originY;
    view.zoom = zoom;
    view.device = fw.device;
    view.textureGeneration = TextureCacheGeneration();
    for (std::size_t n = 0; n < mapChips.size(); ++n)
        view.sheets[n] = mapChips[n] != nullptr ? mapChips[n]->texture : 0;
    view.clearColour = cleared;
    view.colour = baseColour;
    view.upperDepth = fw.VertexDepth;
    view.state = fw.renderState;
    for (std::int32_t layer : {1, 0})
        ForEachVisibleChip(*this, layer, originX, originY,
                           [&](std::int32_t sheet, std::int32_t cell, std::int32_t tx, std::int32_t ty) {
                               view.cells.push_back(PackTileCell(layer, tx, ty, sheet * kChipsPerSheet + cell));
                           });
    switch (tileCache.Decide()) {
    case CTileLayerCache::Use::Direct: return false;
    case CTileLayerCache::Use::Render:
        if (!RenderTileLayersPicture(originX, originY, baseColour, cleared)) {
            tileCache.MarkReady(false);
            return false;
        }
        break;
    case CTileLayerCache::Use::Reuse: break;
    }
    const TextureSlot kept = tileCache.Picture();
    const bool copied = kept != nullptr && fw.device->CopyTargetFrom(kept->texture);
    tileCache.MarkReady(copied);
    return copied;
}

// The tile layers drawn into the picture as the frame would draw them: from
// the same clear, in the same state. The frame's target and state come back.
bool CMapMode::RenderTileLayersPicture(double originX, double originY, std::uint32_t baseColour, Colour cleared) {
    CFramework& fw = g_Framework;
    TextureSlot& tilesPicture = tileCache.Picture();
    CTextureRecord* const previousTarget = fw.renderTarget;
    const RenderState state = fw.renderState;
    const float depth = fw.VertexDepth;
    if (tilesPicture == nullptr || !SetRenderTexture(&tilesPicture)) return false;
    ClearScreen(cleared);
    DrawTileLayersTileByTile(originX, originY, baseColour);
    TextureSlot restore = previousTarget;
    SetRenderTexture(restore != nullptr ? &restore : nullptr);
    fw.renderState = state;
    fw.VertexDepth = depth;
    return true;
}

// Map 559's upper layer mixes map chips with 32-pixel cells of the opening
// demo's sheet, chip 10000 on; it takes no pause grey.
void CMapMode::DrawSpecialUpperLayer(double originX, double originY) {
    if (demoSheet == nullptr) LoadTexture("data_r\\otherimg\\op_demo", demoSheet, kPictureColourKey);
    const double side = 32.0 * zoom;
    const auto firstColumn = static_cast<std::int32_t>(originX / 32.0);
    const auto firstRow = static_cast<std::int32_t>(originY / 32.0);
    const auto endColumn = static_cast<std::int32_t>(kMapScreenWidth / side + firstColumn + 2);
    const auto endRow = static_cast<std::int32_t>(kMapScreenHeight / side + firstRow + 2);
    const std::int32_t cycle = mapFrameCounter / 32 % 3;
    for (std::int32_t tx = std::max(firstColumn, 0); tx < endColumn && tx < kMapSide; ++tx) {
        for (std::int32_t ty = std::max(firstRow, 0); ty < endRow && ty < kMapSide; ++ty) {
            std::int32_t chip = Tile(1, tx, ty);
            const double atX = tx * side - originX * zoom;
            const double atY = ty * side - originY * zoom;
            if (chip >= kFirstPictureChip) {
                const std::int32_t cell = chip - kFirstPictureChip;
                DrawTextureRect(demoSheet, 0, cell % 4 * 32, cell / 4 * 32, 32, 32, atX, atY, side, side);
                continue;
            }
            if (chip <= 0 || chip >= kChipCount) continue;
            chip += ChipSheetAnimationStep(chip / kChipsPerSheet) * cycle;
            if (chip >= kChipCount) continue;
            const std::int32_t cell = chip % kChipsPerSheet;
            DrawTextureRect(mapChips[static_cast<std::size_t>(chip / kChipsPerSheet)], 0, cell % 16 * 16,
                            cell / 16 * 16, 16, 16, atX, atY, side, side);
        }
    }
}

void CMapMode::DrawSky() {
    if ((mapOption & kSkyFill) == 0) return;
    g_Framework.VertexDepth = kSkyDepth;
    const Colour raw = SkyColour(HoursFromNoon(g_GameRecord.clock));
    const Colour bright = Brightened(raw);
    FillRectangle(0, 0, 1024, 768, CornerColours{raw, raw, bright, bright});
}

void CMapMode::DrawObjects(double originX, double originY) {
    const bool dark = (mapOption & kDarkMap) != 0;
    // A time-stopping action may ask for its own colour operation on the
    // objects (the frozen world drawn in negative) in place of the lit map's;
    // a dark map keeps its own, so that darkness hides the units all along.
    const std::uint32_t blend = dark ? kDarkBlend : objectBlendWord != 0 ? objectBlendWord : kAlphaBlend;
    SetBlendMode(blend);
    g_Framework.VertexDepth = kObjectDepth;
    if (!dark) {
        for (CMapObj* object : drawList) {
            if (object == nullptr) break;
            object->DrawShadow(originX, originY, zoom);
        }
    }
    for (CMapObj* object : drawList) {
        if (object == nullptr) break;
        object->Draw(originX, originY, zoom);
    }
    SetBlendMode(kAlphaBlend);
}

void CMapMode::DrawTint() {
    g_Framework.VertexDepth = kTintDepth;
    if (tintSet != 0)
        FillRectangle(0, 0, 1024, 768, CornerColours{screenTint[0], screenTint[1], screenTint[2], screenTint[3]});
    SetZEnable(false);
    g_Framework.VertexDepth = 1.0f;
}

void CMapMode::DrawWindows() {
    if (IsBusy()) return;
    paramWindow.DrawContents(*this);
    logWindow.DrawContents(*this);
    fieldWindow.DrawTexts();
    if (areaNumber == kMazeMap && partySkillFlags[3] != 0) DrawMazeHint(*this);
    if (shownValue != nullptr) {
        valueWindow.Draw(0);
        char text[16];
        std::snprintf(text, sizeof text, "%4d", static_cast<int>(*shownValue));
        DrawWindowBitmapText(valueWindow, text, 0, 0);
    }
    rareAlarm.Draw(0);
    if (g_GameRecord.OptionWord(kMiniMapOption) != 0) DrawMiniMap(*this, static_cast<std::int32_t>(paramWindow.y) - 248);
}

}  // namespace qm
