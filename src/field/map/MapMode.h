#pragma once
// The map mode: the one game mode in which all play on a map happens. The
// static g_MapMode lives for the whole run and is emptied and refilled by each
// map change; a few menus and actions build instances of their own to read
// another map, so nothing here assumes it is g_MapMode.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/core/Action.h"
#include "battle/resolution/BattleMessage.h"
#include "field/map/HuntAlarm.h"
#include "field/map/MapBlock.h"
#include "field/map/MapDataReader.h"
#include "field/map/MapLog.h"
#include "field/map/MapObjectFactory.h"
#include "field/map/MapOverlays.h"
#include "field/map/MapUnitSeam.h"
#include "field/map/MapWindows.h"
#include "field/map/TileLayerCache.h"
#include "game/catalogue/AreaData.h"
#include "field/objects/MoveObj.h"
#include "field/script/MapEventController.h"
#include "game/modes/Mode.h"
#include "game/modes/OPDemoMode.h"
#include "platform/TextureCache.h"
#include "ui/InformationWindow.h"
#include "ui/MapMessageWindow.h"
#include "ui/PlaneWindow.h"
#include "windows/ItemGetWindow.h"

namespace qm {

// Option words of the settings the map's frame reads.
inline constexpr int kMapLogLinesOption = 4;     // "ログ表示数"
inline constexpr int kPaceOption = 5;            // "歩調合せ"
inline constexpr int kActionWaitOption = 12;     // "行動時ウェイト": 0 none, 1 hostile actions, 2 all
inline constexpr int kTextSpeedOption = 19;      // "文字スピード"
inline constexpr int kMiniMapOption = 20;        // "簡易マップ"

// The auto-skill effect of gathering ("採集"): members without it leave
// gathering points alone.
inline constexpr std::int32_t kGatheringEffect = 0x8700;

// The screen the map is drawn on, in logical pixels.
inline constexpr double kMapScreenWidth = 1024.0;
inline constexpr double kMapScreenHeight = 768.0;

// The map log's own grey: the lines of the map's comings and goings.
inline constexpr std::uint32_t kMapLogGrey = 0xff606060;

// The rare-enemy alarm: its sound, and its auto skill's place among the party
// skills the map keeps flags of (auto skill 54).
inline constexpr std::int32_t kRareAlarmSound = 15;
inline constexpr std::size_t kRareAlarmSkillFlag = 2;
// The party-skill flag of "早馬の心得" (the horseshoe "赤鋼の蹄鉄" grants it):
// the map's dash byte, the party walks faster outside battle.
inline constexpr std::size_t kDashSkillFlag = 4;

// Object-table slots.
inline constexpr std::int32_t kPartyUnitCount = 5;      // slots 0..4
inline constexpr std::int32_t kFriendUnitCount = 16;    // slots 5..20
inline constexpr std::int32_t kEnemyUnitCount = 64;     // slots 21..84
inline constexpr std::int32_t kUnitSlotCount = 85;
inline constexpr std::int32_t kFirstFriendSlot = 5;
inline constexpr std::int32_t kFirstEnemySlot = 21;
inline constexpr std::int32_t kFirstMovePointSlot = 85;
inline constexpr std::int32_t kFirstHeapSlot = 93;      // the ship, persons, chests...
inline constexpr std::int32_t kLastHeapSlot = 220;
inline constexpr std::int32_t kObjectSlotCount = 221;
inline constexpr std::int32_t kMapChipSheetCount = 17;

// The event picture laid over the map by the scripts: a plain picture fading
// in over the last one, or a piece of the region's map with its arrow.
struct CMapPicture {
    std::int32_t frameCounter = 0;  // 0 none; counts up while shown
    std::array<TextureSlot, 2> textures{};
    std::int32_t current = 0;       // the slot shown now
    std::uint8_t mapPicture = 0;    // a piece of the region's map
    std::int32_t value = 0;
    double scale = 1.0;
    double sourceX = 0.0;
    double sourceY = 0.0;
    // The world map's route: its arrow runs 64 frames from the start point
    // towards the end (its counter and the marker's are the picture's two
    // movement counters, which the map's update runs); both fade out in the
    // picture's own 16 frames.
    CMapArrow arrow{.duration = 64, .fadeLength = 16};
    CMapMarker marker{.fadeLength = 16};
};

class CMapMode final : public CMode {
public:
    // Map option word bits acted on here.
    static constexpr std::uint32_t kDarkMap = 0x1;
    static constexpr std::uint32_t kUpperCoversAll = 0x4;      // upper tiles hide every object
    static constexpr std::uint32_t kSkyFill = 0x40;
    static constexpr std::uint32_t kUpperUnderObjects = 0x1000000;
    static constexpr std::uint32_t kUpperOverMost = 0x200000;
    static constexpr std::uint32_t kClearBeforeLights = 0x2000000;
    static constexpr std::uint32_t kHoleIsTerrain30 = 0x400000;
    static constexpr std::uint32_t kTerrainFromUpper = 0x800000;
    // The clock runs five ticks a frame.
    static constexpr std::uint32_t kFastTime = 0x10000000;
    // State word bit: an event holds the map still.
    static constexpr std::uint32_t kEventPause = 0x100;
    static constexpr std::size_t kMapLogLines = CMapLog::kCapacity;

