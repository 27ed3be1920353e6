/*
 * Plays light and dark spells as timelines read off the frame counter. Constructors copy the
 * prototype and may launch the first effects; Update then adds, steers or ends effects on set
 * frames, tints or shakes the screen, and passes on to the parent's Update. The five actions
 * derived straight from CAction resolve their hit on one exact frame, so that frame must be
 * neither skipped nor repeated, while Twilight and AngelFeather leave the hit to their parent
 * classes. Effects live in the action's list, and an EffectRef is resolved again at each use
 * because its effect may be gone by then.
 */
#include "battle/actions/magic/LightDarkActions.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include "battle/core/ActionTargets.h"
#include "battle/effects/BoxEffects.h"
#include "battle/effects/LightEffects.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/effects/TrailEffects.h"
#include "battle/resolution/ActionHit.h"
#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"
#include "platform/Random.h"

namespace qm {

namespace {


// `rgb` with an alpha that falls from 255 toward 0 over `length` frames.
std::uint32_t FadingColour(std::uint32_t rgb, std::int32_t elapsed, std::int32_t length) {
    // Integer steps: over 16 frames the alpha is 255 at 0, 127 at 8 and 0 at 16. Callers must keep
    // elapsed within 0 to length and length above zero. One frame too many gives -15, which the
    // cast and shift turn into 241, a nearly opaque flash.
    const std::int32_t alpha = (length - elapsed) * 255 / length;
    return static_cast<std::uint32_t>(alpha) << 24 | (rgb & 0x00ffffffu);
}

}  // namespace

// --- homing streaks -------------------------------------------------------------------------------

CAction_BM_Light1::CAction_BM_Light1(const CAction& prototype, CMapMode& map) {
    // Has to come first, since the actor read below is filled in from the prototype.
    InitActionFromPrototype(prototype);
    double ax = 0.0, ay = 0.0, tx = 0.0, ty = 0.0;
    if (actor != nullptr) actor->GetDrawPosition(ax, ay);
    TargetPosition(map, tx, ty);
    double ux = tx - ax, uy = ty - ay;
    const double distance = std::hypot(ux, uy);
    // With actor and target on the same spot there is no direction to leap from; the zero vector
    // avoids a division by zero and leaves only the random spread.
    if (distance > 0.0) {
        ux /= distance;
        uy /= distance;
    } else {
        ux = 0.0;
        uy = 0.0;
    }
    // Each streak leaps away from the target with a random spread.
    for (auto& trail : trails) {
        // The spread runs from -64 to 62, or -0.96 to 0.93 after scaling, just under the length of
        // the unit vector. With the target straight to the right, vx lies between about -47 and
        // -1.7, so no streak starts toward it, while vy scatters both ways.
        const std::int32_t spreadX = RandInt(127) - 64;
        const std::int32_t spreadY = RandInt(127) - 64;
        const double vx = (spreadX * 0.015 - ux) * 24.0;
        const double vy = (spreadY * 0.015 - uy) * 24.0;
        trail = AddEffect(std::make_unique<CTailLineEffect>(ax, ay, 32, vx, vy, 0xff2080ff, 3.0));
    }
}

bool CAction_BM_Light1::Update(CMapMode& map) {
    constexpr std::int32_t kArrival = 48;
    FaceTarget(map);
    if (frame < kArrival) {
        // The constant acceleration that would bring each head onto the
        // target in the frames left, recomputed every frame.
        const double n = kArrival - frame;
        double tx = 0.0, ty = 0.0;
        TargetPosition(map, tx, ty);
        for (const auto& ref : trails) {
            CTailLineEffect* trail = Resolve(ref);
            if (trail == nullptr) continue;
            // Solves distance = n * v + a * n * n / 2 for a. From rest, 480 pixels away with 48
            // frames left, that is 2 * 480 / 2304, about 0.42 a frame. Reading the target's
            // position anew lets the streaks follow a moving target, and the frame < kArrival test
            // keeps n at 1 or more, so the division holds.
            trail->velocityX += 2.0 * (tx - trail->x - n * trail->velocityX) / (n * n);
            trail->velocityY += 2.0 * (ty - trail->y - n * trail->velocityY) / (n * n);
        }
    }
    if (frame == kArrival) {
        ResolveActionHit(*this, map, nullptr);
        for (const auto& ref : trails)
            if (CTailLineEffect* trail = Resolve(ref)) trail->StartFade();
    }
    // Sounds on frames 52 and 56 only, while the streaks fade.
    if (frame > kArrival && frame < 60 && frame % 4 == 0) PlayActionSound(24);
    if (frame == 80) Finish();
    return CAction::Update(map);
}

// --- converging light and the twisting column -------------------------------------------------

Light2Params Light2Params::From(const ActionLiterals& literals) { return {literals.Colour(0)}; }

CAction_BM_Light2::CAction_BM_Light2(const CAction& prototype, CMapMode& /*map*/, const Light2Params& params) {
    InitActionFromPrototype(prototype);
    colour = params.colour;
}

bool CAction_BM_Light2::Update(CMapMode& map) {
    constexpr std::int32_t kColumn = 40;
    // The gathering light: the picture of the light particles, gathering in 16 frames.
    constexpr std::int32_t kGatherImage = 9, kGatherLength = 16;
    FaceTarget(map);
    CBattleObj* target = GetActionTarget(*this, map);
    // Each wave sounds, target or not; its lights gather onto a unit, so an
    // empty slot gets none.
    const bool wave = frame < kColumn && frame % 8 == 0 && frame / 8 < 4;
    if (wave) PlayActionSound(8);
    if (wave && target != nullptr) {
        const std::int32_t k = frame / 8;
        double tx = 0.0, ty = 0.0;
        TargetPosition(map, tx, ty);
        // Waves start on frames 0, 8, 16 and 24. Odd waves are turned by 45 degrees, so their four
        // lights come from between the directions of the wave before.
        const double base = k % 2 == 1 ? std::numbers::pi / 4.0 : 0.0;
        for (int j = 0; j < 4; ++j) {
            const double b = base + j * std::numbers::pi / 2.0;
            auto gathering = std::make_unique<CConcentrateEffect>(target, 0, kGatherImage, kGatherLength, colour);
            // Replaces the start that the zero radius gave the effect. The factor 0.8 flattens the
            // ring to 320 pixels across and 256 down, as it does for the column's ring below.
            gathering->SetPosition(tx + std::cos(b) * 320.0, ty + std::sin(b) * 320.0 * 0.8);
            effects.push_back(std::move(gathering));
        }
    }
    if (frame == kColumn) {
        ResolveActionHit(*this, map, nullptr);
        double x = 0.0, y = 0.0;
        // The target pointer was fetched before the hit was resolved, so the column stands where
        // the unit is even when ApplySpecialResult has just made it inactive.
        if (target != nullptr) {
            x = target->x;
            y = target->y;
        } else {
            TargetPosition(map, x, y);
        }
        // Sixteen heads, 22.5 degrees apart, make one full ring. They join the list before the
        // empty check below, which would otherwise end the action at once on this frame if no
        // light was left.
        for (std::size_t m = 0; m < trails.size(); ++m) {
            const double angle = static_cast<double>(m) * std::numbers::pi / 8.0;
            trails[m] = AddEffect(std::make_unique<CTailLineEffect>(
                x + std::cos(angle) * 36.0, y + std::sin(angle) * 36.0 * 0.8, 24, 0.0, -48.0, colour, 4.0));
        }
    }
    if (frame >= kColumn) {
        const std::int32_t t = frame - kColumn;
        if (t <= 16) {
            const std::uint32_t c = FadingColour(0xffffff, t, 16);
            TintCorners(map, c, c, c, c);
        }
        if (effects.empty()) {
            Finish();
        } else {
            // The ring makes one turn in 16 frames, one head's spacing per frame. Each horizontal
            // velocity is the difference between the next and the present place on the circle, so
            // the heads twist while rising 48 a frame. Head 0 at t = 0 gets 36 * cos(22.5 degrees)
            // - 36, about -2.7. The angle at t = 0 must match the spawn angle above, or the column
            // drifts sideways.
            const double a0 = t * 2.0 * std::numbers::pi / 16.0;
            for (std::size_t m = 0; m < trails.size(); ++m) {
                CTailLineEffect* trail = Resolve(trails[m]);
                if (trail == nullptr) continue;
                const double am = a0 + static_cast<double>(m + 1) * std::numbers::pi / 8.0;
                const double before = a0 + static_cast<double>(m) * std::numbers::pi / 8.0;
                trail->velocityX = std::cos(am) * 36.0 - std::cos(before) * 36.0;
                trail->velocityY = -48.0;
                if (t == 16) trail->StartFade();
            }
        }
    }
    return CAction::Update(map);
}

bool CAction_BM_Light2::ApplySpecialResult(CMapMode& map, CBattleObj& /*attacker*/, CBattleObj& target,
                                           std::int32_t /*level*/) {
    // Only player units can be swallowed; for others nothing is changed and false is returned. A
    // player unit whose character is not a CPlayerCharacter skips LeaveParty but is still taken
    // off the field and logged.
    if (dynamic_cast<CPlayerObj*>(&target) == nullptr) return false;
    if (auto* member = dynamic_cast<CPlayerCharacter*>(target.character)) member->LeaveParty(true);
    target.active = 0;
    PlayActionSound(29);
    char line[256];
    // snprintf cuts a line that would overrun the buffer and still terminates it.
    std::snprintf(line, sizeof line, "%s が次元の狭間に飲み込まれた...", target.GetName().c_str());
    map.AddMapLog(line, 0xffff00ffu, -1, 0);
    return true;
}

// --- pillars of light ---------------------------------------------------------------------------

CAction_BM_Light3::CAction_BM_Light3(const CAction& prototype, CMapMode& /*map*/) {
    InitActionFromPrototype(prototype);
}

bool CAction_BM_Light3::Update(CMapMode& map) {
    constexpr std::int32_t kFinalBurst = 56, kLast = 88;
    FaceTarget(map);
    // The tint stops at 88, twice the 44 passed to the envelope, which is also the first frame on
    // which the action may end.
    if (frame < kLast) TintEnvelope(map, 0x60000000, 44);
    const std::int32_t k = frame / 8;
    // Pillars fall on frames 0 to 40 in steps of 8. The slot at 48 is left out, a short pause
    // before the final burst at 56.
    if (frame % 8 == 0 && frame >= 0 && frame <= kFinalBurst && k != 6) {
        double qx = 0.0, qy = 0.0;
        TargetPosition(map, qx, qy);
        std::int32_t count = 32, spotLength = 24;
        double widthFactor = 1.0;
        if (k < 6) {
            // Offsets reach from -240 to 239 across and from -160 to 159 down, so these six strike
            // around the target; the last keeps the target's own position.
            const std::int32_t dx = RandInt(480) - 240;
            const std::int32_t dy = RandInt(320) - 160;
            qx += dx;
            qy += dy;
            PlayActionSound(51);
        } else {
            count = 64;
            spotLength = 48;
            widthFactor = 3.0;
            for (int i = 0; i < 4; ++i)
                effects.push_back(std::make_unique<CSpreadEffect>(41, 0, static_cast<std::int32_t>(qx),
                                                                  static_cast<std::int32_t>(qy), 128, 128, 0x102,
                                                                  0x80ffff40, 2.5 * i, 16));
        }
        const auto px = static_cast<std::int32_t>(qx), py = static_cast<std::int32_t>(qy);
        for (std::int32_t i = 0; i < count; ++i) {
            // The speed range grows with the count: 0 to 31 for the small pillars, 0 to 63 for the
            // final one. A draw of 128 gives 16 or 32.
            const std::int32_t speed = RandInt(256) * count / 256;
            effects.push_back(std::make_unique<CParticleEffect>(9, px, py, 12, 2, 0xffffff80, speed, 0.0));
        }
        auto spot = std::make_unique<CSpotLightEffect>(px, py, 32.0, widthFactor, spotLength);
        // Starts the light three quarters into its run, at frame 18 of 24 or 36 of 48, so its
        // earlier part is never shown.
        spot->frame = spotLength * 3 / 4;
        effects.push_back(std::move(spot));
        if (frame == kFinalBurst) ResolveActionHit(*this, map, nullptr);
    }
    // Not checked sooner, because the list may run empty between two pillars and would end the
    // action before its hit.
    if (frame >= kLast) FinishWhenEmpty();
    return CAction::Update(map);
}

// --- gathering darkness -------------------------------------------------------------------------

CAction_BM_Dark2::CAction_BM_Dark2(const CAction& prototype, CMapMode& /*map*/) { InitActionFromPrototype(prototype); }

bool CAction_BM_Dark2::Update(CMapMode& map) {
    constexpr std::int32_t kTear = 48;
    FaceTarget(map);
    if (frame >= 0 && frame < kTear) {
        // The interval shrinks from 17 frames to 1, so motes start on frames 0, 20, 28, 35, 42,
        // 44, 46 and 47. The added 1 keeps the divisor of the remainder below from reaching zero
        // in the last two frames.
        const std::int32_t period = (kTear - frame) / 3 + 1;
        if (frame % period == 0) {
            PlayActionSound(38);
            if (CBattleObj* target = GetActionTarget(*this, map))
                effects.push_back(std::make_unique<CConcentrateEffect>(target, 320, 62, 8, 0xffffffff));
        }
    }
    if (frame == kTear) {
        ResolveActionHit(*this, map, nullptr);
        double x = 0.0, y = 0.0;
        TargetPosition(map, x, y);
        // Added before FinishWhenEmpty runs on this same frame; without a target no motes were
        // made, and the empty list would end the action before the tear opened.
        stretch = AddEffect(
            std::make_unique<CStretchEffect>(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), 0.0));
    }
    if (frame >= kTear) {
        const std::int32_t t = frame - kTear;
        if (t <= 16) {
            const std::uint32_t c = FadingColour(0xffffff, t, 16);
            TintCorners(map, c, c, c, c);
        }
        if (CStretchEffect* tear = Resolve(stretch)) {
            if (t < 32) {
                // The tear swells, trembles and closes again.
                const auto s = static_cast<std::int32_t>(std::sin(t * std::numbers::pi / 32.0) * 720.0);
                // Width and height draw their own factor of 192 to 255 over 256, which makes the
                // tear tremble out of proportion. At the peak, t = 16, s is 720 and each side
                // falls between 540 and 717.
                const std::int32_t width = s * (RandInt(64) + 192) / 256;
                const std::int32_t height = s * (RandInt(64) + 192) / 256;
                tear->Set(tear->x, tear->y, width, height, 0.2 * t);
            } else {
                // Clearing the reference along with the finish means later frames no longer look
                // for the tear.
                tear->Finish();
                stretch = {};
            }
        }
        FinishWhenEmpty();
    }
    return CAction::Update(map);
}

