#pragma once
// The action list of a tactics rule, as a panel that fills a menu's list: a
// kind list beside it (skills, items and, once the first control command is
// obtained, control commands) chooses what the list offers, and the help of
// the highlighted row shows under the kinds. Skills are the class's learned
// command skills, each with its level; items the usable items obtained;
// controls the obtained ones, a jump to a row above or at the rule's own
// greyed. The tactics action menu and the macro action editor use it.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/ListWindow.h"
#include "windows/SubTextHelpWindow.h"
#include "windows/TacticsHelpWindow.h"

namespace qm {

class CActionChooser {
public:
    // The kinds of the kind list, by row.
    enum Kind : std::int32_t { kSkills = 0, kItems = 1, kControls = 2 };

    // The row that hands the choice to the free-space skill menu.
    static constexpr std::int32_t kFreeSpaceRowId = 65536;
    // Row data: a skill row's level is shown and becomes the rule's value; a
    // greyed row may not be chosen.
    static constexpr std::uint32_t kSkillLevelWord = 0x20000000;
    static constexpr std::uint32_t kGreyedWord = 0x10;
    static constexpr std::uint32_t kLevelBits = 0xf;
    static constexpr std::size_t kMaxRows = 128;

    // Opens `list` at (x, 20) and the kind list at (x - 350, 20), then fills.
    // `job` and `row` name the rule; `offerControls` offers the control kind
    // (once control 2000 is obtained); with `freeSpaceRow` the class of the
    // free-space skill offers only the row that opens its menu.
    void Setup(CListWindow& list, std::int32_t x, std::int32_t job, std::int32_t row, bool offerControls,
               bool freeSpaceRow);
    // The help windows' links and the kind list; a new kind refills.
    void Update(bool focus);
    void Fill();
    // The help of the list's highlighted row.
    void ShowHelp();
    void Draw();
    void Close();

    // The id and data word of the highlighted row (-1 and 0 for the empty row).
    std::int32_t SelectedId() const;
    std::uint32_t SelectedData() const;

    const CListWindow& kinds() const { return kinds_; }
    const std::vector<std::int32_t>& rowIds() const { return ids_; }
    const CComSkillHelpWindow& skillHelp() const { return skillHelp_; }
    const CItemHelpWindow& itemHelp() const { return itemHelp_; }
    const CTactCtrlHelpWindow& controlHelp() const { return controlHelp_; }

private:
    void FillSkills();
    void FillItems();
    void FillControls();
    void AddRow(CElement* element, std::int32_t id, std::uint32_t data);
    // Opens the help window of the kind under the kind list and closes the others.
    void ShowHelpWindow(CHelpWindow* shown);

    CListWindow kinds_;
    CComSkillHelpWindow skillHelp_;
    CItemHelpWindow itemHelp_;
    CTactCtrlHelpWindow controlHelp_;
    CListWindow* list_ = nullptr;
    std::int32_t x_ = 0;
    std::int32_t job_ = 0;
    std::int32_t row_ = 0;
    bool freeSpaceRow_ = false;
    std::vector<CElement*> rows_;
    std::vector<std::int32_t> ids_;
    std::vector<std::uint32_t> words_;
};

}  // namespace qm
