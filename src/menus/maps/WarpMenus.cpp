/*
 * Runs the warp map and the notice shown over it when a region is first registered. Both menus
 * take a region index, and DecodeWarpRegion refuses one out of range before it can index a table.
 * They share g_GameRecord.warpFlags: opening the map sets the region's flag, and the flags then
 * decide marker colours and which regions can be chosen. Setup, hovering and clicks come from
 * CWorldMapMenu, which hands a clicked marker to OnRegionChosen.
 */
#include "menus/maps/WarpMenus.h"

#include "game/catalogue/AreaData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/MapLinks.h"
#include "menus/kit/MenuParameter.h"
#include "platform/Text.h"

namespace qm {

namespace {

constexpr Colour kNoWarpPoint = 0xff404040;
constexpr Colour kRegisteredVillage = 0xff00ff00;
constexpr Colour kRegisteredField = 0xffffb000;
constexpr Colour kNotRegistered = 0xffb0b0b0;
constexpr std::int32_t kWarpTitleX = 5, kWarpTitleY = 2, kTitleWidth = 160, kWarpTitleHeight = 48;
constexpr std::int32_t kWarpNoticeX = 352, kWarpNoticeY = 300, kWarpNoticeWidth = 320, kWarpNoticeHeight = 90;
constexpr std::int32_t kWarpEntry = 8;  // the map is entered at the region's warp point
constexpr int kSoundWarp = 33;
// The warp table's default place: the region has no warp point.
constexpr std::int32_t kNoWarpPlace = 1;

bool HasWarpPoint(std::int32_t region) {
    return g_RegionWarpPoints[static_cast<std::size_t>(region)].area != kNoWarpPlace;
}

bool Registered(std::int32_t region) { return g_GameRecord.warpFlags[static_cast<std::size_t>(region)] != 0; }

}  // namespace

std::optional<std::int32_t> DecodeWarpRegion(std::int32_t param) {
    if (param < 0 || param >= kRegionCount) return std::nullopt;
    return param;
}

// The bare base constructor is needed because the public one accepts only pick bits: region 5, for
// example, would be refused there.
CWarpMenu::CWarpMenu(std::int32_t param) : CWorldMapMenu(BareTag{}) {
    const std::optional<std::int32_t> region = DecodeWarpRegion(param);
    if (!region) {
        RefuseMenuParameter(*this);
        return;
    }
    if (!SetupMap(0)) return;
    AddRegionMarkers();
    LayOutMarkers();
    if (!Registered(*region)) {
        // Set before the colouring loop below, so the new region already shows as registered, and
        // the notice opens only on the first visit.
        g_GameRecord.warpFlags[static_cast<std::size_t>(*region)] = 1;
        OpenMenu(this, kNewWarpPointMenuId, *region);
    }
    // AddRegionMarkers pushes one marker per g_RegionTable row in order, so a marker's index is
    // also its region index.
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        const auto r = static_cast<std::int32_t>(i);
        const bool village = g_RegionTable[i].village != 0;
        // The missing warp point is tested first: a registered village without one is still
        // kNoWarpPoint, not green.
        markers_[i].colour = !HasWarpPoint(r) ? kNoWarpPoint
                             : Registered(r)  ? (village ? kRegisteredVillage : kRegisteredField)
                                              : kNotRegistered;
    }
    title_.Setup(kWarpTitleX, kWarpTitleY, kTitleWidth, kWarpTitleHeight);
}

bool CWarpMenu::Update() {
    if (valid_) title_.Update();
    return CWorldMapMenu::Update();
}

void CWarpMenu::Draw() {
    if (!valid_) return;
    CWorldMapMenu::Draw();
    title_.Draw(0);
    DrawWindowText(title_, 0, "ワープポイント", 0, 0, 0, TextFormat::Left);
}

// A registered region's warp point takes the party there; a region without
// one (the table's default place) is never a destination, registered or not.
void CWarpMenu::OnRegionChosen(std::int32_t index) {
    // The range test must stay first, since both helpers index their tables unchecked. A refused
    // click leaves the map open.
    if (index < 0 || index >= kRegionCount || !Registered(index) || !HasWarpPoint(index)) {
        PlayMenuSound(kSoundRefused);
        return;
    }
    ChangeMap(g_RegionWarpPoints[static_cast<std::size_t>(index)].area, CurrentMapPlace(), kWarpEntry);
    PlayMenuSound(kSoundWarp);
    Close();
}

void CWarpMenu::Close() {
    // A refused menu never set title_ up, so only the base is closed.
    if (valid_) title_.Close();
    CWorldMapMenu::Close();
}

CNewWarpPointMenu::CNewWarpPointMenu(std::int32_t param) {
    const std::optional<std::int32_t> region = DecodeWarpRegion(param);
    if (!region) {
        RefuseMenuParameter(*this);
        return;
    }
    region_ = *region;
    window_.Setup(kWarpNoticeX, kWarpNoticeY, kWarpNoticeWidth, kWarpNoticeHeight);
    PlayMenuSound(kSoundDone);
}

bool CNewWarpPointMenu::Update() {
    // region_ stays -1 after a refusal and window_ was never set up, so the window's own update is
    // bypassed.
    if (region_ < 0) return CMenuData::Update();
    return CPlaneWindowMenu::Update();
}

void CNewWarpPointMenu::Draw() {
    if (region_ < 0) return;
    CPlaneWindowMenu::Draw();
    DrawWindowText(window_, 0, "新しいワープポイントを登録しました！", 0, 0, 0, TextFormat::Left);
    DrawWindowText(window_, 1, g_RegionTable[static_cast<std::size_t>(region_)].GetText(), 0, 30, 0,
                   TextFormat::Centre);
}

}  // namespace qm
