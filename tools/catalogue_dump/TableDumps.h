#pragma once
// One printer per catalogue table for catalogue-dump: each writes its table as
// UTF-8 text, one row a line, with the columns a player would care about.
#include <ostream>

namespace qm::dump {

void PrintAchievements(std::ostream& out);
void PrintPersonNames(std::ostream& out);
void PrintRegions(std::ostream& out);
void PrintTerrain(std::ostream& out);
void PrintChipTerrain(std::ostream& out);
void PrintOptions(std::ostream& out);
void PrintSkills(std::ostream& out);
void PrintAutoSkills(std::ostream& out);
void PrintWeapons(std::ostream& out);
void PrintArmour(std::ostream& out);
void PrintAccessories(std::ostream& out);
void PrintMaterials(std::ostream& out);
void PrintUseItems(std::ostream& out);
void PrintRareInfo(std::ostream& out);
void PrintJobs(std::ostream& out);
void PrintEnemies(std::ostream& out);
void PrintEnemyTactics(std::ostream& out);
void PrintKindTactics(std::ostream& out);
void PrintAreas(std::ostream& out);
void PrintLinks(std::ostream& out);
void PrintRegionLinks(std::ostream& out);
void PrintElements(std::ostream& out);
void PrintStatuses(std::ostream& out);
void PrintParams(std::ostream& out);
void PrintTraits(std::ostream& out);
void PrintConditions(std::ostream& out);
void PrintTargets(std::ostream& out);
void PrintControls(std::ostream& out);
void PrintCategories(std::ostream& out);
void PrintActions(std::ostream& out);

}  // namespace qm::dump
