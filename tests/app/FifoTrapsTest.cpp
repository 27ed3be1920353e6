// The FIFO watcher that the game-folder and save tests stand on: it names a
// FIFO only when a reader was waiting on it. A save that puts a real file in
// the FIFO's place is the sound outcome those tests look for, not a wait.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
}  // namespace qm
