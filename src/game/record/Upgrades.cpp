/*
 * Pays for equipment steps out of the stock and reads two levels from the record. UpgradeEquipment
 * calls GetUpgradeLevel, which finds the recipe of the item's next step and hands it to
 * ConsumeMaterials; the result code comes back the same way, and only a positive one raises the
 * step. Materials are checked with GetStoredCount, so those still in the spoils bag pay for
 * nothing. The mine and production levels are plain reads that change nothing.
 */
#include "game/record/Upgrades.h"

#include <algorithm>

#include "game/catalogue/CatalogueTables.h"
#include "game/record/Stock.h"

namespace qm {
namespace {

constexpr int kMineExtensionOrderState = 54;
constexpr int kExtendedMineLevel = 5;
constexpr int kFirstMineLevelExtended = kHighestMineLevel;
constexpr int kProductionJob = 3;
constexpr std::int32_t kProductionSkill = kFirstAutoSkillId + 17;  // 2065

// A short material that was obtained before only lowers the result and the search goes on, because
// a later one that was never obtained outranks it and ends the search with -1.
int CheckMaterials(const CGameRecord& record, std::span<const ItemAmount> materials) {
    int result = kMaterialsHeld;
    for (const ItemAmount& material : materials) {
        if (GetStoredCount(record, material.itemId) >= material.count) continue;
        const bool known = IsItemId(material.itemId) && record.obtainedFlags[static_cast<std::size_t>(material.itemId)] != 0;
        if (!known) return kMaterialsShortUnknown;
        result = kMaterialsShortKnown;
    }
    return result;
}

// The weapon or armour record of the id, null for anything else.
const CUpgradeEquipmentData* UpgradableRecord(std::int32_t itemId) {
    if (itemId >= 0 && itemId < kFirstArmorId) return &g_WeaponTable[static_cast<std::size_t>(itemId)];
    if (itemId >= kFirstArmorId && itemId < kUpgradableItemCount)
        return &g_ArmorTable[static_cast<std::size_t>(itemId - kFirstArmorId)];
    return nullptr;
}

// The recipe of the item's next step, null at the last step.
const std::vector<ItemAmount>* NextStepRecipe(const CUpgradeEquipmentData& item) {
    // Stages count from 0: with 3 stages, a current stage of 1 leads to stage 2, while stage 2
    // gives next = 3 and so no recipe.
    const auto next = static_cast<std::size_t>(item.CurrentStage() + 1);
    return next < item.stages.size() ? &item.stages[next].recipe : nullptr;
}

}  // namespace

int ConsumeMaterials(CGameRecord& record, bool take, std::span<const ItemAmount> materials) {
    const int found = CheckMaterials(record, materials);
    // The whole list is checked before anything is subtracted, so a short list is never partly
    // paid.
    if (!take || found != kMaterialsHeld) return found;
    for (const ItemAmount& material : materials) {
        // An entry asking for 0 passes the check whatever its id, so the id must be tested before
        // it indexes the stock.
        if (!IsItemId(material.itemId) || material.count <= 0) continue;
        CNumber& stock = record.stock[static_cast<std::size_t>(material.itemId)];
        stock.Set(stock.Get() - material.count);
    }
    return kMaterialsHeld;
}

int GetUpgradeLevel(CGameRecord& record, std::int32_t itemId, bool take) {
    const CUpgradeEquipmentData* item = UpgradableRecord(itemId);
    const std::vector<ItemAmount>* recipe = item != nullptr ? NextStepRecipe(*item) : nullptr;
    // This -1 has the same value as kMaterialsShortUnknown, so the result alone does not tell the
    // two cases apart.
    if (recipe == nullptr) return -1;
    return ConsumeMaterials(record, take, *recipe);
}

int LastUpgradeStep(std::int32_t itemId) {
    const CUpgradeEquipmentData* item = UpgradableRecord(itemId);
    return item == nullptr || item->stages.empty() ? 0 : static_cast<int>(item->stages.size()) - 1;
}

bool UpgradeEquipment(CGameRecord& record, std::int32_t itemId) {
    // A positive result also proves that the id lies in the weapon or armour table and that a next
    // step exists, which the writes below rely on.
    const bool rose = GetUpgradeLevel(record, itemId, true) > 0;
    if (rose) {
        CNumber& step = record.upgradeLevels[static_cast<std::size_t>(itemId)];
        step.Set(step.Get() + 1);
        record.newItemMarks[static_cast<std::size_t>(itemId)] = 1;
    }
    for (CPlayerCharacter& member : record.party) member.ComputeBaseParams(false);
    return rose;
}

int GetMineLevel(const CGameRecord& record) {
    const double level = record.mineLevel.Get();
    const bool extended =
        record.orderStatus.IsOn(kMineExtensionOrderState) || record.orderStatus.IsOn(OrderState::kLegend);
    // At mine level 4 with either order state on the answer is 5; at level 3 it stays 3 even then.
    if (level >= kFirstMineLevelExtended && extended) return kExtendedMineLevel;
    return static_cast<int>(level);
}

int GetProduceSkillLevel(const CGameRecord& record) {
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[kProductionJob].skills;
    const std::vector<CNumber>& levels = record.skillLevels[kProductionJob];
    const auto entry = std::ranges::find(skills, kProductionSkill, &JobSkillEntry::skillId);
    // Levels are stored in the same order as the job's skill list. The list of levels may be
    // shorter, so the index is checked against it as well.
    const auto index = static_cast<std::size_t>(entry - skills.begin());
    if (entry == skills.end() || index >= levels.size()) return 0;
    return static_cast<int>(levels[index].Get());
}

}  // namespace qm
