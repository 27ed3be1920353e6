/*
 * Requests the opening demo on every update and draws nothing itself.
 */
#include "game/EndingMode.h"

#include "platform/Text.h"

namespace qm {

void CEndingMode::Update() { ChangeMap(kTargetOpeningDemo, 0, 0); }

void CEndingMode::Draw() {}

}  // namespace qm
