#pragma once
// The things the events put on the map: people, still objects and pushable
// ice blocks with the four plates the party pushes them by.
#include <array>
#include <cstdint>
#include <memory>

#include "field/objects/MoveObj.h"

namespace qm {

// A person of the events: stands, or wanders in the 200 x 200 square round
// its home, and turns to the party while it talks.
class CPersonObj : public CMoveObj {
public:
    static constexpr std::uint32_t kFaceUp = 0x400;
    static constexpr std::uint32_t kFaceRight = 0x8000;
    static constexpr std::uint32_t kTalkable = 0x100;  // interact flags 11
    static constexpr std::uint32_t kEnemyPicture = 0x20;  // the image is an enemy kind
    static constexpr std::uint32_t kPeopleCell = 32;      // the people's sheets: 32-pixel cells

    // Puts the person at its home; image N is sheet N mod 1000 at
    // ((N / 1000) mod 2 x 128, N / 2000 x 128), or with kEnemyPicture the
    // picture of enemy kind N.
    void Setup(std::int32_t code, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY,
               bool wanders, std::int32_t image);
    // Loads the sheet Setup chose.
    void LoadSprite();
    std::int32_t Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) override;
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    std::uint32_t GetInteractFlags() const override;
    bool IsAvailable() const override { return wander != 0 && talking == 0; }

    std::uint8_t wander = 0;
    std::int32_t homeX = 0;
    std::int32_t homeY = 0;
    std::uint8_t talking = 0;  // set by the event commands while it talks
    std::int32_t imageFile = 0;
    std::int32_t enemyPicture = -1;  // the enemy kind drawn, -1 a person's own picture
};

// A still picture of the events; its frames run down columns of four. The
// frame shown is its direction field.
class CMapEventObj : public CMapObj {
public:
    void Setup(std::int32_t code, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY,
               std::int32_t frameNumber);
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    std::int32_t GetSpriteRect(std::int32_t frame, std::uint32_t direction, std::int32_t& flip, std::int32_t& sourceX,
                               std::int32_t& sourceY, std::int32_t& size) const override;

    double stretchX = 1.0;
    double stretchY = 1.0;
};

class CIceBlockObj;

// One of an ice block's four plates: touching it pushes the block away from
// the plate's side.
class CIceBlockPressObj : public CMapObj {
public:
    CIceBlockPressObj(CIceBlockObj& owner, std::int32_t side) : block(&owner), sideDirection(side) {}
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    // True when the block was pushed or no event could start.
    bool Activate(CMapMode& map, std::int32_t unused) override;
    std::uint32_t GetInteractFlags() const override { return 3; }

    CIceBlockObj* block;
    std::int32_t sideDirection;
};

// A pushable ice block of 6 x 6 tiles. It slides a tile every three frames
// until the row or column ahead of it holds a block above type 1, knocking
// over the small enemies in its way.
class CIceBlockObj : public CMapObj {
public:
    static constexpr std::int32_t kTiles = 6;
    static constexpr std::int32_t kPushSound = 57;
    static constexpr std::int32_t kRunOverAction = 216;

    CIceBlockObj(CMapMode& map, std::int32_t wordA, std::int32_t wordB);
    // Takes its block record and its plates off the map.
    ~CIceBlockObj() override;

    // Puts the block's corner on a tile: the block record and the four plates
    // in object slots code + 1 .. code + 4.
    void Place(std::int32_t code, std::int32_t tileX, std::int32_t tileY);
    // Starts a push away from side `side`; false when the way is blocked (the
    // block's own event runs instead).
    bool Push(std::int32_t side);
    std::int32_t Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) override;
    std::int32_t Draw(double cameraX, double cameraY, double zoom) override;
    CIceBlockPressObj& Plate(std::int32_t side) { return *plates_[static_cast<std::size_t>(side)]; }

    std::int32_t words[2] = {0, 0};
    std::int32_t pushDirection = -1;
    std::int32_t pushStep = 0;
    std::int32_t ownBlock = -1;

private:
    void PlaceRecordAndPlates();
    // Whether the row or column of tiles just ahead of the block, moving by
    // (dx, dy), holds a block above type 1 or lies off the map.
    bool BlockedAhead(std::int32_t dx, std::int32_t dy) const;
    void RunEvent(std::int32_t side);
    void RunOverEnemies();

    CMapMode* map_;
    std::array<std::unique_ptr<CIceBlockPressObj>, 4> plates_;
};

}  // namespace qm
