#include "menus/farm/ProduceUpMenu.h"

#include "game/catalogue/ItemData.h"
#include "game/record/GameRecord.h"
#include "game/record/Upgrades.h"

namespace qm {

namespace {

constexpr std::uint32_t kUsableItemKinds = 0x100000;
// The first usable item stands for a unit's weapon skill in the tactics
// lists: nothing the farm can grow.
constexpr std::int32_t kWeaponSkillPlaceholder = 572;

}  // namespace

CProduceUpMenu::CProduceUpMenu(std::int32_t) : CBuyItemMenu(DeferSetup{}) {
    productionLevel_ = GetProduceSkillLevel(g_GameRecord);
    InstallShop(ItemListSetup{
        .kindMask = kUsableItemKinds,
        .jobMask = 0,  // only the items without a class restriction
        .sortList = -1,
    });
    compare_.active = 0;
    compare_.frame = 0;
}

bool CProduceUpMenu::Accepts(const CItemData& record) const {
    if (record.id == kWeaponSkillPlaceholder) return false;
    const auto* usable = dynamic_cast<const CUseItemData*>(&record);
    return usable != nullptr && usable->baseLevel <= productionLevel_;
}

}  // namespace qm
