/*
 * Runs the map's exits and warp points and the ship's drifting way of moving. An exit looks its
 * link up once, in Setup; drawing, label and activation then work from the stored destination and
 * region flag, so Setup has to come first. Activating an exit settles the battle and the party's
 * pending actions before it changes the map, while a warp point just opens a menu. The ship lets
 * CMoveObj take its ordinary step, reads that step as a push on its own velocity, and replaces the
 * position with the one the velocity gives.
 */
#include "field/objects/MapPoints.h"

#include <cmath>

#include "field/map/MapBattle.h"
#include "field/map/MapMode.h"
#include "field/objects/HoverLabel.h"
#include "field/objects/ObjectRecord.h"
#include "field/units/PlayerObj.h"
#include "game/catalogue/AreaData.h"
#include "game/modes/Mode.h"
#include "platform/Drawing.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"
#include "sound/GameSound.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// An exit's label where it leads nowhere.
constexpr const char* kNowhere = "？？？";

constexpr std::int32_t kNobodyUpSound = 11;
constexpr std::int32_t kExitTrigger = 7;
constexpr std::int32_t kWarpMenu = 89;
constexpr std::int32_t kObjectSheet = 99;
constexpr std::uint32_t kDarkMapBlend = 5;  // the objects' blend on a dark map

// The block number on the tile under a point, -1 for none or off the map.
std::int32_t BlockUnder(const CMapMode& map, double atX, double atY) {
    // Floor, not a cast: a point at -5 gives tile -1 and is refused, where truncation would put it
    // on tile 0.
    const double tileX = std::floor(atX / 32);
    const double tileY = std::floor(atY / 32);
    // Written as a negated test so that a NaN coordinate, which fails every comparison, is refused
    // as well.
    if (!(tileX >= 0 && tileY >= 0 && tileX < kMapSide && tileY < kMapSide)) return -1;
    const std::int32_t number = map.BlockAt(static_cast<std::int32_t>(tileX), static_cast<std::int32_t>(tileY));
    if (number < 0 || number >= static_cast<std::int32_t>(map.blocks.size())) return -1;
    return number;
}

// Whether the tile under a point holds a block the ship cannot sail over
// (above type 1), or lies off the map.
bool StandsOnBlock(const CMapMode& map, double atX, double atY) {
    const double tileX = std::floor(atX / 32);
    const double tileY = std::floor(atY / 32);
    // Tested again here because BlockUnder answers -1 both for a free tile and for a point off the
    // map, and only the latter counts as blocked.
    if (!(tileX >= 0 && tileY >= 0 && tileX < kMapSide && tileY < kMapSide)) return true;
    const std::int32_t number = BlockUnder(map, atX, atY);
    return number >= 0 && map.blocks[static_cast<std::size_t>(number)].type > kBlockHole;
}

}  // namespace

void PlayObjectSound(std::int32_t effect) {
    // A sound handler set in the object record takes the place of the game's own effect player.
    if (g_ObjectRecord.playSound)
        g_ObjectRecord.playSound(effect);
    else
        PlaySe(effect, false);
}

CMoveObj* FirstPartyUnitUp(CMapMode& map) {
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        CMoveObj& unit = map.Unit(slot);
        if (map.unitSeam->IsPresent(unit) && !map.unitSeam->IsDown(unit)) return &unit;
    }
    return nullptr;
}

std::int32_t RegionOfArea(std::int32_t area) {
    if (area < 0 || area >= kPlaceCount) return -1;
    return g_AreaTable[static_cast<std::size_t>(area)].region;
}

void LoadObjectSheet(CMapObj& object) {
    // A sheet already held is kept, so calling this again for the same object loads nothing more.
    if (object.spriteSheet != nullptr || !TextureCacheExists()) return;
    char name[32];
    std::snprintf(name, sizeof name, "character\\%03d", static_cast<int>(kObjectSheet));
    LoadTexture(MakeDataPath(name).c_str(), object.spriteSheet, kPictureColourKey);
}

// --- exits ----------------------------------------------------------------------------

CChangeMapObj::CChangeMapObj() {
    cellSize = 32;
    magnification = 1;
}

void CChangeMapObj::Setup(const CMapMode& map, std::int32_t number, std::int32_t pixelX, std::int32_t pixelY) {
    map_ = &map;
    exitNumber = number;
    index = kFirstMovePointSlot + number;
    x = pixelX;
    y = pixelY;
    options = kSortFront;
    cellSize = 48;
    // Without a link for this number the destination stays -1, which sends Activate to the exit's
    // own event.
    destination = -1;
    destinationEntry = -1;
    otherRegion = 0;
    if (map.areaNumber >= 0 && map.areaNumber < kPlaceCount) {
        if (const auto link = g_AreaTable[static_cast<std::size_t>(map.areaNumber)].FindLink(number)) {
            destination = link->area;
            destinationEntry = link->point;
            otherRegion = RegionOfArea(destination) != RegionOfArea(map.areaNumber) ? 1 : 0;
        }
    }
    active = g_ObjectRecord.hideExits != 0 ? 0 : 1;
}

