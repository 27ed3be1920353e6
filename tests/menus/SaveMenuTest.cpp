// The save and load lists and their questions through the real frame driver:
// where a click decides a row, the save written and read back, the heads the
// rows show (old clocks, short files, jobs outside the table), a save that
// cannot be written, a damaged slot and the ending's save question.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/BinaryIO.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/save/SaveGame.h"
#include "ListMenuRig.h"
#include "menus/save/SaveMenu.h"
#include "sound/GameSound.h"
#include "support/FifoTraps.h"
#include "support/GameRecordDump.h"
#include "support/LogCapture.h"
#include "support/ImageFixtures.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

using test::ClosedWithCancelSound;
using test::ListMenuRig;
using test::ExpectOutcome;
using test::Outcome;

std::filesystem::path SlotPath(ListMenuRig& rig, int slot) {
    char name[4];
    std::snprintf(name, sizeof name, "%02d", slot);
    return rig.game.folder.Path() / "save" / name;
}

void WriteSlot(ListMenuRig& rig, int slot, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(rig.game.folder.Path() / "save");
    std::ofstream out(SlotPath(rig, slot), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The menu opened just above `menu`, as the wanted class, or null.
template <class Menu>
Menu* Above(CMenuData* menu) {
    return menu != nullptr ? dynamic_cast<Menu*>(menu->next.get()) : nullptr;
}

// ---- One table of the list decisions ----

struct SaveListCase {
    const char* name;
    std::int32_t id;
    std::int32_t param;
    int x, y, width, rows, rowHeight;
    std::function<bool(ListMenuRig&)> firstRowTaken;
    std::function<bool(ListMenuRig&)> lastRowTaken;
};


// The question of `Menu` for `slot` opened above the list, with sound 9.
template <class Menu>
std::function<bool(ListMenuRig&)> AsksAbout(std::int32_t slot) {
    return [slot](ListMenuRig& rig) {
        const Menu* question = Above<Menu>(rig.menu);
        return question != nullptr && question->slot() == slot && rig.MenuSounds() == std::vector<int>{9};
    };
}

bool SavedIntoSlotThree(ListMenuRig& rig) {
    return rig.menu->state >= 1 && std::filesystem::exists(SlotPath(rig, 3)) &&
           rig.MenuSounds() == std::vector<int>{15};
}

bool LoadedAndClosedEverything(ListMenuRig& rig) {
    return rig.menu->state >= 1 && rig.opener->state >= 1 && rig.MenuSounds() == std::vector<int>{15};
}

bool EndingOpenedTheSaveList(ListMenuRig& rig) {
    return rig.menu->state >= 1 && Above<CSaveMenu>(rig.menu) != nullptr && rig.MenuSounds() == std::vector<int>{9};
}

const std::vector<SaveListCase>& SaveLists() {
    // Slots 0 and 9 hold saves where the load list needs them (the fixture
    // saves them); the questions stand at slot x 64.
    static const std::vector<SaveListCase> cases = {
        {"save list", kSaveMenuId, 0, 30, 50, 480, 10, 64, AsksAbout<CSaveYesNoMenu>(0), AsksAbout<CSaveYesNoMenu>(9)},
        {"load list", kLoadMenuId, 0, 30, 50, 480, 10, 64, AsksAbout<CLoadYesNoMenu>(0), AsksAbout<CLoadYesNoMenu>(9)},
        {"save here", kSaveYesNoMenuId, 3, 490, 240, 240, 2, 32, SavedIntoSlotThree, ClosedWithCancelSound},
        {"load this", kLoadYesNoMenuId, 0, 490, 48, 240, 2, 32, LoadedAndClosedEverything, ClosedWithCancelSound},
        {"ending save", kEndingSaveMenuId, 0, 392, 368, 240, 2, 32, EndingOpenedTheSaveList, ClosedWithCancelSound},
    };
    return cases;
}

// A rig with slots 0 and 9 saved.
struct SaveRig : ListMenuRig {
    SaveRig() {
        EXPECT_TRUE(SaveGame(g_GameRecord, 0));
        EXPECT_TRUE(SaveGame(g_GameRecord, 9));
    }
};

TEST(SaveMenuDecisionTest, ClicksDecideOnlyInsideTheRowArea) {
    for (const SaveListCase& c : SaveLists()) {
        for (const auto& click : test::RowAreaProbes(c.width, c.rows * c.rowHeight + 32)) {
            SCOPED_TRACE(testing::Message() << c.name << " click at +(" << click.dx << ", " << click.dy << ")");
            SaveRig rig;
            ASSERT_NE(rig.Open(c.id, c.param), nullptr);
            rig.ClickAt(c.x + click.dx, c.y + click.dy);
            ExpectOutcome(rig, c, click.outcome);
        }
    }
}

TEST(SaveMenuDecisionTest, SpaceDecidesTheHighlightedRowWhereverThePointerIs) {
    for (const SaveListCase& c : SaveLists()) {
        SCOPED_TRACE(c.name);
        {
            SaveRig rig;
            rig.Open(c.id, c.param);
            rig.game.MoveMouse(5, 760);
            rig.MenuSounds();
            rig.game.Tap(Key::Space);
            ExpectOutcome(rig, c, Outcome::kFirstRow);
        }
        {
            SaveRig rig;  // over the first row, the highlight wrapped up to the last
            rig.Open(c.id, c.param);
            rig.game.MoveMouse(c.x + 40, c.y + 20);
            rig.game.Tap(Key::Up);
            rig.MenuSounds();
            rig.game.Tap(Key::Space);
            ExpectOutcome(rig, c, Outcome::kLastRow);
        }
    }
}

TEST(SaveMenuDecisionTest, OpensWithSoundNineAndCancelDeletesItSevenFramesLater) {
    for (const SaveListCase& c : SaveLists()) {
        SCOPED_TRACE(c.name);
        SaveRig rig;
        CMenuData* menu = OpenMenu(rig.opener, c.id, c.param);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{9});
        rig.game.Frames(7);
        rig.game.KeyDown(test::kCancelKey);
        rig.game.Frame();
        rig.game.KeyUp(test::kCancelKey);
        EXPECT_EQ(menu->state, 1);
        EXPECT_EQ(rig.MenuSounds(), std::vector<int>{10});
        rig.game.Frames(6);
        EXPECT_TRUE(rig.OnChain(menu));
        rig.game.Frame();
        EXPECT_FALSE(rig.OnChain(menu));
        EXPECT_EQ(rig.opener->focusReturns, 1);
    }
}

// ---- Saving and loading ----

// The list is open on the opener; rows are picked by clicking them.
class SaveLoadTest : public ::testing::Test {
protected:
    void ClickRow(int slot) { rig.ClickAt(30 + 40, 50 + 16 + 64 * slot + 20); }
    // "はい" of the question over `slot`'s row, once its windows are open.
    void ClickYes(int slot) {
        rig.game.Frames(7);
        rig.MenuSounds();
        rig.ClickAt(490 + 40, slot * 64 + 48 + 16 + 10);
    }

    ListMenuRig rig;
};

TEST_F(SaveLoadTest, SavingIntoSlotThreeAndLoadingItBackGivesTheSameRecord) {
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 4, 20, false), 0);
    g_GameRecord.clock = 123456;
    g_GameRecord.village.level.Set(7.0);

    auto* list = static_cast<CSaveMenu*>(rig.Open(kSaveMenuId));
    EXPECT_EQ(list->row(3).hasData, 0);
    ClickRow(3);
    EXPECT_NE(Above<CSaveYesNoMenu>(list), nullptr);
    ClickYes(3);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    const test::RecordDump saved = test::DumpGameRecord(g_GameRecord);
    rig.game.Frames(8);
    // The list reads its rows again when the question has gone.
    EXPECT_EQ(list->row(3).hasData, 1);
    EXPECT_EQ(list->row(3).villageLevel, 7);
    EXPECT_EQ(list->row(3).clock, 123456);
    EXPECT_EQ(list->row(3).memberPresent, (std::array<std::uint8_t, 5>{1, 0, 0, 0, 0}));
    list->Close();
    rig.game.Frames(8);

    g_GameRecord.clock = 5;
    g_GameRecord.village.level.Set(2.0);
    auto* load = static_cast<CSaveMenu*>(rig.Open(kLoadMenuId));
    ClickRow(3);
    ASSERT_NE(Above<CLoadYesNoMenu>(load), nullptr);
    ClickYes(3);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_EQ(g_GameRecord.clock, 123456);
    EXPECT_EQ(g_GameRecord.village.level.Get(), 7.0);
    // A load works these out afresh: each job's last change, the macro
    // counters and the counts of the statistics.
    test::RecordDump loaded = test::DumpGameRecord(g_GameRecord);
    test::RecordDump expected = saved;
    for (const char* settled : {"bookmarkTactics", "equipBookmarks", "macroRunState", "statistics"}) {
        loaded.erase(settled);
        expected.erase(settled);
    }
    EXPECT_EQ(test::DifferingFields(expected, loaded), "");
    // Every menu closes, the one that opened the list too.
    EXPECT_GE(rig.opener->state, 1);
    EXPECT_GE(load->state, 1);
}

