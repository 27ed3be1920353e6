// The seeded play-through (tools/seed) saved into slot 3 through the save
// list and its question, then loaded back through the load list: every field
// a save keeps comes back as it was.
#include <gtest/gtest.h>

#include <vector>

#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "ListMenuRig.h"
#include "menus/save/SaveMenu.h"
#include "seed/StateSeeder.h"
#include "support/GameRecordDump.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

class SeededSaveLoadTest : public ::testing::Test {
protected:
    void ClickSlotRow(int slot) { rig.ClickAt(30 + 40, 50 + 16 + 64 * slot + 20); }
    void ClickYesOver(int slot) {
        rig.game.Frames(7);
        rig.MenuSounds();
        rig.ClickAt(490 + 40, slot * 64 + 48 + 16 + 10);
    }

    test::ListMenuRig rig;
};

TEST_F(SeededSaveLoadTest, TheSeededGameSavedIntoSlotThreeLoadsBackAsItWas) {
    tools::SeedSampleState(g_GameRecord);
    // Saved at home: the spoils brought in and the party healed, as the
    // arrival does (a save keeps no spoils bag, and a load heals), the
    // smith's switches and the rare-drops flag the seeded game opens closed
    // (nothing in the game opens them, and a save keeps none), and the
    // level each member set out with is no longer kept (the next departure
    // notes it; a load takes the level).
    g_GameRecord.spoilsBag.Clear();
    g_GameRecord.soulCraftOpen = 0;
    g_GameRecord.partsCraftOpen = 0;
    g_GameRecord.rareDropsShown = 0;
    // Nor does it keep the battle log's history: a load starts it afresh.
    for (CBattleTotals& battle : g_GameRecord.battleTotals) ClearBattleTotals(battle);
    g_GameRecord.battleTotalsIndex = 7;
    HealParty(g_GameRecord);
    for (CPlayerCharacter& member : g_GameRecord.party) member.departureLevel = member.level;
    auto* list = static_cast<CSaveMenu*>(rig.Open(kSaveMenuId));
    ClickSlotRow(3);
    ClickYesOver(3);
    ASSERT_EQ(rig.MenuSounds(), std::vector<int>{15});
    const test::RecordDump saved = test::DumpGameRecord(g_GameRecord);
    rig.game.Frames(8);
    EXPECT_EQ(list->row(3).villageLevel, 12);
    EXPECT_EQ(list->row(3).clock, 146525);
    EXPECT_EQ(list->row(3).memberPresent, (std::array<std::uint8_t, 5>{1, 1, 1, 1, 1}));
    list->Close();
    rig.game.Frames(8);

    g_GameRecord.ResetOwnState();
    auto* load = static_cast<CSaveMenu*>(rig.Open(kLoadMenuId));
    ClickSlotRow(3);
    ClickYesOver(3);
    ASSERT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_GE(load->state, 1);
    // A load works these out afresh: each job's last change, the macro
    // counters and the counts of the statistics; and it goes on to map 1,
    // whose entry marks its place seen and its region reached (the seeded
    // game has seen no place).
    test::RecordDump loaded = test::DumpGameRecord(g_GameRecord);
    test::RecordDump expected = saved;
    for (const char* settled : {"bookmarkTactics", "equipBookmarks", "macroRunState", "statistics", "placeMaps",
                                "placeSeenFlags", "regionFlags"}) {
        loaded.erase(settled);
        expected.erase(settled);
    }
    EXPECT_EQ(test::DifferingFields(expected, loaded), "");
    EXPECT_EQ(g_GameRecord.party[3].JobNumber(), 0) << "the second member of job 0";
    EXPECT_EQ(g_GameRecord.stock[573].Get(), 999);
}

}  // namespace
}  // namespace qm
