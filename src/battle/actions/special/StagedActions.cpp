/*
 * Plays skills as timed scenes driven by the inherited frame counter, which this code reads but
 * does not advance. Constructors copy the prototype and may already launch effects, take a
 * snapshot of the ground or resolve the hit. The Update steps then add particles, tints, sounds
 * and the hit on fixed frames, and pass control to a base or shared update at the end. Damage and
 * status go through ResolveActionHit, so moving that call shifts the hit against the picture
 * without changing what is drawn.
 */
#include "battle/actions/special/StagedActions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "battle/core/ActionTargets.h"
#include "battle/effects/BoxEffects.h"
#include "battle/effects/EffectDrawing.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/UnitColourEffects.h"
#include "battle/resolution/ActionHit.h"
#include "battle/resolution/StatusResolution.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

namespace {


// A burst particle out of (x, y) at RandInt(256) / 256 of the top speed (one
// draw here, the direction drawn by the particle).
std::unique_ptr<CParticleEffect> SpeedBurst(std::int32_t image, double x, double y, std::int32_t length,
                                            std::int32_t blend, std::uint32_t colour, double topSpeed) {
    // The draw goes into a local so that it comes before the particle's own draw of a direction.
    // The top speed itself is not reached: with 8.0 the fastest is 255 * 8 / 256, about 7.97.
    const double speed = RandInt(256) * topSpeed / 256.0;
    return std::make_unique<CParticleEffect>(image, SaturatingInt(x), SaturatingInt(y), length, blend, colour, speed,
                                             0.0);
}

}  // namespace

// --- the curse words -----------------------------------------------------------------------

CAction_CurseWord::CAction_CurseWord(const CAction& prototype, CMapMode&, const CurseWordParams& params)
    : interval(params.interval < 1 ? 1 : params.interval), size(params.size), colour(params.colour) {
    InitActionFromPrototype(prototype);
}

// Burst asks once per burst, so an override that draws at random still gives the glyph and its
// eight small particles the same colour.
std::uint32_t CAction_CurseWord::GetParticleColour() { return colour; }

void CAction_CurseWord::Burst(CMapMode& map) {
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // Picks one of the images 59 to 74; the small particles below take 75, the next one.
    const std::int32_t image = 59 + RandInt(16);
    // Doubled as a 32-bit word (the channels spill into each other), then opaque.
    const std::uint32_t glyph = (GetParticleColour() * 2u) | 0xff000000u;
    // The glyph is turned by the direction of a creeping drift.
    const double turn = RandomAngle();
    AddEffect(std::make_unique<CParticleEffect>(image, SaturatingInt(x), SaturatingInt(y), size, size, 2, glyph, 32,
                                                std::cos(turn) * 0.01, std::sin(turn) * 0.01, 0.0));
    for (std::int32_t n = 0; n < 8; ++n) {
        const double angle = RandomAngle();
        // The ring scales with the glyph: the factor runs from 64 to 255, so size 32 gives
        // distances from 8 to just under 32, and size 320 from 80 to just under 320.
        const double distance = (64 + RandInt(192)) * size / 256.0;
        double px = 0.0, py = 0.0;
        RingPoint(x, y, angle, distance, px, py);
        Jitter(px, py, 9);
        AddEffect(
            std::make_unique<CParticleEffect>(75, SaturatingInt(px), SaturatingInt(py), 2, glyph, 16, 0.0, 0.0, 0.0));
    }
}

