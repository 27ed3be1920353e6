/*
 * Holds the running map: its tiles, its blocks, the objects standing on it and the counters and
 * windows around them. Setup fills the object table and, when asked, enters the first map;
 * LoadMapData reads a map file into the tiles and has its blocks, enemies and points placed.
 * Objects sit in numbered slots: units and move points are made once and reused, while gathering
 * points, chests and bags are created in the heap slots and destroyed by ClearMap or DeleteObject.
 * The block layer's cells hold indexes into the block records, so layer and records have to be
 * emptied together between maps.
 */
#include "field/map/MapMode.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

#include "data/ChipTerrainTable.h"
#include "field/map/MiniMap.h"
#include "field/map/MapRecordBytes.h"
#include "field/map/MapScriptWorld.h"
#include "field/units/BattleObjDraw.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/Calendar.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Number.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "sound/GameSound.h"

namespace qm {

CMapMode g_MapMode;

namespace {

constexpr std::uint32_t kWindowColour = 0xb0ffffff;
constexpr std::int32_t kPartyEffect = 0x18f00;
// The order matters: RefreshPartySkills writes the flag of entry i to partySkillFlags[i], and
// readers such as SpawnEnemy pick a flag by that position.
constexpr std::array<std::int32_t, 5> kPartySkills = {36, 53, 54, 84, 209};

// The gathering feature: an order's state keeps three gathering points in
// four where the plain map keeps one in two.
bool GatheringFeature() { return g_GameRecord.orderStatus.IsOn(OrderState::kMoreGatheringPoints); }

// A tile value times 32, held inside 32 bits.
std::int32_t TilesToPixels(std::int32_t tiles) {
    return HeldToInt(std::int64_t{tiles} * 32);
}

// The centre of a tile in pixels, held inside 32 bits like TilesToPixels.
std::int32_t TileCentreToPixels(std::int32_t tiles) {
    return HeldToInt(std::int64_t{tiles} * 32 + 16);
}

// The target is in pixels, the side in tiles. On a side of 40 tiles a target below 32 becomes the
// before-edge mark and one above 1248 the beyond-edge mark; 32 and 1248 themselves stay as they
// are.
std::int32_t ClampTarget(std::int32_t target, std::int32_t side) {
    if (target < 32) target = kBeforeEdgeMark;
    if (target > side * 32 - 32) target = kBeyondEdgeMark;
    return target;
}

bool IsEnemyIndex(std::int32_t index) { return index >= 0 && index < kEnemyJobCount; }

// Map files larger than this are refused unread (a 3 GB file ended the game
// out of memory). The most a map can hold is under 1.5 MiB: a 16-byte head, a
// tile stream of one run a cell (2 x 65,536 cells of 4 bytes), 16,384 blocks
// of 48 bytes, and its enemies and points.
constexpr std::size_t kMaxMapFileBytes = std::size_t{4} << 20;

// Blocks a map file may give. A block covers at least one of a map's 65,536
// tiles, and a real map's walls and waters are a few hundred rectangles:
// 16,384 is room for any real map, and a file with more is damaged.
constexpr std::size_t kMaxFileBlocks = 16384;

// The cells of the block layer a block covers (tiles, held to the layer).
struct BlockCells {
    // x1 and y1 are exclusive, and number is the block's index in the map's block records.
    std::int32_t number, x0, x1, y0, y1;
};

// Held to the layer's fixed side, not to the map's own size. A block wholly left of the map, say
// from -3 to -1, gives x0 = 0 and x1 = -1, which the filling loops pass over.
BlockCells CellsOf(std::int32_t number, std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom) {
    return {number, std::max(left, 0), std::min(right, kMapSide), std::max(top, 0), std::min(bottom, kMapSide)};
}

// Appends a block's record and link as AddBlock does, without its cells; -1
// when it lies beyond the map.
std::int32_t AppendBlockRecord(CMapMode& map, std::int32_t left, std::int32_t right, std::int32_t top,
                               std::int32_t bottom, std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d,
                               std::int32_t targetX, std::int32_t targetY, std::int32_t type, std::int32_t link) {
    // Tests the left and top edges against the map's far sides, so width and height must be set
    // before a block is added. A block that begins at a negative tile is still taken, and its
    // cells are cut to the layer later.
    if (left >= map.width || top >= map.height) return -1;
    // The number is the place in the list. It stays valid because DelBlock empties a block's cells
    // but leaves its record where it is.
    const auto number = static_cast<std::int32_t>(map.blocks.size());
    map.blocks.push_back(CMapBlock{TilesToPixels(left), TilesToPixels(right), TilesToPixels(top), TilesToPixels(bottom),
                                   type, link, ClampTarget(targetX, map.width), ClampTarget(targetY, map.height), a, b,
                                   c, d});
    if (link >= 0) map.blockLinks.emplace(link, number);
    map.blocksChanged = 1;
    return number;
}

// Fills the block layer as adding the blocks one after another would (a
// later block takes a cell over), but last block first and each cell once:
// each column keeps, for every row, the next row not yet filled. A file of
// thousands of whole-map blocks costs one pass over the map, not one a block.
void FillBlockCells(std::vector<std::int32_t>& layer, const std::vector<BlockCells>& blocks) {
    // One row more than the layer has: row kMapSide is never filled, so a search that runs off the
    // bottom of a column ends there.
    std::vector<std::int32_t> nextFree(static_cast<std::size_t>(kMapSide) * (kMapSide + 1));
    for (std::int32_t x = 0; x < kMapSide; ++x)
        for (std::int32_t y = 0; y <= kMapSide; ++y) nextFree[static_cast<std::size_t>(x * (kMapSide + 1) + y)] = y;
    // Gives the first unfilled row at or below y in column x, or kMapSide when there is none left.
    const auto find = [&](std::int32_t x, std::int32_t y) {
        std::int32_t* column = &nextFree[static_cast<std::size_t>(x * (kMapSide + 1))];
        // The first walk finds the free row, the second points the rows it passed straight at it,
        // which keeps later searches over the same stretch short.
        std::int32_t root = y;
        while (column[root] != root) root = column[root];
        while (column[y] != root) y = std::exchange(column[y], root);
        return root;
    };
    // In one column, let block 0 cover rows 0 to 4 and block 1 rows 2 and 3. Block 1 goes first
    // and fills 2 and 3; block 0 then fills 0 and 1, is sent from 2 on to 4, and fills that. The
    // column reads 0 0 1 1 0, as if block 1 had been laid over block 0.
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it)
        for (std::int32_t x = it->x0; x < it->x1; ++x)
            for (std::int32_t y = find(x, it->y0); y < it->y1; y = find(x, y + 1)) {
                // The layer is stored column by column, x * kMapSide + y, and AddBlock and
                // DelBlock index it the same way.
                layer[static_cast<std::size_t>(x) * kMapSide + static_cast<std::size_t>(y)] = it->number;
                nextFree[static_cast<std::size_t>(x * (kMapSide + 1) + y)] = y + 1;
            }
}

// "data_r\mapdata\<number>", three digits at least.
std::string MapDataPath(std::int32_t mapNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(mapNumber));
    return MakeDataPath(name);
}

}  // namespace

