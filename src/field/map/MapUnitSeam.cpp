#include "field/map/MapUnitSeam.h"

#include <map>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "battle/core/ActionFactory.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "platform/Log.h"

namespace qm {

namespace {

class CStandInUnitSeam : public CMapUnitSeam {
public:
    bool IsPresent(const CMoveObj& unit) const override { return unit.active != 0; }
    bool IsDown(const CMoveObj&) const override { return false; }
    bool IsBlocked(const CMoveObj&) const override { return false; }
    bool IsCameraExempt(const CMoveObj&) const override { return false; }
    double WalkSpeed(const CMoveObj& unit, const CMapMode& map) const override { return unit.GetSpeed(&map); }
    bool HasFastCameraFeature() const override { return false; }
    bool TutorialHoldsCamera() const override { return g_Tutorial != nullptr && !g_Tutorial->scrollFlag; }
    std::int32_t MouseStateWord() const override { return 2; }

    BattleMemberTotals ReadTotals(const CMoveObj& unit) const override {
        const auto it = blocks_.find(&unit);
        return it != blocks_.end() ? it->second : BattleMemberTotals{};
    }
    void ClearTotals(CMoveObj& unit) override { blocks_[&unit] = BattleMemberTotals{}; }
    std::int32_t MemberId(const CMoveObj& unit) const override {
        return unit.index >= 0 && unit.index < kPartyUnitCount ? unit.index : -1;
    }
    bool KeepsStateAfterBattle(const CMoveObj&) const override { return false; }
    void ClearPerBattleByte(CMoveObj&) override {}
    void ResetCharacterAfterBattle(CMoveObj&) override {}
    void ApplyMapOption(CMapMode&, CMoveObj&, std::uint32_t) override {}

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

// Statuses that hold a party member in place: it counts as absent for the
// camera and for reaching objects.
constexpr std::int32_t kPetrifiedStatus = 10;
constexpr std::int32_t kCarryingStatus = 79;
constexpr std::int32_t kUnyieldingStatus = 71;  // 不撓不屈: up at 0 HP

// Asked of every unit each frame (who fights, who is down): the object's own
// answer, not a dynamic_cast, whose walk of the class names costs more than
// the test it serves.
const CBattleObj* AsUnit(const CMoveObj& unit) { return unit.AsBattleObj(); }

class CBattleUnitSeam final : public CStandInUnitSeam {
public:
    bool IsPresent(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        return b != nullptr ? b->IsPresent() : unit.active != 0;
    }
    bool IsDown(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        return b != nullptr && b->character != nullptr && b->IsDown(true);
    }
    bool IsBlocked(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        return b != nullptr && b->character != nullptr &&
               (b->HasStatus(kPetrifiedStatus) || b->HasStatus(kCarryingStatus));
    }
    double WalkSpeed(const CMoveObj& unit, const CMapMode& map) const override { return unit.GetSpeed(&map); }
    bool IsAlive(const CMapObj& object) const override {
        const CBattleObj* b = object.AsBattleObj();
        if (b == nullptr || b->character == nullptr) return object.active != 0;
        return object.active != 0 && !b->IsDown(false);
    }
    std::string GetName(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        return b != nullptr && b->character != nullptr ? b->GetName() : std::string();
    }
    bool IsHostile(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        return b != nullptr ? b->IsHostile() : CStandInUnitSeam::IsHostile(unit);
    }
    std::array<std::int32_t, 2> AutoSkillValues(const CMoveObj& unit, std::int32_t skill) const override {
        const CBattleObj* b = AsUnit(unit);
        if (b == nullptr || b->character == nullptr) return {0, 0};
        const AutoSkillEffect value = b->GetSkillLevelValue(skill);
        return {value.first, value.second};
    }
    void ApplyMapOption(CMapMode& map, CMoveObj& unit, std::uint32_t option) override {
        if (auto* b = dynamic_cast<CBattleObj*>(&unit)) b->ApplyMapOption(map, option);
    }

    // --- the battle log's figures are the units' own counters ------------------
    BattleMemberTotals ReadTotals(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        if (b == nullptr) return CStandInUnitSeam::ReadTotals(unit);
        BattleMemberTotals out;
        out.dealt = b->damageDealt;
        out.dealtEffective = b->hpTakenDealt;
        out.healed = b->healingDone;
        out.healedEffective = b->healingAdded;
        out.taken = b->damageTaken;
        out.maxTaken = b->largestHit;
        out.maxTakenEnemy = b->largestHitKind;
        out.maxTakenAction = b->largestHitAction;
        out.badStates = static_cast<std::int32_t>(b->sufferedMask);
        return out;
    }
    void ClearTotals(CMoveObj& unit) override {
        auto* b = dynamic_cast<CBattleObj*>(&unit);
        if (b == nullptr) {
            CStandInUnitSeam::ClearTotals(unit);
            return;
        }
        b->damageDealt = 0;
        b->hpTakenDealt = 0;
        b->healingDone = 0;
        b->healingAdded = 0;
        b->damageTaken = 0;
        b->largestHit = 0;
        b->largestHitKind = -1;
        b->largestHitAction = -1;
        b->sufferedMask = 0;
    }
    // The member's card in the roster, not its party slot: the log names it
    // long after the party has changed.
    std::int32_t MemberId(const CMoveObj& unit) const override {
        if (AsUnit(unit) == nullptr) return CStandInUnitSeam::MemberId(unit);
        const auto* player = dynamic_cast<const CPlayerObj*>(&unit);
        return player != nullptr && player->member != nullptr ? player->member->historyIndex : -1;
    }

