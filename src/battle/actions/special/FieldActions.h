#pragma once
// Field actions: they change the whole field (its sky, its terrain, the flow
// of time) and, but for the terrain turn, the dark hour and the second map's
// coming, run until something removes them. Each sets blockingEndsEarly, so
// it holds the battle clock only over its first 64 frames.
#include <cstdint>

#include "battle/actions/generic/PlainActions.h"
#include "battle/core/Action.h"
#include "data/ActionRecipeTable.h"

namespace qm {

// What a lasting field action does frame by frame.
struct FieldSchedule {
    enum class Spawn { None, Particle, Move, Accelerate, Spin };
    enum class Sound { None, Periodic, RandomChime };

    std::int32_t hitFrame = 32;
    bool tinted = false;
    std::uint32_t topTint = 0;     // top-left and top-right corners
    std::uint32_t bottomTint = 0;  // bottom-left and bottom-right
    std::int32_t rampFrames = 0;   // a ramped tint fades in over these frames
    bool rampTop = false;
    bool rampBottom = false;
    Spawn spawn = Spawn::None;     // effects over the view...
    std::int32_t spawnPeriod = 1;  // ...on frames with frame mod period = phase
    std::int32_t spawnPhase = 0;
    std::int32_t spawnCount = 1;
    std::int32_t image = 0;
    std::uint32_t colour = 0xffffffff;
    Sound sound = Sound::None;
    std::int32_t soundNumber = 0;
    std::int32_t soundPeriod = 1;  // frames with frame mod period = phase
    std::int32_t soundPhase = 0;
    std::int32_t soundBefore = 0x7fffffff;  // no sound from this frame on
};

// A lasting field action run by its schedule; it never finishes itself.
class CScheduledFieldAction : public CAction {
public:
    CScheduledFieldAction(const CAction& prototype, const FieldSchedule& schedule);
    bool Update(CMapMode& map) override;

    const FieldSchedule& schedule;

private:
    void SpawnOverView(CMapMode& map);
    void PlayScheduledSound();
};

// A dark blue sky with dark motes.
class CAction_320 : public CScheduledFieldAction {
public:
    static const FieldSchedule kSchedule;
    CAction_320(const CAction& prototype, CMapMode& map);
};

// A dim field with pictures drifting down.
class CAction_346 : public CScheduledFieldAction {
public:
    static const FieldSchedule kSchedule;
    CAction_346(const CAction& prototype, CMapMode& map);
};

// A red ground under yellow sparks.
class CAction_384 : public CScheduledFieldAction {
public:
    static const FieldSchedule kSchedule;
    CAction_384(const CAction& prototype, CMapMode& map);
};

// Pictures speeding away over the field; the hit at 128.
class CAction_407 : public CScheduledFieldAction {
public:
    static const FieldSchedule kSchedule;
    CAction_407(const CAction& prototype, CMapMode& map);
};

// A violet sky with a chime now and then.
class CAction_415 : public CScheduledFieldAction {
public:
    static const FieldSchedule kSchedule;
    CAction_415(const CAction& prototype, CMapMode& map);
};

// A golden ground under spinning stars; the hit at 64.
class CAction_421 : public CScheduledFieldAction {
public:
    static const FieldSchedule kSchedule;
    CAction_421(const CAction& prototype, CMapMode& map);
};

// The hit at once; then every eighth frame a light plays on a party member
// drawn at random, when that member is present and up.
class CAction_416 : public CAction {
public:
    static constexpr std::int32_t kImage = 106;

    CAction_416(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

// Turns the map's terrain, one cell a frame, row by row; the hit at once.
class CAction_359 : public CAction {
public:
    static constexpr std::int32_t kPassedChip = 813;

    CAction_359(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
    // The new chip of an upper or lower cell.
    static std::int32_t TurnUpper(std::int32_t chip);
    static std::int32_t TurnLower(std::int32_t chip);

    std::int32_t scanX = 0;
    std::int32_t scanY = 0;
};

// The dark hour: everything else stands and the screen is black for 300 frames.
class CAction_367 : public CAction {
public:
    static constexpr std::int32_t kFrames = 300;
    static constexpr std::int32_t kTrack = 1;

    CAction_367(const CAction& prototype, CMapMode& map);
    bool Update(CMapMode& map) override;
};

struct BabyronParams {
    std::int32_t mapNumber = 0;
    bool sacrifice = false;
    static BabyronParams From(const ActionLiterals& l) { return {l.Int(0), l.Int(1) != 0}; }
};

// Another map's terrain and enemies come over this one; with the sacrifice
// the user falls instead of the enemies coming.
class CAction_Babyron : public CFlashAction {
public:
    static constexpr std::int32_t kSparkFrames = 192;

    CAction_Babyron(const CAction& prototype, CMapMode& map, const BabyronParams& params);
    bool Update(CMapMode& map) override;
    bool ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t level) override;

    std::int32_t mapNumber = 0;
    bool sacrifice = false;
};

}  // namespace qm
