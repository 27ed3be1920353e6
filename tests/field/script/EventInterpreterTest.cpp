// The interpreter, frame by frame: each scenario's trace (frame, thread id,
// command index, opcode, what the command led to, jump-cache hits so far) is
// compared with a committed golden file (QM_UPDATE_GOLDENS=1 rewrites them),
// and the facts each scenario is about are checked by hand as well.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/script/EventController.h"
#include "field/script/ScriptWorld.h"
#include "game/record/GameRecord.h"
#include "platform/Input.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/ScriptTestController.h"

namespace qm {
namespace {

class EventInterpreterTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetGlobals();
        g_StandInScriptWorld.controller = &controller;  // the reset forgot it
    }
    void TearDown() override { test::ResetGlobals(); }

    // Frames in which ExecuteCommand ran with this text.
    std::vector<std::int32_t> FramesOf(const std::string& text) const {
        std::vector<std::int32_t> frames;
        for (std::size_t i = 0; i < controller.executed.size(); ++i)
            if (controller.executed[i].text == text) frames.push_back(executedFrames[i]);
        return frames;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            controller.RunScriptThreads();
            executedFrames.resize(controller.executed.size(), controller.FrameCounter());
        }
    }
    CEventThread* Spawn(std::int32_t start, std::int32_t a = 0, std::int32_t b = 0) {
        CEventThread* thread = controller.SpawnScriptThread(nullptr, 0, a, b, nullptr);
        if (start > 0) controller.JumpToCommand(*thread, start);
        return thread;
    }

    test::ScriptTestController controller;
    std::vector<std::int32_t> executedFrames;
};

TEST_F(EventInterpreterTest, WaitHoldsForItsFramesAndANegativeCountNot) {
    ASSERT_TRUE(controller.LoadSource(
        "Wait 3\n"
        "SetMes \"after three\", 0\n"
        "Wait -5\n"
        "SetMes \"after minus five\", 0\n"
        "Wait 1\n"
        "SetMes \"after one\", 0\n"
        "End\n"));
    Spawn(0);
    Frames(6);
    EXPECT_EQ(FramesOf("after three"), std::vector<std::int32_t>{4});
    EXPECT_EQ(FramesOf("after minus five"), std::vector<std::int32_t>{4});
    EXPECT_EQ(FramesOf("after one"), std::vector<std::int32_t>{5});
    test::ExpectGolden("wait.trace", controller.trace);
}

TEST_F(EventInterpreterTest, WaitForTheDecideButtonGoesOnAtHeldCounts1And21And24And27) {
    ASSERT_TRUE(controller.LoadSource(
        "top: Wait 0\n"
        "SetMes \"go\", 0\n"
        "Wait 1\n"
        "Goto top\n"));
    Spawn(0);
    std::vector<std::int32_t> counts;
    for (int frame = 1; frame <= 30; ++frame) {
        g_GlobalInput.buttons[Button::Decide] = frame;  // held from frame 1
        const std::size_t before = controller.executed.size();
        controller.RunScriptThreads();
        if (controller.executed.size() > before) counts.push_back(frame);
    }
    EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 21, 24, 27, 30}));
    test::ExpectGolden("wait-decide.trace", controller.trace);
}

TEST_F(EventInterpreterTest, IfJumpsOnlyForTheFourComparisons) {
    ASSERT_TRUE(controller.LoadSource(
        "If 1, 1, 4, never\n"
        "If 1, 1, -1, never\n"
        "If 2, 2, 1, never\n"
        "If 2, 3, 2, less\n"
        "never: SetMes \"never\", 0\n"
        "End\n"
        "less: If 2, 3, 1, never\n"
        "If 3, 2, 3, differs\n"
        "End\n"
        "differs: If 4, 4, 0, -1\n"
        "SetMes \"past the end\", 0\n"));
    Spawn(0);
    Frames(1);
    EXPECT_TRUE(controller.executed.empty());
    EXPECT_EQ(controller.endedIds, std::vector<std::int32_t>{1});
    test::ExpectGolden("if.trace", controller.trace);
}

