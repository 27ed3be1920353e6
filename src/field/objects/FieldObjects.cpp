/*
 * Runs the event objects of the field: each is set up with a code and a position, then updated and
 * drawn through overrides of the common object methods. A person chooses its walks round home or
 * its facing while it talks, and leaves the movement itself to CMoveObj. An ice block and its
 * plates work both ways: a touched plate calls Push, the block's Update then slides it, and during
 * the slide its block record is off the map and its plates are inactive. Setup comes before
 * LoadSprite and Place before Push, as the later call reads what the earlier one stored.
 */
#include "field/objects/FieldObjects.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "field/map/MapMode.h"
#include "field/objects/MoveRules.h"
#include "field/objects/ObjectRecord.h"
#include "game/catalogue/EnemyJobData.h"
#include "platform/Framework.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace qm {
namespace {

constexpr std::uint32_t kWhite = 0xffffffff;
constexpr std::int32_t kEventTrigger = 2;
constexpr std::int32_t kTile = 32;
constexpr std::int32_t kHalfBlock = CIceBlockObj::kTiles * kTile / 2;  // 96
constexpr std::int32_t kPushPace = kTile / 3;                         // 10 pixels a frame
constexpr std::uint32_t kPlateOptions = 0x50000;                      // marker row 5

// Rounds to the nearest multiple of 32. Three steps of 10 pixels cover only 30: a block sliding
// right from 224 reaches 254, and floor(270 / 32) * 32 makes that 256; sliding left it reaches
// 194, which becomes 192.
double SnapToTile(double v) { return std::floor((v + kTile / 2) / kTile) * kTile; }

}  // namespace

// --- people ---------------------------------------------------------------------------

void CPersonObj::Setup(std::int32_t code, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY,
                       bool wanders, std::int32_t image) {
    Init(code, placeOptions, pixelX, pixelY);
    homeX = pixelX;
    homeY = pixelY;
    wander = wanders ? 1 : 0;
    if ((placeOptions & kFaceUp) != 0)
        direction = 3;
    else if ((placeOptions & kFaceRight) != 0)
        direction = 0;
    else
        direction = wanders ? RandInt(4) : 1;
    speed = 2.0;
    // With option 0x20 the image is an enemy kind, drawn as that enemy; a
    // kind that does not exist leaves the person image 0 of the people.
    enemyPicture = -1;
    if ((placeOptions & kEnemyPicture) != 0) {
        if (image >= 0 && image < kEnemyJobCount)
            enemyPicture = image;
        else
            Log(LogLevel::Warning, "SetPerson: no enemy kind %d to draw the person as; drawn as person 0", image);
    }
    // Image 3005 is sheet file 5 at sheetX (3 % 2) * 128 = 128 and sheetY (3005 / 2000) * 128 =
    // 128. An enemy kind is no sheet number, so it counts as 0 here, and so does a negative image.
    const std::int32_t number = (placeOptions & kEnemyPicture) != 0 ? 0 : std::max(image, 0);
    imageFile = number % 1000;
    sheetX = ((number / 1000) % 2) * 128;
    sheetY = (number / 2000) * 128;
}

void CPersonObj::LoadSprite() {
    if (enemyPicture >= 0) {
        const CEnemyJobData& record = g_EnemyJobTable[static_cast<std::size_t>(enemyPicture)];
        LoadCharacterSprite(*this, static_cast<std::uint32_t>(record.imageCode), record.sprite, record.sheetX,
                            record.sheetY);
        return;
    }
    LoadCharacterSprite(*this, kPeopleCell, imageFile, sheetX, sheetY);
}

