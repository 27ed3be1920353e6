#pragma once
// The village level: experience brought home raises it, and each level gained
// hands CP to the jobs, in full to those the player has or nearly reaches, in
// half to those a little further off.
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

inline constexpr int kMaxVillageLevel = 99;
// CP at or above this are unlimited: learning a skill takes nothing from them.
inline constexpr std::int32_t kUnlimitedCP = 99991;

// The village level as a whole number, the fraction dropped (what event
// variables and menus show and compare).
int GetVillageLevel(const CGameRecord& record);

// The experience needed to go from `level` to the next; 0 at level 99 (and
// for a level outside 1..99).
std::int64_t GetVillageLevelExp(int level);

// The village experience as every screen shows it: the whole points, the
// fraction dropped (the results screen adds a tenth to what comes home), a
// damaged value (negative, not a number) as 0. Each screen shows what is left
// to the next level as the need less this figure, so that no two screens are
// one point apart.
std::int64_t ShownVillageExperience(double experience);

// The CP that reaching `level` hands to each job before the job rule; the
// order state that raises it by 30 % is read from the record.
std::int32_t GetLevelUpCP(const CGameRecord& record, int level);

// The CP value of reaching a member level: 99990 from level 99, level x 2 + 20
// from 60, a table below (the results screen pays members by it).
std::int32_t GetLevelCP(int level);
// Whether the order state that raises level-up CP by 30 % is on.
bool HasLevelCPBonus(const CGameRecord& record);

// Adds experience to the village and raises its level as far as it reaches,
// handing out each new level's CP. Returns the CP handed to each job (before
// the job rule); 0 when the village is at level 99.
std::int32_t AddVillageExp(CGameRecord& record, double experience);

// Hands `cp` to every job under the job rule.
void AddCPToAllJobs(CGameRecord& record, std::int32_t cp);
// The job rule for one job at village level `villageLevel`: full CP when the
// job is unlocked or its level is at most four above the village's, half
// (rounded down) at five to eight above, nothing further off.
void AddJobCP(CGameRecord& record, int job, int villageLevel, std::int32_t cp);

// A level read from a save outside 1..99 is brought within it.
void ClampVillageLevel(CVillageStatus& village);

}  // namespace qm
