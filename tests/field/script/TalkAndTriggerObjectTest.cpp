// What a script's end does to the objects it was started from, played in the
// running game on a field whose entry script sets the objects up: EndTalk
// greys the marker of whatever was talked to, and only a touched object or
// an exit is the object of its thread (a felled enemy and an opened chest are
// not, so their scripts' ends leave the player's selection alone).
#include <gtest/gtest.h>

#include <cstdint>

#include "event_asm/EventAssembler.h"
#include "field/map/MapMode.h"
#include "field/objects/Pickups.h"
#include "field/script/EventController.h"
#include "field/units/EnemyObj.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/modes/Mode.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "platform/Files.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"

namespace qm {
namespace {

constexpr std::int32_t kTalkField = 5;
constexpr std::int32_t kTalkVillage = 1;
constexpr std::int32_t kTalkFirstScriptSlot = 93;

// Objects 0 (still), 1 (sized still) and 2 (a person) wear the hopping
// yellow marker (colour 1, bit 0x10000) with the far-light bit 0x40 beside
// it; touching object n runs "EndTalk n". A felled enemy and an opened chest
// run a script that waits a few frames and ends.
constexpr const char* kTalkScript =
    "label 3, 0, 0, enter\n"
    "label 2, -1, 0, talk\n"
    "label 5, -1, 0, aftermath\n"
    "label 6, -1, 0, aftermath\n"
    "enter: SetObj 0, 10, 10, 0, 0, 65600\n"
    "SetSizeObj 1, 12, 10, 0, 0, 65600, 48\n"
    "SetPerson 2, 14, 10, 0, 0, 65600\n"
    "End\n"
    "talk: EndTalk ParamA\n"
    "End\n"
    "aftermath: Wait 5\n"
    "End\n";

class TalkAndTriggerObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Start());
        g_ModeChangeRequest.fadeCounter = 255;
        g_GameRecord.Reset();
        const tools::AsmResult script = tools::AssembleEventScript(kTalkScript);
        ASSERT_TRUE(script.ok);
        ASSERT_TRUE(WriteGameFile("data_r\\event\\event0005", script.bytes));
        ASSERT_EQ(AddPartyMember(g_GameRecord, 20, 0, 18, false), 0);
        ChangeMap(kTalkField, kTalkVillage, 0);
        for (int i = 0; i < 45 && g_ModeChangeRequest.pending; ++i) game.Frame();
        ASSERT_EQ(g_CurrentMode, &g_MapMode);
        ASSERT_EQ(g_MapMode.areaNumber, kTalkField);
        game.Frames(30);  // past the entry
    }
    void TearDown() override { test::ResetGlobals(); }

    // The running thread a trigger of `kind` started.
    static const CEventThread* LiveThreadOf(std::int32_t kind) {
        for (const CEventThread* thread = g_MapMode.eventController.FirstThread(); thread != nullptr;
             thread = thread->next)
            if (!thread->free && thread->kind == kind) return thread;
        return nullptr;
    }

    const test::CatalogueSnapshot tables;  // the start fills the catalogue
    test::GameHarness game;
};

// EndTalk clears marker bits 0x10000, 0x20000 and 0x80000 and sets 0x40000
// (colour 4, the grey marker of a talk held) on any object: 0x10040 becomes
// 0x40040, the light bit kept.
TEST_F(TalkAndTriggerObjectTest, EndTalkGreysTheMarkerOfStillObjectsAndPersonsAlike) {
    for (std::int32_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n == 0 ? "still object" : n == 1 ? "sized still object" : "person");
        CMapObj* object = g_MapMode.objects[static_cast<std::size_t>(kTalkFirstScriptSlot + n)];
        ASSERT_NE(object, nullptr);
        ASSERT_EQ(object->options, 0x10040u);
        object->Activate(g_MapMode, 0);
        game.Frames(3);
        EXPECT_EQ(object->options, 0x40040u);
    }
}

TEST_F(TalkAndTriggerObjectTest, AFelledEnemysAndAnOpenedChestsScriptsHoldNoObjectAndKeepTheSelection) {
    // An enemy of the field, felled while the player has it selected: its
    // script holds no object.
    std::int32_t kind = -1;
    for (std::int32_t e = 1; e < kEnemyJobCount && kind < 0; ++e)
        if (g_EnemyJobTable[static_cast<std::size_t>(e)].rareEntry < 0 && g_EnemyJobTable[static_cast<std::size_t>(e)].id >= 0)
            kind = e;
    ASSERT_GE(kind, 0);
    const std::int32_t slot = g_MapMode.SpawnEnemy(kind, 20, 20, 0, false, false, true);
    ASSERT_LT(slot, kEnemyUnitCount);
    auto& enemy = dynamic_cast<CEnemyObj&>(g_MapMode.Unit(kFirstEnemySlot + slot));
    g_MapMode.selectedObject = &enemy;
    g_MapMode.selectionLock = 1;
    enemy.OnDefeated(0.0, 0.0, 1.0, g_MapMode);
    const CEventThread* felled = LiveThreadOf(5);
    ASSERT_NE(felled, nullptr);
    EXPECT_EQ(felled->object, nullptr);
    game.Frames(8);  // the script has ended (the fallen enemy's own selection goes as it leaves play)

    // A chest opened while selected.
    const std::int32_t chestSlot = g_MapMode.PlaceTreasure(kTalkFirstScriptSlot + 10, 3, 8, 8);
    ASSERT_GE(chestSlot, kTalkFirstScriptSlot);
    CMapObj* chest = g_MapMode.objects[static_cast<std::size_t>(chestSlot)];
    g_MapMode.selectedObject = chest;
    g_MapMode.selectionLock = 1;
    chest->Activate(g_MapMode, 0);
    const CEventThread* opened = LiveThreadOf(6);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->object, nullptr);
    game.Frames(8);
    EXPECT_EQ(g_MapMode.selectedObject, chest);
    EXPECT_EQ(g_MapMode.selectionLock, 1);
}

}  // namespace
}  // namespace qm
