// The map's commands, one behaviour a test, on a field of 40 x 30 tiles with
// move points 0..2; scripts are assembled from source and run by the map's own
// controller, a frame at a time. Opened menus, sounds and the mode change are
// heard; the expected values are worked out by hand.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "event_asm/EventAssembler.h"
#include "MapDataWriter.h"
#include "data/DataTables.h"
#include "field/map/MapMode.h"
#include "field/map/MapRecordBytes.h"
#include "field/objects/FieldObjects.h"
#include "field/script/MapEventController.h"
#include "field/script/ScriptWorld.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "support/CatalogueFixture.h"
#include "support/FakeMapUnitSeam.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// The menu and sound lambdas capture nothing and reach the running test's vectors through these
// two pointers. The fixture sets them in its constructor and clears them in its destructor.
std::vector<std::pair<std::int32_t, std::int32_t>>* g_opened = nullptr;
std::vector<std::int32_t>* g_sounds = nullptr;

// Puts a map with a known layout on disk, enters it as map 41 and records the menus and sounds it
// asks for. The game record, the input, the menu chain and the mode request are globals that
// outlive a test, so both constructor and destructor put state back.
class MapCommandsTest : public ::testing::Test {
protected:
    MapCommandsTest() {
        // Every test starts from a new game's record: the script flags the
        // commands write live there.
        g_GameRecord = *std::make_unique<CGameRecord>();
        // Move points 0, 1 and 2 stand on the tiles (5, 5), (6, 5) and (7, 5). The file has to be
        // written before EnterMap(41, 0) below, which loads it.
        tools::MapDataWriter field(40, 30, 1);
        for (std::int32_t point = 0; point < 3; ++point) field.AddMovePoint(point, 5 + point, 5);
        EXPECT_TRUE(WriteGameFile(MakeDataPath("mapdata\\041").c_str(), field.Bytes()));
        g_opened = &opened;
        g_sounds = &sounds;
        MenuChainLinks links;
        // Notes the id and parameter, then gives the chain a bare CMenuData to hold in place of
        // the real menu.
        links.createMenu = [](std::int32_t id, std::int32_t param) {
            g_opened->emplace_back(id, param);
            return std::make_unique<CMenuData>();
        };
        SetMenuChainLinks(links);
        // PlayWave plays nothing while this option word is 0, as its own test shows, so the sound
        // checks need a value here.
        g_GameRecord.OptionWord(2) = 100;
        map->Setup(false);
        map->EnterMap(41, 0);
        // Hooked in after EnterMap, so a sound played during the entry would not be in the list.
        map->eventController.soundHook = [](std::int32_t number) { g_sounds->push_back(number); };
        // The held counts are global; one left over from another test could close a message at
        // once.
        g_Input->buttons.fill(0);
    }
    // The members are still alive while this body runs, so the menu chain is emptied before the
    // map and the recording vectors go. The pointers are cleared last, because the menu link uses
    // g_opened until it is replaced.
    ~MapCommandsTest() override {
        g_Input->buttons.fill(0);
        ResetMenuChain();
        SetMenuChainLinks({});
        g_MapRecordBytes = {};
        g_GameRecord = *std::make_unique<CGameRecord>();
        g_StandInScriptWorld.Clear();
        g_ModeChangeRequest = {};
        g_opened = nullptr;
        g_sounds = nullptr;
    }

    // Loads the script and starts one thread at its first command.
    CEventThread* Run(const std::string& source) {
        // Nothing of the script runs here: the first command waits for Frames, so a test may still
        // set flags after this call. Loading also removes the threads of the script before, but
        // leaves the map's input lock as it was.
        const tools::AsmResult assembled = tools::AssembleEventScript(source);
        EXPECT_TRUE(assembled.ok) << (assembled.errors.empty() ? "" : assembled.errors.front());
        EXPECT_TRUE(map->eventController.LoadEventScriptBytes(assembled.bytes, "test"));
        return map->eventController.SpawnScriptThread(nullptr, 0, 0, 0, nullptr);
    }
    // Runs only the script threads and not the map's whole frame. Counters that the frame update
    // would move, such as entryTimer, therefore stand still unless a test sets them.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) map->eventController.RunScriptThreads();
    }
    // A reference to the word that a script names Flag[n], so a test can both preset and read it.
    std::int32_t& Flag(int n) { return g_GameRecord.eventVariables[static_cast<std::size_t>(n)]; }

    // Members are built in this order before the constructor's body and destroyed in reverse. The
    // folder thus exists before anything is written and outlasts the map.
    test::TempGameFolder folder;
    test::CatalogueSnapshot catalogue;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
    // Must stay below map, because its initialiser dereferences that pointer.
    test::FakeMapUnitSeam& seam = test::InstallFakeSeam(*map);
    std::vector<std::pair<std::int32_t, std::int32_t>> opened;
    std::vector<std::int32_t> sounds;
};

