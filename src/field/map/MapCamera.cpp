/*
 * Moves the camera each frame and derives from it the point the party is to head for. UpdateCamera
 * applies keys, edge scrolling, zoom and automatic following in that order, and ends with
 * ClampCamera, which keeps the view near a party member and inside the map. UpdatePartyGoal then
 * starts from the camera position and moves it off blocked tiles. Positions are in map pixels, 32
 * to a tile.
 */
#include "field/map/MapCamera.h"

#include <algorithm>
#include <cmath>

#include "field/map/MapMode.h"
#include "field/objects/ObjectRecord.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"

namespace qm {

namespace {

constexpr double kVillageCameraSpeed = 8.0;
constexpr double kWalkToCamera = 0.5333333333333333;  // 8 / 15
constexpr std::uint32_t kLeastCameraSpeed = 0x2;      // map option bit 1
constexpr double kNoMember = 99999999.0;
constexpr std::int32_t kEdgeZone = 160;
constexpr double kAutoCameraStep = 8.0;

bool Held(std::int32_t button) { return g_Input->buttons[static_cast<std::size_t>(button)] > 0; }

}  // namespace

// Stronger following means a smaller free zone: 50 gives 5 tiles, 100 and above give 0.
std::int32_t AutoCameraDeadZoneTiles(std::int32_t strength) {
    return std::max((100 - strength) * 10 / 100, 0);
}

// Speed grows with the depth into the edge zone: pointer 80 gives -4, and with high 864 a pointer
// at 1024 gives 8.
double EdgeScroll(std::int32_t pointer, std::int32_t high) {
    if (pointer < kEdgeZone) return -(kEdgeZone - pointer) * 8.0 / kEdgeZone;
    if (pointer > high) return (pointer - high) * 8.0 / kEdgeZone;
    return 0.0;
}

void CMapMode::UpdateCamera(std::int32_t mouseX, std::int32_t mouseY, std::int32_t wheel) {
    // The lesson steers by itself, so player input is ignored here, but the limits still apply.
    if (unitSeam->TutorialHoldsCamera()) {
        ClampCamera(villageFlag != 0);
        return;
    }
    const std::int32_t method = g_GameRecord.OptionWord(kScrollMethodOption);
    bool manual = false;
    bool keyHeld = false;
    // Method 2 turns the keys off and method 1 the edge scrolling; with other values the keys go
    // first and the pointer counts only while none is held.
    if (method != 2) {
        double dx = Held(Button::Left) ? -1.0 : 0.0;
        if (Held(Button::Right)) dx += 1.0;
        double dy = Held(Button::Up) ? -1.0 : 0.0;
        if (Held(Button::Down)) dy += 1.0;
        // Kept apart from dx and dy because opposite keys cancel to 0 yet still count as manual
        // scrolling, which holds off the automatic camera.
        keyHeld = Held(Button::Left) || Held(Button::Right) || Held(Button::Up) || Held(Button::Down);
        if (keyHeld) {
            double speed = CameraSpeed();
            // Scales both parts by about 0.707, so that a diagonal is no faster than a straight
            // move.
            if (dx != 0.0 && dy != 0.0) speed *= std::sqrt(2.0) * 0.5;
            cameraX += dx * speed;
            cameraY += dy * speed;
            manual = true;
        }
    }
    if ((!keyHeld || method == 2) && unitSeam->MouseStateWord() == 2 && method != 1) {
        const double dx = EdgeScroll(mouseX, 864);
        const double dy = EdgeScroll(mouseY, 608);
        cameraX += dx;
        cameraY += dy;
        if (dx != 0.0 || dy != 0.0) manual = true;
    }
    if (wheel < 0) zoom = std::max(zoom - 0.1, 1.0);
    else if (wheel > 0) zoom = std::min(zoom + 0.1, 2.0);
    if (!manual && g_GameRecord.OptionWord(kAutoCameraOption) != 0 && !IsBusy()) AutoCameraFollow();
    ClampCamera(villageFlag != 0);
}

// Outside a village the camera keeps pace with the fastest member who is present, not down and not
// blocked. With no such member the speed is 0 unless the map option sets a least speed.
double CMapMode::CameraSpeed() const {
    if (villageFlag != 0) return kVillageCameraSpeed;
    double fastest = 0.0;
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        const CMoveObj* unit = unitTable[static_cast<std::size_t>(slot)];
        if (unit == nullptr || !unitSeam->IsPresent(*unit) || unitSeam->IsDown(*unit) || unitSeam->IsBlocked(*unit))
            continue;
        fastest = std::max(fastest, unitSeam->WalkSpeed(*unit, *this));
    }
    double speed = fastest * kWalkToCamera;
    if ((mapOption & kLeastCameraSpeed) != 0) speed = std::max(speed, g_ObjectRecord.fastShip != 0 ? 3.75 : 2.5);
    return speed;
}

