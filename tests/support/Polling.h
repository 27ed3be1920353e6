#pragma once
// Waiting for another thread (or the sound device) without a fixed sleep: look
// often and give up at a deadline, so a fast machine does not wait for nothing
// and a slow one is not failed early.
// <thread> brings the clocks and durations; <chrono> itself cannot be
// included, its unit names hold a micro sign that CP932 lacks.
#include <thread>

namespace qm::test {

// How long a test waits on another thread (the export's writer, a sound
// loader, the audio device, the X server) before it fails: far past what a
// busy machine takes, while a passing test goes on as soon as it sees it.
inline constexpr auto kThreadPatience = std::chrono::seconds(60);

// True as soon as `done()` holds; false once `limit` has passed without it.
template <typename Done>
bool PollUntil(Done&& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace qm::test