// Every comparison against equal, smaller and larger values: 0 equal, 1
// greater, 2 less, 3 differs; any other comparison never jumps.
TEST_F(EventInterpreterTest, IfComparesEqualSmallerAndLargerValuesByItsComparison) {
    const struct {
        int x, y, comparison;
        bool jumps;
    } cases[] = {
        {5, 5, 0, true},  {4, 5, 0, false}, {6, 5, 0, false},
        {5, 5, 1, false}, {4, 5, 1, false}, {6, 5, 1, true},
        {5, 5, 2, false}, {4, 5, 2, true},  {6, 5, 2, false},
        {5, 5, 3, false}, {4, 5, 3, true},  {6, 5, 3, true},
        {5, 5, 4, false}, {5, 5, -1, false},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(controller.LoadSource("If " + std::to_string(c.x) + ", " + std::to_string(c.y) + ", " +
                                          std::to_string(c.comparison) +
                                          ", 3\n"
                                          "SetMes \"fell through\", 0\n"
                                          "End\n"
                                          "SetMes \"jumped\", 0\n"
                                          "End\n"));
        controller.executed.clear();
        Spawn(0);
        Frames(1);
        ASSERT_EQ(controller.executed.size(), 1u);
        EXPECT_EQ(controller.executed[0].text, c.jumps ? "jumped" : "fell through")
            << "If " << c.x << ", " << c.y << ", " << c.comparison;
    }
}

// A jump lands on the command of its index, forward, backward and from the
// cache alike.
TEST_F(EventInterpreterTest, GotoLandsOnTheCommandOfItsIndex) {
    ASSERT_TRUE(controller.LoadSource(
        "Goto 4\n"                 // 0
        "SetMes \"one\", 0\n"    // 1
        "SetMes \"two\", 0\n"    // 2
        "End\n"                    // 3
        "SetMes \"four\", 0\n"   // 4
        "Goto 2\n"));              // 5
    Spawn(0);
    Spawn(0);
    Frames(1);
    std::vector<std::string> texts;
    for (const auto& command : controller.executed) texts.push_back(command.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"four", "two", "four", "two"}));
    EXPECT_GT(controller.JumpCacheHits(), 0);
}

TEST_F(EventInterpreterTest, GosubAndReturnComeBackAfterTheGosub) {
    ASSERT_TRUE(controller.LoadSource(
        "Break\nBreak\nBreak\nBreak\n"
        "Gosub 10\n"
        "SetMes \"back\", 0\n"
        "Return\n"
        "SetMes \"never\", 0\nBreak\nBreak\n"
        "SetMes \"sub\", 0\n"
        "Return\n"));
    Spawn(0);
    Frames(1);
    ASSERT_EQ(controller.executed.size(), 2u);
    EXPECT_EQ(controller.executed[0].text, "sub");
    EXPECT_EQ(controller.executed[1].text, "back");
    EXPECT_EQ(controller.endedIds, std::vector<std::int32_t>{1});  // Return with an empty stack
    test::ExpectGolden("gosub.trace", controller.trace);
}

TEST_F(EventInterpreterTest, KillEndsItsOwnThreadAtOnceOrAnother) {
    ASSERT_TRUE(controller.LoadSource(
        "Kill EventID\n"
        "SetMes \"never\", 0\n"
        "killer: Kill 3\n"
        "Kill 99\n"
        "SetMes \"killer\", 0\n"
        "End\n"
        "victim: Wait 5\n"
        "SetMes \"victim\", 0\n"));
    Spawn(0);  // 1 kills itself
    Spawn(6);  // 2 waits its five frames
    Spawn(6);  // 3 is killed by 4 before it runs
    Spawn(2);  // 4 runs first (the front of the list)
    Frames(7);
    EXPECT_EQ(FramesOf("never"), std::vector<std::int32_t>{});
    EXPECT_EQ(FramesOf("killer"), std::vector<std::int32_t>{1});
    EXPECT_EQ(FramesOf("victim"), std::vector<std::int32_t>{6});  // thread 2 only
    EXPECT_EQ(controller.endedIds, (std::vector<std::int32_t>{3, 4, 1, 2}));
    test::ExpectGolden("kill.trace", controller.trace);
}

TEST_F(EventInterpreterTest, NewLineSetsRetEvenWithANegativeTarget) {
    g_EventRet = 70;
    ASSERT_TRUE(controller.LoadSource(
        "NewLine 5, 6, -1\n"
        "Store Flag[0], Ret\n"
        "NewLine ParamA + 1, 8, child\n"
        "Store Flag[1], Ret\n"
        "End\n"
        "child: Store Flag[2], ParamA * 100 + ParamB\n"
        "End\n"));
    Spawn(0, 4);
    Frames(1);
    EXPECT_EQ(g_GameRecord.eventVariables[0], 2);
    EXPECT_EQ(g_GameRecord.eventVariables[1], 3);
    EXPECT_EQ(g_GameRecord.eventVariables[2], 0);  // the children start at the front: next frame
    Frames(1);
    EXPECT_EQ(g_GameRecord.eventVariables[2], 508);
    EXPECT_EQ(controller.endedIds, (std::vector<std::int32_t>{1, 3, 2}));
    test::ExpectGolden("newline.trace", controller.trace);
}

