#pragma once
// The medal list: the classes with their highest medal, and for the chosen
// class its three grades with the medals held, the medal skill each grade
// teaches, what it does and a box that switches its effect off; below, what
// all the medal skills switched on give the company together.
#include <array>
#include <cstddef>
#include <cstdint>

#include "menus/church/JobSelectBaseMenu.h"
#include "ui/CheckBoxWindow.h"
#include "ui/HelpText.h"
#include "ui/ListWindow.h"
#include "windows/CharaSprite.h"

namespace qm {

class COrderListMenu final : public CJobSelectBaseMenu {
public:
    static constexpr std::int32_t kGrades = 3;

    explicit COrderListMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    void Close() override;

    const CPlaneWindow& gradeWindow() const { return gradeWindow_; }
    const CPlaneWindow& effectsWindow() const { return effectsWindow_; }
    // The grade row's skill, or null while the grade is not learned.
    const CElement* GradeSkill(std::int32_t gradeIndex) const {
        return gradeRows_[static_cast<std::size_t>(gradeIndex)].element;
    }
    const CHelpText& effectsText() const { return effectsText_; }
    const CSelectElement& gradeRow(std::size_t gradeIndex) const { return gradeRows_[gradeIndex]; }
    const CPointerCheckBox& disableBox(std::size_t gradeIndex) const { return disableBoxes_[gradeIndex]; }
    const CSelectElement& button(std::size_t k) const { return buttons_[k]; }

protected:
    void SetCurrentJob() override;

private:
    // Every party member's parameters follow the switched medal skills.
    void ApplySwitches();
    void RebuildEffects();
    void DrawGradeRows() const;

    CPlaneWindow gradeWindow_;
    CPlaneWindow effectsWindow_;
    CCharaSprite sprite_;
    std::array<CSelectElement, kGrades> gradeRows_;
    std::array<CPointerCheckBox, kGrades> disableBoxes_;
    std::array<CHelpText, kGrades> gradeEffects_;
    std::array<CSelectElement, 2> buttons_;
    CHelpText effectsText_;
};

}  // namespace qm