void CMapMode::AutoCameraFollow() {
    if (selectedObject == nullptr) return;
    // Dividing by the zoom keeps the zone the same size on screen: strength 50 at zoom 2 gives 5 /
    // 2 * 32 = 80 map pixels.
    const double deadZone = AutoCameraDeadZoneTiles(g_GameRecord.OptionWord(kAutoCameraOption)) / zoom * 32.0;
    const double dx = selectedObject->x - cameraX;
    const double dy = selectedObject->y - cameraY;
    const double r = std::sqrt(dx * dx + dy * dy);
    // Getting past this line also means r is above 0, which the divisions below rely on.
    if (!(r > deadZone)) return;
    // Moves at most 8 pixels and never past the rim of the zone, so the camera does not swing back
    // and forth.
    const double step = std::min(r - deadZone, kAutoCameraStep);
    cameraX += dx / r * step;
    cameraY += dy / r * step;
}

void CMapMode::ClampCamera(bool inVillage) {
    if (!inVillage) {
        double r = 0.0;
        const std::int32_t member = FindNearestMember(static_cast<std::int32_t>(cameraX),
                                                      static_cast<std::int32_t>(cameraY), &r, true);
        if (member >= 0) {
            const CMoveObj& unit = *unitTable[static_cast<std::size_t>(member)];
            // At zoom 1 this is 11 tiles, or 352 pixels.
            const double reach = (10.0 / zoom + 1.0) * 32.0;
            const double dx = unit.x - cameraX;
            const double dy = unit.y - cameraY;
            const double distance = std::sqrt(dx * dx + dy * dy);
            const bool near = distance <= reach || unitSeam->IsCameraExempt(unit);
            if (!near) {
                // The target lies on the line from the member to the camera, exactly at the reach.
                // Only an eighth of the gap is closed per frame: a camera 432 pixels away moves
                // 10, easing back instead of jumping.
                const double targetX = unit.x - dx / distance * reach;
                const double targetY = unit.y - dy / distance * reach;
                cameraX += (targetX - cameraX) * 0.125;
                cameraY += (targetY - cameraY) * 0.125;
            }
        }
    }
    const double hx = (inVillage ? 512.0 : 256.0) / zoom;
    const double hy = (inVillage ? 384.0 : 192.0) / zoom;
    // The far limit is applied last, so it wins on a map too small for both margins.
    cameraX = std::min(std::max(cameraX, hx), width * 32.0 - hx);
    cameraY = std::min(std::max(cameraY, hy), height * 32.0 - hy);
}