TEST_F(MapCommandsTest, SelectLeavesTheOptionsThenTheTitleAndWaitsOnMenu95WithTheCancelRow) {
    Run("SelectAdd \"A\", 10\n"
        "SelectAdd \"B\", 20\n"
        "Select \"title\", 99\n"
        "Store Flag[0], 1\n");
    Frames(1);
    // The two options come first and the title is appended last with target -1, which makes three
    // entries for two choices.
    ASSERT_EQ(map->eventChoices.size(), 3u);
    EXPECT_EQ(map->eventChoices[0].text, "A");
    EXPECT_EQ(map->eventChoices[0].target, 10);
    EXPECT_EQ(map->eventChoices[1].target, 20);
    EXPECT_EQ(map->eventChoices[2].text, "title");
    EXPECT_EQ(map->eventChoices[2].target, -1);
    EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{95, 99}}));
    EXPECT_EQ(map->inputLock, kLockSelect);
    EXPECT_EQ(Flag(0), 0);
    // The next run of the waiting thread lifts the lock and goes on to Store.
    Frames(1);
    EXPECT_EQ(map->inputLock, 0u);
    EXPECT_EQ(Flag(0), 1);
}

TEST_F(MapCommandsTest, SetMesClosesOnHeldCount2AndOnCountsAbove20WithRemainder1) {
    struct Case {
        std::int32_t held;
        bool closes;
    };
    // Above 20 the remainder is that of a division by 3: 22 and 25 leave 1 and close, while 21 and
    // 24 leave 0 and 23 leaves 2. The count 1 also leaves 1 but is not above 20, so it keeps the
    // message open.
    const Case cases[] = {{0, false}, {1, false}, {2, true}, {3, false}, {21, false},
                          {22, true}, {23, false}, {24, false}, {25, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        // A case that did not close its message leaves the lock set, and loading the next script
        // would not lift it.
        map->inputLock = 0;
        g_Input->buttons[Button::Decide] = 0;
        sounds.clear();
        Run("SetMes \"hello\", 0\nStore Flag[0], 1\nEnd\n");
        Flag(0) = 0;
        // The first frame only opens the message, with the button up. The held count is set
        // afterwards, so that the second frame alone decides about closing.
        Frames(1);
        EXPECT_EQ(map->inputLock, kLockMessage);
        EXPECT_EQ(sounds, std::vector<std::int32_t>{52});
        g_Input->buttons[Button::Decide] = c.held;
        Frames(1);
        EXPECT_EQ(map->inputLock == 0, c.closes);
        EXPECT_EQ(Flag(0), c.closes ? 1 : 0);
    }
}

// ChangeMap ends its thread in every case. A map is asked for, and a running
// fight ended, only when the map has data (the title needs none); a map
// without data is refused with a warning that names its file.
TEST_F(MapCommandsTest, ChangeMapAsksForAMapWithDataRefusesOneWithoutAndEndsItsThreadEitherWay) {
    // Map 5 gets a file and map 6 gets none, which is the whole difference between the first two
    // cases.
    EXPECT_TRUE(WriteGameFile(MakeDataPath("mapdata\\005").c_str(), tools::MapDataWriter(32, 24, 1).Bytes()));
    struct Case {
        const char* script;
        bool asked;
        std::int32_t target, entry;
    } const cases[] = {
        {"ChangeMap 5, 1\nStore Flag[0], 1\n", true, 5, 1},
        {"ChangeMap 6, 1\nStore Flag[0], 1\n", false, 0, 0},
        {"ChangeMap -1, 0\nStore Flag[0], 1\n", true, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        g_ModeChangeRequest = {};
        // A counter above 0 makes a running fight. Whether it was ended is read from
        // battleTotalsIndex, which moves on when a fight ends.
        map->battleCounter = 5;
        const std::int32_t totalsBefore = g_GameRecord.battleTotalsIndex;
        const test::LogCapture log;
        Run(c.script);
        // The second frame would run the Store if the thread were only waiting and not ended.
        Frames(2);
        EXPECT_EQ(Flag(0), 0) << "the command after ChangeMap never runs";
        EXPECT_EQ(g_ModeChangeRequest.pending, c.asked);
        EXPECT_EQ(g_GameRecord.battleTotalsIndex != totalsBefore, c.asked) << "the fight ends with the move only";
        if (c.asked) {
            EXPECT_EQ(g_ModeChangeRequest.target, c.target);
            EXPECT_EQ(g_ModeChangeRequest.entryArgument, c.entry);
        } else {
            EXPECT_EQ(log.CountAtLeast(LogLevel::Warning), 1u) << log.Text();
            EXPECT_TRUE(log.Contains(LogLevel::Warning, "data_r/mapdata/006")) << log.Text();
        }
    }
}

TEST_F(MapCommandsTest, StartEventLinesThePartyUpInAWedgeAndEndEventPutsItBack) {
    // The units stand at x 400 and 401, so a mix-up when they are put back would show.
    for (std::int32_t i = 0; i < 2; ++i) {
        CMoveObj& unit = map->Unit(i);
        unit.active = 1;
        unit.x = 400 + i;
        unit.y = 300;
    }
    // The half pixel is there to be lost: the camera is put back at 500.0 at the end.
    map->cameraX = 500.5;
    map->cameraY = 450.0;
    map->zoom = 1.5;
    // Puts the map past its first frames, which the lead-in checked below depends on.
    map->mapFrameCounter = 10;
    Run("StartEvent 1005, 7, 0\nStore Flag[0], 1\nEndEvent\nStore Flag[0], 2\n");
    // This frame only starts the lead-in; the thread then waits until entryTimer has come to 16.
    Frames(1);
    EXPECT_EQ(map->entryTimer, 1) << "after the map's first frames the lead-in starts at 1";
    map->entryTimer = 16;  // the frame update counts it up
    Frames(1);
    // x 1005: column 5 with no half tile, row 7 with it; facing right, the
    // wedge opens to the left; the camera 64 pixels ahead.
    EXPECT_EQ(map->Unit(0).x, 160.0);
    // Row 7 with the half tile is 7 x 32 + 16 = 240, and column 5 without it is 5 x 32 = 160. The
    // second unit stands 16 pixels behind and 16 below, at 144 and 256. The camera looks at 160 +
    // 64 = 224.
    EXPECT_EQ(map->Unit(0).y, 240.0);
    EXPECT_EQ(map->Unit(1).x, 144.0);
    EXPECT_EQ(map->Unit(1).y, 256.0);
    EXPECT_EQ(map->Unit(0).direction, 0);
    EXPECT_EQ(map->cameraX, 224.0);
    EXPECT_EQ(map->cameraY, 240.0);
    EXPECT_EQ(map->zoom, 1.0);
    EXPECT_EQ(Flag(0), 1);
    // Store and EndEvent ran in the same frame as the line-up, so the flag is 1 and the fade has
    // already begun.
    EXPECT_EQ(map->entryTimer, -32) << "EndEvent fades out";
    // -17 is the last value at which EndEvent still waits; from -16 the party is put back and the
    // script goes on.
    map->entryTimer = -17;
    Frames(1);
    EXPECT_EQ(Flag(0), 1);
    map->entryTimer = -16;
    Frames(1);
    EXPECT_EQ(Flag(0), 2);
    EXPECT_EQ(map->Unit(1).x, 401.0);
    EXPECT_EQ(map->Unit(1).y, 300.0);
    EXPECT_EQ(map->cameraX, 500.0) << "the camera comes back as whole pixels";
}

TEST_F(MapCommandsTest, SetColorClampsTheAlphaAndMasksTheChannels) {
    struct Case {
        const char* arguments;
        std::uint32_t tint;
    };
    // The arguments are alpha, red, green and blue, packed in that order from the top byte. Alpha
    // is clamped, so 300 gives ff and -5 gives 00. The colours keep their low byte: 511 and -1
    // give ff, 256 gives 00 and 0x1ff gives ff.
    const Case cases[] = {
        {"300, 255, 0, 0", 0xffff0000u},
        {"0 - 5, 1, 2, 3", 0x00010203u},
        {"128, 511, 0, 0", 0x80ff0000u},
        {"255, 0 - 1, 256, 0x1ff", 0xffff00ffu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        Run(std::string("SetColor ") + c.arguments + "\n");
        Frames(1);
        EXPECT_EQ(map->pendingTint, c.tint);
    }
}

TEST_F(MapCommandsTest, MineLvUpRaisesTheLevelBelowFiveAndGivesItemsUpToLevelThree) {
    // The items for reaching level 1. Those for level 3 are the first seven of these plus 2, such
    // as 1 + 2 = 3 and 257 + 2 = 259; the eighth has no counterpart there.
    const std::vector<std::int32_t> firstItems = {1, 41, 81, 122, 162, 225, 257, 289};
    struct Case {
        std::int32_t from;
        std::int32_t to;
        std::vector<std::int32_t> items;  // five of each
    };
    const Case cases[] = {
        {0, 1, firstItems},
        {2, 3, {3, 43, 83, 124, 164, 227, 259}},
        {3, 4, {}},
        {4, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        // Empties the stock, so that what the loop below finds was given by this one command.
        for (CNumber& count : g_GameRecord.stock) count.Set(0);
        g_GameRecord.mineLevel.Set(c.from);
        Run("MineLvUp\n");
        Frames(1);
        EXPECT_EQ(g_GameRecord.mineLevel.Get(), c.to);
        std::vector<std::int32_t> given;
        // Goes through the items in rising order, so the expected lists must be sorted the same
        // way.
        for (std::int32_t item = 0; item < kItemCount; ++item) {
            const auto count = static_cast<std::int32_t>(g_GameRecord.stock[static_cast<std::size_t>(item)].Get());
            if (count == 0) continue;
            EXPECT_EQ(count, 5) << item;
            given.push_back(item);
        }
        EXPECT_EQ(given, c.items);
    }
}

TEST_F(MapCommandsTest, GetTacticsSetsALearnedByteOnceAndNotesItForTheMenu) {
    Run("GetTactics 2003\nGetTactics 2003\nGetTactics 7\nGetTacticsMenu\nStore Flag[0], 1\n");
    Frames(1);
    // 2003 sets byte 2003 - 2000 = 3 of eventFlags, while 7 goes to helpFlags. The check of
    // helpFlags[3] rules out that 2003 landed in the wrong array.
    EXPECT_EQ(g_GameRecord.eventFlags[3], 1);
    EXPECT_EQ(g_GameRecord.helpFlags[3], 0);
    EXPECT_EQ(g_GameRecord.helpFlags[7], 1);
    // The second GetTactics 2003 found its byte set and added no notice.
    EXPECT_EQ(map->tacticsNotices, (std::vector<std::int32_t>{2003, 7}));
    EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{91, 0}}));
    EXPECT_EQ(map->inputLock, kLockMenu);
    Frames(1);
    EXPECT_EQ(map->inputLock, 0u);
    EXPECT_EQ(Flag(0), 1);
}

TEST_F(MapCommandsTest, DelMoveObjAndResetMoveObjAddressMovePointsNotScriptObjects) {
    Run("SetObj 2, 10, 10, 0, 1, 0\nDelMoveObj 2\n");
    Frames(1);
    EXPECT_EQ(map->MovePoint(2).active, 0);
    EXPECT_EQ(map->MovePoint(1).active, 1);
    // A script object's slot is 93 plus its number, so object 2 lives in slot 95 and is not move
    // point 2, although both are called 2.
    ASSERT_NE(map->objects[95], nullptr) << "script object 2 stays";
    EXPECT_EQ(map->objects[95]->active, 1);
    // Cleared so that the 1 below can only come from ResetMoveObj.
    map->blocksChanged = 0;
    Run("ResetMoveObj 2\n");
    Frames(1);
    EXPECT_EQ(map->MovePoint(2).active, 1);
    EXPECT_EQ(map->blocksChanged, 1);
}

TEST_F(MapCommandsTest, TheTableOpcodesWithoutACommandChangeNothingAndTheThreadGoesOn) {
    // Copies taken before the run, to be compared whole afterwards.
    const std::vector<CMapBlock> blocks = map->blocks;
    const std::vector<std::int32_t> tiles = map->tiles;
    Run("IfBox 1, 2, 3, 4, 5, 6, 7\n"
        "OpenMenu 32\n"
        "ChangeAllChip 1, 2\n"
        "StopInput 1\n"
        "ShowPlayer 0, 1\n"
        "SetObjGoal 0, 3, 3\n"
        "SetObjSpeed 0, 4\n"
        "EnableMove 0, 1\n"
        "HistoryMenu\n"
        "SetObjImg 0, 5\n"
        "Store Flag[0], 1\n");
    // One frame reaches the Store, so none of these opcodes makes the thread wait.
    Frames(1);
    EXPECT_EQ(Flag(0), 1);
    EXPECT_EQ(map->inputLock, 0u);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(map->blocks, blocks);
    EXPECT_EQ(map->tiles, tiles);
}

TEST_F(MapCommandsTest, MenuCommandsOpenTheirMenuWithItsParameterAndHoldLock4UntilTheNextRun) {
    struct Case {
        const char* command;
        std::int32_t id;
        std::int32_t param;
    };
    // Only EndQuest and ErrerQuest hand their argument to the menu; the others open theirs with 0.
    const Case cases[] = {
        {"ShopMenu", 32, 0},     {"ChurchMenu", 43, 0},    {"SaveMenu", 58, 0},     {"SkillMenu", 55, 0},
        {"FarmMenu", 39, 0},     {"PartsShopMenu", 37, 0}, {"RecordMenu", 63, 0},   {"ExplorerMenu", 67, 0},
        {"SoulShopMenu", 38, 0}, {"EndQuest 7", 70, 7},    {"OrderMenu", 100, 0},   {"ErrerQuest 9", 72, 9},
        {"OldBossMenu", 101, 0}, {"ForgetMenu", 102, 0},   {"SaveHTML", 73, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        opened.clear();
        Run(std::string(c.command) + "\nStore Flag[0], 1\n");
        // The case before left the flag at 1, which would hide a Store that did not run.
        Flag(0) = 0;
        Frames(1);
        EXPECT_EQ(opened, (std::vector<std::pair<std::int32_t, std::int32_t>>{{c.id, c.param}}));
        EXPECT_EQ(map->inputLock, kLockMenu);
        Frames(1);
        EXPECT_EQ(map->inputLock, 0u);
        EXPECT_EQ(Flag(0), 1);
    }
}

TEST_F(MapCommandsTest, DemandItemMenuAndStartQuestPackTheirContinuationsAndEndTheirThread) {
    // DemandItemMenu at index 2: (2 + 1) x 65536 + 0x1234.
    Run("DemandItem 5, 2\nBreak\nDemandItemMenu 0x11234\nStore Flag[0], 1\n");
    // Break does not end the frame here; it only moves DemandItemMenu on to index 2.
    Frames(1);
    EXPECT_EQ(map->demandedItems.size(), 1u);
    EXPECT_EQ(opened.back(), (std::pair<std::int32_t, std::int32_t>{93, 3 * 65536 + 0x1234}));
    Frames(1);
    EXPECT_EQ(Flag(0), 0) << "the menu continues the script, not the thread";
    EXPECT_EQ(map->inputLock, 0u);
    // The upper half holds the index of the next command and the lower half the target's low 16
    // bits, so 0x11234 comes back as 0x1234. True picks the target and false the next command, and
    // a next index of -1 keeps its sign.
    EXPECT_EQ(DemandItemResumeIndex(3 * 65536 + 0x1234, true), 0x1234);
    EXPECT_EQ(DemandItemResumeIndex(3 * 65536 + 0x1234, false), 3);
    EXPECT_EQ(DemandItemResumeIndex(-1 * 65536 + 4, false), -1);

    // StartQuest at index 1 for hunt 0x105 (kept as 5), target 0x1007 (kept as 7):
    // ((1 + 1) x 4096 + 7) x 256 + 5.
    Run("Break\nStartQuest 0x105, 0x1007\nStore Flag[0], 1\n");
    Frames(1);
    EXPECT_EQ(opened.back(), (std::pair<std::int32_t, std::int32_t>{68, (2 * 4096 + 7) * 256 + 5}));
    // An answer of 1 resumes at the target and 0 at the command after StartQuest, which is index 1
    // + 1 = 2.
    EXPECT_EQ(StartQuestResumeIndex((2 * 4096 + 7) * 256 + 5, 1), 7);
    // The target takes 12 bits and the hunt 8, so the next index starts at bit 20 and has to be
    // read unsigned. In the large value below, a signed shift would give 2100 - 4096 = -1996.
    EXPECT_EQ(StartQuestResumeIndex((2 * 4096 + 7) * 256 + 5, 0), 2);
    // A declined offer whose next command is 2100 resumes there: its packed
    // word has the top bit set, (2100 x 4096 + 7) x 256 + 5 = 2202011397.
    EXPECT_EQ(StartQuestResumeIndex(static_cast<std::int32_t>(2202011397u), 0), 2100);
}

TEST_F(MapCommandsTest, StartQuestOfAnAcceptedHuntJumpsANewThreadToItsTargetWithoutAMenu) {
    // An accepted hunt is held as a stock item at 928 plus its number, so hunt 4 needs item 932.
    g_GameRecord.stock[928 + 4].Set(1);
    Run("StartQuest 4, accepted\nStore Flag[0], 1\nEnd\naccepted: Store Flag[1], 1\n");
    Frames(2);
    EXPECT_TRUE(opened.empty());
    // The command after StartQuest stays undone: the old thread ended and the new one began at the
    // target.
    EXPECT_EQ(Flag(0), 0);
    EXPECT_EQ(Flag(1), 1);
}

TEST_F(MapCommandsTest, TheChoiceContinuationStartsAThreadAtTheChosenTargetAndARowOffTheListTakesTheLastChoice) {
    // The title is the last entry, so the real choices are rows 0 and 1. Any other row is taken as
    // row 1, whose target is 20.
    const std::vector<CEventChoice> choices = {{"A", 10}, {"B", 20}, {"title", -1}};
    EXPECT_EQ(EventChoiceTarget(choices, 1), 20);
    EXPECT_EQ(EventChoiceTarget(choices, 2), 20) << "the title is no choice";
    EXPECT_EQ(EventChoiceTarget(choices, 99), 20);
    EXPECT_EQ(EventChoiceTarget(choices, -1), 20);
    EXPECT_EQ(EventChoiceTarget({{"title", -1}}, 0), -1) << "no choice at all ends the thread";
    EXPECT_EQ(EventChoiceTarget({}, 0), -1);
    Run("End\nchosen: Store Flag[2], 1\n");
    // The thread that Run started meets End at index 0 and does nothing, so only the one resumed
    // at index 1 can set the flag.
    ResumeEventScript(*map, 1);
    Frames(1);
    EXPECT_EQ(Flag(2), 1);
}

TEST_F(MapCommandsTest, SetMapWithOnePointShowsTheClosestViewInsteadOfDividingByZero) {
    struct Case {
        const char* points;
        double scale;
    };
    // The larger of the two spans counts: for 200 and 50 it is 200, whereas 50 would give 15 x 0.5
    // and be held at 2.0. The division drops its remainder, and a span of 0 is taken as 1.
    const Case cases[] = {
        {"100, 100, 100, 100", 2.0},  // 768 / 1 x 0.5, held at 2.0
        {"0, 0, 200, 50", 1.5},       // 768 / 200 = 3, x 0.5
        {"0, 0, 0, 768", 0.7111111111111111},  // 768 / 768 = 1, x 0.5, held at 0.711
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        Run(std::string("SetMap ") + c.points + "\n");
        Frames(1);
        EXPECT_EQ(map->picture.scale, c.scale);
        EXPECT_EQ(map->picture.mapPicture, 1);
        EXPECT_GE(map->picture.frameCounter, 1);
    }
}

TEST_F(MapCommandsTest, SetValMesShowsAWritableVariableAndNothingForAReadOnlyOne) {
    Run("SetValMes Flag[4]\n");
    Frames(1);
    // The map keeps the address of the variable and not a copy, so later changes to Flag[4] would
    // be seen through it.
    EXPECT_EQ(map->shownValue, &Flag(4));
    Run("SetValMes VLv\n");
    Frames(1);
    // The read-only variable also removes the one that was shown before.
    EXPECT_EQ(map->shownValue, nullptr);
}

TEST_F(MapCommandsTest, SearchMapChipFindsFromItsStartAndWithoutTwoVariablesWritesNothing) {
    // The searched chip lies at column 5 of row 2 and column 3 of row 4, and the search goes row
    // by row. From (6, 2) it has passed the first, so it takes rows 3 and 4 from column 0 and
    // finds (3, 4). From (4, 4) it has passed both.
    map->tiles[TileIndex(0, 5, 2)] = 777;
    map->tiles[TileIndex(0, 3, 4)] = 777;
    struct Case {
        const char* start;
        std::int32_t x0, y0;
        std::int32_t flag5, flag6;
        bool found;
    };
    const Case cases[] = {
        {"Flag[5], Flag[6]", 0, 0, 5, 2, true},
        {"Flag[5], Flag[6]", 6, 2, 3, 4, true},   // the first row from column 6, then from 0
        {"Flag[5], Flag[6]", 4, 4, 4, 4, false},  // past the last one: the variables keep their start
        {"Flag[5], Flag[5]", 6, 2, 6, 2, true},   // one variable twice: a scan from (0, 0), nothing written
        {"6, 2", 6, 2, 6, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " from " + std::to_string(c.x0) + "," + std::to_string(c.y0));
        Flag(5) = c.x0;
        Flag(6) = c.y0;
        Flag(0) = 0;
        // A search without a hit jumps to the label, so 2 in Flag[0] means not found and 1 means
        // the thread went straight on.
        Run(std::string("SearchMapChip 777, 0, ") + c.start + ", missing\nStore Flag[0], 1\nEnd\nmissing: Store Flag[0], 2\n");
        Frames(1);
        EXPECT_EQ(Flag(5), c.flag5);
        EXPECT_EQ(Flag(6), c.flag6);
        EXPECT_EQ(Flag(0), c.found ? 1 : 2);
    }
}

TEST_F(MapCommandsTest, SetBlockAimsItsTargetByTheMixedFormulaAndAnswersItsNumber) {
    // A new block goes to the end of the list, so its number is the count before the command.
    const auto before = static_cast<std::int32_t>(map->blocks.size());
    Run("SetBlock 3, 2, 5, 4, 6\nStore Flag[0], Ret\nGetBlock Flag[1], 3, 6\nGetBlockSize Flag[0], Flag[2], Flag[3], Flag[4], Flag[5]\n");
    Frames(1);
    EXPECT_EQ(Flag(0), before);
    const CMapBlock& block = map->blocks.back();
    EXPECT_EQ(block.targetX, 50);  // (4 + 1 - 2) x 32 / 2 + 2
    EXPECT_EQ(block.targetY, 37);  // (6 + 1 - 5) x 32 / 2 + 5
    EXPECT_EQ(block.type, 3);
    // Tile (3, 6) lies within the block's columns 2 to 4 and rows 5 to 6.
    EXPECT_EQ(Flag(1), before);
    EXPECT_EQ(Flag(2), 2);
    EXPECT_EQ(Flag(3), 5);
    // The far edges are stored one past the last tile, 4 + 1 and 6 + 1, while the script names the
    // last tile itself.
    EXPECT_EQ(Flag(4), 5);
    EXPECT_EQ(Flag(5), 7);
}

TEST_F(MapCommandsTest, PlayWaveAddsEightWithinItsRangeAndPlaysNothingOutside) {
    Run("PlayWave 0\nPlayWave 127\nPlayWave 128\nPlayWave 0 - 1\n");
    Frames(1);
    // 0 and 127 are the ends of the range and play 0 + 8 and 127 + 8; 128 and -1 leave no entry.
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{8, 135}));
    sounds.clear();
    g_GameRecord.OptionWord(2) = 0;
    Run("PlayWave 3\n");
    Frames(1);
    EXPECT_TRUE(sounds.empty());
}

