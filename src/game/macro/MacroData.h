#pragma once
// The definition rows of macro functions and schedule types: the name the
// editors list, and the parameter kinds that say how each parameter is shown
// and chosen (MacroParamInterface.h).
#include <array>
#include <cstdint>

#include "ui/Element.h"

namespace qm {

inline constexpr int kMacroDataCount = 16;
inline constexpr int kScheduleDataCount = 16;

// Parameter kinds: one interface object each.
enum MacroParamKind : std::int32_t {
    kParamNone = 0,
    kParamMembers = 1,
    kParamOneMember = 2,
    kParamBookmark = 3,
    kParamBookmarkToSave = 4,
    kParamSwitch = 5,
    kParamZoom = 6,
    kParamSchedule = 7,
    kParamOption = 8,
    kParamNothing = 9,
    kParamTime = 10,
    kParamStatuses = 11,
    kParamRatio = 12,
    kParamHpRatio = 13,
    kParamMpRatio = 14,
    kParamAction = 15,
};

// A macro function's row. Rows past the defined ones have no name, id -1 and
// no parameters.
class CMacroData : public CElement {
public:
    CMacroData() : CElement("", -1) {}
    CMacroData(const char* rowName, std::int32_t rowId, std::int32_t first, std::int32_t second)
        : CElement(rowName, rowId), firstKind(first), secondKind(second) {}

    std::int32_t firstKind = kParamNone;
    std::int32_t secondKind = kParamNone;
};

// A schedule type's row. A held type remembers its state and repeats its
// alarm while the trigger holds; the others trigger for a moment.
class CScheduleData final : public CMacroData {
public:
    CScheduleData() = default;
    CScheduleData(const char* rowName, std::int32_t rowId, std::int32_t first, std::int32_t second, bool isHeld)
        : CMacroData(rowName, rowId, first, second), held(isHeld) {}

    std::int32_t held = 0;
};

// Function numbers.
enum MacroFunctionId : std::int32_t {
    kMacroNone = 0,
    kMacroAction = 1,
    kMacroLoadEquipment = 2,
    kMacroSaveEquipment = 3,
    kMacroLoadTactics = 4,
    kMacroSaveTactics = 5,
    kMacroSelect = 6,
    kMacroZoom = 7,
    kMacroEscape = 8,
    kMacroPause = 9,
    kLastMacroFunction = kMacroPause,
};

// Whether `function` is one of the functions above (0, none, included).
inline bool IsMacroFunction(std::int32_t function) { return function >= kMacroNone && function <= kLastMacroFunction; }

// Schedule types.
enum ScheduleTypeId : std::int32_t {
    kScheduleNone = 0,
    kScheduleAreaChanged = 1,
    kScheduleMenuClosed = 2,
    kScheduleBattle = 3,
    kScheduleNoBattle = 4,
    kScheduleHunted = 5,
    kScheduleNoHunted = 6,
    kSchedulePlayTime = 7,
    kScheduleSinceSave = 8,
    kScheduleHp = 9,
    kScheduleMp = 10,
    kScheduleStatus = 11,
    kLastScheduleType = kScheduleStatus,
};

// Whether `type` is one of the schedule types above (0, none, included).
inline bool IsScheduleType(std::int32_t type) { return type >= kScheduleNone && type <= kLastScheduleType; }

extern const std::array<CMacroData, kMacroDataCount> g_MacroDataTable;
extern const std::array<CScheduleData, kScheduleDataCount> g_ScheduleDataTable;

// The row of a function number or schedule type; a default row for any
// number outside the table.
const CMacroData& MacroDataRow(std::int32_t function);
const CScheduleData& ScheduleDataRow(std::int32_t type);

// The rows that name the ten macro keys ("１キー" .. "０キー", ids 0..9: the
// macro index) and the alarms (" - - - " id 0, then "アラーム１" .. "アラーム８"
// ids 1..8), shared by every list and window that shows them.
inline constexpr int kMacroKeyRowCount = 10;
inline constexpr int kAlarmRowCount = 9;
extern std::array<CElement, kMacroKeyRowCount> g_MacroKeyList;
extern std::array<CElement, kAlarmRowCount> g_AlarmList;

}  // namespace qm