    explicit CMapMode(std::unique_ptr<CMapObjectFactory> factory = MakeMapObjectFactory());
    ~CMapMode() override;
    CMapMode(const CMapMode&) = delete;
    CMapMode& operator=(const CMapMode&) = delete;

    // Start-up: the map-chip sheets, the object table, the windows' layout and
    // the idle state; with `enterFirstMap`, map 1 is entered.
    void Setup(bool enterFirstMap);
    void EnterMap(std::int32_t target, std::int32_t entryArgument);
    // Whether the party may move from this map to map `target`: only when
    // the target's map-data file is there. A map without one would be an
    // endless empty field with no exit; the move is refused instead (one
    // warning names the file) and the party stays where it is.
    bool CanMoveTo(std::int32_t target) const;
    // Reads map `target` (its file, its option word) into this map mode's own
    // tables and does nothing else: no music, scripts, record, clock or
    // area change. For a map mode that only lends another map's contents.
    // False when the file is missing or damaged: what this mode then holds
    // is not that map and must not be lent.
    bool LoadMapOnly(std::int32_t target);
    bool IsLoadOnly() const { return loadOnly_; }
    // Whether the last LoadMapData found its file: without it the size is
    // still that of the map before.
    bool MapFileRead() const { return mapFileRead_; }
    void Update() override;
    void Draw() override;
    // Empties the map: actions, pop-ups, heap objects, units, blocks and
    // notices. The map log stays.
    void ClearMap();
    // One walk over the running actions: each updated once (its own Update,
    // or the base one during its end countdown), the ended and the discarded
    // ones deleted after the walk.
    void RunActions();
    void RefreshPartySkills();
    // Back to the state of program start (start-up and the test harness).
    void ResetToStart();
    // Clears the map and gives back every picture held for it.
    void ReleaseMapAndPictures();

    // --- map change and frame (MapChange.cpp, MapUpdate.cpp) -------------------------
    // Loads "event\event%04d" into the map's event controller.
    void LoadMapEvents(std::int32_t mapNumber);
    // Reveals the explored cells around a point (pixels); true when a cell was new.
    bool RevealAreaMap(std::int32_t x, std::int32_t y, std::int32_t radius);
    // The nearest member able to reach the object, or -1; see MapUpdate.cpp.
    std::int32_t FindMemberInReach(CMapObj& object, std::uint32_t* outMask, bool withAbsent);
    // The day and night tint of the clock on this map.
    void UpdateDayNightTint(std::int32_t clock);

