#include "menus/MenuFactory.h"

#include <array>
#include <memory>
#include <new>

#include "menus/church/BenchMenu.h"
#include "menus/church/ChurchMenu.h"
#include "menus/church/ForgetSkillMenu.h"
#include "menus/church/JobSelectMenu.h"
#include "menus/church/LearnSkillMenu.h"
#include "menus/church/MedalMenus.h"
#include "menus/church/NewMemberNotices.h"
#include "menus/church/NewMemberSelectMenu.h"
#include "menus/church/OrderListMenu.h"
#include "menus/church/RetireMenu.h"
#include "menus/church/RosterMenu.h"
#include "menus/equipment/EquipBookmarkMenu.h"
#include "menus/equipment/EquipMenu.h"
#include "menus/equipment/SelectEquipMenu.h"
#include "menus/events/AbandonMenu.h"
#include "menus/events/DemandItemMenu.h"
#include "menus/events/EnemyInfoNotice.h"
#include "menus/events/ExplorerMenu.h"
#include "menus/events/GainNotices.h"
#include "menus/events/OldBossMenu.h"
#include "menus/events/QuestMenus.h"
#include "menus/events/SelectEventMenu.h"
#include "menus/export/SaveHtmlMenu.h"
#include "menus/farm/FarmMenu.h"
#include "menus/farm/GetCropMenu.h"
#include "menus/farm/ProduceUpMenu.h"
#include "menus/farm/SelectCropMenu.h"
#include "menus/field/ForceDeathMenu.h"
#include "menus/field/StartMenu.h"
#include "menus/GameExitMenu.h"
#include "menus/items/AllItemMenu.h"
#include "menus/items/ItemSortMenu.h"
#include "menus/macros/MacroMenu.h"
#include "menus/macros/MacroPCCheckBoxMenu.h"
#include "menus/macros/MacroPCListMenu.h"
#include "menus/macros/MacroRunCheckMenu.h"
#include "menus/macros/MacroTypeChangeMenu.h"
#include "menus/macros/ScheduleAlarmChangeMenu.h"
#include "menus/macros/ScheduleMacroChangeMenu.h"
#include "menus/macros/ScheduleMenu.h"
#include "menus/macros/SpFunctionMenu.h"
#include "menus/maps/AreaMapMenu.h"
#include "menus/maps/RegionMapMenu.h"
#include "menus/maps/WarpMenus.h"
#include "menus/maps/WorldMapMenu.h"
#include "menus/OpeningExitMenu.h"
#include "menus/options/OptionMenu.h"
#include "menus/records/AchievementMenu.h"
#include "menus/records/LegacyMenu.h"
#include "menus/records/MapLogMenu.h"
#include "menus/records/RecordMenu.h"
#include "menus/results/ReturnTownMenu.h"
#include "menus/results/WipeOutNotices.h"
#include "menus/save/SaveMenu.h"
#include "menus/smith/BuyItemMenu.h"
#include "menus/smith/BuyItemYesNoMenu.h"
#include "menus/smith/ShopMenu.h"
#include "menus/smith/UpgradeMenu.h"
#include "menus/status/EnemyStatusMenu.h"
#include "menus/status/PlayerStatusMenu.h"
#include "menus/tactics/FreeSpaceMenu.h"
#include "menus/tactics/TacticsBookmarkMenu.h"
#include "menus/tactics/TacticsEditMenu.h"
#include "menus/tactics/TacticsMenuAction.h"
#include "menus/tactics/TacticsMenuTactics.h"
#include "menus/tactics/TacticsMenuTarget.h"
#include "ui/HelpMenu.h"
#include "ui/MenuData.h"

