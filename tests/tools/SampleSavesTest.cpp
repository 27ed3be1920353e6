// The sample folder's save slots, written by the real tool and read through
// the real load list: the seeded game in slot 0 with its village level,
// date and five members; the older file in slot 1 showing the clock its head
// keeps as a stored number; the damaged slot 2 showing its head and opening
// the broken-save notice when loaded. The seeded game goes on as loaded:
// home from its first expedition whole, each member free to retire.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "field/map/MapMode.h"
#include "field/objects/MapObj.h"
#include "field/script/MapEventController.h"
#include "game/modes/Mode.h"
#include "game/catalogue/RareInfoData.h"
#include "game/record/GameRecord.h"
#include "game/record/Stock.h"
#include "menus/ListMenuRig.h"
#include "menus/events/ExplorerMenu.h"
#include "menus/events/QuestMenus.h"
#include "menus/results/ReturnTownMenu.h"
#include "menus/save/SaveMenu.h"
#include "menus/status/EnemyStatusMenu.h"
#include "platform/Cp932.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"
#include "ui/InformationWindow.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

class SampleSavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string command = std::string("'") + QM_SAMPLE_DATA_TOOL + "' '" +
                                    rig.game.folder.Path().string() + "' > /dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }
    void LoadSlot(int slot) {
        rig.ClickAt(30 + 40, 50 + 16 + 64 * slot + 20);
        rig.game.Frames(7);
        rig.MenuSounds();
        rig.ClickAt(490 + 40, slot * 64 + 48 + 16 + 10);
    }
    // The seeded game loaded through the list: every menu closed, the game
    // in the church.
    void LoadGame(int slot) {
        rig.Open(kLoadMenuId);
        LoadSlot(slot);
        for (int i = 0; i < 200 && (g_ModeChangeRequest.pending || g_MenuRoot.next != nullptr); ++i) rig.game.Frame();
    }
    // Clicks on an object of the map the party stands on, the view over it,
    // as often as the party comes to rest short of what it is sent for:
    // whether that came about.
    template <typename Done>
    bool SendThePartyTo(const CMapObj& target, Done done) {
        for (int click = 0; click < 8 && !done(); ++click) {
            g_MapMode.cameraX = target.x;
            g_MapMode.cameraY = target.y;
            // The view comes to rest over it.
            double originX = -1.0, originY = -1.0;
            for (int i = 0; i < 60; ++i) {
                rig.game.Frame();
                double x = 0.0, y = 0.0;
                g_MapMode.GetViewOrigin(x, y);
                if (x == originX && y == originY) break;
                originX = x;
                originY = y;
            }
            rig.ClickAt(static_cast<int>((target.x - originX) * g_MapMode.zoom),
                        static_cast<int>((target.y - originY) * g_MapMode.zoom));
            const CMoveObj& leader = g_MapMode.Unit(0);
            double lastX = -1.0, lastY = -1.0;
            for (int i = 0, still = 0; i < 900 && still < 30 && !done(); ++i) {
                rig.game.Frame();
                still = leader.x == lastX && leader.y == lastY ? still + 1 : 0;
                lastX = leader.x;
                lastY = leader.y;
            }
        }
        return done();
    }
    // Along a road (a move point) into the area it leads to.
    bool WalkTo(std::int32_t point, std::int32_t area) {
        return SendThePartyTo(g_MapMode.MovePoint(point), [area] { return g_MapMode.areaNumber == area; });
    }
    // A new opener for the next menu, once a load has closed every menu.
    void NewOpener() {
        g_MenuRoot.next = std::make_unique<test::OpenerMenu>();
        rig.opener = static_cast<test::OpenerMenu*>(g_MenuRoot.next.get());
    }

    test::ListMenuRig rig;
};

TEST_F(SampleSavesTest, TheLoadListShowsTheSeededTheOldAndTheDamagedSlot) {
    auto* list = static_cast<CSaveMenu*>(rig.Open(kLoadMenuId));
    const struct {
        int slot;
        std::int32_t clock, level;
        std::array<std::uint8_t, 5> present;
    } rows[] = {
        {0, 146525, 12, {1, 1, 1, 1, 1}},
        {1, 12345, 7, {1, 0, 0, 0, 0}},  // 12345.9 cut to whole ticks
        {2, 146525, 12, {1, 1, 1, 1, 1}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.slot);
        const CSaveElement& row = list->row(r.slot);
        ASSERT_EQ(row.hasData, 1);
        EXPECT_EQ(row.clock, r.clock);
        EXPECT_EQ(row.villageLevel, r.level);
        EXPECT_EQ(row.memberPresent, r.present);
    }
    EXPECT_EQ(list->row(3).hasData, 0);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    EXPECT_EQ(rig.game.device.FindTexts("村レベル: 12").size(), 2u) << rig.game.device.TextList();
    EXPECT_NE(rig.game.device.FindText("村レベル: 7"), nullptr);
}