TEST_F(EventInterpreterTest, AReusedRecordStartsWithAnEmptyStack) {
    ASSERT_TRUE(controller.LoadSource(
        "label 2, 0, 0, 0\n"
        "label 2, 1, 0, alone\n"
        "Gosub sub\n"
        "End\n"
        "sub: Wait 1\n"
        "End\n"
        "alone: Return\n"
        "SetMes \"after the gosub\", 0\n"));
    EXPECT_EQ(controller.StartEventByTrigger(2, 0, nullptr), 1);
    Frames(1);
    CEventThread* first = controller.FirstThread();
    ASSERT_EQ(first->gosubStack.size(), 1u);
    EXPECT_EQ(first->waitCounter, 1);
    Frames(1);
    EXPECT_TRUE(first->free);
    EXPECT_EQ(controller.StartEventByTrigger(2, 1, nullptr), 2);
    EXPECT_EQ(controller.FirstThread(), first);  // the same record
    EXPECT_TRUE(first->gosubStack.empty());
    EXPECT_EQ(first->waitCounter, 0);
    EXPECT_EQ(first->startFrame, 2);
    Frames(1);
    EXPECT_TRUE(controller.executed.empty());
    test::ExpectGolden("reuse.trace", controller.trace);
}

TEST_F(EventInterpreterTest, ASecondJumpToATargetTakesTheCacheUntilAReload) {
    const char* source =
        "Goto 2\n"
        "End\n"
        "Wait 1\n"
        "Goto 2\n";
    ASSERT_TRUE(controller.LoadSource(source));
    Spawn(0);
    Frames(1);
    EXPECT_EQ(controller.JumpCacheHits(), 0);
    EXPECT_EQ(controller.JumpWalkSteps(), 2);  // from command 0, two steps on
    Frames(1);
    EXPECT_EQ(controller.JumpCacheHits(), 1);
    EXPECT_EQ(controller.JumpWalkSteps(), 2);
    g_EventRet = 12;
    ASSERT_TRUE(controller.LoadSource(source));
    EXPECT_EQ(controller.FrameCounter(), 0);
    EXPECT_EQ(controller.NextThreadId(), 1);
    EXPECT_EQ(controller.FirstThread(), nullptr);
    EXPECT_EQ(g_EventRet, 12);
    EXPECT_EQ(Spawn(0)->id, 1);
    Frames(1);
    EXPECT_EQ(controller.JumpCacheHits(), 1);  // emptied by the load
    EXPECT_EQ(controller.JumpWalkSteps(), 4);
    // A miss behind the current command walks from the first one.
    CEventThread* thread = controller.FirstThread();
    controller.JumpToCommand(*thread, 3);
    EXPECT_EQ(controller.JumpWalkSteps(), 5);  // from 2 to 3
    controller.JumpToCommand(*thread, 1);
    EXPECT_EQ(controller.JumpWalkSteps(), 6);  // from 0 to 1
    controller.JumpToCommand(*thread, 9);
    EXPECT_EQ(thread->current, nullptr);       // past the last command
    test::ExpectGolden("cache.trace", controller.trace);
}

TEST_F(EventInterpreterTest, TriggersChooseTheFirstMatchingLabelWithAnOpenGate) {
    ASSERT_TRUE(controller.LoadSource(
        "label 2, 5, 1, 0\n"
        "label 2, -1, 0, any\n"
        "label 5, 3, 0, three\n"
        "label 7, 4, -2, 0\n"
        "SetMes \"gated\", 0\n"
        "End\n"
        "any: SetMes \"any object\", ParamA\n"
        "End\n"
        "three: SetMes \"enemy\", ParamA * 10 + ParamB\n"
        "End\n"));
    struct Case {
        std::int32_t kind, number;
        std::int32_t id;
    };
    const Case cases[] = {{2, 5, 1}, {2, 77, 2}, {5, 3, 3}, {5, 4, -1}, {5, -1, 4}, {7, 4, 5}, {3, 0, -1}};
    for (const Case& c : cases) EXPECT_EQ(controller.StartEventByTrigger(c.kind, c.number, nullptr), c.id);
    Frames(1);
    ASSERT_EQ(controller.executed.size(), 5u);
    // Newest first: the list's front.
    EXPECT_EQ(controller.executed[0].text, "gated");  // kind 7 with gate -2 starts at 0
    EXPECT_EQ(controller.executed[1].text, "enemy");
    EXPECT_EQ(controller.executed[1].arguments, std::vector<std::int32_t>{-10});
    EXPECT_EQ(controller.executed[2].arguments, std::vector<std::int32_t>{30});
    EXPECT_EQ(controller.executed[3].text, "any object");
    EXPECT_EQ(controller.executed[3].arguments, std::vector<std::int32_t>{77});
    EXPECT_EQ(controller.executed[4].arguments, std::vector<std::int32_t>{5});
    test::ExpectGolden("triggers.trace", controller.trace);
}

