#pragma once
// The enemy units and the guest allies made from enemy records. Shells for
// now: each carries its own character and answers hostility; placing them
// from the enemy table, their special conditions, drops and tactics come
// with the enemies.
#include <cstdint>

#include "field/units/BattleObj.h"
#include "game/character/EnemyCharacter.h"

namespace qm {

class CEnemyObj : public CBattleObj {
public:
    CEnemyObj() { character = &enemy; }

    // Hostile unless marked friendly.
    bool IsHostile() const override { return notHostile == 0; }

    CEnemyCharacter enemy;
    std::uint8_t notHostile = 0;
};

// A guest ally: an enemy record fighting on the party's side.
class CFriendObj : public CEnemyObj {
public:
    CFriendObj() { notHostile = 1; }

    bool IsFriend() const override { return true; }
};

}  // namespace qm
