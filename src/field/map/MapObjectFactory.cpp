#include "field/map/MapObjectFactory.h"

#include "field/map/MapMode.h"
#include "field/objects/MapPoints.h"
#include "field/objects/Pickups.h"

namespace qm {
namespace {

// The map objects are their own classes; the units stay plain moving objects,
// active where they were placed, until the battle units exist.
class CPlainObjectFactory final : public CMapObjectFactory {
public:
    std::unique_ptr<CMoveObj> MakeUnit(std::int32_t) override { return std::make_unique<CMoveObj>(); }
    std::unique_ptr<CMapObj> MakeMovePoint(std::int32_t) override { return std::make_unique<CChangeMapObj>(); }

    void SetupMovePoint(CMapMode& map, CMapObj& point, std::int32_t number, std::int32_t pixelX,
                        std::int32_t pixelY) override {
        if (auto* exit = dynamic_cast<CChangeMapObj*>(&point))
            exit->Setup(map, number, pixelX, pixelY);
        else
            Place(point, kFirstMovePointSlot + number, pixelX, pixelY);
    }
    bool IsEnemyUnitFree(const CMoveObj& unit) const override { return unit.active == 0; }
    bool IsFriendUnitFree(const CMoveObj& unit) const override { return unit.active == 0; }
    void SetFriendViewRange(CMoveObj&, std::int32_t) override {}
    void PlacePartyUnit(CMapMode&, CMoveObj& unit, std::int32_t member, std::int32_t pixelX, std::int32_t pixelY,
                        std::uint32_t) override {
        unit.Place(member, 0, pixelX, pixelY);
    }
    bool SetupEnemy(CMapMode&, CMoveObj& unit, std::int32_t slot, std::int32_t, std::int32_t pixelX,
                    std::int32_t pixelY, bool, bool, bool) override {
        unit.Place(slot + 21, 0, pixelX, pixelY);  // friends -16..-1 sit at 5..20
        return true;
    }

    // The plain units carry no battle values.
    bool ReadUnitGauges(const CMoveObj&, MapUnitGauges&) const override { return false; }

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
