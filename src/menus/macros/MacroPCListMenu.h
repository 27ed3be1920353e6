#pragma once
// The list editors of a macro command's or a schedule's parameter: one row
// is chosen and its id stored. The list follows the pointer, the wheel and the
// up and down keys; cancel leaves the parameter as it was; a decision stores
// and closes. Each editor reads and writes the record through its target, so
// what it stores shows in the window below when that gets the focus back.
#include <cstdint>
#include <vector>

#include "menus/macros/MacroParamTarget.h"
#include "menus/tactics/ActionChooser.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CMacroPCListInterface : public CMenuData {
public:
    bool Update() override;
    void Draw() override;
    void OnNotify(std::int32_t code) override;
    void Close() override;

    const CListWindow& list() const { return list_; }
    const MacroParamTarget& target() const { return target_; }

protected:
    // Decodes `word` for editor `menuId`; a word that names no parameter of
    // that editor's kind is refused (sound 11, closed at once).
    CMacroPCListInterface(std::int32_t word, std::int32_t menuId);

    // Stores the highlighted row: false when it cannot be stored.
    virtual bool Apply() = 0;
    // The highlight moved.
    virtual void OnSelectionChanged() {}
    // Moves the filled list beside its command: x 500, y 100 + 115 per
    // command, pulled up so that it ends 32 above the screen's bottom.
    void PlaceBesideFunction();

    MacroParamTarget target_;
    bool valid_ = false;
    CListWindow list_;
};

// One choice of the kind's rows (bookmarks, switches, zoom, times, ratios...).
class CMacroPCListMenu final : public CMacroPCListInterface {
public:
    static constexpr std::int32_t kListWidth = 240;

    explicit CMacroPCListMenu(std::int32_t word);

protected:
    bool Apply() override;

private:
    void FillList();

    std::vector<CElement*> elements_;
    std::vector<std::int32_t> offered_;
};

// One unlocked class. A new class drops the action chosen for the old one.
class CMacroPCCharacteSMenu final : public CMacroPCListInterface {
public:
    static constexpr std::int32_t kListWidth = 240, kShownRows = 20;

    explicit CMacroPCCharacteSMenu(std::int32_t word);

protected:
    bool Apply() override;

private:
    void FillList();

    std::vector<CElement*> jobs_;
    std::vector<std::int32_t> offered_;
};

// One action of the class held in the command's first parameter: a skill or
// an item, chosen as in the tactics; the row id + 1 is stored (0 is none).
class CMacroPCActionMenu final : public CMacroPCListInterface {
public:
    static constexpr std::int32_t kListX = 500;

    explicit CMacroPCActionMenu(std::int32_t word);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CActionChooser& chooser() const { return chooser_; }

protected:
    bool Apply() override;
    void OnSelectionChanged() override;

private:
    CActionChooser chooser_;
    bool chooserOpen_ = false;
};

}  // namespace qm
