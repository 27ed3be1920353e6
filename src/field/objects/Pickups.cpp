/*
 * Sets up, draws and pays out the gathering points, chests and lost property that a party finds on
 * the map. Setup gives an object its place, sheet and active flag; Draw returns -1 for an inactive
 * object and otherwise 0, whether or not anything was shown. Activate changes the game record and
 * reports through the map's log and the object sounds. Gathering points and lost property leave
 * the map by Deactivate, while a chest stays and is known as opened by its place flag in the
 * record.
 */
#include "field/objects/Pickups.h"

#include <algorithm>
#include <cstdio>

#include "battle/resolution/DefeatRewards.h"
#include "field/map/MapMode.h"
#include "field/objects/HoverLabel.h"
#include "field/objects/MapPoints.h"
#include "field/objects/ObjectRecord.h"
#include "game/catalogue/ItemData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "platform/Device.h"
#include "platform/Framework.h"
#include "platform/Log.h"

namespace qm {
namespace {

constexpr std::int32_t kGatheringBoostSkill = 23;  // x 1.5
constexpr std::int32_t kGatheredSound = 41;
constexpr std::int32_t kNothingGatheredSound = 10;
constexpr std::int32_t kChestSound = 17;
constexpr std::int32_t kChestTrigger = 6;
constexpr std::int32_t kChestOpenedCondition = 3;
constexpr std::int32_t kChestAchievement = 27;        // with the count of chests found
constexpr std::int32_t kRegionChestsAchievement = 41;  // with the region whose last chest opened
constexpr std::int32_t kLastCommonChestItem = 603;
// Items 604 to 683 lie between the two limits: a chest with one of them gets the later picture,
// unless it is rare, but no raised count.
constexpr std::int32_t kFirstBonusChestItem = 684;
constexpr std::uint32_t kPickupTint = 0xffffffff;

// Null for an id outside the range from kFirstUseItemId up to, but not including,
// kFirstMaterialId, so that the subtraction gives no negative index. Callers must test the result.
const CUseItemData* UsableItem(std::int32_t itemId) {
    if (itemId < kFirstUseItemId || itemId >= kFirstMaterialId) return nullptr;
    return &g_UseItemTable[static_cast<std::size_t>(itemId - kFirstUseItemId)];
}

// Draws frame `frame` of the object's row at its place, facing left.
void DrawStill(CMapObj& object, double cameraX, double cameraY, double zoom, std::int32_t frame) {
    double atX = 0.0, atY = 0.0;
    object.GetDrawPosition(atX, atY);
    object.DrawSprite(atX - cameraX, atY - cameraY, zoom, frame, 2, kPickupTint, 1.0, 1.0);
}

}  // namespace

// An effect of 0 or 1 gives level 0, 2 gives 1, and 3 or more gives 2, so the result always names
// a row of kGatheringRecharge.
std::int32_t GatheringLevel(std::int32_t effect) { return std::clamp(effect - 1, 0, 2); }

// --- gathering points ----------------------------------------------------------------

void CGrassObj::Setup(std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY) {
    index = slot;
    x = pixelX;
    y = pixelY;
    cellSize = 32;
    options = kSortBack;
    LoadObjectSheet(*this);
    active = 1;
}

std::int32_t CGrassObj::Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) {
    // Draw is given no map, so it reads the transition counter through this pointer. The map must
    // live for as long as the object is drawn.
    map_ = &map;
    return CMapObj::Update(cameraX, cameraY, zoom, map, held);
}

std::int32_t CGrassObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    // Shown only while the map is in view (not during its fades), over the
    // upper tile layer.
    if (map_ == nullptr || map_->entryTimer < -16 || map_->entryTimer > 16) return 0;
    // Off for the sprite only; left off, it would carry over to the marker and to later drawing.
    SetZEnable(false);
    g_Framework.VertexDepth = 0.98f;
    // Three pictures take turns, 16 clock counts each: clock 40 gives frame 2, and clock 48 gives
    // 3 % 3, frame 0 again.
    DrawStill(*this, cameraX, cameraY, zoom, (g_GameRecord.clock / 16) % 3);
    SetZEnable(true);  // and the depth back at 1.0
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    DrawMarker(atX - cameraX, atY - cameraY, zoom);
    return 0;
}

