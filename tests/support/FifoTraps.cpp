#include "support/FifoTraps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

namespace qm::test {

FifoTraps::FifoTraps(std::vector<std::filesystem::path> paths, std::chrono::milliseconds grace)
    : paths_(std::move(paths)) {
    for (const std::filesystem::path& path : paths_) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        made_ = ::mkfifo(path.c_str(), 0600) == 0 && made_;
    }
    watcher_ = std::thread([this, grace] { Watch(grace); });
}

FifoTraps::~FifoTraps() {
    {
        const std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
}

std::string FifoTraps::Released() const {
    const std::lock_guard guard(lock_);
    std::string text;
    for (const std::string& path : released_) text += path + "\n";
    return text;
}

void FifoTraps::Watch(std::chrono::milliseconds grace) {
    std::unique_lock guard(lock_);
    if (wake_.wait_for(guard, grace, [this] { return stopping_; })) return;
    // From here on every waiting reader is let go at once: one found is
    // already a failure, and the test should end soon after.
    while (!stopping_) {
        for (const std::filesystem::path& path : paths_) {
            // Without a reader this fails (ENXIO) and waits for nothing.
            const int descriptor = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor < 0) continue;
            // What opened may be a file that a save put in the FIFO's place:
            // it opens at once, and nobody waited on it.
            struct stat opened {};
            const bool fifo = ::fstat(descriptor, &opened) == 0 && S_ISFIFO(opened.st_mode);
            ::close(descriptor);
            if (fifo) released_.push_back(path.string());
        }
        wake_.wait_for(guard, std::chrono::milliseconds(10), [this] { return stopping_; });
    }
}

}  // namespace qm::test
