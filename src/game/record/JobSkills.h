#pragma once
// The skills each job teaches: learning them level by level with the job's CP,
// the esoteric levels that only an item teaches, forgetting them for a refund,
// and the seen flags that learning sets (help entries, the enemy status view).
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

// A level cost that no CP buys: only the job's esoteric item teaches it.
inline constexpr std::int32_t kEsotericCost = 99999;
// The first esoteric item; item kFirstEsotericItem + j teaches job j (jobs 0..24).
inline constexpr std::int32_t kFirstEsotericItem = 644;
inline constexpr int kEsotericJobCount = 25;

// One more level of entry `entry` of the job's skill list. With `pay` the
// level's cost comes off the job's CP (unlimited CP pays nothing). False, with
// nothing changed, at level 3, for a level the skill does not have, or when
// the CP fall short. The tactics that use the skill take the new level.
bool LearnSkill(CGameRecord& record, int job, int entry, bool pay);

// Marks a skill seen: a command skill (ids 1..511) the first time (or always
// with `force` 0 or more), with the statuses it inflicts or cures; an auto
// skill (2048 + n) the first time. Nothing for an id or level below 1.
void MarkSkillSeen(CGameRecord& record, std::int32_t skillId, int level, std::int32_t force = -1);
// Marks every learned skill of the job seen.
void UpdateJobSkills(CGameRecord& record, int job);
// Opens the enemy status view once something that reveals it is known.
void RefreshEnemyStatusMark(CGameRecord& record);

// Looks from job `firstJob` on for a job whose esoteric item is in stock (or,
// for `firstJob` with `force`, any) and teaches it its first esoteric skill
// not yet learned, using up the item; at most one per call. True when one
// was learned.
bool CheckEsotericLearn(CGameRecord& record, int firstJob, bool force);

// The CP that forgetting the job's skills gives back: every bought level down
// to the first free or esoteric one, which stays with the levels below it.
// With `apply` the job forgets them: its tactics and bookmarks are cleared,
// its members' equipment returns to the stock, and the CP are refunded;
// unless that equipment would not fit into the stock (JobEquipmentFitsStock),
// when nothing changes and the answer is 0.
std::int32_t ForgetMember(CGameRecord& record, int job, bool apply);
// Whether everything the job's party members wear goes back into the stock
// with no count passing 999.
bool JobEquipmentFitsStock(const CGameRecord& record, int job);

// The job's tactics as at a new game: one slot using its first skill, unless
// that is an auto skill.
void DefaultJobTactics(CGameRecord& record, int job);

}  // namespace qm