// --- the dark blast -------------------------------------------------------------------------------

CAction_DarkBurst::CAction_DarkBurst(const CAction& prototype, CMapMode& /*map*/) {
    InitActionFromPrototype(prototype);
}

bool CAction_DarkBurst::Update(CMapMode& map) {
    constexpr std::int32_t kBlast = 64;
    // How long each pouring mote takes to reach the target.
    constexpr std::int32_t kPourLength = 16;
    FaceTarget(map);
    if (frame >= 0 && frame < kBlast) {
        if (frame % 2 == 0) PlayActionSound(57);
        if (frame % 16 == 0) PlayActionSound(54);
        // The shake grows with the frame to about 30 pixels; the record of the
        // borrowed shake puts it back should the action go before the blast.
        const auto dx = static_cast<std::int32_t>((RandInt(33) - 16) * 0.03 * frame);
        const auto dy = static_cast<std::int32_t>((RandInt(33) - 16) * 0.03 * frame);
        SetShake(map, dx, dy);
    }
    if (frame >= 0 && frame < 48) {
        if (CBattleObj* target = GetActionTarget(*this, map)) {
            // The flow thickens from no motes on frame 0 to 94 on frame 47, 2256 in all. It stops
            // at 48 so that the last motes, 16 frames under way, are in before the blast at 64.
            for (std::int32_t i = 0; i < 2 * frame; ++i) {
                const std::int32_t radius = RandInt(256) * 800 / 256;
                effects.push_back(
                    std::make_unique<CSubConcentrateEffect>(target, radius, 28, kPourLength, 0xffffffff, 4));
            }
        }
    }
    if (frame == kBlast) {
        ResolveActionHit(*this, map, nullptr);
        // The last shake was set on frame 63 and nothing sets another, so the view has to be put
        // back here.
        SetShake(map, 0, 0);
    }
    if (frame >= kBlast && frame < kBlast + 24) {
        const std::uint32_t c = FadingColour(0x000000, frame - kBlast, 24);
        TintCorners(map, c, c, c, c);
    }
    if (frame >= 89) Finish();
    return CAction::Update(map);
}

