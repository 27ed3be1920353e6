#pragma once
// Actions that change the world through their special result: a mark that
// makes an enemy surely drop its rare item, grass grown on the target's tile,
// a party member devoured whole; and the flight of pictures across the target
// that carries the mark.
#include <cstdint>
#include <vector>

#include "battle/actions/generic/ParticleActions.h"
#include "battle/core/Action.h"

namespace qm {

class CFadeMoveEffect;

// The sure-rare mark: an enemy struck keeps its flag until its defeat, which
// then rolls its rare drop at 100. True when the unit took the mark (an
// enemy; allied guests and party units do not).
bool MarkSureRare(CBattleObj& struck);

// Asks the map for grass on the tile of what the action works on (not the
// unit struck), in the highest free object slot from 220 down. True whether or
// not grass was placed.
bool GrowGrassOnTarget(const CAction& action, CMapMode& map);

// Sound 36, then, when the attacker handed in is a party unit, its member
// leaves the party dead, the unit goes and the log says so. False for any
// other attacker.
bool DevourAttacker(CMapMode& map, CBattleObj* attacker);

// Pictures fly across the target every 3 frames up to frame 48, each
// trailing sparks back toward the actor; the hit at frame 32 carries the
// sure-rare mark.
class CAction_46 : public CAction {
public:
    CAction_46(const CAction& prototype, CMapMode& map);
    ~CAction_46() override;
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

    std::int32_t flip = 0;  // 2 when the target stands right of the actor
    // The pictures in flight; the effect list owns them.
    std::vector<EffectRef<CFadeMoveEffect>> flight;
};

// Bursts of particles as a blow (hit at frame 0), each with its own special
// result: the sure-rare mark, grass on the target's tile, the devouring of
// a party unit handed in as attacker. Their particle part comes from the
// recipe in the particle action's order.
class CAction_268 : public CParticleAttack {
public:
    CAction_268(const CAction& prototype, CMapMode& map, const ParticleParams& params);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

class CAction_267 : public CParticleAttack {
public:
    CAction_267(const CAction& prototype, CMapMode& map, const ParticleParams& params);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

class CAction_313 : public CParticleAttack {
public:
    CAction_313(const CAction& prototype, CMapMode& map, const ParticleParams& params);
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

}  // namespace qm
