#include "menus/MenuFactory.h"

#include <array>
#include <new>

#include "menus/GameExitMenu.h"
#include "menus/PlaceholderMenu.h"
#include "ui/MenuData.h"

namespace qm {

namespace {

using MenuMaker = CMenuData* (*)(std::int32_t id, std::int32_t param);

template <class Menu>
CMenuData* Make(std::int32_t, std::int32_t) {
    return new (std::nothrow) Menu();
}

CMenuData* MakePlaceholder(std::int32_t id, std::int32_t param) {
    return new (std::nothrow) CPlaceholderMenu(id, param);
}

// Every id has an entry; the menus not built yet stand in as placeholders.
constexpr std::array<MenuMaker, kMenuIdCount> kMenuMakers = [] {
    std::array<MenuMaker, kMenuIdCount> makers{};
    makers.fill(&MakePlaceholder);
    makers[kGameExitMenuId] = &Make<CGameExitMenu>;
    return makers;
}();

}  // namespace

CMenuData* CreateMenu(std::int32_t id, std::int32_t param) {
    if (id < 0 || id >= kMenuIdCount) return nullptr;
    return kMenuMakers[static_cast<std::size_t>(id)](id, param);
}

}  // namespace qm