// --- twilight ------------------------------------------------------------------------------------

CAction_Twilight::CAction_Twilight(const CAction& prototype, CMapMode& map)
    : CSpotLightAction(prototype, map, SpotLightParams{0x60808000, 0x40000000, false, 0}) {
    PlayActionSound(16);
}

bool CAction_Twilight::Update(CMapMode& map) {
    // Five shots per unit start at random points on a circle of 240 pixels. The lights, the tint,
    // the hit and the end remain with CSpotLightAction, so its Update must still run on this
    // frame.
    if (frame == 16) {
        ActionTargetList list{};
        const std::int32_t n = CollectEligibleTargets(*this, list);
        for (std::int32_t i = 0; i < n; ++i) {
            CBattleObj* unit = list[static_cast<std::size_t>(i)];
            double x = 0.0, y = 0.0;
            unit->GetDrawPosition(x, y);
            for (int shot = 0; shot < 5; ++shot) {
                const double a = RandomAngle();
                effects.push_back(std::make_unique<CShotEffect>(96, x + std::cos(a) * 240.0, y + std::sin(a) * 240.0,
                                                                unit, true, 2, 0xff606000, 0.0, 1.5));
            }
        }
    }
    return CSpotLightAction::Update(map);
}

// --- feathers ------------------------------------------------------------------------------------

