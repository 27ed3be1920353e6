// The FIFO watcher that the game-folder and save tests stand on: it names a
// FIFO only when a reader was waiting on it. A save that puts a real file in
// the FIFO's place is the sound outcome those tests look for, not a wait.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "support/FifoTraps.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

TEST(FifoTrapsTest, OnlyAReaderWaitingOnAFifoIsNamedNotAFileSavedInItsPlace) {
    test::TempGameFolder folder;
    const std::filesystem::path waitedOn = folder.Path() / "waited";
    const std::filesystem::path savedOver = folder.Path() / "saved";
    test::FifoTraps traps({waitedOn, savedOver}, std::chrono::milliseconds(0));
    ASSERT_TRUE(traps.Made());
    // A save writes a temporary file and renames it over the FIFO.
    std::ofstream(folder.Path() / "saved.tmp") << "a save";
    std::filesystem::rename(folder.Path() / "saved.tmp", savedOver);

    // This reader waits until the watcher lets it go, in a round that then
    // looks at the saved file too; the names are read once that round is over.
    const int reader = ::open(waitedOn.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(reader, 0);
    ::close(reader);
    const std::string released = traps.Released();
    EXPECT_NE(released.find(waitedOn.string() + "\n"), std::string::npos) << released;
    EXPECT_EQ(released.find(savedOver.string()), std::string::npos) << released;
}

// The grace counts from each open that waits, not from the traps' making: a
// test that runs longer than the grace before the game looks at a FIFO must
// not be failed by the look. A reader that opens without waiting (as the game
// does, to see what the file is) is not counted, however long it keeps the
// FIFO open; one that waits is let go only a whole grace after its open.
TEST(FifoTrapsTest, TheGraceCountsFromEachWaitingOpenAndAnOpenThatDoesNotWaitIsNotNamed) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kGrace = std::chrono::milliseconds(400);
    test::TempGameFolder folder;
    const std::filesystem::path fifo = folder.Path() / "late";
    test::FifoTraps traps({fifo}, kGrace);
    ASSERT_TRUE(traps.Made());
    std::this_thread::sleep_for(kGrace * 2);

    // A busy game may be held between its open and its close for a while.
    const int looked = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(looked, 0);
    std::this_thread::sleep_for(kGrace / 2);
    ::close(looked);
    EXPECT_EQ(traps.Released(), "") << "a reader that did not wait";

    const Clock::time_point opened = Clock::now();
    const int waited = ::open(fifo.c_str(), O_RDONLY | O_CLOEXEC);
    const auto waitedFor = Clock::now() - opened;
    ASSERT_GE(waited, 0);
    ::close(waited);
    EXPECT_GE(waitedFor, kGrace) << "let go before its grace";
    EXPECT_EQ(traps.Released(), fifo.string() + "\n");
}

}  // namespace
}  // namespace qm
