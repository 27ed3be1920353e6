/*
 * Builds generic actions from a prototype and checks on which frame each one hits, poses the
 * acting unit and starts its end countdown. Hits are read from the enemy's HP: the skill set up in
 * the fixture takes 12 a time, and RunToTheEnd turns the differences into counts. The HP has to
 * stand at 50 when an action is built, because some classes hit in their constructor, before
 * RunToTheEnd is entered. Further tests cover an empty target list, a fading screen tint, the
 * special result and a runner that starts sub-actions of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "battle/actions/generic/PlainActions.h"
#include "game/catalogue/ComSkillData.h"
#include "support/BattleUnitFixture.h"

namespace qm {
namespace {

constexpr std::int32_t kNumber = 3;
// Both markers are negative so that neither can be mistaken for a real frame, and they differ so
// that a hit during construction is not taken for no hit at all.
constexpr std::int32_t kNoHit = -2;
constexpr std::int32_t kInConstructor = -1;

class PlainActionsTest : public test::BattleUnitFixture {
protected:
    PlainActionsTest() {
        // Strength x 100 % without spread: 12 off the enemy per hit.
        const ComSkillLevelDef one{0, 0, 0, 0, 5, 0, 0, {100, 0x40100, 0, 0, -1}};
        g_ComSkillTable[kNumber].Set(kNumber, 0x101, 0, "hit", 0x1, {one});
        // The damage follows from this value, and RunToTheEnd divides by the same 12, so the two
        // must change together.
        character.strength.Set(12);
    }
    // Makes the base action that the concrete classes are built from. The slot chooses whom it
    // aims at; an empty slot leaves nobody to hit.
    std::unique_ptr<CAction> Prototype(std::int32_t slot) {
        return std::make_unique<CAction>(*map, &unit, kNumber, 1, slot, false, false);
    }
    // Runs the action as the map does; the frame of the hit (kInConstructor
    // when it came before the first update), and the frame whose update
    // started the end countdown.
    struct Run {
        std::int32_t hitFrame = kNoHit;
        std::int32_t hits = 0;
        // Stays -1 if the countdown never starts within the loop's limit.
        std::int32_t finishFrame = -1;
        std::vector<std::pair<std::int32_t, std::int32_t>> poses;  // (frame, pose) as set
    };
    Run RunToTheEnd(CAction& action) {
        Run run;
        std::int32_t hp = enemy.GetHP();
        // Any loss at this point happened in the constructor: 38 HP left gives (50 - 38) / 12 = 1
        // hit.
        if (hp != 50) {
            run.hitFrame = kInConstructor;
            run.hits = (50 - hp) / 12;
        }
        for (int guard = 0; guard < 200; ++guard) {
            const std::int32_t frame = action.frame;
            // Read before the update, since the update may itself start the countdown.
            const bool running = action.endCountdown < 0;
            // A marker no pose uses, so that setting a pose is noticed even when it equals the one
            // already shown.
            unit.poseFrame = -1;
            // The qualified call bypasses the class's own override: once the countdown runs, only
            // the base update is due.
            const bool alive = running ? action.Update(*map) : action.CAction::Update(*map);
            if (unit.poseFrame >= 0) run.poses.emplace_back(frame, unit.poseFrame);
            if (enemy.GetHP() != hp) {
                run.hits += (hp - enemy.GetHP()) / 12;
                // Keeps the first hit's frame, while the count above goes on adding up later ones.
                if (run.hitFrame == kNoHit) run.hitFrame = frame;
                hp = enemy.GetHP();
            }
            // Running before and counting down after means that this very update finished the
            // action.
            if (running && action.endCountdown >= 0) run.finishFrame = frame;
            if (!alive) break;
        }
        return run;
    }
};

TEST_F(PlainActionsTest, EachClassResolvesOnceAtItsFrameAndPosesOnSchedule) {
    using Make = std::function<std::unique_ptr<CAction>(const CAction&, CMapMode&)>;
    struct Case {
        const char* what;
        Make make;
        std::int32_t hitFrame;
        std::vector<std::pair<std::int32_t, std::int32_t>> poses;
    };
    const std::vector<Case> cases = {
        {"normal", [](const CAction& p, CMapMode& m) { return std::make_unique<CNormalAction>(p, m, NormalParams{5, 0xff4040ff, 2}); },
         kInConstructor, {}},
        {"normal attack", [](const CAction& p, CMapMode& m) { return std::make_unique<CNormalAttack>(p, m, NormalAttackParams{0}); },
         kInConstructor, {{0, 4}, {6, 5}}},
        {"addition", [](const CAction& p, CMapMode& m) { return std::make_unique<CAdditionAction>(p, m, AdditionParams{34, 32, 0}); },
         8, {}},
        {"counter", [](const CAction& p, CMapMode& m) { return std::make_unique<CCounterAttack>(p, m); }, 8, {{8, 4}, {14, 5}}},
        {"fade-out attack", [](const CAction& p, CMapMode& m) { return std::make_unique<CFadeOutAttack>(p, m); },
         kInConstructor, {{0, 4}, {6, 5}}},
        {"fade-in-out", [](const CAction& p, CMapMode& m) { return std::make_unique<CFadeInOutAction>(p, m, FadeInOutParams{36}); },
         16, {}},
        {"shorten", [](const CAction& p, CMapMode& m) { return std::make_unique<CShortenAction>(p, m, ShortenParams{92, 0xb0ffffff}); },
         12, {}},
        {"shorten attack", [](const CAction& p, CMapMode& m) { return std::make_unique<CShortenAttack>(p, m); }, 12,
         {{12, 4}, {18, 5}}},
        {"flash", [](const CAction& p, CMapMode& m) { return std::make_unique<CFlashAction>(p, m, FlashParams{16, 0xff000000}); },
         0, {}},
        {"no effect", [](const CAction& p, CMapMode&) { return std::make_unique<CNoEffectAction>(p); }, 0, {}},
    };
    for (const Case& c : cases) {
        // Undoes the previous case's damage before the next action is built, as a constructor may
        // already hit.
        enemy.character->hp.Set(50);
        const auto prototype = Prototype(kEnemySlot);
        ASSERT_EQ(prototype->targetCount, 1) << c.what;
        std::unique_ptr<CAction> action = c.make(*prototype, *map);
        const Run run = RunToTheEnd(*action);
        EXPECT_EQ(run.hitFrame, c.hitFrame) << c.what;
        EXPECT_EQ(run.hits, 1) << c.what;
        EXPECT_EQ(run.poses, c.poses) << c.what;
        // An action that never finished keeps -1, which would equal kInConstructor; raising the
        // bound to 0 makes such a case fail.
        EXPECT_GE(run.finishFrame, std::max(c.hitFrame, 0)) << c.what;
    }
}

TEST_F(PlainActionsTest, WithNoEligibleTargetTheNormalActionFinishesOnItsFirstUpdate) {
    const auto prototype = Prototype(40);  // an empty slot
    CNormalAction action(*prototype, *map, {5, 0xffffffff, 2});
    EXPECT_TRUE(action.effects.empty());
    EXPECT_EQ(RunToTheEnd(action).finishFrame, 0);
}

TEST_F(PlainActionsTest, TheFadeInOutResolvesAtSixteenEvenWithoutAPicture) {
    const auto prototype = Prototype(kEnemySlot);
    CFadeInOutAction action(*prototype, *map, {36});
    action.effects.clear();  // no picture: the target vanished from the list
    const Run run = RunToTheEnd(action);
    EXPECT_EQ(run.hitFrame, 16);
    EXPECT_EQ(run.finishFrame, 16);
}

TEST_F(PlainActionsTest, TheFlashFadesItsTintOverItsLengthAndFinishesAtIt) {
    const auto prototype = Prototype(kEnemySlot);
    CFlashAction action(*prototype, *map, {4, 0xc0102030});
    std::vector<std::uint32_t> seen;
    for (int frame = 0; frame < 5; ++frame) {
        // Clears the tint before each update, so that the value collected is what this frame set
        // and not a leftover.
        map->screenTint.fill(0);
        map->tintSet = 0;
        action.Update(*map);
        seen.push_back(map->tintSet != 0 ? map->screenTint[0] : 0u);
    }
    // Alpha 0xc0 x 4/4, 3/4, 2/4, 1/4 of the colour, then nothing and the end.
    EXPECT_EQ(seen[0] >> 24, 0xc0u);
    // 0xc0 is 192, and three quarters of it is 144, or 0x90; the next two steps give 96 and 48.
    EXPECT_EQ(seen[1] >> 24, 0x90u);
    EXPECT_EQ(seen[2] >> 24, 0x60u);
    EXPECT_EQ(seen[3] >> 24, 0x30u);
    EXPECT_EQ(seen[4], 0u);
    // 24 less the 4 frames before the end, less the one the finishing update already counted down,
    // leaves 19.
    EXPECT_EQ(action.endCountdown, 24 - 4 - 1);
}

TEST_F(PlainActionsTest, TheNoEffectActionCountsItsSpecialResultAsApplied) {
    const auto prototype = Prototype(kEnemySlot);
    CNoEffectAction action(*prototype);
    EXPECT_TRUE(action.ApplySpecialResult(*map, unit, enemy, 1));
    // The same call on another class must answer false, which shows that the result above belongs
    // to the no-effect class.
    CNormalAction other(*prototype, *map, {5, 0xffffffff, 2});
    EXPECT_FALSE(other.ApplySpecialResult(*map, unit, enemy, 1));
}

TEST_F(PlainActionsTest, TheRunnerStartsOneSubActionEveryFourFramesAndEndsAfterTheLast) {
    auto prototype = Prototype(kEnemySlot);
    prototype->actionNumber = 445;
    prototype->targets.fill(nullptr);
    // The same enemy fills five entries: duplicates are not merged, and each entry gets a
    // sub-action of its own. The entries and the count have to agree before the runner is built
    // from them.
    for (std::size_t i = 0; i < 5; ++i) prototype->targets[i] = &enemy;
    prototype->targetCount = 5;
    CMAEffectAction runner(*prototype, *map);
    std::vector<std::int32_t> started;
    std::int32_t finishedAt = -1;
    for (int guard = 0; guard < 60 && runner.endCountdown < 0; ++guard) {
        const std::int32_t frame = runner.frame;
        runner.Update(*map);
        for (const auto& sub : runner.SubActions()) {
            // A sub-action has frame 1 only right after its first update, so each one is recorded
            // once, on the runner's frame that started it.
            if (sub->frame != 1) continue;  // updated once: started this frame
            started.push_back(frame);
            EXPECT_EQ(sub->targetCount, 1);
            EXPECT_TRUE(sub->slotTargetOnly);
        }
        if (runner.endCountdown >= 0) finishedAt = frame;
    }
    EXPECT_EQ(started, (std::vector<std::int32_t>{0, 4, 8, 12, 16}));
    // Each sub-action draws the power out of its unit and finishes in its own
    // frame 20 (its first with an empty list); the last, started at 16, does
    // so at 36 and is dropped one frame later.
    EXPECT_EQ(finishedAt, 16 + 20 + 1);
}

}  // namespace
}  // namespace qm
