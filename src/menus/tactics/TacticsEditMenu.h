#pragma once
// The tactics editor: the sixteen rules of the current member's class, one
// row each, with the member chosen on the party tab bar. A row's condition,
// target and action open their choice menus; its number picks the row up to
// move it, or, dropped on its own place, switches the rule on or off. The
// help of the piece under the pointer slides in from the right. While the
// member may not change tactics (a timed status), a countdown shows and
// nothing can be edited.
#include <cstdint>

#include "ui/MenuData.h"
#include "windows/PartyTabBar.h"
#include "windows/SubTextHelpWindow.h"
#include "windows/TacticsHelpWindow.h"
#include "windows/TacticsWindow.h"

namespace qm {

class CPlayerCharacter;

class CTacticsMenu final : public CMenuData {
public:
    // `startSlot`: the party slot from which the first member present is looked for.
    explicit CTacticsMenu(std::int32_t startSlot);

    bool Update() override;
    void Draw() override;
    // A choice menu above has written into the rules: the rows show them again.
    void OnFocus() override;
    // After a macro changed tactics (code 2): as on the focus.
    void OnNotify(std::int32_t code) override;
    void Close() override;

    // The seconds until the current member may change tactics again; above 0
    // the rules are locked.
    std::int32_t LockSeconds() const;

    const CPartyTabBar& tabBar() const { return tabBar_; }
    const CMoveableTacticsWindowSet& rows() const { return rows_; }
    const CItemHelpWindow& itemHelp() const { return itemHelp_; }
    const CComSkillHelpWindow& skillHelp() const { return skillHelp_; }
    const CTacticsHelpWindow& tacticsHelp() const { return tacticsHelp_; }
    std::int32_t classNumber() const { return classNumber_; }

private:
    CPlayerCharacter* Member() const;
    // Binds the rows to the current member's class set; no class, no rows.
    void BindRules();
    // The help of the piece under the pointer (`code` row x 16 + piece).
    void ShowPieceHelp(std::int32_t code);
    void ParkHelpWindows();
    // A click on a condition, target or action piece opens its choice menu.
    void OpenPieceMenu();

    std::int32_t classNumber_ = -1;
    CMoveableTacticsWindowSet rows_;
    CPartyTabBar tabBar_;
    CItemHelpWindow itemHelp_;
    CComSkillHelpWindow skillHelp_;
    CTacticsHelpWindow tacticsHelp_;
};

}  // namespace qm
