#include "game/record/AchievementEvents.h"

#include <algorithm>
#include <limits>
#include <string>

#include "game/record/MapLinks.h"
#include "game/record/VillageLevel.h"
#include "ui/InformationWindow.h"

namespace qm {

namespace {

AchievementFieldLinks g_AchievementFieldLinks;

// Event values keep their low 24 bits in the trigger key.
constexpr std::int32_t kLargestEventValue = 0xffffff;

bool TutorialRunning() {
    return g_AchievementFieldLinks.tutorialRunning != nullptr && g_AchievementFieldLinks.tutorialRunning();
}

// A total past what the key can hold has passed every threshold: it is kept
// at the largest value rather than wrapping round to a small one.
std::uint32_t KeyValue(std::int32_t value) {
    return static_cast<std::uint32_t>(std::min(value, kLargestEventValue));
}

// The members an achievement credits. A newly reached one credits the named
// members, or the whole party when none is named; one reached before credits
// them again only when the event says so.
std::int32_t CreditedMask(bool newlyReached, AchievementCredit credit) {
    if (!newlyReached && !credit.meritForAll) return 0;
    return credit.memberMask == 0 ? kWholeParty : credit.memberMask;
}

void CreditMembers(CGameRecord& record, std::int32_t id, std::int32_t mask) {
    for (int slot = 0; slot < kPartySize; ++slot) {
        if ((mask >> slot & 1) == 0) continue;
        const CPlayerCharacter& member = record.party[static_cast<std::size_t>(slot)];
        // Only someone still in the slot earns merit.
        if (member.inUse == 0) continue;
        AwardMeritPoints(record, id, slot, member.historyIndex);
    }
}

void Reach(CGameRecord& record, const CAchievementData& achievement, AchievementCredit credit) {
    const std::int32_t id = achievement.id;
    const bool newlyReached = RecordAchievement(record.achievements, id, record.clock, GetVillageLevel(record));
    if (newlyReached && achievement.kind != CAchievementData::kEndingKind) g_AchievementNotice.AddMessage(id);
    CreditMembers(record, id, CreditedMask(newlyReached, credit));
}

CElement* AchievementRow(std::int32_t id) {
    if (id < 0 || id >= kAchievementSlotCount) return nullptr;
    return &g_AchievementTable[static_cast<std::size_t>(id)];
}

// The village level the game reached the achievement at.
std::string ReachedLevelText(std::int32_t id) {
    const auto entry = g_GameRecord.achievements.find(id);
    if (entry == g_GameRecord.achievements.end()) return {};
    return "村レベル " + std::to_string(static_cast<std::int32_t>(entry->second.value.Get()));
}

bool ValidKind(std::int32_t kind) { return kind >= 0 && kind <= std::numeric_limits<std::uint8_t>::max(); }

}  // namespace

void LinkAchievementNotice() { SetAchievementNoticeLinks({.row = AchievementRow, .valueText = ReachedLevelText}); }

void SetAchievementFieldLinks(const AchievementFieldLinks& links) { g_AchievementFieldLinks = links; }
const AchievementFieldLinks& LinkedAchievementField() { return g_AchievementFieldLinks; }

void NotifyAchievementEvent(CGameRecord& record, std::int32_t kind, std::int32_t value, AchievementCredit credit) {
    // No achievement has a negative threshold.
    if (TutorialRunning() || !ValidKind(kind) || value < 0) return;
    const CAchievementData* achievement = FindAchievement(static_cast<std::uint8_t>(kind), KeyValue(value));
    if (achievement != nullptr) Reach(record, *achievement, credit);
}

void NotifyAchievementTotal(CGameRecord& record, std::int32_t kind, std::int32_t total, AchievementCredit credit) {
    if (TutorialRunning() || !ValidKind(kind) || total < 0) return;
    ForEachAchievementUpTo(static_cast<std::uint8_t>(kind), KeyValue(total),
                           [&](const CAchievementData& achievement) { Reach(record, achievement, credit); });
}

bool AwardMeritPoints(CGameRecord& record, std::int32_t id, int slot, std::int32_t rosterIndex) {
    if (rosterIndex < 0 || static_cast<std::size_t>(rosterIndex) >= record.roster.size()) return false;
    CPersonalHistory& entry = record.roster[static_cast<std::size_t>(rosterIndex)];
    if (entry.endYear >= 0) return false;  // has left the party

    // A death is told with where it happened; anything else with the level.
    const std::int32_t value = id == kDiedAchievementId ? CurrentMapPlace() : entry.highestLevel;
    if (!RecordAchievement(entry.results, id, record.clock, value)) return false;

    const std::int32_t points =
        id >= 0 && id < kAchievementSlotCount ? g_AchievementTable[static_cast<std::size_t>(id)].points : 0;
    if (points > 0) {
        // Summed wide: a score read from a save may lie anywhere in the int range.
        entry.meritScore = HeldToInt(std::int64_t{entry.meritScore} + points);
        if (slot >= 0 && g_AchievementFieldLinks.showMerit != nullptr) g_AchievementFieldLinks.showMerit(slot, points);
    }
    return true;
}

std::int32_t HighestMeritScore() {
    std::int64_t sum = 0;
    for (const CAchievementData& achievement : g_AchievementTable) sum += std::max(achievement.points, 0);
    return HeldToInt(sum);
}

bool RecordAchievement(AchievementMap& map, std::int32_t id, std::int32_t clock, std::int32_t value,
                       std::uint8_t flag) {
    const auto [entry, added] = map.try_emplace(id);
    if (!added) return false;
    entry->second.clock.Set(clock);
    entry->second.value.Set(value);
    entry->second.flag = flag;
    return true;
}

}  // namespace qm
