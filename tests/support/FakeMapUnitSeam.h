/*
 * Answers the map's questions about units from a table with one entry per slot, and logs what the
 * map orders done. InstallFakeSeam comes first: it numbers the map's units, because Of finds an
 * entry by the unit's index, and returns the fake so that a test can fill in answers before
 * running map code. Presence, KeepsAlive and HoldsAutoSkill are the exceptions, read from the real
 * unit. Orders never touch the unit itself; they change its entry or append to the public lists.
 */
#pragma once
// A map unit seam whose answers a test sets by slot, and which remembers what
// the map asked of it.
#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"

namespace qm::test {

class FakeMapUnitSeam final : public CMapUnitSeam {
public:
    // The answers for one slot, with counters and options that record orders given to it. An
    // untouched entry is alive, stands still at speed 0 and says no to the other yes-or-no
    // questions.
    struct Unit {
        bool down = false, blocked = false, exempt = false, keepsState = false, hostile = false;
        bool announce = false, second = false, third = false, alive = true;
        bool fighting = false, incapacitated = false, counted = false, multiplies = false;
        std::int32_t recordId = -1;
        double speed = 0.0;
        std::int32_t memberId = -1, kind = 0;
        std::string name;
        std::array<std::int32_t, 2> dropSkill{0, 0};
        BattleMemberTotals totals{};
        // Counted rather than flagged, so a test can tell a single call from a repeated one.
        int perBattleClears = 0, resets = 0;
        std::vector<std::uint32_t> options;
    };
    std::array<Unit, kUnitSlotCount> units{};
    bool tutorialHolds = false;
    std::int32_t mouseState = 2;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> notices;  // slot, code, value
    std::vector<std::tuple<std::int32_t, std::int32_t>> actions;                // slot, action
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> infos;    // slot, flag, region

    // A negative index turns into a huge unsigned one, so at() throws for it as for one past the
    // table, instead of reading a neighbouring entry.
    Unit& Of(const CMapObj& unit) { return units.at(static_cast<std::size_t>(unit.index)); }
    const Unit& Of(const CMapObj& unit) const { return units.at(static_cast<std::size_t>(unit.index)); }

    // Taken from the unit, so a test makes a unit present through its active field, not through
    // the table.
    bool IsPresent(const CMoveObj& unit) const override { return unit.active != 0; }
    bool IsDown(const CMoveObj& unit) const override { return Of(unit).down; }
    bool IsBlocked(const CMoveObj& unit) const override { return Of(unit).blocked; }
    bool IsCameraExempt(const CMoveObj& unit) const override { return Of(unit).exempt; }
    double WalkSpeed(const CMoveObj& unit, const CMapMode&) const override { return Of(unit).speed; }
    bool TutorialHoldsCamera() const override { return tutorialHolds; }
    std::int32_t MouseStateWord() const override { return mouseState; }
    BattleMemberTotals ReadTotals(const CMoveObj& unit) const override { return Of(unit).totals; }
    // Wipes the entry's totals, so a ReadTotals after it gives zeroed values until the test sets
    // new ones.
    void ClearTotals(CMoveObj& unit) override { Of(unit).totals = {}; }
    std::int32_t MemberId(const CMoveObj& unit) const override { return Of(unit).memberId; }
    bool KeepsStateAfterBattle(const CMoveObj& unit) const override { return Of(unit).keepsState; }
    void ClearPerBattleByte(CMoveObj& unit) override { ++Of(unit).perBattleClears; }
    void ResetCharacterAfterBattle(CMoveObj& unit) override { ++Of(unit).resets; }
    void ApplyMapOption(CMapMode&, CMoveObj& unit, std::uint32_t option) override { Of(unit).options.push_back(option); }
    std::int32_t EnemyRecordKind(const CMoveObj& enemy) const override { return Of(enemy).kind; }
    void NotifyCondition(CMoveObj& enemy, std::int32_t code, std::int32_t value) override {
        notices.emplace_back(enemy.index, code, value);
    }
    bool AnnounceTest(const CMoveObj& enemy) const override { return Of(enemy).announce; }
    bool SecondTest(const CMoveObj& enemy) const override { return Of(enemy).second; }
    bool ThirdTest(const CMoveObj& enemy) const override { return Of(enemy).third; }
    void OpenInfoAndMarkFound(CMoveObj& enemy, std::int32_t flag, std::int32_t region) override {
        infos.emplace_back(enemy.index, flag, region);
    }
    // Starts nothing: the call is only logged, and the last argument is dropped.
    void CreateAction(CMapMode&, CMoveObj& unit, std::int32_t action, std::int32_t) override {
        actions.emplace_back(unit.index, action);
    }
    bool IsAlive(const CMapObj& object) const override { return Of(object).alive; }
    std::string GetName(const CMoveObj& unit) const override { return Of(unit).name; }
    bool IsHostile(const CMoveObj& unit) const override { return Of(unit).hostile; }
    bool IsFighting(const CMoveObj& unit, const CMapMode&) const override { return Of(unit).fighting; }
    bool IsIncapacitated(const CMoveObj& unit) const override { return Of(unit).incapacitated; }
    // Derived from two answers: with down set and incapacitated unset this is true while
    // IsIncapacitated stays false.
    bool IsOutOfAction(const CMoveObj& unit) const override { return Of(unit).incapacitated || Of(unit).down; }
    // As the units answer: the never-down flag or the unyielding status, and
    // the character's own auto skills.
    bool KeepsAlive(const CMoveObj& unit) const override {
        // The flag is tested first and suffices for any unit; the status counts only for a battle
        // object that has a character.
        if ((unit.abilityFlags & CBattleObj::kNeverDown) != 0) return true;
        const CBattleObj* b = unit.AsBattleObj();
        return b != nullptr && b->character != nullptr && b->HasStatus(71);  // 不撓不屈
    }
    bool HoldsAutoSkill(const CMoveObj& unit, std::int32_t skill) const override {
        // A unit that is no battle object, or has no character yet, holds no skill; otherwise a
        // level of 1 or more counts.
        const CBattleObj* b = unit.AsBattleObj();
        return b != nullptr && b->character != nullptr && b->character->GetAutoSkillLevel(skill) > 0;
    }
    bool EnemyCountTest(const CMoveObj& enemy) const override { return Of(enemy).counted; }
    bool EnemyMultiplyTest(const CMoveObj& enemy) const override { return Of(enemy).multiplies; }
    std::int32_t EnemyRecordId(const CMoveObj& enemy) const override { return Of(enemy).recordId; }
    std::array<std::int32_t, 2> AutoSkillValues(const CMoveObj& unit, std::int32_t skill) const override {
        // Skill 57 alone can be set by a test; any other number gives a pair of zeros whatever the
        // entry holds.
        return skill == 57 ? Of(unit).dropSkill : std::array<std::int32_t, 2>{0, 0};
    }
};

// Puts a fake seam into the map and returns it; each unit's index becomes its
// slot, as placing it would.
inline FakeMapUnitSeam& InstallFakeSeam(CMapMode& map) {
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) map.Unit(slot).index = slot;
    auto seam = std::make_unique<FakeMapUnitSeam>();
    // The reference is taken before the pointer is moved away. Moving hands over ownership but
    // leaves the object where it is, so the reference holds as long as the map keeps this seam.
    FakeMapUnitSeam& out = *seam;
    map.unitSeam = std::move(seam);
    return out;
}

}  // namespace qm::test
