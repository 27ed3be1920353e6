/*
 * Checks the particle actions at two levels: when they hit, finish, pose, spawn and sound, counted
 * in updates, and where their particles start and how they move, worked out from scripted random
 * draws. The timing tests run on the rig's hit-logging record or on its spawn counter. The draw
 * tests take the quiet record, whose hits draw nothing, and set their script before the action is
 * built, since several constructors already draw. Frames count from 0 and updates from 1, so
 * update u sees frame u - 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "battle/actions/ActionMakers.h"
#include "battle/actions/generic/ParticleActions.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/effects/PictureEffects.h"
#include "battle/effects/ScaleEffects.h"
#include "battle/actions/GenericActionRig.h"
#include "support/ScriptedDraws.h"
#include "support/SoundLibraryLog.h"

namespace qm::test {
namespace {

using ParticleActionsTest = GenericActionRig;
constexpr double kPi = std::numbers::pi;

TEST_F(ParticleActionsTest, EachScheduleResolvesOnceAndFinishesWhenItsPicturesAreGone) {
    // A particle of length L goes on update L + 1; the emptiness test of the
    // next update finishes the action (L + 2). Falling weapons live 24
    // frames, shoots 16.
    struct Case {
        // hitUpdate is 0 when the constructor itself resolves the hit, and finishUpdate is the
        // first update after which the end countdown is running.
        const char* name;
        ActionMaker make;
        int hitUpdate, finishUpdate;
    };
    // A picture made during an update also gets its first update there, so its length counts from
    // that update. Weapon rain of 12 spawns at frame 0 (update 1), its weapon goes on update 1 +
    // 24 = 25 and the action finishes on 26. Bamboo of 2 shoots up to frame 2 (update 3), so its
    // last shoot goes on update 3 + 16 = 19 and the finish is 20.
    const Case cases[] = {
        {"burst, hit at once", Make<CParticleAction>(ParticleParams{3, 8, 8, 2, 0xffffffff, true, 3.0, 0.0}), 0, 10},
        {"burst, hit at frame 0", Make<CParticleAction>(ParticleParams{3, 8, 8, 2, 0xffffffff, false, 3.0, 0.0}), 1,
         10},
        {"burst of none", Make<CParticleAction>(ParticleParams{0, 8, 8, 2, 0xffffffff, false, 3.0, 0.0}), 1, 1},
        {"burst as a blow", Make<CParticleAttack>(ParticleAttackParams{0xffffffff, 2, 8, 9, 2, 3.0, 0.0}), 1, 10},
        {"burst on each target (length 32)",
         Make<CEachObjParticleAction>(EachObjParticleParams{14, 2, 2, 0xffffffff, 6.0, 0.0}), 0, 34},
        {"spinning burst", Make<CSpinParticleAction>(SpinParticleParams{4, 80, 8, 2, 0xffffffff, 5.0, 0.0}), 0, 10},
        {"coloured spinning burst (length 32)", Make<CMCSpinParticleAction>(MCSpinParticleParams{4.0, 0.0}), 0, 34},
        {"rising particles", Make<CUpParticleAction>(UpParticleParams{3, 23, 8, 32, 2, 0xffffffff, 6.0}), 0, 10},
        // Spawns until frame 24 (update 25); that particle goes on update 49.
        {"breath", Make<CBreathAction>(BreathParams{18, 2, 120.0, 5.0, 2, 0xffffffff}), 0, 50},
        {"weapon rain of 12", Make<CWeaponRainAction>(WeaponRainParams{12, 79, 1, 128, 64, 0}), 12, 26},
        {"bamboo of 2", Make<CBambooAction>(BambooParams{37, 2, 1, 128, 3, 32}), 0, 20},
    };
    for (const Case& c : cases) {
        const Schedule s = RunSchedule(c.make);
        EXPECT_EQ(s.hits, 1) << c.name;
        // The hit count alone would not notice a hit that came in the wrong update, so the first
        // update with a hit is compared as well.
        EXPECT_EQ(s.hitUpdate, c.hitUpdate) << c.name;
        EXPECT_EQ(s.finishUpdate, c.finishUpdate) << c.name;
    }
}

TEST_F(ParticleActionsTest, AWeaponRainWithoutWeaponsStillLandsItsHit) {
    // Its list is empty from the start; it must not end before frame 11.
    const Schedule s = RunSchedule(Make<CWeaponRainAction>(WeaponRainParams{12, 79, 0, 128, 64, 0}));
    // With no weapon to wait for, hit and finish fall in the same update: frame 11 is update 12.
    // The same rain with one weapon a frame finishes on 26.
    EXPECT_EQ(s.hits, 1);
    EXPECT_EQ(s.hitUpdate, 12);
    EXPECT_EQ(s.finishUpdate, 12);
}

TEST_F(ParticleActionsTest, TheBlowsWindUpAtFrameZeroAndStrikeAtFrameSix) {
    // The first blow is given a length of 32, so its particles outlast the eight updates watched
    // here and cannot end the action before the strike.
    const ActionMaker blows[] = {
        Make<CParticleAttack>(ParticleAttackParams{0xffffffff, 2, 32, 9, 2, 3.0, 0.0}),
        Make<CSpinParticleAttack>(SpinParticleAttackParams{0xffffffff, 0, 32, 21, 4.0, 0.0}),
        [](const CAction& p, CMapMode& m) { return std::make_unique<CWeaponRainAttack>(p, m); },
        Make<CBambooAttack>(BambooAttackParams{96, 1}),
    };
    for (std::size_t i = 0; i < std::size(blows); ++i) {
        auto prototype = Prototype();
        // The blows share one unit. Without this reset the strike pose left by the previous blow
        // would still be there when the next one starts.
        unit.poseFrame = -1;
        auto action = blows[i](*prototype, *map);
        std::vector<std::pair<int, int>> poses;  // after updates 1 to 8
        for (int u = 1; u <= 8; ++u) {
            Step(*action);
            poses.emplace_back(unit.poseFrame, unit.animationCounter);
        }
        // Entry u is the state after update u, which sees frame u - 1. The seventh entry is
        // therefore frame 6, where the pose goes from 4 to 5 and the counter from 8 to 12. The
        // counter stands still in between because this loop updates the action only.
        const std::vector<std::pair<int, int>> expected = {{4, 8}, {4, 8}, {4, 8}, {4, 8},
                                                           {4, 8}, {4, 8}, {5, 12}, {5, 12}};
        EXPECT_EQ(poses, expected) << "blow " << i;
    }
}

// Each scripted pair is a result and the range it is drawn from. The speed is 12 x 128 / 256 = 6
// for the first particle and 12 x 64 / 256 = 3 for the second; in the direction draw 512 is a full
// turn, so 128 points straight down. Swapping the two draws would change both particles.
TEST_F(ParticleActionsTest, ABurstDrawsEachParticlesSpeedBeforeItsDirection) {
    auto prototype = Prototype(kQuietNumber);
    // Particle 1: half speed, direction 0; particle 2: a quarter, straight down.
    ScriptDraws({{128, 256}, {0, 512}, {64, 256}, {128, 512}});
    CParticleAction action(*prototype, *map, {2, 8, 24, 2, 0xff101040, true, 12.0, 0.0});
    ASSERT_EQ(action.effects.size(), 2u);
    // A dynamic_cast to a reference throws when the type is wrong, so the cast also checks which
    // kind of picture was made.
    const auto& first = dynamic_cast<const CParticleEffect&>(*action.effects[0]);
    const auto& second = dynamic_cast<const CParticleEffect&>(*action.effects[1]);
    EXPECT_DOUBLE_EQ(first.velocityX, 6.0);
    EXPECT_NEAR(first.velocityY, 0.0, 1e-9);
    EXPECT_EQ(first.x, 324);  // the enemy's 300, four steps of 6 out
    EXPECT_NEAR(second.velocityX, 0.0, 1e-9);
    EXPECT_NEAR(second.velocityY, 2.0, 1e-9);  // 3 flattened to two thirds
    EXPECT_EQ(first.length, 24);
    EXPECT_EQ(first.colour, 0xff101040u);
}

// Six draws make one particle: speed, three for the colour, direction and spin. The colour draws
// each pick one of three bytes, the first for 0x20, the second for 0x80 and the third for 0xff.
// Picks 0, 1, 2 give 0xffff8020, counted from the lowest byte; three picks of 1 leave 0xff in the
// middle byte and 0 in the others. The spin is 0.2 plus a thousandth of its draw, so 50 gives
// 0.25.
TEST_F(ParticleActionsTest, SpinningParticlesDrawSpeedColourDirectionThenSpin) {
    auto prototype = Prototype(kQuietNumber);
    std::vector<std::pair<int, int>> draws = {
        {255, 256}, {0, 3}, {1, 3}, {2, 3}, {0, 512}, {50, 100},   // red 0x20, green 0x80, blue 0xff; spin 0.25
        {0, 256},   {1, 3}, {1, 3}, {1, 3}, {0, 512}, {99, 100},   // all on green; spin 0.299
    };
    // The constructor makes its particles in one go, so the script must also hold six draws for
    // each one that the test does not look at.
    for (int i = 2; i < CMCSpinParticleAction::kCount; ++i)
        draws.insert(draws.end(), {{0, 256}, {0, 3}, {0, 3}, {0, 3}, {0, 512}, {0, 100}});
    ScriptDraws(draws);
    CMCSpinParticleAction action(*prototype, *map, {4.0, 0.0});
    ASSERT_EQ(action.effects.size(), 8u);
    const auto& first = dynamic_cast<const CSpinParticleEffect&>(*action.effects[0]);
    const auto& second = dynamic_cast<const CSpinParticleEffect&>(*action.effects[1]);
    EXPECT_EQ(first.colour, 0xffff8020u);
    EXPECT_EQ(second.colour, 0xff00ff00u);
    EXPECT_NEAR(first.spin, 0.25, 1e-12);
    EXPECT_NEAR(second.spin, 0.299, 1e-12);
    EXPECT_NEAR(first.velocityX, 4.0 * 255 / 256, 1e-9);
    EXPECT_EQ(first.length, 32);
    EXPECT_EQ(first.blend, 0);
}

// The speed share runs from a half to just under one, because 128 is added to a draw below 128.
// The distance likewise runs from a third of the radius to just under the whole, so no particle
// starts at the centre. The flattened 32 x 2 / 3 = 21.33 is cut to 21.
TEST_F(ParticleActionsTest, RisingParticlesStartOnAFlattenedRingAndRiseStraightUp) {
    auto prototype = Prototype(kQuietNumber);
    // Speed share (64 + 128) / 256 of 8 = 6; angle 0 then a quarter turn;
    // distance (128 + 128) x 48 / 384 = 32, flattened to 21 below.
    ScriptDraws({{64, 128}, {0, 512}, {128, 256}, {64, 128}, {128, 512}, {128, 256}});
    CUpParticleAction action(*prototype, *map, {2, 23, 24, 48, 2, 0xff808080, 8.0});
    ASSERT_EQ(action.effects.size(), 2u);
    const auto& right = dynamic_cast<const CParticleEffect&>(*action.effects[0]);
    const auto& below = dynamic_cast<const CParticleEffect&>(*action.effects[1]);
    EXPECT_EQ(right.x, 332);
    EXPECT_EQ(right.y, 200);
    EXPECT_EQ(below.x, 300);
    EXPECT_EQ(below.y, 221);
    EXPECT_EQ(right.velocityX, 0.0);
    EXPECT_DOUBLE_EQ(right.velocityY, -6.0);
    EXPECT_EQ(right.gravity, 0.0);
}

// The angle moves evenly from minus half the spread at frame 0 to plus half at frame 24. With 120
// degrees that is -60, 0 at frame 12, and 60.
TEST_F(ParticleActionsTest, BreathSweepsItsConeFromEdgeToEdgeAndWithoutSpreadFliesAlongTheLine) {
    // The enemy is straight right of the actor: the line is angle 0.
    struct Case {
        double spreadDegrees;
        int frame;
        double angle;
    };
    const Case cases[] = {{0, 0, 0}, {0, 12, 0}, {0, 24, 0}, {120, 0, -kPi / 3}, {120, 12, 0}, {120, 24, kPi / 3}};
    for (const Case& c : cases) {
        auto prototype = Prototype();
        CBreathAction action(*prototype, *map, {18, 3, c.spreadDegrees, 5.0, 2, 0xff208020});
        EXPECT_DOUBLE_EQ(action.speed, 10.0);  // a range of 5: 5 / 24 x 1.5 x 32
        // These updates cover the frames before the one under test; the single Step after the loop
        // runs frame c.frame itself.
        for (int u = 0; u < c.frame; ++u) Step(action);
        Step(action);
        int made = 0;  // the particles of this frame have had one update
        for (const auto& effect : action.effects) {
            if (effect->frame != 1) continue;
            ++made;
            const auto& p = dynamic_cast<const CParticleEffect&>(*effect);
            // The velocity keeps the true angle here. Flattened to two thirds as in the burst, a
            // line at 60 degrees would come out at about 49.
            EXPECT_NEAR(std::atan2(p.velocityY, p.velocityX), c.angle, 1e-9)
                << c.spreadDegrees << " degrees, frame " << c.frame;
            EXPECT_EQ(p.length, 24);
        }
        EXPECT_EQ(made, 3) << "three a frame";
    }
}

TEST_F(ParticleActionsTest, WeaponRainAndBambooSpawnOnlyInTheirWindowAndSoundOnTheirBeat) {
    test::SoundLibraryLog log{folder.Path() / "sound.log"};
    g_GameRecord.OptionWord(kSeVolumeWord) = 50;
    // Counts the log lines that name this sound number and then empties the log, so each call
    // covers the time since the last one. The character after the number belongs to the mark;
    // without it sound 5 would also match 50.
    auto plays = [&](int number) {
        const std::string mark = "GGSound_Play: Warning! サウンド番号" + std::to_string(number) + "は";
        int count = 0;
        for (const std::string& line : log.Lines()) count += line.find(mark) != std::string::npos ? 1 : 0;
        log.Clear();
        return count;
    };
    using Spawns = std::vector<std::pair<int, int>>;
    struct Case {
        const char* name;
        ActionMaker make;
        Spawns spawns;
        int sound, plays;
    };
    // The rain sounds only after its hit at frame 11 and before its duration is over, so a
    // duration of 12 leaves no frame for it. The bamboo's shoots include frame 6, the duration
    // itself, but its sounds do not: every third frame gives 0 and 3, hence two plays.
    const Case cases[] = {
        {"rain of 12", Make<CWeaponRainAction>(WeaponRainParams{12, 79, 2, 20, 64, 0}), {{0, 2}}, 20, 0},
        // Spawns until 24 - 12; sounds on 12, 16 and 20, after the hit and before the end.
        {"rain of 24", Make<CWeaponRainAction>(WeaponRainParams{24, 79, 1, 20, 64, 0}),
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}},
         20, 3},
        {"silent rain", Make<CWeaponRainAction>(WeaponRainParams{24, 79, 1, 128, 64, 0}), {}, 128, 0},
        // Bamboo of 6 every 3 frames: shoots at 0 to 6, sounds at 0 and 3.
        {"bamboo of 6", Make<CBambooAction>(BambooParams{37, 6, 1, 5, 3, 32}),
         {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}}, 5, 2},
        {"silent bamboo", Make<CBambooAction>(BambooParams{37, 6, 1, 200, 3, 32}), {}, 200, 0},
    };
    for (const Case& c : cases) {
        auto prototype = Prototype();
        auto action = c.make(*prototype, *map);
        // Empties the log of whatever was written up to here, so the count below covers the
        // updates only.
        plays(c.sound);
        const Spawns spawns = SpawnFrames(*action, 40);
        // An empty list in the table means that the spawns are not compared, not that none are
        // expected.
        if (!c.spawns.empty()) {
            EXPECT_EQ(spawns, c.spawns) << c.name;
        }
        EXPECT_EQ(plays(c.sound), c.plays) << c.name;
    }
}

TEST_F(ParticleActionsTest, WeaponsFallOntoTheTargetsGroundAndShootsStandBelowTheRing) {
    // Both actions spawn in their first update rather than in the constructor, so each needs one
    // Step before its list holds a picture. The draws come as angle, then distance.
    auto prototype = Prototype(kQuietNumber);
    enemy.height = 40;  // drawn 40 higher; the rain keeps to the ground
    // A quarter turn at half the radius of 96: 48 out, flattened to 32.
    ScriptDraws({{128, 512}, {256, 512}});
    CWeaponRainAction rain(*prototype, *map, {12, 79, 1, 128, 96, 0});
    Step(rain);
    ASSERT_EQ(rain.effects.size(), 1u);
    const auto& weapon = dynamic_cast<const CWeaponRainEffect&>(*rain.effects[0]);
    EXPECT_NEAR(weapon.x, 300, 1e-6);
    // It lands on 232: it starts 12 falls of 16 above and has fallen once.
    EXPECT_NEAR(weapon.y, 232 - 192 + 16, 1e-6);

    ScriptDraws({{0, 512}, {512 - 1, 512}});
    // A duration of 0 still gives one shoot, since the spawn window includes its last frame. The
    // enemy's height of 40 does not move it either: it stands 24 below the 200 of the ground.
    CBambooAction bamboo(*prototype, *map, {37, 0, 1, 128, 1, 64});
    Step(bamboo);
    ASSERT_EQ(bamboo.effects.size(), 1u);
    EXPECT_EQ(bamboo.effects[0]->x, 300 + 63);  // 511 x 64 / 512
    EXPECT_EQ(bamboo.effects[0]->y, 200 + 24);
}

// The first number of a row is its count of literals, the rest are doubles. A 32-bit colour fits a
// double exactly, so it comes back unchanged. The values within a row mostly differ, so that two
// literals read in the wrong order show up in the fields.
TEST_F(ParticleActionsTest, TheMakerReadsTheLiteralsInTheConstructorsOrder) {
    auto prototype = Prototype(kQuietNumber);
    // A blow row: colour, blend, length, image, count, speed, gravity.
    const ActionLiterals blowRow{7, {static_cast<double>(0xffff2020u), 2, 8, 9, 16, 24.0, 0.0}};
    auto blow = MakeParticleFamilyAction(ActionClass::ParticleAttack, blowRow, *prototype, *map);
    ASSERT_NE(dynamic_cast<CParticleAttack*>(blow.get()), nullptr);
    ASSERT_EQ(blow->effects.size(), 16u);
    const auto& particle = dynamic_cast<const CParticleEffect&>(*blow->effects[0]);
    EXPECT_EQ(particle.colour, 0xffff2020u);
    EXPECT_EQ(particle.blend, 2);
    EXPECT_EQ(particle.length, 8);

    // Weapon rain: duration, image, per frame, sound, radius, blend.
    const ActionLiterals rainRow{6, {16, 79, 1, 128, 64, 0}};
    auto rain = MakeParticleFamilyAction(ActionClass::WeaponRainAction, rainRow, *prototype, *map);
    const auto* asRain = dynamic_cast<CWeaponRainAction*>(rain.get());
    ASSERT_NE(asRain, nullptr);
    EXPECT_EQ(asRain->duration, 16);
    EXPECT_EQ(asRain->image, 79);
    EXPECT_EQ(asRain->sound, 128);
    EXPECT_EQ(asRain->radius, 64);
    // Bamboo: image, duration, per frame, sound, interval, radius.
    const ActionLiterals bambooRow{6, {25, 5, 1, 17, 2, 48}};
    auto bamboo = MakeParticleFamilyAction(ActionClass::BambooAction, bambooRow, *prototype, *map);
    const auto* asBamboo = dynamic_cast<CBambooAction*>(bamboo.get());
    ASSERT_NE(asBamboo, nullptr);
    EXPECT_EQ(asBamboo->duration, 5);
    EXPECT_EQ(asBamboo->soundInterval, 2);
    EXPECT_EQ(asBamboo->radius, 48);

    // The maker answers a class outside its family with null instead of building something close
    // to it, so a caller has to test the result.
    EXPECT_EQ(MakeParticleFamilyAction(ActionClass::ShotAction, blowRow, *prototype, *map), nullptr)
        << "another family's class";
}

}  // namespace
}  // namespace qm::test
