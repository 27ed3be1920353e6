#pragma once
// The tags each enemy row is written from: what the lists and the checks
// know of a kind without its numbers.
#include <cstdint>
#include <span>

#include "game/catalogue/EnemyJobData.h"

namespace qm {

// Level, appearance, unique mark, hunt entry item (0 none), the creature
// families and the weak elements rated above 100 percent, and the plain
// attack's elements.
struct EnemyTags {
    std::int32_t level;
    SpecialCondition appearance;
    bool unique;
    std::int32_t huntItem;
    std::uint32_t creature;
    std::uint32_t attack;
    std::uint32_t weak;
};

// By enemy index (id - 32), all 349 rows.
std::span<const EnemyTags> EnemyJobTags();

// The arguments each row was written with, by enemy index, as the last
// InitEnemyJobTable wrote them: the experience bases and kills the record
// keeps only as derived values.
std::span<const EnemyJobDefinition> EnemyJobArguments();

}  // namespace qm
