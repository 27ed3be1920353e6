/*
 * Turns a menu id and a parameter into a new menu object. A table built at compile time holds one
 * maker function per id, and CreateMenu checks the id, looks up the maker and calls it. The makers
 * share one signature, so menus with and without a constructor parameter, and the help menus that
 * need the id itself, can stand in the same table. To add a menu, include its header and add a set
 * line, since the maker templates need the complete class. The table never changes at run time, so
 * there is no order of calls to keep.
 */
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
    // With std::nothrow a failed allocation gives null and the constructor is not run, so the
    // unique_ptr is simply empty. The result is held as CMenuData, so Menu has to derive from it.
    // Both arguments are dropped here: a parameter given to OpenMenu for such an id has no effect.
    return std::unique_ptr<CMenuData>(new (std::nothrow) Menu());
}

// For menus whose constructor takes the opening parameter. What the number means is up to each
// menu: CForgetMenu opens kForgetYesNoMenuId with its current job, that value arrives here as
// param, and CForgetYesNoMenu decodes it as a class id. A constructor may also ignore it, as
// CBenchMenu and CChurchMenu do.
template <class Menu>
std::unique_ptr<CMenuData> MakeWithParam(std::int32_t, std::int32_t param) {
    // The parameter is passed on unchecked, so a menu that uses it as an index has to test its
    // range first. A menu that refuses its parameter in the constructor still comes back as an
    // object, not as null; only a failed allocation gives null.
    return std::unique_ptr<CMenuData>(new (std::nothrow) Menu(param));
}