// The seeded row's five members as their jobs' figures: each 32-pixel cell
// centred 200 + 50 i across and 32 down in the row, drawn as the picture is
// (the list's own colour word 0 would draw them fully transparent).
TEST_F(SampleSavesTest, TheSeededRowShowsItsFiveFiguresAsTheyAre) {
    rig.Open(kLoadMenuId);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const int rowTop = 50 + 16 + 2;  // slot 0: the list's interior 16 in, its first row 2 below
    int found = 0;
    for (const test::RecordedQuad& quad : rig.game.device.Quads()) {
        if (quad.texture == 0 || quad.srcW != 32 || quad.srcH != 32) continue;
        const float centreY = (quad.top + quad.bottom) / 2;
        if (centreY < rowTop + 31 || centreY > rowTop + 33) continue;
        const float centreX = (quad.left + quad.right) / 2;
        for (int i = 0; i < 5; ++i) {
            if (std::abs(centreX - (30 + 16 + 200 + 50 * i)) > 0.5f) continue;
            SCOPED_TRACE(i);
            ++found;
            EXPECT_EQ(quad.colours.topLeft, 0xffffffffu);
            EXPECT_EQ(quad.colours.bottomRight, 0xffffffffu);
        }
    }
    EXPECT_EQ(found, 5);
}

TEST_F(SampleSavesTest, TheDamagedSlotOpensTheBrokenSaveNotice) {
    auto* list = rig.Open(kLoadMenuId);
    g_GameRecord.clock = 888;
    LoadSlot(2);
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9}));
    const CMenuData* question = list->next.get();
    ASSERT_NE(question, nullptr);
    EXPECT_NE(dynamic_cast<const CBrokenSaveMenu*>(question->next.get()), nullptr);
    EXPECT_EQ(g_GameRecord.clock, 888) << "the running game is untouched";
}

TEST_F(SampleSavesTest, TheSeededAndTheOldSlotsLoad) {
    for (const int slot : {0, 1}) {
        SCOPED_TRACE(slot);
        rig.Open(kLoadMenuId);
        LoadSlot(slot);
        const std::vector<int> sounds = rig.MenuSounds();
        ASSERT_FALSE(sounds.empty());
        EXPECT_EQ(sounds.front(), 15) << "loaded";
        EXPECT_EQ(g_GameRecord.village.level.Get(), slot == 0 ? 12 : 7);
        EXPECT_EQ(g_GameRecord.party[4].inUse, slot == 0 ? 1 : 0);
        // Every menu closed; a new opener for the next slot's list.
        rig.game.Frames(8);
        NewOpener();
    }
}

// The older game holds what a game of its version writes: its load, through
// the load list, holds no number to what a game reaches and leaves nothing
// out, so it logs no line about the file. It once had a member born in the
// year -5, a roster card of the years 0 and highest level 0, and an
// achievement reached at clock 1000, before a new game's 1800.
TEST_F(SampleSavesTest, TheOldSlotLoadsWithNothingHeld) {
    test::LogCapture log;
    rig.Open(kLoadMenuId);
    LoadSlot(1);
    const std::vector<int> sounds = rig.MenuSounds();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), 15) << "loaded";
    std::vector<std::string> aboutTheFile;
    for (const test::LoggedLine& line : log.lines)
        if (line.text.starts_with("save file:")) aboutTheFile.push_back(line.text);
    EXPECT_EQ(aboutTheFile, std::vector<std::string>{});
}

