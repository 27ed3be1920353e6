#include "field/map/MapUnitSeam.h"

#include <map>

#include "field/Tutorial.h"
#include "field/map/MapMode.h"
#include "battle/core/ActionFactory.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "platform/Framework.h"
#include "platform/Log.h"

namespace qm {

namespace {

// Statuses that hold a party member in place: it counts as absent for the
// camera and for reaching objects.
constexpr std::int32_t kPetrifiedStatus = 10;
constexpr std::int32_t kCarryingStatus = 79;
constexpr std::int32_t kUnyieldingStatus = 71;  // 不撓不屈: up at 0 HP

// Asked of every unit each frame (who fights, who is down): the object's own
// answer, not a dynamic_cast, whose walk of the class names costs more than
// the test it serves.
const CBattleObj* AsUnit(const CMoveObj& unit) { return unit.AsBattleObj(); }
CBattleObj* AsUnit(CMoveObj& unit) { return unit.AsBattleObj(); }

// What a battle unit answers for itself about its fitness; a moving object
// that is no battle unit never fights, and is out of action or incapacitated
// unless present and up.
bool UnitIsFighting(const CMoveObj& unit, const CMapMode& map) {
    const CBattleObj* b = AsUnit(unit);
    return b != nullptr && b->IsFighting(map);
}
bool UnitIsIncapacitated(const CMapUnitSeam& seam, const CMoveObj& unit) {
    const CBattleObj* b = AsUnit(unit);
    if (b != nullptr && b->character != nullptr) return b->IsIncapacitated();
    return !seam.IsPresent(unit) || seam.IsDown(unit);
}
bool UnitIsOutOfAction(const CMapUnitSeam& seam, const CMoveObj& unit) {
    const CBattleObj* b = AsUnit(unit);
    if (b != nullptr && b->character != nullptr) return b->IsOutOfAction(false);
    return !seam.IsPresent(unit) || seam.IsDown(unit);
}
bool UnitKeepsAlive(const CMoveObj& unit) {
    if ((unit.abilityFlags & CBattleObj::kNeverDown) != 0) return true;
    const CBattleObj* b = AsUnit(unit);
    return b != nullptr && b->character != nullptr && b->HasStatus(kUnyieldingStatus);
}
bool UnitHoldsAutoSkill(const CMoveObj& unit, std::int32_t skill) {
    const CBattleObj* b = AsUnit(unit);
    return b != nullptr && b->character != nullptr && b->character->GetAutoSkillLevel(skill) > 0;
}

class CStandInUnitSeam final : public CMapUnitSeam {
public:
    bool IsPresent(const CMoveObj& unit) const override { return unit.active != 0; }
    bool IsDown(const CMoveObj&) const override { return false; }
    bool IsBlocked(const CMoveObj&) const override { return false; }
    bool IsCameraExempt(const CMoveObj&) const override { return false; }
    double WalkSpeed(const CMoveObj& unit, const CMapMode& map) const override { return unit.GetSpeed(&map); }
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

    bool IsFighting(const CMoveObj& unit, const CMapMode& map) const override { return UnitIsFighting(unit, map); }
    bool IsIncapacitated(const CMoveObj& unit) const override { return UnitIsIncapacitated(*this, unit); }
    bool IsOutOfAction(const CMoveObj& unit) const override { return UnitIsOutOfAction(*this, unit); }
    bool KeepsAlive(const CMoveObj& unit) const override { return UnitKeepsAlive(unit); }
    bool HoldsAutoSkill(const CMoveObj& unit, std::int32_t skill) const override {
        return UnitHoldsAutoSkill(unit, skill);
    }
    bool EnemyCountTest(const CMoveObj& enemy) const override { return enemy.active != 0; }
    bool EnemyMultiplyTest(const CMoveObj&) const override { return false; }
    std::int32_t EnemyRecordId(const CMoveObj&) const override { return -1; }

private:
    std::map<const CMoveObj*, BattleMemberTotals> blocks_;  // by unit, made on first use
};

// The game's seam. Every slot of the unit table holds a battle unit; an
// object that is not one gets the plain answers of a healthy, friendly
// walker with no character.
class CBattleUnitSeam final : public CMapUnitSeam {
public:
    // --- the party on the map -------------------------------------------------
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
    // A unit with a view of its own: the camera neither follows nor waits for it.
    bool IsCameraExempt(const CMoveObj& unit) const override {
        return (unit.abilityFlags & CBattleObj::kOwnView) != 0;
    }
    double WalkSpeed(const CMoveObj& unit, const CMapMode& map) const override { return unit.GetSpeed(&map); }
    bool TutorialHoldsCamera() const override { return g_Tutorial != nullptr && !g_Tutorial->scrollFlag; }
    // In the background the pointer does not scroll the map.
    std::int32_t MouseStateWord() const override { return static_cast<std::int32_t>(g_Framework.inputFocusState); }