// The units and move points are made here once and belong to the mode; maps reuse them by
// deactivating and setting them up again. The layer starts at -1, which means no block, since 0 is
// a valid block number.
CMapMode::CMapMode(std::unique_ptr<CMapObjectFactory> factory)
    : blockLayer(kMapLayerCells, -1), tiles(kMapLayerCells * kMapLayers, 0), factory_(std::move(factory)) {
    for (std::int32_t n = 0; n < kMovePointCount; ++n) movePoints_[static_cast<std::size_t>(n)] = factory_->MakeMovePoint(n);
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot)
        units_[static_cast<std::size_t>(slot)] = factory_->MakeUnit(slot);
    // The function keeps a pointer to this mode, so it must not be called once the mode is gone,
    // nor would it follow a copy or a move.
    startEventByTrigger = [this](std::int32_t kind, std::int32_t number, CMapObj* object) {
        return eventController.StartEventByTrigger(kind, number, object);
    };
    unitDraw = MakeBattleUnitDrawHooks();
}

CMapMode::~CMapMode() { ReleaseMapAndPictures(); }

// Starts the event through the three-argument form, then looks up its thread by the returned id to
// store paramB. A negative id means that nothing was started and is passed on unchanged.
std::int32_t CMapMode::StartEventByTrigger(std::int32_t kind, std::int32_t number, CMapObj* object,
                                           std::int32_t paramB) {
    const std::int32_t id = StartEventByTrigger(kind, number, object);
    if (id < 0) return id;
    for (CEventThread* thread = eventController.FirstThread(); thread != nullptr; thread = thread->next) {
        // A free thread is passed over even if its id matches, so that the value goes to a thread
        // in use.
        if (!thread->free && thread->id == id) {
            thread->paramB = paramB;
            break;
        }
    }
    return id;
}

// The map, its log and every picture the mode holds for it (the chip sheets,
// the corner map, the demo sheet, an event's picture still shown, the tile
// cache).
void CMapMode::ReleaseMapAndPictures() {
    // The map's objects go before the pictures. The party's units are not deactivated by this;
    // ResetToStart does that itself.
    ClearMap();
    log.Clear();
    for (TextureSlot& sheet : mapChips) ReleaseTexture(sheet, nullptr);
    ReleaseMiniMap(*this);
    ReleaseTexture(demoSheet, nullptr);
    for (TextureSlot& shown : picture.textures) ReleaseTexture(shown, nullptr);
    // Emptied after its textures are released, since the slots needed for releasing them are part
    // of it.
    picture = {};
    tileCache.Release();
}

