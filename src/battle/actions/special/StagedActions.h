#pragma once
// Named skill actions whose own step lays out a schedule: the curse words and
// the runic, the status copy, the sky of shoots, the holy gathering, the
// scorched ground, the triple burst, the giant growth and the time stop.
#include <cstdint>
#include <vector>

#include "battle/actions/generic/ParticleActions.h"
#include "battle/actions/generic/ShotActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

struct CurseWordParams {
    std::int32_t interval = 8;
    std::int32_t size = 32;
    std::uint32_t colour = 0xffffffff;
    static CurseWordParams From(const ActionLiterals& l) { return {l.Int(0), l.Int(1), l.Colour(2)}; }
};

// Bursts of a word's glyphs on the target for 64 frames under a darkening
// screen, the hit at 72 and the screen fading back by 104.
class CAction_CurseWord : public CAction {
public:
    static constexpr std::int32_t kBurstFrames = 64;
    static constexpr std::int32_t kHitFrame = 72;
    static constexpr std::int32_t kEndFrame = 104;

    CAction_CurseWord(const CAction& prototype, CMapMode& map, const CurseWordParams& params);
    bool Update(CMapMode& map) override;
    // The colour of the glyphs.
    virtual std::uint32_t GetParticleColour();

    std::int32_t interval = 8;  // at least 1
    std::int32_t size = 32;
    std::uint32_t colour = 0xffffffff;
    std::uint32_t fadeColour = 0xff000000;
    std::int32_t hitSound = 46;

private:
    void Burst(CMapMode& map);
};

// The curse words every frame, large, each burst in one pure channel.
class CAction_A_Runic : public CAction_CurseWord {
public:
    CAction_A_Runic(const CAction& prototype, CMapMode& map);
    std::uint32_t GetParticleColour() override;
};

// Copies the actor's statuses onto the target: a burst out, a gathering in,
// the hit at 24.
class CAction_138 : public CAction {
public:
    CAction_138(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;
};

// Tall shoots round the target under a blue sky; the hit at 31.
class CAction_214 : public CBambooAction {
public:
    static constexpr std::int32_t kHitFrame = 31;

    CAction_214(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// Boxes spiralling into every eligible target; the hit once they have gathered.
class CAction_220 : public CConcentrateAction {
public:
    CAction_220(const CAction& prototype, CMapMode& map);
};

// Scorches the ground round the actor in three stages; no hit.
class CAction_259 : public CAction {
public:
    static constexpr std::int32_t kSourceChip = 115;
    static constexpr std::int32_t kFirstStageChip = 3904;

    CAction_259(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;

    std::vector<std::uint8_t> mask;  // side x side, row by row
    std::int32_t left = 0;           // top-left tile of the square
    std::int32_t top = 0;
    std::int32_t side = 1;
};

// Three bursts at 0, 12 and 24; the hit with the last.
class CAction_323 : public CAction {
public:
    static constexpr std::int32_t kHitFrame = 24;

    CAction_323(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// Every eligible target swells green; the hit at once.
class CAction_377 : public CAction {
public:
    CAction_377(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// Stops the time of everything else for a second; the map's objects drawn
// with the subtracting blend meanwhile.
class CAction_Timestop : public CAction {
public:
    static constexpr std::int32_t kFrames = 60;
    static constexpr std::uint32_t kBlendWord = 0x1200;

    CAction_Timestop(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

}  // namespace qm
