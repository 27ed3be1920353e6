#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <numbers>
#include <string>

#include "app/FrameDriver.h"
#include "battle/core/Action.h"
#include "field/map/MapMode.h"
#include "field/units/EnemyObj.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/CatalogueFixture.h"
#include "support/SoundLibraryLog.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

// An effect that counts its updates into a counter the test keeps (the
// action deletes the effect), and may append one more effect on its first.
class CountingEffect final : public CActionEffect {
public:
    // A life of 0 ends the effect on its first update and a life of 1 on its second; -1 keeps it
    // going through all the updates these tests run.
    CountingEffect(std::int32_t lifeFrames, int& updates) : updates_(updates) { life = lifeFrames; }
    bool Update() override {
        ++updates_;
        // Checked before the base Update, while frame still has its starting value. The push may
        // move the vector's storage in the middle of the walk, but this object sits behind a
        // unique_ptr and stays where it is, so the rest of the method can still use it.
        if (spawnInto != nullptr && frame == 0)
            spawnInto->push_back(std::make_unique<CountingEffect>(-1, *spawnedUpdates));
        return CActionEffect::Update();
    }
    void Draw(double, double, double) override {}

    // Null means nothing is appended. When it is set, spawnedUpdates must be set too, since it is
    // dereferenced without a check.
    std::vector<std::unique_ptr<CActionEffect>>* spawnInto = nullptr;
    int* spawnedUpdates = nullptr;

private:
    // Refers to a counter that must outlive the effect, so that the count can still be read once
    // the action has deleted it.
    int& updates_;
};

// An effect that always lives in the same block of memory, so a new one takes
// the address of the one before (one alive at a time).
alignas(std::max_align_t) unsigned char g_oneSlot[256];

class OneSlotEffect final : public CActionEffect {
public:
    explicit OneSlotEffect(std::int32_t lifeFrames) { life = lifeFrames; }
    // make_unique picks this class's own operator new, so every instance is built in the same
    // block. A second one made while the first is alive would be written over it.
    static void* operator new(std::size_t size) {
        if (size > sizeof(g_oneSlot)) throw std::bad_alloc();
        return g_oneSlot;
    }
    // The block is static, so there is nothing to free; the destructor has already run by the time
    // this is called.
    static void operator delete(void*) {}
    void Draw(double, double, double) override {}
};

// An effect that runs a step of the test on its first update.
class CallingEffect final : public CActionEffect {
public:
    explicit CallingEffect(std::function<void()> onFirst) : onFirst_(std::move(onFirst)) {}
    bool Update() override {
        // Runs before the base Update and therefore inside the action's walk, which lets the step
        // add effects while the list is being processed.
        if (frame == 0) onFirst_();
        return CActionEffect::Update();
    }
    void Draw(double, double, double) override {}

private:
    std::function<void()> onFirst_;
};

// The toolkit opened for the tests.
class ToolkitAction final : public CAction {
public:
    using CAction::CAction;
    using CAction::AddEffect;
    using CAction::AttackPose;
    using CAction::EffectRef;
    using CAction::FlipFor;
    using CAction::PlaceOnUnit;
    using CAction::RingPoint;
    using CAction::FinishWhenEmpty;
    using CAction::HoldActionWait;
    using CAction::HoldTimeStop;
    using CAction::InitActionFromPrototype;
    using CAction::Jitter;
    using CAction::PlayActionSound;
    using CAction::PointOverView;
    using CAction::RandomAngle;
    using CAction::ReleaseActionWait;
    using CAction::ReleaseTimeStop;
    using CAction::Resolve;
    using CAction::SetEventPause;
    using CAction::SetObjectBlend;
    using CAction::SetShake;
    using CAction::TargetPosition;
    using CAction::TintEnvelope;
};

// Index of the option word that HoldActionWait overwrites and ReleaseActionWait puts back.
constexpr int kActionWaitWord = 12;