// The seeded game reached its achievements before it was saved: loading it
// announces none of them again (each notice holds the screen for almost four
// seconds), however often it is loaded, while the loaded game holds them.
TEST_F(SampleSavesTest, LoadingTheSeededSlotAnnouncesNoAchievement) {
    for (int load = 0; load < 2; ++load) {
        SCOPED_TRACE(load);
        rig.Open(kLoadMenuId);
        LoadSlot(0);
        rig.game.Frames(8);
        ASSERT_EQ(rig.MenuSounds().front(), 15) << "loaded";
        EXPECT_EQ(g_AchievementNotice.queue.size(), 0u) << "notices queued";
        EXPECT_GE(g_GameRecord.achievements.size(), 10u);
        NewOpener();
    }
}

// Both games the sample holds were welcomed to the village long ago and
// have taken the elder's gift: walking out of the church, where a load
// lands, into the village shows no greeting (its message holds the map, its
// picture shows within the first frames of a first entry) and finds no fence
// on the road east. They once greeted the party again as a new game's first
// entry does.
TEST_F(SampleSavesTest, WalkingOutOfEitherGamesChurchShowsNoGreetingAndTheEastRoadOpen) {
    constexpr std::int32_t kVillage = 0, kChurch = 1, kChurchDoor = 0;
    constexpr std::int32_t kEastRoadTileX = 31, kEastRoadTileY = 15;
    for (const int slot : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "No." << slot + 1);
        LoadGame(slot);
        ASSERT_EQ(g_MapMode.areaNumber, kChurch) << "the load lands in the church";
        for (int i = 0; i < 120 && g_MapMode.entryTimer != 0; ++i) rig.game.Frame();

        // A click on the door: the party walks out.
        ASSERT_TRUE(WalkTo(kChurchDoor, kVillage)) << "the church's door leads to the village";

        rig.game.device.ClearRecord();
        bool message = false, picture = false;
        for (int i = 0; i < 120; ++i) {
            rig.game.Frame();
            message = message || (g_MapMode.inputLock & kLockMessage) != 0;
            picture = picture || g_MapMode.picture.frameCounter > 0;
        }
        EXPECT_FALSE(message) << "a message held the map";
        EXPECT_FALSE(picture) << "a picture showed";
        EXPECT_EQ(rig.game.device.TextsContaining(u8"ようこそ").size(), 0u);
        EXPECT_EQ(g_MapMode.BlockAt(kEastRoadTileX, kEastRoadTileY), -1) << "the fence stands on the road east";
        NewOpener();
    }
}

// The log's lines about an item lost at the stock's count of 999.
std::vector<std::string> LostItemLines(const test::LogCapture& log) {
    std::vector<std::string> lines;
    for (const test::LoggedLine& line : log.lines)
        if (line.text.find("stock is full") != std::string::npos || line.text.find("lost:") != std::string::npos)
            lines.push_back(line.text);
    return lines;
}

