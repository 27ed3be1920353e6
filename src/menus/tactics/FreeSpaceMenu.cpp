#include "menus/tactics/FreeSpaceMenu.h"

#include <algorithm>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/JobData.h"
#include "game/catalogue/TacticsData.h"
#include "game/macro/Macro.h"
#include "game/record/Expedition.h"
#include "game/record/GameRecord.h"
#include "menus/kit/MenuParameter.h"
#include "menus/kit/QuestionListMenu.h"
#include "menus/tactics/TacticsRules.h"
#include "platform/Input.h"

namespace qm {

namespace {

constexpr std::int32_t kSkillListX = 260, kSkillListY = 20, kSkillListWidth = 400;
constexpr std::int32_t kClassListX = 60, kClassListY = 20, kClassListWidth = 200;
constexpr std::int32_t kFreeSpaceShownRows = 22;
constexpr std::int32_t kFreeSpaceHelpX = 660, kFreeSpaceHelpY = 200;
// The wheel turns the class list only while the pointer is left of the skill list.
constexpr std::int32_t kClassWheelEdge = kSkillListX;

constexpr std::int32_t kFreeSpaceByte = 0xff;
constexpr std::uint32_t kLevelShown = 0x20000000;

}  // namespace

// A command skill has levels 1 to 3 (a class learns no further): the rows,
// the help and the rule all take the level held there. Level 0 is a
// free-space skill not learned at all: nothing to choose with.
std::optional<FreeSpaceParam> CFreeSpaceMenu::Decode(std::int32_t param) {
    FreeSpaceParam decoded{.job = param & kFreeSpaceByte, .row = (param >> 8) & kFreeSpaceByte, .level = param >> 16};
    if (decoded.job > kFreeSpaceSkillJob || decoded.row >= kTacticsSlotCount) return std::nullopt;
    if (decoded.level < 1) return std::nullopt;
    decoded.level = std::min(decoded.level, kSkillLevelCount);
    return decoded;
}

CFreeSpaceMenu::CFreeSpaceMenu(std::int32_t param) {
    const std::optional<FreeSpaceParam> decoded = Decode(param);
    if (!decoded) {
        RefuseMenuParameter(*this);
        return;
    }
    open_ = true;
    param_ = *decoded;
    skillList_.OpenWithPointers(kSkillListX, kSkillListY, kSkillListWidth, {}, {}, 0, kFreeSpaceShownRows, {}, false);
    skillList_.showSelection = 1;
    for (std::int32_t job = 0; job < kPlayerJobCount; ++job) {
        if (g_GameRecord.jobUnlocked[static_cast<std::size_t>(job)] == 0) continue;
        classJobs_.push_back(job);
        classRows_.push_back(&g_PlayerJobTable[static_cast<std::size_t>(job)]);
    }
    classList_.OpenWithPointers(kClassListX, kClassListY, kClassListWidth, std::span<CElement* const>(classRows_), {},
                                static_cast<std::int32_t>(classRows_.size()), kFreeSpaceShownRows, {}, false);
    classList_.showSelection = 1;
    skillHelp_.OpenAt(kFreeSpaceHelpX, kFreeSpaceHelpY, false, false);
    // The list opens on the class the class list shows first: the first
    // class need not be unlocked.
    FillForJob(classJobs_.empty() ? -1 : classJobs_.front());
}

// Every command skill of the class's list learned to level 3, in list order.
void CFreeSpaceMenu::FillForJob(std::int32_t job) {
    shownJob_ = job;
    skillRows_.clear();
    skillIds_.clear();
    if (IsPlayerJob(job)) {
        const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
        const std::vector<CNumber>& levels = g_GameRecord.skillLevels[static_cast<std::size_t>(job)];
        const std::size_t entries = std::min(skills.size(), levels.size());
        for (std::size_t k = 0; k < entries && skillIds_.size() < static_cast<std::size_t>(kMostSkillRows); ++k) {
            const std::int32_t skill = skills[k].skillId;
            // Auto skills (from 2048) are not listed, nor the ids between them
            // and the end of the command skills' table, which name no record.
            if (skill < 0 || skill >= kComSkillCount) continue;
            if (levels[k].Get() < kMasteredLevel) continue;
            skillIds_.push_back(skill);
            skillRows_.push_back(&g_ComSkillTable[static_cast<std::size_t>(skill)]);
        }
    }
    skillWords_.assign(skillRows_.size(), kLevelShown | static_cast<std::uint32_t>(param_.level));
    skillList_.SetRows(static_cast<std::int32_t>(skillRows_.size()), std::span<CElement* const>(skillRows_), {},
                       std::span<const std::uint32_t>(skillWords_));
    skillList_.SetSelection(0);
    ShowSelectedSkillHelp();
}

std::int32_t CFreeSpaceMenu::SelectedSkill() const {
    const std::int32_t row = skillList_.selection;
    return row >= 0 && static_cast<std::size_t>(row) < skillIds_.size() ? skillIds_[static_cast<std::size_t>(row)]
                                                                          : -1;
}

void CFreeSpaceMenu::ShowSelectedSkillHelp() { skillHelp_.SetEntry(SelectedSkill(), param_.level); }

// The skill list's input and decision come first, as in every tactics
// choice list; the class list refills the skills after them.
bool CFreeSpaceMenu::Update() {
    const bool focus = CMenuData::Update();
    if (!open_) return false;
    const bool active = focus && state == 0;
    const std::int32_t moved = skillList_.HandleInput(active, true, true, false);
    skillHelp_.UpdateLinks(active);
    const bool wheel = g_Input->mouseX < kClassWheelEdge;
    const std::int32_t classMoved = classList_.HandleInput(active, false, wheel, true);
    if (!active) return false;
    if (CloseOnCancel(*this)) return true;
    if (moved >= 0) ShowSelectedSkillHelp();
    if (skillList_.active != 0 && skillList_.GetDecidedRow(true, CListWindow::kTightRowAreaBottomInset) >= 0) {
        Decide();
        PlayMenuSound(kSoundDecide);
        Close();
        return true;
    }
    if (classMoved >= 0 && static_cast<std::size_t>(classMoved) < classJobs_.size())
        FillForJob(classJobs_[static_cast<std::size_t>(classMoved)]);
    return true;
}

// The empty list's row chooses no skill (-1).
void CFreeSpaceMenu::Decide() {
    const std::int32_t skill = SelectedSkill();
    if (param_.job == kFreeSpaceSkillJob) {
        g_GameRecord.chosenAttackSkill = skill;
        return;
    }
    TacticsSlot& rule = g_GameRecord.jobTactics[static_cast<std::size_t>(param_.job)].slots[static_cast<std::size_t>(param_.row)];
    rule.action = skill;
    rule.value = param_.level;
    FixTarget(rule);
    MarkClassMembers(param_.job);
}

void CFreeSpaceMenu::Draw() {
    if (!open_) return;
    skillList_.Draw(0);
    classList_.Draw(0);
    skillHelp_.Draw(0);
}

void CFreeSpaceMenu::OnNotify(std::int32_t code) {
    if (code == kNotifyTacticsChanged) Close();
}

void CFreeSpaceMenu::Close() {
    if (open_) {
        skillHelp_.Close();
        classList_.Close();
        skillList_.Close();
    }
    CMenuData::Close();
}

}  // namespace qm
