#include "menus/maps/WorldMapMenu.h"

#include <algorithm>
#include <cmath>

#include "game/catalogue/AreaData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/TacticsSet.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr MapWindowRect kWorldWindow{16, 8, 992, 752};
constexpr MapViewOrigin kWorldOrigin{480, 360};
constexpr int kWorldLabelFont = 4;

constexpr std::int32_t kPickJobShift = 12, kPickRowShift = 20;
constexpr std::int32_t kPickFieldMask = 0xff;

constexpr Colour kVillageColour = 0xff8080ff;
constexpr Colour kFieldColour = 0xffff4040;
constexpr Colour kHoveredColour = 0xff80ff80;
constexpr Colour kRoadColour = 0xffff4000;
constexpr Colour kHoveredRoadColour = 0xff20ff20;
constexpr Colour kEdgeShade = 0xffffffb0;
constexpr int kEdgeDepth = 8;
constexpr int kMarkerSize = 32;
constexpr int kWorldMapFadeFrames = 8;

constexpr Colour kPictureClear = 0x01b08040;
constexpr Colour kCloudColour = 0xffb08040;
constexpr int kCloudSource = 256;
constexpr std::uint32_t kCloudBlend = 0x10002;
constexpr std::uint32_t kDemoBlend = 0x100000;
constexpr std::uint32_t kMapBlend = 5;

Colour Transparent(Colour colour) { return colour & 0x00ffffffu; }

CornerColours Corners(Colour topLeft, Colour topRight, Colour bottomLeft, Colour bottomRight) {
    return CornerColours{topLeft, topRight, bottomLeft, bottomRight};
}

int SlotHeight(int slot) {
    int width = 0, height = 0;
    return MeasureString(slot, "A", width, height) ? height : 0;
}

// Loads a picture of the data folder's otherimg, draws its map over the whole
// world picture and gives it back. The map is the picture's rectangle (0, 0)
// of the world picture's size: the opening's sheet keeps the title's logo,
// choices, arrows and markers beside and below it. A smaller picture is drawn
// whole.
void DrawPictureFile(const char* name, Colour key, std::uint32_t blend, Colour tint) {
    TextureSlot picture = nullptr;
    if (!LoadTexture(MakeDataPath(name).c_str(), picture, key)) return;
    SetBlendMode(blend);
    DrawTextureRect(picture, 0, 0, 0, std::min(picture->width, kWorldPictureWidth),
                    std::min(picture->height, kWorldPictureHeight), -0.5, -0.5, kWorldPictureWidth,
                    kWorldPictureHeight, CornerColours{tint, tint, tint, tint});
    ReleaseTexture(picture, nullptr);
}

// A cloud over every discovered region that has a name, its size by the
// region's cloud factor (a factor of 0 or less has no size to give).
void DrawClouds() {
    TextureSlot cloud = nullptr;
    if (!LoadTexture(MakeDataPath("otherimg\\map_cloud").c_str(), cloud, 0)) return;
    SetBlendMode(kCloudBlend);
    for (std::size_t i = 0; i < g_RegionTable.size(); ++i) {
        const CRegionData& region = g_RegionTable[i];
        if (region.name.empty() || g_GameRecord.regionFlags[i] == 0 || !(region.view.secondZoom > 0.0)) continue;
        const double side = kWorldPictureHeight / region.view.secondZoom;
        DrawTextureRect(cloud, 0, 0, 0, kCloudSource, kCloudSource, region.view.x - side / 2,
                        region.view.y - side / 2, side, side,
                        CornerColours{kCloudColour, kCloudColour, kCloudColour, kCloudColour});
    }
    ReleaseTexture(cloud, nullptr);
}

}  // namespace