    // A line at the front of the map log, stamped with the game clock.
    void AddMapLog(std::string_view text, std::uint32_t colour, std::int32_t value1 = -1, std::int32_t value2 = 0);

    // --- map data ---------------------------------------------------------------
    // Empties the layers, reads "mapdata\%03d" when it exists and adds the four
    // edge blocks; the number of the last edge block.
    std::int32_t LoadMapData(std::int32_t mapNumber, std::int32_t arrivalPoint, bool spawnEnemies);
    // The same from the file's bytes (the layers already emptied).
    void ParseMapData(std::span<const std::uint8_t> bytes, std::int32_t arrivalPoint, bool spawnEnemies);
    std::int32_t AddBlock(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom,
                          std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d, std::int32_t targetX,
                          std::int32_t targetY, std::int32_t type, std::int32_t link);
    // The link centres from the blocks of each link (the middle of the box
    // round them), as a map change works them out once its blocks are in.
    void ComputeLinkCentres();
    void DelBlock(std::int32_t number);
    void SetBlockType(std::int32_t number, std::int32_t type);
    std::int32_t PlaceMapPoint(std::int32_t previousSlot, std::int32_t code, std::int32_t x, std::int32_t y,
                               std::int32_t arrivalPoint);
    std::int32_t PlaceMovePoint(std::int32_t number, std::int32_t x, std::int32_t y, std::int32_t arrivalPoint);
    std::int32_t PlaceGrassObj(std::int32_t slot, std::int32_t x, std::int32_t y);
    std::int32_t PlaceTreasure(std::int32_t slot, std::int32_t chestNumber, std::int32_t x, std::int32_t y);
    std::int32_t SpawnEnemy(std::int32_t enemyIndex, std::int32_t x, std::int32_t y, std::int32_t startSlot,
                            bool byChance, bool passThrough, bool forced);
    std::int32_t AddEnemyAt(std::int32_t enemyIndex, std::int32_t x, std::int32_t y);
    // Whether SpawnEnemy, neither by chance nor forced, would place an enemy of
    // the kind now: a hunt target only while its hunt runs and outside a boss
    // fight.
    bool MayBringEnemy(std::int32_t enemyIndex) const;
    void PlaceLostProperty(std::int32_t x, std::int32_t y);
    // Deletes the heap object of a slot (93..220; other slots do nothing).
    void DeleteObject(std::int32_t slot);
    // Puts an event object into a heap slot (93..220), deleting what stood there.
    void PutEventObject(std::int32_t slot, std::unique_ptr<CMapObj> object);
    bool IsBossBattle() const { return bossBannerCounter > 0 || bossFlag != 0; }
    // Busy: in a village (its busy byte), or while a map change fades the map
    // in or out (the entry timer beyond -16..16). A busy map runs no clock,
    // takes no commands for the party and shows no field windows.
    bool IsBusy() const { return villageFlag != 0 || entryTimer < -16 || entryTimer > 16; }
    // The rare drops are shown, so enemy screens list them. The map keeps no
    // switch of its own: it is the record's rare-drops-shown flag, the one
    // the adventure record's pages read.
    bool RareDropSwitch() const;

    // --- view, tint, placement ----------------------------------------------------
    // The map pixel at the screen's top-left corner: the camera centre less
    // half the view, held inside the map, then shaken and held again.
    void GetViewOrigin(double& outX, double& outY) const;
    void SetScreenTint(std::uint32_t colour);
    // Composites four corner colours over the current tint.
    void BlendScreenTint(const std::array<std::uint32_t, 4>& colours);
    // Puts party member 0..4 around the camera centre.
    void PlacePartyMember(std::int32_t member);

    // The terrain kind at a map point (pixels).
    std::int32_t GetTerrainKind(std::int32_t x, std::int32_t y) const;

