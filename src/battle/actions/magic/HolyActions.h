#pragma once
// Light from above and healing: pillars of light closing onto a unit, ten of
// them in a row, motes under a flash, rising sparks, widening rings, and a bird of light that
// descends onto every unit it saves.
#include <array>
#include <memory>

#include "battle/actions/generic/PlainActions.h"
#include "battle/actions/generic/ShotActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

// Aims at its given unit, or at the action's target when it has none.
class CAction_Punish : public CAction {
public:
    CAction_Punish(const CAction& prototype, CMapMode& map, CBattleObj* aimedUnit = nullptr);
    bool Update(CMapMode& map) override;

private:
    CBattleObj* aimed = nullptr;  // not owned
};

// Ten judgements, one every 8 frames, each on a unit picked at the start. The
// strikes live and draw only through this action, which frees each once it
// starts its own end.
class CAction_MultiPunish : public CAction {
public:
    static constexpr std::size_t kStrikes = 10;

    CAction_MultiPunish(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
    void Draw(double cameraX, double cameraY, double zoom, CMapMode& map) override;

private:
    std::array<CBattleObj*, kStrikes> picks{};  // null where nobody was eligible
    std::array<std::unique_ptr<CAction_Punish>, kStrikes> strikes;
};

// The hit is decided when the action is made; sparks of five colours rise.
class CAction_AllCure : public CAction {
public:
    CAction_AllCure(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

struct MiracleParams {
    std::int32_t size = 1;  // the motes' disc is 64 x 2^size pixels wide
    std::uint32_t colour = 0x80ffffff;
    static MiracleParams From(const ActionLiterals& literals);
};

// Motes drift down under a flash; the hit with the flash on the first update,
// the end only once the last mote has gone.
class CAction_Miracle : public CFlashAction {
public:
    CAction_Miracle(const CAction& prototype, CMapMode& map, const MiracleParams& params);
    bool Update(CMapMode& map) override;
};

struct CureWaveParams {
    std::uint32_t ringColour = 0x40808080;
    static CureWaveParams From(const ActionLiterals& literals);
};

class CAction_CureWave : public CAction {
public:
    CAction_CureWave(const CAction& prototype, const CureWaveParams& params);
    bool Update(CMapMode& map) override;

private:
    std::uint32_t ringColour = 0;
};

// A bird of light descends onto each eligible unit; the hit comes once the
// last has passed, by the gathering's Update.
class CAction_Phoenix : public CConcentrateAction {
public:
    explicit CAction_Phoenix(const CAction& prototype);
};

}  // namespace qm