bool CChangeMapObj::Activate(CMapMode& map, std::int32_t) {
    if (FirstPartyUnitUp(map) == nullptr) {
        PlayObjectSound(kNobodyUpSound);
        return true;
    }
    // A negative answer means no event started, and is turned into the true that makes the map
    // drop its selection.
    if (destination < 0) return map.StartEventByTrigger(kExitTrigger, exitNumber, this) < 0;
    // A way into a map with no data leads nowhere: the selection goes and
    // the party, its fight and its actions stay as they are.
    if (!map.CanMoveTo(destination)) return true;
    // Counters from -(kBattleEndGap - 1) upward still belong to a battle or its quiet frames; the
    // value set below lies two under that bound, so this test fails from then on.
    if (map.battleCounter >= -(kBattleEndGap - 1)) {
        // Ended here, the battle must not end again when the quiet frames run out.
        map.EndBattle();
        map.battleCounter = -(kBattleEndGap + 1);
    }
    // The cast passes over party slots whose unit is not a CPlayerObj.
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot)
        if (auto* member = dynamic_cast<CPlayerObj*>(&map.Unit(slot))) member->DropPendingAction(map);
    ChangeMap(destination, map.areaNumber, destinationEntry);
    return false;
}

std::int32_t CChangeMapObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    // Outside the transition window the exit is merely not drawn and answers 0; -1 is kept for an
    // inactive one.
    if (map_ == nullptr || map_->entryTimer < -16 || map_->entryTimer > 16) return 0;
    // Being selected wins over leading to another region: the highlight colours are tried first.
    std::uint32_t first = 0xff20ffff, second = 0xff2080ff;
    if (highlighted != 0)
        first = 0xffff4040, second = 0xffffb020;
    else if (otherRegion != 0)
        first = second = 0xff40ff40;
    g_Framework.VertexDepth = 0.1f;
    // The ring bobs by whole pixels; a counter past 64 keeps the lift in 0..3.
    const std::int32_t lift = ((4 - animationCounter / 16) % 4 + 4) % 4;
    // Half the 48-pixel width centres the picture on x, while its top edge sits at y, raised by
    // the lift.
    const double left = zoom * (x - cameraX - 24);
    const double top = zoom * (y - cameraY - lift);
    const auto pair = [&](std::uint32_t base, std::uint32_t ring) {
        DrawTextureRect(g_SystemTexture, 0, 48, 104, 48, 24, left, top, 48 * zoom, 24 * zoom,
                        CornerColours{base, base, base, base});
        DrawTextureRect(g_SystemTexture, 0, 48, 128, 48, 24, left, top, 48 * zoom, 24 * zoom,
                        CornerColours{ring, ring, ring, ring});
    };
    pair(first, second);
    // The sine plus 1.2 runs from 0.2 to 2.2, so alpha stays within 19..211: never negative, and
    // always fitting the byte it is shifted into.
    const auto alpha = static_cast<std::uint32_t>(std::trunc((std::sin(animationCounter * 0.1) + 1.2) * 96));
    // The dark map's blend lights by the target's alpha and reads none from
    // the colour: there the pulse dims the colour's channels instead.
    const bool darkBlend = (g_Framework.drawingStateWord & 0xff) == kDarkMapBlend;
    const auto pulsed = [&](std::uint32_t colour) {
        if (!darkBlend) return (colour & 0xffffff) | (alpha << 24);
        std::uint32_t scaled = colour & 0xff000000;
        // With alpha 211 a channel of 0x80 becomes 128 * 211 / 255 = 105 and a full one 211; the
        // colour's own alpha byte is left alone.
        for (int shift = 0; shift < 24; shift += 8)
            scaled |= (((colour >> shift) & 0xff) * alpha / 255) << shift;
        return scaled;
    };
    pair(pulsed(first), pulsed(second));
    return 0;
}

void CChangeMapObj::DrawHoverLabel(CMapMode&, const CPlaneWindow& window) {
    constexpr int kFirstLineAbove = 34;
    constexpr int kNowhereLeft = 74;
    constexpr int kNowhereAbove = 59;
    constexpr const char* kTitle = "移動ポイント";
    DrawHoverText(window, kTitle, kHoverLabelLeft, kFirstLineAbove);
    const std::string where = DestinationLine();
    // Compares the text, not the pointer, as DestinationLine returns a new string.
    if (where == kNowhere) {
        DrawHoverText(window, kNowhere, kNowhereLeft, kNowhereAbove);
        return;
    }
    // The offset counts upward, so taking the title's height off it moves the second line down: a
    // height of 14 would give 20.
    DrawHoverText(window, where.c_str(), kHoverLabelLeft, kFirstLineAbove - HoverTextLineHeight(kTitle));
}

std::string CChangeMapObj::DestinationLine() const {
    if (destination < 0 || destination >= kPlaceCount) return kNowhere;
    // For another region the region's name stands in for the area's; a region number outside the
    // table falls back to the unknown label.
    if (otherRegion != 0) {
        const std::int32_t region = RegionOfArea(destination);
        if (region >= 0 && region < kRegionCount) return g_RegionTable[static_cast<std::size_t>(region)].name;
        return kNowhere;
    }
    return g_AreaTable[static_cast<std::size_t>(destination)].name;
}

