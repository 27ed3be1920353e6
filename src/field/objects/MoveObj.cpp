#include "field/objects/MoveObj.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "field/map/MapMode.h"
#include "field/objects/MoveRules.h"
#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/Random.h"
#include "platform/SharedTextures.h"

namespace qm {

namespace {


double WrapToHalfTurn(double angle) {
    angle = std::remainder(angle, 2.0 * kPi);
    return angle;
}

// A map coordinate as the integer the segment test takes; held well inside
// the 32-bit range so that no cast overflows.
std::int32_t SegmentCoordinate(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(value, -1.0e6, 1.0e6));
}

// The block's link point: the centre of its link, or its own centre.
void LinkPoint(const CMapMode& map, const CMapBlock& block, double& outX, double& outY) {
    const auto found = block.link >= 0 ? map.linkCentres.find(block.link) : map.linkCentres.end();
    if (found != map.linkCentres.end()) {
        outX = found->second[0];
        outY = found->second[1];
    } else {
        GetRectCentre(block, outX, outY);
    }
}

// How far a point lies from a block's rectangle (0 inside it).
double DistanceToBlock(const CMapBlock& block, double atX, double atY) {
    const double dx = std::max({block.left - atX, 0.0, atX - block.right});
    const double dy = std::max({block.top - atY, 0.0, atY - block.bottom});
    return std::hypot(dx, dy);
}

// The block the object ran into: of the blocks sharing the link of the one
// found round it, the nearest (a wall of several blocks is met where the
// object stands, not at a piece whose tile merely lies in reach).
std::int32_t BlockRunInto(const CMapMode& map, std::int32_t number, double atX, double atY) {
    const CMapBlock& found = map.blocks[static_cast<std::size_t>(number)];
    if (found.link < 0) return number;
    double best = DistanceToBlock(found, atX, atY);
    const auto [first, last] = map.blockLinks.equal_range(found.link);
    for (auto it = first; it != last; ++it) {
        if (it->second < 0 || static_cast<std::size_t>(it->second) >= map.blocks.size()) continue;
        const double d = DistanceToBlock(map.blocks[static_cast<std::size_t>(it->second)], atX, atY);
        if (d < best) best = d, number = it->second;
    }
    return number;
}

// Whether two blocks stand for one obstacle: the same block, or blocks of
// one link.
bool OneObstacle(const CMapMode& map, std::int32_t first, std::int32_t second) {
    if (first == second) return true;
    const std::int32_t link = map.blocks[static_cast<std::size_t>(first)].link;
    return link >= 0 && link == map.blocks[static_cast<std::size_t>(second)].link;
}

std::int32_t LinkUnder(const CMapMode& map, double atX, double atY) {
    if (!(atX >= 0.0 && atY >= 0.0 && atX < kMapSide * 32.0 && atY < kMapSide * 32.0)) return -2;
    const std::int32_t number = map.BlockAt(static_cast<std::int32_t>(atX / 32), static_cast<std::int32_t>(atY / 32));
    if (number < 0 || static_cast<std::size_t>(number) >= map.blocks.size()) return -2;
    return map.blocks[static_cast<std::size_t>(number)].link;
}

}  // namespace

void CMoveObj::Init(std::int32_t eventCode, std::uint32_t placeOptions, std::int32_t pixelX, std::int32_t pixelY) {
    index = eventCode;
    x = (placeOptions & kShiftLeft) != 0 ? pixelX - 16 : pixelX;
    y = pixelY;
    height = 0.0;
    options = placeOptions;
    active = 1;
    animationCounter = 0;
    lightRadius = GetLightRadius();
    detourHeading = 0;
    detourBlock = -1;
    goalX = std::max(x, 1.0);
    goalY = std::max(y, 1.0);
    outerRadius = 1.0;
    innerRadius = 0.0;
    lastFreeX = -1.0;
    lastFreeY = -1.0;
    lastSafeX = x;
    lastSafeY = y;
    stepCounter = 48;
    extraHeight = 0.0;
    radialStep = 0;
    sidewaysStep = 0;
    walking = 0;
    std::int32_t lift = 0;
    cachedKind = GetKind(&lift);
    if (cachedKind == 2) height = 8.0;
    else if (cachedKind > 2) height = lift;
}