// Loads the chip sheets, builds the object table, places the windows and resets the counters. It
// can be run again: a sheet is released before it is reloaded, and the table is filled from
// nothing.
void CMapMode::Setup(bool enterFirstMap) {
    for (std::int32_t n = 0; n < kMapChipSheetCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "mapchip\\%02d", static_cast<int>(n));
        TextureSlot& sheet = mapChips[static_cast<std::size_t>(n)];
        ReleaseTexture(sheet, nullptr);
        LoadTexture(MakeDataPath(name).c_str(), sheet, kPictureColourKey);
    }

    objects.fill(nullptr);
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        // objects and unitTable hold plain pointers to the same unit; units_ owns it, so clearing
        // a table entry destroys nothing.
        objects[static_cast<std::size_t>(slot)] = units_[static_cast<std::size_t>(slot)].get();
        unitTable[static_cast<std::size_t>(slot)] = units_[static_cast<std::size_t>(slot)].get();
    }
    for (std::int32_t n = 0; n < kMovePointCount; ++n)
        objects[static_cast<std::size_t>(kFirstMovePointSlot + n)] = movePoints_[static_cast<std::size_t>(n)].get();
    // Destroys whatever the heap slots still own; their entries in objects were set to null above.
    heapObjects_ = {};

    paramWindow.Setup(714, 608, 300, 158, CPlaneWindow::kOpenFrame);
    objectInfoWindow.Setup(642, -128, 380, 128, CPlaneWindow::kOpenFrame);
    logWindow.Setup(10, 750, 300, 544, CPlaneWindow::kOpenFrame);
    messageWindow.Setup(212, 788, 600, 160, CPlaneWindow::kOpenFrame);
    fieldWindow.Setup(642, 2, 380, 100, CPlaneWindow::kOpenFrame);
    rareAlarm.Setup();
    paramWindow.colour = kWindowColour;
    objectInfoWindow.colour = kWindowColour;
    logWindow.colour = kWindowColour;
    messageWindow.colour = 0xffffffff;
    fieldWindow.colour = kWindowColour;

    ResetIdleState();
    areaNumber = 0;
    // The game's own map answers the scripts from now on.
    if (this == &g_MapMode) g_ScriptWorld = &g_MapScriptWorld;
    // Comes last, when the sheets, the object table, the windows and the counters are in their
    // starting state.
    if (enterFirstMap) EnterMap(1, 0);
}

bool CMapMode::RareDropSwitch() const { return g_GameRecord.rareDropsShown != 0; }

// Goes further than ResetPerMapCounters, which it ends with: it also drops the hovered and
// selected objects, the selection lock and the first two update states.
void CMapMode::ResetIdleState() {
    blocksChanged = 0;
    updateStateA = 0;
    updateStateB = -1;
    hoveredObject = nullptr;
    selectedObject = nullptr;
    selectionLock = 0;
    ResetPerMapCounters();
}

// Leaves the selection and the area number alone. Setting mapFrameCounter to 0 also matters to
// SpawnEnemy, which raises the rare alarm only while that counter is 0.
void CMapMode::ResetPerMapCounters() {
    zoom = 1.0;
    skillRefreshRequest = 0;
    bossFlag = 0;
    mapFrameCounter = 0;
    wipeOutCountdown = -1;
    bossBannerCounter = -1;
    bossObject = nullptr;
    inputLock = 0;
    battleCounter = -33;
    slideCounter = 0;
    pauseFlag = 0;
    shakeX = 0;
    shakeY = 0;
    pendingTint = 0;
    updateStateC = 0;
    chestOpened = 0;
}

// Takes the map's contents away but keeps the chip sheets, the log, the tiles, the block layer and
// the map's size. LoadMapData clears the tiles and the layer itself.
void CMapMode::ClearMap() {
    runningActions.clear();
    popups.clear();
    // Begins at the friend slots, so units in lower slots keep their state through a map change.
    for (std::int32_t slot = kFirstFriendSlot; slot < kUnitSlotCount; ++slot)
        units_[static_cast<std::size_t>(slot)]->Deactivate();
    for (auto& point : movePoints_) point->Deactivate();
    for (std::int32_t slot = kFirstHeapSlot; slot <= kLastHeapSlot; ++slot) {
        // The heap objects are destroyed here, so the raw pointers that may still name them, in
        // the object table, the draw list and the hovered, selected and lost property fields, are
        // set to null before this method returns.
        heapObjects_[static_cast<std::size_t>(slot - kFirstHeapSlot)].reset();
        objects[static_cast<std::size_t>(slot)] = nullptr;
    }
    drawList.fill(nullptr);
    spCondListeners.clear();
    lostProperty = nullptr;
    hoveredObject = nullptr;
    selectedObject = nullptr;
    selectionLock = 0;
    // Records, links and centres go together: links hold record numbers, and the next map numbers
    // its blocks from 0 again.
    blocks.clear();
    blockLinks.clear();
    linkCentres.clear();
    // What the last map's notices and event commands left is not the next map's.
    itemGetWindows.clear();
    tacticsNotices.clear();
    enemyInfoNotices.clear();
    demandedItems.clear();
    eventChoices.clear();
    messageWindow.SetPosition(messageWindow.homeX, messageWindow.homeY);
    messageWindow.ReturnHome();
}

// Recomputes the values taken from the party's skills and effects. The results are copies, so they
// stay as they are until this runs again.
void CMapMode::RefreshPartySkills() {
    for (std::size_t i = 0; i < kPartySkills.size(); ++i)
        partySkillFlags[i] = GetPartyMaxAutoSkillLevel(g_GameRecord, kPartySkills[i]) > 0 ? 1 : 0;
    const std::int32_t value = GetPartyEffect(g_GameRecord, kPartyEffect, PartyEffectMode::SmallestNonZero).first;
    // The result lies between 1 and 100: 30 stays 30, 250 becomes 100, and zero or a negative
    // value also becomes 100.
    partyEffectValue = value <= 0 ? 100 : std::min(value, 100);
}

