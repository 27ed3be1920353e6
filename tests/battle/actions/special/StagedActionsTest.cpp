/*
 * Runs the staged battle actions one frame at a time and checks on which frame each makes its
 * effects, resolves its hit and finishes. A prototype CAction is built first, the class under test
 * is built from it and the map, and Step then advances it until endCountdown is no longer
 * negative. Hits show as new lines in the map's log, fresh effects as entries whose own frame is
 * 1. A step moves action.frame on, so the tests read the frame before stepping.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "battle/actions/special/FieldActions.h"
#include "battle/actions/special/PowerActions.h"
#include "battle/actions/special/StagedActions.h"
#include "battle/effects/ParticleEffects.h"
#include "battle/actions/special/StagedActionFixture.h"
#include "field/map/MapMode.h"
#include "platform/Random.h"
#include "support/ScriptedDraws.h"

namespace qm {
namespace {

class StagedActionsTest : public test::StagedActionFixture {};

// Both intervals share one timeline: bursts fall on multiples of the interval below frame 64,
// while the hit at 72 and the end at 104 do not move. With interval 8 that gives eight bursts, the
// last at 56, since 64 is already too late.
TEST_F(StagedActionsTest, CurseWordsBurstOnTheirIntervalHitAt72AndEndAt104) {
    struct Case {
        std::int32_t interval;
        std::vector<std::int32_t> burstFrames;
    };
    std::vector<std::int32_t> everyFrame;
    for (std::int32_t f = 0; f < 64; ++f) everyFrame.push_back(f);
    const Case cases[] = {{1, everyFrame}, {8, {0, 8, 16, 24, 32, 40, 48, 56}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        auto prototype = Prototype(232);
        CAction_CurseWord action(*prototype, *map, {c.interval, 48, 0xff406020});
        std::vector<std::int32_t> bursts;
        std::vector<std::int32_t> hits;
        std::array<std::uint32_t, 3> tints{};
        while (action.endCountdown < 0 && action.frame < 200) {
            const std::int32_t f = action.frame;
            const int before = HitLines();
            Step(action);
            // A burst: one large glyph and eight small ones.
            if (Fresh(action) > 0) {
                EXPECT_EQ(Fresh(action), 9) << "frame " << f;
                bursts.push_back(f);
            }
            if (HitLines() > before) hits.push_back(f);
            // Step clears the tint before each frame, so a value read here is what that one frame
            // laid down, not a sum over frames. Frame 10 gives 3 x 10 = 30, or 0x1e, in the top
            // byte; frame 40 would give 120 and is held at 96, or 0x60.
            if (f == 10) tints[0] = map->screenTint[0];
            if (f == 40) tints[1] = map->screenTint[3];
            if (f == 88) tints[2] = map->screenTint[2];
        }
        EXPECT_EQ(bursts, c.burstFrames);
        EXPECT_EQ(hits, std::vector<std::int32_t>{72});
        // The finishing step has already moved the counter on, so the frame it ran is one less
        // than action.frame.
        EXPECT_EQ(action.frame - 1, 104) << "Finish comes at frame 104";
        // Darkening by 3 a frame, held at 0x60, then fading: (104 - 88) x 255 / 32 = 127.
        EXPECT_EQ(tints, (std::array<std::uint32_t, 3>{0x1e000000, 0x60000000, 0x7f000000}));
    }
}

TEST_F(StagedActionsTest, TheRunicGlyphTakesOnePureChannelDoubledAndOpaque) {
    auto prototype = Prototype(301);
    CAction_A_Runic action(*prototype, *map);
    // Image 59 + 4, then the green channel.
    test::ScriptDraws({{4, 16}, {1, 3}});
    Step(action);
    ASSERT_FALSE(action.effects.empty());
    const auto* glyph = dynamic_cast<const CParticleEffect*>(action.effects.front().get());
    // Doubling carries the top bit of green into the lowest bit of red: 32 bits keep 0xfe01fe00,
    // and a top byte of 0xff makes that 0xff01fe00. The 01 in red is therefore expected.
    ASSERT_NE(glyph, nullptr);
    // 0xff00ff00 doubled is 0x1fe01fe00; kept to 32 bits and made opaque.
    EXPECT_EQ(glyph->colour, 0xff01fe00u);
    EXPECT_EQ(glyph->cellWidth, 320);
}

// Round the actor's tile (2, 3) squared distances below floor(r x r) count:
// below 25 for range 5, only the centre for range 1, nothing below 1.
TEST_F(StagedActionsTest, TheScorchedGroundMarksChip115WithinRangeAndStagesIt) {
    struct Case {
        const char* what;
        std::int32_t range;
        std::vector<std::array<std::int32_t, 2>> marked;
        bool noRange = false;  // an actor without a character has a range of 0
    };
    // Squared distances from (2, 3) are 0, 16, 25, 13, 25 and 4 in this order. For range 5 the two
    // cells at exactly 25 stay unmarked because the comparison is strict, and (0, 3) in column 0
    // is expected to stay unmarked too, although its 4 is below 25.
    const std::vector<std::array<std::int32_t, 2>> cells = {{2, 3}, {6, 3}, {7, 3}, {4, 6}, {5, 7}, {0, 3}};
    const Case cases[] = {{"range 5", 5, {{2, 3}, {6, 3}, {4, 6}}},
                          {"range 1: the centre alone", 1, {{2, 3}}},
                          {"range below 1", 0, {}, true}};
    CBattleObj bare;
    bare.x = unit.x;
    bare.y = unit.y;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::fill(map->tiles.begin(), map->tiles.end(), 0);
        for (const auto& [x, y] : cells) map->tiles[TileIndex(0, x, y)] = CAction_259::kSourceChip;
        // A neighbour at squared distance 1 with another chip: it must still be 114 afterwards,
        // which shows that the chip is tested as well as the distance.
        map->tiles[TileIndex(0, 3, 3)] = 114;
        // The record is set by hand instead of through Prototype, because Define fixes this level
        // value at 5 and the cases need their own range there.
        g_ComSkillTable[259].Set(259, 0, 0, "scorch", hit_kinds::kFieldEffect,
                                 {ComSkillLevelDef{0, 0, 0, 0, c.range, 0, 0, {}}});
        const auto prototype =
            std::make_unique<CAction>(*map, c.noRange ? &bare : &unit, 259, 1, kEnemySlot, false, false);
        CAction_259 action(*prototype, *map);
        const auto chips = [&] {
            std::vector<std::int32_t> out;
            for (const auto& [x, y] : cells) out.push_back(map->tiles[TileIndex(0, x, y)]);
            return out;
        };
        const auto expected = [&](std::int32_t chip) {
            std::vector<std::int32_t> out;
            for (const auto& cell : cells) {
                const bool hit = std::find(c.marked.begin(), c.marked.end(), cell) != c.marked.end();
                out.push_back(hit ? chip : CAction_259::kSourceChip);
            }
            return out;
        };
        const Run run = RunToFinish(action);
        EXPECT_TRUE(run.hits.empty()) << "it never resolves a hit";
        EXPECT_EQ(run.finish, 25);
        EXPECT_EQ(chips(), expected(3906));
        EXPECT_EQ(map->tiles[TileIndex(0, 3, 3)], 114);
        // The stages come at frames 1, 9 and 17.
        std::fill(map->tiles.begin(), map->tiles.end(), 0);
        for (const auto& [x, y] : cells) map->tiles[TileIndex(0, x, y)] = CAction_259::kSourceChip;
        // RunToFinish shows just the final chip, so a second action runs over restored tiles to
        // catch the stages between. Frame 8 is sampled beside 9 to prove that 3904 lasts until the
        // change to 3905.
        CAction_259 again(*prototype, *map);
        std::vector<std::vector<std::int32_t>> seen;
        for (std::int32_t f = 0; f <= 17; ++f) {
            Step(again);
            if (f == 1 || f == 8 || f == 9 || f == 17) seen.push_back(chips());
        }
        EXPECT_EQ(seen, (std::vector<std::vector<std::int32_t>>{expected(3904), expected(3904), expected(3905),
                                                                  expected(3906)}));
    }
}

TEST_F(StagedActionsTest, TheStatusCopyGoesInMapOrderWithSecondsRoundedUpButNotOntoItself) {
    // Statuses are written straight into the container, so RefreshStatusFlags has to follow. At 60
    // frames a second, 61 frames round up to 2 seconds and arrive as 120, while 600 are exactly 10
    // seconds and arrive unchanged.
    character.statuses.clear();
    character.statuses[32] = StatusEntry{61, 7, 0};   // 2 seconds
    character.statuses[33] = StatusEntry{600, 9, 0};  // 10 seconds
    character.RefreshStatusFlags();
    enemy.enemy.ClearStatuses();
    auto prototype = Prototype(138, kSpecialResult);
    CAction_138 action(*prototype, *map);
    const Run run = RunToFinish(action);
    EXPECT_EQ(run.hits, std::vector<std::int32_t>{24});
    EXPECT_EQ(run.finish, 24);
    ASSERT_TRUE(enemy.enemy.HasStatus(32));
    ASSERT_TRUE(enemy.enemy.HasStatus(33));
    EXPECT_EQ(enemy.enemy.FindStatus(32)->framesLeft, 120);
    EXPECT_EQ(enemy.enemy.FindStatus(33)->framesLeft, 600);
    // Actor and target are the same unit here, so nothing is to be copied and the call reports
    // false.
    EXPECT_FALSE(action.ApplySpecialResult(*map, unit, unit, 1));
}

TEST_F(StagedActionsTest, TheTripleBurstHitsWithItsLastBurstAndEndsWhenTheParticlesAreGone) {
    auto prototype = Prototype(323);
    CAction_323 action(*prototype, *map);
    std::vector<std::int32_t> bursts;
    const int before = HitLines();
    std::int32_t hitFrame = -1;
    while (action.endCountdown < 0 && action.frame < 200) {
        const std::int32_t f = action.frame;
        const int hits = HitLines();
        Step(action);
        if (Fresh(action) == 64) bursts.push_back(f);
        if (HitLines() > hits) hitFrame = f;
    }
    EXPECT_EQ(bursts, (std::vector<std::int32_t>{0, 12, 24}));
    EXPECT_EQ(hitFrame, 24);
    EXPECT_EQ(HitLines() - before, 1);
    // The loop also stops at frame 200, so a non-negative countdown is what tells a real end from
    // running into the limit.
    EXPECT_GE(action.endCountdown, 0) << "it ends once its particles are gone";
}

TEST_F(StagedActionsTest, TheTimeStopHoldsSixtyFramesAndGivesItBackWhenDeletedEarly) {
    struct Case {
        const char* what;
        int deleteAfter;  // steps; -1 runs it out
    };
    for (const Case& c : {Case{"run out", -1}, Case{"deleted at frame 30", 30}}) {
        SCOPED_TRACE(c.what);
        auto prototype = Prototype(472);
        auto action = std::make_unique<CAction_Timestop>(*prototype, *map);
        std::int32_t heldFrames = 0;
        for (int s = 0; s < 100 && action != nullptr; ++s) {
            // Deletion comes before the step, so steps 0 to 29 have run and 30 held frames are
            // counted. The loop must be left at once, as the code below reads through the action.
            if (s == c.deleteAfter) {
                action.reset();
                break;
            }
            Step(*action);
            if (map->timeStopAction == action.get()) {
                ++heldFrames;
                EXPECT_EQ(map->objectBlendWord, 0x1200u);
            }
            if (action->endCountdown >= 0) break;
        }
        // Run out, the action takes 61 steps: frames 0 to 59 hold the map, and frame 60 releases
        // it and finishes. Either way the pointer must be null again, or the map would keep
        // pointing at a finished or deleted action.
        EXPECT_EQ(heldFrames, c.deleteAfter < 0 ? 60 : 30);
        EXPECT_EQ(map->timeStopAction, nullptr);
        EXPECT_EQ(map->objectBlendWord, 0u);
        if (action != nullptr) { EXPECT_EQ(action->frame - 1, 60); }
    }
}

// When the hit lands: -1 stands for the constructor.
TEST_F(StagedActionsTest, EachClassResolvesItsHitOnceAtItsOwnMoment) {
    using Maker = std::function<std::unique_ptr<CAction>(const CAction&, CMapMode&)>;
    struct Case {
        std::int32_t number;
        Maker make;
        std::int32_t hitFrame;
    };
    const Case cases[] = {
        {214, [](const CAction& p, CMapMode& m) { return std::make_unique<CAction_214>(p, m); }, 31},
        {377, [](const CAction& p, CMapMode& m) { return std::make_unique<CAction_377>(p, m); }, -1},
        {472, [](const CAction& p, CMapMode& m) { return std::make_unique<CAction_Timestop>(p, m); }, -1},
        {468, [](const CAction& p, CMapMode& m) { return std::make_unique<CAction_SuperDispel>(p, m); }, 0},
        {478,
         [](const CAction& p, CMapMode& m) {
             return std::make_unique<CAction_Sanctuary>(p, m, SanctuaryParams{0xff000000, 0x21002});
         },
         0},
        {462,
         [](const CAction& p, CMapMode& m) {
             return std::make_unique<CAction_AngelPower>(p, m, AngelPowerParams{0xff2020ff, 2, 2});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        auto prototype = Prototype(c.number);
        const int before = HitLines();
        auto action = c.make(*prototype, *map);
        // One entry of -1 for each line the constructor logged; the hits of the run are appended
        // after it. Comparing the whole list with a single frame therefore also rules out a second
        // hit, for instance {-1, 0}.
        std::vector<std::int32_t> hits(static_cast<std::size_t>(HitLines() - before), -1);
        const Run run = RunToFinish(*action);
        hits.insert(hits.end(), run.hits.begin(), run.hits.end());
        EXPECT_EQ(hits, std::vector<std::int32_t>{c.hitFrame});
        EXPECT_GE(run.finish, 0) << "it ends by itself";
    }
}

// The sparks over the view: 256 / (frame + 64) a frame from frame 1 to 191,
// the flash's end at 64 not the action's; it ends once the last are gone.
TEST_F(StagedActionsTest, TheSecondMapsComingSparksUntil192AndEndsWithItsSparks) {
    auto prototype = Prototype(425);
    CAction_Babyron action(*prototype, *map, {235, false});
    EXPECT_TRUE(action.blockingEndsEarly);
    std::vector<std::pair<std::int32_t, int>> sparks;
    std::vector<std::int32_t> hits;
    std::int32_t finish = -1;
    while (action.endCountdown < 0 && action.frame < 400) {
        const std::int32_t f = action.frame;
        const int before = HitLines();
        Step(action);
        if (HitLines() > before) hits.push_back(f);
        // Integer division gives 256 / 65 = 3, 256 / 128 = 2, 256 / 191 = 1 and 256 / 255 = 1 at
        // the sampled frames. At 192 the quotient would still be 1 and at 0 it would be 4, so both
        // zeros come from the limits of the spark period.
        if (f == 0 || f == 1 || f == 64 || f == 127 || f == 191 || f == 192) sparks.emplace_back(f, Fresh(action));
        if (action.endCountdown >= 0) finish = f;
    }
    EXPECT_EQ(hits, std::vector<std::int32_t>{0});
    EXPECT_EQ(sparks, (std::vector<std::pair<std::int32_t, int>>{{0, 0}, {1, 3}, {64, 2}, {127, 1}, {191, 1}, {192, 0}}));
    EXPECT_GT(finish, 192);
    EXPECT_TRUE(action.effects.empty());
}

}  // namespace
}  // namespace qm
