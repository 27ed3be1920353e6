#pragma once
// The base of the menus that choose one piece of a tactics rule from a list:
// the list follows the pointer, the wheel and the up and down keys; cancel
// closes; Space or a click inside the rows chooses, and a choice the menu
// accepts plays the decide sound and closes it. A macro that changes tactics
// (notify code 2) closes it too, as the rule it was opened for may be gone.
#include <cstdint>

#include "menus/tactics/TacticsRules.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CTacticsMenuList : public CMenuData {
public:
    bool Update() override;
    void Draw() override;
    void OnNotify(std::int32_t code) override;
    void Close() override;

    const CListWindow& list() const { return list_; }
    TacticsRuleRef rule() const { return rule_; }

protected:
    // Refuses a parameter that names no rule (sound 11, closed at once);
    // false then, and the menu opens nothing.
    bool TakeRuleParam(std::int32_t param);

    // The highlight moved, or the list was filled anew.
    virtual void OnSelectionChanged() {}
    // The highlighted row was chosen: true to accept it.
    virtual bool Decide() { return true; }
    // Where the list's own layout starts; the free-space menu moves its own.
    virtual std::int32_t GetListEdge() const { return 0; }

    TacticsSlot& Rule() const { return RuleOf(rule_); }
    // The rule was written: its class's members re-read their tactics.
    void MarkRuleWritten() const { MarkClassMembers(rule_.job); }

    CListWindow list_;
    TacticsRuleRef rule_;
    bool valid_ = false;  // the parameter named a rule and the windows opened
};

// The choice lists open at y 20, 400 wide, 22 rows high.
inline constexpr std::int32_t kTacticsListY = 20;
inline constexpr std::int32_t kTacticsListWidth = 400;
inline constexpr std::int32_t kTacticsListRows = 22;

}  // namespace qm