namespace qm {

namespace {

using MenuMaker = std::unique_ptr<CMenuData> (*)(std::int32_t id, std::int32_t param);

// A menu that cannot be made (no memory) is no menu: the chain stays as it was.
template <class Menu>
std::unique_ptr<CMenuData> Make(std::int32_t, std::int32_t) {
    return std::unique_ptr<CMenuData>(new (std::nothrow) Menu());
}

template <class Menu>
std::unique_ptr<CMenuData> MakeWithParam(std::int32_t, std::int32_t param) {
    return std::unique_ptr<CMenuData>(new (std::nothrow) Menu(param));
}

// Every id has its maker: an id left without one stops the build here.
constexpr std::array<MenuMaker, kMenuIdCount> kMenuMakers = [] {
    std::array<MenuMaker, kMenuIdCount> makers{};
    makers[kStartMenuId] = &Make<CStartMenu>;
    makers[kReturnToTownMenuId] = &Make<CReturnTownMenu>;
    makers[kAllDeadMenuId] = &Make<CAllDeathMenu>;
    makers[kAllRetireMenuId] = &Make<CAllRetireMenu>;
    makers[kAbandonMenuId] = &MakeWithParam<CAbandonMenu>;
    makers[kTacticsMenuId] = &MakeWithParam<CTacticsMenu>;
    makers[kTacticsListMenuId] = &MakeWithParam<CTacticsMenuTactics>;
    makers[kTacticsTargetMenuId] = &MakeWithParam<CTacticsMenuTarget>;
    makers[kTacticsActionMenuId] = &MakeWithParam<CTacticsMenuAction>;
    makers[kTacticsBookmarkMenuId] = &MakeWithParam<CTacticsBookmarkMenu>;
    makers[kFreeSpaceMenuId] = &MakeWithParam<CFreeSpaceMenu>;
    makers[kSpecialFunctionMenuId] = &Make<CSpFunctionMenu>;
    makers[kMacroMenuId] = &Make<CMacroMenu>;
    makers[kMacroTypeChangeMenuId] = &MakeWithParam<CMacroTypeChangeMenu>;
    makers[kMacroMemberListMenuId] = &MakeWithParam<CMacroPCListMenu>;
    makers[kMacroMemberMenuId] = &MakeWithParam<CMacroPCCharacterMenu>;
    makers[kMacroMembersMenuId] = &MakeWithParam<CMacroPCCharacteSMenu>;
    makers[kMacroMemberStatusMenuId] = &MakeWithParam<CMacroPCStatusMenu>;
    makers[kMacroMemberActionMenuId] = &MakeWithParam<CMacroPCActionMenu>;
    makers[kMacroRunCheckMenuId] = &MakeWithParam<CMacroRunCheckMenu>;
    makers[kScheduleMenuId] = &Make<CScheduleMenu>;
    makers[kScheduleTypeChangeMenuId] = &MakeWithParam<CScheduleTypeChangeMenu>;
    makers[kScheduleAlarmChangeMenuId] = &MakeWithParam<CScheduleAlarmChangeMenu>;
    makers[kScheduleMacroChangeMenuId] = &MakeWithParam<CScheduleMacroChangeMenu>;
    makers[kForceDeathMenuId] = &Make<CForceDeathMenu>;
    makers[kAllItemsMenuId] = &Make<CAllItemMenu>;
    makers[kEquipMenuId] = &MakeWithParam<CEquipMenu>;
    makers[kSelectEquipmentMenuId] = &MakeWithParam<CSelectEquipMenu>;
    makers[kEquipBookmarkMenuId] = &MakeWithParam<CEquipBookmarkMenu>;
    makers[kItemSortMenuId] = &MakeWithParam<CItemSortMenu>;
    makers[kPlayerStatusMenuId] = &MakeWithParam<CPlayerStatusMenu>;
    makers[kEnemyStatusMenuId] = &MakeWithParam<CEnemyStatusMenu>;
    makers[kShopMenuId] = &MakeWithParam<CShopMenu>;
    makers[kBuyItemMenuId] = &MakeWithParam<CBuyItemMenu>;
    makers[kBuyItemYesNoMenuId] = &MakeWithParam<CBuyItemYesNoMenu>;
    makers[kUpgradeMenuId] = &MakeWithParam<CUpgradeMenu>;
    makers[kUpgradeYesNoMenuId] = &MakeWithParam<CUpgradeYesNoMenu>;
    makers[kPartsShopMenuId] = &MakeWithParam<CPartsShopMenu>;
    makers[kSoulShopMenuId] = &MakeWithParam<CSoulShopMenu>;
    makers[kFarmMenuId] = &MakeWithParam<CFarmMenu>;
    makers[kGetCropMenuId] = &MakeWithParam<CGetCropMenu>;
    makers[kSelectCropMenuId] = &MakeWithParam<CSelectCropMenu>;
    makers[kProduceUpMenuId] = &MakeWithParam<CProduceUpMenu>;
    makers[kChurchMenuId] = &MakeWithParam<CChurchMenu>;
    makers[kJobSelectMenuId] = &MakeWithParam<CJobSelectMenu>;
    makers[kLevelSelectMenuId] = &MakeWithParam<CLvSelectMenu>;
    makers[kAgeSelectMenuId] = &MakeWithParam<CAgeSelectMenu>;
    makers[kNewMemberMenuId] = &MakeWithParam<CNewMemberMenu>;
    makers[kNewMemberStatusMenuId] = &MakeWithParam<CNewMemberStatusMenu>;
    makers[kNewJobMenuId] = &MakeWithParam<CNewJobMenu>;
    makers[kRetireMenuId] = &MakeWithParam<CRetireMenu>;
    makers[kRetireYesNoMenuId] = &MakeWithParam<CRetireYesNoMenu>;
    makers[kRetirePersonalHistoryMenuId] = &MakeWithParam<CRetirePHMenu>;
    makers[kRetireAfterMenuId] = &MakeWithParam<CRetireAfterMenu>;
    makers[kSkillLearnMenuId] = &Make<CSkillLearnMenu>;
    makers[kSkillLearnYesNoMenuId] = &MakeWithParam<CSkillLearnYesNoMenu>;
    makers[kBenchMenuId] = &MakeWithParam<CBenchMenu>;
    makers[kEsotericLearnMenuId] = &MakeWithParam<CEsotericLearnMenu>;
    makers[kSaveMenuId] = &Make<CSaveMenu>;
    makers[kSaveYesNoMenuId] = &MakeWithParam<CSaveYesNoMenu>;
    makers[kLoadMenuId] = &Make<CLoadMenu>;
    makers[kLoadYesNoMenuId] = &MakeWithParam<CLoadYesNoMenu>;
    makers[kBrokenSaveMenuId] = &Make<CBrokenSaveMenu>;
    makers[kRecordMenuId] = &MakeWithParam<CRecordMenu>;
    makers[kAchievementMenuId] = &MakeWithParam<CAchievementMenu>;
    makers[kPersonalHistoryMenuId] = &MakeWithParam<CPersonalHistoryMenu>;
    makers[kLegacyMenuId] = &MakeWithParam<CLegacyMenu>;
    makers[kExplorerMenuId] = &MakeWithParam<CExplorerMenu>;
    makers[kStartQuestMenuId] = &MakeWithParam<CStartQuestMenu>;
    makers[kQuestResultMenuId] = &MakeWithParam<CResultQuestMenu>;
    makers[kEndQuestMenuId] = &MakeWithParam<CEndQuestMenu>;
    makers[kCancelQuestMenuId] = &MakeWithParam<CCancelQuestMenu>;
    makers[kQuestErrorMenuId] = &MakeWithParam<CErrQuestMenu>;
    makers[kSaveHtmlMenuId] = &Make<CSaveHTMLMenu>;
    makers[kMapLogMenuId] = &MakeWithParam<CMapLogMenu>;
    makers[kWorldMapMenuId] = &MakeWithParam<CWorldMapMenu>;
    makers[kRegionMapMenuId] = &MakeWithParam<CRegionMapMenu>;
    makers[kAreaMapMenuId] = &MakeWithParam<CAreaMapMenu>;
    makers[kOptionMenuId] = &Make<COptionMenu>;
    makers[kWarpMenuId] = &MakeWithParam<CWarpMenu>;
    makers[kNewWarpPointMenuId] = &MakeWithParam<CNewWarpPointMenu>;
    makers[kGetTacticsMenuId] = &MakeWithParam<CGetTacticsMenu>;
    makers[kGetEnemyInfoMenuId] = &MakeWithParam<CGetEnemyInfoMenu>;
    makers[kDemandItemMenuId] = &MakeWithParam<CDemandItemMenu>;
    makers[kLegendItemMenuId] = &MakeWithParam<CLegendItemMenu>;
    makers[kSelectEventMenuId] = &MakeWithParam<CSelectEventMenu>;
    makers[kGameExitMenuId] = &Make<CGameExitMenu>;
    makers[kOpeningExitMenuId] = &Make<COPExitMenu>;
    makers[kForgetMenuId] = &Make<CForgetMenu>;
    makers[kForgetYesNoMenuId] = &MakeWithParam<CForgetYesNoMenu>;
    makers[kGetOrderMenuId] = &MakeWithParam<CGetOrderMenu>;
    makers[kGetOrderSkillMenuId] = &MakeWithParam<CGetOrderSkillMenu>;
    makers[kOrderListMenuId] = &MakeWithParam<COrderListMenu>;
    makers[kOldBossMenuId] = &Make<COldBossMenu>;
    makers[kEndingSaveMenuId] = &Make<CEndingSaveMenu>;
    for (int id = kComSkillHelpMenuId; id <= kOmittedHelpMenuId; ++id)
        makers[static_cast<std::size_t>(id)] = &CreateHelpMenu;
    for (const MenuMaker maker : makers)
        if (maker == nullptr) throw "a menu id has no maker";  // not a constant: the build fails
    return makers;
}();

}  // namespace

std::unique_ptr<CMenuData> CreateMenu(std::int32_t id, std::int32_t param) {
    if (id < 0 || id >= kMenuIdCount) return nullptr;
    return kMenuMakers[static_cast<std::size_t>(id)](id, param);
}

}  // namespace qm