// A damaged slot refused, then a good one loaded, from the load list of the
// running game. The refusal restarts only the frames since the last load and
// save; the good load brings its own game and nothing of the refused one,
// and keeps what a new game leaves alone: the souls' slot a soul opened (the
// good game was saved before any soul), the region's counters taken on
// entering it and the battle word.
TEST_F(SaveLoadTest, ARefusedSlotThenAGoodOneLoadsOnlyTheGoodGame) {
    // The two frame counters start again from 0 at the load: the few frames
    // the click took since, not the 4000 and 5000 before.
    const auto ExpectRestarted = [] {
        EXPECT_LT(g_GameRecord.macroRunState.counter1, 60);
        EXPECT_LT(g_GameRecord.macroRunState.counter2, 60);
    };
    ASSERT_EQ(AddPartyMember(g_GameRecord, 10, 4, 20, false), 0);
    g_GameRecord.clock = 123456;
    g_GameRecord.village.level.Set(7.0);
    ASSERT_TRUE(SaveGame(g_GameRecord, 3));
    g_GameRecord.clock = 654321;
    g_GameRecord.village.level.Set(30.0);
    std::vector<std::uint8_t> damaged = MakeSaveFile(g_GameRecord);
    damaged[damaged.size() / 2] ^= 0x01;
    WriteSlot(rig, 4, damaged);

    g_GameRecord.clock = 5;
    g_GameRecord.village.level.Set(2.0);
    AddItem(g_GameRecord, 530, 1);  // the first soul
    ASSERT_EQ(g_GameRecord.soulSlotOpen, 1);
    g_GameRecord.regionList = {4, 0, 17};
    g_GameRecord.OptionWord(13) = 6;
    g_GameRecord.macroRunState.counter1 = 4000;
    g_GameRecord.macroRunState.counter2 = 5000;

    auto* load = static_cast<CSaveMenu*>(rig.Open(kLoadMenuId));
    ClickRow(4);
    ASSERT_NE(Above<CLoadYesNoMenu>(load), nullptr);
    ClickYes(4);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
    ExpectRestarted();
    EXPECT_EQ(g_GameRecord.clock, 5) << "nothing of the refused slot";
    EXPECT_EQ(g_GameRecord.village.level.Get(), 2.0);
    g_GameRecord.macroRunState.counter1 = 4000;
    g_GameRecord.macroRunState.counter2 = 5000;
    // The notice and the question put away, the list is back.
    for (CMenuData* above = load->next.get(); above != nullptr; above = above->next.get()) above->Close();
    rig.game.Frames(8);
    ASSERT_EQ(load->next, nullptr);

    ClickRow(3);
    ASSERT_NE(Above<CLoadYesNoMenu>(load), nullptr);
    ClickYes(3);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_EQ(g_GameRecord.clock, 123456);
    EXPECT_EQ(g_GameRecord.village.level.Get(), 7.0);
    ExpectRestarted();
    EXPECT_EQ(g_GameRecord.obtainedFlags[530], 0) << "the file's own game, without the soul";
    EXPECT_EQ(g_GameRecord.soulSlotOpen, 1);
    EXPECT_EQ(g_GameRecord.regionList, (std::vector<std::int32_t>{4, 0, 17}));
    EXPECT_EQ(g_GameRecord.OptionWord(13), 6);
}

