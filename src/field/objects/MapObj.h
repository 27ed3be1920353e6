#pragma once
// The root of everything that stands on the map: exits, people, chests,
// gathering points, warps, ice blocks and the battle units. The map mode keeps
// every object in its object table and calls the same operations on all of
// them each frame.
#include <cstdint>

#include "field/map/MapBlock.h"
#include "platform/TextureCache.h"

namespace qm {

class CBattleObj;
class CMapMode;
class CPlaneWindow;

class CMapObj {
public:
    // Options word bits read by the base class.
    static constexpr std::uint32_t kSortFront = 0x1;     // sort key + 99999
    static constexpr std::uint32_t kSortTop = 0x2;       // sort key + 299999
    static constexpr std::uint32_t kSortBack = 0x4;      // sort key - 99999
    static constexpr std::uint32_t kNoEvent = 0x10;      // activation starts nothing; no marker
    static constexpr std::uint32_t kBigLight = 0x40;     // light radius 1280
    static constexpr std::uint32_t kNoMarker = 0x80;
    static constexpr std::uint32_t kFloating = 0x2000;   // kind 3, 24 pixels up
    static constexpr std::uint32_t kSmallLight = 0x4000; // light radius 600
    // Sprite-flag bits of the draw position and the sort key.
    static constexpr std::uint32_t kSpriteLowerQuarter = 1u << 20;
    static constexpr std::uint32_t kSpriteHalfSort = 1u << 21;
    static constexpr std::uint32_t kSpriteLowerEighth = 1u << 29;
    static constexpr std::uint32_t kSpriteNoShadow = 1u << 22;
    static constexpr std::uint32_t kSpriteTall = 1u << 28;
    static constexpr std::uint32_t kNoShadow = 0x200;  // options word
    // Body-flags bit: the sheet has one row for every facing.
    static constexpr std::uint32_t kSingleFacingBody = 0x400;
    // Heap objects start at this slot; the one at kFirstEventSlot + n starts event n.
    static constexpr std::int32_t kFirstEventSlot = 93;

    CMapObj() = default;
    // Takes the object out of play and drops its one sheet reference, whatever
    // the object's own class: the map deletes heap objects through this base.
    virtual ~CMapObj();
    CMapObj(const CMapObj&) = delete;
    CMapObj& operator=(const CMapObj&) = delete;

    // The battle unit this object is, or null. Units are asked this for every
    // slot every frame, where a dynamic_cast would walk the class tree.
    virtual CBattleObj* AsBattleObj() { return nullptr; }
    virtual const CBattleObj* AsBattleObj() const { return nullptr; }

    virtual std::int32_t GetLightRadius() const;
    virtual bool IsVisible() const;
    // -1 while inactive; else counts the animation down, follows the map's
    // selection and answers 0.
    virtual std::int32_t Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held);
    virtual std::int32_t Draw(double cameraX, double cameraY, double zoom);
    virtual void DrawShadow(double cameraX, double cameraY, double zoom);
    virtual std::uint32_t GetLightColour() const;
    virtual void Deactivate();
    virtual std::int32_t GetSpriteRect(std::int32_t frame, std::uint32_t direction, std::int32_t& flip,
                                       std::int32_t& sourceX, std::int32_t& sourceY, std::int32_t& size) const;
    virtual std::int32_t DrawSprite(double x, double y, double zoom, std::int32_t frame, std::uint32_t direction,
                                    std::uint32_t colour, double scaleX, double scaleY);
    virtual bool DrawSpriteScaled(double x, double y, double zoom, std::int32_t flip, std::int32_t cellX,
                                  std::int32_t cellY, std::int32_t size, std::uint32_t colour, double scaleX,
                                  double scaleY);
    virtual void DrawMarker(double x, double y, double zoom);
    // The label or panel naming the object under the pointer, in or by the
    // object information window.
    virtual void DrawHoverLabel(CMapMode& map, const CPlaneWindow& window);
    virtual bool HasHoverLabel() const;
    virtual void ShowTargetMark();
    // Bit 0: the map marks the object's foot while it is selected.
    virtual std::uint32_t GetInteractFlags() const;
    // True when the click started nothing (the map forgets its selection).
    virtual bool Activate(CMapMode& map, std::int32_t unused);
    virtual std::int32_t GetBaseKind() const;
    virtual std::int32_t GetKind(std::int32_t* out) const;
    virtual bool IsUnclaimed() const;
    virtual void GetDrawPosition(double& outX, double& outY) const;
    virtual void GetFootPosition(const CMapMode& map, double& outX, double& outY) const;
    virtual std::int32_t UpdateSortKey();

    // The depth the object's sprite is drawn at: in front the higher it
    // stands, far back for background objects.
    double GetSpriteDepth() const;
    // Eases the light radius a sixteenth of the way toward GetLightRadius.
    void UpdateLight();
    // Whether a point lies inside the ring of radii `outer` and `inner` (tiles)
    // round the object, widened by `margin` pixels.
    bool IsInRange(double atX, double atY, double outer, double inner, double margin) const;

    std::uint8_t active = 0;
    std::int32_t index = 0;
    TextureSlot spriteSheet = nullptr;
    double x = 0.0;
    double y = 0.0;
    double height = 0.0;
    std::int32_t sortKey = 0;
    std::int32_t direction = 0;  // 0 right, 1 down, 2 left, 3 up
    std::int32_t cellSize = 32;
    std::int32_t magnification = 1;
    std::uint32_t spriteFlags = 0;
    std::int32_t sheetX = 0;
    std::int32_t sheetY = 0;
    std::int32_t poseFrame = -1;
    std::int32_t animationCounter = 0;
    std::uint8_t highlighted = 0;
    std::uint32_t options = 0;
    double lightRadius = 0.0;
    std::uint32_t abilityFlags = 0;
    // A battle unit's body, from its character; one word with the moving
    // objects' flags (a plain object keeps it 0). Its low byte is the kind of
    // ground the body keeps to; 0x400 a single-facing body.
    std::uint32_t bodyFlags = 0;
};

// Hides every selection marker while set. The map mode carries this flag
// later; until then it is this global.
inline std::uint8_t g_MapMarkersHidden = 0;

// Loads sheet "character\%03d" into the object's sprite sheet and takes its
// cell from the image code: side (low 12 bits), magnification (bits 12..14,
// 0 read as 1), sprite flags (bits 15 up), and the cell's place in the sheet.
void LoadCharacterSprite(CMapObj& object, std::uint32_t code, std::int32_t fileNumber, std::int32_t offsetX,
                         std::int32_t offsetY);

// One of a block's side values by facing: 0 gives b, 1 d, 2 a, 3 c, any other 0.
std::int32_t GetBlockSideValue(const CMapBlock& block, std::int32_t direction);
// The centre of a block's rectangle, each half taken in integers.
void GetRectCentre(const CMapBlock& block, double& outX, double& outY);
// Whether the segment touches the rectangle grown by 32 pixels on every side.
// Worked in 64 bits: block targets carry the edge marks near 2^24, whose
// products overflow 32 bits.
bool SegmentHitsRect(const CMapBlock& block, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// The battle unit `object` is, or null (also for no object).
inline CBattleObj* BattleUnitOf(CMapObj* object) { return object != nullptr ? object->AsBattleObj() : nullptr; }
inline const CBattleObj* BattleUnitOf(const CMapObj* object) {
    return object != nullptr ? object->AsBattleObj() : nullptr;
}

}  // namespace qm
