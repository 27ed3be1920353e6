#pragma once
// The check-box editors of a macro command's or a schedule's parameter: a
// panel of boxes, box i standing for bit i of the parameter. A click toggles
// a box; "決定" stores the boxes and closes, "元に戻す" brings back the stored
// value, and cancel also stores, so leaving keeps what was ticked. Only the
// boxes set up are shown and stored: the bits of the others are dropped.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "menus/macros/MacroParamTarget.h"
#include "ui/CheckBoxWindow.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"

namespace qm {

class CMacroPCCheckBoxMenu : public CMenuData {
public:
    static constexpr std::int32_t kDecideButton = 0, kRestoreButton = 1;
    static constexpr std::int32_t kFirstSelectAllButton = 2, kSecondSelectAllButton = 3;

    // A heading over a section of the panel, with a rule under it.
    struct Heading {
        const char* text;
        std::int32_t y, ruleY;
    };

    bool Update() override;
    void Draw() override;
    void OnNotify(std::int32_t code) override;
    void Close() override;

    bool IsOpen() const { return valid_; }
    const MacroParamTarget& target() const { return target_; }
    const CPlaneWindow& panel() const { return panel_; }
    std::int32_t BoxCount() const { return static_cast<std::int32_t>(boxes_.size()); }
    // Box `index`; a box not set up has no label.
    const CCheckBox& box(std::int32_t index) const { return *boxes_[static_cast<std::size_t>(index)]; }
    const CSelectElement& button(std::int32_t index) const { return buttons_[static_cast<std::size_t>(index)]; }

protected:
    // Decodes `word` for editor `menuId`; a word that names no parameter of
    // that editor's kind is refused (sound 11, closed at once).
    CMacroPCCheckBoxMenu(std::int32_t word, std::int32_t menuId);

    virtual std::int32_t GetBoxCount() const = 0;
    virtual std::int32_t GetButtonCount() const = 0;
    // One of the buttons after "決定" and "元に戻す" was clicked.
    virtual void OnButton(std::int32_t button) = 0;
    virtual std::span<const Heading> Headings() const = 0;

    // Every box, none set up yet; "決定" and "元に戻す" still to be placed.
    void Build();
    // The panel, set up to open at (x, y).
    void PlacePanel(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height);
    void SetUpBox(std::int32_t index, const char* label, std::int32_t x, std::int32_t y, std::int32_t width);
    // Gives button `index` its row and place; a button without a row is not shown.
    void SetUpButton(std::int32_t index, CElement* row, std::int32_t x, std::int32_t y, std::int32_t width);
    void PlaceButton(std::int32_t index, std::int32_t x, std::int32_t y, std::int32_t width);
    // The boxes from the stored parameter, and back.
    void LoadBoxes();
    void StoreBoxes();
    // "全て選択" over boxes first..last: any shown box of them unticked ticks
    // them all, else all are unticked.
    void SelectAll(std::int32_t first, std::int32_t last);

    MacroParamTarget target_;
    bool valid_ = false;

private:
    bool IsSetUp(const CCheckBox& box) const { return box.label != nullptr && box.flag != nullptr; }

    CPlaneWindow panel_;
    std::vector<std::unique_ptr<CCheckBox>> boxes_;
    std::vector<CSelectElement> buttons_;
};

// The members by roster slot and the classes a macro command or schedule
// acts on, and whether it skips those knocked out.
class CMacroPCCharacterMenu final : public CMacroPCCheckBoxMenu {
public:
    static constexpr std::int32_t kMemberBoxes = 5, kClassBoxes = 25;
    static constexpr std::int32_t kFirstClassBox = kMemberBoxes;
    static constexpr std::int32_t kSkipDownBox = kFirstClassBox + kClassBoxes;

    explicit CMacroPCCharacterMenu(std::int32_t word);

protected:
    std::int32_t GetBoxCount() const override { return kSkipDownBox + 1; }
    std::int32_t GetButtonCount() const override { return 4; }
    void OnButton(std::int32_t button) override;
    std::span<const Heading> Headings() const override;
};

// The statuses a schedule watches for, in the sections whose tactics the
// player knows: ailments, raised states and any special state.
class CMacroPCStatusMenu final : public CMacroPCCheckBoxMenu {
public:
    // Ailments 0..28 on boxes 0..28, raised states s on box s - 3, any
    // special state on box 61.
    static constexpr std::int32_t kLastBadBox = 28, kFirstGoodBox = 29, kLastGoodBox = 60;
    static constexpr std::int32_t kSpecialBox = 61;

    explicit CMacroPCStatusMenu(std::int32_t word);

protected:
    std::int32_t GetBoxCount() const override { return kSpecialBox + 1; }
    std::int32_t GetButtonCount() const override { return 4; }
    void OnButton(std::int32_t button) override;
    std::span<const Heading> Headings() const override;
};

}  // namespace qm
