#pragma once
// The generic actions whose pictures travel between actor and target or grow
// out of a point: a projectile homing onto the target and bursting there, a
// volley of them, particles gathering onto the target before the hit, and
// pictures spreading out of the target. Each reads its literal parameters from
// the recipe in the order its constructor takes them.
#include <cstdint>

#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

class CMapMode;

// --- shots --------------------------------------------------------------------------

struct ShotParams {
    std::int32_t shotImage = 0;
    std::int32_t impactImage = 0;
    bool turn = false;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    static ShotParams From(const ActionLiterals& literals);
};

// One projectile from the actor that reaches the target at frame 16, where it
// bursts and the hit lands.
class CShotAction : public CAction {
public:
    static constexpr std::int32_t kArrivalFrame = 16;
    CShotAction(const CAction& prototype, CMapMode& map, const ShotParams& params);
    bool Update(CMapMode& map) override;

    std::int32_t impactImage = 0;

protected:
    struct SpinningShot {
        double spin = 0.0;
    };
    // The projectile turns by its spin instead of pointing along its flight.
    CShotAction(const CAction& prototype, CMapMode& map, std::int32_t shotImage, std::int32_t impact,
                SpinningShot spinning);
};

struct ShotAttackParams {
    std::uint32_t colour = 0xffffffff;
    std::int32_t impactImage = 0;
    std::int32_t shotImage = 0;
    static ShotAttackParams From(const ActionLiterals& literals);
};

class CShotAttack : public CShotAction {
public:
    CShotAttack(const CAction& prototype, CMapMode& map, const ShotAttackParams& params);
    bool Update(CMapMode& map) override;
};

struct SpinShotParams {
    std::int32_t shotImage = 0;
    std::int32_t impactImage = 0;
    double spin = 0.0;
    static SpinShotParams From(const ActionLiterals& literals);
};

class CSpinShotAction : public CShotAction {
public:
    CSpinShotAction(const CAction& prototype, CMapMode& map, const SpinShotParams& params);
};

// A volley: one shot at once and one every few frames from near the actor;
// the hit lands in the middle of the volley.
class CMultiShotAction : public CAction {
public:
    CMultiShotAction(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

    std::int32_t shotImage = 53;
    std::int32_t shotCount = 16;
    std::int32_t interval = 3;
    bool turn = true;
    std::int32_t sound = 18;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;

private:
    void Fire(double fromX, double fromY, CMapMode& map);
};

// --- gathering ----------------------------------------------------------------------

struct ConcentrateParams {
    std::int32_t image = 0;
    std::int32_t count = 0;
    std::int32_t radius = 0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    static ConcentrateParams From(const ActionLiterals& literals);
};

// Particles gathering onto the target; the hit lands when the last has arrived.
class CConcentrateAction : public CAction {
public:
    static constexpr std::int32_t kGatherFrames = 16;
    CConcentrateAction(const CAction& prototype, CMapMode& map, const ConcentrateParams& params);
    bool Update(CMapMode& map) override;

protected:
    // The prototype's copy alone, for the classes that gather pictures of
    // their own and share this Update.
    explicit CConcentrateAction(const CAction& prototype);
    // Resolves and finishes once every particle has arrived; true in that frame.
    bool ResolveWhenGathered(CMapMode& map);
};

// The gathering as a blow: the actor holds its wind-up while the particles
// gather and strikes on their arrival.
class CConcentrateAttack : public CConcentrateAction {
public:
    static constexpr std::int32_t kWindUpFrames = 32;
    CConcentrateAttack(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

struct SubConcentrateParams {
    std::int32_t count = 0;
    std::int32_t radius = 0;
    static SubConcentrateParams From(const ActionLiterals& literals);
};

// Dark particles rising out of black as they gather onto the target.
class CSubConcentrateAction : public CAction {
public:
    static constexpr std::int32_t kImage = 28;
    CSubConcentrateAction(const CAction& prototype, CMapMode& map, const SubConcentrateParams& params);
    bool Update(CMapMode& map) override;
};

class CSubConcentrateAttack : public CSubConcentrateAction {
public:
    CSubConcentrateAttack(const CAction& prototype, CMapMode& map, const SubConcentrateParams& params);
    bool Update(CMapMode& map) override;
};

// --- spreading ----------------------------------------------------------------------

// Two forms: five literals (image, length, scale, blend, colour; 64-pixel
// cells) or two (image, colour; 128-pixel cells, length 24, scale 4, blend 2).
struct SpreadParams {
    std::int32_t image = 0;
    std::int32_t length = 24;
    double scale = 4.0;
    std::int32_t blend = 2;
    std::uint32_t colour = 0xffffffff;
    std::int32_t cellSize = 128;
    static SpreadParams From(const ActionLiterals& literals);
};

// One picture growing out of the target; the hit comes in the constructor.
class CSpreadAction : public CAction {
public:
    CSpreadAction(const CAction& prototype, CMapMode& map, const SpreadParams& params);
    bool Update(CMapMode& map) override;
};

struct SpreadAttackParams {
    std::uint32_t colour = 0xffffffff;
    double scale = 0.0;
    static SpreadAttackParams From(const ActionLiterals& literals);
};

class CSpreadAttack : public CSpreadAction {
public:
    CSpreadAttack(const CAction& prototype, CMapMode& map, const SpreadAttackParams& params);
    // Built by the spreading action's constructor, then a blow.
    CSpreadAttack(const CAction& prototype, CMapMode& map, const SpreadParams& params);
    bool Update(CMapMode& map) override;
};

struct MultiSpreadParams {
    std::int32_t interval = 1;
    std::int32_t image = 0;
    std::int32_t length = 0;
    double scale = 0.0;
    std::int32_t radius = 0;
    std::int32_t count = 0;
    std::int32_t blend = 0;
    std::uint32_t colour = 0xffffffff;
    std::int32_t cellSize = 0;
    static MultiSpreadParams From(const ActionLiterals& literals);
};

// Pictures growing out of random points round the target, one every
// interval; the hit comes on the first update.
class CMultiSpreadAction : public CAction {
public:
    CMultiSpreadAction(const CAction& prototype, CMapMode& map, const MultiSpreadParams& params);
    bool Update(CMapMode& map) override;

    std::int32_t image = 0;
    std::int32_t length = 0;
    double scale = 0.0;
    std::int32_t radius = 0;
    std::int32_t interval = 1;
    std::int32_t count = 0;
    std::int32_t blend = 0;
    std::int32_t cellSize = 0;
    std::uint32_t colour = 0xffffffff;
};

// A spreading shadow on the target; the hit comes in the constructor.
class CSubSpreadAction : public CAction {
public:
    static constexpr double kScale = 20.0;
    CSubSpreadAction(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

}  // namespace qm
