#pragma once
// The running game with one member on a field of the sample world, taking
// commands: where the tests of the battle on the game's own tables begin.
#include <cstdint>

#include "game/record/GameRecord.h"
#include "game/record/Membership.h"
#include "support/GameHarness.h"
#include "support/SampleMapFiles.h"

namespace qm::test {

// Starts `game`, writes the field's map, puts a member of class `job` at
// `level` (aged 20) in party slot 0 and enters the field; false when a step
// failed.
inline bool StartWithAMemberOnAField(GameHarness& game, std::int32_t field, std::int32_t level, std::int32_t job) {
    return game.Start() && WriteSampleMapFiles(field) && AddPartyMember(g_GameRecord, level, job, 20, false) == 0 &&
           game.EnterMap(field);
}

}  // namespace qm::test
