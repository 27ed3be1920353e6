#include "battle/core/Action.h"

namespace qm {

bool CAction::Update(CMapMode&) {
    ++frame;
    // By index: an effect may add another (a lightning branch), which updates
    // this frame too; the ended ones go after the walk.
    bool anyEnded = false;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        if (effects[i]->Update()) continue;
        effects[i].reset();
        anyEnded = true;
    }
    if (anyEnded) std::erase(effects, nullptr);
    if (endCountdown >= 0 && --endCountdown < 0) return false;
    return true;
}

void CAction::Draw(double cameraX, double cameraY, double zoom, CMapMode&) {
    for (const auto& effect : effects) effect->Draw(cameraX, cameraY, zoom);
}

void CAction::Finish() {
    if (endCountdown >= 0) return;
    endCountdown = frame < 16 ? 24 - frame : 8;
    for (const auto& effect : effects) effect->Finish();
}

bool CAction::ApplySpecialResult(CMapMode&, CBattleObj&, CBattleObj&, std::int32_t) { return false; }

}  // namespace qm