// The seeded game goes on: loaded through the list, out of the church, down
// the village's south road to the first field, the bag a fallen party left
// there picked up, and back by the field's west road; the expedition's
// results counted and clicked away. All five members come home and stay,
// each with the weapon it set out with; the bag's two ores reach the stock
// and nothing is lost at the stock's count. The thief and the farmer once
// retired there, aged 25 and 30, and the bronze sword and the farmer's
// weapon were lost to a stock that held 999 of each.
TEST_F(SampleSavesTest, TheSeededGameComesHomeFromItsFirstExpeditionWhole) {
    constexpr std::int32_t kVillage = 0, kChurch = 1, kChurchDoor = 0, kVillageSouthRoad = 4;
    constexpr std::int32_t kFirstField = 5, kHomeRoad = 0;
    constexpr std::int32_t kBagsOre = 686;
    LoadGame(0);
    ASSERT_EQ(g_MapMode.areaNumber, kChurch) << "the load lands in the church";
    std::array<std::string, 5> names;
    std::array<std::int32_t, 5> weapons{}, weaponsHeld{};
    for (std::size_t slot = 0; slot < 5; ++slot) {
        names[slot] = g_GameRecord.party[slot].name;
        weapons[slot] = g_GameRecord.party[slot].equipment.items[0];
        weaponsHeld[slot] = GetStockCount(g_GameRecord, weapons[slot]);
    }
    ASSERT_EQ(GetStockCount(g_GameRecord, kBagsOre), 0);
    const test::LogCapture log;
    const auto settle = [&] {
        for (int i = 0; i < 120 && g_MapMode.entryTimer != 0; ++i) rig.game.Frame();
    };
    settle();
    ASSERT_TRUE(WalkTo(kChurchDoor, kVillage)) << "the church's door leads to the village";
    settle();
    ASSERT_TRUE(WalkTo(kVillageSouthRoad, kFirstField)) << "the village's south road leads to the first field";
    settle();
    ASSERT_NE(g_MapMode.lostProperty, nullptr) << "the lost bag lies on the first field";
    ASSERT_TRUE(SendThePartyTo(*g_MapMode.lostProperty,
                               [&] { return g_GameRecord.lostProperty.count(kFirstField) == 0; }))
        << "the party picks up the lost bag";
    ASSERT_TRUE(WalkTo(kHomeRoad, kVillage)) << "the first field's west road leads home";
    const auto results = [] { return dynamic_cast<const CReturnTownMenu*>(test::ListMenuRig::Top()); };
    for (int i = 0; i < 900 && (results() == nullptr || results()->phase() != CReturnTownMenu::kDone); ++i)
        rig.game.Frame();
    ASSERT_NE(results(), nullptr) << "the expedition's results";
    rig.ClickAt(512, 384);
    for (int i = 0; i < 120 && g_MenuRoot.next != nullptr; ++i) rig.game.Frame();
    EXPECT_EQ(g_MenuRoot.next, nullptr) << "no farewell follows the results";

    for (std::size_t slot = 0; slot < 5; ++slot) {
        SCOPED_TRACE(slot);
        const CPlayerCharacter& member = g_GameRecord.party[slot];
        EXPECT_EQ(member.inUse, 1);
        EXPECT_EQ(member.name, names[slot]);
        EXPECT_EQ(member.equipment.items[0], weapons[slot]);
        EXPECT_EQ(GetStockCount(g_GameRecord, weapons[slot]), weaponsHeld[slot]);
    }
    EXPECT_EQ(GetStockCount(g_GameRecord, kBagsOre), 2) << "the lost bag's ores";
    EXPECT_EQ(LostItemLines(log), std::vector<std::string>{}) << log.Text();
}

// The results screen of the loaded seeded game lists its open classes, each
// row a class's name beside "CP": every row names one of the twenty-six
// classes a player can be (not an empty row, the placeholder "けつばん" or
// the picture test "画像テスト"), each class once.
TEST_F(SampleSavesTest, TheSeededGamesResultsScreenNamesARealClassOnEveryRow) {
    const std::set<std::string> classes = {
        "戦士", "弓使い", "盗賊", "農家", "格闘家", "騎士", "弓騎兵", "白魔術師", "黒魔術師", "蛮族", "海賊",
        "タコ魔術師", "学者", "守護", "賢者", "魔女", "狂戦士", "侍", "忍者", "巫女", "竜騎士", "有翼人",
        "機動戦士", "着飾り家", "覇者", "小人"};
    ASSERT_EQ(classes.size(), 26u);
    LoadGame(0);
    NewOpener();
    rig.Open(kReturnToTownMenuId);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    const std::vector<const test::RecordedText*> labels = rig.game.device.FindTexts("CP");
    ASSERT_FALSE(labels.empty()) << rig.game.device.TextList();
    std::multiset<std::string> shown;
    for (const test::RecordedText* label : labels) {
        SCOPED_TRACE(testing::Message() << "the row at (" << label->x << ", " << label->y << ")");
        // The row's name: the leftmost text on the label's line within the
        // row's 195 pixels left of it.
        const test::RecordedText* name = nullptr;
        for (const test::RecordedText& text : rig.game.device.Texts())
            if (text.y == label->y && text.x < label->x && text.x > label->x - 195 && !text.bytes.empty() &&
                (name == nullptr || text.x < name->x))
                name = &text;
        ASSERT_NE(name, nullptr) << "a row with no name";
        EXPECT_TRUE(classes.contains(name->bytes)) << name->utf8;
        shown.insert(name->bytes);
    }
    for (const std::string& name : shown) EXPECT_EQ(shown.count(name), 1u) << Cp932ToUtf8(name);
}