CAction_AngelFeather::CAction_AngelFeather(const CAction& prototype, CMapMode& map)
    : CAction_FlashBox(prototype, map, 1.6) {
    // Feathers drift across about one view width sideways and one view height
    // down over their 96 frames: 8 to 16 pixels a frame across, 6 to 10 down.
    constexpr std::int32_t kFeatherLength = 48;
    const CBattleObj* target = GetActionTarget(*this, map);
    // Without a target or an actor, or when the actor targets itself, the feathers drift to the
    // right.
    const bool rightward = target == nullptr || target == actor || actor == nullptr || actor->x <= target->x;
    const double d = rightward ? 1.0 : -1.0;
    double ox = 0.0, oy = 0.0;
    map.GetViewOrigin(ox, oy);
    const double zoom = map.zoom > 0.0 ? map.zoom : 1.0;
    // At zoom 1 and drifting right, the starts lie from 1024 to 8 pixels left of the view;
    // drifting left mirrors them about its centre. Vertically they begin 768 to 6 pixels above the
    // top, so feathers enter from outside instead of appearing in sight.
    const double x0 = ox + 512.0 / zoom - 1536.0 * d;
    const double y0 = oy - 768.0;
    for (int i = 0; i < 32; ++i) {
        // Each draw gets its own statement because C++ leaves the evaluation order of function
        // arguments open; drawn inside the call, the same random sequence could give different
        // feathers.
        const std::int32_t across = RandInt(128);
        const std::int32_t down = RandInt(128);
        const std::int32_t speedX = RandInt(9) + 8;
        const std::int32_t speedY = RandInt(5) + 6;
        const std::int32_t spin = RandInt(21) - 10;
        const std::int32_t size = RandInt(11);
        effects.push_back(std::make_unique<CMoveEffect>(77, x0 + across * 8 * d, y0 + down * 6, 64, 64, 2, 0x40ffffff,
                                                        speedX * d, static_cast<double>(speedY), spin * 0.01,
                                                        0.5 + size * 0.1, kFeatherLength, true, true));
    }
}

}  // namespace qm
