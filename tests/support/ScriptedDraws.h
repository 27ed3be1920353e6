#pragma once
// Scripts the game's next random draws, so a test can name the exact values a
// rule meets instead of searching for a seed that happens to give them.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>

#include "platform/Input.h"
#include "platform/Random.h"

namespace qm::test {

// Each pair (k, n) makes the next RandInt(n) give k, by placing the middle of
// k's interval as the next doubles of the global input's state (which becomes
// the current one). At most 382 draws.
inline void ScriptDraws(std::span<const std::pair<int, int>> draws) {
    g_Input = &g_GlobalInput;
    DsfmtState& state = g_GlobalInput.random;
    state.idx = 0;
    std::size_t i = 0;
    for (const auto& [k, n] : draws) state.status[i++] = std::bit_cast<std::uint64_t>(1.0 + (k + 0.5) / n);
}

inline void ScriptDraws(std::initializer_list<std::pair<int, int>> draws) {
    ScriptDraws(std::span<const std::pair<int, int>>(draws.begin(), draws.size()));
}

}  // namespace qm::test
