#pragma once
// The map's walk over its running actions, for tests that run actions the
// factory appended: the class's Update while an action runs, the base one
// during its end countdown, the ended ones removed after the walk.
#include <vector>

#include "battle/core/Action.h"
#include "field/map/MapMode.h"

namespace qm::test {

inline void RunActionsOnce(CMapMode& map) {
    std::vector<char> ended;
    for (std::size_t i = 0; i < map.runningActions.size(); ++i) {
        CAction* action = map.runningActions[i].get();
        const bool alive = action->endCountdown < 0 ? action->Update(map) : action->CAction::Update(map);
        ended.resize(map.runningActions.size(), 0);
        if (!alive) ended[i] = 1;
    }
    ended.resize(map.runningActions.size(), 0);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < map.runningActions.size(); ++i)
        if (ended[i] == 0) map.runningActions[kept++] = std::move(map.runningActions[i]);
    map.runningActions.resize(kept);
}

}  // namespace qm::test
