// What the map draws over its objects: target lines, actions, cursors,
// off-screen indicators, the two circles and the units' marks.
#include "field/map/MapOverlays.h"

#include <cmath>
#include <numbers>

#include "field/map/MapMode.h"
#include "field/objects/MapPoints.h"
#include "game/record/GameRecord.h"
#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"

namespace qm {

namespace {

constexpr int kTargetArrowOption = 9;  // option word of "ターゲットアロー"
// Both the cell's size in the texture and its size in map pixels, before the zoom.
constexpr std::int32_t kCursorCell = 14;
constexpr int kHoveredCursorX = 32;
constexpr int kSelectedCursorX = 48;
constexpr int kCursorY = 32;
constexpr Colour kMemberIndicator = 0x60ff4000;
constexpr Colour kUnclaimedIndicator = 0x60ffff00;
constexpr Colour kExitIndicator = 0x600080ff;
constexpr Colour kBossIndicator = 0x60ff4080;
constexpr Colour kLostPropertyIndicator = 0xb040ff40;
constexpr Colour kReachCircle = 0xffffff00;
constexpr std::uint32_t kReachFlag = 0x1;
constexpr std::uint32_t kWideReachFlag = 0x8;

// Four corner cells round the object's square, each mirrored toward its corner.
void DrawCursor(const CMapObj& object, int sourceX, double originX, double originY, double zoom) {
    // The cursor follows the position the object is drawn at, which it reports itself, not its raw
    // x and y.
    double atX = 0.0, atY = 0.0;
    object.GetDrawPosition(atX, atY);
    const double half = object.cellSize / 2.0;
    const double left = (atX - half - originX) * zoom;
    const double top = (atY - half - originY) * zoom;
    // The right and bottom cells start one cell inside the edge, so their outer sides meet it.
    // With cellSize 32, half is 16: the left cell starts at atX - 16, the right one at atX + 2 and
    // ends at atX + 16.
    const double right = (atX + half - kCursorCell - originX) * zoom;
    const double bottom = (atY + half - kCursorCell - originY) * zoom;
    const double side = kCursorCell * zoom;
    DrawTextureRect(g_SystemTexture, 0, sourceX, kCursorY, kCursorCell, kCursorCell, left, top, side, side);
    DrawTextureRect(g_SystemTexture, kFlipHorizontal, sourceX, kCursorY, kCursorCell, kCursorCell, right, top, side,
                    side);
    DrawTextureRect(g_SystemTexture, kFlipVertical, sourceX, kCursorY, kCursorCell, kCursorCell, left, bottom, side,
                    side);
    DrawTextureRect(g_SystemTexture, kFlipHorizontal | kFlipVertical, sourceX, kCursorY, kCursorCell, kCursorCell,
                    right, bottom, side, side);
}

// Takes screen pixels, already zoomed. The ring is 64 straight chords, and each works out its ends
// with the same formula as its neighbours, so they join up after the cut to whole pixels.
void DrawCircle(double centreX, double centreY, double radius, Colour colour) {
    constexpr int kSegments = 64;
    for (int n = 0; n < kSegments; ++n) {
        const double a0 = 2.0 * std::numbers::pi * n / kSegments;
        const double a1 = 2.0 * std::numbers::pi * (n + 1) / kSegments;
        DrawLine(static_cast<int>(centreX + radius * std::cos(a0)), static_cast<int>(centreY + radius * std::sin(a0)),
                 static_cast<int>(centreX + radius * std::cos(a1)), static_cast<int>(centreY + radius * std::sin(a1)),
                 2.0, colour, colour);
    }
}

void DrawIndicatorFor(const CMapObj& object, double originX, double originY, double zoom, Colour colour) {
    PolygonPoint points[4];
    // The points are filled in only when the object is out of view, so nothing may be drawn on
    // false.
    if (OffScreenIndicator(object.x - originX, object.y - originY, zoom, colour, points)) FillPolygon(points);
}

// An index in the unit range is not enough: the table must hold this very object.
// DrawIndicatorsAndCircles relies on that for its static_cast to CMoveObj, and the range test must
// come before the table is indexed.
bool IsUnit(const CMapMode& map, const CMapObj& object) {
    return object.index >= 0 && object.index < kUnitSlotCount &&
           map.unitTable[static_cast<std::size_t>(object.index)] == &object;
}

void DrawTargetMarks(CMapMode& map, double originX, double originY) {
    const std::int32_t setting = g_GameRecord.OptionWord(kTargetArrowOption);
    // Setting 2 draws no lines, 1 only those of the enemy slots, and other values those of every
    // unit. An empty hook also ends it here, since calling an empty std::function throws.
    if (setting == 2 || !map.unitDraw.targetMark) return;
    for (std::int32_t slot = setting == 1 ? kFirstEnemySlot : 0; slot < kUnitSlotCount; ++slot) {
        CMoveObj* unit = map.unitTable[static_cast<std::size_t>(slot)];
        // The first empty slot ends the walk, so the table has to be filled without gaps.
        if (unit == nullptr) break;
        map.unitDraw.targetMark(*unit, originX, originY, map.zoom, map);
    }
}

void DrawIndicatorsAndCircles(CMapMode& map, double originX, double originY) {
    const double z = map.zoom;
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        const CMoveObj* member = map.unitTable[static_cast<std::size_t>(slot)];
        if (member != nullptr && member->active != 0) DrawIndicatorFor(*member, originX, originY, z, kMemberIndicator);
    }
    // The three party skill flags each open one group of indicators: unclaimed heap objects,
    // active exits, then the enemies that pass the unit seam's AnnounceTest.
    if (map.partySkillFlags[0] != 0) {
        for (std::int32_t slot = kFirstHeapSlot; slot <= kLastHeapSlot; ++slot) {
            const CMapObj* object = map.objects[static_cast<std::size_t>(slot)];
            if (object != nullptr && object->IsUnclaimed())
                DrawIndicatorFor(*object, originX, originY, z, kUnclaimedIndicator);
        }
    }
    if (map.partySkillFlags[1] != 0) {
        for (std::int32_t n = 0; n < kMovePointCount; ++n) {
            const CMapObj& point = map.MovePoint(n);
            if (point.active != 0) DrawIndicatorFor(point, originX, originY, z, kExitIndicator);
        }
    }
    if (map.partySkillFlags[2] != 0) {
        for (CMoveObj* enemy : map.spCondListeners) {
            // The list may hold empty entries and enemies not in play; both are passed over before
            // the seam is asked.
            if (enemy != nullptr && enemy->active != 0 && map.unitSeam->AnnounceTest(*enemy))
                DrawIndicatorFor(*enemy, originX, originY, z, kBossIndicator);
        }
    }
    if (map.lostProperty != nullptr && map.lostProperty->active != 0)
        DrawIndicatorFor(*map.lostProperty, originX, originY, z, kLostPropertyIndicator);

