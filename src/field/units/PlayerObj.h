#pragma once
// A party member's unit on the map: where it stands in the formation, how
// fast it walks, how much light it sheds, how the log names it and what the
// log says when it falls.
#include <cstdint>
#include <string>

#include "field/units/BattleObj.h"

namespace qm {

class CPlayerCharacter;

// Settings the party units read that the game record and the map do not
// carry yet (the option flags by name, the dash and the constant walking
// speed). Stand-in: plain values, all off, until the options and the map's
// walking controls come.
struct PartyUnitSettings {
    std::uint8_t numbering = 0;        // units named "[%d] %s"
    std::uint8_t fastShip = 0;
    std::uint8_t constantSpeed = 0;
    std::uint8_t haste = 0;
    std::uint8_t dash = 0;             // the map's dash byte
    double walkingSpeed = 0.0;         // the map's walking-speed setting
    std::int32_t battleTimer = 0;      // the map's battle timer
};
extern PartyUnitSettings g_PartyUnitSettings;

class CPlayerObj : public CBattleObj {
public:
    // Map option bit: the party walks anchored, as on the ship.
    static constexpr std::uint32_t kAnchoredFormation = 0x2;
    // Map option bit: everyone walks at a quarter of their speed.
    static constexpr std::uint32_t kQuarterSpeed = 0x40000000;
    static constexpr double kMaxSpeed = 15.0;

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
    bool OnDefeated(CMapMode& map) override;
    double GetSpeed(const CMapMode* map) const override;
    // The walking speed before the catch-up of a member left out of view.
    virtual double GetBaseSpeed(const CMapMode& map) const;

    // Engaged with an enemy: up and acting on an enemy unit.
    bool IsEngaged() const;

    CPlayerCharacter* member = nullptr;  // also the unit's character
    std::uint8_t sacrificed = 0;
    std::uint8_t secondFlag = 0;
    const CMapObj* leader = nullptr;
    std::int32_t memberIndex = 0;

private:
    std::int32_t placementKey_ = -1;
};

}  // namespace qm
