// Saves whose checksum matches but which carry numbers no game writes, loaded
// through the load list and its question: the load holds each such number to
// what a game can reach (with a line naming the field) or refuses the slot,
// the game goes on, the slot file is left as it was and nothing is lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "game/record/AchievementEvents.h"
#include "game/record/BinaryIO.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/save/SaveGame.h"
#include "ListMenuRig.h"
#include "menus/save/SaveMenu.h"
#include "support/GameRecordDump.h"
#include "support/LogCapture.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

constexpr int kSlot = 3;
constexpr std::int32_t kMemberJob = 4;
constexpr std::int32_t kWornAccessory = 472;  // every new member's accessory
constexpr std::int32_t kStockItem = 40;
constexpr std::size_t kFinishedCard = 3;  // after the three members' own cards

std::vector<std::uint8_t> SlotFile(const test::ListMenuRig& rig) {
    std::ifstream in(rig.game.folder.Path() / "save" / "03", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteSlotFile(const test::ListMenuRig& rig, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(rig.game.folder.Path() / "save" / "03", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The file with its body changed by `change` and its checksum made to match.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> file,
                                  const std::function<void(std::vector<std::uint8_t>&)>& change) {
    file.resize(file.size() - kChecksumSize);
    change(file);
    BinaryWriter trailer;
    trailer.WriteUint64(AdditiveChecksum(file));
    file.insert(file.end(), trailer.Bytes().begin(), trailer.Bytes().end());
    return file;
}

void PutInt(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The job word of party slot 0: the records start at 780 with the member's
// in-use byte, then its two names, each a length byte and its bytes.
void FirstMemberJob(std::vector<std::uint8_t>& body, std::int32_t job) {
    const std::size_t name = 780 + 1;
    const std::size_t second = name + 1 + body[name];
    PutInt(body, second + 1 + body[second], job);
}

// What the load works out afresh, as in any load: each job's last bookmarks,
// the macro counters and the counts of the statistics.
test::RecordDump WithoutSettled(test::RecordDump dump) {
    for (const char* settled : {"bookmarkTactics", "equipBookmarks", "macroRunState", "statistics"}) dump.erase(settled);
    return dump;
}

struct HostileCase {
    const char* name;
    const char* logged;  // the piece of the load's line that names the field
    // Puts the hostile number into the game before it is saved...
    std::function<void(CGameRecord&)> hostile;
    // ...or into the saved bytes.
    std::function<void(std::vector<std::uint8_t>&)> patch;
    // The number the load keeps instead; null: the slot is refused.
    std::function<void(CGameRecord&)> held;
    // What the help of achievement 3 then shows of its play time, if asked.
    const char* playTime = nullptr;
};

CPersonalHistory FinishedCard(std::int32_t start, std::int32_t end) {
    CPersonalHistory card("古参", 1, "", kMemberJob, 990, start, 5);
    card.endYear = end;
    return card;
}

const std::vector<HostileCase>& HostileCases() {
    static const std::vector<HostileCase> cases = {
        // A member is 0 to 200 years old in the year of the saved clock
        // (123456 ticks: the year 1002).
        {"a birth year near the lowest int", "birth year",
         [](CGameRecord& r) { r.party[0].birthYear.Set(-2147483000.0); }, nullptr,
         [](CGameRecord& r) { r.party[0].birthYear.Set(802); }},
        {"a birth year past the calendar", "birth year", [](CGameRecord& r) { r.party[0].birthYear.Set(3e9); },
         nullptr, [](CGameRecord& r) { r.party[0].birthYear.Set(1002); }},
        {"a birth year of 201 years ago", "birth year", [](CGameRecord& r) { r.party[1].birthYear.Set(801); },
         nullptr, [](CGameRecord& r) { r.party[1].birthYear.Set(802); }},
        {"a bench birth year near the lowest int", "birth year",
         [](CGameRecord& r) { r.bench[2].birthYear.Set(-2147483000.0); }, nullptr,
         [](CGameRecord& r) { r.bench[2].birthYear.Set(802); }},
        // Cards: born up to 200 years before the first year (800), joining in
        // a year of the calendar (1000 to 50710, where the clock stops) and
        // leaving (-1 while serving) no earlier than they joined.
        {"a leaving year far past the joining year", "roster card",
         [](CGameRecord& r) { r.roster[kFinishedCard].endYear = 2147483000; }, nullptr,
         [](CGameRecord& r) { r.roster[kFinishedCard].endYear = 50710; }},
        {"a joining year far before the first year", "roster card",
         [](CGameRecord& r) { r.roster[kFinishedCard].startYear = -2147483000; }, nullptr,
         [](CGameRecord& r) { r.roster[kFinishedCard].startYear = 1000; }},
        {"a leaving year before the joining year", "roster card",
         [](CGameRecord& r) { r.roster[kFinishedCard].endYear = 1000; }, nullptr,
         [](CGameRecord& r) { r.roster[kFinishedCard].endYear = 1001; }},
        {"a leaving year below -1", "roster card", [](CGameRecord& r) { r.roster[kFinishedCard].endYear = -7; }, nullptr,
         [](CGameRecord& r) { r.roster[kFinishedCard].endYear = -1; }},
        {"a card's birth year near the lowest int", "roster card",
         [](CGameRecord& r) { r.roster[kFinishedCard].birthYear = -2147483000; }, nullptr,
         [](CGameRecord& r) { r.roster[kFinishedCard].birthYear = 800; }},
        {"a stock of three thousand million", "stock", [](CGameRecord& r) { r.stock[kStockItem].Set(3e9); },
         nullptr, [](CGameRecord& r) { r.stock[kStockItem].Set(999); }},
        {"a stock below zero", "stock", [](CGameRecord& r) { r.stock[kStockItem].Set(-5); }, nullptr,
         [](CGameRecord& r) { r.stock[kStockItem].Set(0); }},
        {"a lost bag's count of three thousand million", "spoils bag",
         [](CGameRecord& r) { r.lostProperty.at(30).entries[700].Set(3e9); }, nullptr,
         [](CGameRecord& r) { r.lostProperty.at(30).entries[700].Set(999); }},
        // A game's clock starts at 1800 and stops at the largest int.
        {"an achievement clock near the lowest int", "achievement",
         [](CGameRecord& r) { r.achievements.at(3).clock.Set(-2147483000.0); }, nullptr,
         [](CGameRecord& r) { r.achievements.at(3).clock.Set(1800); }, "(実時間0 h  00 m  00 s相当)"},
        {"an achievement clock past the largest int", "achievement",
         [](CGameRecord& r) { r.achievements.at(3).clock.Set(1e12); }, nullptr,
         [](CGameRecord& r) { r.achievements.at(3).clock.Set(2147483647.0); }},
        {"a clock below the start of a game", "clock", [](CGameRecord& r) { r.clock = -2147483000; }, nullptr,
         [](CGameRecord& r) { r.clock = 1800; }},
        // A member of a class the table does not hold is refused with
        // everything it wears, as a bad roster index is.
        {"a member of class 40", "class", nullptr, [](std::vector<std::uint8_t>& b) { FirstMemberJob(b, 40); },
         nullptr},
        {"a member of class -1", "class", nullptr, [](std::vector<std::uint8_t>& b) { FirstMemberJob(b, -1); },
         nullptr},
        {"a benched member of class 32", "class", [](CGameRecord& r) { r.bench[2].job = 32; }, nullptr, nullptr},
    };
    return cases;
}

void ClickRow(test::ListMenuRig& rig, int slot) { rig.ClickAt(30 + 40, 50 + 16 + 64 * slot + 20); }
void ClickYes(test::ListMenuRig& rig, int slot) {
    rig.game.Frames(7);
    rig.MenuSounds();
    rig.ClickAt(490 + 40, slot * 64 + 48 + 16 + 10);
}

// Loads slot 3 through the load list and its question.
void LoadThroughTheMenus(test::ListMenuRig& rig) {
    ASSERT_NE(rig.Open(kLoadMenuId), nullptr);
    ClickRow(rig, kSlot);
    ClickYes(rig, kSlot);
}

// A small game: two members in the party (each wearing its three first
// items), one on the bench, a finished card, stock, a lost bag and an
// achievement.
void MakeGame(CGameRecord& r) {
    ASSERT_EQ(AddPartyMember(r, 11, kMemberJob, 20, false), 0);
    ASSERT_EQ(AddPartyMember(r, 6, 1, 18, false), 1);
    ASSERT_EQ(AddPartyMember(r, 4, 2, 17, false), 2);
    r.party[2].StoreToRecord(r.bench[2]);
    r.roster.push_back(FinishedCard(1001, 1002));
    r.roster.back().id = static_cast<std::int32_t>(r.roster.size() - 1);
    AddItem(r, kStockItem, 12);
    CLegacy& bag = AddLegacy(r, 30, 4, 5);
    bag.Add(700, 3);
    RecordAchievement(r.achievements, 3, 50000, 2, 1);
    r.clock = 123456;
    RecomputeServiceYears(r);
    HealParty(r);
}

TEST(HostileSaveLoadTest, EachHostileNumberIsHeldOrRefusedAndNothingIsLost) {
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.name);
        test::ListMenuRig rig;  // each case in a game and a folder of its own
        MakeGame(g_GameRecord);
        if (c.hostile) c.hostile(g_GameRecord);
        ASSERT_TRUE(SaveGame(g_GameRecord, kSlot));
        if (c.patch) WriteSlotFile(rig, Patched(SlotFile(rig), c.patch));
        const std::vector<std::uint8_t> file = SlotFile(rig);

        // What a sound load keeps: the game as saved, the number held.
        test::RecordDump expected;
        if (c.held) {
            c.held(g_GameRecord);
            for (CPlayerCharacter& member : g_GameRecord.party) member.HealFull();
            RecomputeServiceYears(g_GameRecord);
            expected = WithoutSettled(test::DumpGameRecord(g_GameRecord));
        }
        // The running game differs from the slot's, so a partial load shows.
        g_GameRecord.ResetOwnState();
        ASSERT_EQ(AddPartyMember(g_GameRecord, 30, 0, 19, false), 0);
        AddItem(g_GameRecord, 574, 7);
        g_GameRecord.clock = 99999;
        test::RecordDump running = test::DumpGameRecord(g_GameRecord);
        running.erase("macroRunState");

        test::LogCapture log;
        LoadThroughTheMenus(rig);
        rig.game.Frames(10);  // the game goes on
        EXPECT_EQ(SlotFile(rig), file) << "the slot file is left as it was";
        std::size_t naming = 0;
        for (const test::LoggedLine& line : log.lines)
            if (line.level >= LogLevel::Warning && line.text.find(c.logged) != std::string::npos) ++naming;
        EXPECT_EQ(naming, 1u) << log.Text();
        if (c.held) {
            EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
            const test::RecordDump loaded = WithoutSettled(test::DumpGameRecord(g_GameRecord));
            EXPECT_EQ(test::DifferingFields(expected, loaded), "");
            for (const char* field : {"party", "bench", "stock", "roster", "lostProperty", "achievements", "clock"})
                EXPECT_EQ(loaded.at(field), expected.at(field)) << field;
            if (c.playTime != nullptr) {
                OpenMenu(&g_MenuRoot, kAchievementHelpMenuId, 3);
                rig.game.Frames(7);
                rig.game.device.ClearRecord();
                rig.game.Frame();
                EXPECT_NE(rig.game.device.FindText(c.playTime), nullptr) << rig.game.device.TextList();
            }
        } else {
            EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{11, 9})) << "the broken-save notice";
            test::RecordDump after = test::DumpGameRecord(g_GameRecord);
            after.erase("macroRunState");  // its frame counters run on
            EXPECT_EQ(test::DifferingFields(running, after), "") << "the running game is untouched";
        }
    }
}

// The game being replaced is not taken apart item by item: its worn
// accessory, whose stock is full, is not reported lost, for nothing of the
// loaded game is.
TEST(HostileSaveLoadTest, LoadingOverAFullStockReportsNoLostItem) {
    test::ListMenuRig rig;
    MakeGame(g_GameRecord);
    ASSERT_TRUE(SaveGame(g_GameRecord, kSlot));
    const test::RecordDump saved = WithoutSettled(test::DumpGameRecord(g_GameRecord));

    g_GameRecord.ResetOwnState();
    for (std::int32_t job : {0, 1, 2}) ASSERT_GE(AddPartyMember(g_GameRecord, 5, job, 18, false), 0);
    SetStockCount(g_GameRecord, kWornAccessory, 999);
    ASSERT_EQ(g_GameRecord.party[0].equipment.items[6], kWornAccessory);

    test::LogCapture log;
    LoadThroughTheMenus(rig);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{15});
    EXPECT_FALSE(log.Contains(LogLevel::Debug, "is lost")) << log.Text();
    EXPECT_EQ(test::DifferingFields(saved, WithoutSettled(test::DumpGameRecord(g_GameRecord))), "");
}

}  // namespace
}  // namespace qm