bool BuildWorldPicture() {
    if (!CreateRenderTexture(g_MenuPictureTexture, kWorldPictureWidth, kWorldPictureHeight)) return false;
    // The frame driver may be drawing the scene under the menus into its
    // snapshot: the picture is drawn aside and that target given back.
    TextureSlot found = g_Framework.renderTarget;
    if (!SetRenderTexture(&g_MenuPictureTexture)) return false;
    g_MenuPictureReleasePending = true;
    ClearScreen(kPictureClear);
    DrawClouds();
    DrawPictureFile("otherimg\\op_demo", kPictureColourKey, kDemoBlend, 0xffffffff);
    DrawPictureFile("otherimg\\worldmap", 0, kMapBlend, 0xffffffff);
    SetBlendMode(0);
    SetRenderTexture(found != nullptr ? &found : nullptr);
    return true;
}

std::optional<MapEnemyPick> DecodeMapPick(std::int32_t param) {
    if ((param & kMapPickBit) == 0) return MapEnemyPick{};
    const std::int32_t job = (param >> kPickJobShift) & kPickFieldMask;
    const std::int32_t row = (param >> kPickRowShift) & kPickFieldMask;
    if (job >= kPlayerJobCount || row >= kTacticsSlotCount) return std::nullopt;
    return MapEnemyPick{job, row};
}

std::int32_t EncodeMapPick(MapEnemyPick pick) {
    if (pick.job < 0) return 0;
    return kMapPickBit | pick.job << kPickJobShift | pick.row << kPickRowShift;
}

std::int32_t CurrentMapRegion() {
    const std::int32_t place = CurrentMapPlace();
    if (place < 0 || place >= kPlaceCount) return -1;
    const std::int32_t region = g_AreaTable[static_cast<std::size_t>(place)].region;
    return region >= 0 && region < kRegionCount ? region : -1;
}

// ---- construction -------------------------------------------------------------

CWorldMapMenu::CWorldMapMenu(std::int32_t param) {
    // The world map takes no region: only the pick bits may be set.
    if ((param & ~(kMapPickBit | kPickFieldMask << kPickJobShift | kPickFieldMask << kPickRowShift)) != 0) {
        RefuseMenuParameter(*this);
        return;
    }
    if (!SetupMap(param)) return;
    AddRegionMarkers();
    LayOutMarkers();
}

bool CWorldMapMenu::SetupMap(std::int32_t param) {
    const std::optional<MapEnemyPick> pick = DecodeMapPick(param);
    if (!pick) {
        RefuseMenuParameter(*this);
        return false;
    }
    pick_ = *pick;
    const MapWindowRect rect = GetWindowRect();
    window_.Setup(rect.x, rect.y, rect.width, rect.height);
    hovered_ = -1;
    hoverFade = -1;
    currentMarker_ = -1;
    frameCount = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party) {
        if (member.inUse == 0 || member.playerJob == nullptr) continue;
        const JobPicture& picture = member.playerJob->picture;
        LoadCharacterSprite(partyMarker_, static_cast<std::uint32_t>(picture.cellWord), picture.number,
                            picture.originX, picture.originY);
        break;
    }
    valid_ = true;
    return true;
}

void CWorldMapMenu::AddRegionMarkers() {
    markers_.clear();
    for (std::size_t i = 0; i < g_RegionTable.size(); ++i) {
        CRegionData& region = g_RegionTable[i];
        MapMarker marker;
        marker.known = !region.name.empty() && g_GameRecord.regionFlags[i] != 0;
        marker.record = &region;
        marker.x = region.view.x;
        marker.y = region.view.y;
        marker.colour = region.village != 0 ? kVillageColour : kFieldColour;
        for (const std::int32_t neighbour : region.borders)
            if (neighbour >= 0 && neighbour < kRegionCount) marker.roads.push_back(neighbour);
        markers_.push_back(std::move(marker));
    }
    currentMarker_ = CurrentMapRegion();
}

void CWorldMapMenu::LayOutMarkers() {
    const double scale = GetViewScale();
    const MapViewOrigin origin = GetViewOrigin();
    for (MapMarker& marker : markers_) {
        marker.x = static_cast<std::int32_t>(std::trunc((marker.x - origin.x) * scale)) + InteriorWidth() / 2;
        marker.y = static_cast<std::int32_t>(std::trunc((marker.y - origin.y) * scale)) + InteriorHeight() / 2;
    }
}

