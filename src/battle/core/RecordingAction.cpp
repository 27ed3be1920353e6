#include "battle/core/RecordingAction.h"

#include "field/map/MapMode.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/ComSkillData.h"

namespace qm {
namespace {

constexpr std::uint64_t kHealKind = 0x8;

std::vector<RecordedAction>& Record() {
    static std::vector<RecordedAction> record;
    return record;
}

}  // namespace

CRecordingAction::CRecordingAction(CMapMode& map, const CAction& prototype, std::int32_t flags) {
    InitActionFromPrototype(prototype);
    auto& record = Record();
    if (record.size() >= kRecordCapacity) record.erase(record.begin());
    record.push_back({map.mapFrameCounter, actor != nullptr ? actor->index : -1, actionNumber, level, targetSlot,
                      flags});
}

bool CRecordingAction::Update(CMapMode& map) {
    const bool running = CAction::Update(map);
    if (frame == kResolveFrame && !resolved) {
        resolved = true;
        ResolvePlainHit(map, *this);
        Finish();
    }
    return running;
}

void ResolvePlainHit(CMapMode& map, CAction& action) {
    CBattleObj* actor = action.actor;
    if (actor == nullptr) return;
    const bool heals = action.actionNumber >= 0 && action.actionNumber < kComSkillCount &&
                       (g_ComSkillTable[static_cast<std::size_t>(action.actionNumber)].effectMask & kHealKind) != 0;
    for (std::int32_t i = 0; i < action.targetCount; ++i) {
        CBattleObj* target = action.targets[static_cast<std::size_t>(i)];
        if (target == nullptr) continue;
        if (heals) {
            target->HealHP(map, static_cast<double>(actor->GetEffectiveParam5()) * action.level, 0);
        } else if (target->IsHostile() != actor->IsHostile()) {
            target->ApplyHPChange(map, static_cast<double>(actor->GetEffectiveParam4()) * action.level, true);
        }
    }
}

const std::vector<RecordedAction>& RecordedActions() { return Record(); }

void ClearRecordedActions() { Record().clear(); }

}  // namespace qm
