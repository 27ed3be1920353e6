// The village bench: party members sent to wait and brought back by clicks on
// their panels, and every refused move, which says why and changes nothing.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/catalogue/ItemIds.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "ListMenuRig.h"
#include "menus/church/BenchMenu.h"
#include "seed/StateSeeder.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ListMenuRig;

// Panel middles: party slot s at (100, 160 + 100 s), 480 x 100; bench record
// r at (580, 160 + 50 r), 420 x 50.
constexpr int PartyX() { return 100 + 240; }
constexpr int PartyY(int slot) { return 160 + 100 * slot + 50; }
constexpr int BenchX() { return 580 + 210; }
constexpr int BenchY(int record) { return 160 + 50 * record + 25; }
constexpr std::int32_t kSoleClass = 24;
const std::string kPromptFirstLine = "村に待機させるキャラクター、";

CPlayerCharacter& Member(int slot) { return g_GameRecord.party[static_cast<std::size_t>(slot)]; }
CBenchRecord& Stored(int record) { return g_GameRecord.bench[static_cast<std::size_t>(record)]; }

// Who stands where: the party's names and the bench's, "" for a free place.
struct Places {
    std::array<std::string, 5> party;
    std::array<std::string, 10> bench;
    bool operator==(const Places&) const = default;
};

Places TakePlaces() {
    Places places;
    for (int s = 0; s < 5; ++s) places.party[static_cast<std::size_t>(s)] = Member(s).inUse ? Member(s).GetName() : "";
    for (int r = 0; r < 10; ++r) places.bench[static_cast<std::size_t>(r)] = Stored(r).inUse ? Stored(r).name : "";
    return places;
}

class BenchMenuTest : public ::testing::Test {
protected:
    BenchMenuTest() {
        tools::SeedSampleState(g_GameRecord);
        // The cases place their own benched members.
        for (CBenchRecord& stored : g_GameRecord.bench) stored.Clear();
        for (int s = 0; s < 5; ++s) names[static_cast<std::size_t>(s)] = Member(s).GetName();
    }

    CBenchMenu* OpenBench() { return static_cast<CBenchMenu*>(rig.Open(kBenchMenuId, 0)); }
    // The prompt's first text drawn in the next frame.
    std::string PromptText() {
        rig.game.device.ClearRecord();
        rig.game.Frame();
        const auto* first = rig.game.device.FindText(kPromptFirstLine);
        if (first != nullptr) return kPromptFirstLine;
        for (const auto& text : rig.game.device.Texts())
            if (text.colour == 0xffff0000 && text.x == 50 + 16 && text.y == 80 + 16) return text.bytes;
        return "";
    }
    static void StoreDirectly(int slot, int record) { Member(slot).StoreToRecord(Stored(record)); }

    ListMenuRig rig;
    std::array<std::string, 5> names;
};

// Party slot s's panel at (100, 160 + 100 s), bench record r's at
// (580, 160 + 50 r), once they have settled.
TEST_F(BenchMenuTest, ThePanelsStandInTwoColumns) {
    const CBenchMenu* menu = OpenBench();
    rig.game.Frames(20);
    for (std::size_t s = 0; s < 5; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(g_PartyTabPanels[s].x, 100.0);
        EXPECT_EQ(g_PartyTabPanels[s].y, 160.0 + 100.0 * static_cast<double>(s));
    }
    for (std::size_t r = 0; r < 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(menu->benchPanel(r).x, 580.0);
        EXPECT_EQ(menu->benchPanel(r).y, 160.0 + 50.0 * static_cast<double>(r));
    }
}

// With no message the prompt says what a click does, in three lines at the
// interior's left, the last, which warns that the equipment comes off, in red.
TEST_F(BenchMenuTest, ThePromptSaysWhatToDoAndWarnsInRed) {
    OpenBench();
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const char* lines[] = {"村に待機させるキャラクター、", "もしくはパーティーに再加入させるキャラクターを選んでください。",
                           "※装備は自動で解除されます。"};
    int above = 80;
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const auto* drawn = rig.game.device.FindText(line);
        ASSERT_NE(drawn, nullptr) << rig.game.device.TextList();
        EXPECT_EQ(drawn->x, 50 + 16);
        EXPECT_GT(drawn->y, above);
        EXPECT_LT(drawn->y, 80 + 80);
        above = drawn->y;
    }
    EXPECT_EQ(rig.game.device.FindText(lines[2])->colour, 0xffff0000u);
    EXPECT_NE(rig.game.device.FindText(lines[0])->colour, 0xffff0000u);
}

