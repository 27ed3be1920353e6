#pragma once
// Light on the whole screen or on the targets: spot lights under a darkened
// screen, a white band closing onto the target's line, a glow discharged as a
// streak, a beam between actor and target, and a silence that recolours the
// screen and the targets.
#include <cstdint>

#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CBoxEffect;
class CFadeInOutEffect;
class CTailLineEffect;

struct SpotLightParams {
    std::uint32_t lightColour = 0xffffffff;
    std::uint32_t tintColour = 0;
    bool oneTarget = false;  // light the target only, not every eligible unit
    std::int32_t blend = 2;

    static SpotLightParams From(const ActionLiterals& literals);
};

// A column of light on the target or on every eligible unit under a tint that
// swells and fades; the hit at frame 32, the end once the lights are gone.
class CSpotLightAction : public CAction {
public:
    CSpotLightAction(const CAction& prototype, CMapMode& map, const SpotLightParams& params);
    bool Update(CMapMode& map) override;

    std::uint32_t tintColour = 0;
};

// A white band over the whole view that closes onto the target's line,
// shrinking by its factor each frame; the hit is decided when it is made.
class CAction_FlashBox : public CAction {
public:
    CAction_FlashBox(const CAction& prototype, CMapMode& map, double shrinkDivisor);
    bool Update(CMapMode& map) override;

    EffectRef<CBoxEffect> band;
    double shrinkFactor = 0.5;
};

class CAction_193 : public CAction_FlashBox {
public:
    CAction_193(const CAction& prototype, CMapMode& map);
};

// A glow gathers on the target under a dimmed screen, then leaves the actor
// as a streak with a white flash; the hit comes with the streak.
class CAction_155 : public CAction {
public:
    CAction_155(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

    EffectRef<CFadeInOutEffect> glow;
    EffectRef<CTailLineEffect> streak;
};

struct BeamParams {
    std::int32_t image = 0;
    double stretch = 1.0;

    static BeamParams From(const ActionLiterals& literals);
};

// A beam between actor and target; the hit is decided when it is made.
class CAction_Beam : public CAction {
public:
    CAction_Beam(const CAction& prototype, CMapMode& map, const BeamParams& params);
    bool Update(CMapMode& map) override;
};

struct SilentWorldParams {
    std::int32_t length = 1;
    std::uint32_t tintColour = 0;
    std::uint32_t unitColour = 0;

    static SilentWorldParams From(const ActionLiterals& literals);
};

// The screen and the targets take on a colour for 2L frames; the hit at L.
class CAction_SilentWorld : public CAction {
public:
    CAction_SilentWorld(const CAction& prototype, CMapMode& map, const SilentWorldParams& params);
    bool Update(CMapMode& map) override;

    std::uint32_t tintColour = 0;
    std::int32_t length = 1;
};

}  // namespace qm
