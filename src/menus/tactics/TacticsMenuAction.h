#pragma once
// The action of a tactics rule, chosen through the action chooser. The free-
// space class's row hands the choice to the free-space skill menu and closes
// this one.
#include <cstdint>

#include "menus/tactics/ActionChooser.h"
#include "menus/tactics/TacticsMenuList.h"

namespace qm {

class CTacticsMenuAction final : public CTacticsMenuList {
public:
    // The rule's word (class in bits 0..7, row in 8..15); any other is refused.
    explicit CTacticsMenuAction(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CActionChooser& chooser() const { return chooser_; }

    // The free-space menu's word for the rule: the free-space level L in bits
    // 16 and up, then the rule's word.
    static std::int32_t FreeSpaceParam(TacticsRuleRef rule, std::int32_t level);

private:
    void OnSelectionChanged() override;
    bool Decide() override;

    CActionChooser chooser_;
};

}  // namespace qm
