#pragma once
// The actions the game's factory made, oldest first, kept by the tests through
// the factory's creation listener: the game itself keeps no such record.
#include <cstddef>
#include <vector>

#include "battle/core/ActionFactory.h"

namespace qm::test {

// At most this many are kept; the oldest go first.
inline constexpr std::size_t kCreationLogCapacity = 4096;

// What the factory made since the last clear (the listener is installed on
// the first call of either function, and by every test program's entry).
const std::vector<CreatedAction>& CreatedActions();
void ClearCreatedActions();

}  // namespace qm::test
