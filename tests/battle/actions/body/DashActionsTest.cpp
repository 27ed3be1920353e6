/*
 * Runs the dash, grapple and dance actions frame by frame against the fixture's actor and enemy,
 * and checks where the actor stands, in which frames hits resolve and what is given back at the
 * end. A test builds its action from a prototype and steps it, mostly through CheckFrames for
 * positions and HitFrames for blows. The frame number is read before the step, so an expectation
 * for frame f describes the state after f has run. Actor, enemy and map are shared by the actions
 * of one test, so a second run needs the actor on its starting spot again. Some tests delete an
 * action half way, where the destructor has to release what it holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "BodyActionFixture.h"
#include "battle/actions/ActionMakers.h"
#include "battle/actions/body/DashActions.h"
#include "battle/effects/MoveEffects.h"
#include "field/map/MapMode.h"
#include "field/units/PlayerObj.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

using DashActionsTest = BodyActionFixture;

// One expected state of the actor once `frame` has run. Rows must rise in frame, because
// CheckFrames compares one row at a time and does not go back.
struct Expect {
    std::int32_t frame;
    double x, height;
    std::int32_t pose;  // -1: not checked
};

// Runs the action and checks the actor after the frames named.
void CheckFrames(DashActionsTest* t, CAction& action, const CBattleObj& actor, std::span<const Expect> table,
                 const std::function<bool(CAction&)>& step) {
    std::size_t next = 0;
    // A row whose frame has already gone by cannot match any more: the loop then steps on until
    // the action ends, and the assertion below fails. That assertion returns from this helper
    // alone; the calling test carries on with its later checks.
    while (next < table.size()) {
        const std::int32_t f = action.frame;
        ASSERT_TRUE(step(action)) << "ended before frame " << table[next].frame;
        if (f != table[next].frame) continue;
        EXPECT_NEAR(actor.x, table[next].x, 1e-9) << "frame " << f;
        EXPECT_NEAR(actor.extraHeight, table[next].height, 1e-9) << "frame " << f;
        if (table[next].pose >= 0) { EXPECT_EQ(actor.poseFrame, table[next].pose) << "frame " << f; }
        ++next;
    }
    (void)t;
}

TEST_F(DashActionsTest, TheLeapingStrikeLandsItsOneBlowAtTwentyAndLeapsHome) {
    // 160 pixels in 20 steps, 80 high at step 10; home in 10 steps of an arc of 50.
    auto prototype = Prototype(122);
    CAction_122 action(*prototype, *map, {20, 16, 10, 4});
    EXPECT_EQ(unit.poseFrame, 4);
    // Frame 0 already takes a step, so frame 10 has taken 11 steps of 8 pixels: 64 + 88 = 152.
    // Step s of the leap home falls on frame 36 + s, where 36 is 20 + 16 of the parameters. Step 1
    // covers 160 / 9, one of nine shares left, at a height of 2 x (25 - 16) = 18. Step 5 is the
    // top at 2 x 25 = 50, and step 10 lands at frame 46.
    const Expect table[] = {{0, 72, 0, -1},       {10, 152, 80, -1},  {20, 224, 0, 5}, {30, 224, 0, -1},
                            {37, 224 - 160.0 / 9, 18, 3}, {41, 64 + 160.0 * 4 / 9, 50, 3}, {46, 64, 0, 1}};
    CheckFrames(this, action, unit, table, [&](CAction& a) { return Step(a); });
    // The blows need a fresh action, since CheckFrames has already taken the first one as far as
    // frame 46.
    CAction_122 again(*prototype, *map, {20, 16, 10, 4});
    unit.x = kActorX;
    EXPECT_EQ(HitFrames(again), (std::vector<std::int32_t>{20}));
}

TEST_F(DashActionsTest, TheSecondDashHopsOnTheSpotAndStrikesAgainAtItsTop) {
    auto prototype = Prototype(295);
    CAction_295 action(*prototype, *map, {20, 30, 10, 10});
    // The hop fits 0.6 x (121 - (11 - s)²) with s counted from frame 20: s 5 gives 0.6 x (121 -
    // 36) = 51, s 11 the top of 72.6 in frame 31, where the second blow falls, and s 22 is back at
    // 0 in frame 42. The landing at home comes at 20 + 30 + 10 = 60.
    const Expect table[] = {{20, 224, 0, -1}, {25, 224, 51.0, -1}, {31, 224, 72.6, 5}, {42, 224, 0, -1},
                            {60, 64, 0, 1}};
    CheckFrames(this, action, unit, table, [&](CAction& a) { return Step(a); });
    unit.x = kActorX;
    CAction_295 again(*prototype, *map, {20, 30, 10, 10});
    EXPECT_EQ(HitFrames(again), (std::vector<std::int32_t>{20, 31}));
}

TEST_F(DashActionsTest, TheChargeEndsOnTheTargetAtThirtyFourAndStays) {
    auto prototype = Prototype(300);
    CAction_300 action(*prototype, *map);
    // After frame f < 34 the actor has 160 x (33 - f) / 34 pixels left.
    const Expect table[] = {{16, 144, 0, 5}, {33, 224, 0, 5}, {34, 224, 0, -1}, {45, 224, 0, -1}};
    CheckFrames(this, action, unit, table, [&](CAction& a) { return Step(a); });
    // This action leaves the actor on the enemy. Without the reset the second run would start at
    // 224, and the last check could not tell a dash from standing still.
    unit.x = kActorX;
    CAction_300 again(*prototype, *map);
    EXPECT_EQ(HitFrames(again), (std::vector<std::int32_t>{34}));
    EXPECT_EQ(unit.x, kEnemyX);
}

TEST_F(DashActionsTest, AnEmptyTargetSlotLeavesTheDashOnTheActorsSpotAndStillResolves) {
    // Hits resolved by the constructor are kept apart from those of the frames: CAction_58 strikes
    // while it is being built, before HitFrames takes its first count, so its list of frames is
    // empty.
    const struct {
        const char* name;
        std::function<std::unique_ptr<CAction>(const CAction&)> make;
        int hitsWhenBuilt;
        std::vector<std::int32_t> hitFrames;
    } cases[] = {
        {"122", [&](const CAction& p) { return std::make_unique<CAction_122>(p, *map, Dash122Params{20, 16, 10, 4}); },
         0, {20}},
        {"58", [&](const CAction& p) { return std::make_unique<CAction_58>(p, *map, NormalParams{3, 0xffffffff, 2}); },
         1, {}},
        {"grapple",
         [&](const CAction& p) { return std::make_unique<CAction_Submission>(p, *map, SubmissionParams{0xffff0080}); },
         0, {16}},
    };
    for (const auto& c : cases) {
        // All three cases can share the record of 122, because the class built from the prototype
        // decides the movement, while the record supplies the hit line that is counted.
        auto prototype = Prototype(122, 1, 60);  // slot 60 holds nobody
        const int before = HitLines();
        auto action = c.make(*prototype);
        EXPECT_EQ(HitLines() - before, c.hitsWhenBuilt) << c.name;
        EXPECT_EQ(HitFrames(*action), c.hitFrames) << c.name;
        EXPECT_EQ(unit.x, kActorX) << c.name;
        EXPECT_EQ(unit.y, kRowY) << c.name;
    }
}

TEST_F(DashActionsTest, TheDashAfterTheBlowStrikesWhenBuiltThenDashesWaitsOnTheTargetAndLeapsHome) {
    auto prototype = Prototype(58);
    CAction_58 action(*prototype, *map, {3, 0xffffffff, 2});
    EXPECT_EQ(HitLines(), 1) << "the blow comes before the dash";
    EXPECT_EQ(unit.poseFrame, 5);
    EXPECT_EQ(unit.animationCounter, 16);
    // 160 pixels in 8 equal steps; home in 8 steps of 160 / 7 from step 1 on,
    // an arc of 14, 24, 30, 32 over the first four.
    const Expect table[] = {{0, 84, 0, -1},   {3, 144, 0, -1},           {8, 224, 0, -1},
                            {24, 224, 0, -1}, {25, 224 - 160.0 / 7, 14, 3}, {28, 224 - 4 * 160.0 / 7, 32, 3},
                            {32, 64, 0, 1}};
    // The dash takes 8 frames and the wait 16, so the leap home is at step f - 24: frame 25 is
    // step 1, frame 28 the top at step 4 and frame 32 the landing at step 8.
    CheckFrames(this, action, unit, table, [&](CAction& a) { return Step(a); });
    EXPECT_EQ(HitLines(), 1);
    // A negative countdown means the action still runs, which is what Step looks at to choose the
    // class's Update or the base one. Landing in frame 32 does not end the action; the next frame
    // does.
    EXPECT_EQ(action.endCountdown, -1);
    Step(action);
    EXPECT_EQ(action.endCountdown, 7) << "finished at frame 33 (8), one frame counted";
}

TEST_F(DashActionsTest, TheGrappleHitsAtSixteenShakingTheTargetTwoPixelsEitherSideThenPutsItBack) {
    auto prototype = Prototype(318);
    CAction_Submission action(*prototype, *map, {0xffff0080});
    ASSERT_EQ(action.effects.size(), 24u);
    EXPECT_EQ(unit.poseFrame, 4);
    // The enemy column fits a shake that changes side every two frames: 2 pixels right when frame
    // % 4 is 2 or 3, left when it is 0 or 1. So 10 and 11 give 226, while 12 and 16 give 222. In
    // frame 8 the enemy is still at rest, and in frame 25, the first step home, it is back on
    // exactly 224.
    const struct {
        std::int32_t frame;
        double actorX, enemyX;
        std::int32_t pose;
    } table[] = {{3, 144, 224, 4},   {8, 224, 224, 5},  {9, 224, 222, 5},
                 {10, 224, 226, 5},  {11, 224, 226, 5}, {12, 224, 222, 5},
                 {16, 224, 222, 5},  {19, 224, 226, 5}, {24, 224, 222, 5},
                 {25, 224 - 160.0 / 7, 224, 3}, {32, 64, 224, 1}};
    std::vector<std::int32_t> hits;
    std::size_t next = 0;
    while (next < std::size(table)) {
        const std::int32_t f = action.frame;
        const int before = HitLines();
        ASSERT_TRUE(Step(action));
        // Hits are collected before the table is consulted, so a blow in a frame without a row
        // would show up as well.
        if (HitLines() > before) hits.push_back(f);
        if (f != table[next].frame) continue;
        EXPECT_NEAR(unit.x, table[next].actorX, 1e-9) << "frame " << f;
        EXPECT_EQ(enemy.x, table[next].enemyX) << "frame " << f;
        EXPECT_EQ(enemy.y, kRowY) << "frame " << f;
        EXPECT_EQ(unit.poseFrame, table[next].pose) << "frame " << f;
        ++next;
    }
    EXPECT_EQ(hits, (std::vector<std::int32_t>{16}));

    // Let go of mid-shake (a map clear), the target still stands where it was gripped.
    unit.x = kActorX;
    auto early = std::make_unique<CAction_Submission>(*prototype, *map, SubmissionParams{0xffff0080});
    // Ten steps, frames 0 to 9, so the last one run is the first frame that moves the enemy.
    for (int f = 0; f <= 9; ++f) Step(*early);
    ASSERT_EQ(enemy.x, 222.0);
    // The destructor has to undo the offset: with the action gone, no later frame would bring the
    // enemy back from 222.
    early.reset();
    EXPECT_EQ(enemy.x, kEnemyX);
}

TEST_F(DashActionsTest, TheMakerBuildsTheDashesOnTheBlowAndTheGrappleFromTheirRows) {
    // 58 and its kin: white and additive; the grapple's gathering in its colour.
    const struct {
        std::int32_t number;
        std::uint32_t colour;
        std::int32_t blend;
    } blows[] = {{58, 0xffffffff, 2}, {189, 0xffffffff, 2}, {219, 0xffffffff, 2}, {341, 0xffffffff, 2}};
    for (const auto& c : blows) {
        auto prototype = Prototype(c.number);
        const ActionRecipe& recipe = ActionRecipeFor(c.number);
        // Class and literals both come from the recipe's first level, so this follows the way from
        // table row to constructor arguments. No step is run, so the effects examined below are
        // those made while building.
        auto action = MakeBodyAction(recipe.levels[0].cls, recipe.levels[0].literals, *prototype, *map);
        ASSERT_NE(dynamic_cast<CAction_58*>(action.get()), nullptr) << c.number;
        ASSERT_EQ(action->effects.size(), 1u) << c.number;
        const auto* picture = dynamic_cast<const CTextureEffect*>(action->effects[0].get());
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->colour, c.colour) << c.number;
        EXPECT_EQ(picture->blend, c.blend) << c.number;
    }
    const struct {
        std::int32_t number;
        std::uint32_t colour;
    } grapples[] = {{318, 0xffff0080}, {319, 0xffff8000}, {328, 0xff0000ff}};
    for (const auto& c : grapples) {
        auto prototype = Prototype(c.number);
        const ActionRecipe& recipe = ActionRecipeFor(c.number);
        auto action = MakeBodyAction(recipe.levels[0].cls, recipe.levels[0].literals, *prototype, *map);
        ASSERT_NE(dynamic_cast<CAction_Submission*>(action.get()), nullptr) << c.number;
        ASSERT_EQ(action->effects.size(), 24u) << c.number;
        const auto* particle = dynamic_cast<const CConcentrateEffect*>(action->effects[0].get());
        ASSERT_NE(particle, nullptr);
        EXPECT_EQ(particle->colour, c.colour) << c.number;
        EXPECT_EQ(particle->blend, 0) << c.number;
    }
}

TEST_F(DashActionsTest, TheSwordDanceHopsThroughItsOriginStrikingOncePerHopThenGoesHome) {
    auto prototype = Prototype(271);
    // The hops are measured from where the enemy is drawn, not from its x and y, so the expected
    // places start from this position.
    double enemyDrawX = 0.0, enemyDrawY = 0.0;
    enemy.GetDrawPosition(enemyDrawX, enemyDrawY);
    {
        // Hop 1: 90 degrees and 0 + 64 pixels, drawn angle first.
        ScriptDraws({{90, 360}, {0, 64}});
        CAction_SwordDance action(*prototype, *map, {4});
        Step(action);  // frame 0: the strike, then a full distance before the origin
        EXPECT_NEAR(unit.x, enemyDrawX, 1e-9);
        EXPECT_NEAR(unit.y, enemyDrawY - 64.0, 1e-9);
        EXPECT_EQ(unit.direction, 1);
        // The actor goes from 64 pixels above the origin in frame 0 to the origin itself in frame
        // 4, an average of 16 pixels a frame.
        for (int f = 1; f <= 4; ++f) Step(action);
        EXPECT_NEAR(unit.y, enemyDrawY, 1e-9) << "through the origin at phase 4";
        EXPECT_EQ(unit.poseFrame, 5);
    }
    unit.x = kActorX;
    unit.y = kRowY;
    CAction_SwordDance dance(*prototype, *map, {4});
    // Four hops of 8 frames, each striking in its first frame, give 0, 8, 16 and 24.
    EXPECT_EQ(HitFrames(dance), (std::vector<std::int32_t>{0, 8, 16, 24}));
    EXPECT_EQ(unit.x, kActorX);
    EXPECT_EQ(unit.y, kRowY);

    // A hit that names no unit keeps the origin where it was: the actor's spot.
    enemy.active = 0;
    ScriptDraws({{0, 360}, {0, 64}});
    CAction_SwordDance alone(*prototype, *map, {4});
    // A hop passes its origin at phase 4, so the actor's place after frames 0 to 4 shows which
    // origin was used. An enemy that is not active must not become the origin.
    for (int f = 0; f <= 4; ++f) Step(alone);
    EXPECT_NEAR(unit.x, kActorX, 1e-9);
    EXPECT_NEAR(unit.y, kRowY, 1e-9);
}

TEST_F(DashActionsTest, TheBloodDanceHopsMoreTheNearerTheActorIsToDeath) {
    auto prototype = Prototype(302);
    // The counts fit 1 + (100 - HP) / 10 in whole numbers, held between 1 and 10. HP 50 gives 1 +
    // 5 = 6 and HP 1 gives 1 + 9 = 10; HP 0 would give 11 and is cut to 10, and HP 150 would fall
    // below 1 and is raised to it. The count is fixed while building, as no step is run here.
    const struct {
        std::int32_t hp, hops;
    } cases[] = {{100, 1}, {50, 6}, {1, 10}, {0, 10}, {150, 1}};
    for (const auto& c : cases) {
        character.hp.Set(c.hp);
        CAction_BloodDance action(*prototype, *map);
        EXPECT_EQ(action.hopCount, c.hops) << "HP " << c.hp;
    }
    character.hp.Set(100);
    CAction_BloodDance once(*prototype, *map);
    EXPECT_EQ(HitFrames(once), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(unit.x, kActorX) << "home after its one hop";
}

TEST_F(DashActionsTest, TheWhirlTakesThirteenPlacesInStoppedTimeThenResolvesThirteenTimesAndLetsTimeGo) {
    auto prototype = Prototype(303);
    CAction_303 action(*prototype, *map);
    EXPECT_EQ(map->timeStopAction, &action);
    const double kDeg = 3.14159265358979323846 / 180.0;
    // Place k is taken at frame 3 x k on a circle of 64 pixels round the enemy, at k x 360 / 13
    // whole degrees less 90. The division drops its fraction, so k 3 stands at 83 - 90 = -7
    // degrees and k 6 at 166 - 90 = 76. As y grows downwards, -90 is above the enemy.
    const struct {
        std::int32_t frame;
        double x, y;
    } places[] = {{0, 224, 32},                                                 // k 0: straight above
                  {9, 224 + 64 * std::cos(-7 * kDeg), 96 + 64 * std::sin(-7 * kDeg)},  // k 3: 1080 / 13 = 83
                  {18, 224 + 64 * std::cos(76 * kDeg), 96 + 64 * std::sin(76 * kDeg)}};  // k 6: 166
    std::vector<std::int32_t> hits;
    for (const auto& p : places) {
        while (action.frame < p.frame) Step(action);
        Step(action);
        EXPECT_NEAR(unit.x, p.x, 1e-9) << p.frame;
        EXPECT_NEAR(unit.y, p.y, 1e-9) << p.frame;
        EXPECT_EQ(map->timeStopAction, &action);
        EXPECT_EQ(map->objectBlendWord, CAction_303::kWhirlBlend);
    }
    while (action.frame < 39) Step(action);
    EXPECT_EQ(HitLines(), 0);
    // Thirteen places of three frames fill frames 0 to 38, so frame 39 is the first one after
    // them. The blows, the return to the starting spot and the release of time stop and blend all
    // happen within this single step.
    Step(action);
    EXPECT_EQ(HitLines(), 13) << "all in frame 39";
    EXPECT_EQ(unit.x, kActorX);
    EXPECT_EQ(map->timeStopAction, nullptr);
    EXPECT_EQ(map->objectBlendWord, 0u);
}

TEST_F(DashActionsTest, DeletedMidWayTheWhirlGivesBackTheTimeStopAndBlend) {
    auto prototype = Prototype(303);
    auto action = std::make_unique<CAction_303>(*prototype, *map);
    for (int f = 0; f < 20; ++f) Step(*action);
    ASSERT_EQ(map->objectBlendWord, CAction_303::kWhirlBlend);
    // The last frame run is 19, well before frame 39 where the action lets go by itself, so the
    // destructor has to clear both. A pointer left in timeStopAction would point at a deleted
    // action.
    action.reset();
    EXPECT_EQ(map->timeStopAction, nullptr);
    EXPECT_EQ(map->objectBlendWord, 0u);
}

TEST_F(DashActionsTest, ADashOrDanceDeletedMidWayNeverLeavesItsActorHeld) {
    // Declared ahead of the actions so that it outlives them: deleting an action still has to
    // clear the flag on this actor.
    CPlayerObj member;
    member.character = &character;
    member.x = kActorX;
    member.y = kRowY;
    const struct {
        const char* name;
        std::function<std::unique_ptr<CAction>(const CAction&)> make;
    } cases[] = {
        {"122", [&](const CAction& p) { return std::make_unique<CAction_122>(p, *map, Dash122Params{20, 16, 10, 4}); }},
        {"295", [&](const CAction& p) { return std::make_unique<CAction_295>(p, *map, Dash122Params{20, 30, 10, 10}); }},
        {"sword dance", [&](const CAction& p) { return std::make_unique<CAction_SwordDance>(p, *map, SwordDanceParams{4}); }},
        {"blood dance", [&](const CAction& p) { return std::make_unique<CAction_BloodDance>(p, *map); }},
        {"58", [&](const CAction& p) { return std::make_unique<CAction_58>(p, *map, NormalParams{3, 0xffffffff, 2}); }},
        {"grapple",
         [&](const CAction& p) { return std::make_unique<CAction_Submission>(p, *map, SubmissionParams{0xffff0080}); }},
    };
    for (const auto& c : cases) {
        auto prototype = Prototype(122, 1, kEnemySlot, &member);
        // After 5 frames every case still holds its actor. After 40 frames, 122 is on its leap
        // home and 295 is coming down from its second hop, but 58 and the grapple landed in frame
        // 32. That is why the hold itself is checked for the short run alone, while the release is
        // checked for both.
        for (const int frames : {5, 40}) {
            auto action = c.make(*prototype);
            for (int f = 0; f < frames; ++f) Step(*action);
            if (frames == 5) { EXPECT_EQ(member.secondFlag, 1) << c.name << " holds its actor"; }
            action.reset();
            EXPECT_EQ(member.secondFlag, 0) << c.name << " deleted after " << frames << " frames";
        }
    }
}

}  // namespace
}  // namespace qm::test
