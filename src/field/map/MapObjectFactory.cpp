/*
 * Makes the map's units, exits and heap objects as their concrete classes, and does the work on
 * them that needs those classes, so the map mode can hold them by base class. Units and exits are
 * made bare by slot and set up later through SetupMovePoint, PlacePartyUnit or SetupEnemy, while
 * gathering points, chests and lost property are made and set up in one call. Methods handed an
 * existing object cast it first or early, and give a plain answer or a bare placement when the
 * class is another one. The factory itself keeps no state.
 */
#include "field/map/MapObjectFactory.h"

#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "field/map/MapMode.h"
#include "field/objects/MapPoints.h"
#include "field/objects/Pickups.h"

namespace qm {
namespace {

// The party units are the members' own, the friend and enemy slots hold
// guest and enemy units, and the map objects are of their own classes.
class CPlainObjectFactory final : public CMapObjectFactory {
    static constexpr std::int32_t kPartySlots = 5;
    // Exclusive end: slot 20 still makes a CFriendObj, slot 21 the first CEnemyObj.
    static constexpr std::int32_t kFriendSlotsEnd = 21;

public:
    std::unique_ptr<CMoveObj> MakeUnit(std::int32_t slot) override {
        if (slot < kPartySlots) return std::make_unique<CPlayerObj>();
        if (slot < kFriendSlotsEnd) return std::make_unique<CFriendObj>();
        return std::make_unique<CEnemyObj>();
    }
    std::unique_ptr<CMapObj> MakeMovePoint(std::int32_t) override { return std::make_unique<CChangeMapObj>(); }

    void SetupMovePoint(CMapMode& map, CMapObj& point, std::int32_t number, std::int32_t pixelX,
                        std::int32_t pixelY) override {
        // An exit sets itself up from its number. Another class is only placed, and then needs the
        // object slot instead: with move points starting at slot 85, number 2 becomes slot 87.
        if (auto* exit = dynamic_cast<CChangeMapObj*>(&point))
            exit->Setup(map, number, pixelX, pixelY);
        else
            Place(point, kFirstMovePointSlot + number, pixelX, pixelY);
    }
    // Free: out of play and not appearing, and plain, or fallen for good.
    bool IsEnemyUnitFree(const CMoveObj& unit) const override {
        if (unit.active != 0) return false;
        const auto* enemy = dynamic_cast<const CEnemyObj*>(&unit);
        if (enemy == nullptr) return true;
        // A counter of 0 or more keeps the slot taken for an enemy still to appear, although the
        // unit is inactive.
        if (enemy->appearCounter >= 0) return false;
        // An inactive enemy that is not plain gives up its slot only when it can't stand again:
        // with 1 HP left, kNeverDown set or the keep-standing status on, it stays reserved.
        return enemy->IsPlain() || ((enemy->abilityFlags & CBattleObj::kNeverDown) == 0 && enemy->GetHP() < 1 &&
                                    !enemy->HasStatus(kKeepStandingStatus));
    }
    // Neither HP nor plainness counts for friends, only being inactive with no appearance pending.
    bool IsFriendUnitFree(const CMoveObj& unit) const override {
        const auto* friendUnit = dynamic_cast<const CFriendObj*>(&unit);
        return unit.active == 0 && (friendUnit == nullptr || friendUnit->appearCounter < 0);
    }
    void SetFriendViewRange(CMoveObj& unit, std::int32_t tiles) override {
        if (auto* friendUnit = dynamic_cast<CFriendObj*>(&unit)) friendUnit->viewValue = tiles;
    }
    void PlacePartyUnit(CMapMode& map, CMoveObj& unit, std::int32_t member, std::int32_t pixelX,
                        std::int32_t pixelY, std::uint32_t mapOption) override {
        auto* player = dynamic_cast<CPlayerObj*>(&unit);
        if (player == nullptr) {
            unit.Place(member, 0, pixelX, pixelY);
            return;
        }
        // Setup is given only the member, so the position is written straight into the unit.
        player->x = pixelX;
        player->y = pixelY;
        player->Setup(member, 0);
        // The formation stands round the party's first unit (which stands on
        // its own point).
        player->leader = &map.Unit(0);
        // The member carries the map's option word (its MP seal) from the
        // map it enters, not the one it left.
        if (player->member->unitWord != mapOption) {
            // The new word is stored before the recompute, so the base parameters are worked out
            // under it. An unchanged word skips both steps.
            player->member->unitWord = mapOption;
            player->member->ComputeBaseParams(false);
        }
    }
    bool SetupEnemy(CMapMode& map, CMoveObj& unit, std::int32_t slot, std::int32_t enemyIndex, std::int32_t pixelX,
                    std::int32_t pixelY, bool passThrough, bool byChance, bool forced) override {
        auto* enemy = dynamic_cast<CEnemyObj*>(&unit);
        if (enemy == nullptr) {
            unit.Place(slot + 21, 0, pixelX, pixelY);  // friends -16..-1 sit at 5..20
            return true;
        }
        // Only this path can report failure; the plain placement above succeeds whatever the enemy
        // index and flags say.
        return enemy->Setup(slot, enemyIndex, pixelX, pixelY, &map, passThrough, byChance, false, forced, true);
    }

    bool ReadUnitGauges(const CMoveObj& unit, MapUnitGauges& out) const override {
        const auto* player = dynamic_cast<const CPlayerObj*>(&unit);
        // On false, `out` is left untouched, so the caller must not read it as this unit's values.
        if (player == nullptr || player->active == 0) return false;
        // Borrowed from the member's string: the pointer holds only while the member lives and its
        // name is not changed.
        out.name = player->member->name.c_str();
        out.hp = player->GetHP();
        out.maxHp = player->GetMaxHP();
        out.mp = player->GetMP();
        out.maxMp = player->GetMaxMP();
        // The MP a charging action holds back shows ahead of the current MP.
        out.pendingMp = player->actionState == 1 ? player->reservedMp : 0;
        return true;
    }

    std::unique_ptr<CMapObj> MakeGatheringPoint(std::int32_t slot, std::int32_t pixelX,
                                                std::int32_t pixelY) override {
        auto point = std::make_unique<CGrassObj>();
        point->Setup(slot, pixelX, pixelY);
        return point;
    }
    std::unique_ptr<CMapObj> MakeTreasure(std::int32_t slot, std::int32_t chestNumber, std::int32_t pixelX,
                                          std::int32_t pixelY) override {
        auto chest = std::make_unique<CTresureObj>();
        chest->Setup(slot, chestNumber, pixelX, pixelY);
        return chest;
    }
    std::unique_ptr<CMapObj> MakeLostProperty(std::int32_t slot, std::int32_t pixelX,
                                              std::int32_t pixelY) override {
        auto point = std::make_unique<CLegacyObj>();
        point->Setup(slot, pixelX, pixelY);
        return point;
    }

private:
    static constexpr std::int32_t kKeepStandingStatus = 71;  // 不撓不屈: up at 0 HP

    // The least an object needs to be in play. It becomes active at once, so index and position
    // are written first.
    static void Place(CMapObj& object, std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY) {
        object.index = slot;
        object.x = pixelX;
        object.y = pixelY;
        object.active = 1;
    }
};

}  // namespace

std::unique_ptr<CMapObjectFactory> MakeMapObjectFactory() { return std::make_unique<CPlainObjectFactory>(); }

}  // namespace qm
