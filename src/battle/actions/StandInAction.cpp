/*
 * Sets itself up from the prototype, then resolves its hit only on frame 0 and calls Finish on
 * every update.
 */
#include "battle/actions/StandInAction.h"

#include "battle/resolution/ActionHit.h"

namespace qm {

CStandInAction::CStandInAction(const CAction& prototype, ActionClass cls) : standsFor(cls) {
    InitActionFromPrototype(prototype);
}

bool CStandInAction::Update(CMapMode& map) {
    if (frame == 0) ResolveActionHit(*this, map, nullptr);
    Finish();
    return CAction::Update(map);
}

}  // namespace qm