TEST_F(MapCommandsTest, ObjectCommandsOutsideTheirRangesTouchNothing) {
    const std::vector<std::int32_t> tiles = map->tiles;
    // A marker value: the reading commands below name Flag[7] as their output, so any write by one
    // of them would replace it.
    Flag(7) = 12345;
    // Many numbers lie just past a limit: object 128 would be slot 93 + 128 = 221, and ice block
    // 124 would need slots 217 to 221 where 220 is the last. The values near 0x7fffffff would
    // overflow if a base, a width or a difference were computed before the range check.
    Run("SetMapChip 5, 2, 0, 0\nSetMapChip 5, 0, 0 - 1, 0\nSetMapChip 5, 0, 256, 0\nSetMapChip 5, 1, 0, 256\n"
        "GetMapChip Flag[7], 0, 0 - 1, 0\nGetBlock Flag[7], 300, 0\nGetObjPos 128, Flag[7], Flag[7]\n"
        "SetPerson 128, 1, 1, 0, 0, 0\nSetPerson 0 - 1, 1, 1, 0, 0, 0\nSetObj 200, 1, 1, 0, 0, 0\n"
        "SetSizeObj 128, 1, 1, 0, 0, 0, 64\nSetIceBlock 124, 1, 1, 0, 0, 0, 0\nDelObj 0 - 93\nDelObj 128\n"
        "StopObj 0 - 1, 1\nEndTalk 999\nSetObjPos 128, 1, 1\nSetObjDir 0 - 1, 1\nSetObjParam 128, 1\n"
        "SetObjStretch 128, 50, 50\nDelMoveObj 8\nDelMoveObj 0 - 1\nResetMoveObj 8\nSelectObj 0 - 1\n"
        "DelBlock 9999\nSetBlockType 0 - 1, 3\nGetBlockSize 9999, Flag[7], Flag[7], Flag[7], Flag[7]\n"
        "SetIceBlock 0x7fffffff, 1, 1, 0, 0, 0, 0\nSetPerson 0x7fffffff, 1, 1, 0, 0, 0\nSetPerson 3, 0x7fffffff, 1, 0, 0, 0\n"
        "SetBlock 3, 0x7ffffffe, 0, 0x7fffffff, 0\nStore Flag[8], Ret\nSetMap 0 - 0x7fffffff, 0, 0x7fffffff, 0\n"
        "SetMap 0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff\nStore Flag[0], 1\n");
    Frames(3);
    EXPECT_EQ(Flag(0), 1);
    EXPECT_EQ(Flag(7), 12345);
    EXPECT_EQ(Flag(8), -1) << "no block was added";
    EXPECT_EQ(map->tiles, tiles);
    // Also covers person 3, whose number is good but whose column is not: no object may be left in
    // its slot.
    for (std::int32_t slot = kFirstHeapSlot; slot <= kLastHeapSlot; ++slot)
        EXPECT_EQ(map->objects[static_cast<std::size_t>(slot)], nullptr) << slot;
    for (std::int32_t point = 0; point < 3; ++point) EXPECT_EQ(map->MovePoint(point).active, 1);
}