// Stamps the line with the present game clock, from which its age is worked out when it is drawn.
void CMapMode::AddMapLog(std::string_view text, std::uint32_t colour, std::int32_t value1, std::int32_t value2) {
    log.Add(text, colour, value1, value2, g_GameRecord.clock);
}

// --- map data ---------------------------------------------------------------------

bool CMapMode::CanMoveTo(std::int32_t target) const {
    // Opens and closes the file without reading it, so a true result says that the map's file is
    // there, not that its contents are sound.
    const std::string path = MapDataPath(target);
    if (std::FILE* file = OpenGameFile(path.c_str())) {
        std::fclose(file);
        return true;
    }
    Log(LogLevel::Warning, "Map data %s is missing; the move from map %d to map %d is refused",
        ShownGamePath(path.c_str()).c_str(),
        static_cast<int>(areaNumber), static_cast<int>(target));
    return false;
}

// Reads the map file and then closes the map in with four edge blocks. The block records and
// objects of the map before are not removed here; that is ClearMap's work.
std::int32_t CMapMode::LoadMapData(std::int32_t mapNumber, std::int32_t arrivalPoint, bool spawnEnemies) {
    std::fill(tiles.begin(), tiles.end(), 0);
    // Old cells would otherwise name records of another map.
    std::fill(blockLayer.begin(), blockLayer.end(), -1);
    damage_.clear();
    // Stays false when the file can't be read; the sides are still held to at least 1 below, and
    // the edge blocks are added all the same.
    mapFileRead_ = false;
    const std::string path = MapDataPath(mapNumber);
    if (const auto bytes = ReadGameFile(path.c_str(), "Map data", kMaxMapFileBytes)) {
        mapFileRead_ = true;
        ParseMapData(*bytes, arrivalPoint, spawnEnemies);
        if (!damage_.empty())
            Log(LogLevel::Warning, "Map data %s is damaged (%s); only what the map holds was read",
                ShownGamePath(path.c_str()).c_str(), damage_.c_str());
    }
    if (width <= 0) width = 1;
    if (height <= 0) height = 1;
    // The edges come after the file's blocks, so they take over any edge cell such a block covers.
    // Each aims at the middle of its side: on a map of 40 by 30 tiles the top edge gets target
    // (640, 0), and ClampTarget turns that 0 into the before-edge mark.
    AddBlock(0, width, 0, 1, 0, 0, 0, 0, width * 32 / 2, 0, kBlockMapEdge, -1);
    AddBlock(0, width, height - 1, height, 0, 0, 0, 0, width * 32 / 2, height * 32, kBlockMapEdge, -1);
    AddBlock(0, 1, 0, height, 0, 0, 0, 0, 0, height * 32 / 2, kBlockMapEdge, -1);
    // The value returned is the number of this right edge block, the last one added by the load.
    return AddBlock(width - 1, width, 0, height, 0, 0, 0, 0, width * 32, height * 32 / 2, kBlockMapEdge, -1);
}

void CMapMode::NoteDamage(const char* what, std::int32_t value) {
    // Keeps the first note alone. A problem reported by ReadMapData is stored before the other
    // checks run, so it wins over theirs.
    if (!damage_.empty()) return;
    char text[64];
    std::snprintf(text, sizeof text, "%s %d", what, static_cast<int>(value));
    damage_ = text;
}

// The order counts: the sides come first, because adding blocks tests against them and SpawnEnemy
// holds positions inside them. Damaged entries are noted and skipped, and reading goes on with the
// next one.
void CMapMode::ParseMapData(std::span<const std::uint8_t> bytes, std::int32_t arrivalPoint, bool spawnEnemies) {
    const MapFileContents file = ReadMapData(bytes, tiles);
    damage_ = file.problem;
    width = HoldMapSide(file.width);
    height = HoldMapSide(file.height);
    if (file.blocks.size() > kMaxFileBlocks)
        NoteDamage("blocks beyond the limit, count", static_cast<std::int32_t>(file.blocks.size()));
    std::vector<BlockCells> cells;
    // With more blocks than the limit, the first 16,384 are still used and the rest are left out.
    for (std::size_t i = 0; i < std::min(file.blocks.size(), kMaxFileBlocks); ++i) {
        const MapFileBlock& b = file.blocks[i];
        const std::int32_t number = AppendBlockRecord(*this, b.left, b.right, b.top, b.bottom, b.a, b.b, b.c, b.d,
                                                      b.targetX, b.targetY, b.type, b.link);
        // The number comes from the appended record and not from i, since a refused block takes
        // none: if the second of three blocks lies beyond the map, the third gets number 1.
        if (number >= 0) cells.push_back(CellsOf(number, b.left, b.right, b.top, b.bottom));
    }
    FillBlockCells(blockLayer, cells);
    std::int32_t slot = 0;
    for (const MapFileEnemy& enemy : file.enemies) {
        // Tested even when no enemies are to be spawned, so that a damaged file is noted either
        // way.
        if (!IsEnemyIndex(enemy.enemyIndex)) {
            NoteDamage("enemy", enemy.enemyIndex);
            continue;
        }
        // The slot that comes back is where the next search starts, which saves going over the
        // filled slots again. By chance is true here, so an ordinary enemy of the file has to pass
        // its appearance roll.
        if (spawnEnemies) slot = SpawnEnemy(enemy.enemyIndex, enemy.x, enemy.y, slot, true, false, false);
    }
    // 0 stands for no slot used yet; PlaceMapPoint then begins at the last heap slot and works
    // downwards.
    std::int32_t heapSlot = 0;
    for (const MapFilePoint& point : file.points) {
        // The code packs kind and number: 131077 is 2 * 65536 + 5, thus kind 2, chest 5.
        const std::int32_t kind = point.code / 65536;
        const std::int32_t number = point.code % 65536;
        if (kind == 0 && number >= kMovePointCount) {
            NoteDamage("move point", number);
            continue;
        }
        if (kind == 2 && number >= kPlaceFlagCount) {
            NoteDamage("chest", number);
            continue;
        }
        heapSlot = PlaceMapPoint(heapSlot, point.code, point.x, point.y, arrivalPoint);
    }
}

