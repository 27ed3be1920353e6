/*
 * Logs each construction in one list shared by all instances, then follows the base life cycle and
 * resolves the hit once, when the frame count reaches kResolveFrame.
 */
#include "battle/core/RecordingAction.h"

#include "battle/resolution/ActionHit.h"

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"

namespace qm {
namespace {

std::vector<RecordedAction>& Record() {
    static std::vector<RecordedAction> record;
    return record;
}

}  // namespace

CRecordingAction::CRecordingAction(CMapMode& map, const CAction& prototype, std::int32_t flags) {
    InitActionFromPrototype(prototype);
    auto& record = Record();
    // Dropping the front entry keeps the list in order of creation, oldest first.
    if (record.size() >= kRecordCapacity) record.erase(record.begin());
    record.push_back({map.mapFrameCounter, actor != nullptr ? actor->index : -1, actionNumber, level, targetSlot,
                      flags});
}

bool CRecordingAction::Update(CMapMode& map) {
    // The base answer is taken before the hit, so calling Finish below does not change what this
    // update returns.
    const bool running = CAction::Update(map);
    if (frame == kResolveFrame && !resolved) {
        resolved = true;
        ResolveActionHit(*this, map, nullptr);
        Finish();
    }
    return running;
}

const std::vector<RecordedAction>& RecordedActions() { return Record(); }

void ClearRecordedActions() { Record().clear(); }

}  // namespace qm
