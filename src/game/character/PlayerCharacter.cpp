#include "game/character/PlayerCharacter.h"

namespace qm {

void CPlayerCharacter::LeaveQuietly() {
    inUse = 0;
    historyIndex = -1;
}

}  // namespace qm
