#pragma once
// What takes the party elsewhere: the exits to other maps, the warp points
// that open the warp menu, and the ship.
#include <cstdint>
#include <string>

#include "field/objects/MoveObj.h"

namespace qm {


// An exit ("移動ポイント"): move point k of the map, in object slot 85 + k.
class CChangeMapObj : public CMapObj {
public:
    CChangeMapObj();

    // Puts exit `number` into play at a pixel position and looks its
    // destination up in the current area's links.
    void Setup(const CMapMode& map, std::int32_t number, std::int32_t pixelX, std::int32_t pixelY);
    // With nobody up, sound 11 and nothing else; without a destination the
    // exit's own event (trigger 7) runs; else the party leaves for the
    // destination's entry.
    bool Activate(CMapMode& map, std::int32_t unused) override;
    // The party walks to it and drops its actions; it takes the whole party
    // (5 tiles' reach), where a member with the skill to wait may stay behind.
    std::uint32_t GetInteractFlags() const override { return 59; }
    // A base and a ring, the pair again with a pulsing alpha; only while the
    // map is in view (its transition counter within -16..16).
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    bool HasHoverLabel() const override { return true; }
    // "移動ポイント" and, on the line below, where the exit leads; an exit
    // that leads nowhere shows "？？？" above and left of its first line.
    void DrawHoverLabel(CMapMode& map, const CPlaneWindow& window) override;
    // The label's second line: the destination's name, its region's for
    // another region, "？？？" without one.
    std::string DestinationLine() const;

    std::int32_t exitNumber = 0;
    std::int32_t destination = -1;  // area number
    std::int32_t destinationEntry = -1;
    std::uint8_t otherRegion = 0;

private:
    const CMapMode* map_ = nullptr;
};

// A warp point ("ワープポイント").
class CWarpObj : public CMapObj {
public:
    void Setup(const CMapMode& map, std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY);
    // Frames 0, 1, 0, 2 by the map's frame counter.
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    // Opens the warp menu on the current map's region.
    bool Activate(CMapMode& map, std::int32_t unused) override;
    std::uint32_t GetInteractFlags() const override { return 51; }
    bool HasHoverLabel() const override { return true; }
    void DrawHoverLabel(CMapMode& map, const CPlaneWindow& window) override;

private:
    const CMapMode* map_ = nullptr;
};

// The ship: follows the point the map has it follow (the first two
// arguments of its update), or the selected object that asks to be
// approached, and keeps its way like a boat.
class CShipObj : public CMoveObj {
public:
    static constexpr double kTopSpeed = 2.5;
    static constexpr double kFastTopSpeed = 3.75;

    CShipObj();
    std::int32_t Update(double followX, double followY, double zoom, CMapMode& map, std::int32_t held) override;
    std::int32_t GetSpriteRect(std::int32_t frame, std::uint32_t direction, std::int32_t& flip, std::int32_t& sourceX,
                               std::int32_t& sourceY, std::int32_t& size) const override;

    double velocityX = 0.0;
    double velocityY = 0.0;
};

// The first party unit that is up, or null.
CMoveObj* FirstPartyUnitUp(CMapMode& map);
// The region of an area number, or -1.
std::int32_t RegionOfArea(std::int32_t area);
// The shared sheet of the map objects: warp, gathering, chest and lost property cells.
void LoadObjectSheet(CMapObj& object);

}  // namespace qm
