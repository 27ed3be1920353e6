// The map change: the map mode becomes another map, in one fixed order, so
// that the entry script sees the party, the ship, the warp point and the
// enemies in place, and the first frame drawn is one the map has updated.
#include <algorithm>
#include <climits>
#include <cstdio>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "field/map/MapRecordBytes.h"
#include "field/objects/MapPoints.h"
#include "game/catalogue/AreaData.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "sound/GameSound.h"
#include "ui/InformationWindow.h"

namespace qm {

std::int32_t g_PendingBossEnemy = -1;

namespace {

constexpr std::uint32_t kLogColour = kMapLogGrey;
constexpr std::int32_t kCompanionEnemy = 348;
constexpr std::uint32_t kShipOption = 0x2;
constexpr std::uint32_t kShipPlaceOptions = 0x204;
constexpr std::int32_t kShipSheet = 97;
// 64-pixel cells drawn twice their size.
constexpr std::uint32_t kShipImageCode = 0x2080;
constexpr std::int32_t kBossArena = 589;
constexpr std::int32_t kValueWindowMap = 360;
constexpr std::int32_t kEntryKind = 3;
constexpr std::int32_t kTutorialEntryKind = 8;
constexpr std::int32_t kWarpEntry = 8;
constexpr std::int32_t kExtraEnemyNotice = 2;
constexpr std::int32_t kTutorialLock = 0x400;
constexpr std::int32_t kTutorialEntryTimer = 33;

const CAreaData* AreaOf(std::int32_t map) {
    return map >= 0 && map < kPlaceCount ? &g_AreaTable[static_cast<std::size_t>(map)] : nullptr;
}

const CRegionData* RegionOf(const CAreaData* area) {
    if (area == nullptr || area->region < 0 || area->region >= kRegionCount) return nullptr;
    return &g_RegionTable[static_cast<std::size_t>(area->region)];
}

// A uniform cell 0..n-1 from the game's generator: one draw.
std::int32_t DrawBelow(std::int32_t n) { return RandInt(n); }

}  // namespace

void CMapMode::EnterMap(std::int32_t target, std::int32_t entry) {
    if (runningScripts) {
        deferredMap = target;
        deferredEntry = entry;
        return;
    }
    ChangeToMap(target, entry);
}

bool CMapMode::LoadMapOnly(std::int32_t target) {
    ResetPerMapCounters();
    loadOnly_ = true;
    areaNumber = target;
    const CAreaData* area = AreaOf(target);
    mapOption = area != nullptr ? area->mapOptions : 0;
    ClearMap();
    LoadMapData(target, 0, true);
    return mapFileRead_ && damage_.empty();
}

void CMapMode::LoadMapEvents(std::int32_t mapNumber) {
    char name[32];
    std::snprintf(name, sizeof name, "event\\event%04d", static_cast<int>(mapNumber));
    char path[64];
    std::snprintf(path, sizeof path, "%s\\%s", "data_r", name);
    eventController.LoadEventScript(path);
}

void CMapMode::ChangeToMap(std::int32_t target, std::int32_t entry) {
    const std::int32_t previous = areaNumber;
    const bool wasInVillage = villageFlag != 0;
    const CAreaData* area = AreaOf(target);
    const CRegionData* region = RegionOf(area);

    // The per-map state.
    ResetPerMapCounters();
    previousArea = previous;
    areaNumber = target;
    entryArgument = entry;
    startX = 16;
    startY = 11;
    arrivalCountdown = g_GameRecord.mapModeBytes[0] != 0 ? 0 : -1;
    blocksChanged = 1;
    picture.frameCounter = 0;
    for (TextureSlot& slot : picture.textures)
        if (slot != nullptr) ReleaseTexture(slot, nullptr);
    picture.value = 0;
    picture.mapPicture = 0;
    mapFlags.fill(0);
    macroStarted = 0;

    objectInfoWindow.SetPosition(objectInfoWindow.homeX, objectInfoWindow.homeY);
    fieldWindow.SetPosition(fieldWindow.homeX, fieldWindow.homeY);

    // The hunted-monster alarm, by the skill flag as it stood on the last map.
    rareAlarm.Clear();
    if (area != nullptr && area->huntTarget >= 0 && partySkillFlags[kRareAlarmSkillFlag] != 0) {
        rareAlarm.AddMessage(area->huntTarget);
        if (g_GameRecord.OptionWord(2) != 0) PlaySe(kRareAlarmSound, false);
    }

    mapOption = area != nullptr ? area->mapOptions : 0;
    villageFlag = region != nullptr && region->village != 0 ? 1 : 0;
    outdoorFlag = area != nullptr ? area->outdoor : 0;
    entryTimer = 0;

    RefreshPartySkills();
    gatheringFlag = GetPartyEffect(g_GameRecord, kGatheringEffect, PartyEffectMode::Maximum).first != 0 ? 1 : 0;

    // The log: a village welcomes the party back, leaving one starts an
    // expedition with an empty log, and a move between fields is written as
    // four lines that read, newest first, header, old name, new name, blank.
    if (villageFlag != 0) {
        updateStateA = 0;
        updateStateB = -1;
        if (!wasInVillage) AddMapLog("村に帰還しました。", kLogColour);
    } else if (wasInVillage) {
        log.Clear();
    } else if (target != previous) {
        const CAreaData* old = AreaOf(previous);
        const CRegionData* oldRegion = RegionOf(old);
        const bool otherRegion = region != oldRegion;
        const std::string newName = otherRegion ? (region != nullptr ? region->name : std::string())
                                                : (area != nullptr ? area->name : std::string());
        const std::string oldName = otherRegion ? (oldRegion != nullptr ? oldRegion->name : std::string())
                                                : (old != nullptr ? old->name : std::string());
        char line[256];
        AddMapLog("", kLogColour);
        std::snprintf(line, sizeof line, "　　　→%s", newName.c_str());
        AddMapLog(line, kLogColour);
        std::snprintf(line, sizeof line, "　　%s", oldName.c_str());
        AddMapLog(line, kLogColour);
        AddMapLog("===== エリア移動 =====", kLogColour);
    }

    partyPace = 0.0;
    chainBannerCounter = -1;  // the last map's chain is not shown on this one
    ClearMap();
    shownValue = nullptr;
    if (target == kValueWindowMap) {
        valueWindow.Setup(150, 90, 160, 100, CPlaneWindow::kOpenFrame);
        valueWindow.colour = 0xb0ffffff;
        valueWindow.SetHome(150, 90);
    }

    LoadMapData(target, entry, true);

    // The explored grid: cells of five by five tiles, made on first entry.
    if (target >= 0 && target < kPlaceCount) {
        std::optional<PlaceMap>& grid = g_GameRecord.placeMaps[static_cast<std::size_t>(target)];
        if (!grid.has_value()) {
            PlaceMap made;
            made.width = width / 5 + 1;
            made.height = height / 5 + 1;
            made.cells.assign(static_cast<std::size_t>(made.width * made.height / 8 * 8 + 8), 0);
            grid = std::move(made);
        }
    }
    // After the map file: the warp entry wins over a move point numbered 8.
    if (entry == kWarpEntry && area != nullptr && area->region >= 0 && area->region < kRegionCount) {
        const RegionWarpPoint& warp = g_RegionWarpPoints[static_cast<std::size_t>(area->region)];
        startX = warp.tileX;
        startY = warp.tileY;
    }

    LoadMapEvents(target);

    if (g_Tutorial != nullptr) {
        if (target == 1) {
            // The lesson is over when it reaches the village: a new game
            // starts there, and the new game's reset ends the tutorial.
            g_GameRecord.Reset();
            ChangeBgm(21, g_BgmState, 2);
        } else {
            entryTimer = kTutorialEntryTimer;
            inputLock = kTutorialLock;
            pendingTint = 0xff000000;
            for (const CEventLabel& label : eventController.Labels())
                if (label.kind == kTutorialEntryKind && label.number <= 0 && label.gate <= 0) {
                    eventController.SpawnScriptThread(label.start, kTutorialEntryKind, 0, 0, nullptr);
                    break;
                }
            if (target == 559)
                for (std::int32_t x = 9; x <= 26; ++x)
                    for (std::int32_t y = 16; y <= 44; ++y) {
                        std::int32_t cell = static_cast<std::int32_t>((RandDouble() - 1.0) * 16.0);
                        if (cell < 0 || cell > 15) cell = 0;
                        tiles[TileIndex(1, x, y)] = 10000 + cell;
                    }
            if (target == 318) ChangeBgm(160, g_BgmState, 0);
        }
    }

    ComputeLinkCentres();

    cameraX = goalX = startX * 32.0;
    cameraY = goalY = startY * 32.0;
    for (std::int32_t member = 0; member < kPartyUnitCount; ++member) PlacePartyMember(member);
    if (g_GameRecord.mapModeBytes[kLuciferModeByte] != 0) AddEnemyAt(kCompanionEnemy, startX, startY);

    if ((mapOption & kShipOption) != 0) {
        auto ship = std::make_unique<CShipObj>();
        ship->Place(kFirstHeapSlot, kShipPlaceOptions, static_cast<std::int32_t>(cameraX),
                    static_cast<std::int32_t>(cameraY));
        ship->velocityX = 0.0;
        ship->velocityY = 0.0;
        LoadCharacterSprite(*ship, kShipImageCode, kShipSheet, 0, 0);
        PutHeapObject(kFirstHeapSlot, std::move(ship));
    }

    if (target >= 0 && target < kPlaceCount) g_GameRecord.placeSeenFlags[static_cast<std::size_t>(target)] = 1;
    if (area != nullptr && area->region >= 0 && area->region < kRegionCount) {
        g_GameRecord.regionFlags[static_cast<std::size_t>(area->region)] = 1;
        const RegionWarpPoint& warp = g_RegionWarpPoints[static_cast<std::size_t>(area->region)];
        if (warp.area == target) {
            const std::int32_t slot = FreeHeapSlot(kLastHeapSlot);
            if (slot >= 0) {
                auto point = std::make_unique<CWarpObj>();
                point->Setup(*this, slot, warp.tileX * 32, warp.tileY * 32);
                PutHeapObject(slot, std::move(point));
            }
        }
    }

    lostProperty = nullptr;
    PlaceLostProperty(-1, -1);

    if (g_PendingBossEnemy >= 0 && target == kBossArena) SpawnEnemy(g_PendingBossEnemy, 25, 20, 0, true, false, true);
    g_PendingBossEnemy = -1;

    if (g_GameRecord.orderStatus.IsOn(OrderState::kMoreEnemies) && villageFlag == 0) SpawnExtraEnemies();

    // The lower bound first, then the upper, which wins on a small map.
    cameraX = std::max(cameraX, 512.0 / zoom);
    cameraX = std::min(cameraX, width * 32 - 512.0 / zoom);
    cameraY = std::max(cameraY, 384.0 / zoom);
    cameraY = std::min(cameraY, height * 32 - 384.0 / zoom);

    for (const CEventLabel& label : eventController.Labels())
        if (label.kind == kEntryKind && label.number <= 0 && label.gate <= 0) {
            eventController.SpawnScriptThread(label.start, kEntryKind, 0, 0, nullptr);
            break;
        }

    Update();

    fieldWindow.SetMapEffects(mapOption);
    battleStartFrame = 0;
}

// Every enemy on the map may bring another of its kind beside it. An enemy
// without a record has no kind to bring: it is passed over.
void CMapMode::SpawnExtraEnemies() {
    std::int32_t n = 0;
    while (n < kEnemyUnitCount && unitSeam->EnemyCountTest(Unit(kFirstEnemySlot + n))) ++n;
    if (n >= kEnemyUnitCount) return;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t r = DrawBelow(n);
        CMoveObj& unit = Unit(kFirstEnemySlot + r);
        if (!unitSeam->EnemyMultiplyTest(unit)) continue;
        const std::int32_t record = unitSeam->EnemyRecordId(unit);
        if (record < 0) continue;
        const std::int32_t dx = DrawBelow(3);
        const std::int32_t dy = DrawBelow(3);
        SpawnEnemy(record - 32, static_cast<std::int32_t>(unit.x) / 32 + dx - 1,
                   static_cast<std::int32_t>(unit.y) / 32 + dy - 1, 0, false, true, false);
    }
    g_InfoTicker.AddMessage(kExtraEnemyNotice);
}

}  // namespace qm