bool CAction_CurseWord::Update(CMapMode& map) {
    FaceTarget(map);
    // The constructor raises interval to at least 1, which keeps this modulo from dividing by
    // zero. An interval of 8 bursts on frames 0, 8 and so on to 56, eight times; an interval of 1
    // bursts on all 64 frames.
    if (frame < kBurstFrames && frame % interval == 0) Burst(map);
    if (frame < kHitFrame) {
        // The ramp meets the plateau without a jump: frame 31 gives 93 and frame 32 would give 96,
        // which is 0x60. The colour bits stay zero, so the screen only darkens.
        const std::uint32_t alpha = frame < 32 ? static_cast<std::uint32_t>(3 * frame) : 0x60u;
        const std::uint32_t c = alpha << 24;
        TintCorners(map, c, c, c, c);
        // Sounds on frames 0, 16, 32, 48 and 64; the last falls after the bursts have stopped but
        // before the hit.
        if (frame % 16 == 0) PlayActionSound(13);
    }
    // This test and the next are separate, so frame 72 both resolves the hit and draws the first,
    // strongest step of the fade.
    if (frame == kHitFrame) {
        ResolveActionHit(*this, map, nullptr);
        PlayActionSound(hitSound);
    }
    if (frame >= kHitFrame && frame < kEndFrame) {
        // Runs from full to almost clear: frame 72 gives 32 * 255 / 32 = 255 and frame 103 gives
        // 255 / 32 = 7. The screen therefore jumps from the 0x60 darkening to an opaque flash at
        // the hit.
        const auto alpha = static_cast<std::uint32_t>((kEndFrame - frame) * 255 / 32);
        // The alpha byte of fadeColour is dropped, since the fade supplies its own; only its
        // colour bits count.
        const std::uint32_t c = (alpha << 24) | (fadeColour & 0x00ffffffu);
        TintCorners(map, c, c, c, c);
    }
    if (frame >= kEndFrame) Finish();
    return CAction::Update(map);
}

CAction_A_Runic::CAction_A_Runic(const CAction& prototype, CMapMode& map)
    : CAction_CurseWord(prototype, map, {1, 320, 0xffffffff}) {
    // Set after the base constructor, so these replace its defaults: the flash at the hit is white
    // instead of black. The white passed as the colour parameter does not reach the glyphs,
    // because GetParticleColour is overridden.
    fadeColour = 0xffffffff;
    hitSound = 23;
}

std::uint32_t CAction_A_Runic::GetParticleColour() {
    // Burst doubles the word it gets, so the colours end up nearly pure: blue 0xff0000ff becomes
    // 0xff0001fe, with one step carried into green.
    static constexpr std::array<std::uint32_t, 3> kChannels = {0xffff0000u, 0xff00ff00u, 0xff0000ffu};
    return kChannels[static_cast<std::size_t>(RandInt(3))];
}

// --- 138: the status copy -----------------------------------------------------------------

CAction_138::CAction_138(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    double x = 0.0, y = 0.0;
    TargetPosition(map, x, y);
    // The outward burst starts at construction, before the first Update; the inward one follows at
    // frame 12.
    for (std::int32_t n = 0; n < 24; ++n) AddEffect(SpeedBurst(18, x, y, 12, 2, 0xff202080, 8.0));
    PlayActionSound(33);
}

bool CAction_138::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame == 12) {
        // The target is looked up again here instead of being kept from the constructor. Without
        // one the gathering is skipped, but the sound still plays and the hit still comes at 24.
        if (CBattleObj* target = GetActionTarget(*this, map))
            for (std::int32_t n = 0; n < 24; ++n)
                AddEffect(std::make_unique<CConcentrateEffect>(target, RandInt(96), 18, 12, 0xff202080));
        PlayActionSound(54);
    }
    if (frame == 24) {
        ResolveActionHit(*this, map, nullptr);
        Finish();
    }
    return CAction::Update(map);
}

