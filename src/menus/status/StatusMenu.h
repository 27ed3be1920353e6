#pragma once
// The status screens' common frame: one big window with three pages picked
// from a list at its top left ("基本能力", "耐性・AS", "状態・他"), the
// character's rules, the comparison table with both columns the same (so
// no change shows), its auto skills and its states, and the Prev and Next
// buttons that step to another character. A member and an enemy fill it in
// their own way; whatever the player clicks opens its help.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/ClickWindow.h"
#include "ui/HelpText.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/StatCompareTable.h"
#include "windows/TacticsWindow.h"

namespace qm {

class CBattleCharacter;
class CMapObj;
class CTacticsSet;

class CStatusMenu : public CMenuData {
public:
    static constexpr std::int32_t kPageCount = 3;
    enum Page : std::int32_t { kBasicPage = 0, kResistPage = 1, kStatePage = 2 };

    // The comparison table's places: the parameter rows at (x, y), `width`
    // wide; the element page's top and width; the state page's top and width.
    // All three share the left edge.
    static constexpr std::int32_t kTableLeft = 20;
    static constexpr std::int32_t kStatRowsTop = 390, kStatRowsWidth = 300;
    static constexpr std::int32_t kElementPageTop = 130, kElementPageWidth = 480;
    static constexpr std::int32_t kStatePageTop = 410, kStatePageWidth = 600;
    // The header's column in the main window's interior: right of the figure
    // (x 110 to 174 for a 32-pixel sprite), left of the rule rows, which
    // begin at screen x 382.
    static constexpr std::int32_t kHeaderLeft = 200, kHeaderRight = 364;

    bool Update() override;
    void Draw() override;
    void Close() override;

    // Steps to another character (-1, 0 or 1) and fills everything anew;
    // `key` says whose revealed rules the rule rows show.
    virtual void Show(std::int32_t step, std::int32_t key) = 0;

    std::int32_t page = kBasicPage;
    std::uint8_t stepButtonsShown = 0;
    CPlaneWindow main;
    CListWindow pageList;
    CListWindow autoSkillList;
    CListWindow stateList;
    CTacticsWindowSet rules;
    CClickWindow prevButton, nextButton;
    CStatCompareTable table;
    CHelpText description;

protected:
    // Opens the windows and shows the first character. A menu whose
    // parameter was refused opens nothing.
    void Open(bool layoutKeep, bool stepButtons, std::int32_t key);
    // The part every screen shares, after the screen's own: rules, table,
    // auto skills and states of the character.
    void ShowCommon(std::int32_t key);
    // The description text of page 2 from a help entry.
    void SetDescription(std::int32_t helpCode);

    virtual void DrawHeader() = 0;
    // The unit whose figure heads the screen; none draws no figure.
    virtual CMapObj* GetSpriteUnit() = 0;
    virtual void DrawBasicExtra() = 0;
    // The set that the action "【作戦 %d に変更】" with `number` switches the
    // rule rows to; none for a member's class.
    virtual CTacticsSet* GetTacticsSet(std::int32_t number) = 0;
    virtual CBattleCharacter* GetCharacter() = 0;
    // What the screen itself reads after the common input, with the focus.
    virtual void UpdateOwn() {}
    // The HP and MP of the character: hidden when the player does not know them.
    virtual bool AreVitalsKnown() { return true; }

    std::vector<CElement*> autoSkillRows_;
    std::vector<std::uint32_t> autoSkillData_;
    std::vector<CElement*> stateRows_;
    std::vector<std::uint32_t> stateData_;

private:
    void FillAutoSkills(const CBattleCharacter& character);
    void FillStates(const CBattleCharacter& character);
    void UpdateBasicPage(bool focus);
    void UpdateResistPage();
    void UpdateStatePage();
    void UpdateStepButtons(bool prevClicked, bool nextClicked);
    void DrawSprite();
    void DrawVitals();
    void DrawStepButton(CClickWindow& button, const char* label, bool arrowLeft);
};

// The hover highlight of the clickable rows the screens place themselves.
inline constexpr Colour kStatusRowHoverColour = 0x8080ffb0;

}  // namespace qm