void CGrassObj::DrawHoverLabel(CMapMode&, const CPlaneWindow& window) {
    DrawHoverText(window, "採集ポイント", kHoverLabelLeft, kHoverLabelAbove);
}

// Goes through the consumable slots in use; the gathering level picks the row of
// kGatheringRecharge and the item's grade the column. A point that changed no slot stays active
// and can be tried again.
bool CGrassObj::Activate(CMapMode& map, std::int32_t) {
    map.AddMapLog("野草を採集した!", 0xff008000);
    const std::int32_t level =
        GatheringLevel(GetPartyEffect(g_GameRecord, kGatheringEffect, PartyEffectMode::Maximum).first);
    const bool boosted = GetPartyMaxAutoSkillLevel(g_GameRecord, kGatheringBoostSkill) > 0;
    bool changed = false;
    // Bounded by the array as well as by the record's own count, so that too large a count cannot
    // read past the slots.
    for (int s = 0; s < g_GameRecord.consumableSlotsInUse && s < kConsumableSlotCount; ++s) {
        const CConsumableSlot& slot = g_GameRecord.consumableSlots[static_cast<std::size_t>(s)];
        const CUseItemData* item = UsableItem(slot.itemId);
        // The grade is used as a column index below, so a value outside 0..3 must be skipped
        // before the lookup.
        if (slot.itemId == kNoItem || item == nullptr || item->grade < 0 || item->grade > 3) continue;
        std::int32_t amount = kGatheringRecharge[static_cast<std::size_t>(level)][static_cast<std::size_t>(item->grade)];
        // Whole-number arithmetic drops the half: 5 becomes 15 / 2 = 7.
        if (boosted) amount = amount * 3 / 2;
        // The slot is a reference into the record handed to the recharge, so the old charge has to
        // be read first.
        const std::int32_t before = WholeOf(slot.charge);
        const std::int32_t after = RechargeConsumableSlot(g_GameRecord, s, amount);
        // Slots that could not be recharged, or whose whole charge stayed the same, get no log
        // line and do not use up the point.
        if (after < 0 || after == before) continue;
        changed = true;
        char line[160];
        // The full-width percent signs are plain text to snprintf, not conversions.
        std::snprintf(line, sizeof line, "　%s : %d％ -> %d％", item->GetText(), static_cast<int>(before),
                      static_cast<int>(after));
        map.AddMapLog(line, 0xff008000);
    }
    if (changed) {
        PlayObjectSound(kGatheredSound);
        Deactivate();
    } else {
        PlayObjectSound(kNothingGatheredSound);
        map.AddMapLog("しかし、持てるものは無かった･･･", 0xff008000);
    }
    return true;
}

// --- treasure chests -------------------------------------------------------------------

void CTresureObj::Setup(std::int32_t slot, std::int32_t number, std::int32_t pixelX, std::int32_t pixelY) {
    index = slot;
    chestNumber = number;
    x = pixelX;
    y = pixelY;
    cellSize = 32;
    // The row is read here only to choose the picture; Activate reads it again to pay. Rare is
    // tested first: a rare item 500 takes row 192, a plain one row 160.
    const ChestRow row = g_ObjectRecord.Chest(number);
    sheetRow = row.rare ? kRareRow : row.itemId <= kLastCommonChestItem ? kCommonRow : kLaterRow;
    LoadObjectSheet(*this);
    active = 1;
}

bool CTresureObj::IsOpened() const { return IsChestOpened(g_GameRecord, chestNumber); }

std::int32_t CTresureObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    // This hides the whole chest, not just its selection marker.
    if (g_MapMarkersHidden != 0) return 0;
    g_Framework.VertexDepth = static_cast<float>(GetSpriteDepth());
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    // The opened flag is read at each draw, so the picture shifts by 32 as soon as Activate has
    // marked the chest.
    DrawSpriteScaled(atX - cameraX, atY - cameraY, zoom, 0, IsOpened() ? 32 : 0, sheetRow, 32, kPickupTint, 1.0, 1.0);
    if (!IsOpened()) DrawMarker(atX - cameraX, atY - cameraY, zoom);
    return 0;
}

