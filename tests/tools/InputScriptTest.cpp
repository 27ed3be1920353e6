// The input script: the screenshot tool's argument language, one action a
// line, as the tests' run player reads it; and the player, which puts each
// action before its frame and takes a checkpoint after each named step.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "input_script/InputScript.h"
#include "platform/Framework.h"
#include "platform/Input.h"
#include "support/GameHarness.h"
#include "support/InputScriptPlayer.h"

namespace qm {
namespace {

using tools::ScriptedPress;

TEST(InputScriptTest, ReadsOneActionALineAndNamesTheLineItCannotRead) {
    std::istringstream script(
        "# the title\n"
        "click:40\n"
        "  key:52:1C   # Return\n"
        "\n"
        "mouse:41:740:532\n"
        "click:60:3\n"
        "step:70:title-left\n");
    std::vector<ScriptedPress> presses;
    std::string error;
    ASSERT_TRUE(tools::ReadInputScript(script, presses, error)) << error;
    ASSERT_EQ(presses.size(), 6u);
    EXPECT_EQ(presses[0].frame, 40);
    EXPECT_EQ(presses[0].key, 0);
    EXPECT_EQ(presses[0].held, 0);
    EXPECT_EQ(presses[1].frame, 52);
    EXPECT_EQ(presses[1].key, 0x1C);
    EXPECT_EQ(presses[2].kind, ScriptedPress::Kind::Mouse);
    EXPECT_EQ(presses[2].x, 740);
    EXPECT_EQ(presses[2].y, 532);
    // A held click comes up HELD frames after it went down.
    EXPECT_EQ(presses[3].held, 3);
    EXPECT_EQ(presses[4].kind, ScriptedPress::Kind::Release);
    EXPECT_EQ(presses[4].frame, 63);
    EXPECT_EQ(presses[5].kind, ScriptedPress::Kind::Step);
    EXPECT_EQ(presses[5].name, "title-left");

    const struct {
        const char* script;
        const char* error;
    } broken[] = {
        {"click:1\nclik:2\n", "line 2: cannot read 'clik:2'"},
        {"key:5:0\n", "line 1: cannot read 'key:5:0'"},
        {"# a comment\nclick:0\n", "line 2: cannot use 'click:0': frames count from 1"},
        {"menu:3:105:0\n", "line 1: cannot use 'menu:3:105:0': the menu id is outside 0..104"},
    };
    for (const auto& c : broken) {
        SCOPED_TRACE(c.script);
        std::istringstream in(c.script);
        std::vector<ScriptedPress> read;
        std::string message;
        EXPECT_FALSE(tools::ReadInputScript(in, read, message));
        EXPECT_EQ(message, c.error);
    }
}

TEST(InputScriptPlayerTest, RefusesWhatIsNoPlayersInput) {
    test::GameHarness game;
    test::InputScriptPlayer player(game);
    std::string error;
    EXPECT_FALSE(player.Load(std::string("click:3\nmap:5:0:0\n"), error));
    EXPECT_EQ(error, "frame 5: only clicks, keys, pointer moves and steps are a player's");
}

// Each action reaches the frame it names; a step sees the state after its
// frame, and the clock has moved a sixtieth of a second each frame.
TEST(InputScriptPlayerTest, PutsEachActionBeforeItsFrameAndChecksAfterTheStepsFrame) {
    test::GameHarness game;
    ASSERT_TRUE(game.Start());
    const std::uint32_t startMs = game.clock.Milliseconds();
    test::InputScriptPlayer player(game);
    std::string error;
    ASSERT_TRUE(player.Load(std::string("step:2:before\n"
                                        "click:3\nstep:3:tapped\nstep:4:tap-held\n"
                                        "mouse:5:100:200\nstep:5:moved\n"
                                        "click:8:3\nstep:10:held\nstep:11:let-go\n"
                                        "key:12:1C\nstep:12:return\n"),
                            error))
        << error;
    std::vector<std::string> seen;
    ASSERT_TRUE(player.Play([&](const test::Checkpoint& step) {
        seen.push_back(step.name + " " + std::to_string(step.frame) + " mouse " +
                       std::to_string(g_Framework.mouseCounters[0]) + " return " +
                       std::to_string(g_Framework.keyCounters[0x1C]) + " at " + std::to_string(g_GlobalInput.mouseX) +
                       "," + std::to_string(g_GlobalInput.mouseY) + " clock +" +
                       std::to_string(game.clock.Milliseconds() - startMs));
    }));
    // 12 frames of 16 2/3 ms: 200 ms; 5 frames: 83 1/3, whole milliseconds 83.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "before 2 mouse 0 return 0 at 0,0 clock +33",
                        "tapped 3 mouse 1 return 0 at 0,0 clock +50",
                        // a tap counts as held on the frame after it, let go on the next
                        "tap-held 4 mouse 2 return 0 at 0,0 clock +66",
                        "moved 5 mouse -1 return 0 at 100,200 clock +83",
                        "held 10 mouse 3 return 0 at 100,200 clock +166",
                        "let-go 11 mouse -1 return 0 at 100,200 clock +183",
                        "return 12 mouse 0 return 1 at 100,200 clock +200",
                    }));
    EXPECT_EQ(player.Checkpoints().front().moved, "");
}

// A minute of frames is a minute on the clock to the millisecond (a frame of
// 16667 or 16666 microseconds would be off by 1 or 3), and every
// harness draws the same random numbers, whatever the time of day.
TEST(GameHarnessTest, FramesKeepExactTimeAndTheRandomStateIsFixed) {
    test::GameHarness game;
    DsfmtState seeded;
    SeedRandomState(seeded, test::GameHarness::kTestSeed);
    EXPECT_EQ(g_GlobalInput.random, seeded);
    ASSERT_TRUE(game.Start());
    game.drawing = false;  // only the clock is looked at
    const std::uint32_t startMs = game.clock.Milliseconds();
    game.Frames(7);
    EXPECT_EQ(game.clock.Milliseconds() - startMs, 116u);  // 116 2/3
    game.Frames(60 * 60 - 7);
    EXPECT_EQ(game.clock.Milliseconds() - startMs, 60'000u);
    EXPECT_EQ(game.FrameCount(), 3600);
}

}  // namespace
}  // namespace qm
