#pragma once
// The one place where the map mode gets its objects: the embedded units and
// move points it holds for the whole run, and the heap objects a map file
// places. MakeMapObjectFactory makes the party's, the guests' and the
// enemies' units, and the exits, chests, gathering points and the
// lost-property point of their own classes.
#include <cstdint>
#include <memory>

#include "field/objects/MoveObj.h"

namespace qm {

class CMapMode;

// What the parameter window shows of a party unit.
struct MapUnitGauges {
    const char* name = "";
    std::int32_t hp = 0, maxHp = 0;
    std::int32_t mp = 0, maxMp = 0;
    std::int32_t pendingMp = 0;  // MP a charging action holds back, shown ahead of the current MP
};

class CMapObjectFactory {
public:
    virtual ~CMapObjectFactory() = default;

    // The units of slots 0..84 (party 0..4, friends 5..20, enemies 21..84)
    // and the move points of slots 85..92, made once with the map mode.
    virtual std::unique_ptr<CMoveObj> MakeUnit(std::int32_t slot) = 0;
    virtual std::unique_ptr<CMapObj> MakeMovePoint(std::int32_t number) = 0;

    // Sets move point `number` up at a pixel position of this map.
    virtual void SetupMovePoint(CMapMode& map, CMapObj& point, std::int32_t number, std::int32_t pixelX,
                                std::int32_t pixelY) = 0;
    // Whether an enemy or friend unit may be given to a new enemy.
    virtual bool IsEnemyUnitFree(const CMoveObj& unit) const = 0;
    virtual bool IsFriendUnitFree(const CMoveObj& unit) const = 0;
    virtual void SetFriendViewRange(CMoveObj& unit, std::int32_t tiles) = 0;
    // Puts party member `member`'s unit at a pixel position under the map's
    // option word.
    virtual void PlacePartyUnit(CMapMode& map, CMoveObj& unit, std::int32_t member, std::int32_t pixelX,
                                std::int32_t pixelY, std::uint32_t mapOption) = 0;
    // Sets an enemy (slot 0..63) or friend (slot -16..-1) up from its enemy
    // record at a pixel position; false when it fails.
    virtual bool SetupEnemy(CMapMode& map, CMoveObj& unit, std::int32_t slot, std::int32_t enemyIndex,
                            std::int32_t pixelX, std::int32_t pixelY, bool passThrough, bool byChance,
                            bool forced) = 0;

    // The values of an active party unit; false for a unit not in play.
    virtual bool ReadUnitGauges(const CMoveObj& unit, MapUnitGauges& out) const = 0;

    // Heap objects, built into their object slot at a pixel position.
    virtual std::unique_ptr<CMapObj> MakeGatheringPoint(std::int32_t slot, std::int32_t pixelX,
                                                        std::int32_t pixelY) = 0;
    virtual std::unique_ptr<CMapObj> MakeTreasure(std::int32_t slot, std::int32_t chestNumber, std::int32_t pixelX,
                                                  std::int32_t pixelY) = 0;
    virtual std::unique_ptr<CMapObj> MakeLostProperty(std::int32_t slot, std::int32_t pixelX,
                                                      std::int32_t pixelY) = 0;
};

// The factory every map mode is built with.
std::unique_ptr<CMapObjectFactory> MakeMapObjectFactory();

}  // namespace qm
