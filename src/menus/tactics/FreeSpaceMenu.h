#pragma once
// The free-space skill choice: any mastered command skill (learned to level 3)
// of any unlocked class. Opened from the tactics action list it becomes the
// action of a rule, at the free-space level; opened from the equipment screen
// (class 32) it becomes the record's free-space skill. The class list on the
// left picks whose skills are listed; the skill list decides.
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "windows/SubTextHelpWindow.h"

namespace qm {

// The parameter word: class in bits 0..7 (32 for the free-space skill), rule
// row in 8..15, the free-space level from bit 16.
struct FreeSpaceParam {
    std::int32_t job = 0;
    std::int32_t row = 0;
    std::int32_t level = 0;
};

class CFreeSpaceMenu final : public CMenuData {
public:
    // The class number that stands for the record's free-space skill.
    static constexpr std::int32_t kFreeSpaceSkillJob = 32;
    static constexpr std::int32_t kMostSkillRows = 129;
    // The level a skill must be learned to.
    static constexpr double kMasteredLevel = 3;

    // A class 0..32, a rule row 0..15 and a level from 1, held at 3 (the
    // most a skill has); anything else is refused.
    static std::optional<FreeSpaceParam> Decode(std::int32_t param);

    explicit CFreeSpaceMenu(std::int32_t param);

    bool Update() override;
    void Draw() override;
    // A macro that changed tactics closes it, as every tactics choice list:
    // the set its rule belonged to has been replaced.
    void OnNotify(std::int32_t code) override;
    void Close() override;

    const FreeSpaceParam& param() const { return param_; }
    const CListWindow& skillList() const { return skillList_; }
    const CListWindow& classList() const { return classList_; }
    const CComSkillHelpWindow& skillHelp() const { return skillHelp_; }
    // The class whose skills are listed, -1 with no class unlocked.
    std::int32_t shownJob() const { return shownJob_; }
    const std::vector<std::int32_t>& skillIds() const { return skillIds_; }

private:
    void FillForJob(std::int32_t job);
    void ShowSelectedSkillHelp();
    // The highlighted skill id, -1 on the empty list's row.
    std::int32_t SelectedSkill() const;
    void Decide();

    bool open_ = false;
    FreeSpaceParam param_;
    std::int32_t shownJob_ = -1;
    CListWindow skillList_;
    CListWindow classList_;
    CComSkillHelpWindow skillHelp_;
    std::vector<CElement*> skillRows_;
    std::vector<std::uint32_t> skillWords_;
    std::vector<std::int32_t> skillIds_;
    std::vector<CElement*> classRows_;
    std::vector<std::int32_t> classJobs_;
};

}  // namespace qm