    // Camera and foot positions are taken in whole pixels.
    const double radius = static_cast<std::int32_t>(10.0 / z * 32.0);
    // The radius was divided by the zoom and is multiplied back here, so the circle stays near 320
    // screen pixels at any zoom. At zoom 3 it is 106 map pixels after the cut, drawn as 318.
    DrawCircle((static_cast<std::int32_t>(map.cameraX) - originX) * z,
               (static_cast<std::int32_t>(map.cameraY) - originY) * z, radius * z,
               GatheringCircleColour(map.battleCounter));
    if (map.selectedObject != nullptr) {
        const std::uint32_t flags = map.selectedObject->GetInteractFlags();
        if ((flags & kReachFlag) != 0) {
            double footX = 0.0, footY = 0.0;
            map.selectedObject->GetFootPosition(map, footX, footY);
            // Reach is in tiles of 32 map pixels, 160 or 96 in all, and unlike the gathering
            // circle it grows with the zoom: at zoom 2 it is drawn as 320 or 192.
            const double tiles = (flags & kWideReachFlag) != 0 ? 5.0 : 3.0;
            DrawCircle((footX - originX) * z, (footY - originY) * z, tiles * 32.0 * z, kReachCircle);
        }
    }
    if (!map.unitDraw.overlay) return;
    for (CMapObj* object : map.drawList) {
        // The draw list ends at its first empty entry.
        if (object == nullptr) break;
        if (IsUnit(map, *object)) map.unitDraw.overlay(static_cast<CMoveObj&>(*object), originX, originY, z, map);
    }
}

}  // namespace

