/*
 * Logs the actions reported to Remember. Both public functions install it before touching the log,
 * replacing the listener set until then.
 */
#include "support/CreatedActions.h"

namespace qm::test {
namespace {

std::vector<CreatedAction>& CreationLog() {
    static std::vector<CreatedAction> log = [] {
        std::vector<CreatedAction> out;
        out.reserve(kCreationLogCapacity);
        return out;
    }();
    return log;
}

void Remember(const CreatedAction& made) {
    auto& log = CreationLog();
    // Making room first keeps the log within its reserved capacity, so adding never reallocates.
    if (log.size() >= kCreationLogCapacity) log.erase(log.begin());
    log.push_back(made);
}

}  // namespace

const std::vector<CreatedAction>& CreatedActions() {
    SetActionCreationListener(Remember);
    return CreationLog();
}

void ClearCreatedActions() {
    SetActionCreationListener(Remember);
    CreationLog().clear();
}

}  // namespace qm::test