    // Starts the first script label of a trigger kind and number with the
    // object as the event's object: -1 when no label matches. The map's own
    // event controller starts it (set in the constructor); a test may stand
    // in for it to see what the objects trigger.
    std::function<std::int32_t(std::int32_t kind, std::int32_t number, CMapObj* object)> startEventByTrigger;
    std::int32_t StartEventByTrigger(std::int32_t kind, std::int32_t number, CMapObj* object) {
        return startEventByTrigger ? startEventByTrigger(kind, number, object) : -1;
    }
    // The same, with `paramB` handed to the new thread as its ParamB (a
    // trigger's thread otherwise starts with 0 there).
    std::int32_t StartEventByTrigger(std::int32_t kind, std::int32_t number, CMapObj* object, std::int32_t paramB);

    // --- camera and party goal (MapCamera.cpp) ---------------------------------
    // The frame's camera step: keys or the screen edges scroll, the wheel
    // zooms, the automatic camera follows the selection, then follow and clamp.
    void UpdateCamera(std::int32_t mouseX, std::int32_t mouseY, std::int32_t wheel);
    // Pulls the camera toward the nearest member (not in a village) and holds
    // it inside the map.
    void ClampCamera(bool inVillage);
    void AutoCameraFollow();
    // The nearest present, standing, unblocked party slot 0..4, or -1.
    std::int32_t FindNearestMember(std::int32_t x, std::int32_t y, double* outDistance, bool skipExempt) const;
    // The goal on the camera centre, pushed out of a block tile.
    void UpdatePartyGoal();
    bool PushGoalOutOfBlock(std::int32_t tileX, std::int32_t tileY);

    // --- battle services (MapBattle.cpp) ----------------------------------------
    // One frame of the battle counter: combat starts or goes on with the
    // battle, 32 quiet frames end it.
    void StepBattleCounter(bool inCombat);
    void BeginBattle();
    void EndBattle();
    void GetBattleTotals(CBattleTotals& out) const;
    // A battle runs or has not yet ended its quiet frames.
    bool IsInBattle() const;
    void NotifySpCondEvent(std::int32_t code, std::int32_t value);
    void RegisterSpCondEnemy(CMoveObj& enemy);
    bool AnnounceBoss(CMoveObj& enemy);
    bool OnBossDefeated(CMoveObj& enemy);
    void SetMapOption(std::uint32_t word);

    std::int32_t Tile(std::int32_t layer, std::int32_t x, std::int32_t y) const { return tiles[TileIndex(layer, x, y)]; }
    std::int32_t BlockAt(std::int32_t x, std::int32_t y) const {
        return blockLayer[static_cast<std::size_t>(x) * kMapSide + static_cast<std::size_t>(y)];
    }
    const CMapObjectFactory& Factory() const { return *factory_; }
    CMoveObj& Unit(std::int32_t slot) { return *units_[static_cast<std::size_t>(slot)]; }
    CMapObj& MovePoint(std::int32_t number) { return *movePoints_[static_cast<std::size_t>(number)]; }

