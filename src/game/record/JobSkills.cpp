/*
 * Handles the learning and forgetting of job skills and what follows from them in the record.
 * Learning raises one level, carries it into the tactics that use the skill, marks the skill and
 * its statuses as seen, and recomputes the party. Forgetting first works out every new level and
 * the total refund, and changes the record only when asked to apply them. Esoteric skills go
 * through the same learning step, but use up an item in place of CP. The levels in the record and
 * the job table's skill list are matched by index throughout.
 */
#include "game/record/JobSkills.h"

#include <algorithm>
#include <limits>

#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemIds.h"
#include "game/record/EquipmentReturn.h"
#include "game/record/Expedition.h"
#include "game/record/Stock.h"
#include "game/record/VillageLevel.h"
#include "ui/MenuData.h"
#include "ui/MenuIds.h"

namespace qm {
namespace {

// Counted from kFirstAutoSkillId, as autoSkillsSeen is indexed, and not full skill ids like
// kSkillLevelAutoSkill below.
constexpr std::array kAutoSkillsRevealingEnemyStatus = {50, 96};
constexpr int kSkillRevealingEnemyStatus = 268;
constexpr int kOrderStateRevealingEnemyStatus = 52;
// A skill that reveals the enemy status once its job has learned it far enough.
constexpr int kRevealingJob = 2;
constexpr std::int32_t kRevealingJobSkill = 36;
constexpr int kRevealingJobSkillLevel = 2;
// The auto skill that lets every skill of the job's tactics act at its level.
constexpr std::int32_t kSkillLevelAutoSkill = 2169;

// Effect kinds that name statuses: one status, or a mask of 32 from a base.
constexpr std::uint64_t kOneStatus = 0x4;
struct StatusMaskKind {
    std::uint64_t kind;
    int firstStatus;
};
// The second value is the status that bit 0 stands for: kind 0x400 with mask 0x5 names statuses 32
// and 34.
constexpr std::array<StatusMaskKind, 4> kStatusMaskKinds = {{{0x200, 0}, {0x400, 32}, {0x10000, 64}, {0x20, 0}}};

int LearnedLevel(const CNumber& level) { return static_cast<int>(level.Get()); }

bool RevealingJobSkillLearned(const CGameRecord& record) {
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[kRevealingJob].skills;
    const std::vector<CNumber>& levels = record.skillLevels[kRevealingJob];
    // Bounded by the shorter list, so that neither is read past its end should their lengths
    // differ.
    for (std::size_t k = 0; k < std::min(skills.size(), levels.size()); ++k)
        if (skills[k].skillId == kRevealingJobSkill && LearnedLevel(levels[k]) >= kRevealingJobSkillLevel) return true;
    return false;
}

void MarkStatusSeen(CGameRecord& record, std::int32_t status) {
    // A number outside the status table is dropped, so callers may pass on whatever an effect's
    // parameter or mask yields.
    if (status >= 0 && status < kStatusCount) record.statusesSeen[static_cast<std::size_t>(status)] = 1;
}

void MarkSkillStatusesSeen(CGameRecord& record, const CComSkillData& skill, int level) {
    if (skill.levelCount < 1) return;
    // A level above the skill's last one uses the last row: level 5 of a skill with 3 levels reads
    // row index 2. The level must be 1 or more, which MarkSkillSeen checks before it calls.
    const CComSkillLevel& row = skill.levels[static_cast<std::size_t>(std::min(level, skill.levelCount) - 1)];
    if (const EffectParams one = GetSkillEffectParams(row, kOneStatus); !one.empty()) MarkStatusSeen(record, one[0]);
    for (const StatusMaskKind& kind : kStatusMaskKinds) {
        const EffectParams params = GetSkillEffectParams(row, kind.kind);
        if (params.empty()) continue;
        // Taken as unsigned so that the top bit, which makes the parameter negative, is tested
        // like the others.
        const auto mask = static_cast<std::uint32_t>(params[0]);
        for (int bit = 0; bit < 32; ++bit)
            if ((mask >> bit) & 1u) MarkStatusSeen(record, kind.firstStatus + bit);
    }
}

std::span<CTacticsSet> BookmarkTactics(CGameRecord& record, int job) {
    // A view into the record and not a copy: changes made through it land in the job's own four
    // bookmarks.
    return std::span(record.bookmarkTactics).subspan(static_cast<std::size_t>(job * kBookmarksPerJob), kBookmarksPerJob);
}

// The tactics of the job that use the skill act at its new level.
void UpdateTacticsForSkill(CGameRecord& record, int job, std::int32_t skillId, int level) {
    const auto setLevel = [&](CTacticsSet& set) {
        for (TacticsSlot& slot : set.slots)
            if (slot.action == skillId) slot.value = level;
    };
    // A command skill's level goes only into the slots that use it, while kSkillLevelAutoSkill
    // sets the value for whole tactics sets. Other auto skills leave the tactics alone.
    if (skillId < kComSkillCount) {
        setLevel(record.jobTactics[static_cast<std::size_t>(job)]);
        for (CTacticsSet& set : BookmarkTactics(record, job)) setLevel(set);
    } else if (skillId == kSkillLevelAutoSkill) {
        record.jobTactics[static_cast<std::size_t>(job)].SetSkillValue(level);
        for (CTacticsSet& set : BookmarkTactics(record, job)) set.SetSkillValue(level);
    }
}

void RecomputeMembers(CGameRecord& record) {
    // Runs over every member in use, whatever the job, and then brings the consumable slot count
    // up to date.
    for (CPlayerCharacter& member : record.party)
        if (member.inUse) member.ComputeBaseParams(false);
    UpdateConsumableSlotCount(record);
}

// Levels that no CP was paid for. A negative cost, which marks a level the skill does not have, is
// not among them, so ForgetEntry walks on past it.
bool Unbought(std::int32_t cost) { return cost == 0 || cost >= kEsotericCost; }

struct Forgotten {
    int newLevel = 0;
    std::int32_t refund = 0;
};

// Walks the learned levels down to the first free or esoteric one, which is
// kept with everything below it; the levels above it give back their cost.
Forgotten ForgetEntry(const JobSkillEntry& skill, int learned) {
    Forgotten result;
    // With costs 0, 2, 3 (none esoteric) and three levels learned, levels 3 and 2 give back 3 + 2
    // = 5 and the free level 1 stays. If no free or esoteric level is met, the new level remains
    // 0.
    for (int level = std::min(learned, kSkillLevelCount); level >= 1; --level) {
        const std::int32_t cost = skill.levelCosts[static_cast<std::size_t>(level - 1)];
        if (Unbought(cost)) {
            result.newLevel = level;
            break;
        }
        // The test keeps a negative cost from being taken off the refund.
        if (cost > 0) result.refund += cost;
    }
    return result;
}

void ApplyForgetting(CGameRecord& record, int job, const std::vector<int>& newLevels, std::int32_t refund) {
    DefaultJobTactics(record, job);
    for (CTacticsSet& set : BookmarkTactics(record, job)) set.Reset();
    // Jobs are compared by address, so a member's playerJob has to point into g_PlayerJobTable
    // itself.
    for (CPlayerCharacter& member : record.party)
        if (member.inUse && member.playerJob == &g_PlayerJobTable[static_cast<std::size_t>(job)]) member.UnequipAll();
    for (int b = 0; b < kBookmarksPerJob; ++b)
        record.equipBookmarks[static_cast<std::size_t>(job * kBookmarksPerJob + b)].Clear();
    std::vector<CNumber>& levels = record.skillLevels[static_cast<std::size_t>(job)];
    for (std::size_t k = 0; k < newLevels.size(); ++k) levels[k].Set(newLevels[k]);
    CNumber& cp = record.village.cp[static_cast<std::size_t>(job)];
    // Added as doubles and held at the largest int, so a big refund cannot overflow the sum.
    cp.Set(std::min(cp.Get() + refund, double{std::numeric_limits<std::int32_t>::max()}));
    // Comes last, as the parameters have to reflect the removed equipment and the lowered levels.
    RecomputeMembers(record);
}

bool TeachEsotericSkill(CGameRecord& record, int job) {
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
    const std::vector<CNumber>& levels = record.skillLevels[static_cast<std::size_t>(job)];
    for (std::size_t k = 0; k < std::min(skills.size(), levels.size()); ++k) {
        // Looks for the first skill whose level 1 has an esoteric cost and is not learned yet;
        // later ones wait for another call.
        if (skills[k].levelCosts[0] < kEsotericCost || LearnedLevel(levels[k]) != 0) continue;
        // Taught without paying, since a cost of kEsotericCost or more marks the skill as esoteric
        // and the item takes the place of CP.
        LearnSkill(record, job, static_cast<int>(k), false);
        const std::int32_t item = kFirstEsotericItem + job;
        const std::int32_t held = static_cast<std::int32_t>(record.stock[static_cast<std::size_t>(item)].Get());
        // A forced call can arrive with none in stock, and the count must not drop below 0.
        if (held > 0) SetStockCount(record, item, held - 1);
        // The menu gets both numbers in one argument, the skill id above the low 16 bits and the
        // job in them: skill 300 of job 2 gives 300 * 65536 + 2 = 19660802.
        OpenMenu(&g_MenuRoot, kEsotericLearnMenuId, skills[k].skillId * 65536 + job);
        return true;
    }
    return false;
}

}  // namespace

// The job's tactics as at a new game: one slot using its first skill, unless
// that is an auto skill.
void DefaultJobTactics(CGameRecord& record, int job) {
    CTacticsSet& tactics = record.jobTactics[static_cast<std::size_t>(job)];
    tactics.Reset();
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
    if (!skills.empty() && skills.front().skillId < kFirstAutoSkillId)
        tactics.slots[0] = {.enabled = 1, .condition = 1, .target = 1, .action = skills.front().skillId, .value = 1};
}

// Raises the entry by one level and returns whether it did. Every refusal comes before the first
// change, so a false result leaves the record as it was.
bool LearnSkill(CGameRecord& record, int job, int entry, bool pay) {
    if (!IsPlayerJob(job)) return false;
    std::vector<CNumber>& levels = record.skillLevels[static_cast<std::size_t>(job)];
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
    if (entry < 0 || static_cast<std::size_t>(entry) >= std::min(levels.size(), skills.size())) return false;
    const JobSkillEntry& skill = skills[static_cast<std::size_t>(entry)];
    CNumber& level = levels[static_cast<std::size_t>(entry)];
    const int current = LearnedLevel(level);
    if (current >= kSkillLevelCount) return false;
    // The costs count from index 0, so the learned level is also the index of the next one's cost:
    // at level 2, levelCosts[2] is the price of level 3.
    const std::int32_t cost = skill.levelCosts[static_cast<std::size_t>(current)];
    if (cost < 0) return false;  // the skill has no such level
    if (pay) {
        CNumber& cp = record.village.cp[static_cast<std::size_t>(job)];
        if (cp.Get() < cost) return false;
        // CP of kUnlimitedCP or more is never spent.
        if (cp.Get() < kUnlimitedCP) cp.Set(cp.Get() - cost);
    }
    level.Set(current + 1);
    UpdateTacticsForSkill(record, job, skill.skillId, current + 1);
    MarkSkillSeen(record, skill.skillId, current + 1);
    RecomputeMembers(record);
    return true;
}

// The enemy-status mark is worked out before the skill is marked: a skill
// that reveals the view opens it with the next skill seen or the next load.
void MarkSkillSeen(CGameRecord& record, std::int32_t skillId, int level, std::int32_t force) {
    // Level 0 means not learned, so UpdateJobSkills can pass every entry of a job and only the
    // learned ones get marked.
    if (skillId < 1 || level < 1) return;
    if (skillId < kCommandSkillCount) {
        std::uint8_t& seen = record.skillsSeen[static_cast<std::size_t>(skillId)];
        // A force of 0 or more goes through the marking again for a skill already seen, which adds
        // the statuses named by the row of the given level.
        if (seen && force < 0) return;
        RefreshEnemyStatusMark(record);
        seen = 1;
        MarkSkillStatusesSeen(record, g_ComSkillTable[static_cast<std::size_t>(skillId)], level);
    } else if (skillId >= kFirstAutoSkillId && skillId < kFirstAutoSkillId + kAutoSkillCount) {
        std::uint8_t& seen = record.autoSkillsSeen[static_cast<std::size_t>(skillId - kFirstAutoSkillId)];
        // Auto skills have no statuses to mark here, so a repeat has nothing to add and force
        // plays no part.
        if (seen) return;
        RefreshEnemyStatusMark(record);
        seen = 1;
    }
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
    // Worked out afresh each time, so the mark can also go back to 0, for instance when the order
    // state ends. Having seen skill 36 is not enough: job 2 must hold it at level 2 or higher at
    // this moment, which forgetting can undo.
    const bool revealed =
        std::ranges::any_of(kAutoSkillsRevealingEnemyStatus, seen) ||
        record.skillsSeen[kSkillRevealingEnemyStatus] != 0 ||
        record.orderStatus.states[kOrderStateRevealingEnemyStatus] != 0 ||
        (record.skillsSeen[kRevealingJobSkill] != 0 && RevealingJobSkillLearned(record));
    record.enemyStatusMark = revealed ? 1 : 0;
}

// Teaches at most one skill a call, trying the jobs upward from firstJob. Force lifts the need for
// an item for firstJob alone; the job must still be unlocked.
bool CheckEsotericLearn(CGameRecord& record, int firstJob, bool force) {
    for (int job = std::max(firstJob, 0); job < kEsotericJobCount; ++job) {
        const std::int32_t item = kFirstEsotericItem + job;
        const bool considered = record.stock[static_cast<std::size_t>(item)].Get() >= 1 || (job == firstJob && force);
        // Teaching stands last because it changes the record and opens a menu, which may happen
        // only once the other conditions hold.
        if (considered && record.jobUnlocked[static_cast<std::size_t>(job)] && TeachEsotericSkill(record, job))
            return true;
    }
    return false;
}

bool JobEquipmentFitsStock(const CGameRecord& record, int job) {
    if (!IsPlayerJob(job)) return true;
    WornCounts returned;
    // The worn pieces of all members of the job are counted together before the test, because two
    // members wearing the same item both need room for it in the stock.
    for (const CPlayerCharacter& member : record.party)
        if (member.inUse && member.playerJob == &g_PlayerJobTable[static_cast<std::size_t>(job)])
            CountWorn(member, returned);
    return WornFitsInStock(record, returned);
}

// Returns the CP that forgetting gives back. Without apply it only reports that amount and changes
// nothing; with apply, 0 can also mean that the equipment did not fit and nothing was forgotten.
std::int32_t ForgetMember(CGameRecord& record, int job, bool apply) {
    if (!IsPlayerJob(job)) return 0;
    // Equipment that would not fit back would be lost to the count's top.
    if (apply && !JobEquipmentFitsStock(record, job)) return 0;
    const std::vector<JobSkillEntry>& skills = g_PlayerJobTable[static_cast<std::size_t>(job)].skills;
    const std::vector<CNumber>& levels = record.skillLevels[static_cast<std::size_t>(job)];
    std::vector<int> newLevels;
    std::int32_t refund = 0;
    for (std::size_t k = 0; k < std::min(skills.size(), levels.size()); ++k) {
        const Forgotten forgotten = ForgetEntry(skills[k], LearnedLevel(levels[k]));
        newLevels.push_back(forgotten.newLevel);
        refund += forgotten.refund;
    }
    // Applied only after the loop, when every new level and the whole refund are known from the
    // old levels.
    if (apply) ApplyForgetting(record, job, newLevels, refund);
    return refund;
}

}  // namespace qm