// Gives each test a fresh map and a repeatable random sequence, and keeps changes to the global
// game record from reaching the next test.
class ActionTest : public ::testing::Test {
protected:
    ActionTest() {
        // Must come before the seeding, which writes through this pointer.
        g_Input = &g_GlobalInput;
        SeedRandomState(g_Input->random, 4321);
    }
    ~ActionTest() override { g_GameRecord = *std::make_unique<CGameRecord>(); }

    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

// The countdown fits 24 - frame, held at 8 or more: 24 - 15 = 9, 24 - 16 = 8, and at frame 300 the
// difference is negative, so 8 again.
TEST_F(ActionTest, FinishCountsDownByTheFrameItCameAtAndOnlyOnce) {
    const struct {
        std::int32_t frame, countdown;
    } cases[] = {{0, 24}, {15, 9}, {16, 8}, {300, 8}};
    for (const auto& c : cases) {
        CAction action;
        int updates = 0;
        action.effects.push_back(std::make_unique<CountingEffect>(-1, updates));
        action.frame = c.frame;
        action.Finish();
        EXPECT_EQ(action.endCountdown, c.countdown) << "frame " << c.frame;
        EXPECT_EQ(action.effects[0]->life, 0) << "the effects are finished too";
        // A second Finish that counted afresh would show here: the case of frame 0 would drop from
        // 24 to 24 - 5 = 19.
        action.frame += 5;
        action.Finish();
        EXPECT_EQ(action.endCountdown, c.countdown) << "a second Finish changes nothing";
    }
}

TEST_F(ActionTest, ACountdownOfEightAnswersTrueEightTimesThenFalse) {
    CAction action;
    // 24 - 20 is 4, so the lower limit applies and the countdown starts at 8.
    action.frame = 20;
    action.Finish();
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(action.Update(*map)) << "update " << i;
    EXPECT_FALSE(action.Update(*map));
}

TEST_F(ActionTest, AnEndedEffectGoesThatFrameWhileTheOthersAndOneAddedMidWalkStillUpdate) {
    CAction action;
    int ending = 0, after = 0, spawner = 0, spawned = 0;
    action.effects.push_back(std::make_unique<CountingEffect>(0, ending));  // runs out on its first update
    // Placed right behind the effect that ends: a walk that removed an entry and still stepped on
    // would skip this one.
    action.effects.push_back(std::make_unique<CountingEffect>(-1, after));
    auto branching = std::make_unique<CountingEffect>(-1, spawner);
    // Points at the very list the action is walking, so the append happens during Update.
    branching->spawnInto = &action.effects;
    branching->spawnedUpdates = &spawned;
    action.effects.push_back(std::move(branching));

    EXPECT_TRUE(action.Update(*map));
    EXPECT_EQ(ending, 1);
    EXPECT_EQ(after, 1);
    EXPECT_EQ(spawned, 1) << "the effect appended during the walk updates in the same frame";
    // Three at the start, less the one that ended, plus the one appended.
    EXPECT_EQ(action.effects.size(), 3u);
    action.Update(*map);
    EXPECT_EQ(ending, 1);
    EXPECT_EQ(after, 2);
}

TEST_F(ActionTest, AnEffectReferenceEmptiesWhenItsEffectEnds) {
    ToolkitAction action;
    int a = 0, b = 0;
    const auto shortLived = action.AddEffect(std::make_unique<CountingEffect>(1, a));
    const auto longLived = action.AddEffect(std::make_unique<CountingEffect>(-1, b));
    EXPECT_NE(action.Resolve(shortLived), nullptr);
    action.Update(*map);
    EXPECT_NE(action.Resolve(shortLived), nullptr);
    action.Update(*map);  // its life runs out
    EXPECT_EQ(action.Resolve(shortLived), nullptr);
    // A new effect may take the freed address; the old reference stays empty.
    int c = 0;
    const auto later = action.AddEffect(std::make_unique<CountingEffect>(-1, c));
    EXPECT_EQ(action.Resolve(shortLived), nullptr);
    // Resolve hands back the pointer stored in the reference for as long as that effect lives.
    EXPECT_EQ(action.Resolve(later), later.effect);
    EXPECT_EQ(action.Resolve(longLived), longLived.effect);

    // The long-lived effect and the later one are still in the list, so no countdown starts and it
    // keeps its negative value.
    action.FinishWhenEmpty();
    EXPECT_LT(action.endCountdown, 0) << "effects remain";
    ToolkitAction empty;
    empty.FinishWhenEmpty();
    // With no effects it acts as Finish does at frame 0, giving the full 24.
    EXPECT_EQ(empty.endCountdown, 24);
}

// The referenced effect ends and, later in the same walk, a new referenced
// effect takes its address: the old reference must read empty.
TEST_F(ActionTest, AReferenceStaysEmptyWhenANewEffectTakesItsAddressInTheSameFrame) {
    ToolkitAction action;
    const auto ended = action.AddEffect(std::make_unique<OneSlotEffect>(0));  // runs out on its first update
    ToolkitAction::EffectRef<OneSlotEffect> taker{};
    // Added second, so in the walk the first effect has already ended and left the block before
    // this step builds a new one there. The lambda captures locals by reference, which is sound
    // because it runs inside the Update below.
    action.AddEffect(
        std::make_unique<CallingEffect>([&] { taker = action.AddEffect(std::make_unique<OneSlotEffect>(-1)); }));
    action.Update(*map);
    // Without a shared address the checks that follow would prove nothing, so the test stops here
    // if it differs.
    ASSERT_EQ(taker.effect, ended.effect) << "the same block";
    // Both references hold the same pointer, so the address alone can't tell the ended effect from
    // the new one; Resolve has to go by something more.
    EXPECT_EQ(action.Resolve(ended), nullptr);
    EXPECT_EQ(action.Resolve(taker), taker.effect);
    EXPECT_EQ(action.effects.size(), 2u);
}

TEST_F(ActionTest, TheCopyOfThePrototypeTakesEveryFieldButNoEffect) {
    CEnemyObj user;
    ToolkitAction prototype;
    prototype.blocking = true;
    prototype.blockingEndsEarly = true;
    prototype.actor = &user;
    prototype.actionNumber = 123;
    prototype.level = 3;
    prototype.targetSlot = 30;
    prototype.targets[0] = &user;
    prototype.targetCount = 1;
    prototype.slotTargetOnly = true;
    prototype.mpCostRatio = 0.5;
    prototype.hpCostRatio = 0.25;
    prototype.statusResult = {1, 2, 3};
    prototype.countsForRecord = true;
    prototype.firstResolution = false;

    ToolkitAction copy;
    copy.InitActionFromPrototype(prototype);
    EXPECT_TRUE(copy.blocking);
    EXPECT_TRUE(copy.blockingEndsEarly);
    // The unit pointers are copied as they are: the copy and the prototype refer to the same unit.
    EXPECT_EQ(copy.actor, &user);
    EXPECT_EQ(copy.actionNumber, 123);
    EXPECT_EQ(copy.level, 3);
    EXPECT_EQ(copy.targetSlot, 30);
    EXPECT_EQ(copy.targets[0], &user);
    EXPECT_EQ(copy.targetCount, 1);
    EXPECT_TRUE(copy.slotTargetOnly);
    EXPECT_EQ(copy.mpCostRatio, 0.5);
    EXPECT_EQ(copy.hpCostRatio, 0.25);
    EXPECT_EQ(copy.statusResult[2], 3);
    EXPECT_TRUE(copy.countsForRecord);
    EXPECT_FALSE(copy.firstResolution);
    EXPECT_TRUE(copy.effects.empty());
}

// An action that borrows every piece of map state it may set.
std::unique_ptr<ToolkitAction> BorrowingAction(CMapMode& map) {
    auto action = std::make_unique<ToolkitAction>();
    action->HoldTimeStop(map);
    action->SetObjectBlend(map, 0x1200);
    action->SetShake(map, 4, -3);
    action->SetEventPause(map, true);
    // Takes no map because the wait lives in the global game record, so giving it back has to
    // reach beyond the map.
    action->HoldActionWait(2);
    return action;
}

TEST_F(ActionTest, AnActionDeletedByAMapClearGivesBackTheMapStateItSet) {
    // A value other than the 2 that the action sets, so that putting it back can be seen.
    g_GameRecord.OptionWord(kActionWaitWord) = 1;
    // Set before the action borrows anything: giving back the pause must clear its own bit and
    // leave this one.
    map->flagWord = CMapMode::kFastTime;
    map->runningActions.push_back(BorrowingAction(*map));
    // The map keeps a plain pointer to the action, which would dangle if the action were deleted
    // without clearing it.
    EXPECT_EQ(map->timeStopAction, map->runningActions[0].get());
    EXPECT_EQ(map->objectBlendWord, 0x1200u);
    EXPECT_EQ(map->shakeX, 4);
    EXPECT_EQ(map->flagWord, CMapMode::kFastTime | CMapMode::kEventPause);
    EXPECT_EQ(g_GameRecord.OptionWord(kActionWaitWord), 2);

    // The map owns its running actions, so clearing it destroys the action, and that is what
    // returns the state checked below.
    map->ClearMap();
    EXPECT_EQ(map->timeStopAction, nullptr);
    EXPECT_EQ(map->objectBlendWord, 0u);
    EXPECT_EQ(map->shakeX, 0);
    EXPECT_EQ(map->shakeY, 0);
    EXPECT_EQ(map->flagWord, CMapMode::kFastTime) << "only the pause bit goes";
    EXPECT_EQ(g_GameRecord.OptionWord(kActionWaitWord), 1);
}

TEST_F(ActionTest, ANewGameDeletesTheRunningActionsWithNothingLeftBorrowed) {
    LinkLayers();  // a new game reaches the field through the start-up links
    test::CatalogueFixture catalogue;
    // Uses the global map instead of the fixture's, because resetting the record works on the
    // global one.
    g_MapMode.runningActions.push_back(BorrowingAction(g_MapMode));
    g_GameRecord.Reset();
    EXPECT_TRUE(g_MapMode.runningActions.empty());
    EXPECT_EQ(g_MapMode.timeStopAction, nullptr);
    EXPECT_EQ(g_MapMode.objectBlendWord, 0u);
    EXPECT_EQ(g_MapMode.shakeX, 0);
    EXPECT_EQ(g_MapMode.flagWord & CMapMode::kEventPause, 0u);
    // Only the held 2 must be gone; which value a new game leaves here is not this test's concern.
    EXPECT_NE(g_GameRecord.OptionWord(kActionWaitWord), 2);
}

TEST_F(ActionTest, StateGivenBackByTheActionItselfIsNotTouchedAgain) {
    g_GameRecord.OptionWord(kActionWaitWord) = 1;
    {
        // Lives only to the end of this block, so its destructor runs after the other settings
        // below have been made.
        auto action = BorrowingAction(*map);
        action->ReleaseTimeStop(*map);
        action->SetObjectBlend(*map, 0);
        action->SetShake(*map, 0, 0);
        action->SetEventPause(*map, false);
        action->ReleaseActionWait();
        EXPECT_EQ(g_GameRecord.OptionWord(kActionWaitWord), 1);
        // Another action's settings after this one gave its back.
        map->objectBlendWord = 0x21002;
        map->shakeX = 7;
        // Differs from both the held 2 and the earlier 1, so a second release by the destructor
        // would show up as a 1.
        g_GameRecord.OptionWord(kActionWaitWord) = 0;
    }
    EXPECT_EQ(map->objectBlendWord, 0x21002u);
    EXPECT_EQ(map->shakeX, 7);
    EXPECT_EQ(g_GameRecord.OptionWord(kActionWaitWord), 0);
}

TEST_F(ActionTest, RandomPointsDrawInOrderOneDrawAPiece) {
    ToolkitAction action;
    // A copy of the generator that is advanced alongside the real one. Equal states after a call
    // prove that it took exactly the expected number of draws.
    DsfmtState expected = g_Input->random;
    auto draw = [&](std::int32_t n) {
        // The generator returns values from 1 up to but not including 2, so taking off 1 and
        // scaling by n gives whole numbers from 0 to n - 1.
        const double d = DsfmtNextDouble(expected);
        return static_cast<std::int32_t>((d - 1.0) * n);
    };

    const double angle = ToolkitAction::RandomAngle();
    // The angle is one of 512 equal steps of a full turn.
    EXPECT_DOUBLE_EQ(angle, draw(512) / 512.0 * 2.0 * std::numbers::pi);
    EXPECT_EQ(g_Input->random, expected);

    double x = 100.0, y = 200.0;
    ToolkitAction::Jitter(x, y, 16);
    // 33 values less 16 give -16 to 16, both ends included. The draw for x must come before the
    // one for y.
    const std::int32_t dx = draw(33) - 16;
    const std::int32_t dy = draw(33) - 16;
    EXPECT_EQ(x, 100.0 + dx);
    EXPECT_EQ(y, 200.0 + dy);
    EXPECT_EQ(g_Input->random, expected);

    map->width = 100;
    map->height = 100;
    map->cameraX = 1600.0;
    map->cameraY = 1600.0;
    map->zoom = 1.0;
    double originX = 0.0, originY = 0.0;
    map->GetViewOrigin(originX, originY);
    // Overwrites the jittered x and y with a point 0 to 1023 right of the view origin and 0 to 767
    // below it.
    ToolkitAction::PointOverView(*map, x, y);
    EXPECT_EQ(x, originX + draw(1024));
    EXPECT_EQ(y, originY + draw(768));
    EXPECT_EQ(g_Input->random, expected);
}

TEST_F(ActionTest, AnEnvelopeTintFadesInHoldsAndFadesOutOverTwiceItsLength) {
    ToolkitAction action;
    // Length 16 on a clear tint: alpha 0x80 x f / 8 up to frame 8, full to 24,
    // back to 0 at 32.
    const struct {
        std::int32_t frame;
        std::uint32_t alpha;
    } cases[] = {{0, 0}, {4, 0x40}, {8, 0x80}, {24, 0x80}, {28, 0x40}, {32, 0}};
    for (const auto& c : cases) {
        // Cleared for each case so that the alpha read back comes from this call alone.
        map->screenTint.fill(0);
        action.frame = c.frame;
        action.TintEnvelope(*map, 0x80204060, 16);
        for (std::uint32_t corner : map->screenTint) EXPECT_EQ(corner >> 24, c.alpha) << "frame " << c.frame;
    }
    // A length below 2 counts as 2 instead of dividing by zero.
    map->screenTint.fill(0);
    // Half of 2 is 1, so frame 1 is already at the peak: 0xff x 1 / 1.
    action.frame = 1;
    action.TintEnvelope(*map, 0xff000000, 0);
    EXPECT_EQ(map->screenTint[0] >> 24, 0xffu);
}

TEST_F(ActionTest, TheAttackPoseWindsUpAndStrikesAtItsFrames) {
    CEnemyObj user;
    ToolkitAction action;
    action.actor = &user;
    const struct {
        std::int32_t frame, pose, counter;
    } cases[] = {{0, 4, 8}, {3, -1, 0}, {6, 5, 12}};
    for (const auto& c : cases) {
        // Values the pose never sets here, so the case of frame 3 shows that frames between the
        // two marks leave the unit alone.
        user.poseFrame = -1;
        user.animationCounter = 0;
        action.frame = c.frame;
        action.AttackPose(0, 6);
        EXPECT_EQ(user.poseFrame, c.pose) << "frame " << c.frame;
        EXPECT_EQ(user.animationCounter, c.counter) << "frame " << c.frame;
    }
}

TEST_F(ActionTest, RingPointsLieOnTheFlattenedGroundAndPicturesTurnTowardUnitsOnTheRight) {
    double x = 0.0, y = 0.0;
    ToolkitAction::RingPoint(100.0, 50.0, std::numbers::pi / 2.0, 30.0, x, y);
    EXPECT_NEAR(x, 100.0, 1e-9);
    EXPECT_NEAR(y, 70.0, 1e-9);  // 30 down, flattened to 20
    // Half a turn points straight left, where the radius is not flattened: 100 - 30 = 70.
    ToolkitAction::RingPoint(100.0, 50.0, std::numbers::pi, 30.0, x, y);
    EXPECT_NEAR(x, 70.0, 1e-9);
    EXPECT_NEAR(y, 50.0, 1e-9);

    CEnemyObj user, other;
    user.x = 100.0;
    ToolkitAction action;
    action.actor = &user;
    const struct {
        double otherX;
        std::int32_t flip;
    } cases[] = {{100.5, 2}, {100.0, 0}, {40.0, 0}};
    // Only a unit strictly to the right gives 2. 100.5 against 100 shows that the fraction counts;
    // cut to whole numbers the two would be equal.
    for (const auto& c : cases) {
        other.x = c.otherX;
        EXPECT_EQ(action.FlipFor(&other), c.flip) << c.otherX;
    }
    EXPECT_EQ(action.FlipFor(nullptr), 0);

    other.x = 10.75;
    other.y = 20.5;
    double drawX = 0.0, drawY = 0.0;
    other.GetDrawPosition(drawX, drawY);
    // The point comes from the unit's draw position, not from its x and y fields, and is cut to
    // whole pixels.
    ToolkitAction::PlaceOnUnit(other, x, y);
    EXPECT_EQ(x, std::trunc(drawX));
    EXPECT_EQ(y, std::trunc(drawY));
    EXPECT_EQ(x, std::floor(x));
}

TEST_F(ActionTest, TheTargetPositionKeepsTheLastSeenPlaceAndStartsAtTheActor) {
    CEnemyObj user, target;
    user.InitBattleState(0, 64, 96);
    target.InitBattleState(30, 320, 200);
    // Empties each slot so that slot 5 has no unit and the action must fall back on its actor.
    map->unitTable.fill(nullptr);
    map->unitTable[30] = &target;
    ToolkitAction action;
    action.actor = &user;
    action.actionNumber = -1;  // no record: the action works on its slot's unit
    action.targetSlot = 5;     // empty
    double x = 0.0, y = 0.0, ux = 0.0, uy = 0.0;
    user.GetDrawPosition(ux, uy);
    action.TargetPosition(*map, x, y);
    EXPECT_EQ(x, ux);
    EXPECT_EQ(y, uy);

    action.targetSlot = 30;
    double tx = 0.0, ty = 0.0;
    target.GetDrawPosition(tx, ty);
    // This call also stores the place, which the later call returns once the unit has gone.
    action.TargetPosition(*map, x, y);
    EXPECT_EQ(x, tx);
    EXPECT_EQ(y, ty);
    target.Deactivate();
    // The slot still points at the unit, so a helper that read its position again would be 500
    // off.
    target.x += 500.0;
    action.TargetPosition(*map, x, y);
    EXPECT_EQ(x, tx) << "a unit that has gone keeps its last seen place";
    EXPECT_EQ(y, ty);
}

TEST_F(ActionTest, SoundsPlayOnlyWithTheOptionOnAndBelow128) {
    test::SoundLibraryLog log{folder.Path() / "sound.log"};
    auto plays = [&](int number) {
        // The library's warning line names the sound number, so each such line counts as one play.
        // The character after the number ends it, so a longer number with the same first digits
        // doesn't match.
        const std::string mark = "GGSound_Play: Warning! サウンド番号" + std::to_string(number) + "は";
        int count = 0;
        for (const std::string& line : log.Lines()) count += line.find(mark) != std::string::npos ? 1 : 0;
        return count;
    };
    g_GameRecord.OptionWord(kSeVolumeWord) = 0;
    ToolkitAction::PlayActionSound(40);
    EXPECT_EQ(plays(40), 0);
    g_GameRecord.OptionWord(kSeVolumeWord) = 50;
    ToolkitAction::PlayActionSound(40);
    ToolkitAction::PlayActionSound(127);
    ToolkitAction::PlayActionSound(128);
    ToolkitAction::PlayActionSound(200);
    // One line from two calls: the call made with the volume at 0 added none.
    EXPECT_EQ(plays(40), 1);
    EXPECT_EQ(plays(127), 1);
    EXPECT_EQ(plays(128), 0);
    EXPECT_EQ(plays(200), 0);
}

// Converting a double outside the integer's range is undefined in C++, so the value has to be
// limited first. NaN compares false with everything and would slip past plain range checks.
TEST(SaturatingIntTest, TruncatesTowardZeroHoldsAtTheEndsAndReadsNaNAsZero) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        double value;
        std::int32_t expected;
    } cases[] = {{1.9, 1},           {-1.9, -1},       {3e9, kMax},
                 {-3e9, kMin},       {2147483647.5, kMax}, {std::numeric_limits<double>::infinity(), kMax},
                 {-std::numeric_limits<double>::infinity(), kMin}, {std::nan(""), 0}};
    for (const auto& c : cases) EXPECT_EQ(SaturatingInt(c.value), c.expected) << c.value;
}

}  // namespace
}  // namespace qm