    // --- state ------------------------------------------------------------------
    std::uint8_t villageFlag = 0;
    std::int32_t entryTimer = 0;
    std::uint8_t skillRefreshRequest = 0;
    std::int32_t areaNumber = -1;  // the map now loaded
    std::int32_t previousArea = -1;  // the map the last map change came from
    std::uint8_t outdoorFlag = 0;
    std::uint8_t gatheringFlag = 0;
    std::array<std::uint8_t, 5> partySkillFlags{};  // auto skills 36, 53, 54, 84, 209
    std::int32_t partyEffectValue = 100;
    std::int32_t mapFrameCounter = 0;
    std::int32_t wipeOutCountdown = -1;
    std::int32_t slideCounter = 0;
    std::uint8_t pauseFlag = 0;
    std::array<std::int32_t, 32> mapFlags{};
    std::array<CMapObj*, kObjectSlotCount> objects{};
    std::array<CMapObj*, kObjectSlotCount> drawList{};
    // The object slot of each draw-list entry when the list was last ordered.
    std::array<std::int16_t, kObjectSlotCount> drawSlots{};
    // Cleared when a fallen enemy calls more of its kind.
    std::uint8_t summonByte = 0;
    // Set when a chest on this map opens; a new map starts with it clear.
    std::uint8_t chestOpened = 0;
    std::array<CMoveObj*, kUnitSlotCount> unitTable{};
    CMapObj* lostProperty = nullptr;
    std::int32_t updateStateA = 0;
    std::int32_t updateStateB = -1;
    std::uint32_t inputLock = 0;
    CMapObj* hoveredObject = nullptr;
    CMapObj* selectedObject = nullptr;
    std::uint8_t selectionLock = 0;
    double partyPace = 0.0;
    std::vector<CMoveObj*> spCondListeners;  // not owned
    CMapLog log;
    std::vector<std::unique_ptr<CAction>> runningActions;
    std::vector<CMapBlock> blocks;
    std::multimap<std::int32_t, std::int32_t> blockLinks;  // link -> block number
    std::map<std::int32_t, std::array<std::int32_t, 2>> linkCentres;
    std::vector<std::int32_t> blockLayer;  // 256 x 256, x * 256 + y; -1 none
    std::int32_t battleCounter = -33;
    std::int32_t battleStartFrame = 0;
    std::int32_t arrivalCountdown = -1;
    std::uint8_t bossFlag = 0;
    std::uint32_t mapOption = 0;
    std::int32_t bossBannerCounter = -1;
    CMapObj* bossObject = nullptr;
    std::array<TextureSlot, kMapChipSheetCount> mapChips{};
    std::vector<std::int32_t> tiles;  // 2 x 256 x 256, see TileIndex
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t startX = 16;
    std::int32_t startY = 11;
    std::int32_t updateStateC = 0;
    std::array<std::uint32_t, 4> screenTint{};
    std::uint8_t tintSet = 0;
    std::uint32_t pendingTint = 0;
    double cameraX = 0.0;
    double cameraY = 0.0;
    double zoom = 1.0;
    double goalX = 0.0;
    double goalY = 0.0;
    std::int32_t shakeX = 0;
    std::int32_t shakeY = 0;
    // The map windows.
    CMapParamWindow paramWindow;
    CPlaneWindow objectInfoWindow;
    CMapLogWindow logWindow;
    CMapMessageWindow messageWindow;
    CMapFieldWindow fieldWindow;
    CPlaneWindow valueWindow;
    CRareInfoWindow rareAlarm{HuntAlarmContent()};
    std::int32_t* shownValue = nullptr;
    std::uint8_t blocksChanged = 0;
    std::uint8_t macroStarted = 0;  // a macro key started a macro on this map
    std::uint32_t flagWord = 0;
    // While set, the frame runs only this action (not owned: the action list
    // holds it, and the action clears it, at the latest when deleted).
    CAction* timeStopAction = nullptr;
    std::uint32_t objectBlendWord = 0;  // the blend word the map objects are drawn with
    std::uint32_t tileBlendMode = 0;  // the tiles' blend mode on a map with light
    // What the map reads from the units, the tutorial and the platform.
    std::unique_ptr<CMapUnitSeam> unitSeam = MakeBattleUnitSeam();
    CPopupList popups;
    std::vector<std::unique_ptr<CItemGetWindow>> itemGetWindows;
    std::int32_t defeatChain = 0;
    std::int32_t lastDefeatedKind = -1;
    std::int32_t chainBannerCounter = -1;
    CMapPicture picture;
    // Drawing's own: the corner map's render texture, the opening demo's
    // sheet that map 559's upper layer draws from, and unit drawing's hooks.
    TextureSlot miniMapTexture = nullptr;
    TextureSlot demoSheet = nullptr;
    CTileLayerCache tileCache;
    CUnitDrawHooks unitDraw;
    // The map's scripts; their threads run once a frame.
    CMapEventController eventController{*this};
    // What the event commands leave for the menus they open, which read and
    // empty the lists; and where the set pieces keep what they put back.
    std::vector<CEventChoice> eventChoices;
    std::vector<CDemandedItem> demandedItems;
    std::vector<std::int32_t> tacticsNotices;
    std::vector<CEnemyInfoNotice> enemyInfoNotices;
    CEventSaveArea eventSaveArea;
    std::int32_t entryArgument = 0;  // of the last map change
    // Whether any unit reported combat when it was last asked (paused and
    // held frames keep the last answer).
    std::uint8_t battleFlag = 0;
    // A map change asked for while the script threads run: it waits until the
    // run ends, so that no thread sees its controller reloaded under it.
    bool runningScripts = false;
    std::int32_t deferredMap = -1;
    std::int32_t deferredEntry = 0;
    // The music volume the wipe-out sequence set last, in percent.
    std::int32_t wipeOutVolume = 100;

private:
    // The map change itself (EnterMap defers it while the scripts run).
    void ChangeToMap(std::int32_t target, std::int32_t entry);
    void SpawnExtraEnemies();
    void UpdatePointing(double mouseX, double mouseY, std::int32_t wheel, bool held, bool paused);
    void CheckParty(bool held);
    bool ActionHoldsFrame() const;
    void ResetIdleState();
    // The counters, flags and view state every map starts from.
    void ResetPerMapCounters();
    // The highest free heap slot from `from` down to 93, or -1.
    std::int32_t FreeHeapSlot(std::int32_t from) const;
    void PutHeapObject(std::int32_t slot, std::unique_ptr<CMapObj> object);
    void NoteDamage(const char* what, std::int32_t value);
    double CameraSpeed() const;
    bool HasBlockRecord(std::int32_t tileX, std::int32_t tileY) const;