void CMoveObj::SetGoal(const CMapMode* map, double toX, double toY, double outer, double inner) {
    // A goal that is no number stays where the object stands.
    if (!std::isfinite(toX)) toX = x;
    if (!std::isfinite(toY)) toY = y;
    toX = std::max(toX, 1.0);
    toY = std::max(toY, 1.0);
    if (map != nullptr) {
        toX = std::min(toX, map->width * 32.0 - 1.0);
        toY = std::min(toY, map->height * 32.0 - 1.0);
        toX = std::max(toX, 1.0);
        toY = std::max(toY, 1.0);
    }
    if (!(outer >= 1.0)) outer = 1.0;
    if (!std::isfinite(outer)) outer = 1.0;
    if (!(inner <= outer - 1.0)) inner = outer - 1.0;
    // A new goal is walked to afresh: a wedge met on the way to the old one
    // is two obstacles again.
    if (toX != goalX || toY != goalY) wedge_ = {-1, -1};
    if (map != nullptr && detourBlock >= 0 && static_cast<std::size_t>(detourBlock) < map->blocks.size()) {
        double px = 0.0, py = 0.0;
        LinkPoint(*map, map->blocks[static_cast<std::size_t>(detourBlock)], px, py);
        const bool crossesX = (goalX < px) != (toX < px);
        const bool crossesY = (goalY < py) != (toY < py);
        const std::int32_t oldLink = LinkUnder(*map, goalX, goalY);
        const std::int32_t newLink = LinkUnder(*map, toX, toY);
        const bool otherLinks = oldLink != -2 && newLink != -2 && oldLink != newLink;
        if (crossesX || crossesY || otherLinks) DropDetour();
    }
    goalX = toX;
    goalY = toY;
    outerRadius = outer;
    innerRadius = inner;
}

void CMoveObj::GiveUpWalk(const CMapMode& map) {
    SetGoal(&map, x, y, 1.0, 0.0);
    walking = 0;
    DropDetour();
}

void CMoveObj::HeadingToGoal(double toGoalX, double toGoalY, double& outHeading, double& outDistance) {
    const std::uint64_t bitsX = std::bit_cast<std::uint64_t>(toGoalX);
    const std::uint64_t bitsY = std::bit_cast<std::uint64_t>(toGoalY);
    if (!goalVectorKnown_ || bitsX != goalVectorBits_[0] || bitsY != goalVectorBits_[1]) {
        goalVectorKnown_ = true;
        goalVectorBits_[0] = bitsX;
        goalVectorBits_[1] = bitsY;
        goalHeading_ = std::atan2(toGoalY, toGoalX);
        goalDistance_ = std::hypot(toGoalX, toGoalY);
    }
    outHeading = goalHeading_;
    outDistance = goalDistance_;
}

void CMoveObj::HeadingStep(double heading, double& outCos, double& outSin) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(heading);
    if (!stepHeadingKnown_ || bits != stepHeadingBits_) {
        stepHeadingKnown_ = true;
        stepHeadingBits_ = bits;
        stepCos_ = std::cos(heading);
        stepSin_ = std::sin(heading);
    }
    outCos = stepCos_;
    outSin = stepSin_;
}

void CMoveObj::GiveUpDetour(bool turnBack, double& heading) {
    walking = 0;
    DropDetour();
    if (turnBack) heading += kPi;
}

void CMoveObj::DropDetour() {
    detourHeading = 0;
    detourBlock = -1;
    radialStep = 0;
    sidewaysStep = 0;
}