// ---- the view -------------------------------------------------------------------

MapWindowRect CWorldMapMenu::GetWindowRect() const { return kWorldWindow; }
MapViewOrigin CWorldMapMenu::GetViewOrigin() const { return kWorldOrigin; }
double CWorldMapMenu::GetViewScale() const { return 1.0; }
int CWorldMapMenu::GetLabelFont() const { return kWorldLabelFont; }

void CWorldMapMenu::OnRegionChosen(std::int32_t index) {
    OpenMenu(this, kRegionMapMenuId, index | EncodeMapPick(pick_));
}

// ---- the frame ------------------------------------------------------------------

bool CWorldMapMenu::Update() {
    const bool focus = CMenuData::Update();
    if (!valid_) return focus;
    window_.Update();
    ++frameCount;
    if (!focus) return false;
    if (CloseOnCancel(*this)) return true;
    UpdateHover();
    if (FirstFrame(Button::Decide) && hovered_ >= 0) OnRegionChosen(hovered_);
    if (hovered_ >= 0)
        hoverFade = std::min(std::max(hoverFade, -1) + 1, kWorldMapFadeFrames);
    else
        --hoverFade;
    hoverFade = std::max(hoverFade, -kWorldMapFadeFrames - 1);
    return true;
}

// The first known marker under the pointer; a hover that begins from none
// plays the hover sound, one that moves straight to another marker does not.
void CWorldMapMenu::UpdateHover() {
    const std::int32_t before = hovered_;
    hovered_ = -1;
    const int left = static_cast<int>(window_.x), top = static_cast<int>(window_.y);
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const MapMarker& marker = markers_[i];
        if (!marker.known) continue;
        const int x0 = left + marker.x, y0 = top + marker.y;
        if (g_Input->IsMouseInRect(x0, x0 + kMarkerSize, y0, y0 + kMarkerSize)) {
            hovered_ = static_cast<std::int32_t>(i);
            break;
        }
    }
    if (hovered_ >= 0 && before < 0) PlayMenuSound(kSoundHover);
}

void CWorldMapMenu::Draw() {
    if (!valid_) return;
    const bool closing = state > 0;
    if (!closing && g_MenuPictureTexture == nullptr) BuildWorldPicture();
    window_.Draw(0);
    if (!closing) DrawPicture();
    DrawRoads();
    DrawMarkers();
    DrawPartyMarker();
    DrawHoverLabel();
}

// The part of the world picture the view shows, with light shades along the edges.
void CWorldMapMenu::DrawPicture() const {
    const double scale = GetViewScale();
    const MapViewOrigin origin = GetViewOrigin();
    const int iw = InteriorWidth(), ih = InteriorHeight();
    const auto sourceW = static_cast<int>(std::trunc(iw / scale));
    const auto sourceH = static_cast<int>(std::trunc(ih / scale));
    SetBlendMode(1);
    DrawWindowImageStretched(window_, g_MenuPictureTexture, 0, origin.x - sourceW / 2, origin.y - sourceH / 2,
                             sourceW, sourceH, 0, 0, iw, ih, 0xffffffff);
    SetBlendMode(0);
    const Colour solid = kEdgeShade, clear = Transparent(kEdgeShade);
    FillWindowRect(window_, 0, 0, iw, kEdgeDepth, Corners(solid, solid, clear, clear));
    FillWindowRect(window_, 0, 0, kEdgeDepth, ih, Corners(solid, clear, solid, clear));
    FillWindowRect(window_, 0, ih - kEdgeDepth, iw, kEdgeDepth, Corners(clear, clear, solid, solid));
    FillWindowRect(window_, iw - kEdgeDepth, 0, kEdgeDepth, ih, Corners(clear, solid, clear, solid));
}

