/*
 * Checks the shooting, gathering and spreading actions: the update of their hit and finish, the
 * frames on which they make pictures, and the position and look of those pictures. Timing is
 * measured through the rig by counting hits in the map log and new entries in the effects list.
 * Positions are worked out from scripted draws, with the quiet record so that a hit takes none of
 * them. The last test goes through the family's maker and compares the fields built from rows of
 * literals.
 */
#include <gtest/gtest.h>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/generic/ShotActions.h"
#include "battle/effects/MoveEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/actions/GenericActionRig.h"
#include "support/ScriptedDraws.h"

namespace qm::test {
namespace {

using ShotActionsTest = GenericActionRig;

TEST_F(ShotActionsTest, EachScheduleResolvesOnceAndFinishesWhenItsPicturesAreGone) {
    // A shot lives 32 frames (gone on update 33), its burst 12 from frame 16
    // (gone on update 29); gathering particles arrive at 16 and go on update
    // 17; a spreading picture of length L goes on update L + 1.
    struct Case {
        const char* name;
        ActionMaker make;
        int hitUpdate, finishUpdate;
    };
    // A shot's burst starts on update 17 together with the hit and goes on 17 + 12 = 29, so the
    // shot itself, gone on 33, decides the finish on 34. Gathering is the other way round: its hit
    // waits for the list to be empty, so hit and finish share update 18, or update 1 when there
    // are no particles. The volley hits at frame 40 while shots are still leaving.
    const Case cases[] = {
        {"shot", Make<CShotAction>(ShotParams{17, 1, false, 0, 0xffffffff}), 17, 34},
        {"shot as a blow", Make<CShotAttack>(ShotAttackParams{0xffffffff, 0, 31}), 17, 34},
        {"spinning shot", Make<CSpinShotAction>(SpinShotParams{30, 3, 0.5}), 17, 34},
        // The last of 17 shots leaves at frame 45 (update 46) and goes on update 78.
        {"volley", Make<CMultiShotAction>(), 41, 79},
        {"gathering", Make<CConcentrateAction>(ConcentrateParams{28, 4, 80, 0, 0xff808080}), 18, 18},
        {"gathering of none", Make<CConcentrateAction>(ConcentrateParams{28, 0, 80, 0, 0xff808080}), 1, 1},
        {"gathering as a blow", Make<CConcentrateAttack>(), 18, 18},
        {"dark gathering", Make<CSubConcentrateAction>(SubConcentrateParams{4, 80}), 18, 18},
        {"dark gathering as a blow", Make<CSubConcentrateAttack>(SubConcentrateParams{4, 80}), 18, 18},
        {"spreading", Make<CSpreadAction>(SpreadParams{22, 24, 8.0, 2, 0xff208020, 64}), 0, 26},
        {"spreading as a blow (length 16)", Make<CSpreadAttack>(SpreadAttackParams{0xffffffff, 5.0}), 0, 18},
        // The last of 16 leaves at frame 30 (update 31) and goes on update 39.
        {"many spreading", Make<CMultiSpreadAction>(MultiSpreadParams{2, 24, 8, 3.0, 48, 16, 2, 0xff20ff20, 32}), 1, 40},
        {"many spreading, none", Make<CMultiSpreadAction>(MultiSpreadParams{2, 24, 8, 3.0, 48, 0, 2, 0xff20ff20, 32}),
         1, 1},
        {"spreading shadow", Make<CSubSpreadAction>(), 0, 26},
    };
    for (const Case& c : cases) {
        const Schedule s = RunSchedule(c.make);
        EXPECT_EQ(s.hits, 1) << c.name;
        EXPECT_EQ(s.hitUpdate, c.hitUpdate) << c.name;
        EXPECT_EQ(s.finishUpdate, c.finishUpdate) << c.name;
    }
}

TEST_F(ShotActionsTest, AVolleyFiresSeventeenShotsAndManySpreadingFollowsItsInterval) {
    auto prototype = Prototype();
    CMultiShotAction volley(*prototype, *map);
    // The constructor's shot gets its first update together with the one made at frame 0, so both
    // count as new there. Frames 3 to 45 in steps of 3 add fifteen more, which makes seventeen.
    std::vector<std::pair<int, int>> expected = {{0, 2}};  // the constructor's shot and frame 0's
    for (int f = 3; f <= 45; f += 3) expected.emplace_back(f, 1);
    // The limit of 100 updates lies well past the last spawn, so the comparison also shows that no
    // further shot follows.
    EXPECT_EQ(SpawnFrames(volley, 100), expected);

    CMultiSpreadAction spreading(*prototype, *map, {2, 24, 8, 3.0, 48, 16, 2, 0xff20ff20, 32});
    expected.clear();
    // Sixteen pictures at an interval of 2 leave at frames 0, 2 and so on up to 30.
    for (int f = 0; f <= 30; f += 2) expected.emplace_back(f, 1);
    EXPECT_EQ(SpawnFrames(spreading, 100), expected);
}

// The target falls after ten updates, before the shot arrives at frame 16. The hit must still
// come, and the burst must appear at the enemy's old 300 and not at 900, so the action has to keep
// the position it saw while the target stood.
TEST_F(ShotActionsTest, AShotAtATargetThatFallsBurstsWhereItWasLastSeen) {
    auto prototype = Prototype();
    CShotAction shot(*prototype, *map, {17, 1, false, 0, 0xffffffff});
    TakeHits();
    for (int u = 1; u <= 10; ++u) Step(shot);
    // Down at frame 10; its body is then moved off.
    enemy.active = 0;
    enemy.x = 900;
    for (int u = 11; u <= 16; ++u) Step(shot);
    EXPECT_EQ(TakeHits(), 0);
    Step(shot);  // frame 16
    EXPECT_EQ(TakeHits(), 1);
    const CAnimationEffect* burst = nullptr;
    for (const auto& effect : shot.effects)
        if (auto* a = dynamic_cast<const CAnimationEffect*>(effect.get())) burst = a;
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->x, 300);
    EXPECT_EQ(burst->y, 200);
}

// The wind-up starts in the constructor, before any update, and its counter is 32 because the pose
// has to last until the particles arrive. They go on update 17, and the strike comes on update 18,
// when the list is found empty.
TEST_F(ShotActionsTest, TheGatheringBlowHoldsItsWindUpAndStrikesOnArrival) {
    auto prototype = Prototype();
    CConcentrateAttack action(*prototype, *map);
    EXPECT_EQ(unit.poseFrame, 4);
    EXPECT_EQ(unit.animationCounter, 32);
    for (int u = 1; u <= 17; ++u) Step(action);
    EXPECT_EQ(unit.poseFrame, 4) << "the particles are still arriving";
    // Empties the log, so that the count at the end belongs to update 18 alone.
    TakeHits();
    Step(action);
    EXPECT_EQ(unit.poseFrame, 5);
    EXPECT_EQ(unit.animationCounter, 12);
    EXPECT_EQ(TakeHits(), 1);
}

// The distance is cut to a whole number, 79.69 to 79, before it is turned into a position. The
// flattened height is not cut afterwards: 79 x 2 / 3 stays 52.67, unlike the rising particles,
// which start on whole numbers.
TEST_F(ShotActionsTest, GatheringDrawsTheRingRadiusBeforeTheParticlesAngle) {
    auto prototype = Prototype(kQuietNumber);
    // Radius 128 x 80 / 256 = 40 at angle 0; 255 x 80 / 256 = 79 at a quarter turn.
    ScriptDraws({{128, 256}, {0, 512}, {255, 256}, {128, 512}});
    CConcentrateAction action(*prototype, *map, {28, 2, 80, 0, 0xff808080});
    ASSERT_EQ(action.effects.size(), 2u);
    EXPECT_EQ(action.effects[0]->x, 340);
    EXPECT_EQ(action.effects[0]->y, 200);
    EXPECT_NEAR(action.effects[1]->x, 300, 1e-9);
    EXPECT_NEAR(action.effects[1]->y, 200 + 79 * 2.0 / 3.0, 1e-9);
}

// The order is the reverse of the gathering's: angle first, then distance. The picture is made in
// the first update and not in the constructor, hence the Step before the list is read.
TEST_F(ShotActionsTest, ManySpreadingDrawsAngleThenDistanceRoundTheTarget) {
    auto prototype = Prototype(kQuietNumber);
    // Half a turn at 200 / 256 of 64 = 50: 50 left of the target.
    ScriptDraws({{256, 512}, {200, 256}});
    CMultiSpreadAction action(*prototype, *map, {1, 24, 16, 3.0, 64, 1, 2, 0xff20ff20, 32});
    Step(action);
    ASSERT_EQ(action.effects.size(), 1u);
    const auto& picture = dynamic_cast<const CSpreadEffect&>(*action.effects[0]);
    EXPECT_EQ(picture.x, 250);
    EXPECT_EQ(picture.y, 200);
    EXPECT_EQ(picture.cellWidth, 32);
    EXPECT_EQ(picture.flip, 2) << "the target stands right of the actor";
}

TEST_F(ShotActionsTest, TheMakerReadsEachRowInItsConstructorsOrder) {
    struct Case {
        const char* name;
        ActionClass cls;
        // The action number is part of the case because the maker's choice of constructor can
        // depend on it, as the row for 388 shows.
        std::int32_t number;
        ActionLiterals literals;
        std::int32_t cell, length;
        double scale;
        std::uint32_t colour;
        std::int32_t blend;
    };
    // The number of literals selects the form of the spreading action. Two literals are image and
    // colour, and the rest is filled in: cell 128, length 24, scale 4 and blend 2. A blow reads
    // its two as colour and scale instead. A literal of -1 becomes the colour 0xffffffff.
    const Case cases[] = {
        {"full form", ActionClass::SpreadAction, kQuietNumber, {5, {22, 24, 8, 2, static_cast<double>(0xff208020u)}},
         64, 24, 8.0, 0xff208020u, 2},
        {"short form", ActionClass::SpreadAction, kQuietNumber, {2, {108, -1}}, 128, 24, 4.0, 0xffffffffu, 2},
        {"blow", ActionClass::SpreadAttack, kQuietNumber, {2, {static_cast<double>(0xffff00ffu), 8}}, 64, 16, 8.0,
         0xffff00ffu, 2},
        // 388 is built by the spreading action's constructor (short form).
        {"blow built as spreading", ActionClass::SpreadAttack, 388, {2, {41, static_cast<double>(0xff808080u)}}, 128,
         24, 4.0, 0xff808080u, 2},
    };
    for (const Case& c : cases) {
        auto prototype = Prototype(c.number);
        auto action = MakeShotFamilyAction(c.cls, c.literals, *prototype, *map);
        ASSERT_NE(action, nullptr) << c.name;
        ASSERT_EQ(action->effects.size(), 1u) << c.name;
        const auto& picture = dynamic_cast<const CSpreadEffect&>(*action->effects[0]);
        EXPECT_EQ(picture.cellWidth, c.cell) << c.name;
        EXPECT_EQ(picture.length, c.length) << c.name;
        EXPECT_EQ(picture.finalScale, c.scale) << c.name;
        EXPECT_EQ(picture.colour, c.colour) << c.name;
        EXPECT_EQ(picture.blend, c.blend) << c.name;
        // The type follows the class that was asked for. Number 388 therefore still gives a
        // CSpreadAttack, although its picture has the values of the spreading action's short form.
        EXPECT_EQ(dynamic_cast<CSpreadAttack*>(action.get()) != nullptr, c.cls == ActionClass::SpreadAttack) << c.name;
    }

    auto prototype = Prototype(kQuietNumber);
    // Shot: shot image, impact image, turn, blend, colour.
    auto shot = MakeShotFamilyAction(ActionClass::ShotAction, {5, {26, 1, 1, 2, -1}}, *prototype, *map);
    ASSERT_NE(shot, nullptr);
    const auto& projectile = dynamic_cast<const CShotEffect&>(*shot->effects[0]);
    EXPECT_TRUE(projectile.turn);
    EXPECT_EQ(projectile.blend, 2);
    EXPECT_EQ(dynamic_cast<CShotAction&>(*shot).impactImage, 1);
    // Many spreading: interval, image, length, scale, radius, count, blend, colour, cell.
    auto many = MakeShotFamilyAction(ActionClass::MultiSpreadAction,
                                     {9, {2, 52, 8, 4, 256, 16, 0, static_cast<double>(0xffff8000u), 64}}, *prototype,
                                     *map);
    const auto& asMany = dynamic_cast<CMultiSpreadAction&>(*many);
    EXPECT_EQ(asMany.interval, 2);
    EXPECT_EQ(asMany.length, 8);
    EXPECT_EQ(asMany.radius, 256);
    EXPECT_EQ(asMany.count, 16);
    EXPECT_EQ(asMany.colour, 0xffff8000u);
    EXPECT_EQ(asMany.cellSize, 64);
    // A class of the other family gives null here too, even with an empty row.
    EXPECT_EQ(MakeShotFamilyAction(ActionClass::ParticleAction, {}, *prototype, *map), nullptr);
}

}  // namespace
}  // namespace qm::test
