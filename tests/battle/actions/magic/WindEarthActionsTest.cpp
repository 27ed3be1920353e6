/*
 * Checks the wind and earth actions against their frame schedules and the geometry of what they
 * launch. The schedule test runs the actions to their end through a wrapper that notes the hit
 * frames, while the others build the class directly, run a few frames and look into its effect
 * list. The record is defined before the prototype and the action are made. Run picks up at the
 * frame where the last call stopped, so calls of 16 and 1 together cover frames 0 to 16.
 */
#include <gtest/gtest.h>

#include <functional>

#include "battle/actions/magic/WindEarthActions.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/effects/TrailEffects.h"
#include "battle/actions/magic/MagicActionFixture.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

class WindEarthActionsTest : public MagicActionTest {
protected:
    // An action under test with its hit frames.
    struct Made {
        // Owns the object that `hits` points into, so the two have to stay together: the pointer
        // goes stale once the action is destroyed.
        std::unique_ptr<CAction> action;
        const std::vector<std::int32_t>* hits;
    };
    template <class A, class... Args>
    static Made Make(Args&&... args) {
        auto action = std::make_unique<Counted<A>>(std::forward<Args>(args)...);
        // The result holds the action as a plain CAction, which hides hitFrames, so the address is
        // taken while the full type is known. Moving the unique_ptr does not move the object, and
        // the address stays good.
        const auto* hits = &action->hitFrames;
        return {std::move(action), hits};
    }
};

TEST_F(WindEarthActionsTest, SchedulesHitSoundAndEndAtTheirFrames) {
    // `sound` is the one number whose frames are compared. `noEndBefore` is the earliest finish
    // accepted: the last bamboo spear starts at 16 and lasts 16 frames, 16 + 16 = 32, hence 33.
    struct Case {
        const char* name;
        std::int32_t number;
        std::function<Made(const CAction&, CMapMode&)> make;
        std::vector<int> hits;
        int sound;
        std::vector<int> soundFrames;
        int noEndBefore;
    };
    const Case cases[] = {
        {"gusts", 96,
         [](const CAction& p, CMapMode&) {
             // The one constructor here that takes its numbers from the recipe's literals and not
             // the map; the lambda accepts the map all the same, so that the cases share one
             // signature.
             return Make<CAction_BM_Wind1>(p, Wind1Params::From(ActionRecipeFor(96).levels[0].literals));
         },
         {24}, 26, {0, 7, 14, 21}, 0},
        {"streaks and cuts", 100, [](const CAction& p, CMapMode& m) { return Make<CAction_BM_Wind2>(p, m); }, {38}, 24,
         Every(34, 62, 4), 0},
        {"tornadoes", 104, [](const CAction& p, CMapMode& m) { return Make<CAction_BM_Wind3>(p, m); }, {64}, 24,
         Every(66, 94, 4), 0},
        // Spears from frame 0 to 16 (lasting 16 frames each), sound every
        // 6 frames below 16; the hit at 16, never while the action is made.
        {"bamboo: the hit at 16 only", 97, [](const CAction& p, CMapMode& m) { return Make<CAction_BM_Earth1>(p, m); },
         {16}, 17, {0, 6, 12}, 33},
        {"stones: only the first landing hits", 101,
         [](const CAction& p, CMapMode& m) { return Make<CAction_BM_Earth2>(p, m); }, {52}, 48, {52, 56, 60, 64}, 0},
        {"rocks: the last lands with the hit", 105,
         [](const CAction& p, CMapMode& m) { return Make<CAction_BM_Earth3>(p, m); }, {66}, 48, Every(24, 66, 6), 96},
    };
    for (const Case& c : cases) {
        Define(c.number);
        auto prototype = Prototype(c.number);
        Made made = c.make(*prototype, *map);
        // 400 is a ceiling for an action that fails to end; the check on lastFrame reports that
        // case.
        const RunTrace trace = Run(*made.action, 400);
        // Whole lists are compared, so a surplus hit fails as well: the stones sound at 52, 56, 60
        // and 64 but may hit at 52 alone.
        EXPECT_EQ(*made.hits, c.hits) << c.name;
        EXPECT_EQ(trace.Sounds(c.sound), c.soundFrames) << c.name;
        EXPECT_GE(trace.finishFrame, c.noEndBefore) << c.name;
        EXPECT_NE(trace.lastFrame, -1) << c.name << " ends";
    }
}

