#include "game/macro/MacroConditions.h"

#include <span>

#include "game/catalogue/JobData.h"
#include "game/macro/MacroMap.h"
#include "game/macro/MacroParamInterface.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

// A member still standing at no HP (an auto skill's last stand).
constexpr std::int32_t kStillStandingStatus = 71;
// Statuses that take a member out of action whatever its HP, as they take
// its unit out: turned to stone, or carrying another unit.
constexpr std::int32_t kPetrifiedStatus = 10;
constexpr std::int32_t kCarryingStatus = 79;

std::int64_t WholeHp(const CPlayerCharacter& member) { return static_cast<std::int64_t>(member.hp.Get()); }

bool IsOutOfAction(const CPlayerCharacter& member, const MacroUnit& unit) {
    if (!unit.placed && unit.mapIndex < 0) return true;
    if (!unit.exempt && WholeHp(member) <= 0 && !member.statuses.contains(kStillStandingStatus)) return true;
    return member.statuses.contains(kPetrifiedStatus) || member.statuses.contains(kCarryingStatus);
}

const CPlayerCharacter& Member(const CGameRecord& record, int slot) {
    return record.party[static_cast<std::size_t>(slot)];
}

// The current HP or MP of the member as a whole number, and the maximum its
// unit has (the member's own, changed by the unit's statuses).
struct Gauge {
    std::int64_t current;
    std::int64_t maximum;
};

Gauge HpGauge(const CPlayerCharacter& member, const MacroUnit& unit) { return {WholeHp(member), unit.maxHp}; }

Gauge MpGauge(const CPlayerCharacter& member, const MacroUnit& unit) {
    return {static_cast<std::int64_t>(member.mp.Get()), unit.maxMp};
}

// Some picked member on the map whose gauge passes the ratio choice; a unit
// with no maximum is passed over. Counted in 64 bits: HP times 100 does not
// fit in 32.
bool AnyRatioPasses(const CGameRecord& record, const CSchedule& schedule,
                    Gauge (*gauge)(const CPlayerCharacter&, const MacroUnit&)) {
    const std::uint32_t slots = SelectMembers(record, schedule.firstParameter);
    for (int slot = 0; slot < kPartySize; ++slot) {
        const MacroUnit unit = MacroMap().Unit(slot);
        if ((slots & (1u << slot)) == 0 || !unit.placed) continue;
        const Gauge g = gauge(Member(record, slot), unit);
        if (g.maximum <= 0) continue;
        if (RatioTest(schedule.secondParameter, g.current * 100 / g.maximum)) return true;
    }
    return false;
}

bool AnyStatusMatches(const CGameRecord& record, const CSchedule& schedule) {
    const std::uint32_t slots = SelectMembers(record, schedule.firstParameter);
    const auto wanted = static_cast<std::uint64_t>(schedule.secondParameter);
    for (int slot = 0; slot < kPartySize; ++slot) {
        if ((slots & (1u << slot)) == 0 || !MacroMap().Unit(slot).placed) continue;
        if ((Member(record, slot).statusMask & wanted) != 0) return true;
    }
    return false;
}

}  // namespace

// A member's job is its player-job row, or the job record it fights with.
std::int32_t MemberJobId(const CPlayerCharacter& member) {
    const CJobData* job = member.playerJob != nullptr ? member.playerJob : member.jobRecord;
    return job != nullptr ? job->id : -1;
}

bool HasRunningStatus(const CPlayerCharacter& member, std::int32_t status) {
    const auto found = member.statuses.find(status);
    return found != member.statuses.end() && found->second.framesLeft >= 1;
}

std::uint32_t SelectMembers(const CGameRecord& record, std::int64_t members) {
    const auto bits = static_cast<std::uint64_t>(members);
    auto slots = static_cast<std::uint32_t>(bits & kMemberSlotMask);
    for (int job = 0; job < kMemberJobCount; ++job) {
        if (((bits >> (kMemberJobShift + job)) & 1u) == 0) continue;
        for (int slot = 0; slot < kPartySize; ++slot)
            if (MemberJobId(Member(record, slot)) == job) slots |= 1u << slot;
    }
    for (int slot = 0; slot < kPartySize; ++slot) {
        if ((slots & (1u << slot)) == 0) continue;
        const CPlayerCharacter& member = Member(record, slot);
        const bool drop = member.inUse == 0 ||
                          ((bits & kMembersInActionOnly) != 0 && IsOutOfAction(member, MacroMap().Unit(slot)));
        if (drop) slots &= ~(1u << slot);
    }
    return slots;
}

bool ScheduleTrigger(const CGameRecord& record, const CSchedule& schedule) {
    const CMacroRunState& run = record.macroRunState;
    const CMacroMap& map = MacroMap();
    switch (schedule.function) {
        case kScheduleAreaChanged: return run.mapEntered != 0;
        case kScheduleMenuClosed: return run.menuEvent != 0;
        case kScheduleBattle: return map.BattleCounter() > kNoBattleCounter;
        case kScheduleNoBattle: return map.BattleCounter() <= kNoBattleCounter;
        case kScheduleHunted: return map.HuntedMonstersOnMap() > 0;
        case kScheduleNoHunted: return map.HuntedMonstersOnMap() <= 0;
        case kSchedulePlayTime: return run.counter1 >= TimeThreshold(schedule.firstParameter);
        case kScheduleSinceSave: return run.counter2 >= TimeThreshold(schedule.firstParameter);
        case kScheduleHp: return AnyRatioPasses(record, schedule, HpGauge);
        case kScheduleMp: return AnyRatioPasses(record, schedule, MpGauge);
        case kScheduleStatus: return AnyStatusMatches(record, schedule);
        default: return false;
    }
}

std::int32_t TimeThreshold(std::int64_t time) {
    const std::span<const CParamElement> choices = TimeChoices();
    if (time < 0 || time >= static_cast<std::int64_t>(choices.size())) return -1;
    return choices[static_cast<std::size_t>(time)].value * kFramesPerMinute;
}

bool RatioTest(std::int64_t ratio, std::int64_t percentage) {
    const std::span<const CParamElement> choices = RatioChoices();
    if (ratio < 0 || ratio >= static_cast<std::int64_t>(choices.size())) return false;
    const std::int32_t value = choices[static_cast<std::size_t>(ratio)].value;
    if (value == kRatioNotChosen) return false;
    if ((value & kRatioBelow) != 0) return percentage < (value & 0xff);
    return percentage >= value;
}

}  // namespace qm