void CTresureObj::DrawHoverLabel(CMapMode&, const CPlaneWindow& window) {
    DrawHoverText(window, "宝箱", kHoverLabelLeft, kHoverLabelAbove);
}

// False means that nothing was paid. IsOpened also answers false for a number outside the flags,
// so the range test after it is needed before placeFlags is written.
bool CTresureObj::Activate(CMapMode& map, std::int32_t) {
    if (IsOpened()) return false;
    // A chest without an opened byte could never be marked, and would pay at every touch.
    if (chestNumber < 0 || chestNumber >= kChestCount) {
        Log(LogLevel::Warning, "Chest %d has no opened byte: it stays shut", static_cast<int>(chestNumber));
        return false;
    }
    // Marked before anything is paid, so that nothing below can pay twice.
    g_GameRecord.placeFlags[static_cast<std::size_t>(chestNumber)] = 1;
    PlayObjectSound(kChestSound);
    // As a defeat's, a chest's script holds no object.
    map.StartEventByTrigger(kChestTrigger, chestNumber, nullptr);
    map.AddMapLog("宝箱を見つけた！", 0xffff4000);
    const ChestRow row = g_ObjectRecord.Chest(chestNumber);
    std::int32_t count = row.count;
    // Rounded down: 3 becomes 9 / 2 = 4, and a single item stays 1.
    if (g_ObjectRecord.chestBonus != 0 && row.itemId >= kFirstBonusChestItem) count = count * 3 / 2;
    ObtainItem(map, nullptr, row.itemId, count, 0, false);
    map.chestOpened = 1;
    // Raised before the achievement call, so that the total passed there includes this chest.
    ++g_GameRecord.statistics.chestsFound;
    map.NotifySpCondEvent(kChestOpenedCondition, chestNumber);
    NotifyAchievementTotal(g_GameRecord, kChestAchievement, g_GameRecord.statistics.chestsFound);
    // The region's chest list counts its opened chests: this one may have been its last.
    const std::int32_t region = RegionOfArea(map.areaNumber);
    if (GetRegionExploredPercent(g_GameRecord, region) >= 100)
        NotifyAchievementEvent(g_GameRecord, kRegionChestsAchievement, region);
    return true;
}

// --- lost property ----------------------------------------------------------------------

void CLegacyObj::Setup(std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY) {
    index = slot;
    x = pixelX;
    y = pixelY;
    options = kSortTop;
    cellSize = 64;
    LoadObjectSheet(*this);
    active = 1;
}

std::int32_t CLegacyObj::Draw(double cameraX, double cameraY, double zoom) {
    if (active == 0) return -1;
    g_Framework.VertexDepth = static_cast<float>(GetSpriteDepth());
    DrawStill(*this, cameraX, cameraY, zoom, 0);
    double atX = 0.0, atY = 0.0;
    GetDrawPosition(atX, atY);
    DrawMarker(atX - cameraX, atY - cameraY, zoom);
    return 0;
}

void CLegacyObj::DrawHoverLabel(CMapMode&, const CPlaneWindow& window) {
    DrawHoverText(window, "過去の遺失物", kHoverLabelLeft, kHoverLabelAbove);
}

// Moves the bag kept under this area's number and then removes the object. If the area has no bag,
// the message still appears and the object still goes.
bool CLegacyObj::Activate(CMapMode& map, std::int32_t) {
    // A party that has all fallen takes nothing home: the bag stays for the
    // next one, and its selection goes.
    if (FirstPartyUnitUp(map) == nullptr) return true;
    map.AddMapLog("遺失物を回収しました。", kMapLogGrey);
    const auto entry = g_GameRecord.lostProperty.find(map.areaNumber);
    if (entry != g_GameRecord.lostProperty.end()) {
        // In the village no expedition carries it: it is home.
        if (map.villageFlag != 0)
            TakeLostPropertyHome(g_GameRecord, entry->second);
        else
            MergeTrophy(g_GameRecord, g_GameRecord.spoilsBag, entry->second, true);
        // Erased last, because the calls above read the bag through this iterator. Once erased,
        // the same bag cannot be paid again.
        g_GameRecord.lostProperty.erase(entry);
    }
    Deactivate();
    return true;
}

}  // namespace qm
