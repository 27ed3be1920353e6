#pragma once
// Time for the frame loop (a high-resolution counter) and for millisecond
// timings such as sound fades. Tests use a clock they advance by hand.
#include <cstdint>
#include <memory>

namespace qm {

class IClock {
public:
    virtual ~IClock() = default;
    virtual std::uint64_t Counter() const = 0;      // ticks of the high-resolution counter
    virtual std::uint64_t Frequency() const = 0;    // ticks per second
    virtual std::uint32_t Milliseconds() const = 0; // wrapping millisecond clock
    // Sleeps for about `microseconds`; 0 yields the rest of the time slice.
    virtual void Sleep(std::uint32_t microseconds) = 0;
};

std::unique_ptr<IClock> CreateSystemClock();

}  // namespace qm