    // --- the enemies answer for themselves -------------------------------------
    std::int32_t EnemyRecordKind(const CMoveObj& enemy) const override {
        const CEnemyObj* e = AsEnemy(enemy);
        return e != nullptr ? e->GetClass() : 0;
    }
    void NotifyCondition(CMoveObj& enemy, std::int32_t code, std::int32_t value) override {
        if (auto* e = dynamic_cast<CEnemyObj*>(&enemy)) e->NotifyAppearanceCondition(code, value);
    }
    // Hidden enemies are the bosses and hunted ones the map announces.
    bool AnnounceTest(const CMoveObj& enemy) const override {
        const CEnemyObj* e = AsEnemy(enemy);
        return e != nullptr && e->IsHidden();
    }
    bool SecondTest(const CMoveObj& enemy) const override {
        const CEnemyObj* e = AsEnemy(enemy);
        return e != nullptr && e->UsesSecondBossMusic();
    }
    bool ThirdTest(const CMoveObj& enemy) const override {
        const CEnemyObj* e = AsEnemy(enemy);
        return e != nullptr && e->StaysDown();
    }
    void OpenInfoAndMarkFound(CMoveObj& enemy, std::int32_t flag, std::int32_t region) override {
        auto* e = dynamic_cast<CEnemyObj*>(&enemy);
        if (e == nullptr) return;
        e->enemy.OpenInfo(flag);
        e->enemy.MarkFoundInRegion(region, true);
    }
    void CreateAction(CMapMode& map, CMoveObj& unit, std::int32_t action, std::int32_t level) override {
        auto* b = dynamic_cast<CBattleObj*>(&unit);
        if (b == nullptr) {
            CStandInUnitSeam::CreateAction(map, unit, action, level);
            return;
        }
        qm::CreateAction(map, b, action, level, b->index, 0, 0, 1);
    }
    bool EnemyMultiplyTest(const CMoveObj& enemy) const override {
        const CEnemyObj* e = AsEnemy(enemy);
        return e != nullptr && e->IsPlain();
    }
    std::int32_t EnemyRecordId(const CMoveObj& enemy) const override {
        const CEnemyObj* e = AsEnemy(enemy);
        return e != nullptr ? e->RecordNumber() : -1;
    }

private:
    static const CEnemyObj* AsEnemy(const CMoveObj& unit) { return dynamic_cast<const CEnemyObj*>(&unit); }
};

}  // namespace

bool CMapUnitSeam::IsFighting(const CMoveObj& unit, const CMapMode& map) const {
    const CBattleObj* b = AsUnit(unit);
    return b != nullptr && b->IsFighting(map);
}

bool CMapUnitSeam::IsIncapacitated(const CMoveObj& unit) const {
    const CBattleObj* b = AsUnit(unit);
    if (b != nullptr && b->character != nullptr) return b->IsIncapacitated();
    return !IsPresent(unit) || IsDown(unit);
}

bool CMapUnitSeam::IsOutOfAction(const CMoveObj& unit) const {
    const CBattleObj* b = AsUnit(unit);
    if (b != nullptr && b->character != nullptr) return b->IsOutOfAction(false);
    return !IsPresent(unit) || IsDown(unit);
}

bool CMapUnitSeam::KeepsAlive(const CMoveObj& unit) const {
    if ((unit.abilityFlags & CBattleObj::kNeverDown) != 0) return true;
    const CBattleObj* b = AsUnit(unit);
    return b != nullptr && b->character != nullptr && b->HasStatus(kUnyieldingStatus);
}

bool CMapUnitSeam::HoldsAutoSkill(const CMoveObj& unit, std::int32_t skill) const {
    const CBattleObj* b = AsUnit(unit);
    return b != nullptr && b->character != nullptr && b->character->GetAutoSkillLevel(skill) > 0;
}

std::unique_ptr<CMapUnitSeam> MakeBattleUnitSeam() { return std::make_unique<CBattleUnitSeam>(); }

std::unique_ptr<CMapUnitSeam> MakeStandInUnitSeam() { return std::make_unique<CStandInUnitSeam>(); }

}  // namespace qm
