// A player's session on the sample world, played from a script of clicks and
// keys at frame numbers (tests/tools/playthrough.txt) through the whole game
// on test doubles. At each named step of the script the test checks what the
// player would see (the mode, the place, the menus) and what the game has
// kept; the steps' transcript (tests/tools/goldens/playthrough.txt) holds the
// record's moved fields and hash at each, so that any change on the road
// names the first step where it shows. The run played twice, once without
// drawing, must agree step by step.
//
// QM_PLAYTHROUGH_TRACE=1 prints every change of mode and menus with its frame,
// and at each step where the map's objects show in the window: that is how the
// script's frames and clicks are found when it is written or changed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/record/GameRecord.h"
#include "support/GameHarness.h"
#include "support/InputScriptPlayer.h"
#include "support/ScriptTestController.h"

namespace qm {
namespace {

int MembersInUse() {
    int count = 0;
    for (const CPlayerCharacter& member : g_GameRecord.party)
        if (member.inUse != 0) ++count;
    return count;
}

bool Tracing() {
    const char* trace = std::getenv("QM_PLAYTHROUGH_TRACE");
    return trace != nullptr && *trace == '1';
}

// Where the map's objects show in the window, for aiming the script's clicks.
void TraceObjects() {
    if (g_CurrentMode != &g_MapMode) return;
    double left = 0.0, top = 0.0;
    g_MapMode.GetViewOrigin(left, top);
    std::printf("  view (%.0f, %.0f) zoom %.2f\n", left, top, g_MapMode.zoom);
    std::printf("  battle counter %d, selected slot %d, enemies felled %d\n", g_MapMode.battleCounter,
                g_MapMode.selectedObject != nullptr ? g_MapMode.selectedObject->index : -1,
                static_cast<int>(g_GameRecord.statistics.enemiesDefeated));
    for (std::size_t slot = 0; slot < g_MapMode.objects.size(); ++slot) {
        const CMapObj* object = g_MapMode.objects[slot];
        if (object == nullptr || object->active == 0) continue;
        std::printf("  slot %zu at map (%.0f, %.0f) window (%.0f, %.0f)\n", slot, object->x, object->y,
                    (object->x - left) * g_MapMode.zoom, (object->y - top) * g_MapMode.zoom);
        // A unit's fight: what it is doing (0 nothing, 1 charging, 2 acting),
        // at whom, and how far its charge has come; a stalled fight shows here.
        if (const auto* unit = dynamic_cast<const CBattleObj*>(object))
            std::printf("    HP %d, action %d state %d at slot %d, charge %d/%d, engaged %d, waiting %d\n",
                        unit->GetHP(), unit->actionNumber, unit->actionState, unit->targetSlot, unit->chargeCounter,
                        unit->GetActionChargeTime(), unit->engagedFrames, unit->waiting);
    }
}

// One run of the script on a fresh sample folder: its checkpoints, each
// handed to `onStep` as it is taken. False when it could not be played.
bool PlayTheScript(bool drawing, const test::InputScriptPlayer::StepHandler& onStep,
                   std::vector<test::Checkpoint>& checkpoints, std::string& transcript) {
    test::GameHarness game;
    game.drawing = drawing;
    const std::string command =
        std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + game.folder.Path().string() + "' > /dev/null";
    if (std::system(command.c_str()) != 0 || !game.Start()) {
        ADD_FAILURE() << "the sample folder or the start failed";
        return false;
    }
    test::InputScriptPlayer player(game);
    std::string error;
    if (!player.Load(std::filesystem::path(QM_PLAYTHROUGH_SCRIPT), error)) {
        ADD_FAILURE() << error;
        return false;
    }
    std::string lastMode;
    if (Tracing())
        player.afterFrame = [&] {
            const std::string mode = test::DescribeMode();
            if (mode != lastMode) std::printf("frame %lld: %s\n", static_cast<long long>(game.FrameCount()), mode.c_str());
            lastMode = mode;
        };
    const bool played = player.Play([&](const test::Checkpoint& step) {
        if (Tracing()) TraceObjects();
        if (onStep) onStep(step);
    });
    EXPECT_TRUE(played) << player.Error();
    checkpoints = player.Checkpoints();
    transcript = player.Transcript();
    return played;
}

TEST(PlayThroughTest, ANewGameRecruitsInTheChurchChangesARuleAndWinsItsFirstFight) {
    std::int32_t targetBefore = -2;
    // What the player sees at each step (the mode and menus as DescribeMode
    // words them) and what the game must have kept by then.
    const std::map<std::string, std::pair<std::string, std::function<void()>>> checks{
        {"title", {"title", nullptr}},
        {"new-game", {"title -> map 559", nullptr}},
        {"first-member",
         {"map 559 lock 0x10 -> map 559, menus CNewMemberStatusMenu (closing)", [] { EXPECT_EQ(MembersInUse(), 1); }}},
        {"gathered",
         {"map 559 -> map 0, menus CNewMemberStatusMenu (closing)", [] { EXPECT_EQ(MembersInUse(), 3); }}},
        {"village", {"map 0", nullptr}},
        {"to-church", {"map 0", nullptr}},
        {"church", {"map 1", nullptr}},
        {"priest-asks", {"map 1 lock 0x28, menus CSelectEventMenu", nullptr}},
        {"church-menu", {"map 1 lock 0x4, menus CChurchMenu", nullptr}},
        {"class-list", {"map 1 lock 0x4, menus CChurchMenu > CJobSelectMenu", nullptr}},
        {"age-list", {"map 1 lock 0x4, menus CChurchMenu > CJobSelectMenu > CAgeSelectMenu", nullptr}},
        // The third class (2) at the second age (16) in the first free slot, 3;
        // then the fourth class (3) at the first age (15) in slot 4.
        {"first-recruit",
         {"map 1 lock 0x4, menus CChurchMenu > CJobSelectMenu (closing) > CAgeSelectMenu (closing) > "
          "CNewMemberStatusMenu > CNewMemberMenu",
          [] {
              EXPECT_EQ(MembersInUse(), 4);
              EXPECT_EQ(g_GameRecord.party[3].JobNumber(), 2);
              EXPECT_EQ(g_GameRecord.party[3].GetAge(), 16);
          }}},
        {"back-in-church", {"map 1 lock 0x4, menus CChurchMenu", nullptr}},
        {"second-recruit",
         {"map 1 lock 0x4, menus CChurchMenu > CJobSelectMenu (closing) > CAgeSelectMenu (closing) > "
          "CNewMemberStatusMenu > CNewMemberMenu",
          [] {
              EXPECT_EQ(MembersInUse(), 5);
              EXPECT_EQ(g_GameRecord.party[4].JobNumber(), 3);
              EXPECT_EQ(g_GameRecord.party[4].GetAge(), 15);
          }}},
        {"recruited", {"map 1", nullptr}},
        {"tactics",
         {"map 1, menus CStartMenu > CTacticsMenu",
          [&] { targetBefore = g_GameRecord.jobTactics[0].slots[0].target; }}},
        {"target-list", {"map 1, menus CStartMenu > CTacticsMenu > CTacticsMenuTarget", nullptr}},
        // The first row of the target list is target 0.
        {"rule-changed",
         {"map 1, menus CStartMenu > CTacticsMenu",
          [&] {
              EXPECT_NE(targetBefore, 0);
              EXPECT_EQ(g_GameRecord.jobTactics[0].slots[0].target, 0);
          }}},
        {"menus-closed", {"map 1", nullptr}},
        {"village-again", {"map 0", [] { EXPECT_EQ(MembersInUse(), 5); }}},
        {"south-road-in-view", {"map 0", nullptr}},
        {"field", {"map 5", [] { EXPECT_EQ(MembersInUse(), 5); }}},
        {"fighting", {"map 5", [] { EXPECT_EQ(g_GameRecord.statistics.enemiesDefeated, 0); }}},
        // The enemy clicked is down, the game's first, and its experience shared.
        {"spoils", {"map 5", [] {
             EXPECT_EQ(g_GameRecord.statistics.enemiesDefeated, 1);
             bool gained = false;
             for (const CPlayerCharacter& member : g_GameRecord.party)
                 if (member.inUse != 0 && (member.experience.Get() > 0 || member.level.Get() > 1)) gained = true;
             EXPECT_TRUE(gained) << "no member gained experience from the fight";
         }}},
    };
    std::vector<std::string> unchecked;
    std::vector<test::Checkpoint> checkpoints;
    std::string transcript;
    ASSERT_TRUE(PlayTheScript(
        true,
        [&](const test::Checkpoint& step) {
            SCOPED_TRACE("checkpoint " + step.name + " (frame " + std::to_string(step.frame) + ")");
            const auto found = checks.find(step.name);
            if (found == checks.end()) {
                unchecked.push_back(step.name);
                return;
            }
            EXPECT_EQ(step.mode, found->second.first);
            if (found->second.second) found->second.second();
        },
        checkpoints, transcript));
    EXPECT_TRUE(unchecked.empty()) << "a step with no check: " << unchecked.front();
    EXPECT_EQ(checkpoints.size(), checks.size());
    test::ExpectGoldenFile("tools/goldens/playthrough.txt", transcript);
}

// The fixed seed and the frame clock make the run repeat itself; drawing
// draws no random numbers and moves nothing the record keeps.
TEST(PlayThroughTest, TheRunRepeatsItselfStepByStepWithOrWithoutDrawing) {
    std::vector<test::Checkpoint> drawn, updatedOnly;
    std::string transcript;
    ASSERT_TRUE(PlayTheScript(true, nullptr, drawn, transcript));
    ASSERT_TRUE(PlayTheScript(false, nullptr, updatedOnly, transcript));
    EXPECT_EQ(test::FirstDifferingCheckpoint(drawn, updatedOnly), "");
}

}  // namespace
}  // namespace qm
