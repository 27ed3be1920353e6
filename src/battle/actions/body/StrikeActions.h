#pragma once
// Actions that strike on the spot in a rhythm: a series of blows at a beat
// (a picture on every eligible target, and the hit on chosen blows), a cross
// of particle streams ending in a burst, and an iron ball on a chain.
#include <cstdint>

#include "battle/actions/generic/ParticleActions.h"
#include "battle/actions/generic/PlainActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

// The rhythm of a strike series: `blows` blows `beat` frames apart, each a
// picture on every eligible target.
struct StrikeSeries {
    std::int32_t blows = 1;
    std::int32_t beat = 4;
    std::int32_t image = 0;
    // The picture: the cell form (32 x 32, 4 cells, 2 frames a cell, blend 0)
    // or the plain form in `colour` and `blend`.
    bool cellForm = false;
    std::uint32_t colour = 0xffffffffu;
    std::int32_t blend = 2;
    bool flipBySide = true;
    std::int32_t jitter = 0;      // picture spread round the target, x then y
    std::int32_t hitBlow = -1;    // the one blow that hits (-1: every blow)
    std::int32_t blowSound = -1;  // played at every blow (-1: none)
    // Poses: the wind-up pose 4 on each blow, the strike pose 5 at `strikePhase`
    // frames into the beat (0 frames: no pose).
    std::int32_t windUpFrames = 0;
    std::int32_t strikePhase = 0;
    std::int32_t strikeFrames = 0;
    std::int32_t rise = 0;  // the picture rises this many pixels a frame
};

// The shared Update of the series: facing, the blow of the frame, finish when
// the effect list is empty.
class CStrikeSeriesAction : public CAction {
public:
    CStrikeSeriesAction(const CAction& prototype, const StrikeSeries& series);
    bool Update(CMapMode& map) override;

    StrikeSeries series;
};

struct Strike133Params {
    std::int32_t image = 34;
    std::int32_t blows = 8;
    static Strike133Params From(const ActionLiterals& literals);
};

// n blows at a beat of 4 frames, each hitting.
class CAction_133 : public CStrikeSeriesAction {
public:
    CAction_133(const CAction& prototype, CMapMode& map, const Strike133Params& params);
};

struct Strike191Params {
    std::int32_t blows = 2;
    std::int32_t beat = 6;
    std::int32_t image = 0;
    static Strike191Params From(const ActionLiterals& literals);
};

// n blows at any beat, each hitting, with a wind-up and a strike pose.
class CAction_191 : public CStrikeSeriesAction {
public:
    CAction_191(const CAction& prototype, CMapMode& map, const Strike191Params& params);
};

// Three slashes 8 frames apart; only the third hits.
class CAction_124 : public CStrikeSeriesAction {
public:
    CAction_124(const CAction& prototype, CMapMode& map);
};

// Four rising cuts 4 frames apart; only the fourth hits.
class CAction_135 : public CStrikeSeriesAction {
public:
    CAction_135(const CAction& prototype, CMapMode& map);
};

// A spinning slash: the blow on every eligible target at once (the normal
// action's), a whirl round the actor, and the actor turning a quarter every
// 4 frames while the whirl plays.
class CAction_59 : public CNormalAction {
public:
    CAction_59(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

struct Streak50Params {
    std::uint32_t colour = 0xffffffffu;
    std::int32_t streakImage = 0;
    static Streak50Params From(const ActionLiterals& literals);
};

// A burst of particles on the target in the colour, trailed for 13 frames by
// two accelerating streaks a frame through the target; the hit at frame 0.
class CAction_50 : public CParticleAttack {
public:
    CAction_50(const CAction& prototype, CMapMode& map, const Streak50Params& params);
    bool Update(CMapMode& map) override;

    std::int32_t streakImage = 0;
};

// Streams of particles from the actor in a +, an x and a + again, then the
// hit and a burst of spreading rings on the target.
class CAction_258 : public CAction {
public:
    CAction_258(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// A ball swung out on its chain; the hit at frame 7, the finish when the
// swing is over.
class CAction_314 : public CAction {
public:
    CAction_314(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

protected:
    // The common start of a thrown ball: no chain.
    explicit CAction_314(const CAction& prototype);
};

// A single spinning ball thrown at the target; the chain's Update.
class CAction_386 : public CAction_314 {
public:
    CAction_386(const CAction& prototype, CMapMode& map);
};

}  // namespace qm
