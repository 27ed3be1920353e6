#pragma once
// Stands in for a menu that is not built yet: a window with the menu's id.
#include <cstdint>

#include "ui/MenuData.h"

namespace qm {

class CPlaceholderMenu final : public CPlaneWindowMenu {
public:
    CPlaceholderMenu(std::int32_t id, std::int32_t param);

    void Draw() override;

    std::int32_t Id() const { return id_; }
    std::int32_t Param() const { return param_; }

private:
    std::int32_t id_;
    std::int32_t param_;  // what the menu was opened with
};

}  // namespace qm