Colour GatheringCircleColour(std::int32_t battleCounter) {
    if (battleCounter >= 32) return 0xffb00000;
    if (battleCounter <= -32) return 0xff0000b0;
    // Brings the counter into 0..31, so 6 * c is at most 186 and stays inside its colour byte.
    // Counter 0 gives red 0 and blue 192, 31 gives 186 and 6; -31 becomes 1 and gives 6 and 186.
    const std::int32_t c = battleCounter < 0 ? battleCounter + 32 : battleCounter;
    return 0xff000000u | static_cast<Colour>(6 * c) << 16 | static_cast<Colour>(192 - 6 * c);
}

bool OffScreenIndicator(double relativeX, double relativeY, double zoom, Colour colour, PolygonPoint (&out)[4]) {
    // The view's size in map pixels, as relativeX and relativeY are: 512 by 384 at zoom 2.
    const auto viewWidth = static_cast<std::int32_t>(1024.0 / zoom);
    const auto viewHeight = static_cast<std::int32_t>(768.0 / zoom);
    if (relativeX > 0.0 && relativeX <= viewWidth && relativeY > 0.0 && relativeY <= viewHeight) return false;
    // The angle from the view's middle to the object. Screen y grows downward, in the object's
    // offset and in the points below alike, so no sign is turned.
    const double a = std::atan2(relativeY - viewHeight / 2.0, relativeX - viewWidth / 2.0);
    const auto point = [&](double along, double across, double angle) {
        return PolygonPoint{static_cast<float>(512.0 + along * std::cos(angle)),
                            static_cast<float>(384.0 + across * std::sin(angle)), colour};
    };
    // The corners lie on ellipses round the screen's middle, in screen pixels whatever the zoom,
    // with the tip 20 pixels inside the edge. For an object straight to the right, a is 0: the tip
    // is at (1004, 384), the notch at (864, 384), and the two barbs near x 884, about 7 pixels
    // below and above the middle.
    out[0] = point(492.0, 364.0, a);
    out[1] = point(372.0, 244.0, a + 0.03);
    out[2] = point(352.0, 224.0, a);
    out[3] = point(372.0, 244.0, a - 0.03);
    return true;
}

void DrawMapMarks(CMapMode& map, double originX, double originY) {
    const double z = map.zoom;
    DrawTargetMarks(map, originX, originY);
    // Discarded actions can still be in the list and must not be drawn.
    for (const auto& action : map.runningActions)
        if (!action->discarded) action->Draw(originX, originY, z, map);
    // Set after the actions, so the cursors and all that follows don't depend on the blend mode an
    // action drew with.
    SetBlendMode(0);
    // An object both hovered and selected gets the selected cursor alone.
    if (map.hoveredObject != nullptr && map.hoveredObject != map.selectedObject)
        DrawCursor(*map.hoveredObject, kHoveredCursorX, originX, originY, z);
    if (map.selectedObject != nullptr) DrawCursor(*map.selectedObject, kSelectedCursorX, originX, originY, z);
    // While the map is busy, the indicators, circles and unit marks are left out; target lines,
    // actions and cursors are still drawn.
    if (!map.IsBusy()) DrawIndicatorsAndCircles(map, originX, originY);
}

}  // namespace qm
