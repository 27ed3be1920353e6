/*
 * Holds the fixed rows describing macro functions and schedule types, and the name lists for macro
 * keys and alarms. Both lookups go by position, not by a row's id, so a defined row must stand at
 * the index equal to its id.
 */
#include "game/macro/MacroData.h"

namespace qm {

// Rows with an empty name are listed by the editors under the named row
// before them (the second half of a pair: "the battle ended", "no hunted
// monster") or are not offered at all (the action of function 1).
const std::array<CMacroData, kMacroDataCount> g_MacroDataTable{{
    {" - - - ", 0, kParamNone, kParamNone},
    {"", 1, kParamOneMember, kParamAction},
    {"装備の変更", 2, kParamMembers, kParamBookmark},
    {"装備のセーブ", 3, kParamMembers, kParamBookmarkToSave},
    {"作戦の変更", 4, kParamMembers, kParamBookmark},
    {"作戦のセーブ", 5, kParamMembers, kParamBookmarkToSave},
    {"クリック", 6, kParamMembers, kParamSwitch},
    {"ズーム", 7, kParamZoom, kParamNone},
    {"エスケープモード", 8, kParamSwitch, kParamNone},
    {"一時停止", 9, kParamSwitch, kParamNone},
}};

// Rows 12..15 are left out here and so are default rows with id -1. Types 3 to 11 are held because
// their triggers are states that can last.
const std::array<CScheduleData, kScheduleDataCount> g_ScheduleDataTable{{
    {" - - - ", 0, kParamNone, kParamNone, false},
    {"エリアチェンジしたとき", 1, kParamNone, kParamNone, false},
    {"メニューを閉じたとき", 2, kParamNone, kParamNone, false},
    {"戦闘が始まったとき", 3, kParamNone, kParamNone, true},
    {"", 4, kParamNone, kParamNone, true},
    {"討伐モンスターが出現したとき", 5, kParamNone, kParamNone, true},
    {"", 6, kParamNone, kParamNone, true},
    {"プレイ時間が長いとき", 7, kParamTime, kParamNone, true},
    {"セーブしてからが長いとき", 8, kParamTime, kParamNone, true},
    {"HPが変わったとき", 9, kParamMembers, kParamHpRatio, true},
    {"MPが変わったとき", 10, kParamMembers, kParamMpRatio, true},
    {"ステータス異常になったとき", 11, kParamMembers, kParamStatuses, true},
}};

// The ０ key comes last, so it is macro index 9, not 0.
std::array<CElement, kMacroKeyRowCount> g_MacroKeyList{{
    {"１キー", 0}, {"２キー", 1}, {"３キー", 2}, {"４キー", 3}, {"５キー", 4},
    {"６キー", 5}, {"７キー", 6}, {"８キー", 7}, {"９キー", 8}, {"０キー", 9},
}};

std::array<CElement, kAlarmRowCount> g_AlarmList{{
    {" - - - ", 0}, {"アラーム１", 1}, {"アラーム２", 2}, {"アラーム３", 3}, {"アラーム４", 4},
    {"アラーム５", 5}, {"アラーム６", 6}, {"アラーム７", 7}, {"アラーム８", 8},
}};

const CMacroData& MacroDataRow(std::int32_t function) {
    // Static, since the returned reference must outlive the call.
    static const CMacroData none;
    // Load keeps a function number as read, so 40 can arrive here and gets `none`; 10..15 pass and
    // find equally empty rows.
    if (function < 0 || function >= kMacroDataCount) return none;
    return g_MacroDataTable[static_cast<std::size_t>(function)];
}

const CScheduleData& ScheduleDataRow(std::int32_t type) {
    static const CScheduleData none;
    // Tested before the cast, which would turn -1 into a huge index.
    if (type < 0 || type >= kScheduleDataCount) return none;
    return g_ScheduleDataTable[static_cast<std::size_t>(type)];
}

}  // namespace qm