std::int32_t CMoveObj::Update(double, double, double, CMapMode& map, std::int32_t held) {
    if (active == 0) return -1;
    --animationCounter;
    highlighted = map.selectedObject == this ? 1 : 0;

    std::int32_t lift = 0;
    const std::int32_t kind = GetKind(&lift);
    const bool kindChanged = kind != cachedKind;
    cachedKind = kind;
    if (kind < 2) height = 0.0;
    else if (kind == 2) height = 8.0;
    else height = lift;
    if (kind >= 2) height += std::trunc(std::sin(animationCounter * 0.07) * 2.5);
    height += extraHeight;

    if ((bodyFlags & kAnimateInPlace) != 0) {
        stepCounter += 2;
        return 0;
    }
    if (held != 0) {
        stepCounter = -1;
        return -1;
    }

    const double toGoalX = goalX - x;
    const double toGoalY = goalY - y;
    double heading = 0.0;
    double d = 0.0;
    HeadingToGoal(toGoalX, toGoalY, heading, d);
    facingAngle = heading;
    double step = GetSpeed(&map) * 32.0 / 60.0;
    if (!std::isfinite(step)) step = 0.0;
    const double outer = outerRadius * 32.0;
    const double inner = innerRadius * 32.0;
    const double stopDistance = std::max((outer + inner) / 2.0, outer * 0.8);

    bool moving = walking != 0;
    if (d > outer || d < inner) {
        walking = 1;
        radialStep = 0;
        sidewaysStep = 0;
    } else if (keepAway != 0) {
        const double diff = WrapToHalfTurn(heading - std::atan2(goalY - secondY, goalX - secondX));
        const double g2 = std::hypot(goalX - secondX, goalY - secondY);
        if ((radialStep == 0 && sidewaysStep == 0) || RandInt(16) == 0) {
            radialStep = 0;
            sidewaysStep = 0;
            if (RandInt(2) == 0)
                radialStep = std::fabs(diff) < kPi / 2 && d <= g2 ? 1 : -1;
            else
                sidewaysStep = diff <= 0.0 ? -1 : 1;
            if (keepAwaySense == 0) {
                radialStep = -radialStep;
                sidewaysStep = -sidewaysStep;
            }
        }
        if (keepAwaySense == 0) {
            if (std::fabs(diff) >= kPi - 0.1) sidewaysStep = 0;
        } else {
            if (std::fabs(d - g2) < 16.0) radialStep = 0;
            if (std::fabs(diff) < 0.1) sidewaysStep = 0;
        }
    }
    // Every frame, inside the band or not, the object makes for the distance
    // it keeps: it heads for the goal from farther off and backs away from
    // it from nearer in (an archer under its least range steps back).
    const double target = radialStep == -1 ? inner + 16.0 : stopDistance;
    if (radialStep != 0 && !moving) {
        moving = true;
        if (keepAway == 0) step *= 0.5;
    }
    bool awayFromGoal = false;
    if (std::fabs(d - target) <= step) {
        walking = 0;
        radialStep = 0;
        moving = false;
    } else if (moving && d < target) {
        heading += kPi;
        awayFromGoal = true;
    }
    // Walking away, the way a detour must clear runs to where the object
    // means to stand: the goal moved along the heading by the distance kept.
    double wayX = goalX, wayY = goalY;
    if (awayFromGoal) {
        wayX = goalX + std::cos(heading) * target;
        wayY = goalY + std::sin(heading) * target;
    }

    if (!IsAvailable()) {
        walking = 0;
        moving = false;
    } else if (!moving && sidewaysStep != 0) {
        heading += sidewaysStep * kPi / 2;
        moving = true;
        if (keepAway == 0) step *= 0.5;
    }

    double driftAngle = 0.0, driftRate = 0.0;
    const bool drifting = GetForcedDrift(driftAngle, driftRate) && std::isfinite(driftAngle) && std::isfinite(driftRate);
    bool testOnly = false;
    if (drifting) {
        heading = driftAngle;
        step = driftRate * 32.0 / 60.0;
        moving = true;
        if (lastFreeX == -1.0 && lastFreeY == -1.0) {
            lastFreeX = x;
            lastFreeY = y;
        }
    } else {
        const bool driftEnded = lastFreeX != -1.0 || lastFreeY != -1.0;
        lastFreeX = -1.0;
        lastFreeY = -1.0;
        if (!moving && (driftEnded || kindChanged)) testOnly = true;
    }

    if (moving && !drifting) {
        std::int32_t grow = 1 + static_cast<std::int32_t>(1.5 * step);
        if (kind > 2) grow = std::max(grow, 2);
        stepCounter += grow;
    } else if (!moving && kind > 2) {
        stepCounter += 2;
    }
    // Only the cycle's phase matters: keep the counter far from overflowing.
    if (stepCounter >= (1 << 30)) stepCounter %= 128 * 12;

    const double startX = x;
    const double startY = y;
    // The place last found free of blocks in the tries below, so that the
    // test after them need not look again at the same place.
    bool testedFree = false;
    double freeX = 0.0, freeY = 0.0;
    slideFromX_ = startX;
    slideFromY_ = startY;
    slideStep_ = moving && !drifting && radialStep == 0 && sidewaysStep == 0 ? step : 0.0;
    slidThisFrame_ = false;
    // The first block slid along this frame, and whether a later try met
    // another obstacle: the object is then caught between two blocks.
    std::int32_t firstSlid = -1;
    std::int32_t secondSlid = -1;
    bool metTwo = false;
    if (moving || testOnly) {
        if (moving) {
            double c = 0.0, s = 0.0;
            HeadingStep(heading, c, s);
            x += c * step;
            y += s * step;
        }
        for (std::int32_t attempt = 0; attempt < 4; ++attempt) {
            const std::int32_t block = FindBlockAt(map, x, y, kind, drifting);
            if (block < 0) {
                if (drifting) {
                    lastFreeX = x;
                    lastFreeY = y;
                }
                if (detourBlock < 0) {
                    testedFree = true;
                    freeX = x;
                    freeY = y;
                    break;
                }
                if (FollowDetour(map, drifting, wayX, wayY, heading)) break;
                continue;
            }
            if (!drifting && attempt == 0 && !IsAnchored(kind, map)) ApplyFieldEffect(map);
            if (attempt == 2 && hasSafePosition != 0) {
                x = lastSafeX;
                y = lastSafeY;
            }
            if (radialStep != 0 || sidewaysStep != 0) {
                x = startX;
                y = startY;
                radialStep = 0;
                sidewaysStep = 0;
                walking = 0;
                break;
            }
            detourBlock = block;
            const std::int32_t runInto = BlockRunInto(map, block, x, y);
            if (firstSlid < 0) {
                firstSlid = runInto;
            } else if (!OneObstacle(map, firstSlid, runInto) && !(InWedge(firstSlid) && InWedge(runInto))) {
                metTwo = true;
                secondSlid = runInto;
            }
            if (SlideAlong(map, runInto, drifting, heading)) break;
        }
    }
    // Caught between two blocks, each slide pushing it back along the other,
    // the tries brought the object back to where it stood: it would stand
    // there for good, walking. It gives the detour up instead, and a heading
    // turned away from the goal turns back to it; until its goal changes it
    // takes the two blocks for one obstacle, as a link would make them, and
    // goes round both, away from their middle.
    if (metTwo && !drifting && std::hypot(x - startX, y - startY) < step / 2.0) {
        x = startX;
        y = startY;
        GiveUpDetour(awayFromGoal, heading);
        wedge_ = {firstSlid, secondSlid};
    }

    // Whatever the blocks did, the object stays on the map.
    if (map.width > 0 && map.height > 0) {
        x = std::clamp(x, 1.0, map.width * 32.0 - 1.0);
        y = std::clamp(y, 1.0, map.height * 32.0 - 1.0);
    }
    if ((testedFree && x == freeX && y == freeY) || FindBlockAt(map, x, y, kind, drifting) < 0) {
        lastSafeX = x;
        lastSafeY = y;
        hasSafePosition = 1;
    }
    // A heading already within one turn is its own remainder.
    if (!(std::fabs(heading) < 2.0 * kPi)) heading = std::fmod(heading, 2.0 * kPi);
    if (heading < 0.0) heading += 2.0 * kPi;
    if (!std::isfinite(heading)) heading = 0.0;
    facingAngle = heading;
    if (IsAvailable() && (x != goalX || y != goalY)) direction = AngleToDirection(heading, direction);
    const bool moved = x != startX || y != startY;
    if (walking == 0 && !moved && kind != 3) stepCounter = -1;
    return 0;
}

