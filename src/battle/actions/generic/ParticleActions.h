#pragma once
// The generic actions that throw many small pictures: particle bursts on the
// target or on every target, spinning and rising particles, a cone of breath
// from the actor, weapons raining onto an area and bamboo shoots growing out
// of the ground. Each reads its literal parameters from the recipe in the
// order its constructor takes them.
#include <cstdint>

#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CMapMode;

// --- particle bursts ----------------------------------------------------------------

struct ParticleParams {
    std::int32_t count = 0;
    std::int32_t image = 0;
    std::int32_t length = 0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    bool hitAtOnce = false;
    double speed = 0.0;
    double gravity = 0.0;
    static ParticleParams From(const ActionLiterals& literals);
};

// A burst of particles out of the target; the hit comes in the constructor or
// on the first update.
class CParticleAction : public CAction {
public:
    CParticleAction(const CAction& prototype, CMapMode& map, const ParticleParams& params);
    bool Update(CMapMode& map) override;

    bool hitDone = false;  // the hit was resolved in the constructor
};

struct ParticleAttackParams {
    std::uint32_t colour = 0xffffffff;
    std::int32_t blend = 0;
    std::int32_t length = 0;
    std::int32_t image = 0;
    std::int32_t count = 0;
    double speed = 0.0;
    double gravity = 0.0;
    static ParticleAttackParams From(const ActionLiterals& literals);
};

// The burst as a blow: the actor winds up and strikes, and the hit comes on
// the first update.
class CParticleAttack : public CParticleAction {
public:
    CParticleAttack(const CAction& prototype, CMapMode& map, const ParticleAttackParams& params);
    bool Update(CMapMode& map) override;
};

struct EachObjParticleParams {
    std::int32_t image = 0;
    std::int32_t countPerTarget = 0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    double speed = 0.0;
    double gravity = 0.0;
    static EachObjParticleParams From(const ActionLiterals& literals);
};

// A burst on every unit the action may still hit.
class CEachObjParticleAction : public CAction {
public:
    static constexpr std::int32_t kParticleLength = 32;
    CEachObjParticleAction(const CAction& prototype, CMapMode& map, const EachObjParticleParams& params);
    bool Update(CMapMode& map) override;
};

struct SpinParticleParams {
    std::int32_t count = 0;
    std::int32_t image = 0;
    std::int32_t length = 0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    double speed = 0.0;
    double gravity = 0.0;
    static SpinParticleParams From(const ActionLiterals& literals);
};

// A burst of particles that turn as they fly; the hit comes first.
class CSpinParticleAction : public CAction {
public:
    CSpinParticleAction(const CAction& prototype, CMapMode& map, const SpinParticleParams& params);
    bool Update(CMapMode& map) override;

protected:
    // Each particle coloured by its own draw of three channel choices.
    struct ManyColours {};
    CSpinParticleAction(const CAction& prototype, CMapMode& map, const SpinParticleParams& params, ManyColours);

private:
    void Burst(CMapMode& map, const SpinParticleParams& params, bool manyColours);
};

struct SpinParticleAttackParams {
    std::uint32_t colour = 0xffffffff;
    std::int32_t blend = 0;
    std::int32_t length = 0;
    std::int32_t image = 0;
    double speed = 0.0;
    double gravity = 0.0;
    static SpinParticleAttackParams From(const ActionLiterals& literals);
};

class CSpinParticleAttack : public CSpinParticleAction {
public:
    static constexpr std::int32_t kCount = 8;
    CSpinParticleAttack(const CAction& prototype, CMapMode& map, const SpinParticleAttackParams& params);
    bool Update(CMapMode& map) override;
};

struct MCSpinParticleParams {
    double speed = 0.0;
    double gravity = 0.0;
    static MCSpinParticleParams From(const ActionLiterals& literals);
};

// Eight spinning particles in random bright mixes of red, green and blue.
class CMCSpinParticleAction : public CSpinParticleAction {
public:
    static constexpr std::int32_t kCount = 8;
    static constexpr std::int32_t kImage = 21;
    static constexpr std::int32_t kLength = 32;
    CMCSpinParticleAction(const CAction& prototype, CMapMode& map, const MCSpinParticleParams& params);
};

