#pragma once
// What the camera, the battle services and the pop-ups read from the battle
// units, the tutorial and the platform. The map mode plays with the units'
// own answers (MakeBattleUnitSeam); tests may hold the stand-in of
// MakeStandInUnitSeam, which treats every active unit as a plain, healthy
// walker and keeps the units' battle-totals blocks itself. Every member is
// pure, so a seam that leaves one unanswered does not compile.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "field/objects/MoveObj.h"
#include "game/record/BattleTotals.h"

namespace qm {

class CMapMode;
class CMapObj;
class CMoveObj;

class CMapUnitSeam {
public:
    virtual ~CMapUnitSeam() = default;

    // --- the party on the map -------------------------------------------------
    // In play: active, or standing by with a member index.
    virtual bool IsPresent(const CMoveObj& unit) const = 0;
    // HP below 1 without the revival guard.
    virtual bool IsDown(const CMoveObj& unit) const = 0;
    // Held by either of the two blocking states.
    virtual bool IsBlocked(const CMoveObj& unit) const = 0;
    // State bit 9: the camera neither follows nor waits for the unit.
    virtual bool IsCameraExempt(const CMoveObj& unit) const = 0;
    // The unit's walking speed (pixels a frame).
    virtual double WalkSpeed(const CMoveObj& unit, const CMapMode& map) const = 0;
    // A tutorial runs and keeps the camera on the party.
    virtual bool TutorialHoldsCamera() const = 0;
    // The platform's mouse state word: 2 while the window holds the input
    // focus (0 in the background, 1 on the frame it comes back).
    virtual std::int32_t MouseStateWord() const = 0;

    // --- battle ---------------------------------------------------------------
    // What the unit has dealt, healed, taken and suffered in the running
    // battle (frames and member are left to the caller).
    virtual BattleMemberTotals ReadTotals(const CMoveObj& unit) const = 0;
    // Starts those counters afresh.
    virtual void ClearTotals(CMoveObj& unit) = 0;
    // The roster index of the unit's member (-1 none).
    virtual std::int32_t MemberId(const CMoveObj& unit) const = 0;
    // State flag 0x2000: the character keeps its battle state after a battle.
    virtual bool KeepsStateAfterBattle(const CMoveObj& unit) const = 0;
    // Clears the per-battle byte and, unless kept, runs the character's
    // after-battle reset.
    virtual void ClearPerBattleByte(CMoveObj& unit) = 0;
    virtual void ResetCharacterAfterBattle(CMoveObj& unit) = 0;
    virtual void ApplyMapOption(CMapMode& map, CMoveObj& unit, std::uint32_t option) = 0;

    // --- enemies --------------------------------------------------------------
    // The kind in the enemy's record (2 and 3 never listen for conditions).
    virtual std::int32_t EnemyRecordKind(const CMoveObj& enemy) const = 0;
    // A map event, for the enemy's appearance condition.
    virtual void NotifyCondition(CMoveObj& enemy, std::int32_t code, std::int32_t value) = 0;
    // The announce test, the second (own boss music, victory action 307) and
    // the third (victory action 482).
    virtual bool AnnounceTest(const CMoveObj& enemy) const = 0;
    virtual bool SecondTest(const CMoveObj& enemy) const = 0;
    virtual bool ThirdTest(const CMoveObj& enemy) const = 0;
    // Opens the character's information flag and marks it found in a region.
    virtual void OpenInfoAndMarkFound(CMoveObj& enemy, std::int32_t flag, std::int32_t region) = 0;
    // Makes the battle action of a number for a unit.
    virtual void CreateAction(CMapMode& map, CMoveObj& unit, std::int32_t action, std::int32_t level) = 0;

    // --- pop-ups and log ------------------------------------------------------
    virtual bool IsAlive(const CMapObj& object) const = 0;
    virtual std::string GetName(const CMoveObj& unit) const = 0;
    virtual bool IsHostile(const CMoveObj& unit) const = 0;
    // The two values of an auto skill the unit's character holds (0, 0 none).
    virtual std::array<std::int32_t, 2> AutoSkillValues(const CMoveObj& unit, std::int32_t skill) const = 0;

    // --- the map's frame and the map change -------------------------------------
    virtual bool IsFighting(const CMoveObj& unit, const CMapMode& map) const = 0;
    virtual bool IsIncapacitated(const CMoveObj& unit) const = 0;
    virtual bool IsOutOfAction(const CMoveObj& unit) const = 0;
    // Exempt from the lifespan's hit-point test: the unit's never-down flag,
    // or its character's keep-alive mark (the status that holds it up at 0 HP).
    virtual bool KeepsAlive(const CMoveObj& unit) const = 0;
    // The party unit holds auto skill `skill` at a level above 0.
    virtual bool HoldsAutoSkill(const CMoveObj& unit, std::int32_t skill) const = 0;
    // The enemies' own tests the map change's extra enemies use, and the id
    // of the enemy's record (-1 none).
    virtual bool EnemyCountTest(const CMoveObj& enemy) const = 0;
    virtual bool EnemyMultiplyTest(const CMoveObj& enemy) const = 0;
    virtual std::int32_t EnemyRecordId(const CMoveObj& enemy) const = 0;
};

// The game's seam: the units answer for themselves (presence, HP, blocking
// states, speed, names, auto skills, battle counters, roster members, the
// state bits the camera and the battle's end read, the enemies' records and
// tests, making actions); the pointer's state is the window's input focus.
std::unique_ptr<CMapUnitSeam> MakeBattleUnitSeam();

// The stand-in: present and alive when active, never down nor blocked, its
// own walking speed, no state bits, member id = slot for the party slots,
// every enemy test false, record kind 0, no name, party slots friendly; the
// totals blocks are kept by unit here; CreateAction logs and makes nothing.
std::unique_ptr<CMapUnitSeam> MakeStandInUnitSeam();

// Gives the characters what they ask of the game's map: its battle counter
// (whether a battle is on, for MP costs and the equipment lock) and the count
// of living party units of a job. Start-up links it.
void LinkCharactersToMap();

}  // namespace qm
