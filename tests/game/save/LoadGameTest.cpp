#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "OldSaveWriter.h"
#include "SaveRig.h"
#include "support/LogCapture.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/record/AchievementEvents.h"
#include "game/record/BinaryIO.h"
#include "game/record/Bookmarks.h"
#include "game/record/EnemyInformation.h"
#include "game/record/Expedition.h"
#include "game/record/JobSkills.h"
#include "game/record/Membership.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "game/save/LoadGame.h"
#include "support/GameRecordDump.h"

namespace qm {
namespace {

using test::DumpGameRecord;
using test::RecordDump;

// Fields a save does not carry: the running expedition's state, the field's
// and battle's working values, and marks the menus clear. A load leaves them
// as a new game has them.
const char* const kNotSaved[] = {"spoilsBag",      "setAsideBag",  "mapModeBytes",
                                 "returnedMark",   "pendingOrderChecks", "fallenCount",
                                 "scheduleMarks",  "battleTotalsIndex",  "battleTotals",       "option13",
                                 "newItemMarks",   "previewedUpgradeItem", "regionList",         "mapWord",
                                 "macroRunState",  "soulCraftOpen", "partsCraftOpen", "rareDropsShown"};

RecordDump WithoutUnsaved(RecordDump dump) {
    for (const char* field : kNotSaved) dump.erase(field);
    return dump;
}

// An ordinary enemy kind that is no hunt target, so it counts for nothing
// but its own information.
int OrdinaryEnemy() {
    for (std::size_t kind = 0; kind < g_EnemyJobTable.size(); ++kind)
        if (g_EnemyJobTable[kind].uniqueNumber < 0 && g_EnemyJobTable[kind].appearance.type == kAppearOrdinary)
            return static_cast<int>(kind);
    return -1;
}

class LoadGameTest : public test::SaveRig {
protected:
    // Plays a while through the game's rules and leaves the company in the
    // village, healed, as a save finds it.
    void PlayAWhile();
    std::vector<std::uint8_t> SavedGame() {
        EXPECT_TRUE(SaveGame(record, 3));
        return SlotBytes(3);
    }
};

void LoadGameTest::PlayAWhile() {
    ASSERT_EQ(AddPartyMember(record, 12, 0, 20, false), 0);
    ASSERT_EQ(AddPartyMember(record, 7, 2, 31, false), 1);
    ASSERT_EQ(AddPartyMember(record, 4, 1, 18, false), 2);
    record.party[2].StoreToRecord(record.bench[3]);
    AddItem(record, 700, 12);
    AddItem(record, 40, 2, true);
    AddItem(record, 574, 3);
    SetConsumableSlot(record, 3, 574);
    AddVillageExp(record, 20000);
    AddCPToAllJobs(record, 40);
    LearnSkill(record, 0, 0, false);
    UnlockJob(record, 6);
    record.mineLevel.Set(3);
    record.soulCraftOpen = 1;
    record.partsCraftOpen = 1;
    record.rareDropsShown = 1;
    record.spareNumber.Set(4);
    record.upgradeLevels[35].Set(2);  // of its four stages
    record.eventVariables[5] = 9;
    record.OptionWord(5) = 1;
    record.OptionWord(6) = 1;
    record.OptionWord(19) = 3;
    CLegacy& bag = AddLegacy(record, 30, 4, 5);
    bag.Add(700, 3);
    bag.total.Set(50);
    record.placeFlags[2] = 1;
    record.statistics.chestsFound = 1;  // as the field counts it
    record.itemSortSettings[1].filters[3] = 1;
    record.itemSortSettings[1].order = 2;
    record.jobTactics[2].slots[3] = {.enabled = 1, .condition = 4, .target = 1, .action = 12, .value = 2};
    SaveEquipBookmark(record, 0, record.party[0]);
    record.equipBookmarks[1].switches[2] = 0;
    record.bookmarkTactics[5].slots[0] = {.enabled = 1, .condition = 1, .target = 0, .action = 3, .value = 1};
    record.helpFlags[300] = 1;
    record.eventFlags[6] = 1;
    record.counters[9] = 5;
    const int enemy = OrdinaryEnemy();
    ASSERT_GE(enemy, 0);
    RecordEnemyDefeat(record, 50, enemy);
    RecordEnemyDefeat(record, 50, enemy);
    if (!record.regionEnemyMarks[2].empty()) record.regionEnemyMarks[2].back() = 1;
    record.warpFlags[12] = 1;
    record.regionFlags[11] = 1;
    record.placeSeenFlags[20] = 1;
    record.mapFlags[33] = 1;
    record.autoSkillsSeen[42] = 1;
    RecordAchievement(record.achievements, 3, 2000, 2, 1);  // after the new game's 1800
    record.statistics.distanceWalked = 1234.5;
    record.statistics.totalDamage = 99999;
    record.statistics.specialDrops = 2;
    record.statistics.partiesWipedOut = 1;
    record.macros[2].confirmBeforeRunning = true;
    record.macros[2].functions[1] = {};
    record.macros[2].functions[1].function = 2;
    record.macros[2].functions[1].firstParameter = 0x300000001;
    record.schedules[1].function = 3;
    record.schedules[1].pauseOnStart = true;
    record.schedules[1].alarm = 2;
    record.schedules[1].macroOnStart = 2;
    record.chosenAttackSkill = 213;
    record.lostAngelMonth = 5;
    record.subTacticsInfo[6].flags[2] = 1;
    record.placeMaps[9] = PlaceMap{4, 3, std::vector<std::uint8_t>(16, 0)};
    record.placeMaps[9]->cells[0] = record.placeMaps[9]->cells[11] = 1;
    record.orderFlags[7] = 1;
    record.OptionWord(13) = 0;
    // What a load makes of the company's last bookmarks: what the members
    // wear now, and each job's tactics.
    for (const CPlayerCharacter& member : record.party)
        if (member.inUse)
            std::copy_n(member.equipment.items.begin(), 14,
                        record.equipBookmarks[static_cast<std::size_t>(member.JobNumber() * 4 + 3)].items.begin());
    for (int job = 0; job < kPlayerJobCount; ++job) record.bookmarkTactics[job * 4 + 3] = record.jobTactics[job];
    record.clock = 250000;
    HealParty(record);
}

TEST_F(LoadGameTest, ASavedGameLoadsBackToTheSameRecord) {
    PlayAWhile();
    SavedGame();
    const RecordDump before = DumpGameRecord(record);
    ASSERT_GT(before.size(), 60u);

    record.Reset();
    ASSERT_TRUE(LoadGame(3));
    const RecordDump after = DumpGameRecord(record);
    EXPECT_EQ(WithoutUnsaved(after), WithoutUnsaved(before))
        << test::DifferingFields(WithoutUnsaved(after), WithoutUnsaved(before));
    EXPECT_EQ(record.OptionWord(21), 3);
    EXPECT_EQ(MakeSaveFile(record).size(), SlotBytes(3).size()) << "saving again gives a file of the same layout";
}

TEST_F(LoadGameTest, TheStateAfterLoadingIsWorkedOutAgain) {
    PlayAWhile();
    // A roster card with a death and one with an order icon of tier 2.
    record.roster.push_back(record.roster[0]);
    record.roster.back().results[254] = {};
    record.roster.push_back(record.roster[0]);
    record.roster.back().icon = 2;
    const std::int32_t job = record.roster.back().jobId;
    record.equipBookmarks[3].items.fill(kNoItem);  // job 0's last bookmark
    record.bookmarkTactics[3].Reset();
    record.placeFlags[100] = record.placeFlags[101] = 1;
    record.party[0].hp.Set(1);
    record.macroRunState.counter1 = 99;
    record.obtainedFlags[530] = 1;  // a soul
    SavedGame();

    record.Reset();
    record.soulSlotOpen = 0;  // as in a game just started; a new game keeps it
    ASSERT_TRUE(LoadGame(3));
    EXPECT_EQ(record.soulSlotOpen, 1) << "a soul obtained opens the souls' slot";
    EXPECT_EQ(record.party[0].slotCounts[static_cast<int>(EquipGroup::ThirdGroup)], 1);
    EXPECT_EQ(record.statistics.chestsFound, 3) << "places 2, 100 and 101";
    EXPECT_EQ(record.statistics.membersLost, 1);
    EXPECT_EQ(record.orderCounts[static_cast<std::size_t>(3 * job + 1)], 1);
    EXPECT_EQ(record.macroRunState.counter1, 0);
    EXPECT_EQ(record.party[0].hp.Get(), record.party[0].maxHp.Get()) << "healed in full";
    EXPECT_EQ(std::vector(record.equipBookmarks[3].items.begin(), record.equipBookmarks[3].items.begin() + 14),
              std::vector(record.party[0].equipment.items.begin(), record.party[0].equipment.items.begin() + 14))
        << "job 0's last bookmark keeps what its member wears";
    EXPECT_EQ(record.bookmarkTactics[3].slots[0].action, record.jobTactics[0].slots[0].action);
    EXPECT_EQ(record.bookmarkTactics[3].slots[0].enabled, record.jobTactics[0].slots[0].enabled);
}

// What a new game leaves alone is no part of a save, and a load leaves it
// alone too: the souls' slot a soul opened (a game saved before any soul
// keeps the third group and its heading), the current region's counters
// taken on entering it, and the battle word.
TEST_F(LoadGameTest, ALoadKeepsWhatANewGameLeavesAlone) {
    PlayAWhile();
    ASSERT_EQ(record.soulSlotOpen, 0);
    SavedGame();

    record.Reset();
    AddItem(record, 530, 1);  // the first soul
    ASSERT_EQ(record.soulSlotOpen, 1);
    record.regionList = {4, 0, 17};
    record.OptionWord(13) = 6;
    ASSERT_TRUE(LoadGame(3));
    EXPECT_EQ(record.obtainedFlags[530], 0) << "the file's own game, without the soul";
    EXPECT_EQ(record.soulSlotOpen, 1);
    EXPECT_EQ(record.party[0].slotCounts[static_cast<int>(EquipGroup::ThirdGroup)], 1);
    EXPECT_EQ(record.regionList, (std::vector<std::int32_t>{4, 0, 17}));
    EXPECT_EQ(record.OptionWord(13), 6);
}

// --- broken files -------------------------------------------------------------------

std::vector<std::uint8_t> WithChecksum(std::vector<std::uint8_t> body) {
    BinaryWriter trailer;
    trailer.WriteUint64(AdditiveChecksum(body));
    body.insert(body.end(), trailer.Bytes().begin(), trailer.Bytes().end());
    return body;
}

std::vector<std::uint8_t> Body(const std::vector<std::uint8_t>& file) { return {file.begin(), file.end() - 8}; }

void PutInt(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Every save is written as version 4, which ends with the bench: the
// smith's switches and the rare-drops flag, which nothing in the game sets,
// are not written, so a file is the same length with them open or closed.
TEST_F(LoadGameTest, AGameIsSavedAsVersionFourEndingWithTheBench) {
    PlayAWhile();
    const std::vector<std::uint8_t> open = SavedGame();
    EXPECT_EQ(test::IntAt(open, 0), 4);
    record.soulCraftOpen = 0;
    record.partsCraftOpen = 0;
    record.rareDropsShown = 0;
    EXPECT_EQ(SavedGame().size(), open.size());
}

// Earlier builds of the game wrote version 5 (after the bench the smith's
// soul switch, an int, and parts switch, a byte) and version 6 (then the
// rare-drops flag, a byte). Such files load what they hold, with a line.
TEST_F(LoadGameTest, TheVersionsEarlierBuildsWroteStillLoad) {
    const struct {
        std::int32_t version;
        std::vector<std::uint8_t> tail;  // soul int 1, parts byte 1 (, rare byte 1)
        std::uint8_t rareShown;
    } cases[] = {{5, {1, 0, 0, 0, 1}, 0}, {6, {1, 0, 0, 0, 1, 1}, 1}};
    PlayAWhile();
    const std::vector<std::uint8_t> written = Body(SavedGame());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        std::vector<std::uint8_t> body = written;
        body.insert(body.end(), c.tail.begin(), c.tail.end());
        PutInt(body, 0, c.version);
        PutSlot(3, WithChecksum(body));
        record.Reset();
        test::LogCapture log;
        ASSERT_TRUE(LoadGame(3));
        EXPECT_EQ(record.soulCraftOpen, 1);
        EXPECT_EQ(record.partsCraftOpen, 1);
        EXPECT_EQ(record.rareDropsShown, c.rareShown);
        EXPECT_EQ(record.mineLevel.Get(), 3);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "version " + std::to_string(c.version) + ", written by an earlier build"))
            << log.Text();
        EXPECT_FALSE(log.Contains(LogLevel::Warning, "save file")) << log.Text();
    }
    // Version 7 is none this game wrote. The file is whole (all a version 6
    // holds, sealed by its checksum), so only its version refuses it: were
    // it read as the last version known, it would load.
    std::vector<std::uint8_t> body = written;
    const std::vector<std::uint8_t> tail = cases[1].tail;
    body.insert(body.end(), tail.begin(), tail.end());
    PutInt(body, 0, 7);
    PutSlot(3, WithChecksum(body));
    record.Reset();
    const RecordDump before = DumpGameRecord(record);
    test::LogCapture log;
    EXPECT_FALSE(LoadGame(3));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "unknown save version 7")) << log.Text();
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "ends early")) << log.Text();
    EXPECT_EQ(record.mineLevel.Get(), 0) << "nothing of the file was read";
    EXPECT_EQ(WithoutUnsaved(DumpGameRecord(record)), WithoutUnsaved(before));
}

