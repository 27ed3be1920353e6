#pragma once
// The plan of one place: the cells the party has seen, the place's exits with
// where they lead, and the party when the place is the current one. An exit
// to a discovered place of the same region moves the plan there. Opened from
// the field main menu for the current place it has a wide title and a button
// that opens the world map with the region map of the current place instead,
// and the area panel of the place's region.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "menus/maps/AreaPanel.h"
#include "platform/TextureCache.h"
#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/PlaneWindow.h"

namespace qm {

class CMapMode;

// What the parameter of the area map names: the place, and whether the
// field main menu opened it for the current place.
struct AreaMapParam {
    std::int32_t place = 0;
    bool fromMainMenu = false;
};
inline constexpr std::int32_t kAreaMapFromMainMenu = 0x10000;
// Nothing for a place outside the world.
std::optional<AreaMapParam> DecodeAreaMapParam(std::int32_t param);

// How a place of W x H cells lies on the plan: cells of 512 / max(W, H)
// pixels, centred in the window. All 0 when the place has no map.
struct AreaPlan {
    std::int32_t width = 0, height = 0;
    std::int32_t cell = 0;
    std::int32_t offsetX = 0, offsetY = 0;
};
AreaPlan LayOutAreaPlan(std::int32_t width, std::int32_t height);

// One exit of the place shown: where it is on the plan and what it leads to.
struct AreaMapExit {
    bool known = false;
    std::int32_t farPlace = -1;
    std::int32_t x = 0, y = 0;  // on the plan window's interior
    const char* name = "";      // the place's or region's name, or " ? ? ? "
    Colour colour = 0;
};

class CAreaMapMenu final : public CMenuData {
public:
    static constexpr Colour kPlaceOfRegion = 0xff0080ff;  // a discovered place of the same region: it can be shown
    static constexpr Colour kOtherRegion = 0xff00ff00;
    static constexpr Colour kUnknown = 0xff808080;
    static constexpr std::int32_t kExitCount = 8;

    explicit CAreaMapMenu(std::int32_t param);
    ~CAreaMapMenu() override;

    bool Update() override;
    void Draw() override;
    void Close() override;

    std::int32_t Place() const { return area_; }
    const AreaPlan& Plan() const { return plan_; }
    const std::array<AreaMapExit, kExitCount>& Exits() const { return exits_; }
    std::int32_t Hovered() const { return hovered_; }
    bool HasButton() const { return fromMainMenu_; }
    bool ShowsParty() const { return partyX_ >= 0.0 && partyMember_ >= 0; }
    const CPlaneWindow& MapWindow() const { return mapWindow_; }
    const CPlaneWindow& TitleWindow() const { return titleWindow_; }
    const CPlaneWindow& ButtonWindow() const { return buttonWindow_; }
    const CAreaPanel& Panel() const { return panel_; }
    // The second map object, made the first time another place is shown.
    const CMapMode* MapCopy() const { return mapCopy_.get(); }

private:
    void SetupPlace(std::int32_t place);
    CMapMode* LoadOtherPlace(std::int32_t place);
    void FindExits(CMapMode& source);
    void UpdateExitHover();
    void OpenRegionMaps();
    void DrawExits() const;
    void DrawParty() const;
    void DrawHoverLabel() const;

    CPlaneWindow titleWindow_;
    CPlaneWindow mapWindow_;
    CPlaneWindow buttonWindow_;
    CSelectElement button_;
    CAreaPanel panel_;  // off unless opened from the field main menu
    bool fromMainMenu_ = false;
    std::int32_t area_ = -1;
    AreaPlan plan_;
    double partyX_ = -1.0, partyY_ = 0.0;
    std::int32_t partyMember_ = -1;
    TextureSlot texture_ = nullptr;
    std::int32_t frameCount_ = 0;
    std::array<AreaMapExit, kExitCount> exits_{};
    std::int32_t hovered_ = -1;
    std::int32_t hoverFade_ = -1;
    std::unique_ptr<CMapMode> mapCopy_;
    CMapMode* source_ = nullptr;
};

}  // namespace qm