// Adds one block and fills its cells at once, taking them over from earlier blocks. Returns the
// new block's number, or -1 when it begins beyond the map's right or bottom side.
std::int32_t CMapMode::AddBlock(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom,
                                std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t targetX,
                                std::int32_t targetY, std::int32_t type, std::int32_t link) {
    const std::int32_t number =
        AppendBlockRecord(*this, left, right, top, bottom, a, b, c, d, targetX, targetY, type, link);
    if (number < 0) return -1;
    const BlockCells cells = CellsOf(number, left, right, top, bottom);
    for (std::int32_t x = cells.x0; x < cells.x1; ++x)
        for (std::int32_t y = cells.y0; y < cells.y1; ++y)
            blockLayer[static_cast<std::size_t>(x) * kMapSide + static_cast<std::size_t>(y)] = number;
    return number;
}

// The centre of each link's blocks, in link order; in 64 bits, since a
// file's blocks may span the whole 32-bit range (the centre itself lies
// between two 32-bit edges, so it fits).
void CMapMode::ComputeLinkCentres() {
    // Has no step of its own: the inner loop moves the iterator past the blocks of one link and
    // leaves it at the first block of the next.
    for (auto it = blockLinks.begin(); it != blockLinks.end();) {
        const std::int32_t link = it->first;
        // The edges start inside out, so the first block of the link sets all four.
        std::int64_t left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
        for (; it != blockLinks.end() && it->first == link; ++it) {
            const CMapBlock& block = blocks[static_cast<std::size_t>(it->second)];
            left = std::min<std::int64_t>(left, block.left);
            top = std::min<std::int64_t>(top, block.top);
            right = std::max<std::int64_t>(right, block.right);
            bottom = std::max<std::int64_t>(bottom, block.bottom);
        }
        // Blocks from 64 to 128 and from 256 to 320 give 64 + (320 - 64) / 2 = 192, the middle of
        // the box around both, not the mean of their centres.
        linkCentres[link] = {static_cast<std::int32_t>(left + (right - left) / 2),
                             static_cast<std::int32_t>(top + (bottom - top) / 2)};
    }
}

// Takes a block off the layer only. Its record and link stay, so the other blocks keep their
// numbers.
void CMapMode::DelBlock(std::int32_t number) {
    if (number < 0 || number >= static_cast<std::int32_t>(blocks.size())) return;
    const CMapBlock& block = blocks[static_cast<std::size_t>(number)];
    // The record holds pixels, so the edges are turned back into tiles and held to the layer.
    const std::int32_t x0 = std::max(block.left / 32, 0), x1 = std::min(block.right / 32, kMapSide);
    const std::int32_t y0 = std::max(block.top / 32, 0), y1 = std::min(block.bottom / 32, kMapSide);
    for (std::int32_t x = x0; x < x1; ++x)
        for (std::int32_t y = y0; y < y1; ++y) {
            std::int32_t& cell = blockLayer[static_cast<std::size_t>(x) * kMapSide + static_cast<std::size_t>(y)];
            // A cell taken over by a later block keeps that block's number. A cell that is freed
            // becomes empty, even where an earlier block had lain beneath.
            if (cell == number) cell = -1;
        }
    blocksChanged = 1;
}

void CMapMode::SetBlockType(std::int32_t number, std::int32_t type) {
    if (number < 0 || number >= static_cast<std::int32_t>(blocks.size())) return;
    // The cells hold block numbers and not types, so changing the record is enough for
    // GetTerrainKind to see the new type.
    blocks[static_cast<std::size_t>(number)].type = type;
    blocksChanged = 1;
}

// Places one point of the map by its kind and returns the heap slot from which the next search
// goes on. Move points have slots of their own, so they hand the given slot back unchanged.
std::int32_t CMapMode::PlaceMapPoint(std::int32_t previousSlot, std::int32_t code, std::int32_t x, std::int32_t y,
                                     std::int32_t arrivalPoint) {
    if (previousSlot == 0) previousSlot = kLastHeapSlot;
    const std::int32_t kind = code / 65536;
    const std::int32_t number = code % 65536;
    switch (kind) {
    case 0:
        PlaceMovePoint(number, x, y, arrivalPoint);
        return previousSlot;
    case 1: {
        // The roll is made before PlaceGrassObj looks at gatheringFlag, so it uses up a random
        // number even on a map without gathering.
        const bool leftOut = GatheringFeature() ? RandInt(4) == 1 : RandInt(2) == 1;
        if (leftOut) return previousSlot;
        return PlaceGrassObj(previousSlot, x, y);
    }
    case 2: return PlaceTreasure(previousSlot, code & 0xffff, x, y);
    default: return previousSlot;
    }
}