// --- the ship ----------------------------------------------------------------------------

CShipObj::CShipObj() { cellSize = 64; }

std::int32_t CShipObj::Update(double followX, double followY, double zoom, CMapMode& map, std::int32_t held) {
    if (active == 0) return -1;
    double toX = followX, toY = followY;
    // Bit 2 of the interact flags asks for an approach; exits (59) and warp points (51) both carry
    // it.
    if (map.selectedObject != nullptr && map.selectedObject != this &&
        (map.selectedObject->GetInteractFlags() & 2) != 0) {
        toX = map.selectedObject->x;
        toY = map.selectedObject->y;
    }
    // With radii of 1 and 0 tiles the base class starts walking beyond 32 pixels and stops about
    // 25.6 pixels from the goal.
    SetGoal(&map, toX, toY, 1.0, 0.0);
    const double beforeX = x, beforeY = y;
    const std::int32_t result = CMoveObj::Update(followX, followY, zoom, map, held);
    // While held, the velocity is left untouched, so the ship takes up its old way on release.
    if (result < 0 || held != 0) return result;
    const double steppedX = x, steppedY = y;
    // A steady step of s settles at 0.05 / 0.025 = 2s a frame. Once the base class stops stepping,
    // the velocity fades by 2.5 percent a frame and the ship glides on.
    velocityX = 0.975 * velocityX + 0.05 * (steppedX - beforeX);
    velocityY = 0.975 * velocityY + 0.05 * (steppedY - beforeY);
    const double top = g_ObjectRecord.fastShip != 0 ? kFastTopSpeed : kTopSpeed;
    const double length = std::hypot(velocityX, velocityY);
    // Both parts shrink by one factor, which keeps the course: (3, 4) under a top of 2.5 becomes
    // (1.5, 2). A length of 0 never gets here, so nothing divides by it.
    if (length > top) {
        velocityX *= top / length;
        velocityY *= top / length;
    }
    // Starts again from the position before the base step; adding to the stepped one would move
    // the ship twice. This undoes the base class's clamp to the map, hence the test below.
    x = beforeX + velocityX;
    y = beforeY + velocityY;
    // Carried onto a block, the ship is pushed out beside it and loses its way;
    // off the map, it stays where its own step left it.
    if (StandsOnBlock(map, x, y)) {
        const std::int32_t block = BlockUnder(map, x, y);
        if (block >= 0) {
            // Sets the ship 33 pixels off one edge of the block and drops any detour.
            PushOutOf(map, block);
        } else {
            x = steppedX;
            y = steppedY;
        }
        // Kept, the velocity would carry the ship straight back into the block or off the map next
        // frame.
        velocityX = 0.0;
        velocityY = 0.0;
    }
    return result;
}

std::int32_t CShipObj::GetSpriteRect(std::int32_t, std::uint32_t facing, std::int32_t& flip, std::int32_t& sourceX,
                                     std::int32_t& sourceY, std::int32_t& size) const {
    size = 64;
    // Right is the left-facing cell mirrored; up and down have cells of their own. The frame
    // number is ignored, so the ship has no walking cycle.
    flip = facing == 0 ? kFlipHorizontal : 0;
    sourceX = facing == 3 ? 64 : 0;
    sourceY = facing == 1 ? 64 : 0;
    return 0;
}

// --- warp points ------------------------------------------------------------------------

void CWarpObj::Setup(const CMapMode& map, std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY) {
    map_ = &map;
    index = slot;
    x = pixelX;
    y = pixelY;
    options = kSortFront;
    cellSize = 48;
    sheetX = 96;
    LoadObjectSheet(*this);
    active = 1;
}

std::int32_t CWarpObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    static constexpr std::int32_t kFrames[4] = {0, 1, 0, 2};
    // The map's counter, not the object's own, keeps all warp points of a map in step.
    const std::int32_t counter = map_ != nullptr ? map_->mapFrameCounter : 0;
    g_Framework.VertexDepth = 0.98f;
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    // Each frame lasts 16 counts: 50 gives step 3 and so frame 2. Adding 4 before the second
    // remainder keeps the index in 0..3 for a negative counter.
    DrawSprite(atX - cameraX, atY - cameraY, zoom, kFrames[((counter / 16) % 4 + 4) % 4], 2, 0xffffffff, 1.0, 1.0);
    DrawMarker(atX - cameraX, atY - cameraY, zoom);
    return 0;
}

void CWarpObj::DrawHoverLabel(CMapMode&, const CPlaneWindow& window) {
    DrawHoverText(window, "ワープポイント", kHoverLabelLeft, kHoverLabelAbove);
}

bool CWarpObj::Activate(CMapMode& map, std::int32_t) {
    OpenMenu(&g_MenuRoot, kWarpMenu, RegionOfArea(map.areaNumber));
    // True although the menu was opened, so the map lets go of its selection.
    return true;
}

}  // namespace qm
