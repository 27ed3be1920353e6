#pragma once
// The smith's upgrades: the weapons and armour the company has had that can
// still rise a stage under the smith's level, each with the materials of its
// next stage; deciding a row that can rise now asks "アップグレードしますか？"
// with the item before and after. An upgrade raises the item id as a whole,
// so every copy held or worn rises and every member is worked out again.
#include <cstdint>
#include <optional>

#include "menus/smith/BuyItemMenu.h"
#include "menus/smith/BuyItemYesNoMenu.h"

namespace qm {

class CUpgradeMenu final : public CBuyItemMenu {
public:
    // Row bits that refuse a row: not possible now, or a known material short.
    static constexpr std::uint32_t kCannotUpgradeNow = 0x1000004;

    // The parameter is not used.
    explicit CUpgradeMenu(std::int32_t param);

    std::uint32_t GetRowWord(std::int32_t itemId) const override;

protected:
    void OnDecide() override;
    void UpdateHelp() override;
    bool Accepts(const CItemData& record) const override;
    std::int32_t GetStageFlags() const override { return kNextStageFlag; }
};

class CUpgradeYesNoMenu final : public CBuyItemYesNoMenu {
public:
    // `param` is the item to upgrade: one the upgrade list offers.
    explicit CUpgradeYesNoMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CItemHelpWindow& beforeHelp() const { return before_; }

protected:
    const char* QuestionText() const override { return "アップグレードしますか？"; }
    bool Execute() override;

private:
    CItemHelpWindow before_;
};

// The weapon or armour record of `itemId` that can rise a stage now or once
// its materials are in: had before, below its last stage, and its grade and
// stage together below the smith's level. Null otherwise.
const CUpgradeEquipmentData* OfferedUpgrade(std::int32_t itemId);

// The upgrade question's parameter: an item OfferedUpgrade names.
std::optional<std::int32_t> DecodeUpgradeItemParam(std::int32_t param);

}  // namespace qm