// Returns the party slot, the lower one on a tie, or -1 with the distance set to kNoMember when
// nobody qualifies. A returned slot always holds a unit, so ClampCamera can use it without a null
// test.
std::int32_t CMapMode::FindNearestMember(std::int32_t x, std::int32_t y, double* outDistance, bool skipExempt) const {
    std::int32_t best = -1;
    double bestDistance = kNoMember;
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        const CMoveObj* unit = unitTable[static_cast<std::size_t>(slot)];
        if (unit == nullptr || !unitSeam->IsPresent(*unit) || unitSeam->IsDown(*unit) || unitSeam->IsBlocked(*unit))
            continue;
        if (skipExempt && unitSeam->IsCameraExempt(*unit)) continue;
        const double dx = unit->x - x;
        const double dy = unit->y - y;
        const double distance = std::sqrt(dx * dx + dy * dy);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = slot;
        }
    }
    if (outDistance != nullptr) *outDistance = bestDistance;
    return best;
}

namespace {

// The goal's offset from a tile's centre, scaled by 10000 and truncated.
std::int32_t GoalOffset(double goal, std::int32_t tile) {
    return static_cast<std::int32_t>(10000.0 * (goal - 32.0 * tile - 16.0));
}

}  // namespace

// The tile must be checked before BlockAt is asked; the number counts as a block only if it is an
// index into blocks.
bool CMapMode::HasBlockRecord(std::int32_t tileX, std::int32_t tileY) const {
    if (tileX < 0 || tileY < 0 || tileX >= kMapSide || tileY >= kMapSide) return false;
    const std::int32_t number = BlockAt(tileX, tileY);
    return number >= 0 && number < static_cast<std::int32_t>(blocks.size());
}

void CMapMode::UpdatePartyGoal() {
    goalX = cameraX;
    goalY = cameraY;
    const std::int32_t tx = static_cast<std::int32_t>(goalX * 0.03125);
    const std::int32_t ty = static_cast<std::int32_t>(goalY * 0.03125);
    std::int32_t ax = GoalOffset(goalX, tx);
    std::int32_t ay = GoalOffset(goalY, ty);
    if (PushGoalOutOfBlock(tx, ty)) return;
    // If the goal's own tile is free, the neighbour on the side it leans to most is tested first.
    // Zeroing that offset lets a nonzero one on the other axis come next. The first push ends the
    // search.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (std::abs(ax) > std::abs(ay)) {
            if (PushGoalOutOfBlock(ax < 0 ? tx - 1 : tx + 1, ty)) return;
            ax = 0;
        } else {
            if (PushGoalOutOfBlock(tx, ay < 0 ? ty - 1 : ty + 1)) return;
            ay = 0;
        }
    }
}

// Moves the goal along one axis to the far edge of the nearest free neighbour: from tile 5 to x
// 128 on the left or 224 on the right. False means the tile holds no block and the goal is
// unchanged.
bool CMapMode::PushGoalOutOfBlock(std::int32_t tileX, std::int32_t tileY) {
    if (!HasBlockRecord(tileX, tileY)) return false;
    std::int64_t ax = GoalOffset(goalX, tileX);
    std::int64_t ay = GoalOffset(goalY, tileY);
    std::int64_t q = -100;
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (std::abs(ay) < std::abs(ax)) {
            const std::int32_t nx = ax < 0 ? tileX - 1 : tileX + 1;
            if (nx < 0 || !HasBlockRecord(nx, tileY)) {
                goalX = ax < 0 ? 32.0 * tileX - 32.0 : 32.0 * (tileX + 2);
                return true;
            }
            // Dividing by a growing negative number flips the side and shrinks the offset, so each
            // side gets its turn: offsets 80000 and 30000 try right, down, left, up. The divisor
            // reaches -10000000000, hence the 64-bit values.
            ax /= q;
        } else {
            const std::int32_t ny = ay < 0 ? tileY - 1 : tileY + 1;
            if (ny < 0 || !HasBlockRecord(tileX, ny)) {
                goalY = ay < 0 ? 32.0 * tileY - 32.0 : 32.0 * (tileY + 2);
                return true;
            }
            ay /= q;
        }
        q *= 100;
    }
    // With all four sides blocked the goal stays where it was, and true still stops the caller
    // from trying the neighbours.
    return true;
}

}  // namespace qm
