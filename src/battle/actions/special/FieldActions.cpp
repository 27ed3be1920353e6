/*
 * Actions that work on the whole view or map instead of on a single target. Six of them differ
 * only in a constant FieldSchedule, which CScheduledFieldAction reads each frame to time the hit,
 * sound, tint and spawned pictures. The others have their own Update: lights on party members, a
 * scan that exchanges map chips cell by cell, a spell of darkness under a time stop, and a flash
 * whose special result brings in the ground of a second map. These resolve their hit, if they do
 * so here, in the constructor rather than on a later frame.
 */
#include "battle/actions/special/FieldActions.h"

#include <array>
#include <memory>

#include "battle/core/ActionTargets.h"
#include "battle/effects/EffectDrawing.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "field/units/UnitStatusIds.h"
#include "game/record/GameRecord.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/sound/GGSound.h"
#include "sound/GameSound.h"

namespace qm {

namespace {

// The chime of 415: one of three sounds from here.
constexpr std::int32_t kFirstChime = 72;

// Asks the envelope for twice the ramp length but reads only its first half. With `rampFrames` 32
// the span is 64, frames 0 to 31 use it, and from 32 on the plain colour holds instead of fading
// out again.
std::uint32_t Ramped(std::uint32_t colour, bool ramped, std::int32_t rampFrames, std::int32_t frame) {
    if (!ramped || frame >= rampFrames) return colour;
    return EffectAlphaEnvelope(colour, 2 * rampFrames, frame);
}

}  // namespace

// The sound numbers the field actions' schedules leave open are this game's
// own choice: 31 for the stars of 421, 56 for the rush of 407.
const FieldSchedule CAction_320::kSchedule{.hitFrame = 32,
                                           .tinted = true,
                                           .topTint = 0x800000ff,
                                           .bottomTint = 0,
                                           .rampFrames = 32,
                                           .rampTop = true,
                                           .spawn = FieldSchedule::Spawn::Particle,
                                           .image = 75,
                                           .colour = 0xff000080};
// Two moving pictures per spawn, each at its own point, under one even tint: top and bottom share
// the same colour and the same ramp.
const FieldSchedule CAction_346::kSchedule{.hitFrame = 32,
                                           .tinted = true,
                                           .topTint = 0x60000000,
                                           .bottomTint = 0x60000000,
                                           .rampFrames = 32,
                                           .rampTop = true,
                                           .rampBottom = true,
                                           .spawn = FieldSchedule::Spawn::Move,
                                           .spawnCount = 2,
                                           .image = 99,
                                           .colour = 0xffffffff};
// The bottom tint has twice the alpha of the top, 0x60 against 0x30, and both ramp up until the
// hit at 32.
const FieldSchedule CAction_384::kSchedule{.hitFrame = 32,
                                           .tinted = true,
                                           .topTint = 0x30808000,
                                           .bottomTint = 0x60ff0000,
                                           .rampFrames = 32,
                                           .rampTop = true,
                                           .rampBottom = true,
                                           .spawn = FieldSchedule::Spawn::Particle,
                                           .image = 9,
                                           .colour = 0xffffff00};
// A phase of 1 with a period of 8 spawns on frames 1, 9, 17 and so on, well before the late hit at
// 128.
const FieldSchedule CAction_407::kSchedule{.hitFrame = 128,
                                           .spawn = FieldSchedule::Spawn::Accelerate,
                                           .spawnPeriod = 8,
                                           .spawnPhase = 1,
                                           .image = 9,
                                           .colour = 0xffffffff,
                                           .sound = FieldSchedule::Sound::Periodic,
                                           .soundNumber = 56,
                                           .soundPeriod = 60,
                                           .soundPhase = 1};
// The chime gets a chance every 10 frames and takes it one time in four, so about one in 40 frames
// on average.
const FieldSchedule CAction_415::kSchedule{.hitFrame = 32,
                                           .tinted = true,
                                           .topTint = 0x608000ff,
                                           .bottomTint = 0x30000000,
                                           .rampFrames = 32,
                                           .rampTop = true,
                                           .rampBottom = true,
                                           .sound = FieldSchedule::Sound::RandomChime,
                                           .soundPeriod = 10,
                                           .soundPhase = 1};
// Sparks come on odd frames. `soundBefore` equals the hit frame, so the sound plays at 1, 17, 33
// and 49, and the next turn at 65 is cut off.
const FieldSchedule CAction_421::kSchedule{.hitFrame = 64,
                                           .tinted = true,
                                           .topTint = 0x01ffffff,
                                           .bottomTint = 0x30ffff00,
                                           .rampFrames = 64,
                                           .rampBottom = true,
                                           .spawn = FieldSchedule::Spawn::Spin,
                                           .spawnPeriod = 2,
                                           .spawnPhase = 1,
                                           .image = 75,
                                           .colour = 0xffffff00,
                                           .sound = FieldSchedule::Sound::Periodic,
                                           .soundNumber = 31,
                                           .soundPeriod = 16,
                                           .soundPhase = 1,
                                           .soundBefore = 64};

CScheduledFieldAction::CScheduledFieldAction(const CAction& prototype, const FieldSchedule& fieldSchedule)
    : schedule(fieldSchedule) {
    InitActionFromPrototype(prototype);
    // Set after the prototype has been taken over, so this value stands whatever the prototype
    // held.
    blockingEndsEarly = true;
}

void CScheduledFieldAction::SpawnOverView(CMapMode& map) {
    const FieldSchedule& s = schedule;
    // With no spawn kind the test stops before the modulus. Otherwise `spawnPeriod` must not be
    // zero, and a phase as large as the period would never match.
    if (s.spawn == FieldSchedule::Spawn::None || frame % s.spawnPeriod != s.spawnPhase) return;
    for (std::int32_t n = 0; n < s.spawnCount; ++n) {
        double x = 0.0, y = 0.0;
        // Asked for inside the loop, so each picture of one spawn gets a point of its own.
        PointOverView(map, x, y);
        const std::int32_t ix = SaturatingInt(x), iy = SaturatingInt(y);
        switch (s.spawn) {
            case FieldSchedule::Spawn::Particle:
                AddEffect(std::make_unique<CParticleEffect>(s.image, ix, iy, 32, 2, s.colour, 1.0, 0.0));
                break;
            case FieldSchedule::Spawn::Move:
                AddEffect(std::make_unique<CMoveEffect>(s.image, x, y, 0, s.colour, 4.0, 12.0, 0.0, 1.0));
                break;
            case FieldSchedule::Spawn::Accelerate:
                AddEffect(std::make_unique<CAccelarateEffect>(s.image, x, y, 2, s.colour, 0.0, -1.0, 0.0, -0.25));
                break;
            case FieldSchedule::Spawn::Spin: {
                auto spark =
                    std::make_unique<CSpinParticleEffect>(s.image, ix, iy, 32, 32, 2, s.colour, 32, 0.0, 0.0, 0.0);
                // Has to be set before the move below, which hands the spark over and leaves this
                // pointer null.
                spark->spin = 0.5;
                AddEffect(std::move(spark));
                break;
            }
            case FieldSchedule::Spawn::None:
                break;
        }
    }
}

// Gates the sound by kind, last frame and phase, in that order, so the period is used only when a
// sound is wanted. A periodic sound then simply plays, while a random chime must also pass a draw
// of one in four.
void CScheduledFieldAction::PlayScheduledSound() {
    const FieldSchedule& s = schedule;
    if (s.sound == FieldSchedule::Sound::None || frame >= s.soundBefore || frame % s.soundPeriod != s.soundPhase)
        return;
    if (s.sound == FieldSchedule::Sound::Periodic) {
        PlayActionSound(s.soundNumber);
        return;
    }
    // The draws come whatever the sound option, so a game plays out the
    // same with sound on or off; only the playing depends on it.
    if (RandInt(4) != 0) return;
    // Gives 72, 73 or 74.
    const std::int32_t chime = kFirstChime + RandInt(3);
    // A chime that is still sounding is left to ring out instead of being started again; the draws
    // above have been made either way.
    if (GGSound_GetPlayingTimeByMSec(static_cast<unsigned>(chime)) == 0) PlayActionSound(chime);
}

// One frame of a scheduled action. PlayScheduledSound may draw random numbers, so moving it past
// another step that draws would change the sequence. The tint is set again on every frame, and
// nothing here ends the action: that is left to CAction::Update.
bool CScheduledFieldAction::Update(CMapMode& map) {
    const FieldSchedule& s = schedule;
    if (frame == s.hitFrame) ResolveActionHit(*this, map, nullptr);
    PlayScheduledSound();
    if (s.tinted) {
        const std::uint32_t top = Ramped(s.topTint, s.rampTop, s.rampFrames, frame);
        const std::uint32_t bottom = Ramped(s.bottomTint, s.rampBottom, s.rampFrames, frame);
        // The first two corners take the top colour and the last two the bottom one, which makes a
        // vertical gradient.
        TintCorners(map, top, top, bottom, bottom);
    }
    SpawnOverView(map);
    return CAction::Update(map);
}

// In each of these constructors `kSchedule` names the class's own table, so the lines look alike
// but pass different data. The map is not needed yet, as the hit waits for the schedule's frame.
CAction_320::CAction_320(const CAction& prototype, CMapMode&) : CScheduledFieldAction(prototype, kSchedule) {}
CAction_346::CAction_346(const CAction& prototype, CMapMode&) : CScheduledFieldAction(prototype, kSchedule) {}
CAction_384::CAction_384(const CAction& prototype, CMapMode&) : CScheduledFieldAction(prototype, kSchedule) {}
CAction_407::CAction_407(const CAction& prototype, CMapMode&) : CScheduledFieldAction(prototype, kSchedule) {}
CAction_415::CAction_415(const CAction& prototype, CMapMode&) : CScheduledFieldAction(prototype, kSchedule) {}
CAction_421::CAction_421(const CAction& prototype, CMapMode&) : CScheduledFieldAction(prototype, kSchedule) {}

// --- 416: lights on the party ----------------------------------------------------------------

CAction_416::CAction_416(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    blockingEndsEarly = true;
    // The outcome is settled before the first Update; the lights that follow are only for show.
    ResolveActionHit(*this, map, nullptr);
    PlayActionSound(54);
}

// On frames 1, 9, 17 and so on one party slot is drawn. An empty slot or a member who is down gets
// no light and there is no second draw, so lights come less often as the party thins. A member
// without HP still counts as standing with the never-down flag or the unyielding status.
bool CAction_416::Update(CMapMode& map) {
    if (frame % 8 == 1) {
        const CBattleObj* member = CBattleObj::UnitInSlot(map, RandInt(kPartyUnitCount));
        if (member != nullptr && member->IsPresent() &&
            ((member->abilityFlags & CBattleObj::kNeverDown) != 0 || member->GetHP() > 0 ||
             member->HasStatus(unit_ids::Status::kUnyielding))) {
            double x = 0.0, y = 0.0;
            member->GetDrawPosition(x, y);
            // Four 64 x 64 cells at the common pace, added light.
            AddEffect(std::make_unique<CAnimationEffect>(kImage, 0, SaturatingInt(x), SaturatingInt(y), 64, 64, 4, 2, 3));
        }
    }
    return CAction::Update(map);
}

// --- 359: the terrain turn ---------------------------------------------------------------------

namespace {

// A chip range and what it becomes: the offset added, or one fixed chip.
struct ChipRule {
    // Both ends belong to the range; a rule for a single chip has `first` equal to `last`.
    std::int32_t first;
    std::int32_t last;
    std::int32_t add;
    std::int32_t set;  // used when add is 0
};

// Offsets move a whole run while keeping its order: 783 becomes 4125 and 831 becomes 4173.
constexpr std::array<ChipRule, 5> kUpperRules = {{
    {783, 831, 3342, 0},
    {1440, 1473, 2670, 0},
    {1435, 1435, 0, 4138},
    {1327, 1327, 0, 4109},
    {1286, 1286, 0, 4155},
}};
// The first rule that matches wins.
constexpr std::array<ChipRule, 9> kLowerRules = {{
    {3, 3, 0, 4220},
    {1433, 1433, 0, 4140},
    {912, 930, 3274, 0},
    {411, 411, 0, 4206},
    {395, 395, 0, 4206},
    {408, 442, 3781, 0},
    {1316, 1333, 2842, 0},
    {1044, 1046, 3062, 0},
    {1076, 1078, 3046, 0},
}};

// Returns a chip that no rule covers unchanged. Order matters in the lower table: 411 gives 4206
// by its own rule, although the later range 408 to 442 would make it 4192, while 410 does reach
// that range and becomes 4191. Results of both tables lie above 4100, outside the ranges, so
// turning a chip twice changes nothing more.
template <std::size_t N>
std::int32_t Turn(const std::array<ChipRule, N>& rules, std::int32_t chip) {
    for (const ChipRule& rule : rules)
        if (chip >= rule.first && chip <= rule.last) return rule.add != 0 ? chip + rule.add : rule.set;
    return chip;
}

}  // namespace

std::int32_t CAction_359::TurnUpper(std::int32_t chip) { return Turn(kUpperRules, chip); }
std::int32_t CAction_359::TurnLower(std::int32_t chip) { return Turn(kLowerRules, chip); }

CAction_359::CAction_359(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    blockingEndsEarly = true;
    // The hit is resolved at once, while the ground takes many frames to change.
    ResolveActionHit(*this, map, nullptr);
}

// Turns at most one cell a frame and keeps its place in `scanX` and `scanY` between calls. Row
// ends and passed chips cost no frame, but a cell that no rule changes does: a row of 20 cells
// with 5 passed ones takes 15 frames. When the rows run out, the action finishes.
bool CAction_359::Update(CMapMode& map) {
    if (frame % 4 == 0) PlayActionSound(55);
    // Bounded by the map's cells: every pass moves the scan one cell on.
    while (scanY < map.height && scanY < kMapSide) {
        if (scanX >= map.width || scanX >= kMapSide) {
            scanX = 0;
            ++scanY;
            continue;
        }
        std::int32_t& upper = map.tiles[TileIndex(1, scanX, scanY)];
        // Tested on the upper layer alone, yet it spares the lower chip of the cell as well.
        if (upper == kPassedChip) {
            ++scanX;
            continue;
        }
        std::int32_t& lower = map.tiles[TileIndex(0, scanX, scanY)];
        upper = TurnUpper(upper);
        lower = TurnLower(lower);
        // The step must come before the return, or the next frame would turn the same cell again.
        ++scanX;
        return CAction::Update(map);
    }
    Finish();
    return CAction::Update(map);
}

// --- 367: the dark hour -------------------------------------------------------------------------

CAction_367::CAction_367(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    blockingEndsEarly = true;
    // Held from construction and released in Update once the dark frames are over.
    HoldTimeStop(map);
    ChangeBgm(kTrack, g_BgmState, 0);
}

bool CAction_367::Update(CMapMode& map) {
    // The black is fully opaque and is set anew on each dark frame. After `kFrames` the closing
    // steps run only while `endCountdown` is below zero.
    if (frame < kFrames) {
        TintCorners(map, 0xff000000, 0xff000000, 0xff000000, 0xff000000);
    } else if (endCountdown < 0) {
        ReleaseTimeStop(map);
        ChangeBgm(kTrack, g_BgmState, 0);
        Finish();
    }
    return CAction::Update(map);
}

// --- the second map's coming ------------------------------------------------------------------

CAction_Babyron::CAction_Babyron(const CAction& prototype, CMapMode& map, const BabyronParams& params)
    : CFlashAction(prototype, map, {64, 0xffffffff}), mapNumber(params.mapNumber), sacrifice(params.sacrifice) {
    blockingEndsEarly = true;
    // The sparks outlast the flash: the action ends with them, not with it.
    finishAtEnd = false;
    PlayActionSound(68);
}

bool CAction_Babyron::Update(CMapMode& map) {
    if (frame > 0 && frame < kSparkFrames) {
        // Integer division thins the sparks out: 3 a frame up to frame 21, 2 up to 64, 1 up to 192
        // and none after that, as far as `kSparkFrames` lets it run.
        const std::int32_t count = 256 / (frame + 64);
        for (std::int32_t n = 0; n < count; ++n) {
            double x = 0.0, y = 0.0;
            PointOverView(map, x, y);
            auto spark = std::make_unique<CSpinParticleEffect>(109, SaturatingInt(x), SaturatingInt(y), 8, 8, 2,
                                                               0xffffff80, 32, 0.0, 0.0, 0.0);
            spark->spin = 0.5;
            AddEffect(std::move(spark));
        }
    }
    // Not asked earlier, so a gap in the sparks cannot end the action while more are due.
    if (frame >= kSparkFrames) FinishWhenEmpty();
    return CFlashAction::Update(map);
}

// Replaces the battlefield's ground with that of the second map and returns whether it took. The
// order is load, clear the old enemies, copy tiles and option, then pay the sacrifice or bring in
// the new enemies. The temporary map dies with this call, so all that is wanted from it must be
// taken over before the return.
bool CAction_Babyron::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj&, std::int32_t) {
    // The second map is read into a map mode of its own, which touches
    // nothing of the game's; only its tiles, option word and enemies come over.
    // Read first: a map that cannot be read would leave empty ground and no
    // enemies, so then the battlefield stays as it stands and nothing takes.
    auto second = std::make_unique<CMapMode>();
    second->Setup(false);
    if (!second->LoadMapOnly(mapNumber)) {
        Log(LogLevel::Warning, "The second map %03d could not be read: the battlefield stays as it stands",
            static_cast<int>(mapNumber));
        return false;
    }
    // Clears the ordinary enemies and keeps bosses. This has to precede the spawning below, or the
    // newcomers would be swept away with the old ones.
    for (std::int32_t slot = kFirstEnemySlot; slot < kUnitSlotCount; ++slot) {
        CBattleObj* unit = CBattleObj::UnitInSlot(map, slot);
        if (unit != nullptr && !unit->IsBoss()) unit->Deactivate();
    }
    map.tiles = second->tiles;
    map.SetMapOption(second->mapOption);
    // With a sacrifice the attacker's HP drops to 0 and only the ground comes over; the second
    // map's enemies are brought in only without one.
    if (sacrifice) {
        attacker.SetHP(0);
        attacker.abilityFlags ^= CBattleObj::kNeverDown;
    } else {
        for (std::int32_t slot = kFirstEnemySlot; slot < kUnitSlotCount; ++slot) {
            CMoveObj& unit = second->Unit(slot);
            // The first inactive slot ends the list, so this relies on the loaded enemies filling
            // the slots from the front without gaps.
            if (unit.active == 0) break;
            const std::int32_t record = second->unitSeam->EnemyRecordId(unit);
            // A unit without an enemy record is passed over, but the ones after it are still
            // brought in.
            if (record < 0) continue;
            // Positions are pixels and the spawn takes cells of 32: an x of 176 gives column 5,
            // the remainder being dropped.
            map.SpawnEnemy(record - 32, static_cast<std::int32_t>(unit.x) / 32, static_cast<std::int32_t>(unit.y) / 32,
                           0, false, false, false);
        }
    }
    return true;
}

}  // namespace qm
