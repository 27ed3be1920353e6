#pragma once
// The table builders that fill the catalogue once at start-up, in the order
// the start-up runs them.

namespace qm {

void InitAreaTable();
void InitPersonNameLists();
void InitComSkillTable();
void InitAchievementTable();
void InitEnemyJobTable();
void InitEnemyTacticsTable();

}  // namespace qm