// Every id has its maker: an id left without one stops the build here.
constexpr std::array<MenuMaker, kMenuIdCount> kMenuMakers = [] {
    // The braces set each entry to null. They are also needed for the constant evaluation, which
    // must not read uninitialised values when the finished array is copied out.
    std::array<MenuMaker, kMenuIdCount> makers{};
    // Kept beside the makers: a sanitizer build cannot compare function
    // addresses in a constant expression.
    std::array<bool, kMenuIdCount> given{};
    // Records a maker and marks its id as served, always together, so that the check at the end
    // can rely on the marks. Use this helper instead of writing to makers directly, or the id
    // counts as missing. Setting an id a second time replaces the earlier maker, and the check
    // does not notice it, because the mark is already true.
    const auto set = [&](std::int32_t id, MenuMaker maker) {
        // An id outside the array also stops the build: the access would be out of bounds, which a
        // constant expression does not allow. A negative id becomes a huge index through the cast
        // and fails in the same way.
        makers[static_cast<std::size_t>(id)] = maker;
        given[static_cast<std::size_t>(id)] = true;
    };
    set(kStartMenuId, &Make<CStartMenu>);
    set(kReturnToTownMenuId, &Make<CReturnTownMenu>);
    set(kAllDeadMenuId, &Make<CAllDeathMenu>);
    set(kAllRetireMenuId, &Make<CAllRetireMenu>);
    set(kAbandonMenuId, &MakeWithParam<CAbandonMenu>);
    set(kTacticsMenuId, &MakeWithParam<CTacticsMenu>);
    set(kTacticsListMenuId, &MakeWithParam<CTacticsMenuTactics>);
    set(kTacticsTargetMenuId, &MakeWithParam<CTacticsMenuTarget>);
    set(kTacticsActionMenuId, &MakeWithParam<CTacticsMenuAction>);
    set(kTacticsBookmarkMenuId, &MakeWithParam<CTacticsBookmarkMenu>);
    set(kFreeSpaceMenuId, &MakeWithParam<CFreeSpaceMenu>);
    set(kSpecialFunctionMenuId, &Make<CSpFunctionMenu>);
    set(kMacroMenuId, &Make<CMacroMenu>);
    set(kMacroTypeChangeMenuId, &MakeWithParam<CMacroTypeChangeMenu>);
    set(kMacroMemberListMenuId, &MakeWithParam<CMacroPCListMenu>);
    set(kMacroMemberMenuId, &MakeWithParam<CMacroPCCharacterMenu>);
    set(kMacroMembersMenuId, &MakeWithParam<CMacroPCCharacteSMenu>);
    set(kMacroMemberStatusMenuId, &MakeWithParam<CMacroPCStatusMenu>);
    set(kMacroMemberActionMenuId, &MakeWithParam<CMacroPCActionMenu>);
    set(kMacroRunCheckMenuId, &MakeWithParam<CMacroRunCheckMenu>);
    set(kScheduleMenuId, &Make<CScheduleMenu>);
    set(kScheduleTypeChangeMenuId, &MakeWithParam<CScheduleTypeChangeMenu>);
    set(kScheduleAlarmChangeMenuId, &MakeWithParam<CScheduleAlarmChangeMenu>);
    set(kScheduleMacroChangeMenuId, &MakeWithParam<CScheduleMacroChangeMenu>);
    set(kForceDeathMenuId, &Make<CForceDeathMenu>);
    set(kAllItemsMenuId, &Make<CAllItemMenu>);
    set(kEquipMenuId, &MakeWithParam<CEquipMenu>);
    set(kSelectEquipmentMenuId, &MakeWithParam<CSelectEquipMenu>);
    set(kEquipBookmarkMenuId, &MakeWithParam<CEquipBookmarkMenu>);
    set(kItemSortMenuId, &MakeWithParam<CItemSortMenu>);
    set(kPlayerStatusMenuId, &MakeWithParam<CPlayerStatusMenu>);
    set(kEnemyStatusMenuId, &MakeWithParam<CEnemyStatusMenu>);
    set(kShopMenuId, &MakeWithParam<CShopMenu>);
    set(kBuyItemMenuId, &MakeWithParam<CBuyItemMenu>);
    set(kBuyItemYesNoMenuId, &MakeWithParam<CBuyItemYesNoMenu>);
    set(kUpgradeMenuId, &MakeWithParam<CUpgradeMenu>);
    set(kUpgradeYesNoMenuId, &MakeWithParam<CUpgradeYesNoMenu>);
    set(kPartsShopMenuId, &MakeWithParam<CPartsShopMenu>);
    set(kSoulShopMenuId, &MakeWithParam<CSoulShopMenu>);
    set(kFarmMenuId, &MakeWithParam<CFarmMenu>);
    set(kGetCropMenuId, &MakeWithParam<CGetCropMenu>);
    set(kSelectCropMenuId, &MakeWithParam<CSelectCropMenu>);
    set(kProduceUpMenuId, &MakeWithParam<CProduceUpMenu>);
    set(kChurchMenuId, &MakeWithParam<CChurchMenu>);
    set(kJobSelectMenuId, &MakeWithParam<CJobSelectMenu>);
    set(kLevelSelectMenuId, &MakeWithParam<CLvSelectMenu>);
    set(kAgeSelectMenuId, &MakeWithParam<CAgeSelectMenu>);
    set(kNewMemberMenuId, &MakeWithParam<CNewMemberMenu>);
    set(kNewMemberStatusMenuId, &MakeWithParam<CNewMemberStatusMenu>);
    set(kNewJobMenuId, &MakeWithParam<CNewJobMenu>);
    set(kRetireMenuId, &MakeWithParam<CRetireMenu>);
    set(kRetireYesNoMenuId, &MakeWithParam<CRetireYesNoMenu>);
    set(kRetirePersonalHistoryMenuId, &MakeWithParam<CRetirePHMenu>);
    set(kRetireAfterMenuId, &MakeWithParam<CRetireAfterMenu>);
    set(kSkillLearnMenuId, &Make<CSkillLearnMenu>);
    set(kSkillLearnYesNoMenuId, &MakeWithParam<CSkillLearnYesNoMenu>);
    set(kBenchMenuId, &MakeWithParam<CBenchMenu>);
    set(kEsotericLearnMenuId, &MakeWithParam<CEsotericLearnMenu>);
    set(kSaveMenuId, &Make<CSaveMenu>);
    set(kSaveYesNoMenuId, &MakeWithParam<CSaveYesNoMenu>);
    set(kLoadMenuId, &Make<CLoadMenu>);
    set(kLoadYesNoMenuId, &MakeWithParam<CLoadYesNoMenu>);
    set(kBrokenSaveMenuId, &Make<CBrokenSaveMenu>);
    set(kRecordMenuId, &MakeWithParam<CRecordMenu>);
    set(kAchievementMenuId, &MakeWithParam<CAchievementMenu>);
    set(kPersonalHistoryMenuId, &MakeWithParam<CPersonalHistoryMenu>);
    set(kLegacyMenuId, &MakeWithParam<CLegacyMenu>);
    set(kExplorerMenuId, &MakeWithParam<CExplorerMenu>);
    set(kStartQuestMenuId, &MakeWithParam<CStartQuestMenu>);
    set(kQuestResultMenuId, &MakeWithParam<CResultQuestMenu>);
    set(kEndQuestMenuId, &MakeWithParam<CEndQuestMenu>);
    set(kCancelQuestMenuId, &MakeWithParam<CCancelQuestMenu>);
    set(kQuestErrorMenuId, &MakeWithParam<CErrQuestMenu>);
    set(kSaveHtmlMenuId, &Make<CSaveHTMLMenu>);
    set(kMapLogMenuId, &MakeWithParam<CMapLogMenu>);
    set(kWorldMapMenuId, &MakeWithParam<CWorldMapMenu>);
    set(kRegionMapMenuId, &MakeWithParam<CRegionMapMenu>);
    set(kAreaMapMenuId, &MakeWithParam<CAreaMapMenu>);
    set(kOptionMenuId, &Make<COptionMenu>);
    set(kWarpMenuId, &MakeWithParam<CWarpMenu>);
    set(kNewWarpPointMenuId, &MakeWithParam<CNewWarpPointMenu>);
    set(kGetTacticsMenuId, &MakeWithParam<CGetTacticsMenu>);
    set(kGetEnemyInfoMenuId, &MakeWithParam<CGetEnemyInfoMenu>);
    set(kDemandItemMenuId, &MakeWithParam<CDemandItemMenu>);
    set(kLegendItemMenuId, &MakeWithParam<CLegendItemMenu>);
    set(kSelectEventMenuId, &MakeWithParam<CSelectEventMenu>);
    set(kGameExitMenuId, &Make<CGameExitMenu>);
    set(kOpeningExitMenuId, &Make<COPExitMenu>);
    set(kForgetMenuId, &Make<CForgetMenu>);
    set(kForgetYesNoMenuId, &MakeWithParam<CForgetYesNoMenu>);
    set(kGetOrderMenuId, &MakeWithParam<CGetOrderMenu>);
    set(kGetOrderSkillMenuId, &MakeWithParam<CGetOrderSkillMenu>);
    set(kOrderListMenuId, &MakeWithParam<COrderListMenu>);
    set(kOldBossMenuId, &Make<COldBossMenu>);
    set(kEndingSaveMenuId, &Make<CEndingSaveMenu>);
    // The help menus share one maker, which is why the signature carries the id: CreateHelpMenu
    // receives the id it was looked up by and can tell the menus apart. The loop includes both
    // ends and relies on the help ids being consecutive. An id of another menu placed between them
    // would have its maker overwritten here.
    for (int id = kComSkillHelpMenuId; id <= kOmittedHelpMenuId; ++id)
        set(id, &CreateHelpMenu);
    // Looks for gaps after all the set calls, so it has to stay last. If kMenuIdCount grows by one
    // and no maker is added, the new entry of given is still false, the throw is reached, and the
    // compiler rejects the initialiser.
    for (const bool made : given)
        if (!made) throw "a menu id has no maker";  // not a constant: the build fails
    // Only the makers leave the lambda; the marks exist just while compiling. As a constexpr
    // object the table is ready before any code runs, so even a static constructor elsewhere could
    // use it.
    return makers;
}();

}  // namespace

// The caller becomes the only owner of the menu. Nothing is linked into the menu chain here, so on
// a null result there is nothing to undo.
std::unique_ptr<CMenuData> CreateMenu(std::int32_t id, std::int32_t param) {
    // The test has to come before the cast below, which would turn -1 into a very large index. The
    // upper bound is exclusive: kMenuIdCount itself is already refused, and kMenuIdCount - 1 is
    // the last id served.
    if (id < 0 || id >= kMenuIdCount) return nullptr;
    // The entry needs no null test, because the build check above proved that each id has a maker.
    // The returned pointer can still be null when the maker found no memory, so callers have to
    // test it.
    return kMenuMakers[static_cast<std::size_t>(id)](id, param);
}

}  // namespace qm
