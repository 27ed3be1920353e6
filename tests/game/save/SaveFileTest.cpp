#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "SaveRig.h"
#include "game/record/AchievementEvents.h"
#include "game/record/BinaryIO.h"
#include "game/record/Membership.h"
#include "game/save/LoadGame.h"

namespace qm {
namespace {

using test::IntAt;

class SaveFileTest : public test::SaveRig {};

// The sum of the whole 8-byte words, as the file's last 8 bytes must hold it.
std::uint64_t WordSum(const std::vector<std::uint8_t>& bytes, std::size_t length) {
    std::uint64_t sum = 0;
    for (std::size_t at = 0; at + 8 <= length; at += 8) {
        std::uint64_t word = 0;
        for (int i = 7; i >= 0; --i) word = word << 8 | bytes[at + static_cast<std::size_t>(i)];
        sum += word;
    }
    return sum;
}

TEST_F(SaveFileTest, HeadHoldsTheDocumentedBytesAtTheirOffsets) {
    ASSERT_EQ(AddPartyMember(record, 5, 2, 20, false), 0);
    record.clock = 123456;
    record.eventVariables[0] = 7;
    record.eventVariables[159] = -2;
    record.OptionWord(1) = 30;
    record.OptionWord(4) = 300;  // only its low byte, 0x2c, is kept
    const std::vector<std::uint8_t> file = MakeSaveFile(record);

    const std::vector<std::uint8_t> expected[] = {
        {0x04, 0, 0, 0},           // 0: version 4
        {0x40, 0xe2, 0x01, 0x00},  // 4: clock 123456
    };
    EXPECT_EQ(std::vector(file.begin(), file.begin() + 4), expected[0]);
    EXPECT_EQ(std::vector(file.begin() + 4, file.begin() + 8), expected[1]);

    CNumber villageLevel;
    BinaryReader numbers(std::span<const std::uint8_t>(file).subspan(8, 9));
    numbers.ReadNumber(villageLevel);
    EXPECT_EQ(villageLevel.Get(), 1.0);

    EXPECT_EQ(IntAt(file, 17), 2) << "slot 0: the member's job";
    for (std::size_t slot = 1; slot < 5; ++slot) EXPECT_EQ(IntAt(file, 17 + 4 * slot), -1) << "empty slot " << slot;

    const std::int32_t lengths[] = {160, 1024, 320, 512, 32, 352, 48, 600, 1024, 96, 512, 320, 512, 14, 14, 10};
    for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(IntAt(file, 37 + 4 * i), lengths[i]) << "length " << i + 1;
    EXPECT_EQ((std::vector<std::uint8_t>(file.begin() + 37, file.begin() + 41)),
              (std::vector<std::uint8_t>{0xa0, 0, 0, 0}));

    EXPECT_EQ(IntAt(file, 128), 7);
    EXPECT_EQ(IntAt(file, 764), -2);
    const std::vector<std::uint8_t> options = {30, 100, 1, 0x2c, 0, 0, 0, 0, 0, 2, 0, 0};
    EXPECT_EQ(std::vector(file.begin() + 768, file.begin() + 780), options);
    EXPECT_EQ(file.at(780), 1) << "party slot 0 is in use";
}

TEST_F(SaveFileTest, TrailerSumsTheWholeWordsOfTheBody) {
    // A member (a roster card with its names) makes the body end in a part word.
    ASSERT_EQ(AddPartyMember(record, 5, 2, 20, false), 0);
    const std::vector<std::uint8_t> file = MakeSaveFile(record);
    const std::size_t body = file.size() - 8;
    std::uint64_t trailer = 0;
    for (int i = 7; i >= 0; --i) trailer = trailer << 8 | file[body + static_cast<std::size_t>(i)];
    EXPECT_EQ(trailer, WordSum(file, body));
    ASSERT_NE(body % 8, 0u) << "this game's body ends in a part word";

    // A change in that last part word goes unseen; one before it does not.
    std::vector<std::uint8_t> tail = file;
    tail[body - 1] ^= 0x10;
    EXPECT_TRUE(ChecksumMatches(tail));
    std::vector<std::uint8_t> summed = file;
    summed[body - body % 8 - 1] ^= 0x10;
    EXPECT_FALSE(ChecksumMatches(summed));
}

// A mark list of k marks takes floor(k / 8) + 1 bytes after its count.
TEST_F(SaveFileTest, RegionMarkListsTakeOneByteMoreThanTheirWholeBytes) {
    record.regionEnemyMarks[0].clear();
    const std::size_t withoutMarks = MakeSaveFile(record).size();
    const struct {
        std::size_t marks;
        std::size_t extraBytes;
    } cases[] = {{7, 0}, {8, 1}, {13, 1}, {16, 2}};
    for (const auto& c : cases) {
        record.regionEnemyMarks[0].assign(c.marks, 1);
        EXPECT_EQ(MakeSaveFile(record).size() - withoutMarks, c.extraBytes) << c.marks << " marks";
    }
}

TEST_F(SaveFileTest, SavingMakesTheFolderAndReplacesTheWholeFile) {
    ASSERT_FALSE(std::filesystem::exists(folder.Path() / "save"));
    for (std::int32_t id = 0; id < 40; ++id) RecordAchievement(record.achievements, id, 100, 1);
    ASSERT_TRUE(SaveGame(record, 7));
    const std::size_t longer = SlotBytes(7).size();

    record.achievements.clear();
    ASSERT_TRUE(SaveGame(record, 7));
    EXPECT_EQ(SlotBytes(7), MakeSaveFile(record));
    EXPECT_EQ(longer - SlotBytes(7).size(), 40u * 23u) << "forty entries of 4 + 9 + 9 + 1 bytes gone";
    EXPECT_EQ(record.OptionWord(21), 7) << "the autosave slot follows the last save";
}

TEST_F(SaveFileTest, SaveSetsTheAutosaveSlotAndRestartsTheSinceSaveCount) {
    record.macroRunState.counter1 = 50;
    record.macroRunState.counter2 = 60;
    ASSERT_TRUE(SaveGame(record, 2));
    EXPECT_EQ(record.OptionWord(21), 2);
    EXPECT_EQ(record.macroRunState.counter2, 0);
    EXPECT_EQ(record.macroRunState.counter1, 50);
    EXPECT_FALSE(SaveGame(record, 10)) << "there are ten slots";
    EXPECT_FALSE(SaveGame(record, -1));
}

TEST_F(SaveFileTest, AFailedSaveReportsItAndLeavesTheOldFile) {
    ASSERT_TRUE(SaveGame(record, 5));
    const std::vector<std::uint8_t> old = SlotBytes(5);
    // The temporary file cannot be made where a folder of its name stands.
    std::filesystem::create_directories(folder.Path() / "save" / "05.tmp");
    record.clock = 999999;
    EXPECT_FALSE(SaveGame(record, 5));
    EXPECT_EQ(SlotBytes(5), old);
}

TEST_F(SaveFileTest, SlotHeadsShowWhatTheSaveListsNeed) {
    ASSERT_EQ(AddPartyMember(record, 3, 1, 20, false), 0);
    record.clock = 4321;
    record.village.level.Set(12.0);
    ASSERT_TRUE(SaveGame(record, 4));
    const std::optional<SaveSlotHead> head = ReadSaveSlotHead(4);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->version, 4);
    EXPECT_EQ(head->clock, 4321);
    EXPECT_EQ(head->villageLevel, 12);
    EXPECT_EQ(head->partyJobs, (std::array<std::int32_t, 5>{1, -1, -1, -1, -1}));
    EXPECT_FALSE(ReadSaveSlotHead(3)) << "an empty slot";
    std::vector<std::uint8_t> broken = SlotBytes(4);
    broken[20] ^= 1;
    PutSlot(3, broken);
    EXPECT_FALSE(ReadSaveSlotHead(3)) << "a broken slot";