TEST_F(EventInterpreterTest, CommandResultsWaitMoveOrEndTheThread) {
    ASSERT_TRUE(controller.LoadSource("SetMes \"a\", 0\nEnd\n"));
    struct Case {
        std::int32_t result;
        bool waits;
        std::int32_t runReturns;
        std::size_t runsInTwoFrames;
    };
    // -1 (or another negative) advances or, with the wait flag, waits; -2
    // leaves the thread where the command put it; 0 or more ends it.
    const Case cases[] = {{-1, false, 2, 1}, {-7, false, 2, 1}, {-1, true, 1, 2}, {0, false, 0, 1}, {9, false, 9, 1}};
    for (const Case& c : cases) {
        controller.executed.clear();
        controller.executeResult = c.result;
        controller.executeWaits = c.waits;
        CEventThread* thread = Spawn(0);
        EXPECT_EQ(controller.RunScriptThread(*thread, nullptr), c.runReturns) << c.result;
        if (!thread->free) controller.RunScriptThread(*thread, nullptr);
        EXPECT_EQ(controller.executed.size(), c.runsInTwoFrames) << c.result;
        if (!thread->free) {
            EXPECT_EQ(thread->waitCounter, 2);
        }
        thread->free = true;
    }
    // -2 with the current command unchanged runs it again at once: the
    // budget stops it after 65536 runs.
    controller.executed.clear();
    controller.executeResult = -2;
    controller.executeWaits = false;
    controller.tracing = false;
    test::LogCapture log;
    CEventThread* thread = Spawn(0);
    EXPECT_EQ(controller.RunScriptThread(*thread, nullptr), 1);
    EXPECT_EQ(controller.executed.size(), 65536u);
}

TEST_F(EventInterpreterTest, ALoopWithoutAWaitIsHeldAFrameAndLoggedOnce) {
    ASSERT_TRUE(controller.LoadSource("Goto 0\n"));
    controller.tracing = false;
    Spawn(0);
    test::LogCapture log;
    Frames(3);
    EXPECT_FALSE(controller.FirstThread()->free);
    int lines = 0;
    for (const test::LoggedLine& line : log.lines)
        if (line.text.find("without waiting") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1) << log.Text();
}

// The budget is the frame's, not each thread's: four threads that each spin
// without waiting run 65536 commands in a frame between them (the first in
// the list takes them all), not 4 x 65536, and the frame is reported once.
TEST_F(EventInterpreterTest, ThreadsShareOneCommandBudgetPerFrame) {
    ASSERT_TRUE(controller.LoadSource(
        "NewLine 0, 0, spin\n"
        "NewLine 0, 0, spin\n"
        "NewLine 0, 0, spin\n"
        "spin: SetMes \"spin\", 0\n"));
    controller.tracing = false;
    controller.executeResult = -2;  // SetMes leaves the thread where it is: it spins
    Spawn(0);
    test::LogCapture log;
    Frames(1);
    EXPECT_EQ(controller.executed.size(), 65536u - 3u);  // the three NewLines came first
    controller.executed.clear();
    Frames(1);
    ASSERT_EQ(controller.executed.size(), 65536u);
    EXPECT_EQ(controller.executed.front().threadId, 4);  // the newest thread heads the list
    EXPECT_EQ(controller.executed.back().threadId, 4);
    int lines = 0;
    for (const test::LoggedLine& line : log.lines)
        if (line.text.find("without waiting") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1) << log.Text();
}

