#pragma once
// The village farm: take crops into the consumable slots the party carries
// (40, 41), or raise production by making usable items (42). While the farm
// is open, the slots beyond the count in use give their items back to the
// stock so that they can be chosen; closing the farm puts them back.
#include <array>
#include <cstdint>

#include "game/record/GameRecord.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CFarmMenu final : public CMenuData {
public:
    static constexpr std::int32_t kRowCount = 2;

    // The parameter is not used.
    explicit CFarmMenu(std::int32_t param);
    // The emptied slots take their items back from the stock.
    ~CFarmMenu() override;

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& List() const { return list_; }
    // The slots emptied at opening: each one's item, 0 for none.
    const std::array<std::int32_t, kConsumableSlotCount>& SavedItems() const { return saved_; }

private:
    // Empties the slots beyond the count in use, when all their items fit into the stock.
    void EmptyUnusedSlots();

    CListWindow list_;
    std::int32_t slotsInUse_ = 0;
    std::array<std::int32_t, kConsumableSlotCount> saved_{};
};

}  // namespace qm
