// Macros and schedules on the map, in the sample folder with the whole game on
// test doubles: the macro keys zoom, pause, switch the escape mode, step the
// selection through the party and send a job's members into action; a
// schedule comes on when a fight starts and pauses the map.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/macro/Macro.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/GameHarness.h"
#include "ui/InformationWindow.h"

namespace qm {
namespace {

constexpr int kMacroDigitOneKey = 0x02;  // "１キー", macro 0; the digits follow
constexpr std::int32_t kMacroVillage = 0;
constexpr std::int32_t kMacroFirstField = 5;
constexpr std::int32_t kMacroTacticsLock = 65;  // "作戦変更×"

enum MacroSwitch : std::int64_t { kMacroOn = 0, kMacroOff = 1, kMacroToggle = 2 };

bool WriteMacroSampleFolder(const std::filesystem::path& folder) {
    const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" + folder.string() + "' > /dev/null";
    return std::system(command.c_str()) == 0;
}

class MacroMapRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(WriteMacroSampleFolder(game.folder.Path()));
        game.drawing = false;
        ASSERT_TRUE(game.Start());
        // Slot i holds a member of job i.
        for (int member = 0; member < 5; ++member)
            ASSERT_EQ(AddPartyMember(g_GameRecord, 10, member, 20, false), member);
        g_ModeChangeRequest.fadeCounter = 255;  // the opening demo shows: no fade runs
    }

    void EnterMap(std::int32_t number, std::int32_t from) {
        ChangeMap(number, from, 0);
        for (int i = 0; i < 60 && g_ModeChangeRequest.pending; ++i) game.Frame();
        ASSERT_EQ(g_CurrentMode, &g_MapMode);
        ASSERT_EQ(g_MapMode.areaNumber, number);
        game.Frames(5);
    }

    // Macro `macro` as one step.
    static void SetMacro(int macro, std::int32_t function, std::int64_t first, std::int64_t second = 0) {
        CMacro& m = g_GameRecord.macros[static_cast<std::size_t>(macro)];
        m.Reset();
        m.functions[0].function = function;
        m.functions[0].firstParameter = first;
        m.functions[0].secondParameter = second;
    }

    // Sets macro 3 to one step and presses its key ("４キー").
    void RunByKey(std::int32_t function, std::int64_t first, std::int64_t second = 0) {
        SetMacro(3, function, first, second);
        game.Tap(kMacroDigitOneKey + 3);
    }

    // An enemy of the field's first kind set down at the view's centre, in
    // the party's midst.
    static void SpawnEnemyInView() {
        ASSERT_LT(g_MapMode.SpawnEnemy(0, static_cast<std::int32_t>(g_MapMode.cameraX / 32),
                                       static_cast<std::int32_t>(g_MapMode.cameraY / 32), 0, false, false, true),
                  kEnemyUnitCount);
    }

    int SelectedSlot() const {
        for (int slot = 0; slot < kPartyUnitCount; ++slot)
            if (g_MapMode.selectedObject == &g_MapMode.Unit(slot)) return slot;
        return g_MapMode.selectedObject == nullptr ? -1 : -2;
    }

    test::GameHarness game;
};

TEST_F(MacroMapRunTest, ZoomKeySetsTheMapsZoomByTenths) {
    EnterMap(kMacroFirstField, kMacroVillage);
    for (const auto& [step, zoom] : std::vector<std::pair<std::int64_t, double>>{{5, 1.5}, {10, 2.0}, {0, 1.0}, {3, 1.3}}) {
        RunByKey(kMacroZoom, step);
        EXPECT_DOUBLE_EQ(g_MapMode.zoom, zoom) << step;
    }
    EXPECT_EQ(g_MapMode.macroStarted, 1);
}

// "する" pauses, "しない" resumes, "切り替え" turns it over; a paused map's
// time stands.
TEST_F(MacroMapRunTest, PauseKeyPausesAndResumesTheMap) {
    EnterMap(kMacroFirstField, kMacroVillage);
    struct Case {
        MacroSwitch how;
        bool paused;
    };
    for (const Case& c : {Case{kMacroOn, true}, Case{kMacroOn, true}, Case{kMacroOff, false}, Case{kMacroOff, false},
                          Case{kMacroToggle, true}, Case{kMacroToggle, false}}) {
        SCOPED_TRACE(static_cast<int>(c.how));
        RunByKey(kMacroPause, c.how);
        EXPECT_EQ(g_MapMode.pauseFlag, c.paused ? 1 : 0);
        const std::int32_t frame = g_MapMode.mapFrameCounter;
        game.Frames(3);
        EXPECT_EQ(g_MapMode.mapFrameCounter, c.paused ? frame : frame + 3);
    }
}

