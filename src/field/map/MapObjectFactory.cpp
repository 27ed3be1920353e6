#include "field/map/MapObjectFactory.h"

namespace qm {
namespace {

// Stand-in until the units and the map objects exist: every unit and object
// is a plain one, active where it was placed.
class CPlainObjectFactory final : public CMapObjectFactory {
public:
    std::unique_ptr<CMoveObj> MakeUnit(std::int32_t) override { return std::make_unique<CMoveObj>(); }
    std::unique_ptr<CMapObj> MakeMovePoint(std::int32_t) override { return std::make_unique<CMapObj>(); }

    void SetupMovePoint(CMapMode&, CMapObj& point, std::int32_t number, std::int32_t pixelX,
                        std::int32_t pixelY) override {
        Place(point, 85 + number, pixelX, pixelY);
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
        return Placed(slot, pixelX, pixelY);
    }
    std::unique_ptr<CMapObj> MakeTreasure(std::int32_t slot, std::int32_t, std::int32_t pixelX,
                                          std::int32_t pixelY) override {
        return Placed(slot, pixelX, pixelY);
    }
    std::unique_ptr<CMapObj> MakeLostProperty(std::int32_t slot, std::int32_t pixelX,
                                              std::int32_t pixelY) override {
        return Placed(slot, pixelX, pixelY);
    }

private:
    static void Place(CMapObj& object, std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY) {
        object.index = slot;
        object.x = pixelX;
        object.y = pixelY;
        object.active = 1;
    }
    static std::unique_ptr<CMapObj> Placed(std::int32_t slot, std::int32_t pixelX, std::int32_t pixelY) {
        auto object = std::make_unique<CMapObj>();
        Place(*object, slot, pixelX, pixelY);
        return object;
    }
};

}  // namespace

std::unique_ptr<CMapObjectFactory> MakeMapObjectFactory() { return std::make_unique<CPlainObjectFactory>(); }

}  // namespace qm
