#pragma once
// The tests that macro functions and schedule triggers apply to their
// parameters: which party members a members parameter picks, the trigger of
// each schedule type, and the time and ratio choices. None changes anything.
#include <cstdint>

namespace qm {

class CGameRecord;
class CPlayerCharacter;
class CSchedule;

// Bits of a members parameter.
inline constexpr std::uint64_t kMemberSlotMask = 0x1f;      // party slots 1..5
inline constexpr int kMemberJobShift = 5;                  // jobs 0..24 on bits 5..29
inline constexpr int kMemberJobCount = 25;
inline constexpr std::uint64_t kMembersInActionOnly = 1ull << 30;  // leave out members out of action

inline constexpr int kFramesPerMinute = 3600;

// The job id of a member, -1 without a job.
std::int32_t MemberJobId(const CPlayerCharacter& member);
// Whether the member carries `status` with at least a frame to run.
bool HasRunningStatus(const CPlayerCharacter& member, std::int32_t status);

// The party slots a members parameter picks, as bits 0..4.
std::uint32_t SelectMembers(const CGameRecord& record, std::int64_t members);
// Whether the schedule's trigger holds in this frame.
bool ScheduleTrigger(const CGameRecord& record, const CSchedule& schedule);
// The frames of a time choice; -1 (reached by any counter) for no choice.
std::int32_t TimeThreshold(std::int64_t time);
// Whether `percentage` passes a ratio choice; no choice passes nothing.
bool RatioTest(std::int64_t ratio, std::int64_t percentage);

}  // namespace qm
