/*
 * Runs skill actions made of shots, particles and tints. As elsewhere, the constructor prepares
 * the action and sometimes its first effects, and Update works through set frames before handing
 * over to the parent class. What differs is the moment of the hit: CAction_204 resolves it on
 * construction, StealMagic leaves it to CConcentrateAction, and the others use a fixed frame. Most
 * wait for their effect list to empty before finishing, so effects must be added before that check
 * can succeed.
 */
#include "battle/actions/magic/SkillActions.h"

#include <cmath>
#include <memory>

#include "battle/core/ActionTargets.h"
#include "battle/effects/EffectDrawing.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/effects/TrailEffects.h"
#include "battle/resolution/ActionHit.h"
#include "battle/resolution/ActionUtilities.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "platform/Random.h"

namespace qm {

// --- power drawn out -----------------------------------------------------------------------------

StealMagicParams StealMagicParams::From(const ActionLiterals& literals) { return {literals.Colour(0)}; }

// The base is built before the colour member, so it has to take the colour from params. The member
// keeps a copy for the ball launched later in Update.
CAction_StealMagic::CAction_StealMagic(const CAction& prototype, CMapMode& map, const StealMagicParams& params)
    : CConcentrateAction(prototype, map, {8, 24, 128, 2, params.colour}), colour(params.colour) {
    PlayActionSound(33);
}

bool CAction_StealMagic::Update(CMapMode& map) {
    constexpr std::int32_t kLaunch = 15;
    constexpr std::int32_t kFade = 19;
    if (frame == kLaunch) {
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        // The ball starts at the target and flies to the actor, the reverse of an attack. Its
        // length of 4 matches the gap between kLaunch and kFade, 15 + 4 = 19, and must be set
        // before ownership moves to the list.
        auto ball = std::make_unique<CShotEffect>(8, x, y, actor, false, 2, colour);
        ball->length = 4;
        shot = AddEffect(std::move(ball));
    }
    if (frame == kFade) {
        // The reference resolves to null if the ball is already gone, and then there is nothing to
        // finish.
        if (CShotEffect* ball = Resolve(shot)) ball->Finish();
    }
    // Facing, and the hit with the finish once the list is empty.
    return CConcentrateAction::Update(map);
}

// --- meteors -------------------------------------------------------------------------------------

CAction_Meteor::CAction_Meteor(const CAction& prototype, CMapMode& /*map*/) {
    InitActionFromPrototype(prototype);
    struct Meteor {
        std::int32_t image, offset, blend, length;
    };
    // Offset over length is 10 in each row, 120 / 12, 130 / 13 and 140 / 14, so the three come
    // down on one diagonal as a head with two followers. The first length equals kImpact in
    // Update; change them together.
    static constexpr Meteor kMeteors[] = {{49, 120, 0, 12}, {24, 130, 2, 13}, {24, 140, 2, 14}};
    ActionTargetList list{};
    const std::int32_t n = CollectEligibleTargets(*this, list);
    for (std::int32_t i = 0; i < n; ++i) {
        CBattleObj* unit = list[static_cast<std::size_t>(i)];
        double x = 0.0, y = 0.0;
        unit->GetDrawPosition(x, y);
        for (const Meteor& m : kMeteors) {
            const std::uint32_t colour = RandomBrightColour();
            // Starts up and to the right of the unit, equally far on both axes.
            auto meteor = std::make_unique<CSpinShotEffect>(m.image, x + m.offset, y - m.offset, unit, true, m.blend,
                                                            colour, 0.2);
            meteor->length = m.length;
            effects.push_back(std::move(meteor));
        }
    }
}

bool CAction_Meteor::Update(CMapMode& map) {
    constexpr std::int32_t kImpact = 12;
    FaceTarget(map);
    if (frame == kImpact) {
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        for (int i = 0; i < 12; ++i) {
            // Whole speeds of 0, 1 or 2; a draw of 200 gives 600 / 256, which is 2.
            const std::int32_t speed = RandInt(256) * 3 / 256;
            const std::uint32_t colour = RandomBrightColour();
            auto spark = std::make_unique<CSpinParticleEffect>(24, static_cast<std::int32_t>(x),
                                                               static_cast<std::int32_t>(y), 24, 2, colour, speed, 0.5);
            // The spin comes to between 0.2 and 0.299, so the sparks turn the same way at slightly
            // different rates.
            spark->spin = RandInt(100) * 0.01 * 0.1 + 0.2;
            effects.push_back(std::move(spark));
        }
        ResolveActionHit(*this, map, nullptr);
    }
    // Without a meteor the list is empty from the start: the sparks and the
    // hit still come.
    if (frame >= kImpact) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- accelerating motes --------------------------------------------------------------------------

CAction_204::CAction_204(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    // The outcome is fixed before a single mote is shown; Update only supplies the picture and
    // must not resolve it again.
    ResolveActionHit(*this, map, nullptr);
}

bool CAction_204::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame >= 0 && frame <= 8) {
        if (frame % 4 == 3) PlayActionSound(26);
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        // Two motes a frame over frames 0 to 8 make 18. They are spawned ahead of FinishWhenEmpty,
        // which has no frame guard here and would find an empty list on frame 0.
        for (int i = 0; i < 2; ++i) SpawnAccelarateEffect(*this, 31, 48, 2, 0xff808080, x, y, 3.0, 0.2);
    }
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- four orbs -----------------------------------------------------------------------------------

CAction_262::CAction_262(const CAction& prototype, CMapMode& map) {
    InitActionFromPrototype(prototype);
    struct Orb {
        double dx, dy;
        std::uint32_t colour;
    };
    static constexpr Orb kOrbs[] = {
        {20, 20, 0xff802020}, {-20, 20, 0xff208020}, {20, -20, 0xff606000}, {-20, -20, 0xff202080}};
    double x = 0.0, y = 0.0;
    // Without an actor the orbs start around the map origin.
    if (actor != nullptr) actor->GetDrawPosition(x, y);
    CBattleObj* target = GetActionTarget(*this, map);
    for (const Orb& orb : kOrbs)
        effects.push_back(std::make_unique<CShotEffect>(18, x + orb.dx, y + orb.dy, target, false, 2, orb.colour));
}

bool CAction_262::Update(CMapMode& map) {
    FaceTarget(map);
    // The finish below is not held back until this frame, so the orbs made in the constructor must
    // last until 16 or the hit would never be reached.
    if (frame == 16) ResolveActionHit(*this, map, nullptr);
    FinishWhenEmpty();
    return CAction::Update(map);
}

// --- shards and blades --------------------------------------------------------------------------

CAction_EternalForce::CAction_EternalForce(const CAction& prototype, CMapMode& /*map*/) {
    InitActionFromPrototype(prototype);
    PlayActionSound(68);
}

bool CAction_EternalForce::Update(CMapMode& map) {
    FaceTarget(map);
    if (frame >= 0 && frame < 96) {
        const std::uint32_t blue = EffectAlphaEnvelope(0x800000ff, 48, frame);
        TintCorners(map, blue, blue, 0, 0);
    }
    if (frame >= 0 && frame <= 16) {
        for (int i = 0; i < 4; ++i) {
            // Gives 8 to 15. Passing 1.5 * s and s keeps the same ratio for each shard, 12 and 8
            // or 22.5 and 15, so the shards differ in pace but share a slant.
            const std::int32_t s = (RandInt(128) + 128) * 16 / 256;
            double x = 0.0, y = 0.0;
            PointOverView(map, x, y);
            auto shard = std::make_unique<CSpinParticleEffect>(75, static_cast<std::int32_t>(x - 80),
                                                               static_cast<std::int32_t>(y), 32, 32, 2, 0xffffffff, 80,
                                                               1.5 * s, static_cast<double>(s), 0.0);
            shard->spin = 0.2;
            effects.push_back(std::move(shard));
        }
    }
    // One blade a frame, 55 in all, with the sound on every eighth frame from 23 to 71.
    if (frame >= 17 && frame <= 71) {
        if (frame % 8 == 7) PlayActionSound(13);
        double x = 0.0, y = 0.0;
        if (const CBattleObj* target = GetActionTarget(*this, map)) {
            x = target->x;
            y = target->y;
        } else {
            TargetPosition(map, x, y);
        }
        const double a = RandomAngle();
        // The radius is drawn evenly from 0 to 511, so the blades stand denser near the target
        // than at the rim.
        const std::int32_t r = RandInt(512);
        double bx = 0.0, by = 0.0;
        RingPoint(x, y + 24, a, r, bx, by);
        effects.push_back(std::make_unique<CBambooEffect>(
            37, static_cast<std::int32_t>(bx), static_cast<std::int32_t>(by), 64, 64, 0, 0xffffffff, 1.0, 12));
    }
    if (frame == 48) ResolveActionHit(*this, map, nullptr);
    // Blades are still being added up to frame 71, so the list is not tested before that is over.
    if (frame >= 72) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- thunder storm -------------------------------------------------------------------------------

CAction_ThunderStorm::CAction_ThunderStorm(const CAction& prototype, CMapMode& /*map*/) {
    InitActionFromPrototype(prototype);
}

bool CAction_ThunderStorm::Update(CMapMode& map) {
    constexpr std::int32_t kStrike = 32;
    FaceTarget(map);
    // Six bolts, on frames 0, 3, 6, 9, 12 and 15, each from a random point 50 pixels above the top
    // of the view.
    if (frame >= 0 && frame <= 16 && frame % 3 == 0) {
        PlayActionSound(38);
        double ox = 0.0, oy = 0.0;
        map.GetViewOrigin(ox, oy);
        const std::int32_t across = RandInt(1024);
        effects.push_back(std::make_unique<CThunderEffect>(*this, ox + across, oy - 50, 8.0));
    }
    if (frame == kStrike) {
        ResolveActionHit(*this, map, nullptr);
        double x = 0.0, y = 0.0;
        if (const CBattleObj* target = GetActionTarget(*this, map)) {
            x = target->x;
            y = target->y;
        } else {
            TargetPosition(map, x, y);
        }
        // Both bolts share one start, 640 above the target; the action is passed along with each.
        for (int i = 0; i < 2; ++i) effects.push_back(std::make_unique<CThunderEffect>(*this, x, y - 640, 10.0));
    }
    // The sky: black deepening to half, held, then a white flash fading out.
    if (frame >= 0 && frame < 40) {
        std::uint32_t sky = 0x80000000u;
        // Reaches 16 * 8 = 128 on frame 16, which is exactly the held alpha of 0x80, so the
        // darkening joins without a jump.
        if (frame <= 16) sky = static_cast<std::uint32_t>(frame * 8) << 24;
        // Overrides the held black from the strike on: alpha 255 on frame 32, 127 on 36 and 31 on
        // 39. The outer limit of 40 keeps the factor from going negative.
        if (frame >= kStrike) sky = static_cast<std::uint32_t>((40 - frame) * 255 / 8) << 24 | 0x00ffffffu;
        TintCorners(map, sky, sky, sky, sky);
    }
    // The bolts still branching at the end are finished with the action.
    if (frame == 96) Finish();
    return CAction::Update(map);
}

// --- spores --------------------------------------------------------------------------------------

CAction_Mycotoxin::CAction_Mycotoxin(const CAction& prototype, CMapMode& /*map*/) {
    InitActionFromPrototype(prototype);
}

bool CAction_Mycotoxin::Update(CMapMode& map) {
    if (frame >= 0 && frame < 96) {
        const std::uint32_t magenta = EffectAlphaEnvelope(0x80ff00ff, 48, frame);
        TintCorners(map, 0x01000000, 0x01000000, magenta, magenta);
    }
    if (frame >= 0 && frame <= 72) {
        FaceTarget(map);
        // Drawn whatever the sound option, so the option never changes the
        // draws that follow.
        const bool rustle = RandInt(8) == 0;
        if (rustle) PlayActionSound(35);
        // Between 0.5 and just under 1, negated below so that the spores rise at slightly
        // different speeds. One is added per frame, 73 in all.
        const double s = (RandInt(128) + 128) / 256.0;
        double x = 0.0, y = 0.0;
        PointOverView(map, x, y);
        effects.push_back(
            std::make_unique<CFadeMoveEffect>(8, x, y + 128, 32, 32, 0, 0xb0ff00ff, 0.0, -s, 0.0, 1.0, 64, true, true));
    }
    if (frame == 48) {
        ResolveActionHit(*this, map, nullptr);
        // Gathered after the hit, so the bursts go to the units that count as eligible at that
        // point, 32 particles for each.
        ActionTargetList list{};
        const std::int32_t n = CollectEligibleTargets(*this, list);
        for (std::int32_t i = 0; i < n; ++i) {
            double x = 0.0, y = 0.0;
            list[static_cast<std::size_t>(i)]->GetDrawPosition(x, y);
            for (int p = 0; p < 32; ++p) {
                const std::int32_t speed = RandInt(256) * 3 / 256;
                effects.push_back(std::make_unique<CParticleEffect>(
                    8, static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), 40, 0, 0xff00ff00, speed, 0.0));
            }
        }
    }
    // The tint runs through frame 95 and the hit comes at 48, so an early empty list can cut
    // neither short.
    if (frame >= 96) FinishWhenEmpty();
    return CAction::Update(map);
}

}  // namespace qm
