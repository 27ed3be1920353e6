#pragma once
// The farm's production list: the usable items the farm can grow at its
// production level, each with its materials; a row that can be made now asks
// whether to make it, as the smith's list does. The party's gear does not
// matter to a crop, so there is no comparison beside the list.
#include <cstdint>

#include "menus/smith/BuyItemMenu.h"

namespace qm {

class CProduceUpMenu final : public CBuyItemMenu {
public:
    // The parameter is not used.
    explicit CProduceUpMenu(std::int32_t param);

    std::int32_t productionLevel() const { return productionLevel_; }

protected:
    // A usable item, not the weapon-skill placeholder, within the production level.
    bool Accepts(const CItemData& record) const override;

private:
    // Read before the list is built: Accepts needs it.
    std::int32_t productionLevel_ = 0;
};

}  // namespace qm