TEST_F(MapCommandsTest, SetIceBlockUsesFiveSlotsAndAReplacedObjectIsForgottenByItsThread) {
    Run("SetIceBlock 123, 10, 10, 0, 4, 5, 0\n");
    Frames(1);
    // Number 123 is the highest an ice block can have: 93 + 123 = 216, and its five slots end at
    // 220.
    ASSERT_NE(dynamic_cast<CIceBlockObj*>(map->objects[216]), nullptr);
    for (std::int32_t slot = 217; slot <= 220; ++slot) EXPECT_NE(map->objects[static_cast<std::size_t>(slot)], nullptr);
    // A thread started by the person keeps it; the person is replaced under it.
    Run("SetPerson 1, 3, 3, 0, 0, 0\nSelectObj 1\nSetPerson 1, 4, 4, 0, 0, 0\nEnd\n");
    // SelectObj leaves the thread pointing at the first person. Replacing person 1 destroys that
    // object, so the pointer has to be cleared or it would dangle.
    Frames(2);
    EXPECT_EQ(map->selectedObject, nullptr) << "the replaced person is no longer selected";
    // The new person stands in the middle of column 4; the first one stood in column 3.
    EXPECT_EQ(map->objects[94]->x, 4 * 32 + 16.0);
}

// SetPerson's image is a people's picture (5003: sheet 3 at 128, 256 in 32-pixel
// cells) or, with option 0x20, an enemy kind drawn from its record's image
// fields; a kind that does not exist falls back to person 0.
TEST_F(MapCommandsTest, SetPersonDrawsAnEnemyKindsPictureUnderOption0x20) {
    CEnemyJobData& kind = g_EnemyJobTable[17];
    kind.sprite = 250;
    kind.sheetX = 64;
    kind.sheetY = 96;
    kind.imageCode = 0x40 | 0x2000 | 0x100000;  // 64-pixel cells, doubled, drawn a quarter lower
    Run("SetPerson 1, 3, 3, 0, 5003, 0\nSetPerson 2, 3, 4, 0, 17, 0x20\nSetPerson 3, 3, 5, 0, 400, 0x20\nEnd\n");
    Frames(1);
    // The slots are 93 plus the person numbers 1 to 3. For kind 17 the cell size, the doubling and
    // the flag 0x100000 come out of imageCode, and the sheet position is copied from the record.
    const struct {
        std::int32_t slot;
        std::int32_t cell, magnification, sheetX, sheetY;
        std::uint32_t flags;
        const char* what;
    } cases[] = {
        {94, 32, 1, 128, 256, 0, "a person's own picture"},
        {95, 64, 2, 64, 96, 0x100000, "enemy kind 17"},
        {96, 32, 1, 0, 0, 0, "no enemy kind 400: person 0"},
    };
    for (const auto& c : cases) {
        const CMapObj* person = map->objects[static_cast<std::size_t>(c.slot)];
        ASSERT_NE(person, nullptr) << c.what;
        EXPECT_EQ(person->cellSize, c.cell) << c.what;
        EXPECT_EQ(person->magnification, c.magnification) << c.what;
        EXPECT_EQ(person->sheetX, c.sheetX) << c.what;
        EXPECT_EQ(person->sheetY, c.sheetY) << c.what;
        EXPECT_EQ(person->spriteFlags, c.flags) << c.what;
    }
    EXPECT_EQ(dynamic_cast<const CPersonObj&>(*map->objects[95]).imageFile, 0);
}

