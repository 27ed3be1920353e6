#pragma once
// The table builders that fill the catalogue. Each writes its whole table and
// may run again without adding rows twice (a fill starts from the table's
// default rows).

namespace qm {

// Built with the global objects, before the game initialiser.
void InitFieldTable();          // the terrain kinds
void InitOptionSettingTable();  // the option rows
void InitRegionTriples();       // the regions' warp points
void InitRegionTable();         // the regions and villages
void InitAutoSkillTable();
void InitPlayerJobTable();
void InitAccessoryTable();
void InitArmorTable();
void InitMaterialTable();
void InitRareInfoTable();       // the hunting requests (rare-enemy information)
void InitUseItemTable();
void InitWeaponTable();
void InitParamNameList();   // the parameter and basic-term names
void InitTraitNameList();   // the order-wide trait names
void InitElementTable();
void InitStatusTable();
void InitTacticsConditionTable();
void InitTacticsTargetTable();
void InitTacticsControlTable();

// Run by the game initialiser at start-up, in this order.
void InitAreaTable();
void InitPersonNameLists();
void InitComSkillTable();
void InitAchievementTable();
void InitEnemyJobTable();
void InitEnemyTacticsTable();

}  // namespace qm