// With the hit one large spear grows 16 pixels below the target's feet.
TEST_F(WindEarthActionsTest, BambooSpearsRaiseOneLargeSpearWithTheHit) {
    Define(97);
    auto prototype = Prototype(97);
    CAction_BM_Earth1 action(*prototype, *map);
    // Tells the large spear from the rest by its final scale, which is 1.0 for the others. It
    // searches afresh on each call, because a run may delete effects and leave older pointers
    // dangling.
    const auto large = [&] {
        std::vector<const CBambooEffect*> found;
        for (const auto& effect : action.effects)
            if (const auto* spear = dynamic_cast<const CBambooEffect*>(effect.get()); spear && spear->finalScale != 1.0)
                found.push_back(spear);
        return found;
    };
    // Frames 0 to 15; the single frame run next is 16, the hit's.
    Run(action, 16);
    EXPECT_TRUE(large().empty());
    Run(action, 1);
    const auto spears = large();
    ASSERT_EQ(spears.size(), 1u);
    EXPECT_EQ(spears[0]->finalScale, 3.0);
    EXPECT_EQ(spears[0]->x, 300);
    // The target's feet are at 200, and 200 + 16 = 216.
    EXPECT_EQ(spears[0]->y, 216);
    EXPECT_EQ(spears[0]->length, 8);
}

TEST_F(WindEarthActionsTest, GustsOf96AreThreeAdditiveAFrameAnd335FiveOpaque) {
    struct Case {
        std::int32_t number;
        std::size_t perFrame;
        std::int32_t blend;
    };
    for (const Case c : {Case{96, 3, 2}, Case{335, 5, 0}}) {
        Define(c.number);
        auto prototype = Prototype(c.number);
        CAction_BM_Wind1 action(*prototype, Wind1Params::From(ActionRecipeFor(c.number).levels[0].literals));
        // Copied after the action is made, so the count covers the one frame alone: five draws a
        // gust, 15 for 96 and 25 for 335.
        const DsfmtState before = g_GlobalInput.random;
        Run(action, 1);
        EXPECT_EQ(DrawsSince(before), static_cast<int>(5 * c.perFrame)) << c.number;
        ASSERT_EQ(action.effects.size(), c.perFrame) << c.number;
        for (const auto& effect : action.effects)
            EXPECT_EQ(dynamic_cast<CAccelarateEffect&>(*effect).blend, c.blend) << c.number;
    }
}

// Right of the actor the blow travels right: streaks start 256 pixels left,
// tornadoes move right, rocks come from the upper left. At the same x or to
// the left all of it is mirrored. Draws are scripted to the middle of their
// ranges except the streak's, which shows x is drawn first.
TEST_F(WindEarthActionsTest, TheBlowTravelsTowardTheTargetsSideAndMirrorsOtherwise) {
    struct Case {
        const char* name;
        double enemyX;
        double d;
    };
    for (const Case c : {Case{"right", 300, 1}, Case{"same x", 100, -1}, Case{"left", 20, -1}}) {
        enemy.x = c.enemyX;
        double tx = 0, ty = 0;
        // Read after enemy.x changes. Tornadoes and rocks are measured from this draw position,
        // the streaks from the raw x and y.
        enemy.GetDrawPosition(tx, ty);

        Define(100);
        auto streakPrototype = Prototype(100);
        CAction_BM_Wind2 streaks(*streakPrototype, *map);
        // 0 of 160 gives 0 - 80 = -80 and 319 of 320 gives 319 - 160 = 159, so draws taken in the
        // other order would land elsewhere. With the enemy at 300 the streak stands at 300 - 80 -
        // 256 + 16 = -20 after its first move.
        ScriptDraws({{0, 160}, {319, 320}});
        Run(streaks, 1);
        auto& streak = dynamic_cast<CMoveEffect&>(*streaks.effects.at(0));
        EXPECT_EQ(streak.velocityX, 16 * c.d) << c.name;
        // Started at (x - 80 - 256d, y + 159) and moved once.
        EXPECT_EQ(streak.x, enemy.x - 80 - 256 * c.d + 16 * c.d) << c.name;
        EXPECT_EQ(streak.y, enemy.y + 159) << c.name;

        Define(104);
        auto tornadoPrototype = Prototype(104);
        CAction_BM_Wind3 tornadoes(*tornadoPrototype, *map);
        // Two sets of three draws; 32 is the middle of 0 to 64.
        ScriptDraws({{32, 65}, {32, 65}, {0, 360}, {32, 65}, {32, 65}, {0, 360}});
        Run(tornadoes, 1);
        auto& tornado = dynamic_cast<CTornadeEffect&>(*tornadoes.effects.at(0));
        EXPECT_EQ(tornado.centreX, tx - 128 * c.d) << c.name;
        EXPECT_EQ(tornado.centreY, ty + 80) << c.name;

        Define(105);
        auto rockPrototype = Prototype(105);
        CAction_BM_Earth3 rocks(*rockPrototype, *map);
        ScriptDraws({{128, 256}, {128, 256}});
        Run(rocks, 1);
        auto& rock = dynamic_cast<CMoveEffect&>(*rocks.effects.at(0));
        // At 50 a frame the 1200 pixels take 24 frames, which agrees with the first landing sound
        // at 24 in the schedule above.
        EXPECT_EQ(rock.velocityX, 50 * c.d) << c.name;
        EXPECT_EQ(rock.x, tx - 1200 * c.d + 50 * c.d) << c.name;
        EXPECT_EQ(rock.y, ty - 1200 + 50) << c.name;
    }
}

}  // namespace
}  // namespace qm::test
