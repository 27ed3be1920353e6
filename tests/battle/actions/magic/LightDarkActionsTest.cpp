/*
 * Checks the light and dark magic actions by their timing: the frame of the hit, the sounds around
 * it, the tint and the length of the run. Make builds an action from its first recipe level, and
 * Step or Run then records a frame per update. Several tests also compare the random draws of a
 * frame, which pins down how many particles it made. The column test puts its own party members
 * into the shared map and game record, and restores the map's table before it ends.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/magic/LightDarkActions.h"
#include "battle/actions/magic/MagicActionRig.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/TrailEffects.h"
#include "field/units/PlayerObj.h"
#include "game/character/PlayerCharacter.h"

namespace qm::test {
namespace {

class LightDarkActionsTest : public MagicActionRig {
protected:
    // User and slot are left open so that an enemy can act on the party, or a unit on no slot at
    // all (-1). The prototype is gone once this returns, so the action must not refer back to it.
    std::unique_ptr<CAction> Make(std::int32_t number, CBattleObj& user, std::int32_t slot) {
        const auto prototype = Prototype(number, user, slot);
        const ActionRecipeLevel& row = ActionRecipeFor(number).levels[0];
        return MakeMagicAction2(row.cls, row.literals, *prototype, *map);
    }
    std::unique_ptr<CAction> Make(std::int32_t number) { return Make(number, unit, kEnemySlot); }
    // The tint holds a colour for each corner, and an even tint needs them all to match.
    static void ExpectTint(const ActionFrame& f, std::uint32_t colour) {
        for (std::uint32_t corner : f.tint) EXPECT_EQ(corner, colour) << "frame " << f.frame;
    }
};

TEST_F(LightDarkActionsTest, StreaksFromTheTargetsOwnSpotStillMeetOnItAt48AndTheActionEndsAt80) {
    // The actor stands where the target does: no direction to leap from.
    enemy.x = unit.x;
    enemy.y = unit.y;
    DefineRecord(246);
    auto action = Make(246);
    ASSERT_EQ(action->effects.size(), 16u);
    double tx = 0.0, ty = 0.0;
    enemy.GetDrawPosition(tx, ty);
    // The first 48 steps, frames 0 to 47, are taken by hand to stop just before the hit frame and
    // look at the heads.
    std::vector<ActionFrame> frames;
    for (int f = 0; f < 48; ++f) frames.push_back(Step(*action));
    // Steered every frame, each head lands on the target in the last step
    // (two frames out the velocity becomes half the way left).
    for (const auto& effect : action->effects) {
        // With 10 pixels left two frames out, the last two steps cover 5 and 5, so the tolerance
        // only has to absorb rounding.
        EXPECT_NEAR(effect->x, tx, 1e-6);
        EXPECT_NEAR(effect->y, ty, 1e-6);
    }
    // Run continues the same action, and its frames are appended so that the checks below cover
    // the whole life of it.
    const auto rest = Run(*action);
    frames.insert(frames.end(), rest.begin(), rest.end());
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{48});
    EXPECT_EQ(SoundFrames(frames, 24), (std::vector<std::int32_t>{52, 56}));
    EXPECT_EQ(frames.size(), 81u + 8u) << "finished at 80, a countdown of 8";
}

TEST_F(LightDarkActionsTest, TheColumnSwallowsEachPartyMemberItHitsButOnlyHurtsAnEnemy) {
    // Two party members side by side, both inside the column's area.
    const char* names[] = {"Bea", "Cid"};
    CPlayerObj players[2];
    // The table only points at its units. The players live on this function's stack, so the old
    // entries are kept and put back at the end; otherwise the map would be left pointing at
    // destroyed units.
    CMoveObj* saved[2] = {map->unitTable[0], map->unitTable[1]};
    for (int i = 0; i < 2; ++i) {
        CPlayerCharacter& member = g_GameRecord.party[static_cast<std::size_t>(i)];
        member.inUse = 1;
        member.name = names[i];
        players[i].Setup(i, 1);
        // The members stand at x 264 and 296, so one column reaches both although only the first
        // is aimed at.
        players[i].x = 264.0 + 32 * i;
        players[i].y = 96.0;
        member.hp.Set(50);
        map->unitTable[static_cast<std::size_t>(i)] = &players[i];
    }

    struct Case {
        const char* name;
        CBattleObj* actor;
        std::int32_t slot;
        CBattleObj* target;
        bool swallowed;
    };
    // The enemy's case runs first and expects the enemy to be still active afterwards, since it is
    // the actor of the second case. Slot 0 there is players[0].
    const Case cases[] = {{"an enemy", &unit, kEnemySlot, &enemy, false},
                          {"party members", &enemy, 0, &players[0], true}};
    for (const Case& c : cases) {
        DefineRecord(207, kFieldEffect | kSpecialResult, 3);
        auto action = Make(207, *c.actor, c.slot);
        const auto frames = Run(*action);
        EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{40}) << c.name;
        EXPECT_EQ(SoundFrames(frames, 8), (std::vector<std::int32_t>{0, 8, 16, 24})) << c.name;
        // Each frame holds its own log lines, so they are gathered over the whole run. The
        // expected order is the order of the party slots.
        std::vector<std::string> lines;
        for (const ActionFrame& f : frames)
            for (const std::string& line : f.log)
                if (line.find("次元の狭間") != std::string::npos) lines.push_back(line);
        const std::vector<std::string> expected =
            c.swallowed
                ? std::vector<std::string>{"Bea が次元の狭間に飲み込まれた...", "Cid が次元の狭間に飲み込まれた..."}
                : std::vector<std::string>{};
        EXPECT_EQ(lines, expected) << c.name;
        // Sound 29 goes with the swallowing, once for each member, and must not play for the
        // enemy.
        EXPECT_EQ(SoundFrames(frames, 29).size(), c.swallowed ? 2u : 0u) << c.name;
        EXPECT_EQ(c.target->active, c.swallowed ? 0 : 1) << c.name;
        // Full white with the column, falling by 255/16 a frame.
        ExpectTint(frames[40], 0xffffffff);
        // Eight frames after the hit 8 x 255/16 = 127.5 is gone and 127, or 0x7f, is left. By
        // frame 57 more than 16 frames have passed, so the tint is clear.
        ExpectTint(frames[48], 0x7fffffff);
        ExpectTint(frames[57], 0);
    }
    // The unit's active flag and the record's inUse are separate, and a swallowed member must lose
    // both.
    EXPECT_EQ(g_GameRecord.party[0].inUse, 0) << "the members left the party";
    EXPECT_EQ(g_GameRecord.party[1].inUse, 0);
    map->unitTable[0] = saved[0];
    map->unitTable[1] = saved[1];
}

TEST_F(LightDarkActionsTest, TheColumnAimedAtAnEmptySlotSoundsItsFourWavesWithoutLightsAndStillRises) {
    DefineRecord(207, kFieldEffect | kSpecialResult, 3);
    auto action = Make(207, unit, -1);
    const auto frames = Run(*action);
    // The sound frames, and the hit frame below, must be the same as in the aimed runs above: a
    // missing target takes away the lights but not the timing.
    EXPECT_EQ(SoundFrames(frames, 8), (std::vector<std::int32_t>{0, 8, 16, 24}));
    for (std::size_t f = 0; f < 40; ++f)
        EXPECT_EQ(frames.at(f).effects, 0u) << "no light gathers onto nothing, frame " << f;
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{40});
    EXPECT_EQ(frames.at(40).effects, 16u) << "the column's sixteen trails";
    EXPECT_FALSE(frames.back().running);
}

TEST_F(LightDarkActionsTest, PillarsBurstEveryEighthFrameSkipping48ThenADoubleOneOnTheTargetAt56) {
    DefineRecord(423);
    auto action = Make(423);
    const auto frames = Run(*action);
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{56});
    // Sound 51 belongs to the bursts at random points. It is missing at 48, where no burst comes,
    // and at 56, where the burst is on the target.
    EXPECT_EQ(SoundFrames(frames, 51), (std::vector<std::int32_t>{0, 8, 16, 24, 32, 40}));
    // frame: draws (a random point, then a speed and a direction per
    // particle), effects added (particles, the light, the rings at 56).
    const struct {
        // Frame 0 takes 2 + 64 = 66 draws. Frame 56 takes 128 for its 64 particles and none for a
        // point, because the target gives the place.
        std::int32_t frame;
        int draws;
        std::size_t added;
    } bursts[] = {{0, 2 + 32 * 2, 33}, {40, 2 + 32 * 2, 33}, {48, 0, 0}, {56, 64 * 2, 4 + 64 + 1}};
    for (const auto& b : bursts) {
        const auto i = static_cast<std::size_t>(b.frame);
        EXPECT_EQ(frames[i].draws, b.draws) << b.frame;
        // With nothing added the number of effects can only hold or fall, so frame 48 is compared
        // with frame 47.
        if (b.added == 0) {
            EXPECT_LE(frames[i].effects, frames[i - 1].effects) << b.frame;
        }
    }
    EXPECT_GE(frames.size(), 89u) << "no end before frame 88";
    ExpectTint(frames[22], 0x60000000);
}

TEST_F(LightDarkActionsTest, DarknessGathersEverFasterThenTheTearHitsAt48) {
    DefineRecord(208);
    auto action = Make(208);
    const auto frames = Run(*action);
    // Periods 17 at frame 0, 10 at 20, 7 at 28, 5 at 35, 3 at 42, 2 at 44, 1 from 46.
    EXPECT_EQ(SoundFrames(frames, 38), (std::vector<std::int32_t>{0, 20, 28, 35, 42, 44, 46, 47}));
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{48});
    ExpectTint(frames[48], 0xffffffff);
    // The tear trembles by two draws a frame while it is open, 48 to 79.
    EXPECT_EQ(frames[48].draws, 2);
    // Frames 79 and 80 mark the edge: the tear draws for 32 frames and then stops.
    EXPECT_EQ(frames[79].draws, 2);
    EXPECT_EQ(frames[80].draws, 0);
}

TEST_F(LightDarkActionsTest, TheBlastGivesTheShakeBackWhenDeletedEarlyAndAtItsHit) {
    DefineRecord(297);
    {
        // The shake is kept in the map, not in the action, so an action deleted at frame 40, long
        // before its hit, has to clear it or the map would go on shaking without it.
        auto action = Make(297);
        for (int f = 0; f < 40; ++f) Step(*action);
        // One axis may happen to be 0, so either is enough. Without this check the zeros below
        // would prove nothing.
        ASSERT_TRUE(map->shakeX != 0 || map->shakeY != 0) << "shaking by frame 39";
        action.reset();  // the map clears its actions before the blast
        EXPECT_EQ(map->shakeX, 0);
        EXPECT_EQ(map->shakeY, 0);
    }
    auto action = Make(297);
    const auto frames = Run(*action);
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{64});
    // The action still exists here, so it is the run that cleared the shake and not the
    // destructor.
    EXPECT_EQ(map->shakeX, 0);
    EXPECT_EQ(map->shakeY, 0);
    // The shake's two draws, then a radius and a ring point per pouring mote
    // (2 x frame of them to frame 47).
    EXPECT_EQ(frames[10].draws, 2 + 20 * 2);
    // Frame 47 pours 2 x 47 = 94 motes, which makes 190 draws with the shake. At 48 the pouring is
    // over and only the shake draws; at the hit that has stopped too.
    EXPECT_EQ(frames[47].draws, 2 + 94 * 2);
    EXPECT_EQ(frames[48].draws, 2);
    EXPECT_EQ(frames[64].draws, 0);
    EXPECT_EQ(SoundFrames(frames, 54), (std::vector<std::int32_t>{0, 16, 32, 48}));
    EXPECT_EQ(SoundFrames(frames, 57).size(), 32u);
    ExpectTint(frames[64], 0xff000000);
    // Twelve frames after the hit half of the black is gone, 127 of 255 being left.
    ExpectTint(frames[76], 0x7f000000);
    EXPECT_EQ(frames.size(), 90u + 8u) << "finished at 89, a countdown of 8";
}

TEST_F(LightDarkActionsTest, TwilightDimsTheScreenAndSendsFiveShotsIntoEachTargetAt16) {
    PlaceSecondEnemy();
    DefineRecord(330, kFieldEffect, 3);
    auto action = Make(330);
    EXPECT_EQ(TakeSounds(), std::vector<int>{16});
    EXPECT_EQ(action->effects.size(), 2u) << "a light on each eligible unit";
    std::vector<ActionFrame> frames;
    // The loop includes frame 16, so its last entry is the frame that fires the shots.
    for (int f = 0; f <= 16; ++f) frames.push_back(Step(*action));
    EXPECT_EQ(frames[16].draws, 2 * 5);
    // Two targets with five shots each add 10 effects to the 2 lights, which are still alive. The
    // 10 draws come to one a shot.
    EXPECT_EQ(frames[16].effects, 2u + 10u);
    const auto rest = Run(*action);
    frames.insert(frames.end(), rest.begin(), rest.end());
    // The hit comes 16 frames after the shots are sent, in one frame for both targets.
    EXPECT_EQ(HitFrames(frames), std::vector<std::int32_t>{32});
    ExpectTint(frames[12], 0x40000000);
}

TEST_F(LightDarkActionsTest, FeathersFallFromBesideAndAboveTheViewWithTheBand) {
    DefineRecord(252);
    auto action = Make(252);
    EXPECT_EQ(TakeHits(), 1) << "the band's hit comes at once";
    // The band and the 32 feathers are made in the constructor. No step is run in this test, so
    // the positions below are the starting ones.
    ASSERT_EQ(action->effects.size(), 1u + 32u);
    double ox = 0.0, oy = 0.0;
    map->GetViewOrigin(ox, oy);
    // The target stands right of the actor: the feathers start left of the
    // view (from 1024 pixels out) and drift right and down.
    for (std::size_t i = 1; i < action->effects.size(); ++i) {
        // Entry 0 is the band, so the feathers begin at index 1.
        auto* feather = dynamic_cast<CMoveEffect*>(action->effects[i].get());
        ASSERT_NE(feather, nullptr);
        EXPECT_LT(feather->x, ox);
        EXPECT_GE(feather->x, ox + 512.0 - 1536.0);
        EXPECT_LT(feather->y, oy);
        EXPECT_GT(feather->velocityX, 0.0);
        EXPECT_GT(feather->velocityY, 0.0);
    }
}

}  // namespace
}  // namespace qm::test