    // The list shows the village level as the load holds it.
    for (auto [stored, shown] : {std::pair{0.0, 1}, {-3.0, 1}, {250.0, 99}}) {
        record.village.level.Set(stored);
        ASSERT_TRUE(SaveGame(record, 4));
        EXPECT_EQ(ReadSaveSlotHead(4)->villageLevel, shown) << stored;
    }
    // And the clock: none runs before the new game's 1800 ticks (the first
    // day of year 1000), where the lowest int would list as year -48710.
    for (auto [stored, shown] : {std::pair{std::numeric_limits<std::int32_t>::min(), 1800}, {-1, 1800},
                                 {1799, 1800}, {1800, 1800}, {std::numeric_limits<std::int32_t>::max(),
                                                              std::numeric_limits<std::int32_t>::max()}}) {
        record.clock = stored;
        ASSERT_TRUE(SaveGame(record, 4));
        EXPECT_EQ(ReadSaveSlotHead(4)->clock, shown) << stored;
        EXPECT_EQ(ReadSaveSlotHeader(4)->clock, shown) << stored;
    }
}

// A save killed at any moment leaves the slot whole: the old file or the new.
// The child saves over and over; the parent kills it once it is seen writing
// (its temporary file is there): at once, or a moment later that moves from
// round to round. A kill that leaves the temporary file behind cut a write
// short: the rounds go on until three have, so the test always checks saves
// cut short in their writing. (A fixed sleep killed a child that a busy
// machine had not yet let save, or one still putting its bytes together, and
// checked nothing.)
TEST_F(SaveFileTest, KillingTheProcessMidSaveLeavesTheOldSaveReadable) {
    for (std::int32_t id = 0; id < 2000; ++id) RecordAchievement(record.achievements, id, id, 1);
    ASSERT_TRUE(SaveGame(record, 1));
    const std::vector<std::uint8_t> old = SlotBytes(1);
    std::filesystem::path temporary = ResolveGamePath(SaveSlotName(1).c_str());
    temporary += ".tmp";

    int cutShort = 0;
    int round = 0;
    for (; round < 200 && cutShort < 3; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            record.clock = 777;  // every save the child makes differs from the old one
            for (;;) SaveGame(record, 1);
        }
        std::error_code error;
        const std::time_t giveUp = std::time(nullptr) + 60;
        bool writing = false;
        while (!(writing = std::filesystem::exists(temporary, error)) && std::time(nullptr) < giveUp) {}
        if (writing && round % 2 == 1) usleep(static_cast<useconds_t>(100 * (round % 7)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(writing) << "the child was not seen writing within a minute";
        ASSERT_TRUE(WIFSIGNALED(status));

        if (std::filesystem::exists(temporary, error)) ++cutShort;
        std::filesystem::remove(temporary, error);
        const std::vector<std::uint8_t> now = SlotBytes(1);
        ASSERT_TRUE(ChecksumMatches(now)) << "round " << round;
        std::string readError;
        EXPECT_NE(ReadSaveFile(now, readError), nullptr) << readError;
        EXPECT_TRUE(now == old || IntAt(now, 4) == 777) << "the old save or a whole new one";
    }
    EXPECT_EQ(cutShort, 3) << "saves cut short in their writing, in " << round << " rounds";
    std::printf("%d saves cut short in their writing in %d rounds\n", cutShort, round);
}

}  // namespace
}  // namespace qm