std::int32_t CPersonObj::Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) {
    if (active == 0) return -1;
    if (talking == 0) {
        // A new walk starts only after the last one has ended, on one value of the random draw, so
        // the pauses vary. The goal is measured from the home, not from where the person stands,
        // so that repeated walks cannot carry it away.
        if (wander != 0 && walking == 0 && RandInt(50) == 1) {
            const double toY = homeY + RandInt(200) - 100;
            const double toX = homeX + RandInt(200) - 100;
            SetGoal(&map, toX, toY, 1.0, 0.0);
        } else if (walking != 0 && detourHeading != 0) {
            // Walking round a block, it gives the walk up where it stands.
            GiveUpWalk(map);
        }
    } else {
        const CMoveObj* nearest = nullptr;
        double best = 0.0;
        for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
            const CMoveObj& unit = map.Unit(slot);
            if (!map.unitSeam->IsPresent(unit)) continue;
            const double d = (unit.x - x) * (unit.x - x) + (unit.y - y) * (unit.y - y);
            if (nearest == nullptr || d < best) nearest = &unit, best = d;
        }
        // The larger offset picks the axis and a tie goes to left or right: dx = -40 with dy = 30
        // gives 2, left. With no party unit present the direction stays as it was.
        if (nearest != nullptr) {
            const double dx = nearest->x - x, dy = nearest->y - y;
            if (std::abs(dx) >= std::abs(dy))
                direction = dx >= 0 ? 0 : 2;
            else
                direction = dy >= 0 ? 1 : 3;
        }
    }
    return CMoveObj::Update(cameraX, cameraY, zoom, map, held);
}

std::int32_t CPersonObj::Draw(double cameraX, double cameraY, double zoom) {
    const std::int32_t result = CMoveObj::Draw(cameraX, cameraY, zoom);
    if (result < 0) return result;
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    DrawMarker(atX - cameraX, atY - cameraY, zoom);
    return result;
}

std::uint32_t CPersonObj::GetInteractFlags() const {
    if ((options & kNoEvent) != 0) return 0;
    return (options & kTalkable) != 0 ? 11 : 3;
}

// --- still objects ---------------------------------------------------------------------

void CMapEventObj::Setup(std::int32_t code, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY,
                         std::int32_t frameNumber) {
    index = code;
    options = placeOptions;
    x = pixelX;
    y = pixelY;
    direction = frameNumber;
    stretchX = 1.0;
    stretchY = 1.0;
    active = 1;
}

std::int32_t CMapEventObj::GetSpriteRect(std::int32_t, std::uint32_t shown, std::int32_t& flip, std::int32_t& sourceX,
                                         std::int32_t& sourceY, std::int32_t& size) const {
    // Frame 6 of 48-pixel cells is in column 6 / 4 = 1 and row 6 % 4 = 2, so its corner is (48,
    // 96). The unnamed first parameter plays no part.
    const auto f = static_cast<std::int32_t>(shown);
    flip = 0;
    size = cellSize;
    sourceX = (f / 4) * cellSize;
    sourceY = (f % 4) * cellSize;
    return 0;
}

std::int32_t CMapEventObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    // The depth is shared state that DrawSprite relies on. The marker has to come after the
    // sprite, because DrawMarker overwrites it with 0.1.
    g_Framework.VertexDepth = static_cast<float>(GetSpriteDepth());
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    // The frame number rides in the direction field, so that turning the
    // object (a lever, a door) shows another frame.
    DrawSprite(atX - cameraX, atY - cameraY, zoom, 0, static_cast<std::uint32_t>(direction), kWhite, stretchX,
               stretchY);
    DrawMarker(atX - cameraX, atY - cameraY, zoom);
    return 0;
}

// --- ice block plates ------------------------------------------------------------------

std::int32_t CIceBlockPressObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    g_Framework.VertexDepth = 0.98f;
    DrawMarker(x - cameraX, y + 16 - cameraY, zoom);
    return 0;
}

// The plate's own event is started first, whether or not the block can move; if the way is
// blocked, Push asks for the block's event as well. The result is false only when the plate's
// event started and the block stayed where it was.
bool CIceBlockPressObj::Activate(CMapMode& map, std::int32_t) {
    bool started = false;
    if ((options & kNoEvent) == 0 && index >= kFirstEventSlot)
        started = map.StartEventByTrigger(kEventTrigger, index - kFirstEventSlot, this) != -1;
    const bool pushed = block->Push(sideDirection);
    return pushed || !started;
}

// --- ice blocks ------------------------------------------------------------------------

