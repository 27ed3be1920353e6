#pragma once
// A clock that moves only when told to (or when the code under test sleeps).
#include <cstdint>
#include <functional>

#include "platform/Clock.h"

namespace qm::test {

class FakeClock final : public IClock {
public:
    static constexpr std::uint64_t kFrequency = 1'000'000;  // microsecond ticks

    std::uint64_t Counter() const override { return now_; }
    std::uint64_t Frequency() const override { return kFrequency; }
    std::uint32_t Milliseconds() const override { return static_cast<std::uint32_t>(now_ / 1000); }
    void Sleep(std::uint32_t microseconds) override {
        ++sleeps;
        now_ += microseconds == 0 ? sleepZeroAdvance : microseconds;
    }

    void AdvanceMicroseconds(std::uint64_t us) { now_ += us; }

    int sleeps = 0;
    std::uint64_t sleepZeroAdvance = 20;  // a yield passes a little time, as it does for real

private:
    std::uint64_t now_ = 1'000'000;
};

}  // namespace qm::test