bool CMoveObj::SlideAlong(const CMapMode& map, std::int32_t number, bool drifting, double& heading) {
    // Along the one block that was met: the link's other blocks are met in
    // their turn, and a box round them all would jump the object across them.
    const CMapBlock& block = map.blocks[static_cast<std::size_t>(number)];
    double centreX = 0.0, centreY = 0.0;
    GetRectCentre(block, centreX, centreY);
    std::int32_t side = 1;
    // Within the block's height it leaves by the nearer upright edge (also
    // from inside the block, as a ship carried onto it); within its width, by
    // the top or the bottom. Off a corner, diagonally, it is on the side it
    // came in by: the one it stood farther past when the frame began. A
    // walker come in from the right just below a corner is beside the block,
    // not under it, and climbs that side; one come up from under the block
    // stays under it.
    const auto pastSide = [&block](double atX) { return atX < block.left ? block.left - atX : atX - block.right; };
    const auto pastEnd = [&block](double atY) { return atY < block.top ? block.top - atY : atY - block.bottom; };
    const bool offCorner = pastSide(x) >= 0.0 && pastEnd(y) >= 0.0;
    const bool cameBySide = pastSide(slideFromX_) > pastEnd(slideFromY_);
    const bool besideIt = (y >= block.top && y < block.bottom) || (offCorner && cameBySide);
    if (besideIt && x < centreX) side = 2;
    else if (besideIt) side = 0;
    else if (y < centreY) side = 3;
    if (drifting && (block.type == kBlockWater || block.type == kBlockHole)) return true;
    switch (side) {
    case 0: x = block.right + 33.0; break;
    case 1: y = block.bottom + 33.0; break;
    case 2: x = block.left - 33.0; break;
    default: y = block.top - 33.0; break;
    }
    if (drifting) return false;
    double pointX = 0.0, pointY = 0.0;
    if (InWedge(number)) WedgePoint(map, pointX, pointY);
    else LinkPoint(map, block, pointX, pointY);
    // Which side of the way to the goal the block's bulk lies on: run round
    // the other side.
    const double cross = (goalX - x) * (pointY - y) - (goalY - y) * (pointX - x);
    std::int32_t run = 0;
    if (side == 0 || side == 2) {
        const bool bulkBelow = goalX >= x ? cross > 0.0 : cross < 0.0;
        run = bulkBelow ? 3 : 1;
    } else {
        const bool bulkRight = goalY >= y ? cross < 0.0 : cross > 0.0;
        run = bulkRight ? 2 : 0;
    }
    heading = run * kPi / 2;
    detourHeading = 1 + run;
    // A slide carries the object one step along the edge from where it stood
    // at the frame's start, instead of the step it tried at the goal. A later
    // slide of the frame, along another edge, takes that step along its own
    // edge in place of the first when the step lands clear of blocks: in the
    // wedge between two blocks the first step runs into the other block, and
    // without the second the object would end each frame where it began.
    if (slideStep_ > 0.0) {
        double alongX = x, alongY = y;
        if (side == 0 || side == 2) alongY = slideFromY_ + (run == 1 ? slideStep_ : -slideStep_);
        else alongX = slideFromX_ + (run == 0 ? slideStep_ : -slideStep_);
        if (!slidThisFrame_ || FindBlockAt(map, alongX, alongY, cachedKind, false) < 0) {
            x = alongX;
            y = alongY;
        }
        slidThisFrame_ = true;
    }
    return false;
}