    // The frame's drawing steps, in order.
    void DrawLights(double originX, double originY);
    void DrawTileLayers(double originX, double originY, std::uint32_t baseColour);
    void DrawSky();
    void DrawObjects(double originX, double originY);
    void DrawTint();
    void DrawWindows();
    void DrawSpecialUpperLayer(double originX, double originY);
    void DrawTileLayer(std::int32_t layer, double originX, double originY, std::uint32_t colour);
    void DrawTileLayersTileByTile(double originX, double originY, std::uint32_t baseColour);
    bool CopyTileLayersPicture(double originX, double originY, std::uint32_t baseColour);
    bool RenderTileLayersPicture(double originX, double originY, std::uint32_t baseColour, Colour cleared);

    std::unique_ptr<CMapObjectFactory> factory_;
    std::array<std::unique_ptr<CMoveObj>, kUnitSlotCount> units_;
    std::array<std::unique_ptr<CMapObj>, kMovePointCount> movePoints_;
    std::array<std::unique_ptr<CMapObj>, kLastHeapSlot - kFirstHeapSlot + 1> heapObjects_;
    std::string damage_;  // the first flaw of the file being read
    bool mapFileRead_ = false;  // the last LoadMapData found its file
    bool loadOnly_ = false;  // entered by LoadMapOnly: its enemies announce nothing
    std::vector<std::uint8_t> actionEnded_;  // the action walk's marks, kept to spare allocations
};

extern CMapMode g_MapMode;

// The enemy the boss rematch asks for on its arena, -1 none; the next map
// change reads and clears it.
extern std::int32_t g_PendingBossEnemy;

// The draw-list order: the smaller sort key first, an empty entry after every
// object, equal keys by object slot so that the order does not depend on the
// sort. Negative when `a` comes first.
std::int32_t CompareSortKey(const CMapObj* a, const CMapObj* b);
// One corner of the tint blend: `added` over `current`.
std::uint32_t BlendTintColour(std::uint32_t current, std::uint32_t added);

// The map mode as at program start: no place, no running actions (start-up
// and the test harness).
void ResetMapMode();

// Loads the battle units' weapon sheet and makes their name-label texture.
void LoadWeaponImage();

}  // namespace qm
