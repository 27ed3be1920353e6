#pragma once
// The party's five slots: adventurers join into the first free one and are
// entered in the roster; they leave by retiring, by age or by the player's
// choice, and a retiring member's merit may earn an order for its job.
#include <array>
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

// The three order ranks, lowest first.
inline constexpr int kOrderRankCount = 3;
// A threshold that cannot be reached.
inline constexpr std::int32_t kOutOfReach = 2147483647;

// A new member of `job` at `level` and `age` in the first free party slot:
// the slot, or -1 (nothing changed) when all five are in use. With
// `openMenus` the new-member notice and status screen open over the menus.
int AddPartyMember(CGameRecord& record, std::int32_t level, int job, std::int32_t age, bool openMenus);

// The player retires the member of `slot`. With `showMenu` the order check
// runs and the retirement notice opens (`forced`: the lifespan ended).
void RetireMember(CGameRecord& record, int slot, bool showMenu, bool forced);

// On the return to the village: members too old to go on retire, the order
// checks that waited for the return run once each, and the bench ages.
void RetireExpiredMembers(CGameRecord& record);

// A member on the bench who has grown too old leaves the roster for good:
// true when the record ended.
bool BenchLifespanEnd(CGameRecord& record, CBenchRecord& stored);

// The merit a member of `job` retiring at `level` needs for each order rank
// (index = rank), after the discounts the order states give.
std::array<std::int32_t, kOrderRankCount> ComputeOrderThresholds(const CGameRecord& record, int job,
                                                                 std::int32_t level);

// Offers the roster entry the highest order its merit reaches (at most one).
void CheckOrderAward(CGameRecord& record, std::int32_t rosterIndex);

// Unlocks a job (an event); false when it was unlocked already.
bool UnlockJob(CGameRecord& record, int job);

// Whether `job` is unlocked (false for a number outside the job table).
bool IsJobUnlocked(const CGameRecord& record, std::int32_t job);

// Whether a member in the party holds `job`.
bool PartyHoldsJob(const CGameRecord& record, std::int32_t job);

// The order count of `rank` for `job` (0 outside the table).
std::int32_t OrderCount(const CGameRecord& record, int job, int rank);

// What a roster entry keeps besides its job: the member's level (when it
// joined, then when it left) and the merit it has earned.
std::int32_t RosterLevel(const CPersonalHistory& entry);
std::int32_t RosterMerit(const CPersonalHistory& entry);

}  // namespace qm
