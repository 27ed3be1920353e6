#pragma once
// What learning a job's skills reveals: the seen flags that open help entries
// and the enemy status view.
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

// Marks a skill seen: a command skill (ids 1..511) the first time, an auto
// skill (2048 + n) the first time. Nothing for level 0.
void MarkSkillSeen(CGameRecord& record, std::int32_t skillId, int level);
// Marks every learned skill of the job seen.
void UpdateJobSkills(CGameRecord& record, int job);
// Opens the enemy status view once something that reveals it is known.
void RefreshEnemyStatusMark(CGameRecord& record);

}  // namespace qm