// Every member of the seeded game may leave it with what it wears: the
// church's retire menu lets each go in turn, and the stock takes back every
// weapon. The bronze sword the leader, the thief and the second warrior wear
// fills its count (996 held) and so does the farmer's weapon (998 held); each
// was once held 999 times, so all four were refused.
TEST_F(SampleSavesTest, EveryMemberOfTheSeededGameMayRetireAndTheStockTakesBackItsWeapon) {
    constexpr std::int32_t kBronzeSword = 0, kFarmersWeapon = 161;
    LoadGame(0);
    ASSERT_EQ(g_MenuRoot.next, nullptr) << "the load closed every menu";
    NewOpener();
    const test::LogCapture log;
    for (int slot = 4; slot >= 0; --slot) {
        SCOPED_TRACE(slot);
        CMenuData* retire = rig.Open(kRetireMenuId);
        rig.ClickAt(150 + 240, 168 + 100 * slot + 50);  // the member's panel
        rig.game.Frames(7);
        rig.ClickAt(630 + 60, 168 + 100 * slot + 16 + 16);  // "はい"
        EXPECT_EQ(g_GameRecord.party[static_cast<std::size_t>(slot)].inUse, 0) << "retired";
        // The farewell, and any medal before it, closed with the cancel key.
        for (int tap = 0; tap < 6 && rig.Top() != rig.opener; ++tap) {
            rig.game.Frames(30);
            rig.game.Tap(test::kCancelKey);
        }
        for (int i = 0; i < 30 && rig.OnChain(retire); ++i) rig.game.Frame();
        if (slot > 0) {
            ASSERT_EQ(rig.Top(), rig.opener) << "back at the church";
        }
    }
    EXPECT_EQ(GetStockCount(g_GameRecord, kBronzeSword), 999);
    EXPECT_EQ(GetStockCount(g_GameRecord, kFarmersWeapon), 999);
    EXPECT_EQ(LostItemLines(log), std::vector<std::string>{}) << log.Text();
}

// The log's lines about missing pictures: each one named (at debug level,
// once) and the counts summed up.
std::vector<std::string> MissingPictureLines(const test::LogCapture& log) {
    std::vector<std::string> lines;
    for (const test::LoggedLine& line : log.lines)
        if (line.text.find("picture") != std::string::npos && line.text.find("missing") != std::string::npos)
            lines.push_back(line.text);
    return lines;
}

// Every hunt of the seeded game shows its target: pointing at each row of
// its explorer list shows the target's figure in the panel, whose button
// opens the target's status screen, and a click on the running hunt asks
// over its target's figure whether to give it up. No picture they draw is
// missing. Four targets once read sheets the sample did not have: the
// running hunt's golden cockscomb showed no figure.
TEST_F(SampleSavesTest, TheSeededGamesExplorerListShowsEveryTargetWithNoPictureMissing) {
    constexpr int kListRowX = 510 + 40, kFirstRowY = 50 + 20, kRowPitch = 52;
    constexpr int kStatusButtonX = 10 + 16 + 200 + 40, kStatusButtonY = 108 + 16 + 330 + 10;
    LoadGame(0);
    ASSERT_EQ(g_MenuRoot.next, nullptr) << "the load closed every menu";
    NewOpener();

    const test::LogCapture log;
    auto* explorer = static_cast<CExplorerMenu*>(rig.Open(kExplorerMenuId));
    // What opened over the list, closed with the cancel key.
    const auto closeOver = [&] {
        rig.game.Tap(test::kCancelKey);
        for (int i = 0; i < 30 && rig.Top() != explorer; ++i) rig.game.Frame();
        return rig.Top() == explorer;
    };
    ASSERT_EQ(explorer->List().RowCount(), 6) << "three hunts in play and three settled";
    int statusScreens = 0, giveUpQuestions = 0;
    for (int row = 0; row < explorer->List().RowCount(); ++row) {
        SCOPED_TRACE(row);
        rig.game.MoveMouse(kListRowX, kFirstRowY + kRowPitch * row);
        rig.game.Frames(3);
        ASSERT_EQ(explorer->List().selection, row);
        rig.ClickAt(kStatusButtonX, kStatusButtonY);
        rig.game.Frames(7);
        if (dynamic_cast<const CEnemyStatusMenu*>(rig.Top()) != nullptr) {
            ++statusScreens;
            ASSERT_TRUE(closeOver()) << "the status screen closed";
        }
        const auto* hunt = dynamic_cast<const CRareInfoData*>(explorer->List().GetSelectedElement());
        ASSERT_NE(hunt, nullptr);
        if (hunt->HuntStateIn(g_GameRecord) != HuntState::kRunning) continue;
        rig.ClickAt(kListRowX, kFirstRowY + kRowPitch * row);
        rig.game.Frames(7);
        ASSERT_NE(dynamic_cast<const CCancelQuestMenu*>(rig.Top()), nullptr) << "the running hunt asks to give it up";
        ++giveUpQuestions;
        ASSERT_TRUE(closeOver()) << "the question closed";
    }
    EXPECT_EQ(statusScreens, 6);
    EXPECT_EQ(giveUpQuestions, 1);
    EXPECT_EQ(MissingPictureLines(log), std::vector<std::string>{}) << log.Text();
}