TEST_F(BenchMenuTest, AMemberWaitsOnTheBenchAndComesBackIntoTheFirstFreeSlot) {
    OpenBench();
    // Slot 2's member goes to record 0 with its equipment back in the stock.
    const std::int32_t weapon = Member(2).equipment.items[0];
    ASSERT_TRUE(IsItemId(weapon));
    g_GameRecord.stock[static_cast<std::size_t>(weapon)].Set(5);  // the seeded 999 would refuse
    const std::int32_t held = 5;
    rig.ClickAt(PartyX(), PartyY(2));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{42});
    EXPECT_EQ(Member(2).inUse, 0);
    EXPECT_EQ(Stored(0).inUse, 1);
    EXPECT_EQ(Stored(0).name, names[2]);
    EXPECT_EQ(GetStockCount(g_GameRecord, weapon), held + 1);

    // Slot 1's goes to the next free record, 1.
    rig.ClickAt(PartyX(), PartyY(1));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{42});
    Places expected{{names[0], "", "", names[3], names[4]}, {names[2], names[1]}};
    EXPECT_EQ(TakePlaces(), expected);

    // Slot 2's member comes back into the first free slot, 1.
    rig.ClickAt(BenchX(), BenchY(0));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{30});
    expected = {{names[0], names[2], "", names[3], names[4]}, {"", names[1]}};
    EXPECT_EQ(TakePlaces(), expected);
    rig.ClickAt(BenchX(), BenchY(1));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{30});
    expected = {{names[0], names[2], names[1], names[3], names[4]}, {}};
    EXPECT_EQ(TakePlaces(), expected);

    // A click on an empty bench record only sounds the panel's refusal.
    rig.ClickAt(BenchX(), BenchY(5));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(TakePlaces(), expected);
    EXPECT_EQ(PromptText(), kPromptFirstLine);

    rig.game.Tap(test::kCancelKey);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
    EXPECT_GE(rig.menu->state, 1);
}

TEST_F(BenchMenuTest, ARefusedMoveShowsWhyForTwoSecondsAndChangesNothing) {
    struct RefusalCase {
        const char* name;
        std::function<void(BenchMenuTest&)> setup;
        bool fromBench;  // the click is on bench record 0, else on party slot 0
        const char* message;
    };
    const RefusalCase cases[] = {
        {"bench full",
         [](BenchMenuTest&) {
             for (int r = 0; r < 10; ++r) {
                 Stored(r).inUse = 1;
                 Stored(r).job = 0;
                 Stored(r).name = "控え" + std::to_string(r);
             }
         },
         false, "控え枠がいっぱいです！"},
        {"party full",
         [](BenchMenuTest&) {
             StoreDirectly(4, 0);
             ASSERT_EQ(AddPartyMember(g_GameRecord, 5, 0, 20, false), 4);
         },
         true, "パーティーがいっぱいです！"},
        {"class not unlocked",
         [](BenchMenuTest&) { g_GameRecord.jobUnlocked[static_cast<std::size_t>(Member(0).JobNumber())] = 0; }, false,
         "このキャラクターは待機させられません！"},
        {"second sole class",
         [](BenchMenuTest&) {
             StoreDirectly(3, 1);
             StoreDirectly(4, 2);
             ASSERT_EQ(AddPartyMember(g_GameRecord, 5, kSoleClass, 20, false), 3);
             ASSERT_EQ(AddPartyMember(g_GameRecord, 5, kSoleClass, 20, false), 4);
             StoreDirectly(4, 0);
         },
         true, "このキャラクターは再加入できません！"},
        {"worn items would not fit the stock",
         [](BenchMenuTest&) { SetStockCount(g_GameRecord, Member(0).equipment.items[0], 999); }, false,
         "装備品が倉庫に入りきりません！"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        tools::SeedSampleState(g_GameRecord);
        for (CBenchRecord& stored : g_GameRecord.bench) stored.Clear();
        c.setup(*this);
        OpenBench();
        const Places before = TakePlaces();
        if (c.fromBench) {
            rig.ClickAt(BenchX(), BenchY(0));
        } else {
            rig.ClickAt(PartyX(), PartyY(0));
        }
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
        EXPECT_EQ(TakePlaces(), before);
        // Shown in the click's frame and 119 more, gone on the 120th: the
        // click took four frames.
        rig.game.Frames(115);
        EXPECT_EQ(PromptText(), c.message);
        EXPECT_EQ(PromptText(), kPromptFirstLine);
        rig.game.Tap(test::kCancelKey);
        rig.game.Frames(10);
        EXPECT_FALSE(rig.OnChain(rig.menu));
        rig.MenuSounds();
    }
}

// Benching takes the equipment off: an item the stock holds 999 times would
// be lost, so the member stays as it is.
TEST_F(BenchMenuTest, AMemberWearingAnItemTheStockHoldsInFullStays) {
    const std::int32_t weapon = Member(0).equipment.items[0];
    ASSERT_TRUE(IsItemId(weapon));
    SetStockCount(g_GameRecord, weapon, 999);
    OpenBench();
    const Places before = TakePlaces();
    rig.ClickAt(PartyX(), PartyY(0));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(TakePlaces(), before);
    EXPECT_EQ(Member(0).equipment.items[0], weapon);
    EXPECT_EQ(GetStockCount(g_GameRecord, weapon), 999);
    // One short of full, the same member may go.
    SetStockCount(g_GameRecord, weapon, 998);
    rig.ClickAt(PartyX(), PartyY(0));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{42});
    EXPECT_EQ(Stored(0).name, names[0]);
    EXPECT_EQ(GetStockCount(g_GameRecord, weapon), 999);
}

// A damaged record (a class outside the table) cannot come back: it stays.
TEST_F(BenchMenuTest, ABenchRecordThatCannotBeLoadedStays) {
    StoreDirectly(4, 1);
    Stored(0).inUse = 1;
    Stored(0).job = 77;
    Stored(0).name = "壊れた記録";
    OpenBench();
    const Places before = TakePlaces();
    rig.ClickAt(BenchX(), BenchY(0));
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(TakePlaces(), before);
    EXPECT_EQ(Stored(0).job, 77);
    EXPECT_EQ(PromptText(), kPromptFirstLine);
}

}  // namespace
}  // namespace qm
