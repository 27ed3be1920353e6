#pragma once
// Achievement events: the code that notices something worth counting reports
// it here with an event kind and a value. Each achievement reached is recorded
// once for the game and announced; the party members the event names earn its
// merit points, once per member and achievement.
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

// The party slots to credit, one bit a slot (1 << slot); 0 names nobody,
// which for a newly reached achievement means the whole party.
inline constexpr std::int32_t kWholeParty = -1;

struct AchievementCredit {
    std::int32_t memberMask = 0;
    // Credit the members even when the achievement was reached before.
    bool meritForAll = false;
};

// What the achievement rules need of the field, linked at start-up
// (LinkLayers); unlinked, no tutorial runs and merit shows no pop-up.
struct AchievementFieldLinks {
    bool (*tutorialRunning)() = nullptr;
    // The pop-up and the unit-log line at a member's unit, when it is placed.
    void (*showMerit)(int slot, std::int32_t points) = nullptr;
};
void SetAchievementFieldLinks(const AchievementFieldLinks& links);
const AchievementFieldLinks& LinkedAchievementField();

// Gives the achievement notice its rows and the village level each
// achievement was reached at (start-up, LinkLayers).
void LinkAchievementNotice();

// The achievement whose trigger is exactly (kind, value).
void NotifyAchievementEvent(CGameRecord& record, std::int32_t kind, std::int32_t value,
                            AchievementCredit credit = {});
// Every achievement of `kind` whose threshold is at most `total` (the events
// that count up to a total: every threshold passed is reached).
void NotifyAchievementTotal(CGameRecord& record, std::int32_t kind, std::int32_t total,
                            AchievementCredit credit = {});

// Records achievement `id` for the roster entry (the member in party slot
// `slot`, or -1): true when it was newly recorded. Nothing for a negative
// index or someone who has left the party. Id 254 (a death) is recorded with
// the place, every other id with the member's level; new merit points go to
// the entry's merit score.
bool AwardMeritPoints(CGameRecord& record, std::int32_t id, int slot, std::int32_t rosterIndex);

// The highest merit score a roster entry can reach: the points of every
// achievement, each earned once (held to the int range).
std::int32_t HighestMeritScore();

// Inserts the id with its clock, value and flag: true when it was not there
// yet; false, with nothing changed, when it was.
bool RecordAchievement(AchievementMap& map, std::int32_t id, std::int32_t clock, std::int32_t value,
                       std::uint8_t flag = 0);

}  // namespace qm