CIceBlockObj::CIceBlockObj(CMapMode& map, std::int32_t wordA, std::int32_t wordB) : map_(&map) {
    words[0] = wordA;
    words[1] = wordB;
    cellSize = kTiles * kTile;
    for (std::int32_t side = 0; side < 4; ++side)
        plates_[static_cast<std::size_t>(side)] = std::make_unique<CIceBlockPressObj>(*this, side);
}

// The map's slots hold plain pointers to plates this block owns, so they are cleared before the
// plates are freed. The map must still exist here, as slots and record are both reached through
// map_.
CIceBlockObj::~CIceBlockObj() {
    for (auto& plate : plates_)
        for (CMapObj*& entry : map_->objects)
            if (entry == plate.get()) entry = nullptr;
    if (ownBlock >= 0) map_->DelBlock(ownBlock);
}

// x and y are the block's centre: corner tile 10 gives 10 * 32 + 96 = 416. A plate takes an empty
// slot or keeps one it already holds; another object's slot is left alone and logged, and one
// outside the heap range is skipped silently.
void CIceBlockObj::Place(std::int32_t code, std::int32_t tileX, std::int32_t tileY) {
    index = code;
    x = tileX * kTile + kHalfBlock;
    y = tileY * kTile + kHalfBlock;
    pushDirection = -1;
    pushStep = 0;
    active = 1;
    for (std::int32_t side = 0; side < 4; ++side) {
        const std::int32_t slot = code + 1 + side;
        if (slot < kFirstHeapSlot || slot > kLastHeapSlot) continue;
        CMapObj*& entry = map_->objects[static_cast<std::size_t>(slot)];
        if (entry == nullptr) entry = plates_[static_cast<std::size_t>(side)].get();
        if (entry != plates_[static_cast<std::size_t>(side)].get())
            Log(LogLevel::Warning, "ice block %d: slot %d is held by another object; no plate on side %d", code, slot,
                side);
        plates_[static_cast<std::size_t>(side)]->index = slot;
    }
    PlaceRecordAndPlates();
}

// Called when the block stands on the grid, where centre 416 gives back corner tile 416 / 32 - 3 =
// 10. The old record goes first, because its number is lost once ownBlock is overwritten.
void CIceBlockObj::PlaceRecordAndPlates() {
    if (ownBlock >= 0) map_->DelBlock(ownBlock);
    const auto tileX = static_cast<std::int32_t>(std::lround(x)) / kTile - kTiles / 2;
    const auto tileY = static_cast<std::int32_t>(std::lround(y)) / kTile - kTiles / 2;
    ownBlock = map_->AddBlock(tileX, tileX + kTiles, tileY, tileY + kTiles, 0, 0, 0, 0, (tileX + 3) * kTile,
                              (tileY + 3) * kTile, kBlockFlying, -1);
    for (std::int32_t side = 0; side < 4; ++side) {
        CIceBlockPressObj& plate = *plates_[static_cast<std::size_t>(side)];
        std::int32_t dx = 0, dy = 0;
        DirectionStep(side, dx, dy);
        // The plate's centre is 96 + 16 = 112 pixels from the block's, half a tile outside its
        // edge: for x = 416 the right plate stands at 528.
        plate.x = x + dx * (kHalfBlock + kTile / 2);
        plate.y = y + dy * (kHalfBlock + kTile / 2);
        plate.cellSize = 48;
        plate.options = kPlateOptions;
        plate.active = 1;
    }
}

bool CIceBlockObj::BlockedAhead(std::int32_t dx, std::int32_t dy) const {
    const auto tileX = static_cast<std::int32_t>(std::lround(x)) / kTile - kTiles / 2;
    const auto tileY = static_cast<std::int32_t>(std::lround(y)) / kTile - kTiles / 2;
    for (std::int32_t i = 0; i < kTiles; ++i) {
        // Moving right from corner tile (10, 4), the tiles tested are (16, 4) to (16, 9). Exactly
        // one of dx and dy must be non-zero; Push refuses a side that gives no step.
        const std::int32_t tx = dx < 0 ? tileX - 1 : dx > 0 ? tileX + kTiles : tileX + i;
        const std::int32_t ty = dy < 0 ? tileY - 1 : dy > 0 ? tileY + kTiles : tileY + i;
        if (tx < 0 || ty < 0 || tx >= map_->width || ty >= map_->height || tx >= kMapSide || ty >= kMapSide)
            return true;
        const std::int32_t number = map_->BlockAt(tx, ty);
        if (number < 0 || number == ownBlock || number >= static_cast<std::int32_t>(map_->blocks.size())) continue;
        if (map_->blocks[static_cast<std::size_t>(number)].type > 1) return true;
    }
    return false;
}