struct UpParticleParams {
    std::int32_t count = 0;
    std::int32_t image = 0;
    std::int32_t length = 0;
    std::int32_t radius = 0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    double speed = 0.0;
    static UpParticleParams From(const ActionLiterals& literals);
};

// Particles rising straight up from a flattened ring round the target.
class CUpParticleAction : public CAction {
public:
    CUpParticleAction(const CAction& prototype, CMapMode& map, const UpParticleParams& params);
    bool Update(CMapMode& map) override;
};

// --- breath -------------------------------------------------------------------------------

struct BreathParams {
    std::int32_t image = 0;
    std::int32_t perFrame = 0;
    double spreadDegrees = 0.0;
    double range = 0.0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    static BreathParams From(const ActionLiterals& literals);
};

// A cone of particles from the actor toward its target, swept from one edge
// to the other.
class CBreathAction : public CAction {
public:
    CBreathAction(const CAction& prototype, CMapMode& map, const BreathParams& params);
    bool Update(CMapMode& map) override;

    std::int32_t image = 0;
    std::int32_t particleLength = 24;
    std::int32_t perFrame = 0;
    double spread = 0.0;  // radians
    double speed = 0.0;   // pixels a frame
    std::int32_t duration = 24;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    double direction = 0.0;  // radians
    double originX = 0.0;
    double originY = 0.0;
};

// --- weapon rain ----------------------------------------------------------------------------

struct WeaponRainParams {
    std::int32_t duration = 0;
    std::int32_t image = 0;
    std::int32_t perFrame = 0;
    std::int32_t sound = 0;
    std::int32_t radius = 0;
    std::int32_t blend = 0;
    static WeaponRainParams From(const ActionLiterals& literals);
};

// Weapons falling onto a flattened disc round where the target stands; the
// hit comes as the first ones land.
class CWeaponRainAction : public CAction {
public:
    static constexpr std::int32_t kFallFrames = 12;
    static constexpr std::int32_t kHitFrame = 11;
    CWeaponRainAction(const CAction& prototype, CMapMode& map, const WeaponRainParams& params);
    bool Update(CMapMode& map) override;

    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t image = 0;
    std::int32_t duration = kFallFrames;
    std::int32_t perFrame = 0;
    std::int32_t sound = 0;
    std::int32_t soundInterval = 4;
    std::int32_t radius = 0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;

private:
    bool hitDone_ = false;
};

class CWeaponRainAttack : public CWeaponRainAction {
public:
    CWeaponRainAttack(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// --- bamboo ---------------------------------------------------------------------------------

struct BambooParams {
    std::int32_t image = 0;
    std::int32_t duration = 0;
    std::int32_t perFrame = 0;
    std::int32_t sound = 0;
    std::int32_t soundInterval = 1;
    std::int32_t radius = 0;
    static BambooParams From(const ActionLiterals& literals);
};

// Shoots growing out of a flattened disc round where the target stands; the
// hit comes in the constructor.
class CBambooAction : public CAction {
public:
    CBambooAction(const CAction& prototype, CMapMode& map, const BambooParams& params);
    bool Update(CMapMode& map) override;

    std::int32_t centreX = 0;
    std::int32_t centreY = 0;
    std::int32_t image = 0;
    std::int32_t cellWidth = 64;
    std::int32_t cellHeight = 64;
    std::int32_t length = 8;
    double scale = 1.0;
    std::int32_t duration = 0;
    std::int32_t perFrame = 0;
    std::int32_t sound = 0;
    std::int32_t soundInterval = 1;
    std::int32_t radius = 0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;

protected:
    // For a class that sets the fields itself and resolves its hit later.
    CBambooAction(const CAction& prototype, CMapMode& map);
    // The template without the hit, for the classes that resolve it later.
    struct HitLater {};
    CBambooAction(const CAction& prototype, CMapMode& map, const BambooParams& params, HitLater);
};

struct BambooAttackParams {
    std::int32_t radius = 0;
    std::int32_t perFrame = 0;
    static BambooAttackParams From(const ActionLiterals& literals);
};

class CBambooAttack : public CBambooAction {
public:
    CBambooAttack(const CAction& prototype, CMapMode& map, const BambooAttackParams& params);
    bool Update(CMapMode& map) override;
};

}  // namespace qm
