// The map commands on the map itself: tiles, blocks, tint and camera, the
// value display, the event pictures and the party's set pieces.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "field/objects/MoveRules.h"
#include "field/script/MapEventController.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/TextureCache.h"

namespace qm {
namespace {

constexpr std::int32_t kWorldCommandDone = -1;
constexpr std::int32_t kWorldCommandMoved = -2;
constexpr std::int32_t kValueWindowMapNumber = 360;
constexpr std::int32_t kSetPieceLead = 15;   // the entry timer a set piece waits past
// EndEvent sets the entry timer to the first value and puts the party back once it has risen to
// the second, 16 counts later.
constexpr std::int32_t kSetPieceLeave = -32;
constexpr std::int32_t kSetPieceBack = -16;
constexpr double kMinPictureScale = 0.7111111111111111;
constexpr double kMaxPictureScale = 2.0;
constexpr std::int32_t kPicturePointLimit = 1 << 20;
constexpr std::int32_t kMapPixels = kMapSide * 32;

bool TileInRange(std::int32_t layer, std::int32_t x, std::int32_t y) {
    return layer >= 0 && layer <= 1 && x >= 0 && x < kMapSide && y >= 0 && y < kMapSide;
}

// A route's counter turned back as its picture goes: negated, at most the
// fade's length back, so that it fades out with the picture.
void FadeRouteCounter(std::int32_t& counter, std::int32_t fadeLength) {
    // A counter of 40 with a fade of 10 becomes -10, one of 4 becomes -4, and a fade length of 0
    // counts as 1.
    if (counter >= 0) counter = -std::min(counter, std::max(fadeLength, 1));
}

}  // namespace

// Takes the opcode as its own until the default case says otherwise, so a new command needs only a
// case. Script variables are written through EventDestination, whose null means that the argument
// names none that can be written.
std::int32_t CMapEventController::ExecuteWorld(CEventThread& thread, CEventCommand& command, bool& wait,
                                               bool& handled) {
    handled = true;
    switch (command.opcode) {
    case 113: {  // GetMapChip
        std::int32_t* destination = EventDestination(command, 0);
        const std::int32_t layer = command.Argument(1);
        const std::int32_t x = command.Argument(2);
        const std::int32_t y = command.Argument(3);
        if (destination != nullptr && TileInRange(layer, x, y)) *destination = map_.Tile(layer, x, y);
        return kWorldCommandDone;
    }
    case 114: {  // SetMapChip
        const std::int32_t chip = command.Argument(0);
        const std::int32_t layer = command.Argument(1);
        const std::int32_t x = command.Argument(2);
        const std::int32_t y = command.Argument(3);
        if (TileInRange(layer, x, y)) map_.tiles[TileIndex(layer, x, y)] = chip;
        return kWorldCommandDone;
    }
    case 116: {  // SetBlock
        const std::int32_t type = command.Argument(0);
        const std::int32_t left = command.Argument(1);
        const std::int32_t top = command.Argument(2);
        const std::int32_t right = command.Argument(3);
        const std::int32_t bottom = command.Argument(4);
        // Both corners are tiles inside the block. A refused block reports -1 in g_EventRet, where
        // an accepted one leaves AddBlock's result.
        if (!TileInRange(0, left, top) || !TileInRange(0, right, bottom)) {
            g_EventRet = -1;
            return kWorldCommandDone;
        }
        // The target point mixes tiles and pixels as it always has (a block
        // from column 2 to 4 aims at x 50); the scripts are written for it.
        const std::int32_t targetX = ((right + 1 - left) * 32) / 2 + left;
        const std::int32_t targetY = ((bottom + 1 - top) * 32) / 2 + top;
        // The script's last column and row belong to the block, so AddBlock gets one more: columns
        // 2 to 4 go in as 2 and 5.
        g_EventRet = map_.AddBlock(left, right + 1, top, bottom + 1, 0, 0, 0, 0, targetX, targetY, type, -1);
        return kWorldCommandDone;
    }
    case 118:  // DelBlock
        map_.DelBlock(command.Argument(0));
        return kWorldCommandDone;
    case 119: {  // MoveCamera
        const std::int32_t x = command.Argument(0);
        const std::int32_t y = command.Argument(1);
        // Only the shake offset is set; cameraX and cameraY, which StartEvent saves and moves,
        // stay as they are.
        map_.shakeX = x;
        map_.shakeY = y;
        return kWorldCommandDone;
    }
    case 121: {  // SetColor
        const std::int32_t a = command.Argument(0);
        const std::int32_t r = command.Argument(1);
        const std::int32_t g = command.Argument(2);
        const std::int32_t b = command.Argument(3);
        // Alpha is held at its limits while the colours wrap: 300 gives alpha 255 but red 44. The
        // shifts are unsigned because 255 << 24 does not fit a signed 32-bit value.
        map_.pendingTint = static_cast<std::uint32_t>(std::clamp(a, 0, 255)) << 24 |
                           static_cast<std::uint32_t>(r & 255) << 16 | static_cast<std::uint32_t>(g & 255) << 8 |
                           static_cast<std::uint32_t>(b & 255);
        return kWorldCommandDone;
    }
    case 124: {  // GetBlock
        std::int32_t* destination = EventDestination(command, 0);
        const std::int32_t destinationValue = command.Argument(0);
        const std::int32_t x = command.Argument(1);
        const std::int32_t y = command.Argument(2);
        // Without a variable to write, g_EventRet takes the argument's own value and no tile is
        // looked up. A tile off the map changes neither the variable nor g_EventRet.
        if (destination == nullptr) {
            g_EventRet = destinationValue;
        } else if (TileInRange(0, x, y)) {
            *destination = map_.BlockAt(x, y);
            g_EventRet = *destination;
        }
        return kWorldCommandDone;
    }
    case 125: {  // SetBlockType
        const std::int32_t number = command.Argument(0);
        const std::int32_t type = command.Argument(1);
        map_.SetBlockType(number, type);
        return kWorldCommandDone;
    }
    case 126: {  // GetBlockSize
        const std::int32_t number = command.Argument(0);
        if (number < 0 || number >= static_cast<std::int32_t>(map_.blocks.size())) return kWorldCommandDone;
        const CMapBlock& block = map_.blocks[static_cast<std::size_t>(number)];
        // Block edges are held in pixels and handed out in tiles to arguments 1 to 4, in the order
        // left, top, right, bottom; an argument that cannot be written is passed over.
        const std::int32_t edges[] = {block.left / 32, block.top / 32, block.right / 32, block.bottom / 32};
        for (std::size_t i = 0; i < 4; ++i)
            if (std::int32_t* destination = EventDestination(command, i + 1)) *destination = edges[i];
        return kWorldCommandDone;
    }
    case 127:  // SetMapOption
        map_.SetMapOption(static_cast<std::uint32_t>(command.Argument(0)));
        return kWorldCommandDone;
    case 130:  // SearchMapChip
        return SearchMapChip(thread, command);
    case 131: {  // SetValMes
        // Only a variable with storage of its own can be shown as it changes;
        // any other shows nothing (its value would be a dead copy).
        map_.shownValue = EventDestination(command, 0);
        if (map_.shownValue != nullptr && map_.areaNumber != kValueWindowMapNumber) {
            map_.valueWindow.Setup(150, 90, 90, 60, CPlaneWindow::kOpenFrame);
            map_.valueWindow.colour = 0xb0ffffff;
            map_.valueWindow.SetHome(150, 90);
        }
        return kWorldCommandDone;
    }
    case 132:  // DelValMes
        map_.shownValue = nullptr;
        return kWorldCommandDone;
    case 134: {  // SetImage
        const std::int32_t n = command.Argument(0);
        CMapPicture& picture = map_.picture;
        // The new picture loads into the other of the two texture slots, so the one used until now
        // is not overwritten.
        picture.current = (picture.current + 1) & 1;
        picture.frameCounter = 1;
        picture.mapPicture = 0;
        char path[64];
        std::snprintf(path, sizeof path, "%s\\tutorial\\%02d", "data_r", static_cast<int>(n));
        if (!LoadTexture(path, picture.textures[static_cast<std::size_t>(picture.current)], kPictureColourKey))
            Log(LogLevel::Warning, "event picture %s is missing; nothing is shown in its place",
                ShownGamePath(path).c_str());
        return kWorldCommandDone;
    }
    case 135:  // DelImage
        // The counter of a shown picture turns negative, at most 16 back: 40 becomes -16, 5
        // becomes -5.
        map_.picture.frameCounter = std::max(-map_.picture.frameCounter, -16);
        return kWorldCommandDone;
    case 136: {  // SetMap
        const std::int32_t x1 = command.Argument(0);
        const std::int32_t y1 = command.Argument(1);
        const std::int32_t x2 = command.Argument(2);
        const std::int32_t y2 = command.Argument(3);
        SetMapPicture(x1, y1, x2, y2);
        return kWorldCommandDone;
    }
    case 137:  // DelMap
        map_.picture.frameCounter = std::max(-map_.picture.frameCounter, -16);
        // The route fades with its picture: a shown counter turns back by
        // at most the fade's length; a hidden one stays hidden.
        FadeRouteCounter(map_.picture.marker.counter, map_.picture.marker.fadeLength);
        FadeRouteCounter(map_.picture.arrow.counter, map_.picture.arrow.fadeLength);
        return kWorldCommandDone;
    case 450:  // StartEvent
        return StartEvent(thread, command, wait);
    case 451:  // EndEvent
        return EndEvent(thread, wait);
    default:
        handled = false;
        return kWorldCommandDone;
    }
}

// Scans row by row for a chip. A hit is left in the two variables; with no hit the thread jumps to
// `target`. The start tile is tested too, so a script that wants the next hit must first move its
// column on, or it finds the same tile again.
std::int32_t CMapEventController::SearchMapChip(CEventThread& thread, CEventCommand& command) {
    const std::int32_t chip = command.Argument(0);
    const std::int32_t layer = command.Argument(1);
    std::int32_t* column = EventDestination(command, 2);
    const std::int32_t startColumn = command.Argument(2);
    std::int32_t* row = EventDestination(command, 3);
    const std::int32_t startRow = command.Argument(3);
    const std::int32_t target = command.Argument(4);
    // Without two variables of its own the scan has nowhere to keep its
    // place: it looks once from the corner and writes nothing.
    const bool writable = column != nullptr && row != nullptr && column != row;
    std::int32_t x0 = writable ? std::max(startColumn, 0) : 0;
    const std::int32_t y0 = writable ? std::max(startRow, 0) : 0;
    const std::int32_t width = std::min(map_.width, kMapSide);
    const std::int32_t height = std::min(map_.height, kMapSide);
    if (layer >= 0 && layer <= 1) {
        // The start column counts for the first row only: on a map 10 wide, a start at column 7 of
        // row 2 tests 7 to 9 there, then 0 to 9 of row 3.
        for (std::int32_t y = y0; y < height; ++y, x0 = 0) {
            for (std::int32_t x = x0; x < width; ++x) {
                if (map_.Tile(layer, x, y) != chip) continue;
                if (writable) {
                    *column = x;
                    *row = y;
                }
                return kWorldCommandDone;
            }
        }
    }
    // A layer other than 0 or 1 also ends up here, as not found. A negative target leaves the
    // thread without a command.
    if (target < 0)
        thread.current = nullptr;
    else
        JumpToCommand(thread, target);
    return kWorldCommandMoved;
}

void CMapEventController::SetMapPicture(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    CMapPicture& picture = map_.picture;
    // A picture already shown keeps its count, so a repeated SetMap does not start it anew; a zero
    // or negative count becomes 1.
    picture.frameCounter = std::max(picture.frameCounter, 1);
    picture.mapPicture = 1;
    // Two equal points would divide by zero: they count as one pixel apart,
    // the closest view.
    const std::int64_t span = std::max({std::abs(std::int64_t{x1} - x2), std::abs(std::int64_t{y1} - y2), std::int64_t{1}});
    // 768 / span is an integer division, so the scale moves in steps: a span of 200 gives 3 and so
    // 1.5, 300 gives 2 and so 1.0, and 400 gives 1 and so 0.5, which is raised to the lower limit.
    picture.scale = std::clamp((768 / span) * 0.5, kMinPictureScale, kMaxPictureScale);
    EndTutorial();
    char path[64];
    std::snprintf(path, sizeof path, "%s\\%s", "data_r", "otherimg\\op_demo");
    TextureSlot& slot = picture.textures[static_cast<std::size_t>(picture.current & 1)];
    if (!LoadTexture(path, slot, kPictureColourKey))
        Log(LogLevel::Warning, "the world map picture %s is missing; the map shows without it",
            ShownGamePath(path).c_str());
    // The view is centred between the two points and held inside the picture.
    const double side = std::trunc(512.0 / picture.scale);
    // With no texture the view's own side stands in, which leaves 0 as the only source position
    // the clamps allow.
    const double pictureWidth = slot != nullptr ? slot->width : side;
    const double pictureHeight = slot != nullptr ? slot->height : side;
    const double centreX = (static_cast<double>(x1) + x2) / 2.0;  // summed in doubles: any two points
    const double centreY = (static_cast<double>(y1) + y2) / 2.0;
    // Points at x 100 and 300 with scale 1.5 have their centre at 200 and a side of 341, so the
    // view starts at 29.5. The inner max keeps the upper bound from falling below 0 when the
    // picture is smaller than the view, which std::clamp does not allow.
    picture.sourceX = std::clamp(centreX - side / 2.0, 0.0, std::max(pictureWidth - side, 0.0));
    picture.sourceY = std::clamp(centreY - side / 2.0, 0.0, std::max(pictureHeight - side, 0.0));
    // Points far outside any picture are held where the arrow's sums stay exact.
    const auto hold = [](std::int32_t v) { return std::clamp(v, -kPicturePointLimit, kPicturePointLimit); };
    StartMapArrow(picture.arrow, hold(x1), hold(y1), 0xffffff, hold(x2), hold(y2));
}

// Runs in passes told apart by waitCounter: the first starts the entry timer, later ones wait
// until it is above 15, and the last saves the party and camera and lines the units up at the
// point. EndEvent relies on the saved values.
std::int32_t CMapEventController::StartEvent(CEventThread& thread, CEventCommand& command, bool& wait) {
    const std::int32_t x = command.Argument(0);
    const std::int32_t y = command.Argument(1);
    const std::int32_t d = command.Argument(2);
    if (thread.waitCounter == 0) {
        if (map_.entryTimer != 0) return kWorldCommandDone;
        // While the map's frame counter is 0 or 1 the timer starts beyond kSetPieceLead, so the
        // next pass need not wait for it to rise.
        map_.entryTimer = map_.mapFrameCounter <= 1 ? 33 : 1;
        wait = true;
        return kWorldCommandDone;
    }
    if (map_.entryTimer <= kSetPieceLead) {
        wait = true;
        return kWorldCommandDone;
    }
    std::int64_t px = 0, py = 0;
    // x 0 takes the camera's place as the point, so column 0 has to be written as 1000.
    if (x == 0) {
        px = static_cast<std::int64_t>(map_.cameraX);
        py = static_cast<std::int64_t>(map_.cameraY);
    } else {
        // 12 gives 400, the centre of column 12, and 1012 gives 384, its left edge. The 64-bit
        // factor keeps a large y from overflowing before the clamp.
        px = (x % 1000) * std::int64_t{32} + (x <= 1000 ? 16 : 0);
        py = y * std::int64_t{32} + 16;
    }
    // A point off the map lines the party up at its nearest edge.
    px = std::clamp<std::int64_t>(px, 0, kMapPixels);
    py = std::clamp<std::int64_t>(py, 0, kMapPixels);
    for (std::int32_t i = 0; i < kPartyUnitCount; ++i) {
        CMoveObj& unit = map_.Unit(i);
        if (unit.active == 0) continue;
        map_.eventSaveArea.positions[static_cast<std::size_t>(i)] = {static_cast<std::int32_t>(unit.x),
                                                                    static_cast<std::int32_t>(unit.y)};
        // Unit 0 stands on the point and the rest in pairs, 16 and 32 pixels off: with d 0 at
        // (400, 400), units 1 and 2 stand at (384, 416) and (384, 384), 3 and 4 at (368, 432) and
        // (368, 368).
        const std::int64_t k = (i + 1) / 2;
        const std::int64_t s = i % 2 == 0 ? -1 : 1;
        switch (d) {
        case 0: unit.x = static_cast<double>(px - 16 * k); unit.y = static_cast<double>(py + 16 * s * k); break;
        case 1: unit.x = static_cast<double>(px + 16 * s * k); unit.y = static_cast<double>(py - 16 * k); break;
        case 2: unit.x = static_cast<double>(px + 16 * k); unit.y = static_cast<double>(py + 16 * s * k); break;
        case 3: unit.x = static_cast<double>(px + 16 * s * k); unit.y = static_cast<double>(py + 16 * k); break;
        default: break;
        }
        unit.direction = d;
    }
    // Has to come before the camera is moved below; otherwise EndEvent would return to the set
    // piece's own view.
    map_.eventSaveArea.cameraX = static_cast<std::int32_t>(map_.cameraX);
    map_.eventSaveArea.cameraY = static_cast<std::int32_t>(map_.cameraY);
    std::int32_t dx = 0, dy = 0;
    DirectionStep(d, dx, dy);
    map_.cameraX = static_cast<double>(px + 64 * dx);
    map_.cameraY = static_cast<double>(py + 64 * dy);
    map_.zoom = 1.0;
    return kWorldCommandDone;
}

std::int32_t CMapEventController::EndEvent(CEventThread& thread, bool& wait) {
    if (thread.waitCounter == 0) {
        // With the timer below 1 there is no set piece to leave, so nothing is put back and the
        // script does not wait.
        if (map_.entryTimer < 1) return kWorldCommandDone;
        map_.entryTimer = kSetPieceLeave;
        wait = true;
        return kWorldCommandDone;
    }
    if (map_.entryTimer < kSetPieceBack) {
        wait = true;
        return kWorldCommandDone;
    }
    for (std::int32_t i = 0; i < kPartyUnitCount; ++i) {
        CMoveObj& unit = map_.Unit(i);
        if (unit.active == 0) continue;
        // Positions and camera come from eventSaveArea, which StartEvent must have filled; the
        // directions it gave the units stay.
        unit.x = map_.eventSaveArea.positions[static_cast<std::size_t>(i)][0];
        unit.y = map_.eventSaveArea.positions[static_cast<std::size_t>(i)][1];
    }
    map_.cameraX = map_.eventSaveArea.cameraX;
    map_.cameraY = map_.eventSaveArea.cameraY;
    return kWorldCommandDone;
}

}  // namespace qm
