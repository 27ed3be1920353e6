#include "support/FifoTraps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace qm::test {

namespace {

using FifoClock = std::chrono::steady_clock;

// A thread's system call as /proc shows it while the thread is in one: its
// number, then its arguments in hex ("257 0xffffff9c 0x7ffd5b2c 0x800 ...").
// Running, or waiting outside a call, it shows "running" or "-1 ...".
struct FifoTrapsCall {
    long number = -1;
    unsigned long long arguments[3] = {};
};

bool ReadFifoTrapsCall(const std::filesystem::path& file, FifoTrapsCall& call, std::string& line) {
    std::ifstream in(file);
    if (!in || !std::getline(in, line)) return false;
    std::istringstream words(line);
    std::string number;
    if (!(words >> number) || number == "running") return true;
    call.number = std::strtol(number.c_str(), nullptr, 10);
    for (unsigned long long& argument : call.arguments) {
        std::string word;
        if (!(words >> word)) break;
        argument = std::strtoull(word.c_str(), nullptr, 16);
    }
    return true;
}

// The path a call names, read through /proc/self/mem: the thread may leave the
// call and free its buffer meanwhile, which makes the read fail instead of
// the program.
std::string FifoTrapsPathAt(int memory, unsigned long long address) {
    char buffer[4096];
    const ssize_t got = ::pread(memory, buffer, sizeof buffer, static_cast<off_t>(address));
    if (got <= 0) return "";
    const std::string text(buffer, static_cast<std::size_t>(got));
    const std::size_t end = text.find('\0');
    return end == std::string::npos ? "" : text.substr(0, end);
}

}  // namespace

FifoTraps::FifoTraps(std::vector<std::filesystem::path> paths, std::chrono::milliseconds grace)
    : paths_(std::move(paths)) {
    for (const std::filesystem::path& path : paths_) {
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        struct stat made {};
        made_ = ::mkfifo(path.c_str(), 0600) == 0 && ::stat(path.c_str(), &made) == 0 && made_;
        fifos_.emplace_back(made.st_dev, made.st_ino);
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

bool FifoTraps::WaitingOpens(std::map<std::string, std::size_t>& waiting) const {
    waiting.clear();
    const int memory = ::open("/proc/self/mem", O_RDONLY | O_CLOEXEC);
    if (memory < 0) return false;
    std::error_code error;
    bool looked = false;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        FifoTrapsCall call;
        std::string line;
        if (!ReadFifoTrapsCall(task.path() / "syscall", call, line)) continue;
        looked = true;
        int folder = AT_FDCWD;
        unsigned long long pathAddress = 0;
        if (call.number == SYS_openat) {
            folder = static_cast<int>(call.arguments[0]);
            pathAddress = call.arguments[1];
#ifdef SYS_open
        } else if (call.number == SYS_open) {
            pathAddress = call.arguments[0];
#endif
        } else {
            continue;
        }
        const std::string path = FifoTrapsPathAt(memory, pathAddress);
        struct stat named {};
        if (path.empty() || ::fstatat(folder, path.c_str(), &named, 0) != 0 || !S_ISFIFO(named.st_mode)) continue;
        for (std::size_t i = 0; i < fifos_.size(); ++i)
            if (fifos_[i] == std::pair<dev_t, ino_t>(named.st_dev, named.st_ino))
                waiting[task.path().filename().string() + " " + line] = i;
    }
    ::close(memory);
    return looked && !error;
}

bool FifoTraps::Release(std::size_t index) const {
    // Without a reader this fails (ENXIO) and waits for nothing.
    const int descriptor = ::open(paths_[index].c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return false;
    // What opened may be a file that a save put in the FIFO's place: it
    // opens at once, and nobody waited on it.
    struct stat opened {};
    const bool fifo = ::fstat(descriptor, &opened) == 0 && S_ISFIFO(opened.st_mode);
    ::close(descriptor);
    return fifo;
}

void FifoTraps::Watch(std::chrono::milliseconds grace) {
    // Each open found waiting, by thread and call, and when it was first seen.
    std::map<std::string, FifoClock::time_point> seen;
    const FifoClock::time_point start = FifoClock::now();
    std::unique_lock guard(lock_);
    while (!stopping_) {
        // The threads are looked at without the lock; the readers are let go
        // and named under it, so that Released() read after a reader was let
        // go names it.
        guard.unlock();
        std::map<std::string, std::size_t> waiting;
        const bool looked = WaitingOpens(waiting);
        const FifoClock::time_point now = FifoClock::now();
        guard.lock();
        if (looked) {
            std::map<std::string, FifoClock::time_point> still;
            for (const auto& [call, index] : waiting) {
                const auto at = seen.find(call);
                const FifoClock::time_point since = at == seen.end() ? now : at->second;
                still[call] = since;
                // Once one reader was found, the test has failed: every
                // other one is let go at once, and the test should end soon.
                if ((now - since >= grace || !released_.empty()) && Release(index))
                    released_.push_back(paths_[index].string());
            }
            seen = std::move(still);
        } else if (now - start >= grace) {
            // Where the threads cannot be looked at, the grace counts from
            // the traps' making, and any reader found is let go and named.
            for (std::size_t i = 0; i < paths_.size(); ++i)
                if (Release(i)) released_.push_back(paths_[i].string());
        }
        wake_.wait_for(guard, std::chrono::milliseconds(10), [this] { return stopping_; });
    }
}

}  // namespace qm::test