// Every known marker's roads; a road fades out towards a marker not known.
// The hovered marker's roads are drawn again over the others.
void CWorldMapMenu::DrawRoads() const {
    const auto roadsOf = [this](const MapMarker& from, Colour colour) {
        for (const std::int32_t to : from.roads) {
            if (to < 0 || static_cast<std::size_t>(to) >= markers_.size()) continue;
            const MapMarker& end = markers_[static_cast<std::size_t>(to)];
            DrawWindowLine(window_, from.x, from.y, end.x, end.y, colour, end.known ? colour : Transparent(colour));
        }
    };
    for (const MapMarker& marker : markers_)
        if (marker.known) roadsOf(marker, kRoadColour);
    if (hovered_ >= 0) roadsOf(markers_[static_cast<std::size_t>(hovered_)], kHoveredRoadColour);
}

void CWorldMapMenu::DrawMarkers() const {
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const MapMarker& marker = markers_[i];
        if (!marker.known) continue;
        const Colour colour = static_cast<std::int32_t>(i) == hovered_ ? kHoveredColour : marker.colour;
        DrawWindowImage(window_, g_SystemTexture, 0, 0, (marker.icon + 2) * kMarkerSize, kMarkerSize, kMarkerSize,
                        marker.x - kMarkerSize / 2, marker.y - kMarkerSize / 2, colour);
    }
}

// The first member walks on the spot over the party's marker: frames 0, 1, 0, 2, 16 frames each.
void CWorldMapMenu::DrawPartyMarker() {
    if (currentMarker_ < 0 || static_cast<std::size_t>(currentMarker_) >= markers_.size()) return;
    if (window_.frame != CPlaneWindow::kOpenFrame || partyMarker_.spriteSheet == nullptr) return;
    const MapMarker& marker = markers_[static_cast<std::size_t>(currentMarker_)];
    const std::int32_t step = frameCount / 16 % 4;
    const std::int32_t frame = step == 1 ? 1 : step == 3 ? 2 : 0;
    const double x = window_.x + 16 + marker.x;
    const double y = window_.y + 16 + marker.y - 16;
    partyMarker_.DrawSprite(x, y, 1.0, frame, 1, 0xffffffff, 1.0, 1.0);
}

// The hovered marker's name slides in on a fading band, at the top of the map
// for a marker in its lower half and at the bottom for one in its upper half.
void CWorldMapMenu::DrawHoverLabel() const {
    if (hovered_ < 0) return;
    const MapMarker& marker = markers_[static_cast<std::size_t>(hovered_)];
    const std::int32_t c = std::max(hoverFade, 0);
    const std::uint32_t alpha = c < kWorldMapFadeFrames ? static_cast<std::uint32_t>(c * 255 / kWorldMapFadeFrames) : 255u;
    const int slide = c < kWorldMapFadeFrames ? 4 * c : 32;
    // Colour 0 would draw the text in its slot's own colour: a label not yet
    // faded in is not drawn at all.
    if (alpha == 0) return;
    const int font = GetLabelFont();
    const int fh = SlotHeight(font);
    const int iw = InteriorWidth(), ih = InteriorHeight();
    const int top = marker.y > ih / 2 ? 100 : ih - fh - 100;
    const Colour band = alpha << 24 | 0x40ff40u;
    FillWindowRect(window_, slide - 8, top + fh / 3, iw - 100, 2 * fh / 3 + 2,
                   Corners(band, Transparent(band), band, Transparent(band)));
    const char* name = marker.record != nullptr ? marker.record->GetText() : "";
    DrawWindowText(window_, font, name, slide + 3, top + 3, alpha << 24, TextFormat::Left);
    DrawWindowText(window_, font, name, slide, top, alpha << 24 | 0xffffffu, TextFormat::Left);
}

void CWorldMapMenu::Close() {
    if (valid_) window_.Close();
    CMenuData::Close();
}

}  // namespace qm
