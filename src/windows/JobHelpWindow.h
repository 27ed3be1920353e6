#pragma once
// The help window of a class: its name, CP, figure and the equipment kinds
// it wears above the entry's text; beside them the figures a member of the
// class would have at a level; on request, the skills the class has learnt.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/character/PlayerCharacter.h"
#include "ui/HelpWindow.h"
#include "windows/CharaSprite.h"
#include "windows/StatCompareTable.h"

namespace qm {

class CElement;

class CJobHelpWindow final : public CHelpWindow {
public:
    static constexpr int kEquipmentKinds = 20;

    CJobHelpWindow();

    // Class `job` at `level`; a level below 1 takes the village's level.
    void SetEntry(std::int32_t job, std::int32_t level) override;
    void Draw(Colour frameColour) override;
    Size GetDefaultSize() const override { return {630, showSkillLists != 0 ? 720 : 490}; }
    Point GetTextOrigin() const override { return {0, 220}; }
    bool HasTitle() const override { return false; }
    bool HasDetailLink() const override { return false; }

    std::int32_t job = -1;
    std::uint8_t showSkillLists = 0;
    std::unique_ptr<CPlayerCharacter> preview;
    CStatCompareTable figures;
    CCharaSprite sprite;
    std::vector<CElement*> commandSkills;  // learnt, in the class's list order
    std::vector<CElement*> autoSkills;
    std::vector<int> equipmentIcons;  // the kinds the class wears, by kind number
};

}  // namespace qm
