#pragma once
// A map object that walks: the party's and the enemies' units, the ship and
// the people of the events. It heads for a goal until it stands inside the
// goal's arrival band, may keep away from a second point while there, and finds
// its way round the map's blocks by sliding along their edges.
#include <array>
#include <cstdint>

#include "field/objects/MapObj.h"

namespace qm {

class CMoveObj : public CMapObj {
public:
    // Placed 16 pixels to the left.
    static constexpr std::uint32_t kShiftLeft = 0x800;
    // A single-facing body runs its walking cycle where it stands.
    static constexpr std::uint32_t kAnimateInPlace = kSingleFacingBody;
    // Sprite-flag bit: a three-frame walking cycle.
    static constexpr std::uint32_t kSpriteThreeFrames = 1u << 23;

    CMoveObj() = default;

    // Puts the object into play at a pixel position, standing with its goal
    // where it stands. Place and Init are the same operation.
    void Init(std::int32_t eventCode, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY);
    void Place(std::int32_t slot, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY) {
        Init(slot, placeOptions, pixelX, pixelY);
    }
    // The goal is held inside the map (at least 1 pixel from its edges when a
    // map is given); the outer radius is at least one tile and the inner one
    // at most a tile less. A new goal past the detour block from the old one
    // ends the detour.
    void SetGoal(const CMapMode* map, double toX, double toY, double outer, double inner);
    // Gives the walk up where the object stands: the goal becomes its own
    // place, it stops walking and forgets its detour, so that it stays put
    // (rather than stepping off a goal it already stands on) until it is
    // given a new goal.
    void GiveUpWalk(const CMapMode& map);

    // One frame of walking; -1 while inactive or held.
    std::int32_t Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) override;
    // The walking frame for the facing, at the object's depth.
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    void DrawShadow(double cameraX, double cameraY, double zoom) override;
    void GetDrawPosition(double& outX, double& outY) const override;
    // As the base, but never on top of everything and tall sprites sort by their foot.
    std::int32_t UpdateSortKey() override;

    // Puts the object just outside the side of block `block` it stands at,
    // giving any detour up and standing.
    void PushOutOf(const CMapMode& map, std::int32_t block);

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

    double speed = 3.0;          // tiles a second
    double facingAngle = 0.0;    // radians in [0, 2 pi]
    std::uint8_t walking = 0;    // takes effect from the next frame
    std::int32_t stepCounter = 0;  // -1 standing
    // The edge a detour runs along: 0 none, else 1 + the facing of the run.
    std::int32_t detourHeading = 0;
    std::int32_t detourBlock = -1;
    std::int32_t radialStep = 0;    // +1 toward the goal's band, -1 out of it
    std::int32_t sidewaysStep = 0;  // +1 or -1 round the goal
    std::uint8_t spare = 0;
    std::int32_t cachedKind = 0;
    double extraHeight = 0.0;
    double goalX = 1.0;
    double goalY = 1.0;
    double outerRadius = 1.0;  // tiles
    double innerRadius = 0.0;  // tiles
    std::uint8_t keepAway = 0;
    std::uint8_t keepAwaySense = 0;
    double secondX = 0.0;
    double secondY = 0.0;
    double lastFreeX = -1.0;
    double lastFreeY = -1.0;
    double lastSafeX = 0.0;
    double lastSafeY = 0.0;
    std::uint8_t hasSafePosition = 0;
    std::uint8_t busy = 0;

private:
    // Puts the object just outside the side of the block it stands at and
    // turns it along that edge; true when a drifting object may cross.
    bool SlideAlong(const CMapMode& map, std::int32_t block, bool drifting, double& heading);
    // While a detour runs and the object stands on no block: ends the detour
    // when the way to (wayX, wayY) misses the detour's blocks, else slides
    // along the first one in the way. True when the tries may end.
    bool FollowDetour(const CMapMode& map, bool drifting, double wayX, double wayY, double& heading);
    void DropDetour();
    // The slide's other way out: the object stops, forgets its detour and
    // side-steps, its heading turned back by a half turn when `turnBack`.
    void GiveUpDetour(bool turnBack, double& heading);
    // The heading and distance to the goal as last worked out, and the
    // vector they came from (compared bit for bit: atan2 tells -0 from +0).
    // A unit that stands, or waits at its goal, asks for them again every
    // frame with the same vector; atan2 and hypot are worked only when it
    // changed. Worked out anew, they are the same numbers.
    void HeadingToGoal(double toGoalX, double toGoalY, double& outHeading, double& outDistance);
    // The cosine and sine of the heading last walked, and that heading.
    void HeadingStep(double heading, double& outCos, double& outSin);
    // Where the object stood at the frame's start and the step the frame's
    // slides run along an edge (0 when they run none).
    double slideFromX_ = 0.0;
    double slideFromY_ = 0.0;
    double slideStep_ = 0.0;
    bool slidThisFrame_ = false;  // whether a slide of this frame took the step
    // Whether a block is one of the wedge's two, and the middle of the box
    // round them.
    bool InWedge(std::int32_t number) const;
    void WedgePoint(const CMapMode& map, double& outX, double& outY) const;
    // The two blocks the object was last caught between on its way to its
    // goal, taken for one obstacle since (-1: none).
    std::array<std::int32_t, 2> wedge_ = {-1, -1};
    bool goalVectorKnown_ = false;
    std::uint64_t goalVectorBits_[2] = {0, 0};
    double goalHeading_ = 0.0;
    double goalDistance_ = 0.0;
    bool stepHeadingKnown_ = false;
    std::uint64_t stepHeadingBits_ = 0;
    double stepCos_ = 0.0;
    double stepSin_ = 0.0;
};

}  // namespace qm