// On: the escape mode starts at 1 and counts up, unless it is on already;
// off: from -31 it fades out; in the village nothing changes it.
TEST_F(MacroMapRunTest, EscapeKeyTurnsTheEscapeModeOnAndOffOutsideTheVillage) {
    EnterMap(kMacroVillage, kMacroFirstField);
    RunByKey(kMacroEscape, kMacroOn);
    EXPECT_EQ(g_MapMode.slideCounter, 0) << "the village keeps it off";

    EnterMap(kMacroFirstField, kMacroVillage);
    ASSERT_EQ(g_MapMode.slideCounter, 0);
    RunByKey(kMacroEscape, kMacroOn);
    const std::int32_t on = g_MapMode.slideCounter;
    EXPECT_GE(on, 1);
    EXPECT_LE(on, 5);  // the frames of the tap since the press
    RunByKey(kMacroEscape, kMacroOn);
    EXPECT_GT(g_MapMode.slideCounter, on) << "not started again";
    RunByKey(kMacroEscape, kMacroOff);
    EXPECT_LE(g_MapMode.slideCounter, -31 + 5);
    EXPECT_LT(g_MapMode.slideCounter, 0);
    RunByKey(kMacroEscape, kMacroToggle);
    EXPECT_GT(g_MapMode.slideCounter, 0);
    RunByKey(kMacroEscape, kMacroToggle);
    EXPECT_LT(g_MapMode.slideCounter, 0);
    game.Frames(31);
    EXPECT_EQ(g_MapMode.slideCounter, 0);
}

// The members of slots 1, 2 and 4 (slot bits) are picked: "する" steps
// through them and round again, "切り替え" lets go after the last one, and
// "しない" lets go of one of them.
TEST_F(MacroMapRunTest, ClickKeyStepsTheSelectionThroughThePickedMembers) {
    EnterMap(kMacroFirstField, kMacroVillage);
    constexpr std::int64_t kSlots1And2And4 = 0b10110;
    std::vector<int> selected;
    for (int press = 0; press < 4; ++press) {
        RunByKey(kMacroSelect, kSlots1And2And4, kMacroOn);
        selected.push_back(SelectedSlot());
    }
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 4, 1}));
    RunByKey(kMacroSelect, kSlots1And2And4, kMacroOff);
    EXPECT_EQ(SelectedSlot(), -1);

    selected.clear();
    for (int press = 0; press < 4; ++press) {
        RunByKey(kMacroSelect, kSlots1And2And4, kMacroToggle);
        selected.push_back(SelectedSlot());
    }
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 4, -1}));

    // A member whose unit has left the map is passed over.
    g_MapMode.Unit(2).Deactivate();
    RunByKey(kMacroSelect, kSlots1And2And4, kMacroOn);
    RunByKey(kMacroSelect, kSlots1And2And4, kMacroOn);
    EXPECT_EQ(SelectedSlot(), 4);
}

// The job's own choice (the action after the last command skill) by the
// action step: the member of that job takes it up at once and is locked for
// twice the lock's 30 seconds, 3600 frames, during which the key does not
// make it act again; the members of other jobs are left alone. A status
// schedule watching slot 0 for the lock sees it on the member's unit.
TEST_F(MacroMapRunTest, ActionKeySendsTheJobsMemberIntoActionAndLocksItsTactics) {
    constexpr std::int64_t kOwnChoiceStep = 573;  // action 572, plus one
    constexpr std::int64_t kSlot0 = 0b1;
    constexpr std::int64_t kStatusBitOf64AndOver = 1ll << 61;
    CSchedule& watch = g_GameRecord.schedules[1];
    watch.function = kScheduleStatus;
    watch.firstParameter = kSlot0;
    watch.secondParameter = kStatusBitOf64AndOver;
    EnterMap(kMacroFirstField, kMacroVillage);
    SpawnEnemyInView();
    game.Frames(45);  // it has come into view and the fight is on
    ASSERT_FALSE(watch.lastState);
    CBattleObj* unit = g_MapMode.Unit(0).AsBattleObj();
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(unit->ruleIndex, -1) << "no ordered action yet";

    const std::int64_t frame = game.FrameCount();
    RunByKey(kMacroAction, /*job*/ 0, kOwnChoiceStep);
    const std::int64_t since = game.FrameCount() - frame;
    EXPECT_EQ(unit->ruleIndex, -1) << "the ordered action, held";
    EXPECT_GE(unit->targetSlot, 0);
    const StatusEntry* lock = g_GameRecord.party[0].FindStatus(kMacroTacticsLock);
    ASSERT_NE(lock, nullptr);
    EXPECT_GE(lock->framesLeft, 3600 - since);
    EXPECT_LT(lock->framesLeft, 3600);
    for (int slot = 1; slot < kPartyUnitCount; ++slot)
        EXPECT_EQ(g_GameRecord.party[static_cast<std::size_t>(slot)].FindStatus(kMacroTacticsLock), nullptr) << slot;
    EXPECT_TRUE(watch.lastState) << "the status schedule sees the member's unit";

    const std::int32_t left = lock->framesLeft;
    unit->ruleIndex = -2;
    RunByKey(kMacroAction, 0, kOwnChoiceStep);
    EXPECT_NE(unit->ruleIndex, -1) << "locked: it does not act on the key";
    EXPECT_LT(g_GameRecord.party[0].FindStatus(kMacroTacticsLock)->framesLeft, left) << "nor is the lock renewed";
}

