#pragma once
// Start-up steps of the catalogue that belong to the game model, and the one
// list of every catalogue table.
#include "game/catalogue/Achievement.h"
#include "game/catalogue/AreaData.h"
#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/CatalogueTables.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ElementData.h"
#include "game/catalogue/EnemyJobData.h"
#include "game/catalogue/ItemData.h"
#include "game/catalogue/NameLists.h"
#include "game/catalogue/OptionSettingData.h"
#include "game/catalogue/PersonNameSet.h"
#include "game/catalogue/RareInfoData.h"
#include "game/catalogue/StatusData.h"
#include "game/catalogue/TacticsData.h"

namespace qm {

// Points the item table's 1024 ids at the records of the six item kinds;
// only the hunt entries the table wrote get a pointer.
void FillItemTable();

// Calls `visit` on every table of the catalogue (and the no-item record). A
// new table joins here, and so is reset with the others and saved and
// restored around the tests that change it.
template <typename Visit>
void ForEachCatalogueTable(Visit&& visit) {
    visit(g_AchievementTable);
    visit(g_AchievementTriggers);
    visit(g_AreaTable);
    visit(g_AreaLinkTable);
    visit(g_RegionTable);
    visit(g_RegionWarpPoints);
    visit(g_FieldTable);
    visit(g_OptionTable);
    visit(g_AutoSkillTable);
    visit(g_PlayerJobTable);
    visit(g_ComSkillTable);
    visit(g_ElementTable);
    visit(g_EnemyJobTable);
    visit(g_WeaponTable);
    visit(g_ArmorTable);
    visit(g_AccessoryTable);
    visit(g_UseItemTable);
    visit(g_MaterialTable);
    visit(g_RareInfoTable);
    visit(g_ItemTable);
    visit(g_NoItemRecord);
    visit(g_PersonNameSets);
    visit(g_StatusTable);
    visit(g_TacticsDataTable);
    visit(g_TacticsTargetTable);
    visit(g_TacticsControlTable);
    visit(g_TacticsCategoryTable);
    visit(g_EnemyTacticsTable);
    visit(g_ParamNameList);
    visit(g_TraitNameList);
}

// Every catalogue table in its default rows, as before any builder ran (for
// tests of one builder). Start-up and the test harness build the tables by
// the global objects' steps instead, which also fill those built that early.
void ResetCatalogueTables();

}  // namespace qm