// The block's own event learns the way it was pushed in its ParamB (0 right,
// 1 down, 2 left, 3 up: the side of the plate touched), so that a puzzle can
// tell the sides apart.
void CIceBlockObj::RunEvent(std::int32_t side) {
    if (index >= kFirstEventSlot) map_->StartEventByTrigger(kEventTrigger, index - kFirstEventSlot, this, side);
}

bool CIceBlockObj::Push(std::int32_t side) {
    if (active == 0 || pushDirection >= 0) return false;
    std::int32_t dx = 0, dy = 0;
    DirectionStep(side, dx, dy);
    if (dx == 0 && dy == 0) return false;
    if (BlockedAhead(-dx, -dy)) {
        RunEvent(side);
        return false;
    }
    PlayObjectSound(kPushSound);
    // The record would stay behind on the old tiles while the block slides. With ownBlock at -1,
    // neither the destructor nor PlaceRecordAndPlates deletes the same number a second time.
    map_->DelBlock(ownBlock);
    ownBlock = -1;
    for (auto& plate : plates_) plate->Deactivate();
    pushStep = 0;
    pushDirection = side;
    return true;
}

void CIceBlockObj::RunOverEnemies() {
    for (std::int32_t slot = kFirstEnemySlot; slot < kFirstEnemySlot + kEnemyUnitCount; ++slot) {
        CMoveObj& unit = map_->Unit(slot);
        if (!map_->unitSeam->IsPresent(unit) || map_->unitSeam->IsDown(unit)) continue;
        // A unit is hit when its position lies less than 96 pixels from the centre on both axes,
        // which is inside the 6 x 6 tiles. Kinds from 3 up are spared; CMapObj::GetKind answers 3
        // for a floating object.
        if (std::abs(unit.x - x) >= kHalfBlock || std::abs(unit.y - y) >= kHalfBlock) continue;
        if (unit.GetKind(nullptr) >= 3) continue;
        map_->unitSeam->CreateAction(*map_, unit, kRunOverAction, 3);
    }
}

std::int32_t CIceBlockObj::Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) {
    const std::int32_t result = CMapObj::Update(cameraX, cameraY, zoom, map, held);
    // While held is non-zero the slide freezes with pushStep unchanged, so it later goes on from
    // the same third of a tile.
    if (result < 0 || pushDirection < 0 || held != 0) return result;
    std::int32_t dx = 0, dy = 0;
    DirectionStep(pushDirection, dx, dy);
    ++pushStep;
    x -= dx * kPushPace;
    y -= dy * kPushPace;
    if (pushStep % 3 == 0) {
        x = SnapToTile(x);
        y = SnapToTile(y);
    }
    RunOverEnemies();
    // The way is tested only on whole tiles, since BlockedAhead derives the corner tile from x and
    // y; Push has already tested the first one. Record and plates are back before the event
    // starts, and pushDirection is cleared last, so a Push made in between is still refused.
    if (pushStep % 3 == 0 && BlockedAhead(-dx, -dy)) {
        PlaceRecordAndPlates();
        RunEvent(pushDirection);
        pushDirection = -1;
    }
    return result;
}

std::int32_t CIceBlockObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    g_Framework.VertexDepth = static_cast<float>(GetSpriteDepth());
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    // The 192-pixel cell is drawn directly, because CMapObj::GetSpriteRect would answer a 1-pixel
    // cell for that size at magnification 1. The markers belong to the plates.
    DrawSpriteScaled(atX - cameraX, atY - cameraY, zoom, 0, 0, 0, cellSize, kWhite, 1.0, 1.0);
    return 0;
}

}  // namespace qm
