#include "app/GlobalObjects.h"

#include <array>
#include <ranges>

#include "battle/core/PlayerJobGroups.h"
#include "data/DataTables.h"
#include "field/map/MapMode.h"
#include "field/objects/ObjectRecord.h"
#include "field/units/NameLabelCache.h"
#include "field/script/ScriptWorld.h"
#include "game/catalogue/Catalogue.h"
#include "game/record/GameRecord.h"
#include "platform/Application.h"
#include "platform/Input.h"
#include "platform/SharedTextures.h"
#include "platform/TextureCache.h"
#include "sound/GameSound.h"
#include "windows/CharaDataWindowMenu.h"
#include "ui/HelpCategories.h"
#include "ui/HelpMenu.h"
#include "ui/HelpText.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"

namespace qm {
namespace {

// For the objects that need nothing done at that point, and for the steps
// whose object this game does not have yet (each says so where it stands).
void Nothing() {}

// A table in its default rows: every row as its class's default constructor
// leaves it (no name, id -1), every list empty.
template <auto& Table>
void DefaultRows() {
    Table = {};
}

// The tables built in full this early, before the game initialiser: from
// their default rows, so a second run writes the same table.
template <auto& Table, void (*Fill)()>
void DefaultRowsThenFill() {
    Table = {};
    Fill();
}

// A texture holder has nothing at start; at exit it gives back the texture it
// holds (nothing while the texture cache is gone or the slot never loaded).
template <TextureSlot& Slot>
void ReleaseSlot() {
    ReleaseTexture(Slot, nullptr);
}

void ResetGameRecord() { g_GameRecord = {}; }

// The map objects' stand-in record of chests and flags.
void ResetObjectRecord() { g_ObjectRecord.Reset(); }

// The area table keeps its links beside it.
void DefaultAreaRows() {
    g_AreaTable = {};
    g_AreaLinkTable = {};
}

// The record that stands for "no item" reads "----" in the rows of empty
// slots and sorts by that reading.
void ConstructNoItemRecord() {
    g_NoItemRecord = {};
    g_NoItemRecord.text = "----";
    g_NoItemRecord.SetSortKey("----");
}

// The help categories' rows, and what the game data links into the help
// with them: the records and checkers of the rows, what the markup reads of
// the game and the windows of the help menus.
void EmptyHelpCategoriesAndLinks() {
    EmptyHelpCategories();
    SetHelpTextLinks({});
    for (int category = 0; category < kHelpCategoryCount; ++category)
        SetHelpWindowMaker(static_cast<HelpCategory>(category), nullptr);
}

// Not a table of its own: the pointers by item id, null until the game
// initialiser points them at the records of the six item kinds.
void EmptyItemPointers() { g_ItemTable.fill(nullptr); }

constexpr GlobalObjectStep kSteps[] = {
    {"map mode", ResetMapMode, ResetMapMode},
    {"script registers", ResetScriptRegisters, ResetScriptRegisters},
    {"object record", ResetObjectRecord, ResetObjectRecord},
    {"menu root", ResetMenuChain, ResetMenuChain},
    {"game record", ResetGameRecord, ResetGameRecord},
    {"input", ResetInput, Nothing},
    {"system texture", Nothing, ReleaseSlot<g_SystemTexture>},
    {"item icon texture", Nothing, ReleaseSlot<g_ItemIconTexture>},
    {"skill icon texture", Nothing, ReleaseSlot<g_SkillIconTexture>},
    {"status icon texture", Nothing, ReleaseSlot<g_StatusIconTexture>},
    {"light texture", Nothing, ReleaseSlot<g_LightTexture>},
    // The achievement notice, then the ticker line.
    {"information windows", ResetInformationWindows, ResetInformationWindows},
    {"scene snapshot texture", Nothing, ReleaseSlot<g_SceneSnapshotTexture>},
    {"terrain kinds", DefaultRowsThenFill<g_FieldTable, InitFieldTable>, DefaultRows<g_FieldTable>},
    // Built with the grouping of the player jobs (one list per weapon kind).
    {"job lists by weapon kind", Nothing, Nothing},
    // Built with the battle units that read them (three empty tactics sets).
    {"battle tactics sets", Nothing, Nothing},
    {"menu picture texture", Nothing, ReleaseSlot<g_MenuPictureTexture>},
    // Built with the name labels that the map draws.
    {"name label cache", ResetUnitDrawingResources, ResetUnitDrawingResources},
    {"party tab panels", ResetPartyTabPanels, ResetPartyTabPanels},
    {"spare texture", Nothing, ReleaseSlot<g_SpareTexture>},
    // Built with the settings screen's category list (constant rows).
    {"option categories", Nothing, Nothing},
    {"option settings", DefaultRowsThenFill<g_OptionTable, InitOptionSettingTable>, DefaultRows<g_OptionTable>},
    // Built with the consumable slots' damage rules (item none, full charge).
    {"default consumable slot", Nothing, Nothing},
    // Bookkeeping at start; at exit every loader thread still running is waited for.
    {"music loader", ResetSoundFrontEnd, JoinSoundThreads},
    // Built with the ending and the battle action that read them.
    {"ending state records", Nothing, Nothing},
    // 16 rows, a space letter, no counts; the game data fills rows 0..14.
    {"help categories", EmptyHelpCategoriesAndLinks, EmptyHelpCategoriesAndLinks},
    {"achievement table", DefaultRows<g_AchievementTable>, DefaultRows<g_AchievementTable>},
    {"achievement triggers", DefaultRows<g_AchievementTriggers>, DefaultRows<g_AchievementTriggers>},
    // The parameter names: constant rows, then default rows.
    {"parameter names", DefaultRowsThenFill<g_ParamNameList, InitParamNameList>, DefaultRows<g_ParamNameList>},
    {"area table", DefaultAreaRows, DefaultAreaRows},
    {"region warp points", DefaultRowsThenFill<g_RegionWarpPoints, InitRegionTriples>,
     DefaultRows<g_RegionWarpPoints>},
    {"region table", DefaultRowsThenFill<g_RegionTable, InitRegionTable>, DefaultRows<g_RegionTable>},
    {"enemy job table", DefaultRows<g_EnemyJobTable>, DefaultRows<g_EnemyJobTable>},
    // Built with the job categories (constant rows).
    {"job categories", Nothing, Nothing},
    // The jobs are filled here once their table is written; until then the
    // table keeps its default rows.
    {"player job table", DefaultRowsThenFill<g_PlayerJobTable, InitPlayerJobTable>, DefaultRows<g_PlayerJobTable>},
    // Sets 0..9, each numbered, with empty lists.
    {"person name sets", DefaultRows<g_PersonNameSets>, DefaultRows<g_PersonNameSets>},
    {"tactics conditions", DefaultRowsThenFill<g_TacticsDataTable, InitTacticsConditionTable>,
     DefaultRows<g_TacticsDataTable>},
    {"tactics targets", DefaultRowsThenFill<g_TacticsTargetTable, InitTacticsTargetTable>,
     DefaultRows<g_TacticsTargetTable>},
    {"tactics controls", DefaultRowsThenFill<g_TacticsControlTable, InitTacticsControlTable>,
     DefaultRows<g_TacticsControlTable>},
    {"tactics categories", DefaultRows<g_TacticsCategoryTable>, DefaultRows<g_TacticsCategoryTable>},
    {"auto skill table", DefaultRowsThenFill<g_AutoSkillTable, InitAutoSkillTable>, DefaultRows<g_AutoSkillTable>},
    // The trait names: constant rows, then default rows.
    {"trait names", DefaultRowsThenFill<g_TraitNameList, InitTraitNameList>, DefaultRows<g_TraitNameList>},
    {"command skill table", DefaultRows<g_ComSkillTable>, DefaultRows<g_ComSkillTable>},
    {"element table", DefaultRowsThenFill<g_ElementTable, InitElementTable>, DefaultRows<g_ElementTable>},
    {"status table", DefaultRowsThenFill<g_StatusTable, InitStatusTable>, DefaultRows<g_StatusTable>},
    // The item tables are filled here once they are written; default rows until then.
    {"accessory table", DefaultRowsThenFill<g_AccessoryTable, InitAccessoryTable>, DefaultRows<g_AccessoryTable>},
    {"armour table", DefaultRowsThenFill<g_ArmorTable, InitArmorTable>, DefaultRows<g_ArmorTable>},
    {"no-item record", ConstructNoItemRecord, DefaultRows<g_NoItemRecord>},
    // Built with the item lists' categories (constant rows).
    {"item categories", Nothing, Nothing},
    {"material table", DefaultRowsThenFill<g_MaterialTable, InitMaterialTable>, DefaultRows<g_MaterialTable>},
    {"rare enemy information", DefaultRowsThenFill<g_RareInfoTable, InitRareInfoTable>, DefaultRows<g_RareInfoTable>},
    {"usable item table", DefaultRowsThenFill<g_UseItemTable, InitUseItemTable>, DefaultRows<g_UseItemTable>},
    {"weapon table", DefaultRowsThenFill<g_WeaponTable, InitWeaponTable>, DefaultRows<g_WeaponTable>},
    {"item pointers", EmptyItemPointers, EmptyItemPointers},
    // Built with the macro and schedule screens (constant alarm, key, macro
    // and schedule rows).
    {"macro and schedule lists", Nothing, Nothing},
    // All 16 rules of every row empty (disabled, ids -1, value 1).
    {"enemy tactics slots", DefaultRows<g_EnemyTacticsTable>, DefaultRows<g_EnemyTacticsTable>},
    {"platform", ResetApplication, ResetApplication},
};

// The order of the game initialiser. None of them reads a table that a later
// one writes, but each reads the tables built with the global objects.
constexpr CatalogueFillStep kFills[] = {
    {"item pointers", FillItemTable},
    {"areas", InitAreaTable},
    {"person names", InitPersonNameLists},
    {"command skills", InitComSkillTable},
    {"achievements", InitAchievementTable},
    {"enemy jobs", InitEnemyJobTable},
    {"enemy tactics", InitEnemyTacticsTable},
    {"player job groups", GroupPlayerJobs},
    {"tactics categories", InitTacticsCategoryTable},
};

}  // namespace

std::span<const GlobalObjectStep> GlobalObjectSteps() { return kSteps; }

void ConstructGlobalObjects() {
    for (const GlobalObjectStep& step : kSteps) step.construct();
}

void ReleaseGlobalObjects() {
    // Reverse iterators rather than a reversed view, which clang (the fuzz
    // targets' compiler) cannot take over this table with its library.
    for (auto step = std::rbegin(kSteps); step != std::rend(kSteps); ++step) step->release();
}

std::span<const CatalogueFillStep> CatalogueFillSteps() { return kFills; }

void FillCatalogue() {
    for (const CatalogueFillStep& step : kFills) step.fill();
}

}  // namespace qm
