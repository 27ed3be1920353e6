#pragma once
// A party member's unit on the map: where it stands in the formation, how
// fast it walks, how much light it sheds, how the log names it and what the
// log says when it falls.
#include <cstdint>
#include <string>

#include "field/units/BattleObj.h"

namespace qm {

class CPlayerCharacter;

// What the party units read that nothing in the game sets: the record's
// haste flag. A plain value, off. (The numbering option is the record's
// "ログ表示名" word, the constant speed its "歩調合せ" with the map's party
// pace, the dash byte the map's party-skill flag of "早馬の心得", the busy byte
// the map's own, the battle timer the map's battle counter, and the fast-ship
// flag the one the ship reads.)
struct PartyUnitSettings {
    std::uint8_t haste = 0;
};
extern PartyUnitSettings g_PartyUnitSettings;

class CPlayerObj : public CBattleObj {
public:
    // Map option bit: the party walks anchored, as on the ship.
    static constexpr std::uint32_t kAnchoredFormation = 0x2;
    // Map option bit: everyone walks at a quarter of their speed.
    static constexpr std::uint32_t kQuarterSpeed = 0x40000000;
    static constexpr double kMaxSpeed = 15.0;
    // Game-record option word of "ログ表示名": above 0 names units by number and job.
    static constexpr int kNumberingOption = 8;
    // Flag-word bits: in battle the unit keeps to the selected object, close
    // (0x40) or at a distance (0x80).
    static constexpr std::uint32_t kKeepClose = 0x40;
    static constexpr std::uint32_t kKeepFar = 0x80;
    // Interaction-flag values of the selected object: the party walks to it,
    // dropping what it was doing, and only members able to gather go.
    static constexpr std::uint32_t kWalkTo = 0x1;
    static constexpr std::uint32_t kDropAction = 0x2;
    static constexpr std::uint32_t kGatherersOnly = 0x4;
    // The weapon value of a member without a weapon.
    static constexpr std::int32_t kJobOwnWeapon = 32;

    CPlayerObj();

    // Points the unit at party member `member` (0..4). A member not in the
    // party leaves the unit inactive; else the unit's battle state starts
    // afresh where it stands. A new placement key has the member recompute
    // its parameters.
    void Setup(std::int32_t member, std::int32_t placementKey);

    std::int32_t Update(double cameraX, double cameraY, double zoom, CMapMode& map, std::int32_t held) override;
    std::int32_t GetLightRadius() const override;
    std::uint32_t GetLightColour() const override { return 0xff000000u; }
    void GetAnchorPosition(const CMapMode& map, double& outX, double& outY) const override;
    std::string GetName() const override;
    void SetHeld(std::uint8_t on) override { secondFlag = on; }
    bool OnDefeated(double viewX, double viewY, double viewZoom, CMapMode& map) override;
    // The unit's going down, then, when it went down armed, the clatter of
    // its weapon by the weapon's sound class. Always true.
    bool GoDown(CMapMode& map) override;
    double GetSpeed(const CMapMode* map) const override;
    // The walking speed before the catch-up of a member left out of view.
    // Outside battle, with "歩調合せ" on, every member walks at the map's
    // party pace (the slowest member's own speed) instead of its own.
    virtual double GetBaseSpeed(const CMapMode& map) const;
    // Members with a view of their own look round themselves, 480 pixels.
    void GetViewTarget(const CMapMode& map, double viewX, double viewY, double viewZoom, double& outX, double& outY,
                       double& outRadius) const override;

    // Leaving the map: a member not yet acting drops its pending action.
    void DropPendingAction(CMapMode& map) {
        if (actionState != 2) DropAction(map);
    }

    // The kind of the weapon the member wears, drawn in the attack poses;
    // kJobOwnWeapon without one (the job's own weapon is drawn).
    std::int32_t GetWeaponAttribute() const override;

    // Engaged with an enemy: up and acting on an enemy unit.
    bool IsEngaged() const;
    bool IsFighting(const CMapMode&) const override { return IsEngaged(); }

    CPlayerCharacter* member = nullptr;  // also the unit's character
    std::uint8_t sacrificed = 0;
    std::uint8_t secondFlag = 0;
    const CMapObj* leader = nullptr;
    std::int32_t memberIndex = 0;
    // The decision byte (the unit may choose and holds its place while it
    // acts) and its value before this frame's refresh. What refreshes it is
    // a guess: it is set while the member is not out of action.
    std::uint8_t decisionByte = 1;
    std::uint8_t previousDecision = 1;

private:
    // Drops the pending action: the support it lent, side-steps, detour and
    // the action fields.
    void DropAction(CMapMode& map);
    // The goal of the frame: the selected object when the party walks to it
    // (true), else nothing.
    bool WalkToSelection(CMapMode& map, bool inBattle);
    void RenewGoal(CMapMode& map, bool inBattle, std::int32_t held, double cameraX, double cameraY, double zoom);
    // Drops a charging action whose target has gone beyond the action's
    // reach of the ground the member picks its targets in.
    void CheckActionRange(CMapMode& map, double cameraX, double cameraY, double zoom);

    std::int32_t placementKey_ = -1;
};

}  // namespace qm
