#pragma once
// The type of a macro's command, or of a schedule: the named types of the
// table in a list beside the command's window, the help of the highlighted
// one at its left. Choosing a type, even the one already set, clears both
// parameters, which only had a meaning for the type they were chosen for.
#include <cstdint>
#include <vector>

#include "ui/Element.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/MacroHelpWindow.h"

namespace qm {

class CMacroTypeChangeMenu : public CMenuData {
public:
    static constexpr std::int32_t kListX = 600, kListY = 60, kListWidth = 280;

    // `param`: the macro x 256 + the command (macro 0..9, command 0..5);
    // anything else is refused.
    explicit CMacroTypeChangeMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CListWindow& list() const { return list_; }
    const CMacroHelpWindow& help() const { return help_; }

protected:
    // What the parameter names: a macro's command, or a schedule.
    struct Target {
        std::int32_t owner = 0;
        std::int32_t function = 0;
        bool valid = false;
    };

    // A menu over a decoded target, refused when it is not valid; the caller
    // lays it out.
    explicit CMacroTypeChangeMenu(const Target& target);

    // Fills the list, moves it beside the command and opens the help.
    void Layout();
    // Opens the list over the named types, in table order.
    virtual void FillTypeList();
    // Sets the highlighted type and clears the parameters.
    virtual void ApplyType();
    // The help of the highlighted type.
    virtual void UpdateHelp();
    // The highlighted row's type, or -1.
    std::int32_t HighlightedType() const;
    // Opens the list over the named rows of a table.
    template <class Row, std::size_t N>
    void OpenOverNamedRows(const std::array<Row, N>& table);
    // Shows help entry `number` unless it is shown already.
    void ShowHelp(std::int32_t number);

    std::int32_t owner_ = 0;     // the macro, or the schedule
    std::int32_t function_ = 0;  // the command of the macro; 0 for a schedule
    bool valid_ = false;
    CListWindow list_;
    CMacroHelpWindow help_;
    std::vector<CElement*> rows_;
    std::int32_t helpShown_ = kNoHelpShown;

private:
    static constexpr std::int32_t kNoHelpShown = -2;
};

// The type of a schedule: the same list and help, over the schedule types.
class CScheduleTypeChangeMenu final : public CMacroTypeChangeMenu {
public:
    // `param`: the schedule, 0..7; anything else is refused.
    explicit CScheduleTypeChangeMenu(std::int32_t param);

    // The schedules changed under the menu: it closes.
    void OnNotify(std::int32_t code) override;

protected:
    void FillTypeList() override;
    void ApplyType() override;
    void UpdateHelp() override;
};

}  // namespace qm