TEST_F(MapCommandsTest, LvUpRaisesEachMemberLogsTheLineAndShowsThePopUp) {
    // The member joins at level 10 in party slot 0, which is the value returned.
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 0, 20, false), 0);
    const std::string name = g_GameRecord.party[0].GetName();
    Run("LvUp 2\n");
    Frames(1);
    EXPECT_EQ(g_GameRecord.party[0].level.Get(), 12);
    // Two levels gained give two lines, two pop-ups and two sounds, so LvUp 2 reports level by
    // level. The log may hold further lines, hence the lower bound.
    ASSERT_GE(map->log.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(map->log[i].message, "　　" + name + " のレベルが上がった！");
        EXPECT_EQ(map->log[i].colour, 0xffff4000u);
    }
    ASSERT_EQ(map->popups.size(), 2u);
    EXPECT_EQ(sounds, (std::vector<std::int32_t>{30, 30}));
}

TEST_F(MapCommandsTest, ALockOutlivesItsKilledThreadUntilTheMapIsEnteredAgain) {
    Run("Select \"title\", 0\nEnd\n");
    Frames(1);
    EXPECT_EQ(map->inputLock, kLockSelect);
    Run("End\n");  // a new script: the waiting thread is gone
    // The lock is lifted by the thread that waits on it, and that thread went with its script, so
    // running more frames does not free the input. Only EnterMap below does.
    Frames(2);
    EXPECT_EQ(map->inputLock, kLockSelect) << "kept as the game always had it";
    map->EnterMap(41, 0);
    EXPECT_EQ(map->inputLock, 0u);
}

}  // namespace
}  // namespace qm
