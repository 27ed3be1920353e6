#pragma once
// The character behind an enemy unit: its parameters come straight from its
// kind's row of the enemy table, and what the player sees of it (its auto
// skills, its sub-tactics) is reported to the record's enemy information.
#include <cstdint>
#include <string>

#include "game/character/BattleCharacter.h"

namespace qm {

class CEnemyJobData;

class CEnemyCharacter : public CBattleCharacter {
public:
    // Becomes an enemy of id `enemyId` (32 and up) for a unit with `word`:
    // the kind's own tactics, no sub-tactics, no statuses, full HP and MP.
    // False, with nothing changed, for an id the table does not hold.
    bool SetEnemyJob(std::int32_t enemyId, std::uint32_t word);

    // Parameters from the kind's row, then its modifiers (keys from 256 grant
    // its auto skills), then the effects step.
    void ComputeBaseParams(bool nineAccessories = false) override;
    std::string GetName() const override;
    // Placed units show everything; other kinds ask the record.
    bool IsInfoOpen(std::int32_t flag) const override;
    // Opens the piece (a sub-tactics piece on the sub-tactics in use); with
    // the discovery byte set, the enemy also counts as found in the current
    // region.
    void OpenInfo(std::int32_t flag) override;
    // Marks the enemy found in `region` (10 and up, and listed there); unless
    // forced, only with the discovery byte set. Returns whether it was new.
    bool MarkFoundInRegion(std::int32_t region, bool force);

    const CEnemyJobData* enemyRecord = nullptr;
    std::uint8_t discovery = 0;  // set by a unit on a map, clear on a preview
    // Set once the map has run its enemy-down action for this fall (the
    // staged fall of a boss, or its music given back): a fall is staged and
    // paid once. Cleared by a new set-up and when the enemy stands again.
    std::uint8_t noDownAction = 0;
};

}  // namespace qm
