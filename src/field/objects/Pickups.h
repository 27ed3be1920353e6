#pragma once
// What the party picks up on the map: gathering points, treasure chests and
// the lost property of a party wiped out here before.
#include <array>
#include <cstdint>

#include "field/objects/MapObj.h"

namespace qm {

// Percent of charge a gathering gives, by gathering level 0..2 and the
// usable item's charge class 0..3.
inline constexpr std::array<std::array<std::int32_t, 4>, 3> kGatheringRecharge{{
    {20, 10, 5, 2},
    {30, 20, 10, 5},
    {50, 30, 20, 10},
}};

// The gathering level for the party's gathering effect: effect - 1, held to
// 0..2 (a party without the effect would otherwise read row -1).
std::int32_t GatheringLevel(std::int32_t effect);

// A gathering point ("採集ポイント").
class CGrassObj : public CMapObj {
public:
    void Setup(std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY);
    // Notes the map whose transition the drawing waits for.
    std::int32_t Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) override;
    // Only while the map's transition counter is within -16..16, with the
    // depth test off.
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    // Recharges the consumable slots; the point goes once anything changed.
    bool Activate(CMapMode& map, std::int32_t unused) override;
    std::uint32_t GetInteractFlags() const override { return 7; }
    bool HasHoverLabel() const override { return true; }
    void DrawHoverLabel(CMapMode& map, const CPlaneWindow& window) override;

private:
    const CMapMode* map_ = nullptr;
};

// A treasure chest ("宝箱"): pays its chest-table row once.
class CTresureObj : public CMapObj {
public:
    static constexpr std::int32_t kRareRow = 192;
    static constexpr std::int32_t kCommonRow = 160;  // items up to 603
    static constexpr std::int32_t kLaterRow = 0;

    void Setup(std::int32_t slot, std::int32_t number, std::int32_t pixelX, std::int32_t pixelY);
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    bool Activate(CMapMode& map, std::int32_t unused) override;
    std::uint32_t GetInteractFlags() const override { return IsOpened() ? 0 : 3; }
    bool IsUnclaimed() const override { return !IsOpened(); }
    bool HasHoverLabel() const override { return true; }
    void DrawHoverLabel(CMapMode& map, const CPlaneWindow& window) override;
    bool IsOpened() const;

    std::int32_t chestNumber = 0;
    std::int32_t sheetRow = 0;
};

// The lost property of a wiped-out party ("過去の遺失物").
class CLegacyObj : public CMapObj {
public:
    void Setup(std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY);
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    // Puts the lost bag back into the spoils and goes.
    bool Activate(CMapMode& map, std::int32_t unused) override;
    bool HasHoverLabel() const override { return true; }
    void DrawHoverLabel(CMapMode& map, const CPlaneWindow& window) override;
};

}  // namespace qm
