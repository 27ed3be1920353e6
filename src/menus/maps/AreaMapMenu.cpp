/*
 * Shows one place as a scaled plan with its exits and lets a click on an exit move the plan to the
 * place beyond. SetupPlace is the hub: the constructor and a clicked exit both go through it, and
 * it picks the live map or the private copy as source_, sizes the plan, finds the exits and paints
 * texture_. After that Update tests the mouse against the stored exits_, and Draw works from the
 * stored plan, texture and hover state. The texture has to be created before SetupPlace runs, and
 * a plan_.cell of 0 means there is no plan.
 */
#include "menus/maps/AreaMapMenu.h"

#include <algorithm>

#include "field/map/MapMode.h"
#include "field/map/MiniMap.h"
#include "game/catalogue/AreaData.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/Text.h"
#include "ui/HelpText.h"

namespace qm {

namespace {

constexpr std::int32_t kMapX = 10, kMapY = 75, kMapWidth = 720, kMapHeight = 690;
constexpr std::int32_t kAreaMapTitleHeight = 70;
constexpr std::int32_t kWideTitleWidth = 1004, kShortTitleWidth = 480;
constexpr std::int32_t kAreaMapButtonWidth = 240, kAreaMapButtonHeight = 56, kAreaMapButtonY = 712;
constexpr std::int32_t kPlanTextureSide = 512;  // the plan's longer side, whatever the place's size
constexpr std::int32_t kPlanAreaWidth = 688, kPlanAreaHeight = 658;  // the plan window's interior
constexpr std::int32_t kMapPixelsPerCell = 32;
constexpr std::int32_t kExitBox = 32;
constexpr std::int32_t kExitIcon = 1;
constexpr std::int32_t kLabelFont = 5;
constexpr std::int32_t kLabelBandWidth = 620;
constexpr std::int32_t kHoverFadeFrames = 8;
constexpr const char* kUnknownName = " ? ? ? ";

// Static because button_ keeps a pointer to the row for as long as the menu uses it.
CElement& RegionMapButtonRow() {
    static CElement row{"地域図を開く", 0};
    return row;
}

const CAreaData* PlaceRecord(std::int32_t place) {
    return place >= 0 && place < kPlaceCount ? &g_AreaTable[static_cast<std::size_t>(place)] : nullptr;
}

// Gives -1 both for a place outside the table and for a place whose region is out of range, so
// callers need only test the sign.
std::int32_t RegionOfPlace(std::int32_t place) {
    const CAreaData* area = PlaceRecord(place);
    return area != nullptr && area->region >= 0 && area->region < kRegionCount ? area->region : -1;
}

// An index outside the table reads as 0, the same as a flag that is not set, so ids from the
// records can be passed without a check.
std::uint8_t Flag(const auto& flags, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < flags.size() ? flags[static_cast<std::size_t>(index)] : 0;
}

// The first member in the party, -1 for an empty party.
std::int32_t FirstMember() {
    for (std::size_t slot = 0; slot < g_GameRecord.party.size(); ++slot)
        if (g_GameRecord.party[slot].inUse != 0) return static_cast<std::int32_t>(slot);
    return -1;
}

}  // namespace

// The low 16 bits are the place and bit 16 is the main menu flag: 0x10005 gives place 5 with
// fromMainMenu true, and 5 gives the same place without it. Higher bits are ignored.
std::optional<AreaMapParam> DecodeAreaMapParam(std::int32_t param) {
    const std::int32_t place = param & 0xffff;
    if (place >= kPlaceCount) return std::nullopt;
    return AreaMapParam{place, (param & kAreaMapFromMainMenu) != 0};
}

// The integer division rounds the cell down, so the longer side never exceeds the texture. A place
// of 100 by 60 cells, if kMapSide allows it, gets cells of 512 / 100 = 5 pixels, a plan of 500 by
// 300, and offsets of (688 - 500) / 2 = 94 and (658 - 300) / 2 = 179.
AreaPlan LayOutAreaPlan(std::int32_t width, std::int32_t height) {
    if (width <= 0 || height <= 0) return {};
    AreaPlan plan;
    plan.width = std::min(width, kMapSide);
    plan.height = std::min(height, kMapSide);
    plan.cell = kPlanTextureSide / std::max(plan.width, plan.height);
    plan.offsetX = (kPlanAreaWidth - plan.cell * plan.width) / 2;
    plan.offsetY = (kPlanAreaHeight - plan.cell * plan.height) / 2;
    return plan;
}

CAreaMapMenu::CAreaMapMenu(std::int32_t param) {
    const std::optional<AreaMapParam> decoded = DecodeAreaMapParam(param);
    if (!decoded) {
        RefuseMenuParameter(*this);
        return;
    }
    fromMainMenu_ = decoded->fromMainMenu;
    mapWindow_.Setup(kMapX, kMapY, kMapWidth, kMapHeight);
    CreateRenderTexture(texture_, kPlanTextureSide, kPlanTextureSide);
    if (fromMainMenu_) {
        buttonWindow_.Setup(kMapX + kMapWidth - kAreaMapButtonWidth, kAreaMapButtonY, kAreaMapButtonWidth, kAreaMapButtonHeight);
        button_.element = &RegionMapButtonRow();
        button_.x = 0;
        button_.y = -4;
        button_.width = 200;
        titleWindow_.Setup(kMapX, kMapY - kAreaMapTitleHeight, kWideTitleWidth, kAreaMapTitleHeight);
        // The panel keeps the region of the place the menu was opened for; SetupPlace does not
        // touch it when an exit moves the plan, because exits can be followed only within one
        // region.
        panel_.region = RegionOfPlace(decoded->place);
        if (panel_.region >= 0) SetupAreaPanel(panel_, -1, -1);
    } else {
        titleWindow_.Setup(kMapX, kMapY - kAreaMapTitleHeight, kShortTitleWidth, kAreaMapTitleHeight);
    }
    // Comes last because SetupPlace paints into texture_, which must exist by then.
    SetupPlace(decoded->place);
}

CAreaMapMenu::~CAreaMapMenu() { ReleaseTexture(texture_, nullptr); }

// Another place's map goes into a map object of the menu's own, made once:
// loading it draws for the grass it may leave out, so the game's random
// state is kept aside and put back, and the copy spawns no enemies.
CMapMode* CAreaMapMenu::LoadOtherPlace(std::int32_t place) {
    if (mapCopy_ == nullptr) {
        mapCopy_ = std::make_unique<CMapMode>();
        mapCopy_->Setup(false);
    }
    const DsfmtState kept = g_Input != nullptr ? g_Input->random : DsfmtState{};
    mapCopy_->areaNumber = place;
    mapCopy_->ClearMap();
    mapCopy_->LoadMapData(place, 0, false);
    if (g_Input != nullptr) g_Input->random = kept;
    return mapCopy_.get();
}

// Runs again for each place the plan moves to, so it first resets the hover and the party. Only
// the branch for the current place sets the party again, which keeps it off the plans of other
// places.
void CAreaMapMenu::SetupPlace(std::int32_t place) {
    area_ = place;
    hovered_ = -1;
    partyX_ = -1.0;
    partyMember_ = -1;
    // The current place is read from the live map without loading anything; any other place goes
    // through the menu's own copy, so the live map stays as it is.
    if (place == g_MapMode.areaNumber) {
        source_ = &g_MapMode;
        partyX_ = g_MapMode.cameraX;
        partyY_ = g_MapMode.cameraY;
        partyMember_ = FirstMember();
    } else {
        source_ = LoadOtherPlace(place);
    }
    // A map whose file did not load keeps the size of whatever was there
    // before: it has no plan and no exits.
    plan_ = source_->MapFileRead() ? LayOutAreaPlan(source_->width, source_->height) : AreaPlan{};
    // Cleared before the early return, so that a place without a plan does not keep the exits of
    // the one shown before.
    exits_.fill(AreaMapExit{});
    if (plan_.cell <= 0) return;
    FindExits(*source_);
    DrawAreaMap(texture_, plan_.width, plan_.height, plan_.cell, false, place, *source_);
}

// An exit shows when its route was found and may be taken from here; it
// names the place it leads to in this region, or the region beyond.
void CAreaMapMenu::FindExits(CMapMode& source) {
    const CAreaData* here = PlaceRecord(area_);
    if (here == nullptr) return;
    for (std::int32_t k = 0; k < kExitCount; ++k) {
        const std::optional<LinkEnd> end = here->FindLink(k);
        // A slot without a link, or with a link id outside the table, leaves its exit unknown, and
        // an unknown exit is neither drawn nor hovered.
        if (!end || end->linkId < 0 || end->linkId >= kAreaLinkSlotCount) continue;
        const AreaLink& link = g_AreaLinkTable[static_cast<std::size_t>(end->linkId)];
        if (Flag(g_GameRecord.mapFlags, end->linkId) == 0) continue;
        // A one-way link can be taken only from its areaA side, so seen from the other end it is
        // no exit.
        if (link.oneWay != 0 && link.areaA != area_) continue;
        const CMapObj& point = source.MovePoint(k);
        AreaMapExit& exit = exits_[static_cast<std::size_t>(k)];
        exit.known = true;
        exit.farPlace = end->area;
        // The point is in map pixels, 32 to a cell, and 16 is half the icon, so the result is the
        // icon's left edge. With cells of 5 pixels and an offset of 94, a point at x = 320 gives
        // 320 * 5 / 32 + 94 - 16 = 128.
        exit.x = static_cast<std::int32_t>(point.x * plan_.cell / kMapPixelsPerCell + plan_.offsetX - 16);
        exit.y = static_cast<std::int32_t>(point.y * plan_.cell / kMapPixelsPerCell + plan_.offsetY - 16);
        exit.name = kUnknownName;
        exit.colour = kUnknown;
        const std::int32_t farRegion = RegionOfPlace(end->area);
        // An unseen place of this region keeps the unknown name and grey set above, and so does a
        // region whose flag is not set. The colour is more than looks: UpdateExitHover reads it to
        // decide whether the exit can be followed.
        if (farRegion >= 0 && farRegion == here->region) {
            if (Flag(g_GameRecord.placeSeenFlags, end->area) != 0) {
                exit.name = PlaceRecord(end->area)->GetText();
                exit.colour = kPlaceOfRegion;
            }
        } else if (farRegion >= 0 && Flag(g_GameRecord.regionFlags, farRegion) != 0) {
            exit.name = g_RegionTable[static_cast<std::size_t>(farRegion)].GetText();
            exit.colour = kOtherRegion;
        }
    }
}

bool CAreaMapMenu::Update() {
    const bool focus = CMenuData::Update();
    titleWindow_.Update();
    mapWindow_.Update();
    buttonWindow_.Update();
    UpdateAreaPanel(panel_, focus && state == 0);
    if (!focus || state != 0) return false;
    ++frameCount_;
    if (CloseOnCancel(*this)) return true;
    if (fromMainMenu_ && button_.CheckClick(buttonWindow_, true)) {
        OpenRegionMaps();
        return true;
    }
    UpdateExitHover();
    return true;
}

// The world map with the region map of the current place over it take this
// menu's place.
void CAreaMapMenu::OpenRegionMaps() {
    OpenMenu(this, kWorldMapMenuId, 0);
    // Uses the place the party is in and not area_, since the plan may have moved to another place
    // by now.
    const std::int32_t region = RegionOfPlace(CurrentMapPlace());
    if (region >= 0) OpenMenu(this, kRegionMapMenuId, region);
    Close();
}

void CAreaMapMenu::UpdateExitHover() {
    const std::int32_t before = hovered_;
    hovered_ = -1;
    // Exit positions are relative to the window's interior, which begins 16 pixels inside its
    // corner, while the mouse test needs the window's own position added.
    const std::int32_t left = static_cast<std::int32_t>(mapWindow_.x) + 16;
    const std::int32_t top = static_cast<std::int32_t>(mapWindow_.y) + 16;
    for (std::int32_t k = 0; k < kExitCount; ++k) {
        const AreaMapExit& exit = exits_[static_cast<std::size_t>(k)];
        if (!exit.known) continue;
        if (!g_Input->IsMouseInRect(left + exit.x, left + exit.x + kExitBox, top + exit.y, top + exit.y + kExitBox))
            continue;
        hovered_ = k;
        break;
    }
    // The sound plays only on going from no exit to an exit; passing straight from one exit to
    // another is silent.
    if (hovered_ >= 0 && before < 0) PlayMenuSound(kSoundHover);
    if (hovered_ >= 0)
        hoverFade_ = std::min(std::max(hoverFade_, -1) + 1, kHoverFadeFrames);
    else
        hoverFade_ = std::max(hoverFade_ - 1, -1);
    if (hovered_ < 0 || !FirstFrame(Button::Decide)) return;
    const AreaMapExit& chosen = exits_[static_cast<std::size_t>(hovered_)];
    if (chosen.colour != kPlaceOfRegion) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    PlayMenuSound(kSoundDecide);
    // The place number is passed by value, which matters because SetupPlace refills exits_, the
    // array that chosen refers to.
    SetupPlace(chosen.farPlace);
}

void CAreaMapMenu::Draw() {
    titleWindow_.Draw(0);
    if (const CAreaData* area = PlaceRecord(area_); area != nullptr)
        DrawWindowText(titleWindow_, kLabelFont, area->GetText(), 0, 0, 0, TextFormat::Left);
    mapWindow_.Draw(0);
    // Only the part of the square texture that the plan covers is copied: 500 by 300 pixels for
    // the 100 by 60 place.
    if (plan_.cell > 0)
        DrawWindowImage(mapWindow_, texture_, 0, 0, 0, plan_.cell * plan_.width, plan_.cell * plan_.height,
                        plan_.offsetX, plan_.offsetY, 0xffffffff);
    DrawExits();
    DrawParty();
    DrawHoverLabel();
    DrawAreaPanel(panel_, titleWindow_);
    if (fromMainMenu_) {
        buttonWindow_.Draw(0);
        button_.Draw(buttonWindow_, 0);  // its hover box and its row
    }
}

void CAreaMapMenu::DrawExits() const {
    for (const AreaMapExit& exit : exits_)
        if (exit.known)
            DrawWindowImage(mapWindow_, g_SystemTexture, 0, 0, (kExitIcon + 2) * 32, 32, 32, exit.x, exit.y,
                            exit.colour);
}

// The first member walks on the spot where the view is centred.
void CAreaMapMenu::DrawParty() const {
    if (partyX_ < 0.0 || partyMember_ < 0 || source_ == nullptr || plan_.cell <= 0) return;
    // The unit is drawn at absolute coordinates and not through the window, so it waits until the
    // window's frame is kOpenFrame.
    if (mapWindow_.frame != CPlaneWindow::kOpenFrame) return;
    CMoveObj* unit = source_->unitTable[static_cast<std::size_t>(partyMember_)];
    if (unit == nullptr || unit->active == 0) return;
    const std::int32_t step = (frameCount_ / 16) % 4;
    // Steps 0 to 3 show frames 0, 1, 0, 2, each for 16 counts, so the walk repeats every 64.
    // frameCount_ advances only while the menu has the focus, so the sprite stands still under
    // another menu.
    const std::int32_t walkFrame = step == 1 ? 1 : (step == 3 ? 2 : 0);
    const double x = mapWindow_.x + 16 + plan_.offsetX + partyX_ * plan_.cell / kMapPixelsPerCell;
    const double y = mapWindow_.y + 16 + plan_.offsetY + partyY_ * plan_.cell / kMapPixelsPerCell;
    unit->DrawSprite(x, y, 1.0, walkFrame, 1, 0xffffffff, 1.0, 1.0);
}

// The hovered exit's name slides in over a band that fades to the right, at
// the foot of the plan for an exit in its upper part, else at its head.
void CAreaMapMenu::DrawHoverLabel() const {
    if (hovered_ < 0 || hoverFade_ < 0) return;
    const AreaMapExit& exit = exits_[static_cast<std::size_t>(hovered_)];
    const std::int32_t c = hoverFade_;
    // At count 4 the alpha is 4 * 255 / 8 = 127 and the slide 16 pixels; from count 8 on they rest
    // at 255 and 32.
    const std::uint32_t alpha = c < kHoverFadeFrames ? static_cast<std::uint32_t>(c * 255 / kHoverFadeFrames) : 255u;
    const std::int32_t slide = c < kHoverFadeFrames ? 4 * c : 32;
    // Colour 0 would be the font's own, drawn whole: nothing shows yet.
    if (alpha == 0) return;
    const std::int32_t fh = HelpFontHeight(kLabelFont);
    const std::int32_t top = exit.y < 346 ? 590 - fh : 100;
    const Colour band = alpha << 24 | 0x40ff40u;
    FillWindowRect(mapWindow_, slide - 8, top + fh / 3, kLabelBandWidth, 2 * fh / 3 + 2,
                   CornerColours{band, 0x0040ff40u, band, 0x0040ff40u});
    // The dark copy is drawn first, 3 pixels right and down, so that the white text lies over it
    // as over a shadow.
    DrawWindowText(mapWindow_, kLabelFont, exit.name, slide + 3, top + 3, alpha << 24, TextFormat::Left);
    DrawWindowText(mapWindow_, kLabelFont, exit.name, slide, top, alpha << 24 | 0xffffffu, TextFormat::Left);
}

void CAreaMapMenu::Close() {
    // The list was opened only if the constructor found a valid region, so the same test guards
    // closing it.
    if (panel_.region >= 0) panel_.list.Close();
    titleWindow_.Close();
    mapWindow_.Close();
    buttonWindow_.Close();
    CMenuData::Close();
}

}  // namespace qm
