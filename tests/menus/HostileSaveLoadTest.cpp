// Saves whose checksum matches but which carry numbers no game writes, and
// slots that crash damage or a stray link left, loaded through the load list
// and its question: the load holds each such number to what a game can reach
// (with one line naming the field) or refuses the slot with one line, the
// game goes on, the slot file is left as it was and nothing is lost. Where a
// page of the exported record shows the number, the export (through its own
// menu) shows what the load kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "export/AdventureDataExporter.h"
#include "game/catalogue/Achievement.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/macro/MacroData.h"
#include "game/macro/MacroFunction.h"
#include "game/record/AchievementEvents.h"
#include "game/record/BinaryIO.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "game/save/SaveGame.h"
#include "ListMenuRig.h"
#include "menus/save/SaveMenu.h"
#include "platform/Cp932.h"
#include "platform/KeyCodes.h"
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
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int32_t kLowestInt = std::numeric_limits<std::int32_t>::min();

std::filesystem::path SlotPath(const test::ListMenuRig& rig) { return rig.game.folder.Path() / "save" / "03"; }

std::vector<std::uint8_t> SlotFile(const test::ListMenuRig& rig) {
    std::ifstream in(SlotPath(rig), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// What stands at the slot: a link's target, or the file's bytes.
std::string SlotOnDisk(const test::ListMenuRig& rig) {
    const std::filesystem::path slot = SlotPath(rig);
    if (std::filesystem::is_symlink(slot)) return "link to " + std::filesystem::read_symlink(slot).string();
    const std::vector<std::uint8_t> bytes = SlotFile(rig);
    return {bytes.begin(), bytes.end()};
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

// A figure of an exported page: in `page`, the first `label` after `entry`,
// then the figure up to the cell's end.
struct ShownFigure {
    const char* page;
    const char* entry;
    const char* label;
    const char* figure;
};

struct HostileCase {
    const char* name;
    const char* logged;  // the piece of the load's line that names the field
    // Puts the hostile number into the game before it is saved...
    std::function<void(CGameRecord&)> hostile{};
    // ...or into the saved bytes.
    std::function<void(std::vector<std::uint8_t>&)> patch{};
    // The number the load keeps instead; null: the slot is refused.
    std::function<void(CGameRecord&)> held{};
    // What the help of achievement 3 then shows of its play time, if asked.
    const char* playTime = nullptr;
    // The game played on after the load, with what it must show.
    std::function<void(test::ListMenuRig&)> then{};
    // What the record exported after the load shows of the number.
    std::vector<ShownFigure> shown{};
    // Puts something else than the saved file at the slot's name.
    std::function<void(const std::filesystem::path&)> onDisk{};
    // The effects the load plays, when not the usual ones (15 loaded; 11
    // refused, then 9 as the broken-save notice opens).
    std::optional<std::vector<int>> sounds{};
    // The lines naming the field: one, or none for a number a game reaches.
    std::size_t lines = 1;
};

CPersonalHistory FinishedCard(std::int32_t start, std::int32_t end) {
    CPersonalHistory card("古参", 1, "", kMemberJob, 990, start, 5);
    card.endYear = end;
    return card;
}

// Every rule of every class's sets, the current ones and the bookmarks.
void ForEachRule(CGameRecord& r, const std::function<void(TacticsSlot&)>& change) {
    for (const std::span<CTacticsSet> sets :
         {std::span<CTacticsSet>(r.jobTactics), std::span<CTacticsSet>(r.bookmarkTactics)})
        for (CTacticsSet& set : sets)
            for (TacticsSlot& slot : set.slots) change(slot);
}

// The member of bench record 2 comes back through the bench menu into party
// slot 2 (its first free one), at the level the load held: 1, and aged 19 in
// the year 1002, which gives 19 - 15 = 4 levels of age bonus.
void BringBackTheBenched(test::ListMenuRig& rig) {
    OpenMenu(&g_MenuRoot, kBenchMenuId, 0);
    rig.game.Frames(20);
    rig.ClickAt(580 + 210, 160 + 50 * 2 + 25);
    EXPECT_EQ(rig.MenuSounds(), std::vector<int>{30}) << "rejoined";
    const CPlayerCharacter& member = g_GameRecord.party[2];
    ASSERT_EQ(member.inUse, 1);
    EXPECT_EQ(member.level.Get(), 1.0);
    EXPECT_EQ(member.departureLevel.Get(), 1.0);
    EXPECT_EQ(member.GetAgeLevelBonus(), 4);
}

// The tactics editor shows the first member's class rule 2 as a change to
// the last of the 64 sets, "作戦 64".
void ShowTheRulesInTheEditor(test::ListMenuRig& rig) {
    OpenMenu(&g_MenuRoot, kTacticsMenuId, 0);
    rig.game.Frames(20);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    EXPECT_NE(rig.game.device.FindText("【作戦 64 に変更】"), nullptr) << rig.game.device.TextList();
}

// The distance walked, which the record dump does not compare, starts again
// from 0: the party has walked less than a kilometre since.
void WalkedFromNothing(test::ListMenuRig&) {
    EXPECT_GE(g_GameRecord.statistics.distanceWalked, 0.0);
    EXPECT_LT(g_GameRecord.statistics.distanceWalked, 1000.0);
}

// Enemy 0 (ブルースライム, id 32) found on ラクリア平原, region 10, the
// first of its list: enemy.html shows its block.
void FindTheFirstEnemy(CGameRecord& r) {
    r.regionFlags[10] = 1;
    r.regionEnemyMarks[10 - kFirstMarkedRegion][0] = 1;
}

// The macro menu shows macro 0 (its "１キー") first: the pause in its first
// command, the equipment change in its fifth, and " - - - " for the four
// commands naming no function, the three held ones and the last.
void ShowTheMacroInItsMenu(test::ListMenuRig& rig) {
    OpenMenu(&g_MenuRoot, kMacroMenuId, 0);
    rig.game.Frames(20);
    rig.game.device.ClearRecord();
    rig.game.Frame();
    EXPECT_EQ(rig.game.device.FindTexts(" - - - ").size(), 4u) << rig.game.device.TextList();
    EXPECT_NE(rig.game.device.FindText("一時停止"), nullptr);
    EXPECT_NE(rig.game.device.FindText("装備の変更"), nullptr);
}

// The lost bag that lies at (x, y) on map `from` made a bag of map `to`: its
// map number is the word before the two, after the bag's items.
void MoveBag(std::vector<std::uint8_t>& body, std::int32_t from, std::int32_t x, std::int32_t y, std::int32_t to) {
    std::vector<std::uint8_t> words(12);
    PutInt(words, 0, from);
    PutInt(words, 4, x);
    PutInt(words, 8, y);
    const auto found = std::ranges::search(body, words);
    ASSERT_FALSE(found.empty()) << "no bag at " << x << ", " << y;
    PutInt(body, static_cast<std::size_t>(found.begin() - body.begin()), to);
}

// The lost-property list shows each bag's date.
std::function<void(test::ListMenuRig&)> ShowTheBagDates(std::vector<const char*> dates) {
    return [dates](test::ListMenuRig& rig) {
        OpenMenu(&g_MenuRoot, kLegacyMenuId, 0);
        rig.game.Frames(20);
        rig.game.device.ClearRecord();
        rig.game.Frame();
        for (const char* date : dates) EXPECT_NE(rig.game.device.FindText(date), nullptr) << rig.game.device.TextList();
    };
}

// A "機動戦士" joins the party: the name serial is then `serial`.
std::function<void(test::ListMenuRig&)> MachineJoins(std::int32_t serial) {
    return [serial](test::ListMenuRig&) {
        EXPECT_GE(AddPartyMember(g_GameRecord, 1, 22, 20, false), 0);
        EXPECT_EQ(g_GameRecord.nameSerial, serial);
    };
}

// The counts of the statistics count from 0 up to the largest int, where play
// holds them. One at the lowest int is read as 0; the dump leaves them out,
// so the game shows it after the load.
HostileCase CountBelowZero(const char* logged, std::int32_t GameStatistics::*count) {
    return {.name = logged,
            .logged = logged,
            .hostile = [count](CGameRecord& r) { r.statistics.*count = kLowestInt; },
            .held = [](CGameRecord&) {},
            .then = [count](test::ListMenuRig&) { EXPECT_EQ(g_GameRecord.statistics.*count, 0); }};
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
        // a year of the calendar from 1000 (and no later than the clock's),
        // leaving (-1 while serving) no earlier than they joined and no later
        // than the clock's year, 1002: no one leaves in a year yet to come.
        {"a leaving year far past the joining year", "roster card",
         [](CGameRecord& r) { r.roster[kFinishedCard].endYear = 2147483000; }, nullptr,
         [](CGameRecord& r) { r.roster[kFinishedCard].endYear = 1002; }},
        // The finished card (class 4, No.4) leaving in 3000 leaves in 1002:
        // it shows 1001 ～ 1002 and has served 1 year, and class 4 has 2
        // years on the first member's card besides: 3 of 2 + 2 + 2 + 1 = 7,
        // 42.9 per cent (with 3000 it would have 2001 of 2005, 99.8).
        {.name = "a leaving year after the clock's year",
         .logged = "roster card's years",
         .hostile =
             [](CGameRecord& r) {
                 r.jobUnlocked[kMemberJob] = 1;
                 r.roster[kFinishedCard].endYear = 3000;
             },
         .held = [](CGameRecord& r) { r.roster[kFinishedCard].endYear = 1002; },
         .shown = {{"member.html", "No.4</th>", "</th><td>", "1001 ～ 1002"},
                   {"class.html", "<a name='4'></a>", "延べ使用年数</th><td colspan='2'>", "3 年 (42.9 ％)"}}},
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
        // Nothing is reached in a time yet to come: an achievement's clock
        // stops at the game's, the saved 123456.
        {"an achievement clock past the largest int", "achievement",
         [](CGameRecord& r) { r.achievements.at(3).clock.Set(1e12); }, nullptr,
         [](CGameRecord& r) { r.achievements.at(3).clock.Set(123456); }},
        // Five years on (123456 + 5 x 43200 ticks) it would show the year
        // 1007, past the year the record is in. Held to the clock, it shows
        // the clock's date: 123456 ticks are day 17 of the calendar (17 x
        // 7200 = 122400), the sixth of its six-day year, the month of 土, and
        // 1056 ticks into the day, 3 hours after 06:00 (300 ticks an hour);
        // the minute is 123456 / 5 = 24691 mod 60 = 31. Its play time is
        // (123456 - 1800) / 60 = 2027 seconds.
        {.name = "an achievement clock five years after the clock",
         .logged = "achievement's clock",
         .hostile = [](CGameRecord& r) { r.achievements.at(3).clock.Set(123456 + 5 * 43200); },
         .held = [](CGameRecord& r) { r.achievements.at(3).clock.Set(123456); },
         .playTime = "(実時間0 h  33 m  47 s相当)",
         .shown = {{"achievement.html", "敵を1,000体撃破</td>", "<td>", "1002年 土の月 09:31"},
                   {"record.html", "<h3>", "<h3>", "1002年 土の月"}}},
        // Held to 1800, the clock is in the year 1000: the finished card,
        // which served 1001..1002, then joins and leaves in 1000; the
        // achievement (at 50000), the second and third members' joining (at
        // 1801 and 1802) and the lost bag's leaving are reached at 1800. Each
        // field has its line.
        {"a clock below the start of a game", "the clock:", [](CGameRecord& r) { r.clock = -2147483000; }, nullptr,
         [](CGameRecord& r) {
             r.clock = 1800;
             r.roster[kFinishedCard].startYear = 1000;
             r.roster[kFinishedCard].endYear = 1000;
             r.achievements.at(3).clock.Set(1800);
             r.roster[1].results.at(kJoinedPartyAchievementId).clock.Set(1800);
             r.roster[2].results.at(kJoinedPartyAchievementId).clock.Set(1800);
             r.lostProperty.at(30).clock = 1800;
         }},
        // A card's highest level is a member's level, 1..99. The finished
        // card is No.4 on the member page.
        {.name = "a card's highest level of the lowest int",
         .logged = "roster card's highest level",
         .hostile = [](CGameRecord& r) { r.roster[kFinishedCard].highestLevel = kLowestInt; },
         .held = [](CGameRecord& r) { r.roster[kFinishedCard].highestLevel = 1; },
         .shown = {{"member.html", "No.4</th>", "最高Lv.</th><td>", "1"}}},
        {.name = "a card's highest level of 100",
         .logged = "roster card's highest level",
         .hostile = [](CGameRecord& r) { r.roster[kFinishedCard].highestLevel = 100; },
         .held = [](CGameRecord& r) { r.roster[kFinishedCard].highestLevel = 99; },
         .shown = {{"member.html", "No.4</th>", "最高Lv.</th><td>", "99"}}},
        // A card joins no later than the year it is, the clock's: 1002. The
        // first member's card (class 4, serving since 1000) joining in 1006
        // joins in 1002: class 4 (opened, so that the class page shows it)
        // has served 0 years on it and 1 on the finished card (1001..1002),
        // of 0 + 2 + 2 + 1 = 5 in all.
        {.name = "a joining year after the clock's year",
         .logged = "roster card's years",
         .hostile =
             [](CGameRecord& r) {
                 r.jobUnlocked[kMemberJob] = 1;
                 r.roster[0].startYear = 1006;
             },
         .held = [](CGameRecord& r) { r.roster[0].startYear = 1002; },
         .shown = {{"class.html", "<a name='4'></a>", "延べ使用年数</th><td colspan='2'>", "1 年 (20.0 ％)"}}},
        // A card's icon is -1 (none) or a medal grade 1..3 of its own class;
        // 4 on the finished card, made a card of class 0, would count a
        // bronze medal of class 1 (弓使い), whose bonus lifts a recruit's hit
        // from 100 to 105 per cent. It is read as -1: no medal anywhere, and
        // No.4 has a number cell spanning both header rows, as a card
        // without a medal has. A 0 (a grade below the first) is kept.
        {.name = "a medal icon past the three grades",
         .logged = "roster card's icon",
         .hostile =
             [](CGameRecord& r) {
                 r.jobUnlocked[0] = 1;
                 r.jobUnlocked[1] = 1;
                 r.roster[kFinishedCard].jobId = 0;
                 r.roster[kFinishedCard].icon = 4;
                 r.roster[0].icon = 0;
             },
         .held = [](CGameRecord& r) { r.roster[kFinishedCard].icon = -1; },
         .shown = {{"class.html", "<a name='1'></a>", "ブロンズ</th><td class='num'>", "0 コ"},
                   {"class.html", "<a name='0'></a>", "命中</th><td class='num'>", "100 ％"},
                   {"class.html", "<a name='1'></a>", "命中</th><td class='num'>", "100 ％"},
                   {"member.html", "rowspan='2' width='70px'>No.4</th>", "</th><td>", "1001 ～ 1002"}}},
        // Icons of the lowest and the largest int on a card of class 4 are
        // read as -1 too (an order past the last one refused the slot).
        {.name = "medal icons of the lowest and the largest int",
         .logged = "roster card's icon: 2",
         .hostile =
             [](CGameRecord& r) {
                 r.roster[kFinishedCard].icon = 2147483647;
                 r.roster[0].icon = kLowestInt;
             },
         .held =
             [](CGameRecord& r) {
                 r.roster[kFinishedCard].icon = -1;
                 r.roster[0].icon = -1;
             },
         .shown = {{"member.html", "rowspan='2' width='70px'>No.1</th>", "</th><td>", "1000 ～ "}}},
        // Names are kept as saved, bytes that are not CP932 and all, with one
        // line for every name (the party is read first); member.html writes
        // each such byte as "?", so the page decodes whole: the lead byte
        // 81 ending the name would take the "・" after it, A0 is no
        // character, and 85 40 is a pair the table leaves empty ("?@").
        {.name = "names holding bytes that are not CP932",
         .logged = "a name: 3 holding bytes that are not CP932, kept as saved (the first, party slot 1's epithet)",
         .hostile =
             [](CGameRecord& r) {
                 r.party[1].secondName = "\x85";
                 r.roster[kFinishedCard].name = "古参\x81";
                 r.roster[kFinishedCard].secondText = "\xA0弓\x85\x40";
             },
         .held = [](CGameRecord&) {},
         .shown = {{"member.html", "No.4</th>", "<th class='h' colspan='2'>", "古参?・?弓?@</th><td>1001 ～ 1002"}}},
        // An enemy's defeat count counts from 0 up to the largest int, which
        // enemy 1's count keeps.
        {.name = "a defeat count of the lowest int",
         .logged = "enemy's defeat count",
         .hostile =
             [](CGameRecord& r) {
                 FindTheFirstEnemy(r);
                 r.enemyInfo[0].defeatCount = kLowestInt;
                 r.enemyInfo[1].defeatCount = 2147483647;
             },
         .held = [](CGameRecord& r) { r.enemyInfo[0].defeatCount = 0; },
         .shown = {{"enemy.html", "<a name='32'></a>", "撃破数</th><td class='num'>", "0"}}},
        // The name serial counts from 1, one a "機動戦士" (class 22) that
        // joins, and stops at the largest int: one saved below 1 is read as 1,
        // one at the largest int stays there as a machine joins.
        {.name = "a name serial of the lowest int",
         .logged = "name serial",
         .hostile = [](CGameRecord& r) { r.nameSerial = kLowestInt; },
         .held = [](CGameRecord& r) { r.nameSerial = 1; },
         .then = MachineJoins(2)},
        {.name = "a name serial of the largest int",
         .logged = "name serial",
         .hostile = [](CGameRecord& r) { r.nameSerial = 2147483647; },
         .held = [](CGameRecord&) {},
         .then = MachineJoins(2147483647),
         .lines = 0},
        // A macro's command names a function of the table, 0..9. One naming
        // none (10, the largest int, -1) is read as " - - - " with no
        // parameters, as choosing that type leaves it; the macro keeps its
        // other commands, its confirmation and each command's switch.
        {.name = "macro commands naming no function",
         .logged = "a macro's function: 3 naming nothing",
         .hostile =
             [](CGameRecord& r) {
                 CMacro& macro = r.macros[0];
                 macro.confirmBeforeRunning = true;
                 macro.functions[0].function = kMacroPause;
                 macro.functions[0].firstParameter = 1;
                 macro.functions[1].function = 10;
                 macro.functions[1].firstParameter = 5;
                 macro.functions[1].secondParameter = 6;
                 macro.functions[2].function = 2147483647;
                 macro.functions[2].enabled = false;
                 macro.functions[2].firstParameter = 7;
                 macro.functions[3].function = -1;
                 macro.functions[3].secondParameter = -8;
                 macro.functions[4].function = kMacroLoadEquipment;
                 macro.functions[4].firstParameter = 3;
                 macro.functions[4].secondParameter = 2;
             },
         .held =
             [](CGameRecord& r) {
                 for (const std::size_t k : {1u, 2u, 3u}) {
                     r.macros[0].functions[k].function = kMacroNone;
                     r.macros[0].functions[k].ClearParams();
                 }
             },
         .then = ShowTheMacroInItsMenu},
        // A schedule's type is one of the table, 0..11; one naming none (12,
        // -5) is read as " - - - " with no parameters, its switch kept.
        {.name = "schedule types naming none",
         .logged = "a schedule's type: 2 naming nothing",
         .hostile =
             [](CGameRecord& r) {
                 r.schedules[0].function = kScheduleHp;
                 r.schedules[0].firstParameter = 30;
                 r.schedules[1].function = 12;
                 r.schedules[1].firstParameter = 4;
                 r.schedules[2].function = -5;
                 r.schedules[2].enabled = false;
                 r.schedules[3].function = kScheduleStatus;  // the last type, kept
             },
         .held =
             [](CGameRecord& r) {
                 for (const std::size_t k : {1u, 2u}) {
                     r.schedules[k].function = kScheduleNone;
                     r.schedules[k].ClearParams();
                 }
             }},
        // A schedule's alarm is 0 (none) or one of the eight, 1..8, its
        // macros on start and end -1 (none) or one of the ten, 0..9. One
        // naming none is read as none, with one line a field, as its type is;
        // the last of each range is kept.
        {.name = "schedule alarms naming none",
         .logged = "a schedule's alarm: 2 naming nothing",
         .hostile =
             [](CGameRecord& r) {
                 r.schedules[0].alarm = 9;
                 r.schedules[1].alarm = -1;
                 r.schedules[2].alarm = 8;
             },
         .held =
             [](CGameRecord& r) {
                 r.schedules[0].alarm = 0;
                 r.schedules[1].alarm = 0;
             }},
        {.name = "schedule start macros naming none",
         .logged = "a schedule's macro on start: 2 naming nothing",
         .hostile =
             [](CGameRecord& r) {
                 r.schedules[4].macroOnStart = 10;
                 r.schedules[5].macroOnStart = -2;
                 r.schedules[6].macroOnStart = 9;
             },
         .held =
             [](CGameRecord& r) {
                 r.schedules[4].macroOnStart = -1;
                 r.schedules[5].macroOnStart = -1;
             }},
        {.name = "a schedule end macro naming none",
         .logged = "a schedule's macro on end: 1 naming nothing",
         .hostile =
             [](CGameRecord& r) {
                 r.schedules[7].macroOnEnd = 2147483647;
                 r.schedules[6].macroOnEnd = 0;
             },
         .held = [](CGameRecord& r) { r.schedules[7].macroOnEnd = -1; }},
        // A member of a class the table does not hold is refused with
        // everything it wears, as a bad roster index is.
        {"a member of class 40", "class", nullptr, [](std::vector<std::uint8_t>& b) { FirstMemberJob(b, 40); },
         nullptr},
        {"a member of class -1", "class", nullptr, [](std::vector<std::uint8_t>& b) { FirstMemberJob(b, -1); },
         nullptr},
        {"a benched member of class 32", "class", [](CGameRecord& r) { r.bench[2].job = 32; }, nullptr, nullptr},
        // A member's level is 1..99; a NaN one went on into the level rules.
        {"a party level that is not a number", "member's level", [](CGameRecord& r) { r.party[0].level.Set(kNaN); },
         nullptr,
         [](CGameRecord& r) {
             r.party[0].level.Set(1);
             r.party[0].departureLevel.Set(1);
         }},
        {.name = "a bench level that is not a number",
         .logged = "member's level",
         .hostile = [](CGameRecord& r) { r.bench[2].level.Set(kNaN); },
         .held = [](CGameRecord& r) { r.bench[2].level.Set(1); },
         .then = BringBackTheBenched},
        {"a level past 99", "member's level", [](CGameRecord& r) { r.party[1].level.Set(1e300); }, nullptr,
         [](CGameRecord& r) {
             r.party[1].level.Set(99);
             r.party[1].departureLevel.Set(99);
         }},
        // Experience runs from 0 to what the next level needs (level 6: 400 x
        // 6 + 3000 = 5400), the members' five counters from 0 up.
        {"an experience of infinity", "member's experience", [](CGameRecord& r) { r.party[1].experience.Set(kInfinity); },
         nullptr, [](CGameRecord& r) { r.party[1].experience.Set(5400); }},
        {"a benched member's counter that is not a number", "member's counters",
         [](CGameRecord& r) { r.bench[2].values[3].Set(kNaN); }, nullptr,
         [](CGameRecord& r) { r.bench[2].values[3].Set(0); }},
        // A class's CP is 0 or more, its skill levels 0..3.
        {"a class's CP of minus infinity", "CP", [](CGameRecord& r) { r.village.cp[kMemberJob].Set(-kInfinity); },
         nullptr, [](CGameRecord& r) { r.village.cp[kMemberJob].Set(0); }},
        {"a skill level of infinity", "skill level", [](CGameRecord& r) { r.skillLevels[kMemberJob][0].Set(kInfinity); },
         nullptr, [](CGameRecord& r) { r.skillLevels[kMemberJob][0].Set(3); }},
        // The village experience runs to what level 1 needs, 10000; the mine
        // has levels 0..4; an upgrade level stops at the item's last stage
        // (at 0 for one whose stage is not a number).
        {"a village experience of infinity", "village experience",
         [](CGameRecord& r) { r.village.experience.Set(kInfinity); }, nullptr,
         [](CGameRecord& r) { r.village.experience.Set(10000); }},
        {"a mine level of infinity", "mine level", [](CGameRecord& r) { r.mineLevel.Set(kInfinity); }, nullptr,
         [](CGameRecord& r) { r.mineLevel.Set(4); }},
        {"an upgrade level that is not a number", "upgrade level",
         [](CGameRecord& r) { r.upgradeLevels[kStockItem].Set(kNaN); }, nullptr,
         [](CGameRecord& r) { r.upgradeLevels[kStockItem].Set(0); }},
        // An achievement keeps the village level it was reached at, 1..99; a
        // card's achievements keep a clock like the game's.
        {"an achievement's village level that is not a number", "achievement's village level",
         [](CGameRecord& r) { r.achievements.at(3).value.Set(kNaN); }, nullptr,
         [](CGameRecord& r) { r.achievements.at(3).value.Set(1); }},
        {"a card's achievement clock of infinity", "roster card's achievement",
         [](CGameRecord& r) {
             RecordAchievement(r.roster[kFinishedCard].results, 0, 5000, 3);
             r.roster[kFinishedCard].results.at(0).clock.Set(kInfinity);
         },
         nullptr, [](CGameRecord& r) { r.roster[kFinishedCard].results.at(0).clock.Set(123456); }},
        // The finished card (No.4) reaching 初勝利 at level 5 five years after
        // the clock would show the year 1007 on its page; held to the clock,
        // the year 1002.
        {.name = "a card's achievement clock five years after the clock",
         .logged = "roster card's achievement clock",
         .hostile =
             [](CGameRecord& r) { RecordAchievement(r.roster[kFinishedCard].results, 0, 123456 + 5 * 43200, 5); },
         .held = [](CGameRecord& r) { r.roster[kFinishedCard].results.at(0).clock.Set(123456); },
         .shown = {{"member.html", "No.4</th>", "<th>", "1002 年</th><td>Lv.5で 【初勝利】 を達成！"}}},
        // A card's result keeps the level the adventurer reached it at, a
        // member's level, 1..99; its row draws it from 8 bits, so 300 would
        // show as 300 - 256 = 44.
        {.name = "a card's achievement level of 300",
         .logged = "roster card's achievement level",
         .hostile = [](CGameRecord& r) { RecordAchievement(r.roster[kFinishedCard].results, 0, 5000, 300); },
         .held = [](CGameRecord& r) { r.roster[kFinishedCard].results.at(0).value.Set(99); },
         .shown = {{"member.html", "No.4</th>", "<th>", "1000 年</th><td>Lv.99で 【初勝利】 を達成！"}}},
        {.name = "a card's achievement level of 0",
         .logged = "roster card's achievement level",
         .hostile = [](CGameRecord& r) { RecordAchievement(r.roster[kFinishedCard].results, 0, 5000, 0); },
         .held = [](CGameRecord& r) { r.roster[kFinishedCard].results.at(0).value.Set(1); },
         .shown = {{"member.html", "No.4</th>", "<th>", "1000 年</th><td>Lv.1で 【初勝利】 を達成！"}}},
        // A death keeps the place it happened at, 0..599, or -1 on no map; its
        // row names the place's region. The finished card (No.4) dying at
        // 600, past the table, is read as dying on no map: its row names no
        // region. A second finished card (No.5) dying at place 5, of ラクリア
        // 平原, and one (No.6) at place 599, the table's last (a default row
        // of no region, so its row names none either), keep theirs. The game
        // has counted its first loss (最初の犠牲者) already, so the load
        // reaches nothing anew.
        {.name = "deaths at a place past the place table and at places on it",
         .logged = "roster card's place of death",
         .hostile =
             [](CGameRecord& r) {
                 RecordAchievement(r.achievements, 184, 80000, 1);
                 RecordAchievement(r.roster[kFinishedCard].results, kDiedAchievementId, 80000, 600);
                 for (const std::int32_t place : {5, 599}) {
                     r.roster.push_back(FinishedCard(1001, 1002));
                     r.roster.back().id = static_cast<std::int32_t>(r.roster.size() - 1);
                     RecordAchievement(r.roster.back().results, kDiedAchievementId, 80000, place);
                 }
             },
         .held = [](CGameRecord& r) { r.roster[kFinishedCard].results.at(kDiedAchievementId).value.Set(-1); },
         .shown = {{"member.html", "No.4</th>", "<th>", "1001 年</th><td>【】 にて戦死"},
                   {"member.html", "No.5</th>", "<th>", "1001 年</th><td>【ラクリア平原】 にて戦死"},
                   {"member.html", "No.6</th>", "<th>", "1001 年</th><td>【】 にて戦死"}}},
        {.name = "a distance walked that is not a number",
         .logged = "distance walked",
         .hostile = [](CGameRecord& r) { r.statistics.distanceWalked = kNaN; },
         .held = [](CGameRecord&) {},
         .then = WalkedFromNothing},
        CountBelowZero("enemies defeated", &GameStatistics::enemiesDefeated),
        CountBelowZero("total damage", &GameStatistics::totalDamage),
        CountBelowZero("special drops", &GameStatistics::specialDrops),
        CountBelowZero("parties wiped out", &GameStatistics::partiesWipedOut),
        // A lost bag's total (experience) is 0 or more, its counts 0..999, its
        // items ids of items; each is named once for all bags.
        {"a lost bag's total that is not a number", "spoils bag's total",
         [](CGameRecord& r) { r.lostProperty.at(30).total.Set(kNaN); }, nullptr,
         [](CGameRecord& r) { r.lostProperty.at(30).total.Set(0); }},
        {"counts past 999 in two lost bags", "spoils bag",
         [](CGameRecord& r) {
             r.lostProperty.at(30).entries[700].Set(5000);
             AddLegacy(r, 31, 1, 1).entries[701].Set(kInfinity);
         },
         nullptr,
         [](CGameRecord& r) {
             r.lostProperty.at(30).entries[700].Set(999);
             r.lostProperty.at(31).entries[701].Set(999);
         }},
        {"a lost bag of fifty items that do not exist", "spoils bag",
         [](CGameRecord& r) {
             for (std::int32_t id = 5000; id < 5050; ++id) r.lostProperty.at(30).entries[id].Set(1);
         },
         nullptr,
         [](CGameRecord& r) {
             std::erase_if(r.lostProperty.at(30).entries, [](const auto& entry) { return entry.first >= 5000; });
         }},
        // A bag lies on a place of the game, 0..599. One on a map no game has
        // (-1, 1000, the largest int) could never be reached: it is left out
        // with its items, one line for all of them.
        {"lost bags on maps no game has",
         "lost property on no map of the game: 3 bags, holding 4 kinds of item, left out (the first, on map -1)",
         [](CGameRecord& r) {
             AddLegacy(r, -1, 40, 50).Add(701, 2);
             AddLegacy(r, 1000, 40, 50).Add(701, 2);
             CLegacy& last = AddLegacy(r, 2147483647, 40, 50);
             last.Add(702, 1);
             last.Add(703, 1);
         },
         nullptr,
         [](CGameRecord& r) {
             for (const std::int32_t map : {-1, 1000, 2147483647}) r.lostProperty.erase(map);
         }},
        // A bag was left at a time of the game, from its start (1800, the
        // year 1000, its first day: the month of 炎) to the game's clock
        // (123456: 1002, the month of 土); the list shows the held dates
        // (the lowest int showed the year -48710).
        {.name = "lost bags' clocks of the lowest and the largest int",
         .logged = "lost-property bag's clock: 2 outside",
         .hostile =
             [](CGameRecord& r) {
                 r.lostProperty.at(30).clock = kLowestInt;
                 AddLegacy(r, 31, 1, 1).clock = 2147483647;
             },
         .held =
             [](CGameRecord& r) {
                 r.lostProperty.at(30).clock = 1800;
                 r.lostProperty.at(31).clock = 123456;
             },
         .then = ShowTheBagDates({"1000年 炎の月", "1002年 土の月"})},
        // One bag a map: a second bag for a map joins the first as a
        // wipe-out's haul joins the bag lying there, every item into it
        // (counts held at 999) and the totals added; the later of the two
        // gives the place and the time. Bag 31 (clock 100000) made a second
        // bag of map 30 (clock 5000) gives its place; bag 33 (80000) made a
        // second bag of map 32 (90000) leaves bag 32's.
        {"second lost bags for two maps",
         "lost property: 2 bags for a map already holding one, joined to that bag (the first, on map 30)",
         [](CGameRecord& r) {
             r.lostProperty.at(30).clock = 5000;
             CLegacy& later = AddLegacy(r, 31, 7777, 8888);
             later.Add(700, 5);
             later.Add(701, 2);
             later.total.Set(40);
             later.clock = 100000;
             CLegacy& held = AddLegacy(r, 32, 11, 12);
             held.Add(702, 5);
             held.total.Set(7);
             held.clock = 90000;
             CLegacy& earlier = AddLegacy(r, 33, 6666, 5555);
             earlier.Add(702, 998);
             earlier.Add(703, 1);
             earlier.total.Set(2.5);
             earlier.clock = 80000;
         },
         [](std::vector<std::uint8_t>& b) {
             MoveBag(b, 31, 7777, 8888, 30);
             MoveBag(b, 33, 6666, 5555, 30 + 2);
         },
         [](CGameRecord& r) {
             CLegacy& first = r.lostProperty.at(30);
             first.entries[700].Set(3 + 5);
             first.entries[701].Set(2);
             first.total.Set(40);
             first.x = 7777;
             first.y = 8888;
             first.clock = 100000;
             CLegacy& second = r.lostProperty.at(32);
             second.entries[702].Set(999);
             second.entries[703].Set(1);
             second.total.Set(9.5);
             r.lostProperty.erase(31);
             r.lostProperty.erase(33);
         }},
        // Merit is what a game's achievements give, 0 or more. Ten weapon
        // kinds reach "武器10種入手" (id 233, 1000 points) anew as the load
        // counts them, crediting both members in the party: the first
        // card's merit, held at 0, then gives 1000.
        {.name = "a negative merit score",
         .logged = "merit",
         .hostile =
             [](CGameRecord& r) {
                 r.roster[0].meritScore = -5;
                 std::fill_n(r.obtainedFlags.begin(), 10, 1);
             },
         .held =
             [](CGameRecord& r) {
                 RecordAchievement(r.achievements, 233, r.clock, GetVillageLevel(r));
                 for (const CPlayerCharacter* member : {&r.party[0], &r.party[1]}) {
                     CPersonalHistory& card = r.roster[static_cast<std::size_t>(member->historyIndex)];
                     RecordAchievement(card.results, 233, r.clock, card.highestLevel);
                     card.meritScore += 1000;
                 }
                 r.roster[0].meritScore = 1000;
             },
         .sounds = std::vector<int>{15, 5}},  // loaded, then the new achievement's notice
        // Every achievement's points summed, from the achievement table: 5460569.
        {"a merit score past every achievement's points", "merit",
         [](CGameRecord& r) { r.roster[1].meritScore = 2147483647; }, nullptr,
         [](CGameRecord& r) { r.roster[1].meritScore = 5460569; }},
        // A tactics-change rule names one of the 64 sets (0..63); a skill
        // rule's value is the skill's level, 1..3.
        {.name = "a tactics-change rule of value 2147483647",
         .logged = "tactics rule's value",
         .hostile =
             [](CGameRecord& r) {
                 r.jobTactics[kMemberJob].slots[1] = {.enabled = 1, .condition = 1, .target = 1, .action = 2032,
                                                      .value = 2147483647};
             },
         .held = [](CGameRecord& r) { r.jobTactics[kMemberJob].slots[1].value = 63; },
         .then = ShowTheRulesInTheEditor},
        {"a skill rule of level -7", "tactics rule's value",
         [](CGameRecord& r) { r.jobTactics[kMemberJob].slots[0].value = -7; }, nullptr,
         [](CGameRecord& r) { r.jobTactics[kMemberJob].slots[0].value = 1; }},
        // 2560 rules naming no condition: one line.
        {"every rule naming no condition", "tactics rule's condition",
         [](CGameRecord& r) { ForEachRule(r, [](TacticsSlot& slot) { slot.condition = 99999; }); }, nullptr,
         [](CGameRecord& r) { ForEachRule(r, [](TacticsSlot& slot) { slot.condition = -1; }); }},
        // A bench record of no class is empty, named.
        {"a benched member of class -1", "bench record 2", [](CGameRecord& r) { r.bench[2].job = -1; }, nullptr,
         [](CGameRecord& r) { r.bench[2].inUse = 0; }},
        // Crash damage: no game writes a slot of zeros, which sums to its own
        // trailer.
        {"a slot of zero bytes throughout", "zero", nullptr,
         [](std::vector<std::uint8_t>& b) { std::ranges::fill(b, std::uint8_t{0}); }, nullptr},
        // The load list shows such a slot empty, with nothing to load.
        {.name = "a link to nothing at the slot",
         .logged = "link",
         .onDisk =
             [](const std::filesystem::path& slot) {
                 std::filesystem::remove(slot);
                 std::filesystem::create_symlink("nowhere", slot);
             },
         .sounds = std::vector<int>{}},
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

// Exports the record through its menu ("はい", the current row) and waits
// until every page is on the disk.
void ExportThroughTheMenu(test::ListMenuRig& rig) {
    const CMenuData* menu = OpenMenu(&g_MenuRoot, kSaveHtmlMenuId, 0);
    rig.game.Frames(7);
    rig.MenuSounds();
    rig.game.Tap(Key::Space);
    EXPECT_TRUE(rig.FramesUntilOffChain(menu));
    EXPECT_EQ(rig.MenuSounds(), (std::vector<int>{9, 15})) << "every page written";
}

std::string ExportedPage(const test::ListMenuRig& rig, const char* name) {
    std::ifstream in(rig.game.folder.Path() / Cp932ToUtf8(kExportFolderName) / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The figure after the label, up to the cell's end ("</td>", or "</td >" as
// the class page closes its figures) or the heading's ("</h3>"). Each needle
// begins with an ASCII "<" or a double-byte character's lead byte, neither of
// which a trail byte can be.
std::string FigureOf(const std::string& page, const ShownFigure& shown) {
    const std::size_t entry = page.find(shown.entry);
    if (entry == std::string::npos) return std::string("(no ") + shown.entry + ")";
    const std::size_t label = page.find(shown.label, entry);
    if (label == std::string::npos) return std::string("(no ") + shown.label + ")";
    const std::size_t start = label + std::string_view(shown.label).size();
    return page.substr(start, std::min(page.find("</td", start), page.find("</h3>", start)) - start);
}

// Each page shown decodes whole as CP932, as the browser reads it: no name a
// save brings may leave a byte that takes the page's next character.
void ExpectShownFigures(test::ListMenuRig& rig, const std::vector<ShownFigure>& figures) {
    ExportThroughTheMenu(rig);
    for (const ShownFigure& shown : figures) {
        const std::string page = ExportedPage(rig, shown.page);
        EXPECT_TRUE(IsCp932Text(page)) << shown.page;
        EXPECT_EQ(Cp932ToUtf8(FigureOf(page, shown)), Cp932ToUtf8(shown.figure))
            << shown.page << " " << Cp932ToUtf8(shown.entry);
    }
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
        if (c.onDisk) c.onDisk(SlotPath(rig));
        const std::string onDisk = SlotOnDisk(rig);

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
        EXPECT_EQ(SlotOnDisk(rig), onDisk) << "the slot file is left as it was";
        std::size_t naming = 0;
        for (const test::LoggedLine& line : log.lines)
            if (line.level >= LogLevel::Warning && line.text.find(c.logged) != std::string::npos) ++naming;
        EXPECT_EQ(naming, c.lines) << log.Text();
        const std::vector<int> sounds = c.sounds.value_or(c.held ? std::vector<int>{15} : std::vector<int>{11, 9});
        EXPECT_EQ(rig.MenuSounds(), sounds);
        if (c.held) {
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
            if (c.then) c.then(rig);
            if (!c.shown.empty()) ExpectShownFigures(rig, c.shown);
        } else {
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