void CMoveObj::PushOutOf(const CMapMode& map, std::int32_t block) {
    if (block < 0 || static_cast<std::size_t>(block) >= map.blocks.size()) return;
    double heading = facingAngle;
    slideFromX_ = x;
    slideFromY_ = y;
    slideStep_ = 0.0;
    SlideAlong(map, block, false, heading);
    walking = 0;
    DropDetour();
}

bool CMoveObj::InWedge(std::int32_t number) const {
    return number >= 0 && (number == wedge_[0] || number == wedge_[1]);
}

void CMoveObj::WedgePoint(const CMapMode& map, double& outX, double& outY) const {
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    bool any = false;
    for (const std::int32_t number : wedge_) {
        if (number < 0 || static_cast<std::size_t>(number) >= map.blocks.size()) continue;
        const CMapBlock& b = map.blocks[static_cast<std::size_t>(number)];
        left = any ? std::min<double>(left, b.left) : b.left;
        top = any ? std::min<double>(top, b.top) : b.top;
        right = any ? std::max<double>(right, b.right) : b.right;
        bottom = any ? std::max<double>(bottom, b.bottom) : b.bottom;
        any = true;
    }
    outX = left + (right - left) / 2.0;
    outY = top + (bottom - top) / 2.0;
}

bool CMoveObj::FollowDetour(const CMapMode& map, bool drifting, double wayX, double wayY, double& heading) {
    if (static_cast<std::size_t>(detourBlock) >= map.blocks.size()) {
        DropDetour();
        return true;
    }
    const std::int32_t ax = SegmentCoordinate(x), ay = SegmentCoordinate(y);
    const std::int32_t bx = SegmentCoordinate(wayX), by = SegmentCoordinate(wayY);
    const CMapBlock& detour = map.blocks[static_cast<std::size_t>(detourBlock)];
    std::int32_t inTheWay = -1;
    if (detour.link >= 0) {
        // Of the blocks in the way, the one met first: the nearest.
        double nearest = 0.0;
        const auto [first, last] = map.blockLinks.equal_range(detour.link);
        for (auto it = first; it != last; ++it) {
            const std::int32_t number = it->second;
            if (number < 0 || static_cast<std::size_t>(number) >= map.blocks.size()) continue;
            const CMapBlock& piece = map.blocks[static_cast<std::size_t>(number)];
            if (!SegmentHitsRect(piece, ax, ay, bx, by)) continue;
            const double d = DistanceToBlock(piece, x, y);
            if (inTheWay < 0 || d < nearest) inTheWay = number, nearest = d;
        }
    } else if (SegmentHitsRect(detour, ax, ay, bx, by)) {
        // A block of no link stands for itself.
        inTheWay = detourBlock;
    }
    // A wedge taken for one obstacle: its other block may be in the way too.
    if (InWedge(detourBlock))
        for (const std::int32_t number : wedge_) {
            if (number < 0 || static_cast<std::size_t>(number) >= map.blocks.size() || number == inTheWay) continue;
            const CMapBlock& piece = map.blocks[static_cast<std::size_t>(number)];
            if (!SegmentHitsRect(piece, ax, ay, bx, by)) continue;
            if (inTheWay < 0 ||
                DistanceToBlock(piece, x, y) < DistanceToBlock(map.blocks[static_cast<std::size_t>(inTheWay)], x, y))
                inTheWay = number;
        }
    if (inTheWay < 0) {
        detourBlock = -1;
        detourHeading = 0;
        return true;
    }
    SlideAlong(map, inTheWay, drifting, heading);
    return FindBlockAt(map, x, y, cachedKind, drifting) < 0;
}

