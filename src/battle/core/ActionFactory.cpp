#include "battle/core/ActionFactory.h"

#include "battle/core/Action.h"
#include "battle/core/RecordingAction.h"
#include "field/map/MapMode.h"

namespace qm {

std::array<ActionMaker, kActionNumberCount>& ActionMakers() {
    static std::array<ActionMaker, kActionNumberCount> makers{};
    return makers;
}

CAction* CreateAction(CMapMode& map, CBattleObj* actor, std::int32_t number, std::int32_t level,
                      std::int32_t targetSlot, std::int32_t countsForRecord, std::int32_t showName,
                      std::int32_t blocking) {
    if (actor == nullptr) return nullptr;
    const CAction prototype(map, actor, number, level, targetSlot, countsForRecord != 0, blocking != 0);
    std::unique_ptr<CAction> action;
    if (number >= 0 && number < kActionNumberCount) {
        if (const ActionMaker maker = ActionMakers()[static_cast<std::size_t>(number)]) action = maker(map, prototype);
    }
    if (action == nullptr) {
        const std::int32_t flags = (countsForRecord != 0 ? 1 : 0) | (showName != 0 ? 2 : 0) | (blocking != 0 ? 4 : 0);
        action = std::make_unique<CRecordingAction>(map, prototype, flags);
    }
    CAction* made = action.get();
    map.runningActions.push_back(std::move(action));
    return made;
}

}  // namespace qm
