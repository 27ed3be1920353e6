#include "field/map/MapUnitSeam.h"

#include <map>

#include "field/map/MapMode.h"
#include "platform/Log.h"

namespace qm {

namespace {

class CStandInUnitSeam final : public CMapUnitSeam {
public:
    bool IsPresent(const CMoveObj& unit) const override { return unit.active != 0; }
    bool IsDown(const CMoveObj&) const override { return false; }
    bool IsBlocked(const CMoveObj&) const override { return false; }
    bool IsCameraExempt(const CMoveObj&) const override { return false; }
    double WalkSpeed(const CMoveObj& unit, const CMapMode& map) const override { return unit.GetSpeed(&map); }
    bool HasFastCameraFeature() const override { return false; }
    bool TutorialHoldsCamera() const override { return false; }
    std::int32_t MouseStateWord() const override { return 2; }

    BattleMemberTotals& TotalsBlock(CMoveObj& unit) override { return blocks_[&unit]; }
    std::int32_t MemberId(const CMoveObj& unit) const override {
        return unit.index >= 0 && unit.index < kPartyUnitCount ? unit.index : -1;
    }
    bool KeepsStateAfterBattle(const CMoveObj&) const override { return false; }
    void ClearPerBattleByte(CMoveObj&) override {}
    void ResetCharacterAfterBattle(CMoveObj&) override {}
    void ApplyMapOption(CMoveObj&, std::uint32_t) override {}

    std::int32_t EnemyRecordKind(const CMoveObj&) const override { return 0; }
    void NotifyCondition(CMoveObj&, std::int32_t, std::int32_t) override {}
    bool AnnounceTest(const CMoveObj&) const override { return false; }
    bool SecondTest(const CMoveObj&) const override { return false; }
    bool ThirdTest(const CMoveObj&) const override { return false; }
    void OpenInfoAndMarkFound(CMoveObj&, std::int32_t, std::int32_t) override {}
    void CreateAction(CMapMode&, CMoveObj& unit, std::int32_t action, std::int32_t) override {
        Log(LogLevel::Info, "map: no maker for action %d (unit %d); nothing made", static_cast<int>(action),
            static_cast<int>(unit.index));
    }

    bool IsAlive(const CMapObj& object) const override { return object.active != 0; }
    std::string GetName(const CMoveObj&) const override { return {}; }
    bool IsHostile(const CMoveObj& unit) const override { return unit.index >= kFirstEnemySlot; }
    std::array<std::int32_t, 2> AutoSkillValues(const CMoveObj&, std::int32_t) const override { return {0, 0}; }

private:
    std::map<const CMoveObj*, BattleMemberTotals> blocks_;  // by unit, made on first use
};

}  // namespace

std::unique_ptr<CMapUnitSeam> MakeStandInUnitSeam() { return std::make_unique<CStandInUnitSeam>(); }

}  // namespace qm