TEST_F(LoadGameTest, ABrokenFileFailsAndLeavesTheRunningGameUntouched) {
    PlayAWhile();
    const std::vector<std::uint8_t> good = SavedGame();
    const std::size_t memberStart = 780;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
    };
    std::vector<Case> cases;
    {
        std::vector<std::uint8_t> file = good;
        file[5000] ^= 0x01;
        cases.push_back({"one summed byte changed", file});
    }
    cases.push_back({"cut short", {good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2)}});
    {
        std::vector<std::uint8_t> body = Body(good);
        body.resize(body.size() / 2);
        cases.push_back({"cut short under a matching checksum", WithChecksum(body)});
    }
    for (std::int32_t version : {7, -1}) {
        std::vector<std::uint8_t> body = Body(good);
        PutInt(body, 0, version);
        cases.push_back({"unknown version", WithChecksum(body)});
    }
    {
        std::vector<std::uint8_t> body = Body(good);
        PutInt(body, 37 + 4, 1025);  // more stock entries than items
        cases.push_back({"a length beyond its array", WithChecksum(body)});
    }
    {
        // The first member's roster card, after its in-use byte, names and job.
        std::vector<std::uint8_t> body = Body(good);
        const std::size_t name = memberStart + 1;
        const std::size_t second = name + 1 + body[name];
        PutInt(body, second + 1 + body[second] + 4, 500);
        cases.push_back({"a roster card that does not exist", WithChecksum(body)});
    }
    cases.push_back({"only a checksum", WithChecksum({})});

    // The frames since the last load and save restart before the file is
    // even opened: they are all a failed load changes.
    record.macroRunState.counter1 = record.macroRunState.counter2 = 0;
    const RecordDump before = DumpGameRecord(record);
    cases.push_back({"a missing slot", {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int slot = c.file.empty() ? 8 : 3;  // nothing was ever saved in slot 8
        if (slot == 3) PutSlot(3, c.file);
        std::string error;
        EXPECT_EQ(ReadSaveFile(c.file, error), nullptr);
        EXPECT_FALSE(error.empty());
        record.macroRunState.counter1 = 4000;
        record.macroRunState.counter2 = 5000;
        EXPECT_FALSE(LoadGame(slot));
        EXPECT_EQ(record.macroRunState.counter1, 0);
        EXPECT_EQ(record.macroRunState.counter2, 0);
        EXPECT_EQ(DumpGameRecord(record), before) << test::DifferingFields(DumpGameRecord(record), before);
    }
}

// A level below 1 would make the next experience climb a level (and pay its
// CP) on every pass; one above 99 has no requirement. The file is kept, its
// level held within 1..99.
TEST_F(LoadGameTest, AVillageLevelOutsideOneToNinetyNineIsHeldOnLoad) {
    struct Case {
        double saved, loaded;
    } const cases[] = {{0, 1}, {-3, 1}, {250, 99}, {0.5, 1}, {99, 99}, {1, 1}, {42, 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        record.village.level.Set(c.saved);
        ASSERT_TRUE(SaveGame(record, 3));
        ASSERT_TRUE(LoadGame(3));
        EXPECT_EQ(record.village.level.Get(), c.loaded);
    }
    // Loaded at 0 and held at 1: 10,000 experience is one level (to 2) and its 9 CP.
    record.village.level.Set(0);
    record.village.experience.Set(0);
    ASSERT_TRUE(SaveGame(record, 3));
    ASSERT_TRUE(LoadGame(3));
    EXPECT_EQ(AddVillageExp(record, 10000), 9);
    EXPECT_EQ(record.village.level.Get(), 2);
}

// The map shows the distance walked as a whole number of kilometres in an
// int: a stored distance is held to 0 .. 1000 x 2147483647 metres, its
// fractions kept.
TEST_F(LoadGameTest, TheDistanceWalkedIsHeldToWhatTheMapShows) {
    struct Case {
        double saved, loaded;
    } const cases[] = {{1e300, 2147483647000.0}, {2147483647000.5, 2147483647000.0}, {-5, 0},
                       {std::numeric_limits<double>::quiet_NaN(), 0}, {4500.25, 4500.25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        record.statistics.distanceWalked = c.saved;
        std::string error;
        ASSERT_TRUE(SaveGame(record, 3));
        const std::unique_ptr<CGameRecord> loaded = ReadSaveFile(SlotBytes(3), error);
        ASSERT_NE(loaded, nullptr) << error;
        EXPECT_EQ(loaded->statistics.distanceWalked, c.loaded);
    }
}

// The tactics editor's chosen attack skill is a command skill id or -1 (none).
TEST_F(LoadGameTest, AChosenAttackSkillOutsideTheSkillsIsRefused) {
    struct Case {
        std::int32_t skill;
        bool loads;
    } const cases[] = {{-1, true}, {0, true}, {511, true}, {512, false}, {-2, false}, {2048, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        record.chosenAttackSkill = c.skill;
        ASSERT_TRUE(SaveGame(record, 3));
        std::string error;
        const std::unique_ptr<CGameRecord> loaded = ReadSaveFile(SlotBytes(3), error);
        EXPECT_EQ(loaded != nullptr, c.loads) << error;
        if (loaded) {
            EXPECT_EQ(loaded->chosenAttackSkill, c.skill);
        } else {
            EXPECT_NE(error.find("attack skill"), std::string::npos) << error;
        }
    }
}

// --- older layouts --------------------------------------------------------------------

class OldSaveTest : public LoadGameTest, public ::testing::WithParamInterface<int> {
protected:
    void Load() {
        const test::OldSaveCatalogue catalogue{static_cast<int>(g_PlayerJobTable[0].skills.size()),
                                               static_cast<int>(record.regionEnemyMarks[0].size())};
        PutSlot(6, test::WriteOldSave(GetParam(), catalogue));
        newGame = DumpGameRecord(record);
        ASSERT_TRUE(LoadGame(6));
        loaded = DumpGameRecord(record);
    }
    int Version() const { return GetParam(); }

    RecordDump newGame;
    RecordDump loaded;
};

TEST_P(OldSaveTest, KeepsWhatItsLayoutHolds) {
    using namespace test::old_save;
    Load();
    EXPECT_EQ(record.clock, 12345) << "a stored clock is cut to whole ticks";
    EXPECT_EQ(record.village.level.Get(), kVillageLevel);
    EXPECT_EQ(record.village.experience.Get(), 250);
    EXPECT_EQ(record.mineLevel.Get(), 2);
    EXPECT_EQ(record.spareNumber.Get(), 3);
    EXPECT_EQ(record.eventVariables[0], 1);
    EXPECT_EQ(record.eventVariables[1], 1);
    EXPECT_EQ(record.eventVariables[2], 0);
    EXPECT_EQ(record.eventVariables[159], 12);
    EXPECT_EQ(record.OptionWord(1), 40);
    EXPECT_EQ(record.OptionWord(4), 20);

    const CPlayerCharacter& member = record.party[0];
    ASSERT_TRUE(member.inUse);
    EXPECT_EQ(member.name, "Ann");
    EXPECT_EQ(member.JobNumber(), kMemberJob);
    EXPECT_EQ(member.level.Get(), 12);
    EXPECT_EQ(member.birthYear.Get(), 977) << "23 years before the clock's year 1000";
    EXPECT_EQ(member.equipment.items[6], kMemberAccessory);
    EXPECT_EQ(member.equipment.items[14], kNoItem);
    EXPECT_EQ(member.values[4].Get(), 5);
    EXPECT_FALSE(record.party[1].inUse);

    EXPECT_EQ(record.stock[kStockItem].Get(), 9);
    EXPECT_EQ(record.upgradeLevels[35].Get(), 2);
    ASSERT_EQ(record.lostProperty.size(), 1u);
    EXPECT_EQ(record.lostProperty.at(12).total.Get(), 40);
    EXPECT_EQ(record.lostProperty.at(12).GetCount(700), 3);
    EXPECT_EQ(record.lostProperty.at(12).clock, 2000);
    EXPECT_EQ(record.obtainedFlags[10], 1);
    EXPECT_EQ(record.village.cp[0].Get(), 15);
    EXPECT_EQ(record.jobTactics[0].slots[0].action, 10);
    EXPECT_TRUE(std::ranges::all_of(record.skillLevels[0], [](const CNumber& n) { return n.Get() == 1; }));
    EXPECT_EQ(record.equipBookmarks[0].items[0], 1);
    EXPECT_EQ(record.equipBookmarks[0].switches[0], 0);
    EXPECT_EQ(record.jobUnlocked[9], 1);
    EXPECT_EQ(record.helpFlags[100], 1);
    EXPECT_EQ(record.eventFlags[5], 1);
    EXPECT_EQ(record.counters[0], 3);
    EXPECT_EQ(record.counters[8], 6);
    EXPECT_EQ(record.counters[9], Version() == 1 ? 0 : 8) << "version 1 names 9 counters by its 0 length";
    EXPECT_EQ(record.nameSerial, 17);
    EXPECT_EQ(record.enemyInfo[kEnemyKind].defeatCount, Version() <= 1 ? kOldDefeatCount : kDefeatCount);
    EXPECT_EQ(record.enemyInfo[kEnemyKind].defeatPoints, -2);
    EXPECT_EQ(record.enemyInfo[kEnemyKind].flags[0], 1);
    if (record.regionEnemyMarks[0].size() >= 2) {
        EXPECT_EQ(record.regionEnemyMarks[0][1], 1);
    }
    EXPECT_EQ(record.warpFlags[12], 1);
    EXPECT_EQ(record.autoSkillsSeen[42], 1);
    ASSERT_TRUE(record.achievements.contains(5));
    EXPECT_EQ(record.achievements.at(5).value.Get(), 3);
    EXPECT_EQ(record.achievements.at(5).clock.Get(), 9000);
    ASSERT_EQ(record.roster.size(), 2u);
    EXPECT_EQ(record.roster[0].name, "Ann");
    EXPECT_EQ(record.roster[0].birthYear, 977);
    EXPECT_EQ(record.roster[0].startYear, 1000);
    EXPECT_EQ(record.roster[0].endYear, -1) << "still serving";
    EXPECT_EQ(record.roster[0].highestLevel, 12);
    EXPECT_TRUE(record.roster[0].results.empty());
    EXPECT_EQ(record.roster[1].name, "Cid");
    EXPECT_EQ(record.roster[1].endYear, 1000) << "fell in its first year";
    EXPECT_EQ(record.roster[1].highestLevel, 4);
    ASSERT_TRUE(record.roster[1].results.contains(254));
    EXPECT_EQ(record.roster[1].results.at(254).clock.Get(), 6000);
    EXPECT_EQ(record.roster[1].results.at(254).value.Get(), 7) << "the place it fell at";
    EXPECT_EQ(record.statistics.membersLost, 1) << "counted from the death on the card";
    EXPECT_EQ(record.statistics.enemiesDefeated, 321);
    EXPECT_EQ(record.statistics.distanceWalked, 4500.0);
}

TEST_P(OldSaveTest, LeavesWhatItsLayoutLacksAsANewGameHasIt) {
    using namespace test::old_save;
    Load();
    const auto newGameValue = [&](const char* field) { return newGame.at(field); };
    const auto loadedValue = [&](const char* field) { return loaded.at(field); };
    // Bench records, order flags and card icons came with version 3.
    if (Version() < 3) {
        EXPECT_EQ(loadedValue("bench"), newGameValue("bench"));
        EXPECT_EQ(loadedValue("orderFlags"), newGameValue("orderFlags"));
        EXPECT_EQ(record.roster[0].icon, -1);
        EXPECT_EQ(record.roster[0].meritScore, 0);
    } else {
        EXPECT_EQ(record.bench[0].name, "Bob");
        EXPECT_EQ(record.bench[0].birthYear.Get(), 981);
        EXPECT_EQ(record.orderFlags[9], 1);
        EXPECT_EQ(record.roster[0].icon, 1);
        EXPECT_EQ(record.orderCounts[3 * kMemberJob], 1) << "the card's order icon counts its order";
    }
    // Words 19 and 20 came with version 3, words 14..18 with version 1.
    EXPECT_EQ(record.OptionWord(19), Version() >= 3 ? 3 : 1);
    EXPECT_EQ(record.OptionWord(20), Version() >= 3 ? 1 : 0);
    EXPECT_EQ(record.OptionWord(18), Version() >= 1 ? 1 : 2);
    // Version 0 kept only option words 1..4, no sort settings and nothing
    // after the statistics.
    if (Version() == 0) {
        EXPECT_EQ(record.OptionWord(5), 0);
        EXPECT_EQ(record.OptionWord(10), 2);
        EXPECT_EQ(record.stock[700].Get(), 0) << "its stock list is 600 long";
        for (const char* field : {"itemSortSettings", "macros", "schedules", "placeMaps", "subTacticsInfo",
                                  "chosenAttackSkill", "lostAngelMonth", "consumableSlots"})
            EXPECT_EQ(loadedValue(field), newGameValue(field)) << field;
    } else {
        EXPECT_EQ(record.OptionWord(10), 3);
        EXPECT_EQ(record.itemSortSettings[2].order, 4);
        EXPECT_EQ(record.consumableSlots[0].itemId, 574);
        EXPECT_TRUE(record.macros[0].confirmBeforeRunning);
        EXPECT_EQ(record.macros[0].functions[0].function, 7);
        EXPECT_EQ(record.schedules[0].alarm, 2);
        EXPECT_EQ(record.schedules[0].macroOnStart, 0);
        EXPECT_EQ(record.statistics.partiesWipedOut, 4);
        EXPECT_EQ(record.chosenAttackSkill, kSecondMenuWord);
        EXPECT_EQ(record.lostAngelMonth, 8);
        EXPECT_EQ(record.subTacticsInfo[3].flags[0], 1);
        ASSERT_TRUE(record.placeMaps[7]);
        EXPECT_EQ(record.placeMaps[7]->width, 5);
        EXPECT_EQ(record.placeMaps[7]->cells.size(), 16u) << "whole bytes of cells";
        EXPECT_EQ(record.placeMaps[7]->cells[14], 1);
        EXPECT_EQ(record.placeMaps[7]->cells[13], 0);
        EXPECT_FALSE(record.placeMaps[6]);
    }
}

INSTANTIATE_TEST_SUITE_P(Versions, OldSaveTest, ::testing::Values(0, 1, 2, 3),
                         [](const auto& version) { return "Version" + std::to_string(version.param); });

TEST_F(LoadGameTest, AnOldHeadReadsItsStoredClock) {
    PutSlot(0, test::WriteOldSave(3, {static_cast<int>(g_PlayerJobTable[0].skills.size()),
                                      static_cast<int>(record.regionEnemyMarks[0].size())}));
    const std::optional<SaveSlotHead> head = ReadSaveSlotHead(0);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->version, 3);
    EXPECT_EQ(head->clock, 12345);
    EXPECT_EQ(head->villageLevel, 7);
    EXPECT_EQ(head->partyJobs[0], test::old_save::kMemberJob);
}

TEST_F(LoadGameTest, TheAutosaveWritesTheChosenSlot) {
    record.OptionWord(6) = 1;
    record.OptionWord(21) = 2;
    record.clock = 5555;
    AutoSave(record);
    const std::optional<SaveSlotHead> head = ReadSaveSlotHead(2);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->clock, 5555);
}

}  // namespace
}  // namespace qm
