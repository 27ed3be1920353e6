/*
 * Runs the player's macros and the schedules that start them. RunMacro gives its sound and notice,
 * then hands the macro's functions in stored order to RunFunction, which turns the parameters into
 * numbers or party slots and calls the matching helper. The helpers change the game record, the
 * map reached through MacroMap, or both, and those for equipment and tactics then notify the open
 * menus. CheckScheduleAlarm compares a schedule's trigger with its last state, handles the start
 * or end, runs the macro chosen for it and keeps a held alarm sounding; its alarm timer counts
 * calls, so it has to be called regularly.
 */
#include "game/macro/Macro.h"

#include "game/catalogue/StatusData.h"
#include "game/macro/MacroConditions.h"
#include "game/macro/MacroMap.h"
#include "game/record/Bookmarks.h"
#include "game/record/Expedition.h"
#include "platform/sound/GGSound.h"
#include "sound/SoundIds.h"
#include "ui/InformationWindow.h"
#include "ui/MenuData.h"

namespace qm {

namespace {

// A member under this status may not have its tactics changed, nor act on
// a macro's order again, until it runs out.
constexpr std::int32_t kTacticsLockStatus = 65;
// The highest action PerformAction is given, counted from 0; a macro's own number is one higher.
constexpr std::int32_t kLastActionNumber = kItemCount - 1;  // command skills, then items
constexpr std::int32_t kZoomSteps = 10;
// Only the sign is read back: SetEscapeMode takes a mode above 0 as on, so the off value must not
// be positive.
constexpr std::int32_t kEscapeOn = 1;
constexpr std::int32_t kEscapeOff = -31;

// The modes as a macro's parameter carries them. On is 0, so a mode can't be tested as a boolean.
enum Switch : std::int32_t { kSwitchOn = 0, kSwitchOff = 1, kSwitchToggle = 2 };

// Sound effects play only while the effects option is on.
void PlayEffect(const CGameRecord& record, int number) {
    if (record.OptionWord(kSeVolumeWord) == 0) return;
    GGSound_Play(static_cast<unsigned>(number), false);
}

// The walk starts after the root, which gets no notice itself. The next link is read once OnNotify
// has returned, so a menu must still exist after handling its own notice.
void NotifyOpenMenus(std::int32_t code) {
    for (CMenuData* menu = g_MenuRoot.next.get(); menu != nullptr; menu = menu->next.get()) menu->OnNotify(code);
}

// Alarms count from 1; 0, which ScheduleEnded stores, fails the test and so means silence.
bool IsAlarm(std::int32_t alarm) { return alarm >= 1 && alarm <= kAlarmCount; }

// Bit n stands for party slot n: a mask of 5 (binary 101) picks slots 0 and 2.
bool InSlots(std::uint32_t slots, int slot) { return (slots & (1u << slot)) != 0; }

CPlayerCharacter& Member(CGameRecord& record, int slot) { return record.party[static_cast<std::size_t>(slot)]; }

// The record's bookmark of the member's job, or -1 when the member has no job
// the record keeps bookmarks for or `bookmark` is not one of the four.
int BookmarkOf(const CPlayerCharacter& member, std::int32_t bookmark) {
    const std::int32_t job = MemberJobId(member);
    if (job < 0 || job >= kPlayerJobCount || bookmark < 0 || bookmark >= kBookmarksPerJob) return -1;
    // Each job owns a run of neighbouring entries, so with four bookmarks job 2's bookmark 3 is
    // entry 2 * 4 + 3 = 11.
    return job * kBookmarksPerJob + bookmark;
}

// ---- the functions ----------------------------------------------------------

// Every unit of the job acts at once, then waits out the tactics lock.
void PerformJobAction(CGameRecord& record, const CMacroFunction& f) {
    const std::int32_t v = CMacroFunction::FirstInt(f.secondParameter);
    // The macro counts actions from 1: 1 performs action 0, and kItemCount is the last number
    // accepted.
    if (v < 1 || v - 1 > kLastActionNumber) return;
    CMacroMap& map = MacroMap();
    const std::int32_t lock = 2 * g_StatusTable[kTacticsLockStatus].duration;
    for (int slot = 0; slot < kPartySize; ++slot) {
        const CPlayerCharacter& member = Member(record, slot);
        if (member.inUse == 0 || MemberJobId(member) != f.firstParameter) continue;
        // A member still locked is passed over, so running the macro again neither repeats its
        // action nor renews its lock.
        if (HasRunningStatus(member, kTacticsLockStatus)) continue;
        // The lock, twice the status's table duration, falls only on a unit whose action was
        // accepted; one that could not act stays free for the next run.
        if (map.PerformAction(slot, v - 1)) map.InflictStatus(slot, kTacticsLockStatus, lock);
    }
}

void LoadEquipment(CGameRecord& record, std::uint32_t slots, std::int32_t bookmark) {
    if (bookmark < 0 || bookmark >= kBookmarksPerJob) return;
    for (int slot = 0; slot < kPartySize; ++slot) {
        CPlayerCharacter& member = Member(record, slot);
        const int index = BookmarkOf(member, bookmark);
        // The member's own answer, the one its equipment screen gives.
        if (!InSlots(slots, slot) || index < 0 || member.GetEquipChangeBlock() != 0) continue;
        LoadEquipBookmark(record, member, index);
    }
    NotifyOpenMenus(kNotifyEquipmentChanged);
}

// Any of the four bookmarks may be named; the store itself keeps bookmark 3
// (the automatic one) out of reach, and the menus are told all the same.
void SaveEquipment(CGameRecord& record, std::uint32_t slots, std::int32_t bookmark) {
    if (bookmark < 0 || bookmark >= kBookmarksPerJob) return;
    for (int slot = 0; slot < kPartySize; ++slot) {
        CPlayerCharacter& member = Member(record, slot);
        const int index = BookmarkOf(member, bookmark);
        // Picked members of the same job share one index, so the save from the highest slot comes
        // last.
        if (InSlots(slots, slot) && index >= 0) SaveEquipBookmark(record, index, member);
    }
    NotifyOpenMenus(kNotifyEquipmentSaved);
}

void LoadTactics(CGameRecord& record, std::uint32_t slots, std::int32_t bookmark) {
    if (bookmark < 0 || bookmark >= kBookmarksPerJob) return;
    for (int slot = 0; slot < kPartySize; ++slot) {
        const CPlayerCharacter& member = Member(record, slot);
        const int index = BookmarkOf(member, bookmark);
        if (!InSlots(slots, slot) || index < 0 || HasRunningStatus(member, kTacticsLockStatus)) continue;
        const std::int32_t job = MemberJobId(member);
        // Tactics are kept by job, not by member, so the copy reaches others of the job too; hence
        // the whole job is marked, not just this slot.
        record.jobTactics[static_cast<std::size_t>(job)] = record.bookmarkTactics[static_cast<std::size_t>(index)];
        MarkMembersOfJob(record, job);
    }
    NotifyOpenMenus(kNotifyTacticsChanged);
}

void SaveTactics(CGameRecord& record, std::uint32_t slots, std::int32_t bookmark) {
    // A bookmark outside the savable ones ends here, before the menus are notified, unlike in
    // SaveEquipment.
    if (bookmark < 0 || bookmark >= kSavableBookmarks) return;
    for (int slot = 0; slot < kPartySize; ++slot) {
        const CPlayerCharacter& member = Member(record, slot);
        const int index = BookmarkOf(member, bookmark);
        if (!InSlots(slots, slot) || index < 0) continue;
        const std::int32_t job = MemberJobId(member);
        record.bookmarkTactics[static_cast<std::size_t>(index)] = record.jobTactics[static_cast<std::size_t>(job)];
    }
    NotifyOpenMenus(kNotifyTacticsSaved);
}

// Steps the map's selection through the picked units on the map: "on" goes
// round, "off" lets go of a picked unit, "toggle" steps on and lets go after
// the last one.
void StepSelection(std::uint32_t slots, std::int32_t mode) {
    // An unknown mode counts as toggle here, whereas SetEscapeMode and SetPause ignore one.
    if (mode != kSwitchOn && mode != kSwitchOff) mode = kSwitchToggle;
    CMacroMap& map = MacroMap();
    const int selected = map.SelectedSlot();
    int first = -1;
    int next = -1;
    bool found = false;
    for (int slot = 0; slot < kPartySize; ++slot) {
        if (!InSlots(slots, slot) || !map.Unit(slot).placed) continue;
        if (first < 0) first = slot;
        // Tested before `found` is set below, so the selected unit can't become its own successor.
        // With slots 0, 2 and 4 picked and 2 selected, next becomes 4.
        if (found && next < 0) next = slot;
        if (slot != selected) continue;
        if (mode == kSwitchOff) {
            map.Select(-1);
            return;
        }
        found = true;
    }
    // Off with the selected unit not among the picked ones leaves the selection alone.
    if (mode == kSwitchOff) return;
    // The selected unit was the last one picked: with slots 0, 2 and 4 and 4 selected, on returns
    // to 0 and toggle selects nothing.
    if (found && next < 0) {
        map.Select(mode == kSwitchOn ? first : -1);
    } else if (next >= 0) {
        map.Select(next);
    } else if (first >= 0) {
        // No picked unit was selected, so both on and toggle begin with the lowest slot.
        map.Select(first);
    }
}

void SetZoom(std::int32_t step) {
    if (step < 0 || step > kZoomSteps) return;
    // Steps 0 to 10 give factors 1.0 to 2.0, step 5 giving 1.5. Without the cast the integer
    // division would drop every step between.
    MacroMap().SetZoom(step / static_cast<double>(kZoomSteps) + 1.0);
}

void SetEscapeMode(std::int32_t mode) {
    CMacroMap& map = MacroMap();
    if (map.EscapeChangeBlocked()) return;
    const bool on = map.EscapeMode() > 0;
    bool wanted = false;
    switch (mode) {
        case kSwitchOn: wanted = true; break;
        case kSwitchOff: wanted = false; break;
        case kSwitchToggle: wanted = !on; break;
        default: return;
    }
    // The map is told only of a real change, so asking for the mode already set does nothing.
    if (wanted != on) map.SetEscapeMode(wanted ? kEscapeOn : kEscapeOff);
}

void SetPause(std::int32_t mode) {
    CMacroMap& map = MacroMap();
    switch (mode) {
        case kSwitchOn: map.SetPaused(true); break;
        case kSwitchOff: map.SetPaused(false); break;
        case kSwitchToggle: map.SetPaused(!map.Paused()); break;
        default: break;
    }
}

void RunFunction(CGameRecord& record, const CMacroFunction& f) {
    // A disabled function is skipped alone; the macro's others still run.
    if (!f.enabled) return;
    const std::int32_t first = CMacroFunction::FirstInt(f.firstParameter);
    const std::int32_t second = CMacroFunction::FirstInt(f.secondParameter);
    switch (f.function) {
        case kMacroAction: PerformJobAction(record, f); break;
        case kMacroLoadEquipment: LoadEquipment(record, SelectMembers(record, f.firstParameter), second); break;
        case kMacroSaveEquipment: SaveEquipment(record, SelectMembers(record, f.firstParameter), second); break;
        case kMacroLoadTactics: LoadTactics(record, SelectMembers(record, f.firstParameter), second); break;
        case kMacroSaveTactics: SaveTactics(record, SelectMembers(record, f.firstParameter), second); break;
        case kMacroSelect: StepSelection(SelectMembers(record, f.firstParameter), second); break;
        case kMacroZoom: SetZoom(first); break;
        case kMacroEscape: SetEscapeMode(first); break;
        case kMacroPause: SetPause(first); break;
        default: break;
    }
}

// ---- schedules --------------------------------------------------------------

// The schedule's trigger came on: its notice, its alarm (started, or for a
// momentary trigger sounded once) and the pause. Returns the macro to run.
std::int32_t ScheduleStarted(CGameRecord& record, CSchedule& s, int index, bool held) {
    g_InfoTicker.AddMessage(ScheduleNotice(index));
    if (held) {
        // The held alarm sounds from this copy. Timer 0 makes SoundHeldAlarm play it later in the
        // same check, so it isn't played here.
        s.alarmSounding = s.alarm;
        s.alarmTimer = 0;
    } else if (IsAlarm(s.alarm)) {
        PlayEffect(record, s.alarm + kAlarmSoundBase);
    }
    if (s.pauseOnStart) MacroMap().SetPaused(true);
    return s.macroOnStart;
}

std::int32_t ScheduleEnded(CSchedule& s) {
    s.alarmSounding = 0;
    // A negative timer marks that no held alarm is running.
    s.alarmTimer = -1;
    return s.macroOnEnd;
}

void SoundHeldAlarm(const CGameRecord& record, CSchedule& s) {
    if (s.alarmTimer < 0) return;
    // Sounds at count 0 and then at each multiple of kAlarmRepeatFrames.
    if (s.alarmTimer % kAlarmRepeatFrames == 0 && IsAlarm(s.alarmSounding))
        PlayEffect(record, s.alarmSounding + kAlarmSoundBase);
    ++s.alarmTimer;
}

}  // namespace

// False means that nothing ran: the index is no macro's or the macro has no work. True doesn't
// promise an effect, since each function may still decline.
bool RunMacro(CGameRecord& record, int index) {
    if (!IsMacroIndex(index)) return false;
    const CMacro& macro = record.macros[static_cast<std::size_t>(index)];
    if (!macro.HasWork()) return false;
    PlayEffect(record, kSoundDone);
    g_InfoTicker.AddMessage(MacroNotice(index));
    for (const CMacroFunction& f : macro.functions) RunFunction(record, f);
    return true;
}

void CheckScheduleAlarm(CGameRecord& record, CSchedule& schedule, int index) {
    if (!schedule.enabled) return;
    const bool state = ScheduleTrigger(record, schedule);
    if (state != schedule.lastState) {
        const bool held = schedule.GetInfo().held != 0;
        // Only a held trigger stores its state, so its start and end are each handled once. A
        // momentary one leaves lastState as it was, and every check that differs from it is
        // handled afresh.
        if (held) schedule.lastState = state;
        const std::int32_t macro =
            state ? ScheduleStarted(record, schedule, index, held) : ScheduleEnded(schedule);
        // Runs after the schedule's own pause, so a pause function in the macro has the last word.
        if (IsMacroIndex(macro)) RunMacro(record, macro);
    }
    // Reached on every check of an enabled schedule, changed or not, since this call also advances
    // the alarm's timer.
    SoundHeldAlarm(record, schedule);
}

}  // namespace qm
