#pragma once
// The target of a tactics rule: the four targets, those the rule's condition
// or skill forbids greyed and refused.
#include <array>
#include <cstdint>

#include "menus/tactics/TacticsMenuList.h"

namespace qm {

class CTacticsMenuTarget final : public CTacticsMenuList {
public:
    // The rule's word (class in bits 0..7, row in 8..15); any other is refused.
    explicit CTacticsMenuTarget(std::int32_t param);

private:
    bool Decide() override;

    std::array<std::uint32_t, 4> rowWords_{};
};

}  // namespace qm
