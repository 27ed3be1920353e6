#pragma once
// FIFOs standing where the game expects its files. Opening a FIFO to read
// waits until something opens it to write: a game that opens one blindly
// stops there for good. While the traps live, a watcher thread looks at what
// each of this program's threads is waiting on; a thread found waiting in its
// open of one of the FIFOs for a whole grace period, counted from that open,
// is let go (the watcher opens the FIFO to write and closes it again, which
// ends the wait), and the FIFO is named, so that the fault fails the test
// instead of hanging it. The grace is far longer than a sound game ever keeps
// such an open waiting (it opens without waiting and only looks at what the
// file is), so a passing run never meets the watcher, however long the test
// runs: a reader that opened without waiting, even one that keeps the FIFO
// open, is not counted.
// <thread> brings the durations (<chrono> itself cannot be included: its unit
// names hold a micro sign that CP932 lacks).
#include <sys/types.h>

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qm::test {

class FifoTraps {
public:
    // Makes a FIFO at each path (and the folders above it).
    explicit FifoTraps(std::vector<std::filesystem::path> paths,
                       std::chrono::milliseconds grace = std::chrono::seconds(10));
    ~FifoTraps();
    FifoTraps(const FifoTraps&) = delete;
    FifoTraps& operator=(const FifoTraps&) = delete;

    // Whether every FIFO was made.
    bool Made() const { return made_; }
    // The FIFOs a reader was found waiting on, one a line ("" when none).
    std::string Released() const;

private:
    void Watch(std::chrono::milliseconds grace);
    // The index in paths_ of the FIFO each thread waits to open now, by the
    // thread's id and the call's state; false when the threads cannot be
    // looked at.
    bool WaitingOpens(std::map<std::string, std::size_t>& waiting) const;
    // Opens the FIFO to write and closes it; true when a reader was let go.
    bool Release(std::size_t index) const;

    std::vector<std::filesystem::path> paths_;
    std::vector<std::pair<dev_t, ino_t>> fifos_;
    bool made_ = true;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::string> released_;
    std::thread watcher_;
};

}  // namespace qm::test
