#pragma once
// FIFOs standing where the game expects its files. Opening a FIFO to read
// waits until something opens it to write: a game that opens one blindly
// stops there for good. While the traps live, a watcher thread lets any such
// reader go once a grace period has passed (by opening the FIFO to write
// and closing it again, which ends the wait), and names each FIFO it had to
// open, so that the fault fails the test instead of hanging it. The grace is
// far longer than a sound game ever keeps a FIFO open (it only looks at
// what the name is), so a passing run never meets the watcher.
// <thread> brings the durations (<chrono> itself cannot be included: its unit
// names hold a micro sign that CP932 lacks).
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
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

    std::vector<std::filesystem::path> paths_;
    bool made_ = true;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::string> released_;
    std::thread watcher_;
};

}  // namespace qm::test
