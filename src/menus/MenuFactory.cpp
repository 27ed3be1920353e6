#include "menus/MenuFactory.h"

#include <array>
#include <memory>
#include <new>

#include "menus/equipment/EquipBookmarkMenu.h"
#include "menus/equipment/EquipMenu.h"
#include "menus/equipment/SelectEquipMenu.h"
#include "menus/field/ForceDeathMenu.h"
#include "menus/field/StartMenu.h"
#include "menus/GameExitMenu.h"
#include "menus/items/AllItemMenu.h"
#include "menus/items/ItemSortMenu.h"
#include "menus/OpeningExitMenu.h"
#include "menus/options/OptionMenu.h"
#include "menus/PlaceholderMenu.h"
#include "menus/results/ReturnTownMenu.h"
#include "menus/results/WipeOutNotices.h"
#include "menus/save/SaveMenu.h"
#include "menus/status/EnemyStatusMenu.h"
#include "menus/status/PlayerStatusMenu.h"
#include "menus/tactics/FreeSpaceMenu.h"
#include "menus/tactics/TacticsBookmarkMenu.h"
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

std::unique_ptr<CMenuData> MakePlaceholder(std::int32_t id, std::int32_t param) {
    return std::unique_ptr<CMenuData>(new (std::nothrow) CPlaceholderMenu(id, param));
}

// Every id has an entry; the menus not built yet stand in as placeholders.
constexpr std::array<MenuMaker, kMenuIdCount> kMenuMakers = [] {
    std::array<MenuMaker, kMenuIdCount> makers{};
    makers.fill(&MakePlaceholder);
    makers[kStartMenuId] = &Make<CStartMenu>;
    makers[kReturnToTownMenuId] = &Make<CReturnTownMenu>;
    makers[kAllDeadMenuId] = &Make<CAllDeathMenu>;
    makers[kAllRetireMenuId] = &Make<CAllRetireMenu>;
    makers[kTacticsBookmarkMenuId] = &MakeWithParam<CTacticsBookmarkMenu>;
    makers[kFreeSpaceMenuId] = &MakeWithParam<CFreeSpaceMenu>;
    makers[kForceDeathMenuId] = &Make<CForceDeathMenu>;
    makers[kAllItemsMenuId] = &Make<CAllItemMenu>;
    makers[kEquipMenuId] = &MakeWithParam<CEquipMenu>;
    makers[kSelectEquipmentMenuId] = &MakeWithParam<CSelectEquipMenu>;
    makers[kEquipBookmarkMenuId] = &MakeWithParam<CEquipBookmarkMenu>;
    makers[kItemSortMenuId] = &MakeWithParam<CItemSortMenu>;
    makers[kPlayerStatusMenuId] = &MakeWithParam<CPlayerStatusMenu>;
    makers[kEnemyStatusMenuId] = &MakeWithParam<CEnemyStatusMenu>;
    makers[kSaveMenuId] = &Make<CSaveMenu>;
    makers[kSaveYesNoMenuId] = &MakeWithParam<CSaveYesNoMenu>;
    makers[kLoadMenuId] = &Make<CLoadMenu>;
    makers[kLoadYesNoMenuId] = &MakeWithParam<CLoadYesNoMenu>;
    makers[kBrokenSaveMenuId] = &Make<CBrokenSaveMenu>;
    makers[kOptionMenuId] = &Make<COptionMenu>;
    makers[kGameExitMenuId] = &Make<CGameExitMenu>;
    makers[kOpeningExitMenuId] = &Make<COPExitMenu>;
    makers[kEndingSaveMenuId] = &Make<CEndingSaveMenu>;
    for (int id = kComSkillHelpMenuId; id <= kOmittedHelpMenuId; ++id)
        makers[static_cast<std::size_t>(id)] = &CreateHelpMenu;
    return makers;
}();

}  // namespace

std::unique_ptr<CMenuData> CreateMenu(std::int32_t id, std::int32_t param) {
    if (id < 0 || id >= kMenuIdCount) return nullptr;
    return kMenuMakers[static_cast<std::size_t>(id)](id, param);
}

}  // namespace qm