// Sets up the move point of this number again in its fixed slot. Returns that slot, or -1 for a
// number out of range.
std::int32_t CMapMode::PlaceMovePoint(std::int32_t number, std::int32_t x, std::int32_t y,
                                      std::int32_t arrivalPoint) {
    if (number < 0 || number >= kMovePointCount) return -1;
    factory_->SetupMovePoint(*this, *movePoints_[static_cast<std::size_t>(number)], number, TilesToPixels(x),
                             TilesToPixels(y));
    if (number == arrivalPoint) {
        // The start is kept in tiles, unlike the pixels handed to the factory; PlaceLostProperty
        // multiplies it by 32 when it needs it.
        startX = x;
        startY = y;
    }
    return kFirstMovePointSlot + number;
}

// Searches downwards from the given slot, itself included, and returns -1 when nothing from there
// down is free.
std::int32_t CMapMode::FreeHeapSlot(std::int32_t from) const {
    for (std::int32_t slot = std::min(from, kLastHeapSlot); slot >= kFirstHeapSlot; --slot)
        if (objects[static_cast<std::size_t>(slot)] == nullptr) return slot;
    return -1;
}

void CMapMode::PutHeapObject(std::int32_t slot, std::unique_ptr<CMapObj> object) {
    // The plain pointer has to be stored before the move, which leaves object empty. The caller
    // makes sure that the slot is in range and free.
    objects[static_cast<std::size_t>(slot)] = object.get();
    heapObjects_[static_cast<std::size_t>(slot - kFirstHeapSlot)] = std::move(object);
}

std::int32_t CMapMode::PlaceGrassObj(std::int32_t slot, std::int32_t x, std::int32_t y) {
    if (gatheringFlag == 0 || slot < kFirstHeapSlot) return slot;
    const std::int32_t free = FreeHeapSlot(slot);
    // One below the first heap slot tells the following calls that the heap is full: the test at
    // the top of PlaceGrassObj and PlaceTreasure then returns at once.
    if (free < 0) return kFirstHeapSlot - 1;
    PutHeapObject(free, factory_->MakeGatheringPoint(free, TileCentreToPixels(x), TileCentreToPixels(y)));
    return free;
}

std::int32_t CMapMode::PlaceTreasure(std::int32_t slot, std::int32_t chestNumber, std::int32_t x, std::int32_t y) {
    if (slot < kFirstHeapSlot) return slot;
    const std::int32_t free = FreeHeapSlot(slot);
    if (free < 0) return kFirstHeapSlot - 1;
    // Chests, like gathering points, stand at the centre of their tile: tile 3 gives 3 * 32 + 16 =
    // 112.
    PutHeapObject(free, factory_->MakeTreasure(free, chestNumber, TileCentreToPixels(x), TileCentreToPixels(y)));
    return free;
}

namespace {

// A hunt target (not a boss) is met only while its hunt runs.
bool HuntHoldsBack(const CEnemyJobData& enemy) {
    const std::int32_t spawnKind = enemy.appearance.type;
    return enemy.rareEntry >= 0 && (spawnKind < kAppearBoss || spawnKind > kAppearFinalBoss) &&
           !HuntRuns(g_GameRecord, enemy.rareEntry);
}

// No hunt target joins a boss fight, but the two that are brought on purpose.
bool BossFightHoldsBack(const CMapMode& map, const CEnemyJobData& enemy, std::int32_t enemyIndex, bool byChance) {
    const bool rare = enemy.rareEntry >= 0 && (byChance || (enemyIndex != 239 && enemyIndex != 240));
    return rare && map.IsBossBattle();
}

}  // namespace

// Lets a caller ask beforehand whether SpawnEnemy's hunt and boss rules allow this enemy. It asks
// as for one not brought by chance, makes no roll and does not look for a free slot.
bool CMapMode::MayBringEnemy(std::int32_t enemyIndex) const {
    if (!IsEnemyIndex(enemyIndex)) return false;
    const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(enemyIndex)];
    return !HuntHoldsBack(enemy) && !BossFightHoldsBack(*this, enemy, enemyIndex, false);
}

