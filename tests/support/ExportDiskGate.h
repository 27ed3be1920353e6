#pragma once
// A stand-in for the disk under the export's file writer: each write is
// recorded (its name, and whether it ran on the thread that made the gate)
// and then made by WriteGameFile, but only once the gate is open. A write
// waits for the gate at most half a minute, so an export that wrongly writes
// on the test's own thread makes the test slow and fail instead of hang.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "export/ExportFileWriter.h"
#include "platform/Files.h"

namespace qm::test {

class ExportDiskGate {
public:
    static constexpr std::chrono::seconds kLongestWait{30};
    // Far below the gate's wait, far above a busy machine's step: a step (or
    // a frame) that took longer waited for the gate.
    static constexpr std::chrono::seconds kQuickStep{10};

    explicit ExportDiskGate(bool open) : open_(open), maker_(std::this_thread::get_id()) {
        current_ = this;
        SetExportFileWrite(&ExportDiskGate::Write);
    }
    // Every writer still running is joined before the disk is the disk again.
    ~ExportDiskGate() {
        Open();
        JoinExportFileWriters();
        SetExportFileWrite(nullptr);
        current_ = nullptr;
    }
    ExportDiskGate(const ExportDiskGate&) = delete;
    ExportDiskGate& operator=(const ExportDiskGate&) = delete;

    void Open() {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            open_ = true;
        }
        opened_.notify_all();
    }
    // The game names (UTF-8) of the writes begun, in order.
    std::vector<std::string> Names() const {
        const std::lock_guard<std::mutex> hold(lock_);
        return names_;
    }
    // How many writes ran on the thread that made the gate.
    int OnMakersThread() const {
        const std::lock_guard<std::mutex> hold(lock_);
        return onMakersThread_;
    }
    // Writes whose name ends with `ending` fail (after the gate).
    void Fail(std::string ending) {
        const std::lock_guard<std::mutex> hold(lock_);
        failing_ = std::move(ending);
    }
    // The disk fills up: `files` more writes succeed, every later one fails.
    void FillAfter(int files) {
        const std::lock_guard<std::mutex> hold(lock_);
        roomFor_ = files;
    }

private:
    static bool Write(const char* gameName, std::span<const std::uint8_t> bytes) {
        ExportDiskGate& gate = *current_;
        std::unique_lock<std::mutex> hold(gate.lock_);
        gate.names_.emplace_back(gameName);
        if (std::this_thread::get_id() == gate.maker_) ++gate.onMakersThread_;
        gate.opened_.wait_for(hold, kLongestWait, [&gate] { return gate.open_; });
        const std::string name = gameName;
        const bool full = gate.roomFor_ == 0;
        const bool fails = full || (!gate.failing_.empty() && name.size() >= gate.failing_.size() &&
                                    name.compare(name.size() - gate.failing_.size(), gate.failing_.size(),
                                                 gate.failing_) == 0);
        if (!fails && gate.roomFor_ > 0) --gate.roomFor_;
        hold.unlock();
        return !fails && WriteGameFile(gameName, bytes);
    }

    static inline ExportDiskGate* current_ = nullptr;
    mutable std::mutex lock_;
    std::condition_variable opened_;
    bool open_;
    std::thread::id maker_;
    std::vector<std::string> names_;
    int onMakersThread_ = 0;
    std::string failing_;
    int roomFor_ = -1;  // files the disk has room for; below 0 as many as come
};

}  // namespace qm::test