// At the cap a start is refused (Ret -1) without a walk of the records; once
// a thread has ended, a start takes its record again.
TEST_F(EventInterpreterTest, AtTheThreadCapAStartIsRefusedUntilAThreadEnds) {
    controller.threadRecordCap = 3;
    ASSERT_TRUE(controller.LoadSource(
        "NewLine 0, 0, kid\n"
        "NewLine 0, 0, kid\n"
        "NewLine 0, 0, kid\n"
        "Store Flag[0], Ret\n"
        "Wait 3\n"
        "NewLine 0, 0, kid\n"
        "Store Flag[1], Ret\n"
        "End\n"
        "kid: Wait 2\n"
        "End\n"));
    controller.tracing = false;
    Spawn(0);
    test::LogCapture log;
    Frames(6);
    EXPECT_EQ(g_GameRecord.eventVariables[0], -1);  // main 1, kids 2 and 3: the cap
    EXPECT_EQ(g_GameRecord.eventVariables[1], 4);   // the kids ended in frame 4, just before
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "3 threads at once")) << log.Text();
}

// Calls nest as deep as a script takes them: a thousand calls down and back
// up again (a bound of a few hundred would end the thread on the way down).
TEST_F(EventInterpreterTest, ACallChainAThousandDeepComesBackWhole) {
    ASSERT_TRUE(controller.LoadSource(
        "Gosub down\n"
        "Store Flag[1], 1\n"
        "End\n"
        "down: Store Flag[0], Flag[0] + 1\n"
        "If Flag[0], 1000, 2, deeper\n"
        "Return\n"
        "deeper: Gosub down\n"
        "Return\n"));
    controller.tracing = false;
    CEventThread* thread = Spawn(0);
    test::LogCapture log;
    Frames(1);
    EXPECT_EQ(g_GameRecord.eventVariables[0], 1000);
    EXPECT_EQ(g_GameRecord.eventVariables[1], 1);  // back at the first call's return point
    EXPECT_TRUE(thread->free);
    EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 0u) << log.Text();
}

// Only memory bounds the calls: a script that calls itself without end holds
// 65536 more return points each frame (the frame's command budget) until the
// 1048576 the threads may hold together; the next call ends the thread, in
// the 17th frame, and its return points are given back.
TEST_F(EventInterpreterTest, ACallThatNeverReturnsEndsItsThreadAtTheMemoryBound) {
    ASSERT_TRUE(controller.LoadSource("Gosub 0\n"));
    controller.tracing = false;
    CEventThread* thread = Spawn(0);
    test::LogCapture log;
    Frames(16);
    EXPECT_FALSE(thread->free);
    EXPECT_EQ(thread->gosubStack.size(), 1048576u);
    Frames(1);
    EXPECT_TRUE(thread->free);
    EXPECT_EQ(thread->gosubStack.capacity(), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "hold 1048576 Gosub return points")) << log.Text();
    // The memory is free again for the next thread's calls.
    Spawn(0);
    Frames(1);
    EXPECT_FALSE(controller.FirstThread()->free);
}

// A script that starts such threads again and again is reported once, not
// once a thread.
TEST_F(EventInterpreterTest, DeepGosubThreadsStartedAgainAndAgainAreReportedOnce) {
    ASSERT_TRUE(controller.LoadSource(
        "again: NewLine 0, 0, deep\n"
        "Wait 1\n"
        "Goto again\n"
        "deep: Gosub deep\n"));
    controller.tracing = false;
    Spawn(0);
    test::LogCapture log;
    Frames(60);
    std::size_t ended = 0;
    for (const test::LoggedLine& line : log.lines)
        if (line.text.find("Gosub return points") != std::string::npos) ++ended;
    EXPECT_EQ(ended, 1u) << log.Text();
    EXPECT_GE(controller.NextThreadId(), 3);
}

TEST_F(EventInterpreterTest, AThreadStartedMidRunInAFreeRecordBehindRunsInTheSamePass) {
    ASSERT_TRUE(controller.LoadSource(
        "End\n"
        "Wait 1\n"
        "NewLine 0, 0, child\n"
        "Wait 3\n"
        "End\n"
        "child: SetMes \"child\", EventID\n"
        "End\n"));
    Spawn(0);  // 1: ends at once, its record (last in the list) becomes free
    Spawn(1);  // 2: in frame 2 starts a child in record 1, behind it
    Frames(2);
    EXPECT_EQ(FramesOf("child"), std::vector<std::int32_t>{2});
    EXPECT_EQ(controller.executed[0].arguments, std::vector<std::int32_t>{3});
    test::ExpectGolden("midrun.trace", controller.trace);
}

}  // namespace
}  // namespace qm