// Returns the slot taken, startSlot when the enemy is held back or goes to a friend slot, and
// kEnemyUnitCount when no slot is left or the setup fails. Forced skips the hunt rule, the chance
// roll and the boss rule, but not the test of the index.
std::int32_t CMapMode::SpawnEnemy(std::int32_t enemyIndex, std::int32_t x, std::int32_t y, std::int32_t startSlot,
                                  bool byChance, bool passThrough, bool forced) {
    if (!IsEnemyIndex(enemyIndex)) return startSlot;
    const CEnemyJobData& enemy = g_EnemyJobTable[static_cast<std::size_t>(enemyIndex)];
    // The two brought on purpose raise no rare alarm when placed so.
    const bool rare =
        enemy.rareEntry >= 0 && (forced || byChance || (enemyIndex != 239 && enemyIndex != 240));
    const std::int32_t spawnKind = enemy.appearance.type;
    if (!forced) {
        if (HuntHoldsBack(enemy)) return startSlot;
        // With a value of 30 the rolls 0 to 29 let the enemy in. The hunt rule comes first, so an
        // enemy it holds back uses up no roll.
        if (byChance && spawnKind == kAppearOrdinary && RandInt(100) >= enemy.appearance.first) return startSlot;
        if (BossFightHoldsBack(*this, enemy, enemyIndex, byChance)) return startSlot;
    }
    // The edge tiles are blocks: keep the enemy one tile inside.
    if (x < 1) x = 1;
    // On a map 40 tiles wide the last column is 39, so an enemy given there is moved to 38.
    if (x >= width - 1) x = width - 2;
    if (y < 1) y = 1;
    if (y >= height - 1) y = height - 2;
    // This kind takes a friend slot, so it can still be placed when the enemy slots are full, and
    // the caller's startSlot remains right for the next enemy.
    if (spawnKind == kAppearPlaced) {
        AddEnemyAt(enemyIndex, x, y);
        return startSlot;
    }
    if (startSlot >= kEnemyUnitCount) return kEnemyUnitCount;
    std::int32_t slot = std::max(startSlot, 0);
    while (slot < kEnemyUnitCount && !factory_->IsEnemyUnitFree(Unit(kFirstEnemySlot + slot))) ++slot;
    if (slot >= kEnemyUnitCount) return kEnemyUnitCount;
    if (!factory_->SetupEnemy(*this, Unit(kFirstEnemySlot + slot), slot, enemyIndex, TilesToPixels(x),
                              TilesToPixels(y), passThrough, byChance, forced))
        return kEnemyUnitCount;
    // Sounds only for enemies set up before the map's first counted frame. The skill flag is the
    // one RefreshPartySkills last stored, so that has to run before the spawning.
    if (mapFrameCounter == 0 && partySkillFlags[kRareAlarmSkillFlag] != 0 && rare) {
        rareAlarm.AddMessage(enemyIndex);
        if (g_GameRecord.OptionWord(2) != 0) PlaySe(kRareAlarmSound, false);
    }
    return slot;
}

// Puts the enemy into the first free friend unit and returns that unit's place among the friends,
// or kFriendUnitCount when none is free.
std::int32_t CMapMode::AddEnemyAt(std::int32_t enemyIndex, std::int32_t x, std::int32_t y) {
    for (std::int32_t slot = 0; slot < kFriendUnitCount; ++slot) {
        CMoveObj& unit = Unit(kFirstFriendSlot + slot);
        if (!factory_->IsFriendUnitFree(unit)) continue;
        factory_->SetFriendViewRange(unit, (mapOption & kDarkMap) != 0 ? 12 : 32);
        // The number handed over is negative, from -kFriendUnitCount for the first friend slot to
        // -1 for the last, which keeps it apart from the numbers 0 and up that SpawnEnemy gives.
        factory_->SetupEnemy(*this, unit, slot - kFriendUnitCount, enemyIndex, TilesToPixels(x), TilesToPixels(y),
                             false, true, false);
        return slot;
    }
    return kFriendUnitCount;
}

// Puts the bag recorded for this area on the map; a negative x asks for its recorded position. The
// map's size and start tile must be known by now, since a bag that lies outside is moved to the
// start.
void CMapMode::PlaceLostProperty(std::int32_t x, std::int32_t y) {
    const auto entry = g_GameRecord.lostProperty.find(areaNumber);
    if (entry == g_GameRecord.lostProperty.end()) return;
    // A reference into the game record: a corrected position written to it below is kept there.
    CLegacy& bag = entry->second;
    if (x < 0) {
        x = bag.x;
        y = bag.y;
    }
    // A save may put a bag off its map (the file does not know the map's
    // size): the party would walk to the edge towards it. It lies where the
    // party comes in, which the party can reach, from now on.
    const std::int64_t right = std::int64_t{width} * 32, bottom = std::int64_t{height} * 32;
    // The size test also protects the clamp, whose upper bound side - 1 would fall below 0 on a
    // map without size. On 40 tiles the last valid pixel is 1279.
    if (right > 0 && bottom > 0 && (x < 0 || y < 0 || x >= right || y >= bottom)) {
        const auto within = [](std::int64_t pixel, std::int64_t side) {
            return static_cast<std::int32_t>(std::clamp<std::int64_t>(pixel, 0, side - 1));
        };
        const std::int32_t atX = within(std::int64_t{startX} * 32, right);
        const std::int32_t atY = within(std::int64_t{startY} * 32, bottom);
        Log(LogLevel::Warning, "lost property on map %d lay at (%d, %d), off the map's %lld x %lld pixels: put at (%d, %d), "
            "where the party comes in", areaNumber, x, y, static_cast<long long>(right), static_cast<long long>(bottom),
            atX, atY);
        x = bag.x = atX;
        y = bag.y = atY;
    }
    const std::int32_t slot = FreeHeapSlot(kLastHeapSlot);
    // With the heap full the bag is not shown, but its entry in the game record remains.
    if (slot < 0) return;
    PutHeapObject(slot, factory_->MakeLostProperty(slot, x, y));
    lostProperty = objects[static_cast<std::size_t>(slot)];
}