// The sample writer run again over a folder a player has saved in (as
// "./build.sh demo" does on every start) keeps every slot file that is
// there, and writes the sample slots only where none is. What it wrote is
// one line, not a line a file.
struct WriterRun {
    int status = -1;     // the exit status; kHung when it was stopped
    std::string output;  // standard output and error
};
constexpr int kHung = 124;  // timeout's status for a run it stopped

WriterRun RunSampleWriter(const std::filesystem::path& folder) {
    const std::string command =
        std::string("timeout 120 '") + QM_SAMPLE_DATA_TOOL + "' '" + folder.string() + "' 2>&1";
    WriterRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, got);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

int RegularFilesIn(const std::filesystem::path& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

TEST(SampleWriterRerunTest, KeepsEverySlotFileThatIsThereAndSaysWhatItWroteInOneLine) {
    test::TempGameFolder folder;
    const std::filesystem::path save = folder.Path() / "save";
    WriteText(save / "01", "a game the player saved");

    WriterRun run = RunSampleWriter(folder.Path());
    EXPECT_EQ(run.status, 0);
    // Every file in the folder but the player's was written.
    EXPECT_EQ(run.output, "wrote " + std::to_string(RegularFilesIn(folder.Path()) - 1) + " files into " +
                          folder.Path().string() + " (kept the save slot No.2 already there)\n");
    EXPECT_EQ(Contents(save / "01"), "a game the player saved");
    EXPECT_GT(Contents(save / "00").size(), 1000u) << "the seeded game";
    EXPECT_GT(Contents(save / "02").size(), 1000u) << "the damaged copy";

    // The player saves over the seeded game and starts the demo again.
    WriteText(save / "00", "saved over the seeded game");
    const std::string damaged = Contents(save / "02");
    run = RunSampleWriter(folder.Path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.output, "wrote " + std::to_string(RegularFilesIn(folder.Path()) - 3) + " files into " +
                          folder.Path().string() + " (kept the save slots No.1, No.2, No.3 already there)\n");
    EXPECT_EQ(Contents(save / "00"), "saved over the seeded game");
    EXPECT_EQ(Contents(save / "01"), "a game the player saved");
    EXPECT_EQ(Contents(save / "02"), damaged);
}

// What stands at a data file's name is never written through. A link to a
// file outside the folder is replaced by the data file, the file outside
// untouched. A FIFO is no file of ours: it is left as it stands (opened to
// write, it would wait for a reader for ever), and the run ends, failed,
// with a line naming it.
TEST(SampleWriterRerunTest, NeverWritesThroughALinkOrIntoAFifoAtADataFileName) {
    test::TempGameFolder folder;
    const test::TempGameFolder outside;
    const std::filesystem::path victim = outside.Path() / "victim";
    WriteText(victim, "outside");
    const std::filesystem::path help = folder.Path() / "data_r" / "help_r" / "askill00";
    const std::filesystem::path map = folder.Path() / "data_r" / "mapdata" / "003";
    std::filesystem::create_directories(help.parent_path());
    std::filesystem::create_symlink(victim, help);
    std::filesystem::create_directories(map.parent_path());
    ASSERT_EQ(::mkfifo(map.c_str(), 0600), 0);

    const WriterRun run = RunSampleWriter(folder.Path());
    ASSERT_NE(run.status, kHung) << "the writer waited on the FIFO";
    EXPECT_EQ(Contents(victim), "outside");
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(help)));
    EXPECT_GT(Contents(help).size(), 0u) << "the help file in the link's place";
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(map))) << "left as it stands";
    EXPECT_EQ(run.status, 1);
    ASSERT_TRUE(run.output.ends_with("\n")) << run.output;
    const std::size_t lastLine = run.output.rfind('\n', run.output.size() - 2) + 1;
    EXPECT_NE(run.output.find(map.string(), lastLine), std::string::npos) << run.output;
}

}  // namespace
}  // namespace qm
