#include "battle/effects/ActionEffect.h"

namespace qm {

bool CActionEffect::Update() {
    ++frame;
    if (life >= 0 && --life < 0) return false;
    return true;
}

}  // namespace qm
