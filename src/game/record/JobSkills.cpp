#include "game/record/JobSkills.h"

#include <algorithm>

namespace qm {
namespace {

constexpr std::array kAutoSkillsRevealingEnemyStatus = {50, 96};
constexpr int kSkillRevealingEnemyStatus = 268;
constexpr int kOrderStateRevealingEnemyStatus = 52;
// A skill that reveals the enemy status once its job has learned it far enough.
constexpr int kRevealingJob = 2;
constexpr std::int32_t kRevealingJobSkill = 36;
constexpr int kRevealingJobSkillLevel = 2;

int LearnedLevel(const CNumber& level) { return static_cast<int>(level.Get()); }

bool RevealingJobSkillLearned(const CGameRecord& record) {
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[kRevealingJob].skills;
    const std::vector<CNumber>& levels = record.skillLevels[kRevealingJob];
    for (std::size_t k = 0; k < std::min(skills.size(), levels.size()); ++k)
        if (skills[k].skillId == kRevealingJobSkill && LearnedLevel(levels[k]) >= kRevealingJobSkillLevel) return true;
    return false;
}

}  // namespace

void MarkSkillSeen(CGameRecord& record, std::int32_t skillId, int level) {
    if (skillId < 1 || level < 1) return;
    if (skillId < kCommandSkillCount) {
        // (The statuses the skill inflicts or cures are marked with it once the
        // skill table exists.)
        record.skillsSeen[static_cast<std::size_t>(skillId)] = 1;
    } else if (skillId >= kFirstAutoSkillId && skillId < kFirstAutoSkillId + kAutoSkillCount) {
        record.autoSkillsSeen[static_cast<std::size_t>(skillId - kFirstAutoSkillId)] = 1;
    } else {
        return;
    }
    // After marking, so that the skill that reveals the view opens it at once.
    RefreshEnemyStatusMark(record);
}

void UpdateJobSkills(CGameRecord& record, int job) {
    const auto j = static_cast<std::size_t>(job);
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[j].skills;
    const std::vector<CNumber>& levels = record.skillLevels[j];
    for (std::size_t k = 0; k < std::min(skills.size(), levels.size()); ++k)
        MarkSkillSeen(record, skills[k].skillId, LearnedLevel(levels[k]));
}

void RefreshEnemyStatusMark(CGameRecord& record) {
    const auto seen = [&](int autoSkill) { return record.autoSkillsSeen[static_cast<std::size_t>(autoSkill)] != 0; };
    const bool revealed =
        std::ranges::any_of(kAutoSkillsRevealingEnemyStatus, seen) ||
        record.skillsSeen[kSkillRevealingEnemyStatus] != 0 ||
        record.orderStatus.states[kOrderStateRevealingEnemyStatus] != 0 ||
        (record.skillsSeen[kRevealingJobSkill] != 0 && RevealingJobSkillLearned(record));
    record.enemyStatusMark = revealed ? 1 : 0;
}

}  // namespace qm