// Removes a heap object at once. Slots of units and move points are refused, since those objects
// are reused and not destroyed.
void CMapMode::DeleteObject(std::int32_t slot) {
    if (slot < kFirstHeapSlot || slot > kLastHeapSlot) return;
    CMapObj* object = objects[static_cast<std::size_t>(slot)];
    if (object == nullptr) return;
    if (hoveredObject == object) hoveredObject = nullptr;
    if (selectedObject == object) selectedObject = nullptr;
    if (lostProperty == object) lostProperty = nullptr;
    // The draw list keeps its order with the object taken out.
    auto end = std::remove(drawList.begin(), drawList.end(), object);
    std::fill(end, drawList.end(), nullptr);
    objects[static_cast<std::size_t>(slot)] = nullptr;
    // The object is destroyed last, after the hovered, selected and lost property pointers, the
    // draw list and the table have let go of it.
    heapObjects_[static_cast<std::size_t>(slot - kFirstHeapSlot)].reset();
}

void CMapMode::PutEventObject(std::int32_t slot, std::unique_ptr<CMapObj> object) {
    // The object was passed by value, so for a slot outside the heap range it is destroyed on
    // return.
    if (slot < kFirstHeapSlot || slot > kLastHeapSlot) return;
    DeleteObject(slot);
    // Passing null just empties the slot.
    if (object != nullptr) PutHeapObject(slot, std::move(object));
}

// Takes pixels and finds the kind of ground at that tile. When a tile's chip settles nothing, the
// search goes on one row further down, until a block or chip decides or the map ends, where the
// answer is 2.
std::int32_t CMapMode::GetTerrainKind(std::int32_t x, std::int32_t y) const {
    const std::int32_t tx = x / 32;
    std::int32_t ty = y / 32;
    if (tx < 0 || ty < 0 || tx >= kMapSide || ty >= kMapSide) return 2;
    for (; ty < height && ty < kMapSide; ++ty) {
        const std::int32_t block = BlockAt(tx, ty);
        // A block is asked before the chip. Types below the flying one, apart from a hole under
        // its map option, decide nothing and leave the answer to the chip.
        if (block >= 0 && block < static_cast<std::int32_t>(blocks.size())) {
            const std::int32_t type = blocks[static_cast<std::size_t>(block)].type;
            if (type == kBlockFlying) return 1;
            if (type > kBlockFlying) return 2;
            if (type == kBlockHole && (mapOption & kHoleIsTerrain30) != 0) return 30;
        }
        std::int32_t chip = Tile(0, tx, ty);
        const std::int32_t upper = Tile(1, tx, ty);
        // An upper tile of 0 counts as empty and leaves the lower layer's chip in force.
        if ((mapOption & kTerrainFromUpper) != 0 && upper != 0) chip = upper;
        // The chip number is split into sheet, row and column: 423 gives 423 / 256 = 1, 26 % 16 =
        // 10 and 423 % 16 = 7. A number outside the table counts as kind 0.
        const std::int32_t kind = chip >= 0 && chip < kChipCount ? g_ChipTerrainTable[chip / 256][chip / 16 % 16][chip % 16] : 0;
        // Kinds 0 to 4 do not end the search; the tile below is looked at next.
        if (kind > 4) return kind;
    }
    return 2;
}

// Brings the mode back to having no map, without destroying its units and move points. Setup has
// to run again before play, because the chip sheets are released and the area number is -1.
void CMapMode::ResetToStart() {
    // Before the texture cache goes, so that no sheet outlives it.
    ReleaseMapAndPictures();
    // ClearMap starts at the friend slots, so the party's units are deactivated here.
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) units_[static_cast<std::size_t>(slot)]->Deactivate();
    // The units and move points live as long as the map mode; their sheets
    // must not outlive the texture cache.
    for (auto& unit : units_) ReleaseTexture(unit->spriteSheet, nullptr);
    for (auto& point : movePoints_) ReleaseTexture(point->spriteSheet, nullptr);
    // Resets the counters and the selection but not the fields below, which outlast a map change
    // and so are set one by one.
    ResetIdleState();
    areaNumber = -1;
    previousArea = -1;
    macroStarted = 0;
    flagWord = 0;
    timeStopAction = nullptr;
    objectBlendWord = 0;
    entryArgument = 0;
    battleFlag = 0;
    villageFlag = 0;
    deferredMap = -1;
    g_PendingBossEnemy = -1;
    g_MapRecordBytes = {};
    // A chain left by the last session would draw again for extra drops in
    // the next one.
    defeatChain = 0;
    lastDefeatedKind = -1;
    chainBannerCounter = -1;
    // ClearMap does not touch the event controller, so its threads are dropped here.
    eventController.Clear();
    eventChoices.clear();
    demandedItems.clear();
    tacticsNotices.clear();
    enemyInfoNotices.clear();
    eventSaveArea = {};
    mapOption = 0;
    width = 0;
    height = 0;
    // With the size at 0 the cells go back to their constructed state too: tile 0 and no block.
    std::fill(tiles.begin(), tiles.end(), 0);
    std::fill(blockLayer.begin(), blockLayer.end(), -1);
}

void ResetMapMode() { g_MapMode.ResetToStart(); }


}  // namespace qm
