#pragma once
// The floating blades: eight blades thrown out of the actor that hang in the
// air, then shoot one after another at what each aims at. The family holds the
// launch, hang and shot schedule; a member only says what a blade aims at and
// what its strike does.
#include <array>

#include "battle/core/Action.h"

namespace qm {

class CSpinMoveEffect;

class CAction_Float_Blade : public CAction {
public:
    static constexpr std::int32_t kBladeCount = 8;

    bool Update(CMapMode& map) override;

protected:
    // Launches play sound (soundValue + 8); a value above 127 launches silently.
    CAction_Float_Blade(const CAction& prototype, std::int32_t bladeImage, std::int32_t soundValue);

    // What blade `blade`'s shot flies to (null: it flies nowhere and ends where it hangs).
    virtual CBattleObj* GetBladeTarget(CMapMode& map, std::int32_t blade) = 0;
    // Blade `blade` strikes: frame 54 + 3 x blade, when its shot arrives.
    virtual void OnBladeStrike(CMapMode& map, std::int32_t blade) = 0;

    std::array<EffectRef<CSpinMoveEffect>, kBladeCount> blades{};
    std::int32_t image = 0;
    std::int32_t sound = 0;
};

// Ice blades: every blade flies at the action's target; the hit comes once,
// with the first strike.
class CAction_BM_Ice2 : public CAction_Float_Blade {
public:
    explicit CAction_BM_Ice2(const CAction& prototype);
    bool Update(CMapMode& map) override;

protected:
    CBattleObj* GetBladeTarget(CMapMode& map, std::int32_t blade) override;
    void OnBladeStrike(CMapMode& map, std::int32_t blade) override;
};

// Swords chosen among the eligible units at the start, one per blade; each
// blade's strike resolves on its own unit.
class CAction_BM_BabyronSword : public CAction_Float_Blade {
public:
    CAction_BM_BabyronSword(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

protected:
    CBattleObj* GetBladeTarget(CMapMode& map, std::int32_t blade) override;
    void OnBladeStrike(CMapMode& map, std::int32_t blade) override;

    // Null for every blade when nobody was eligible: the blades then fly at the
    // unit in the target slot, or stay where they hang without one.
    std::array<CBattleObj*, kBladeCount> bladeTargets{};
};

}  // namespace qm
