#pragma once
// Actions that carry their actor bodily: a dash or leap onto the target, a
// strike and a leap back; a charge that ends on the target; a row of hops
// through the enemies; a whirl round the target in stopped time.
#include <cstdint>

#include "battle/actions/generic/PlainActions.h"
#include "battle/actions/generic/ShotActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

// Dash onto the target, wait on it, leap home: frames 0..dash carry the actor
// onto its target (an arc of `arc` when above 0), the next `wait` frames it
// stays, the `back` frames after leap it home; `strike` is the frame the blow
// lands (-1: the hit is not the schedule's).
struct DashSchedule {
    std::int32_t dash = 8;
    std::int32_t wait = 16;
    std::int32_t back = 8;
    double arc = 0.0;
    std::int32_t strike = -1;

    std::int32_t End() const { return dash + wait + back; }
};

// One dash-strike-return run: where the actor started and whom it dashes
// onto (none for an empty slot: the actor then stays on its spot).
class DashCarry {
public:
    DashCarry() = default;
    DashCarry(const DashSchedule& schedule, const CBattleObj& actor, CBattleObj* target);
    // Moves the actor for frame f.
    void Move(CBattleObj& actor, CMapMode& map, std::int32_t f) const;
    // Whether the step of frame f left the actor held off its anchor point,
    // and whether frame f lands it (lets it go).
    bool HeldAfter(std::int32_t f) const;
    bool LandsAt(std::int32_t f) const { return f == schedule.End(); }
    bool IsStrike(std::int32_t f) const { return f == schedule.strike; }
    bool IsOver(std::int32_t f) const { return f > schedule.End(); }

    DashSchedule schedule;
    double startX = 0.0;
    double startY = 0.0;
    CBattleObj* target = nullptr;  // not owned
};

// The blow first (an animation on every eligible target and the hit, as the
// normal action makes them), then a dash onto the target, 16 frames on it and
// the leap home; the actor keeps the facing it had when it struck.
class CAction_58 : public CNormalAction {
public:
    CAction_58(const CAction& prototype, CMapMode& map, const NormalParams& params);
    bool Update(CMapMode& map) override;

protected:
    std::int32_t savedFacing_ = 0;
    DashCarry carry_;
};

struct SubmissionParams {
    std::uint32_t colour = 0xffffffffu;
    static SubmissionParams From(const ActionLiterals& literals);
};

// A grapple: particles in the colour gather onto the target while the actor
// dashes onto it; there it shakes the target for 16 frames, the hit coming
// halfway, then leaps home. The shaken target is put back where it stood.
class CAction_Submission : public CConcentrateAction {
public:
    CAction_Submission(const CAction& prototype, CMapMode& map, const SubmissionParams& params);
    ~CAction_Submission() override;
    bool Update(CMapMode& map) override;

protected:
    void PutTargetBack();

    double targetX_ = 0.0;  // where the target stood at the grip
    double targetY_ = 0.0;
    bool shaking_ = false;
    DashCarry carry_;
};

struct Dash122Params {
    std::int32_t dash = 20;    // a
    std::int32_t wait = 16;    // b
    std::int32_t back = 10;    // c
    std::int32_t spread = 4;   // s, the scale of the strike's spread
    static Dash122Params From(const ActionLiterals& literals);
};

// A leap onto the target (80 pixels high at its top for a dash of 20), one
// blow on landing, a wait, the leap home.
class CAction_122 : public CAction {
public:
    CAction_122(const CAction& prototype, CMapMode& map, const Dash122Params& params);
    bool Update(CMapMode& map) override;

protected:
    Dash122Params params_;
    std::int32_t savedFacing_ = 0;
    DashCarry carry_;
};

// As 122, with a second, hopping blow on the spot during the wait.
class CAction_295 : public CAction_122 {
public:
    CAction_295(const CAction& prototype, CMapMode& map, const Dash122Params& params);
    bool Update(CMapMode& map) override;
};

// A charge of 34 frames that ends on the target, where the actor stays.
class CAction_300 : public CAction {
public:
    CAction_300(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

struct SwordDanceParams {
    std::int32_t hops = 4;
    static SwordDanceParams From(const ActionLiterals& literals);
};

// Hops of 8 frames through the enemies, each striking once on its first
// frame; the last runs home. The actor is held until it is home.
class CAction_SwordDance : public CAction {
public:
    CAction_SwordDance(const CAction& prototype, CMapMode& map, const SwordDanceParams& params);
    bool Update(CMapMode& map) override;
    virtual void StrikeEffect(CBattleObj& struck);

    std::int32_t strikeImage = 0;
    double startX = 0.0;
    double startY = 0.0;
    std::int32_t hopCount = 0;
    double originX = 0.0;
    double originY = 0.0;
    double hopAngle = 0.0;
    double hopDistance = 0.0;
    std::int32_t hopFacing = 0;
};

// The sword dance with more hops the nearer the actor is to death (1 at full
// health, up to 10), each strike a burst of blood.
class CAction_BloodDance : public CAction_SwordDance {
public:
    CAction_BloodDance(const CAction& prototype, CMapMode& map);
    void StrikeEffect(CBattleObj& struck) override;
};

// Thirteen places round the target in stopped time, then thirteen hits at
// once. While it whirls it is the map's time-stop action and the map's
// objects take blend word 0x1200; both go back at the strike, or when the
// action is deleted before it.
class CAction_303 : public CAction {
public:
    static constexpr std::uint32_t kWhirlBlend = 0x1200;

    CAction_303(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

private:
    double startX_ = 0.0;
    double startY_ = 0.0;
};

}  // namespace qm
