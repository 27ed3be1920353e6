#pragma once
// Wind and earth spells: gusts of streaks, streaks that sweep across and cut,
// tornadoes under a dark sky, stones that circle and fall, and rocks raining
// down diagonally. The sweeping ones travel the way the blow goes.
#include <array>

#include "battle/actions/generic/ParticleActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CMoveEffect;
class CSpinMoveEffect;

struct Wind1Params {
    std::int32_t spread = 160;
    std::int32_t perFrame = 3;
    std::int32_t image = 31;
    std::int32_t blend = 2;
    std::uint32_t colour = 0xff808080;
    static Wind1Params From(const ActionLiterals& literals);
};

class CAction_BM_Wind1 : public CAction {
public:
    CAction_BM_Wind1(const CAction& prototype, const Wind1Params& params);
    bool Update(CMapMode& map) override;

private:
    Wind1Params params_;
};

// The orientation flag (2 when the target stands right of the actor, else 0)
// is fixed when the action is made and turns the streaks, cuts and tornadoes.
class CAction_BM_Wind2 : public CAction {
public:
    CAction_BM_Wind2(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

private:
    std::int32_t orientation = 0;
};

class CAction_BM_Wind3 : public CAction {
public:
    CAction_BM_Wind3(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

private:
    std::int32_t orientation = 0;
};

// Bamboo spears round the target; the hit comes with one large spear at frame
// 16, not when the action is made.
class CAction_BM_Earth1 : public CBambooAction {
public:
    CAction_BM_Earth1(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

class CAction_BM_Earth2 : public CAction {
public:
    CAction_BM_Earth2(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

private:
    // A circling stone, then its falling shot.
    std::array<EffectRef<CMoveEffect>, 8> stones{};
};

class CAction_BM_Earth3 : public CAction {
public:
    CAction_BM_Earth3(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

private:
    void Land(std::size_t rock);

    std::int32_t orientation = 0;
    std::array<EffectRef<CMoveEffect>, 8> rocks{};
};

}  // namespace qm
