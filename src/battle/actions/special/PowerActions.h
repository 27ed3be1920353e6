#pragma once
// Flashes that bless: the angel powers, the great dispel and the sanctuaries.
// Each flashes over the screen, shows its particles or its spreading light,
// and ends once they are gone.
#include <cstdint>

#include "battle/actions/generic/PlainActions.h"
#include "data/ActionRecipeTable.h"

namespace qm {

struct AngelPowerParams {
    std::uint32_t colour = 0xffffffff;
    std::uint32_t bit = 0;
    std::int32_t blend = 2;
    static AngelPowerParams From(const ActionLiterals& l) {
        return {l.Colour(0), static_cast<std::uint32_t>(l.Int(1)), l.Int(2)};
    }
};

// Marks the target with one angel power, purges and restores it, clears the
// map's options and ends every field action still running.
class CAction_AngelPower : public CFlashAction {
public:
    CAction_AngelPower(const CAction& prototype, CMapMode& map, const AngelPowerParams& params);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

    std::uint32_t bit = 0;
    std::int32_t blend = 2;  // of the particles
};

// Every present party member loses every status when it is built.
class CAction_SuperDispel : public CFlashAction {
public:
    CAction_SuperDispel(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

struct SanctuaryParams {
    std::uint32_t colour = 0xffffffff;
    std::int32_t blend = 2;
    static SanctuaryParams From(const ActionLiterals& l) { return {l.Colour(0), l.Int(1)}; }
};

// A light spreading out of the target under a flash.
class CAction_Sanctuary : public CFlashAction {
public:
    CAction_Sanctuary(const CAction& prototype, CMapMode& map, const SanctuaryParams& params);
    bool Update(CMapMode& map) override;
};

}  // namespace qm