// Returns true when at least one status took. An attacker aiming at itself, or one without a
// character, copies nothing.
bool CAction_138::ApplySpecialResult(CMapMode& map, CBattleObj& attacker, CBattleObj& target, std::int32_t) {
    if (&attacker == &target || attacker.character == nullptr) return false;
    // A copy of the list: putting a status on the target may change the
    // attacker's (a transfer), and the copy goes by the list as it stood.
    std::vector<std::pair<std::int32_t, StatusEntry>> entries(attacker.character->statuses.begin(),
                                                              attacker.character->statuses.end());
    bool any = false;
    // The remaining time is rounded up so that a status about to expire still copies as one
    // second: 1 frame gives 60 / 60 = 1, 60 frames give 1 and 61 give 2. The sum is made in 64
    // bits so that adding 59 cannot overflow.
    for (const auto& [status, entry] : entries) {
        // Whole seconds, rounded up.
        const std::int32_t seconds = static_cast<std::int32_t>((static_cast<std::int64_t>(entry.framesLeft) + 59) / 60);
        // A refused status does not stop the loop or undo an earlier success; each entry is tried
        // with its own power and source.
        if (ResolveStatus(map, this, &attacker, target, status, 999, 0, seconds, entry.power, entry.source, 0))
            any = true;
    }
    return any;
}

// --- 214: the sky of shoots -------------------------------------------------------------------

CAction_214::CAction_214(const CAction& prototype, CMapMode& map) : CBambooAction(prototype, map) {
    image = 58;
    cellWidth = 128;
    cellHeight = 128;
    length = 16;
    scale = 2.0;
    // Also the length of the sky's ramp in Update. kHitFrame, 31, is the last frame below it, so a
    // change here should be matched there.
    duration = 32;
    perFrame = 1;
    sound = 5;
    soundInterval = 8;
    radius = 480;
    blend = 0;
    colour = 0xffffffff;
}

bool CAction_214::Update(CMapMode& map) {
    // The sky turns blue over the shoots' 32 frames.
    const std::uint32_t c = frame < duration ? EffectAlphaEnvelope(0x600080ff, 2 * duration, frame) : 0x600080ffu;
    // The envelope is asked for twice the duration, so frames 0 to 31 use only the first half of
    // its 64. From frame 32 on the plain colour is held for as long as the action is updated.
    TintCorners(map, c, c, c, c);
    if (frame == kHitFrame) ResolveActionHit(*this, map, nullptr);
    return CBambooAction::Update(map);
}

// --- 220: the holy gathering --------------------------------------------------------------------

CAction_220::CAction_220(const CAction& prototype, CMapMode& map) : CConcentrateAction(prototype, map, {}) {
    static constexpr std::array<std::uint32_t, 3> kChannels = {0x00ff0000u, 0x0000ff00u, 0x000000ffu};
    ActionTargetList eligible{};
    const std::int32_t count = CollectEligibleTargets(*this, eligible);
    // Each target gets its own ring of 24 boxes, pi / 12 or 15 degrees apart, which closes the
    // full circle. With no eligible target nothing is added, yet the sound plays.
    for (std::int32_t t = 0; t < count; ++t)
        for (std::int32_t k = 0; k < 24; ++k) {
            const std::uint32_t channel = kChannels[static_cast<std::size_t>(RandInt(3))];
            // Clear at the outer end, opaque where it meets the unit.
            const CornerColours colours{channel, channel, channel | 0xff000000u, channel | 0xff000000u};
            AddEffect(std::make_unique<CHolyConcentrateEffect>(eligible[static_cast<std::size_t>(t)], 24, k * kPi / 12,
                                                               0.1, 96, 8, 48, 2, colours));
        }
    PlayActionSound(54);
}

// --- 259: the scorched ground ---------------------------------------------------------------

