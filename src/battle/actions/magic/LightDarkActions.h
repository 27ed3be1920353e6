#pragma once
// Light and dark spells: homing streaks of light, converging light with a
// twisting column that swallows party members, pillars of light, gathering
// darkness that tears open, the shaking dark blast, the dim twilight lights
// and the falling feathers.
#include <array>
#include <cstdint>

#include "battle/actions/magic/LightBeamActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CStretchEffect;
class CTailLineEffect;

// Sixteen streaks leap away from the target and are steered back onto it by
// frame 48, the hit.
class CAction_BM_Light1 : public CAction {
public:
    CAction_BM_Light1(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

    std::array<EffectRef<CTailLineEffect>, 16> trails{};
};

struct Light2Params {
    std::uint32_t colour = 0xffffffff;

    static Light2Params From(const ActionLiterals& literals);
};

// Four waves of light gather on the target, then a column twists upward; a
// party member it hits is swallowed and leaves the party.
class CAction_BM_Light2 : public CAction {
public:
    CAction_BM_Light2(const CAction& prototype, CMapMode& map, const Light2Params& params);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

    std::uint32_t colour = 0xffffffff;
    std::array<EffectRef<CTailLineEffect>, 16> trails{};
};

// Pillars of light at random spots round the target, then a double one on it.
class CAction_BM_Light3 : public CAction {
public:
    CAction_BM_Light3(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// Darkness gathers ever faster, then a tear opens over the target.
class CAction_BM_Dark2 : public CAction {
public:
    CAction_BM_Dark2(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

    EffectRef<CStretchEffect> stretch;
};

// The screen shakes harder and harder while darkness pours in, then the blast.
class CAction_DarkBurst : public CAction {
public:
    CAction_DarkBurst(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// Dim lights on every eligible unit, and at frame 16 shots flying into each.
class CAction_Twilight : public CSpotLightAction {
public:
    CAction_Twilight(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// The closing band with feathers drifting down across the view.
class CAction_AngelFeather : public CAction_FlashBox {
public:
    CAction_AngelFeather(const CAction& prototype, CMapMode& map);
};

}  // namespace qm
