#pragma once
// Named skills outside the element families: power drawn out of the target,
// meteors, accelerating motes,
// four coloured orbs, the storm of shards and blades, the thunder storm and
// the poisonous spores.
#include "battle/actions/generic/ShotActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CShotEffect;

struct StealMagicParams {
    std::uint32_t colour = 0xff802020;
    static StealMagicParams From(const ActionLiterals& literals);
};

// Particles gather on the target, then a ball of power flies from it into the
// actor; the hit comes in the first frame the picture is over (an empty list).
class CAction_StealMagic : public CConcentrateAction {
public:
    CAction_StealMagic(const CAction& prototype, CMapMode& map, const StealMagicParams& params);
    bool Update(CMapMode& map) override;

private:
    std::uint32_t colour = 0;
    EffectRef<CShotEffect> shot{};
};

// Three meteors fall on every eligible unit, then sparks burst on the target
// at frame 12, the hit.
class CAction_Meteor : public CAction {
public:
    CAction_Meteor(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// The hit is decided at once; accelerating motes round the target.
class CAction_204 : public CAction {
public:
    CAction_204(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// Four coloured orbs fly from the actor to the target; the hit on arrival.
class CAction_262 : public CAction {
public:
    CAction_262(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// A diagonal rain of shards over a blue screen, then blades spring up round
// the target.
class CAction_EternalForce : public CAction {
public:
    CAction_EternalForce(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// The sky darkens and lightning falls; the strike at frame 32; over at 96.
class CAction_ThunderStorm : public CAction {
public:
    CAction_ThunderStorm(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// Spores drift up over a magenta screen, then the poison bursts on every
// eligible unit.
class CAction_Mycotoxin : public CAction {
public:
    CAction_Mycotoxin(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

}  // namespace qm
