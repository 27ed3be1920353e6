#pragma once
// The stand-in action the factory makes for an action number whose class is
// not built yet. It records what was asked (frame, actor, number, level,
// target, the three words), runs the base life cycle and, once at frame 8,
// resolves its hit through the action record (ResolveActionHit).
#include <cstdint>
#include <vector>

#include "battle/core/Action.h"

namespace qm {

// One creation as the recording action logs it.
struct RecordedAction {
    std::int32_t frame = 0;       // the map's frame counter
    std::int32_t actorSlot = -1;
    std::int32_t number = 0;
    std::int32_t level = 0;
    std::int32_t targetSlot = -1;
    std::int32_t flags = 0;       // the three words, one bit each: record 1, name 2, blocking 4

    bool operator==(const RecordedAction&) const = default;
};

class CRecordingAction : public CAction {
public:
    static constexpr std::int32_t kResolveFrame = 8;
    static constexpr std::size_t kRecordCapacity = 4096;

    CRecordingAction(CMapMode& map, const CAction& prototype, std::int32_t flags);

    bool Update(CMapMode& map) override;

    bool resolved = false;
};

// What the recording actions logged, oldest first; the oldest go once the
// capacity is reached.
const std::vector<RecordedAction>& RecordedActions();
void ClearRecordedActions();

}  // namespace qm
