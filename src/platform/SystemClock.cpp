// POSIX clocks rather than <chrono>: that header spells "µs" in a literal,
// which has no CP932 form and so cannot compile with the game's charset.
#include <sched.h>
#include <time.h>

#include "platform/Clock.h"

namespace qm {
namespace {

class SystemClock final : public IClock {
public:
    std::uint64_t Counter() const override {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return static_cast<std::uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<std::uint64_t>(now.tv_nsec);
    }
    std::uint64_t Frequency() const override { return 1'000'000'000; }
    std::uint32_t Milliseconds() const override { return static_cast<std::uint32_t>(Counter() / 1'000'000); }
    void Sleep(std::uint32_t microseconds) override {
        if (microseconds == 0) {
            sched_yield();
            return;
        }
        const timespec duration{static_cast<time_t>(microseconds / 1'000'000),
                                static_cast<long>(microseconds % 1'000'000) * 1000};
        nanosleep(&duration, nullptr);
    }
};

}  // namespace

std::unique_ptr<IClock> CreateSystemClock() { return std::make_unique<SystemClock>(); }

}  // namespace qm