// A load starts the music itself (a play of sound 0) only when the loaded
// game has the music switched off; with it on, the tune that plays goes on.
TEST(SaveLoadMusicTest, ALoadStartsTheTuneOnlyWhenTheLoadedGameHasTheMusicOff) {
    const struct {
        std::int32_t savedMusic;
        std::vector<int> musicPlays;
    } cases[] = {{100, {}}, {0, {0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.savedMusic);
        ListMenuRig rig;
        g_GameRecord.OptionWord(kMusicVolumeWord) = c.savedMusic;
        ASSERT_TRUE(SaveGame(g_GameRecord, 3));
        g_GameRecord.OptionWord(kMusicVolumeWord) = 100;
        g_BgmState.currentTrack = 3;  // the tune of the screen the load is made from
        g_BgmState.countdown = -1;
        rig.Open(kLoadMenuId);
        rig.ClickAt(30 + 40, 50 + 16 + 64 * 3 + 20);
        rig.game.Frames(7);
        rig.MenuSounds();
        rig.ClickAt(490 + 40, 3 * 64 + 48 + 16 + 10);  // "はい"
        std::vector<int> musicPlays;
        for (const int number : rig.sounds->Take())
            if (number == 0) musicPlays.push_back(number);
        EXPECT_EQ(musicPlays, c.musicPlays);
        EXPECT_EQ(g_GameRecord.OptionWord(kMusicVolumeWord), c.savedMusic);
    }
}

TEST_F(SaveLoadTest, TheLoadListRefusesAnEmptySlot) {
    auto* load = rig.Open(kLoadMenuId);
    ClickRow(4);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(load->next, nullptr);
    EXPECT_EQ(load->state, 0);
}

TEST_F(SaveLoadTest, ASaveThatCannotBeWrittenPlaysElevenNotFifteen) {
    // Where the save folder should be stands a file: nothing can be written.
    std::ofstream(rig.game.folder.Path() / "save") << "x";
    auto* list = rig.Open(kSaveMenuId);
    ClickRow(3);
    ClickYes(3);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    rig.game.Frames(8);
    EXPECT_EQ(static_cast<CSaveMenu*>(list)->row(3).hasData, 0);
}

TEST_F(SaveLoadTest, ADamagedSlotShowsItsHeadAndItsLoadOpensTheBrokenSaveNotice) {
    g_GameRecord.clock = 7770;
    ASSERT_TRUE(SaveGame(g_GameRecord, 2));
    std::vector<std::uint8_t> bytes;
    {
        std::ifstream in(SlotPath(rig, 2), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    bytes[bytes.size() / 2] ^= 0x5a;
    WriteSlot(rig, 2, bytes);
    g_GameRecord.clock = 8880;

    auto* load = static_cast<CSaveMenu*>(rig.Open(kLoadMenuId));
    EXPECT_EQ(load->row(2).hasData, 1);
    EXPECT_EQ(load->row(2).clock, 7770);
    ClickRow(2);
    CMenuData* question = load->next.get();
    ClickYes(2);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
    auto* broken = Above<CBrokenSaveMenu>(question);
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(g_GameRecord.clock, 8880) << "the running game is untouched";

    rig.game.Frames(8);
    // The question has gone; the notice stays over the list.
    EXPECT_FALSE(rig.OnChain(question));
    EXPECT_TRUE(rig.OnChain(broken));
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const auto* text = rig.game.device.FindText("セーブデータが壊れています！");
    ASSERT_NE(text, nullptr) << rig.game.device.TextList();
    EXPECT_EQ(text->colour, 0xffff0000u);
    rig.game.Tap(test::kCancelKey);
    EXPECT_GE(broken->state, 1);
    EXPECT_EQ(load->state, 0);
}

// A FIFO named like a slot is no save: the lists read their rows without
// waiting on it, the load list refuses it as an empty slot, and saving there
// puts a real save in its place.
TEST_F(SaveLoadTest, AFifoNamedLikeASlotIsRefusedWithoutWaitingAndSavedOver) {
    test::FifoTraps traps({SlotPath(rig, 3)});
    ASSERT_TRUE(traps.Made());
    auto* load = static_cast<CSaveMenu*>(rig.Open(kLoadMenuId));
    EXPECT_EQ(load->row(3).hasData, 0);
    ClickRow(3);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{11});
    EXPECT_EQ(load->next, nullptr);
    load->Close();
    rig.game.Frames(8);

    g_GameRecord.clock = 4321;
    auto* save = static_cast<CSaveMenu*>(rig.Open(kSaveMenuId));
    ClickRow(3);
    ClickYes(3);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    rig.game.Frames(8);
    EXPECT_EQ(save->row(3).hasData, 1);
    EXPECT_EQ(save->row(3).clock, 4321);
    EXPECT_TRUE(std::filesystem::is_regular_file(SlotPath(rig, 3)));
    EXPECT_EQ(traps.Released(), "") << "the lists waited on these";
}

// Loading a slot that cannot be read says why in one true line: a slot
// too large to be a save is not one that does not exist. The line names the
// file as a player finds it in the game folder, "save/03".
TEST(SaveLoadRefusalTest, ALoadRefusedForItsFileSaysWhyInOneLine) {
    const struct {
        const char* what;
        void (*make)(ListMenuRig& rig);
        const char* line;
    } cases[] = {
        {"no file", [](ListMenuRig&) {}, "load: save/03 does not exist"},
        {"a file of 17 MB",
         [](ListMenuRig& rig) {
             std::vector<std::uint8_t> bytes = MakeSaveFile(g_GameRecord);
             bytes.resize(std::size_t{17} << 20);
             WriteSlot(rig, 3, bytes);
         },
         "save/03 is larger than the 16777216 bytes such a file may have; not read, taken as missing"},
        {"a folder",
         [](ListMenuRig& rig) { std::filesystem::create_directories(SlotPath(rig, 3)); },
         "save/03 is not a file; taken as missing"},
        {"a byte changed",
         [](ListMenuRig& rig) {
             std::vector<std::uint8_t> bytes = MakeSaveFile(g_GameRecord);
             bytes[bytes.size() / 2] ^= 0x01;
             WriteSlot(rig, 3, bytes);
         },
         "load: save/03 is broken: the checksum does not match"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListMenuRig rig;
        c.make(rig);
        test::LogCapture log;
        CMenuData* question = rig.Open(kLoadYesNoMenuId, 3);
        rig.game.Frames(7);
        rig.MenuSounds();
        rig.ClickAt(490 + 40, 3 * 64 + 48 + 16 + 10);
        EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
        EXPECT_NE(Above<CBrokenSaveMenu>(question), nullptr);
        std::vector<std::string> lines;
        for (const test::LoggedLine& line : log.lines)
            if (line.text.find("save/03") != std::string::npos || line.text.find("save\\03") != std::string::npos)
                lines.push_back(line.text);
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
}

// ---- What the rows show ----

// A head by hand: version, the clock in the version's form, the level, the
// five party jobs; `cut` bytes taken off the end.
std::vector<std::uint8_t> Head(std::int32_t version, std::int32_t clock, double level,
                               std::array<std::int32_t, 5> jobs, std::size_t cut = 0) {
    BinaryWriter out;
    out.WriteInt32(version);
    if (version <= 3) {
        CNumber stored;
        stored.Set(clock + 0.75);  // an old clock is a stored number, cut to whole ticks
        out.WriteNumber(stored);
    } else {
        out.WriteInt32(clock);
    }
    CNumber stored;
    stored.Set(level);
    out.WriteNumber(stored);
    for (const std::int32_t job : jobs) out.WriteInt32(job);
    std::vector<std::uint8_t> bytes = out.Bytes();
    bytes.resize(bytes.size() - cut);
    return bytes;
}

TEST(SaveRowTest, RowsShowTheHeadsOfEveryForm) {
    ListMenuRig rig;
    WriteSlot(rig, 0, Head(3, 5000, 12.0, {0, -1, 2, -1, -1}));
    WriteSlot(rig, 1, Head(4, 6000, 30.9, {1, 1, -1, -1, -1}));
    // Jobs outside the table show no figure, the others do; a clock before
    // a new game's 1800 ticks shows as the load will hold it.
    WriteSlot(rig, 2, Head(4, 10, 5.0, {32, -2, 31, 1000, -1}));
    // 4 + 4 + 9 + 5 x 4 bytes make a new head; one short is no head.
    WriteSlot(rig, 3, Head(4, 10, 5.0, {0, 0, 0, 0, 0}, 1));
    WriteSlot(rig, 4, {});
    auto* list = static_cast<CSaveMenu*>(rig.Open(kSaveMenuId));
    const struct {
        int slot;
        std::uint8_t hasData;
        std::int32_t clock, level;
        std::array<std::uint8_t, 5> present;
    } rows[] = {
        {0, 1, 5000, 12, {1, 0, 1, 0, 0}},
        {1, 1, 6000, 30, {1, 1, 0, 0, 0}},
        {2, 1, 1800, 5, {0, 0, 1, 0, 0}},
        {3, 0, 0, 0, {0, 0, 0, 0, 0}},
        {4, 0, 0, 0, {0, 0, 0, 0, 0}},
        {5, 0, 0, 0, {0, 0, 0, 0, 0}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot);
        const CSaveElement& row = list->row(r.slot);
        EXPECT_EQ(row.id, r.slot);
        EXPECT_EQ(row.hasData, r.hasData);
        if (r.hasData == 0) continue;
        EXPECT_EQ(row.clock, r.clock);
        EXPECT_EQ(row.villageLevel, r.level);
        EXPECT_EQ(row.memberPresent, r.present);
    }

    // Texts inside the row, the list's interior 16 in and its first row 2 below.
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const int rowTop = 50 + 16 + 2 + 64;  // slot 1
    const auto* number = rig.game.device.FindText("No.2");
    ASSERT_NE(number, nullptr) << rig.game.device.TextList();
    EXPECT_EQ(number->x, 30 + 16 + 6);
    EXPECT_EQ(number->y, rowTop + 10);
    const auto* level = rig.game.device.FindText("村レベル: 30");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->x, 30 + 16 + 60);
    EXPECT_EQ(level->y, rowTop + 10);
    EXPECT_NE(rig.game.device.FindText("No.10"), nullptr);
    // Slots 3 to 9 hold nothing readable.
    EXPECT_EQ(rig.game.device.FindTexts("- - - No Data - - -").size(), 7u);
    const auto* empty = rig.game.device.FindTexts("- - - No Data - - -").front();
    EXPECT_EQ(empty->x, 30 + 16 + 50);
    EXPECT_EQ(empty->y, 50 + 16 + 2 + 3 * 64 + 30);
}

TEST(SaveRowTest, EachMemberIsItsJobsFigureAtFullSizeCentredInItsPlace) {
    ListMenuRig rig;
    const JobPicture kept = g_PlayerJobTable[2].picture;
    // A sheet of two 32-pixel cells; the job's figure is the second.
    g_PlayerJobTable[2].picture = JobPicture{.number = 7, .originX = 32, .originY = 0, .cellWord = 32};
    const std::vector<Colour> pixels(64 * 32, 0xff336699);
    test::WriteGameImage("data_r\\character\\007", test::RgbaPicture(64, 32, pixels));
    WriteSlot(rig, 1, Head(4, 10, 5.0, {-1, 2, -1, 40, 2}));
    rig.Open(kSaveMenuId);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    g_PlayerJobTable[2].picture = kept;

    std::vector<test::RecordedQuad> figures;
    for (const test::RecordedQuad& quad : rig.game.device.Quads())
        if (quad.srcX == 32 && quad.srcW == 32 && quad.srcH == 32) figures.push_back(quad);
    // Party slots 1 and 4 of slot 1's row: centred 200 + 50 i across and 32
    // down in the row (the list's interior 16 in, its first row 2 below).
    ASSERT_EQ(figures.size(), 2u);
    const int rowTop = 50 + 16 + 2 + 64;
    for (std::size_t f = 0; f < figures.size(); ++f) {
        const int centreX = 30 + 16 + 200 + 50 * (f == 0 ? 1 : 4);
        EXPECT_NEAR((figures[f].left + figures[f].right) / 2, centreX, 0.5) << f;
        EXPECT_NEAR((figures[f].top + figures[f].bottom) / 2, rowTop + 32, 0.5) << f;
        EXPECT_NEAR(figures[f].Width(), 32, 0.5);
        EXPECT_NEAR(figures[f].Height(), 32, 0.5);
    }
}

TEST(SaveQuestionTest, StandsOverItsRowAndRefusesASlotOutsideTheList) {
    const struct {
        std::int32_t param;
        int y;  // the question window's; -1: refused
    } cases[] = {
        {3, 192},
        {(32 << 8) | 3, 160},   // the list scrolled 32 down
        {9, 576},
        {-16375, 618},          // 9 with the list 64 above its top: held on screen
        {10, -1},
        {255, -1},
        {0x7fffffff, -1},
    };
    for (const auto& c : cases) {
        for (const std::int32_t id : {kSaveYesNoMenuId, kLoadYesNoMenuId}) {
            SCOPED_TRACE(testing::Message() << "menu " << id << " param " << c.param);
            ListMenuRig rig;
            CMenuData* menu = OpenMenu(rig.opener, id, c.param);
            ASSERT_NE(menu, nullptr);
            if (c.y < 0) {
                EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
                EXPECT_EQ(menu->state, 1);
                continue;
            }
            rig.game.Frames(7);
            rig.game.device.ClearRecord();
            rig.game.Frame();
            const char* question = id == kSaveYesNoMenuId ? "ここにセーブしますか？" : "このデータをロードしますか？";
            const auto* text = rig.game.device.FindText(question);
            ASSERT_NE(text, nullptr) << rig.game.device.TextList();
            EXPECT_EQ(text->x, 490 + 16);
            EXPECT_EQ(text->y, c.y + 16);
            const auto* no = rig.game.device.FindText("いいえ");
            ASSERT_NE(no, nullptr);
            EXPECT_EQ(no->y, c.y + 48 + 16 + 2 + 8 + 32);
        }
    }
}

// Decided from a list at rest (its scroll -10), the question stands at the
// row's slot x 64 + 10: over row 0 at y 10, over row 9 at 586.
TEST(SaveQuestionTest, FromTheListAtRestItStandsTenBelowSlotTimes64) {
    const struct {
        std::int32_t list;
        const char* question;
    } lists[] = {{kSaveMenuId, "ここにセーブしますか？"}, {kLoadMenuId, "このデータをロードしますか？"}};
    for (const auto& l : lists) {
        for (const int slot : {0, 9}) {
            SCOPED_TRACE(testing::Message() << "list " << l.list << " slot " << slot);
            SaveRig rig;
            rig.Open(l.list);
            rig.ClickAt(30 + 100, 50 + 16 + 64 * slot + 20);
            rig.game.Frames(7);
            rig.game.device.ClearRecord();
            rig.game.Frame();
            const auto* text = rig.game.device.FindText(l.question);
            ASSERT_NE(text, nullptr) << rig.game.device.TextList();
            EXPECT_EQ(text->y, 64 * slot + 10 + 16);
        }
    }
}

TEST(EndingSaveTest, YesLeavesTheSaveListOpenAndTheQuestionGone) {
    ListMenuRig rig;
    CMenuData* ending = rig.Open(kEndingSaveMenuId);
    rig.game.Tap(Key::Space);
    CSaveMenu* list = Above<CSaveMenu>(ending);
    ASSERT_NE(list, nullptr);
    rig.game.Frames(8);
    EXPECT_FALSE(rig.OnChain(ending));
    EXPECT_TRUE(rig.OnChain(list));
    EXPECT_EQ(list->state, 0);
}

}  // namespace
}  // namespace qm
