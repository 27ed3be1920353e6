#pragma once
// The condition of a tactics rule: the obtained conditions of the category
// chosen beside them (only categories that hold one are listed), with the
// highlighted condition's help. The generic enemy condition, or the category
// of enemies, starts the enemy pick on the world and region maps, which
// write the enemy's own condition; this menu stays open meanwhile.
#include <cstdint>
#include <vector>

#include "menus/tactics/TacticsMenuList.h"
#include "windows/TacticsHelpWindow.h"

namespace qm {

class CTacticsMenuTactics final : public CTacticsMenuList {
public:
    // The rule's word (class in bits 0..7, row in 8..15); any other is refused.
    explicit CTacticsMenuTactics(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& categories() const { return categories_; }
    const CTacticsHelpWindow& help() const { return help_; }
    // The condition ids of the list's rows.
    const std::vector<std::int32_t>& conditionIds() const { return conditionIds_; }

    // The parameter of the world and region maps' enemy pick, before the
    // region is added.
    static std::int32_t EnemyPickParam(TacticsRuleRef rule);

private:
    void OnSelectionChanged() override;
    bool Decide() override;

    void FillFromCategory(std::int32_t category);
    void ChooseCategory();
    void StartEnemyPick();

    CTacticsHelpWindow help_;
    CListWindow categories_;
    std::vector<CElement*> categoryRows_;
    std::vector<CElement*> conditionRows_;
    std::vector<std::int32_t> conditionIds_;
    std::int32_t shownCategory_ = 0;  // the category the conditions come from
};

}  // namespace qm