CAction_259::CAction_259(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    if (actor == nullptr) return;
    const CBattleObj* other = GetActionTarget(*this, map);
    // Without a target the range is worked out against the actor itself.
    const double r = actor->GetActionRange(other != nullptr ? *other : *actor, map, actionNumber, level).max;
    const auto reach = static_cast<std::int32_t>(std::floor(std::max(r, 0.0)));
    // The squared range is floored apart from reach, so a fractional range keeps its extra tiles.
    // A range of 2.5 gives reach 2, side 5 and limit 6: offset (2, 1) with 5 is in, (2, 2) with 8
    // is out.
    const auto limit = static_cast<std::int64_t>(std::floor(std::max(r, 0.0) * std::max(r, 0.0)));
    side = 2 * reach + 1;
    // World positions become tile positions at 32 units a tile.
    const std::int32_t cx = SaturatingInt(actor->x) / 32;
    const std::int32_t cy = SaturatingInt(actor->y) / 32;
    left = cx - reach;
    top = cy - reach;
    mask.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    for (std::int32_t j = 0; j < side; ++j)
        for (std::int32_t i = 0; i < side; ++i) {
            const std::int32_t x = left + i, y = top + j;
            // Leaves out the outermost ring of map tiles, and also keeps the tile lookup below
            // inside the map when the square hangs over an edge.
            if (x <= 0 || y <= 0 || x >= map.width - 1 || y >= map.height - 1) continue;
            const std::int64_t dx = x - cx, dy = y - cy;
            // The comparison is strict: at a range of exactly 2 the limit is 4, and the tile two
            // steps straight out is left out.
            if (dx * dx + dy * dy >= limit) continue;
            if (map.tiles[TileIndex(0, x, y)] != kSourceChip) continue;
            // The choice is remembered because the first stage overwrites kSourceChip; later
            // stages could no longer find these tiles by their chip.
            mask[static_cast<std::size_t>(j * side + i)] = 1;
        }
}

bool CAction_259::Update(CMapMode& map) {
    FaceTarget(map);
    const std::int32_t stage = frame / 8;
    // Fires on frames 1, 9 and 17 as stages 0, 1 and 2, writing chips 3904, 3905 and 3906 over the
    // marked tiles. Nothing in this class puts the old chip back.
    if (frame % 8 == 1 && stage < 3) {
        PlayActionSound(32);
        for (std::int32_t j = 0; j < side; ++j)
            for (std::int32_t i = 0; i < side; ++i)
                if (mask[static_cast<std::size_t>(j * side + i)] != 0)
                    map.tiles[TileIndex(0, left + i, top + j)] = kFirstStageChip + stage;
    }
    if (frame >= 25) Finish();
    return CAction::Update(map);
}

// --- 323: the triple burst -------------------------------------------------------------------

CAction_323::CAction_323(const CAction& prototype, CMapMode&) { InitActionFromPrototype(prototype); }

bool CAction_323::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame == 0 || frame == 12 || frame == kHitFrame) {
        PlayActionSound(17);
        double x = 0.0, y = 0.0;
        // Asked again for each burst, so the later ones follow a target that has moved.
        TargetPosition(map, x, y);
        for (std::int32_t n = 0; n < 64; ++n) AddEffect(SpeedBurst(8, x, y, 24, 0, 0xff80b0ff, 10.0));
    }
    if (frame == kHitFrame) ResolveActionHit(*this, map, nullptr);
    // Held back until after the last burst, so that a pause without particles between bursts
    // cannot end the action before its hit.
    if (frame > kHitFrame) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- 377: the giant growth --------------------------------------------------------------------

CAction_377::CAction_377(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    ActionTargetList eligible{};
    const std::int32_t count = CollectEligibleTargets(*this, eligible);
    for (std::int32_t t = 0; t < count; ++t)
        AddEffect(std::make_unique<CGiantGrowEffect>(eligible[static_cast<std::size_t>(t)], 24, 258, 0xff00ff00, 2.0));
    // Comes after the targets were collected and given their effects, so the hit's outcome has no
    // say in who is seen to grow.
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_377::Update(CMapMode& map) { return SharedUpdate(map); }

// --- the time stop -------------------------------------------------------------------------------

CAction_Timestop::CAction_Timestop(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    PlayActionSound(66);
    // The hit is resolved at construction, before the first Update holds time.
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_Timestop::Update(CMapMode& map) {
    FaceTarget(map);
    // The hold and the blend are renewed on frames 0 to 59. Frame 60 undoes both before finishing;
    // a new way of ending this action has to undo both as well.
    if (frame < kFrames) {
        HoldTimeStop(map);
        SetObjectBlend(map, kBlendWord);
    } else {
        ReleaseTimeStop(map);
        SetObjectBlend(map, 0);
        Finish();
    }
    return CAction::Update(map);
}

}  // namespace qm