// While the animation counter runs, the pose; standing, frame 0 (a floating
// object keeps beating); walking, the cycle 1, 0, 2, 0 or 0, 1, 2.
std::int32_t CMoveObj::GetAnimFrame() const {
    if (animationCounter > 0 && poseFrame >= 0) return poseFrame;
    if (stepCounter < 0 && GetKind(nullptr) != 3) return 0;
    const std::int32_t n = std::max(stepCounter, 0) / std::min(cellSize / 2 + 16, 128) ;
    if ((spriteFlags & kSpriteThreeFrames) != 0) return n % 3;
    constexpr std::int32_t kCycle[4] = {1, 0, 2, 0};
    return kCycle[n % 4];
}

std::int32_t CMoveObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    g_Framework.VertexDepth = static_cast<float>(GetSpriteDepth());
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    DrawSprite(atX - cameraX, atY - cameraY, zoom, GetAnimFrame(), static_cast<std::uint32_t>(direction), 0xffffffff,
               1.0, 1.0);
    return 0;
}

void CMoveObj::DrawShadow(double cameraX, double cameraY, double zoom) {
    if (active == 0 || (options & kNoShadow) != 0 || (spriteFlags & kSpriteNoShadow) != 0) return;
    const std::int32_t s = (spriteFlags & kSpriteHalfSort) != 0 ? cellSize / 2 : cellSize;
    const bool tall = (spriteFlags & kSpriteTall) != 0;
    const double shadowY = tall ? y - s / 4 : y + s / 8;
    constexpr Colour kShadow = 0x40000000;
    DrawTextureRect(g_SystemTexture, 0, 192, 0, 64, 32, zoom * (x - cameraX - s / 2.0), zoom * (shadowY - cameraY),
                    s * zoom, s * zoom / 2.0, CornerColours{kShadow, kShadow, kShadow, kShadow});
}

void CMoveObj::GetDrawPosition(double& outX, double& outY) const {
    CMapObj::GetDrawPosition(outX, outY);
    if ((spriteFlags & kSpriteTall) != 0) outY -= (cellSize - 32) / 2;
}

std::int32_t CMoveObj::UpdateSortKey() {
    std::int32_t size = cellSize;
    if ((spriteFlags & kSpriteHalfSort) != 0) size /= 2;
    sortKey = static_cast<std::int32_t>(y);
    if ((spriteFlags & kSpriteTall) == 0) sortKey += (size - 32) / 2;
    if ((options & kSortFront) != 0) sortKey += 99999;
    if ((options & kSortBack) != 0) sortKey -= 99999;
    return sortKey;
}

bool CMoveObj::IsAnchored(std::int32_t, const CMapMode&) const { return false; }
void CMoveObj::SetBusy(std::uint8_t value) { busy = value; }
std::uint8_t CMoveObj::IsBusy() const { return busy; }
bool CMoveObj::IsAvailable() const { return busy == 0; }
double CMoveObj::GetSpeed(const CMapMode*) const { return speed; }
bool CMoveObj::GetForcedDrift(double&, double&) const { return false; }
void CMoveObj::ApplyFieldEffect(CMapMode&) {}

}  // namespace qm
