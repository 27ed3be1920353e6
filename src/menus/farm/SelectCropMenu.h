#pragma once
// The crop for one consumable slot: the usable items any class may carry,
// under the row that empties the slot.
#include <cstdint>

#include "menus/items/AllItemMenu.h"

namespace qm {

class CSelectCropMenu final : public CAllItemMenu {
public:
    // The slot number; a slot outside those in use is refused: sound 11, and
    // the menu closes at once.
    explicit CSelectCropMenu(std::int32_t param);

    bool Update() override;

    std::int32_t slot() const { return slot_; }

protected:
    // The slot takes the item from the stock and gives back the one it held.
    void OnDecide() override;

private:
    // The one check of the parameter.
    bool DecodeParam(std::int32_t param);

    std::int32_t slot_ = -1;
};

}  // namespace qm
