#pragma once
// Fire and ice spells: bursts of flame, flame gathering into rings, a
// shrinking star of fire with jets, icicles from every side, and snow under a
// blue sky with a falling block of ice.
#include <array>

#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CLineEffect;
class CShotEffect;

struct Fire1Params {
    std::int32_t image = 13;
    static Fire1Params From(const ActionLiterals& literals);
};

// The hit is decided when the action is made, before any flame shows.
class CAction_BM_Fire1 : public CAction {
public:
    CAction_BM_Fire1(const CAction& prototype, CMapMode& map, const Fire1Params& params);
    bool Update(CMapMode& map) override;

private:
    std::int32_t image = 0;
};

class CAction_BM_Fire2 : public CAction {
public:
    CAction_BM_Fire2(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

class CAction_BM_Fire3 : public CAction {
public:
    explicit CAction_BM_Fire3(const CAction& prototype);
    bool Update(CMapMode& map) override;

private:
    void DrawStar(CMapMode& map, double cx, double cy);
    void Jets(double cx, double cy);

    std::array<EffectRef<CLineEffect>, 5> lines{};
};

struct Ice1Params {
    std::int32_t image = 27;
    std::int32_t blend = 0;
    static Ice1Params From(const ActionLiterals& literals);
};

class CAction_BM_Ice1 : public CAction {
public:
    CAction_BM_Ice1(const CAction& prototype, const Ice1Params& params);
    bool Update(CMapMode& map) override;

private:
    std::int32_t image = 0;
    std::int32_t blend = 0;
};

class CAction_BM_Ice3 : public CAction {
public:
    explicit CAction_BM_Ice3(const CAction& prototype);
    bool Update(CMapMode& map) override;

private:
    EffectRef<CShotEffect> fallingShot{};
};

}  // namespace qm
