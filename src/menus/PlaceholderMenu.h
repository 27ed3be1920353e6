#pragma once
// Stands in for a menu that is not built yet: a window with the menu's id.
#include <cstdint>

#include "ui/MenuData.h"

namespace qm {

class CPlaceholderMenu final : public CPlaneWindowMenu {
public:
    explicit CPlaceholderMenu(std::int32_t id);

    void Draw() override;

private:
    std::int32_t id_;
};

}  // namespace qm
