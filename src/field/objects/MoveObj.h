#pragma once
// A map object that walks: the party's and the enemies' units, the ship and
// the people of the events. Walking itself comes with the units.
#include <cstdint>

#include "field/objects/MapObj.h"

namespace qm {

class CMoveObj : public CMapObj {
public:
    // Placed 16 pixels to the left.
    static constexpr std::uint32_t kShiftLeft = 0x800;

    CMoveObj() = default;

    // Puts the object into play at a pixel position.
    void Place(std::int32_t slot, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY);

    // The walking frame for the facing, at the object's depth.
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    void DrawShadow(double cameraX, double cameraY, double zoom) override;
    void GetDrawPosition(double& outX, double& outY) const override;

    virtual std::int32_t GetAnimFrame() const;
    // Whether a block met on the first try keeps the object from the field
    // effect (the battle units answer for the ship's map).
    virtual bool IsAnchored(std::int32_t kind, const CMapMode& map) const;
    virtual void SetBusy(std::uint8_t value);
    virtual std::uint8_t IsBusy() const;
    virtual bool IsAvailable() const;
    virtual double GetSpeed(const CMapMode* map) const;
    // Whether the object is carried along (then water and holes do not block it).
    virtual bool GetForcedDrift(double& outAngle, double& outRate) const;
    virtual void ApplyFieldEffect(CMapMode& map);

    std::uint8_t busy = 0;
    double speed = 3.0;
};

}  // namespace qm