// A schedule of "戦闘が始まったとき" comes on in the frame the fight starts
// (an enemy set down in the party's midst), with its notice, and pauses the
// map when it is asked to (the parameter).
class MacroMapBattleRunTest : public MacroMapRunTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MacroMapBattleRunTest, BattleScheduleComesOnWhenAFightStartsAndPausesTheMapIfAsked) {
    const bool pause = GetParam();
    CSchedule& s = g_GameRecord.schedules[3];
    s.function = kScheduleBattle;
    s.pauseOnStart = pause;
    EnterMap(kMacroFirstField, kMacroVillage);
    g_InfoTicker.Clear();
    ASSERT_FALSE(s.lastState);
    SpawnEnemyInView();
    int frames = 0;
    while (g_MapMode.battleCounter <= -32 && frames < 600) {
        ASSERT_FALSE(s.lastState) << "before the fight";
        game.Frame();
        ++frames;
    }
    ASSERT_GT(g_MapMode.battleCounter, -32) << "no fight after " << frames << " frames";
    EXPECT_TRUE(s.lastState);
    EXPECT_EQ(g_InfoTicker.FrontCode(), 32 + 3);  // "スケジュール 4 が開始されました。"
    EXPECT_EQ(g_MapMode.pauseFlag, pause ? 1 : 0);
    const std::int32_t mapFrame = g_MapMode.mapFrameCounter;
    game.Frames(10);
    EXPECT_EQ(g_MapMode.mapFrameCounter, pause ? mapFrame : mapFrame + 10);
}

INSTANTIATE_TEST_SUITE_P(PauseOnStart, MacroMapBattleRunTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& pausing) {
                             return std::string(pausing.param ? "Pausing" : "NotPausing");
                         });

// "討伐モンスターが出現したとき" holds while a monster of a hunt stands on the
// map, and its counterpart while none does: a hunted one set down turns the
// first on and the second off, and its fall turns them back.
TEST_F(MacroMapRunTest, HuntedMonsterSchedulesFollowAHuntedMonsterOnTheMap) {
    std::int32_t hunted = -1;
    for (std::int32_t kind = 0; kind < kEnemyJobCount && hunted < 0; ++kind)
        if (g_EnemyJobTable[static_cast<std::size_t>(kind)].rareEntry >= 0) hunted = kind;
    ASSERT_GE(hunted, 0);
    CSchedule& appeared = g_GameRecord.schedules[4];
    appeared.function = kScheduleHunted;
    CSchedule& none = g_GameRecord.schedules[5];
    none.function = kScheduleNoHunted;
    EnterMap(kMacroFirstField, kMacroVillage);
    EXPECT_FALSE(appeared.lastState);
    EXPECT_TRUE(none.lastState);

    const std::int32_t slot = g_MapMode.SpawnEnemy(hunted, 40, 6, 0, false, false, true);
    ASSERT_LT(slot, kEnemyUnitCount);
    game.Frames(2);
    EXPECT_TRUE(appeared.lastState);
    EXPECT_FALSE(none.lastState);

    g_MapMode.Unit(kFirstEnemySlot + slot).AsBattleObj()->SetHP(0);
    game.Frames(2);
    EXPECT_FALSE(appeared.lastState);
    EXPECT_TRUE(none.lastState);
}

}  // namespace
}  // namespace qm
