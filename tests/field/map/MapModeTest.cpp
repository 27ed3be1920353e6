/*
 * Checks map mode's state from set-up through map entry to reset, reading its fields directly
 * instead of the drawn picture. The fixture tests give each case a fresh CMapMode and a temporary
 * game folder, write small maps into it and enter them by number. The last two tests start the
 * whole game through the harness and look at the global g_MapMode or the menu chain. Party, clock
 * and place flags live in the global g_GameRecord, which these tests share, so a test that changes
 * it puts it back at its end.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "MapDataWriter.h"
#include "data/DataTables.h"
#include "field/map/MapMode.h"
#include "game/record/Membership.h"
#include "menus/OpeningExitMenu.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/TextureCache.h"
#include "support/CatalogueFixture.h"
#include "support/GameHarness.h"
#include "support/ImageFixtures.h"
#include "support/LogCapture.h"
#include "support/SampleMapFiles.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

class MapModeTest : public ::testing::Test {
protected:
    MapModeTest() { map->Setup(false); }

    // The number is padded to three digits, so map 30 becomes mapdata\030, the name EnterMap(30,
    // ...) looks for. Returns void because ASSERT_TRUE needs that.
    static void WriteMap(std::int32_t number, const tools::MapDataWriter& writer) {
        char name[32];
        std::snprintf(name, sizeof name, "mapdata\\%03d", static_cast<int>(number));
        ASSERT_TRUE(WriteGameFile(MakeDataPath(name).c_str(), writer.Bytes()));
    }

    // Declared before the map, so the folder exists when the map is set up and outlives it.
    test::TempGameFolder folder;
    std::unique_ptr<CMapMode> map = std::make_unique<CMapMode>();
};

TEST_F(MapModeTest, SetupFillsTheSlotRangesAndLaysTheWindowsOut) {
    for (std::int32_t slot = 0; slot < kUnitSlotCount; ++slot) {
        EXPECT_EQ(map->objects[static_cast<std::size_t>(slot)], &map->Unit(slot)) << slot;
        EXPECT_EQ(map->unitTable[static_cast<std::size_t>(slot)], &map->Unit(slot)) << slot;
    }
    // Unit and move point slots point at objects the map itself holds. The slots from 93 to 220
    // start null and are filled only by entering a map.
    for (std::int32_t n = 0; n < kMovePointCount; ++n)
        EXPECT_EQ(map->objects[static_cast<std::size_t>(85 + n)], &map->MovePoint(n));
    for (std::int32_t slot = 93; slot <= 220; ++slot) EXPECT_EQ(map->objects[static_cast<std::size_t>(slot)], nullptr);
    EXPECT_EQ(map->zoom, 1.0);
    EXPECT_EQ(map->battleCounter, -33);
    EXPECT_EQ(map->wipeOutCountdown, -1);

    struct Layout {
        const CPlaneWindow* window;
        std::int32_t x, y, width, height;
        Colour colour;
    };
    const Layout layouts[] = {
        {&map->paramWindow, 714, 608, 300, 158, 0xb0ffffff},   {&map->objectInfoWindow, 642, -128, 380, 128, 0xb0ffffff},
        {&map->logWindow, 10, 750, 300, 544, 0xb0ffffff},      {&map->messageWindow, 212, 788, 600, 160, 0xffffffff},
        {&map->fieldWindow, 642, 2, 380, 100, 0xb0ffffff},
    };
    for (const Layout& l : layouts) {
        EXPECT_EQ(l.window->x, l.x);
        EXPECT_EQ(l.window->y, l.y);
        // A window's home starts equal to its position, and its frame starts at the open one, so
        // no window begins part-way through opening.
        EXPECT_EQ(l.window->homeX, l.x);
        EXPECT_EQ(l.window->homeY, l.y);
        EXPECT_EQ(l.window->width, l.width);
        EXPECT_EQ(l.window->height, l.height);
        EXPECT_EQ(l.window->colour, l.colour);
        EXPECT_EQ(l.window->frame, CPlaneWindow::kOpenFrame);
    }
}

// The first map and the lines after it leave a trace in each kind of state. The second map has no
// chest, exit or block of its own, so anything found after entering it is left over.
TEST_F(MapModeTest, EnteringAgainLeavesNothingOfTheLastMapButTheLog) {
    tools::MapDataWriter first(12, 10, 1);
    first.AddChest(1, 2, 2);
    first.AddChest(2, 3, 2);
    first.AddMovePoint(0, 4, 5);
    first.AddBlock({2, 3, 2, 3, 0, 0, 0, 0, 80, 80, 4, 3});
    WriteMap(30, first);
    tools::MapDataWriter second(9, 9, 1);
    WriteMap(31, second);

    map->EnterMap(30, 0);
    EXPECT_EQ(map->areaNumber, 30);
    // Shows that the first map did fill the range; without this the null check after the second
    // entry would prove nothing.
    EXPECT_NE(map->objects[219], nullptr);
    // The start tile's corner, held by the upper bound on a map smaller than the view.
    EXPECT_EQ(map->cameraX, 12 * 32 - 512);
    // Tiles are 32 pixels and half the view is 512 x 384, so the bound is 320 - 384 = -64 here and
    // 384 - 512 = -128 across. Negative camera values are therefore valid on small maps.
    EXPECT_EQ(map->cameraY, 10 * 32 - 384);
    map->AddMapLog("kept", 0xffffffff);
    map->runningActions.push_back(std::make_unique<CAction>());
    map->mapFlags[3] = 7;
    // An item notice and the four lists the event commands leave for their menus.
    map->itemGetWindows.push_back(std::make_unique<CItemGetWindow>());
    map->eventChoices.push_back({"choice", 2});
    map->demandedItems.push_back({700, 3});
    map->tacticsNotices.push_back(5);
    map->enemyInfoNotices.push_back({12, 1});

    map->EnterMap(31, 0);
    for (std::int32_t slot = 93; slot <= 220; ++slot) EXPECT_EQ(map->objects[static_cast<std::size_t>(slot)], nullptr);
    // Move point slots keep their objects from map to map, so an unused one is known by its active
    // flag and not by a null slot.
    EXPECT_EQ(map->MovePoint(0).active, 0);
    EXPECT_TRUE(map->runningActions.empty());
    EXPECT_EQ(map->blockLinks.count(4), 0u);
    // Four blocks exist even when the map brings none; the missing map below gives the same count.
    EXPECT_EQ(map->blocks.size(), 4u);
    EXPECT_EQ(map->mapFlags[3], 0);
    EXPECT_TRUE(map->itemGetWindows.empty());
    EXPECT_TRUE(map->eventChoices.empty());
    EXPECT_TRUE(map->demandedItems.empty());
    EXPECT_TRUE(map->tacticsNotices.empty());
    EXPECT_TRUE(map->enemyInfoNotices.empty());
    EXPECT_EQ(map->cameraX, 9 * 32 - 512);  // no entry point: the default start tile, held
    // Behind the four lines of the move between the two fields.
    ASSERT_EQ(map->log.size(), 9u);
    // The log runs newest first: entries 0 to 3 come from the second entry, 4 is the kept line,
    // and 5 to 8 are older than it, which makes nine.
    EXPECT_EQ(map->log[4].message, "kept");
}

// Entering a place marks it seen; the chest flags are the chests' own, so a
// chest whose number is the place's stays shut.
TEST_F(MapModeTest, EnteringAPlaceMarksItSeenAndOpensNoChestOfItsNumber) {
    g_GameRecord.ResetOwnState();
    tools::MapDataWriter place(12, 10, 1);
    place.AddChest(30, 2, 2);
    WriteMap(30, place);

    map->EnterMap(30, 0);

    EXPECT_EQ(g_GameRecord.placeSeenFlags[30], 1);
    EXPECT_EQ(g_GameRecord.placeFlags[30], 0);
    const CMapObj* chest = nullptr;
    // The map holds one chest and no other object, so the first filled slot is that chest.
    for (std::int32_t slot = 93; slot <= 220 && chest == nullptr; ++slot) chest = map->objects[static_cast<std::size_t>(slot)];
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->IsUnclaimed());
    g_GameRecord.ResetOwnState();
}

TEST_F(MapModeTest, AMissingMapIsLoggedAndEmpty) {
    // The capture must be in place before EnterMap, which writes the message.
    test::LogCapture log;
    map->EnterMap(44, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Debug, "Map data data_r/mapdata/044 is missing")) << log.Text();
    EXPECT_EQ(map->blocks.size(), 4u);
    EXPECT_EQ(map->Tile(0, 3, 3), 0);
}

TEST_F(MapModeTest, TheLogKeepsTheNewest1024LinesNewestFirst) {
    g_GameRecord.clock = 50;
    // The colour carries the line's number too, so a text paired with another line's colour would
    // show.
    for (int i = 0; i < 1030; ++i) map->AddMapLog(std::to_string(i), 0xff000000u + static_cast<std::uint32_t>(i));
    ASSERT_EQ(map->log.size(), 1024u);
    EXPECT_EQ(map->log[0].message, "1029");
    EXPECT_EQ(map->log[0].colour, 0xff000000u + 1029);
    EXPECT_EQ(map->log[0].timeStamp, 50);
    // 1030 lines into 1024 places push out the oldest six, 0 to 5, so the last one left is 6.
    EXPECT_EQ(map->log[1023].message, "6");
    int expected = 1029;
    for (const CBattleLog& line : map->log) EXPECT_EQ(line.message, std::to_string(expected--));
    EXPECT_EQ(expected, 5);
    // Emptied, the ring's lines are written afresh, values and all; the count
    // of lines ever added runs on.
    map->log.Clear();
    EXPECT_TRUE(map->log.empty());
    map->AddMapLog("again", 0xff00ff00u, 7, 9);
    ASSERT_EQ(map->log.size(), 1u);
    EXPECT_EQ(map->log[0].message, "again");
    EXPECT_EQ(map->log[0].id, 7);
    EXPECT_EQ(map->log[0].value2, 9);
    // 1030 lines before the clear and one after it.
    EXPECT_EQ(map->log.Added(), 1031u);
    g_GameRecord.clock = 0;
}

TEST_F(MapModeTest, PartyValuesWithoutMembersSkillsAreTheirDefaults) {
    // Stale values go in first, so the defaults can only come from the refresh.
    map->partyEffectValue = 7;
    map->partySkillFlags.fill(1);
    map->RefreshPartySkills();
    EXPECT_EQ(map->partyEffectValue, 100);
    for (std::uint8_t flag : map->partySkillFlags) EXPECT_EQ(flag, 0);
}

// Auto-skill 102 carries the party effect at 50, 30 and 10 by level; the
// flags are those of auto-skills 36, 53, 54, 84 and 209.
TEST_F(MapModeTest, PartySkillsComeFromTheMembersInUseAndTheEffectIsTheSmallestValue) {
    struct Held {
        std::size_t slot;
        bool inUse;
        std::int32_t skill, level;
    };
    // Flags stand in the order 36, 53, 54, 84, 209. The effect is the smallest value among members
    // in use: levels 1 and 2 give 50 and 30, so 30. With no holder of skill 102 it is 100.
    const struct {
        std::vector<Held> held;
        std::array<std::uint8_t, 5> flags;
        std::int32_t effect;
    } cases[] = {
        {{{0, true, 102, 1}}, {0, 0, 0, 0, 0}, 50},
        {{{0, true, 102, 1}, {2, true, 102, 2}}, {0, 0, 0, 0, 0}, 30},
        {{{0, true, 102, 2}, {3, false, 102, 3}}, {0, 0, 0, 0, 0}, 30},  // not in use: no say
        {{{4, true, 102, 3}}, {0, 0, 0, 0, 0}, 10},
        {{{1, true, 53, 1}, {4, true, 209, 2}}, {0, 1, 0, 0, 1}, 100},
        {{{0, true, 36, 1}, {1, true, 54, 3}, {2, true, 84, 1}, {3, false, 53, 1}}, {1, 0, 1, 1, 0}, 100},
    };
    test::CatalogueSnapshot catalogue;
    InitAutoSkillTable();
    for (const auto& c : cases) {
        // A fresh record for each case drops the last case's skills. The map is kept, so the
        // refresh must also clear old results: the last two cases flip all five flags, and the
        // effect climbs from 10 back to 100.
        g_GameRecord = *std::make_unique<CGameRecord>();
        for (const Held& h : c.held) {
            CPlayerCharacter& member = g_GameRecord.party[h.slot];
            member.inUse = h.inUse ? 1 : 0;
            ASSERT_TRUE(member.AddAutoSkill(h.skill, h.level));
        }
        map->RefreshPartySkills();
        EXPECT_EQ(map->partyEffectValue, c.effect);
        for (std::size_t i = 0; i < c.flags.size(); ++i) EXPECT_EQ(map->partySkillFlags[i], c.flags[i]) << i;
    }
    g_GameRecord = *std::make_unique<CGameRecord>();
}

// The record's second map word marks the opening demonstration playing on
// the map: a new game sets it to -1, and a right click on a field then opens
// only the field's own menu; at 0 the same click offers to skip the
// demonstration.
TEST(MapModeStartTest, TheOpeningDemonstrationPlaysOnTheMapWhileTheRecordsWordIsSet) {
    {
        // The inner block ends the harness before ResetGlobals runs.
        test::GameHarness game;
        ASSERT_TRUE(game.Start());
        ASSERT_TRUE(test::WriteSampleMapFiles(5));
        ASSERT_EQ(AddPartyMember(g_GameRecord, 20, 0, 18, false), 0);
        ASSERT_TRUE(game.EnterMap(5));
        game.Frames(60);
        EXPECT_EQ(g_GameRecord.mapWord, -1) << "a new game";
        // Menus form a chain from g_MenuRoot, so the walk finds the skip menu however deep it
        // sits.
        const auto skipOffered = [] {
            for (const CMenuData* m = g_MenuRoot.next.get(); m != nullptr; m = m->next.get())
                if (dynamic_cast<const COPExitMenu*>(m) != nullptr) return true;
            return false;
        };
        for (const std::int32_t word : {-1, 0}) {
            SCOPED_TRACE(word);
            // Drops the menu the previous pass opened; otherwise it could be counted again or take
            // the click.
            g_MenuRoot.next.reset();
            game.Frames(2);
            g_GameRecord.mapWord = word;
            // Button 1 is the right one. It is held for one frame so that the game sees the press,
            // then released.
            game.MouseDown(1);
            game.Frame();
            game.MouseUp(1);
            game.Frames(2);
            EXPECT_EQ(skipOffered(), word >= 0);
        }
    }
    test::ResetGlobals();
}

TEST(MapModeStartTest, StartUpLoadsTheChipSheetsAndAResetGivesThemBack) {
    {
        test::GameHarness game;
        const Colour teal[4] = {0xff008080, 0xff008080, 0xff008080, 0xff008080};
        // Written before Start, which loads the sheets; the file name's number is the index in
        // mapChips.
        test::WriteGameImage("data_r\\mapchip\\06", test::RgbaPicture(2, 2, teal));
        ASSERT_TRUE(game.Start());
        ASSERT_NE(g_MapMode.mapChips[6], nullptr);
        EXPECT_EQ(g_MapMode.mapChips[5], nullptr);  // missing: left empty
        EXPECT_EQ(g_MapMode.areaNumber, 1);
        CTextureRecord* sheet = g_MapMode.mapChips[6];
        // Counted before the picture is given the same sheet. The reset clears both pointers, yet
        // the count must end just one lower, for the chip slot's own reference.
        const std::int32_t references = sheet->refCount;
        g_MapMode.defeatChain = 7;  // a chain the last session left
        g_MapMode.lastDefeatedKind = 12;
        g_MapMode.chainBannerCounter = 40;
        // An event's picture still shown when the session ends: a pointer
        // kept past the reset would be followed into the next session's
        // texture cache by the next map's change.
        g_MapMode.picture.textures[1] = FindTexture(sheet->fileName.c_str());
        g_MapMode.picture.frameCounter = 12;
        ResetMapMode();
        EXPECT_EQ(g_MapMode.mapChips[6], nullptr);
        EXPECT_EQ(g_MapMode.picture.textures[1], nullptr);
        EXPECT_EQ(g_MapMode.picture.frameCounter, 0);
        EXPECT_EQ(sheet->refCount, references - 1);
        EXPECT_EQ(g_MapMode.defeatChain, 0);
        EXPECT_EQ(g_MapMode.lastDefeatedKind, -1);
        // -1 means no banner, while 0 would be the first frame of its slide.
        EXPECT_EQ(g_MapMode.chainBannerCounter, -1);
    }
    test::ResetGlobals();
}

}  // namespace
}  // namespace qm