    // --- battle: the battle log's figures are the units' own counters ----------
    BattleMemberTotals ReadTotals(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        if (b == nullptr) return BattleMemberTotals{};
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
        CBattleObj* b = AsUnit(unit);
        if (b == nullptr) return;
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
        const auto* player = dynamic_cast<const CPlayerObj*>(&unit);
        return player != nullptr && player->member != nullptr ? player->member->historyIndex : -1;
    }
    // A unit bound to the unit it rides keeps its character's battle state.
    bool KeepsStateAfterBattle(const CMoveObj& unit) const override {
        return (unit.abilityFlags & CBattleObj::kBoundToLink) != 0;
    }
    void ClearPerBattleByte(CMoveObj& unit) override {
        if (CBattleObj* b = AsUnit(unit)) b->ClearPerBattleBlock();
    }
    void ResetCharacterAfterBattle(CMoveObj& unit) override {
        CBattleObj* b = AsUnit(unit);
        if (b != nullptr && b->character != nullptr) b->character->ResetAfterBattle();
    }
    void ApplyMapOption(CMapMode& map, CMoveObj& unit, std::uint32_t option) override {
        if (CBattleObj* b = AsUnit(unit)) b->ApplyMapOption(map, option);
    }

    // --- the enemies answer for themselves -------------------------------------
    std::int32_t EnemyRecordKind(const CMoveObj& enemy) const override {
        const CEnemyObj* e = AsEnemy(enemy);
        return e != nullptr ? e->GetClass() : 0;
    }
    void NotifyCondition(CMoveObj& enemy, std::int32_t code, std::int32_t value) override {
        if (auto* e = dynamic_cast<CEnemyObj*>(&enemy)) e->NotifyAppearanceCondition(code, value);
    }
    // The map announces (and the hunt search marks) the bosses and the
    // monsters a hunting request names, whatever their class.
    bool AnnounceTest(const CMoveObj& enemy) const override {
        const CEnemyObj* e = AsEnemy(enemy);
        return e != nullptr && e->IsBossOrHuntTarget();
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
        CBattleObj* b = AsUnit(unit);
        if (b == nullptr) {
            Log(LogLevel::Warning, "map: action %d asked of object %d, which is no battle unit; nothing made",
                static_cast<int>(action), static_cast<int>(unit.index));
            return;
        }
        qm::CreateAction(map, b, action, level, b->index, 0, 0, 1);
    }

    // --- pop-ups and log ------------------------------------------------------
    // Alive here is on the map, down or not, or fallen: the number of the
    // blow that fells a unit and a status put on as it falls pop up over it,
    // and so do the drops of its defeat, which come after the defeat has
    // taken it off the map. A unit that left the map standing shows none.
    bool IsAlive(const CMapObj& object) const override {
        if (object.active != 0) return true;
        const CBattleObj* b = object.AsBattleObj();
        return b != nullptr && b->character != nullptr && b->IsDown(false);
    }
    std::string GetName(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        return b != nullptr && b->character != nullptr ? b->GetName() : std::string();
    }
    bool IsHostile(const CMoveObj& unit) const override {
        const CBattleObj* b = AsUnit(unit);
        return b != nullptr ? b->IsHostile() : unit.index >= kFirstEnemySlot;
    }
    std::array<std::int32_t, 2> AutoSkillValues(const CMoveObj& unit, std::int32_t skill) const override {
        const CBattleObj* b = AsUnit(unit);
        if (b == nullptr || b->character == nullptr) return {0, 0};
        const AutoSkillEffect value = b->GetSkillLevelValue(skill);
        return {value.first, value.second};
    }

    // --- the map's frame and the map change -------------------------------------
    bool IsFighting(const CMoveObj& unit, const CMapMode& map) const override { return UnitIsFighting(unit, map); }
    bool IsIncapacitated(const CMoveObj& unit) const override { return UnitIsIncapacitated(*this, unit); }
    bool IsOutOfAction(const CMoveObj& unit) const override { return UnitIsOutOfAction(*this, unit); }
    bool KeepsAlive(const CMoveObj& unit) const override { return UnitKeepsAlive(unit); }
    bool HoldsAutoSkill(const CMoveObj& unit, std::int32_t skill) const override {
        return UnitHoldsAutoSkill(unit, skill);
    }
    // The count test of the extra enemies: every active enemy counts.
    bool EnemyCountTest(const CMoveObj& enemy) const override { return enemy.active != 0; }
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

// The party units of the game's map that are on it and up, and whose
// character has `job`.
int LivingPartyUnitsOfJob(const CJobData* job) {
    if (job == nullptr) return 0;
    int count = 0;
    for (std::int32_t slot = 0; slot < kPartyUnitCount; ++slot) {
        const CMoveObj* unit = g_MapMode.unitTable[static_cast<std::size_t>(slot)];
        const CBattleObj* b = unit != nullptr ? AsUnit(*unit) : nullptr;
        if (b == nullptr || b->character == nullptr || b->character->jobRecord != job) continue;
        if (g_MapMode.unitSeam->IsPresent(*unit) && !g_MapMode.unitSeam->IsDown(*unit)) ++count;
    }
    return count;
}

std::int32_t MapBattleCounter() { return g_MapMode.battleCounter; }

}  // namespace

std::unique_ptr<CMapUnitSeam> MakeBattleUnitSeam() { return std::make_unique<CBattleUnitSeam>(); }

std::unique_ptr<CMapUnitSeam> MakeStandInUnitSeam() { return std::make_unique<CStandInUnitSeam>(); }

void LinkCharactersToMap() {
    SetBattleCounterReader(&MapBattleCounter);
    SetLivingUnitsOfJobCounter(&LivingPartyUnitsOfJob);
}

}  // namespace qm
