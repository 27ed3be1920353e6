#pragma once
// The variables an event-script expression can name. A stored term whose value
// equals a row's (negative) code is that variable; an indexed variable carries
// an index expression, held to [0, bound - 1] ("k" and "fix" keep negatives).
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kEventVariableRowCount = 64;
inline constexpr int kEventVariableFilledRows = 34;

struct EventVariableRow {
    std::int32_t code = 0;  // 0: an empty row, never matched
    const char* name = nullptr;
    std::uint8_t indexed = 0;
    std::int32_t bound = 0;  // indexed rows only
};

extern const std::array<EventVariableRow, kEventVariableRowCount> g_EventVariableTable;

// Row numbers of the variables the readers treat specially.
namespace EventVariable {
inline constexpr int Rand = 0, Current = 1, Ret = 2, ParamA = 3, ParamB = 4, EventID = 5;
inline constexpr int VLv = 6, MineLv = 7, PartyNo = 8, MoveIn = 9, Age = 10, CamX = 11, CamY = 12;
inline constexpr int Month = 13, K = 14, Fix = 15, Shift = 16, Flag = 17;
inline constexpr int ObjX = 18, ObjY = 19, ObjChipX = 20, ObjChipY = 21, ObjDir = 22, MFlag = 23;
inline constexpr int LTact = 24, LTCtrl = 25, Friend = 26, JobNo = 27, Tresure = 28;
inline constexpr int Item = 29, KillNo = 30, Quest = 31, QuestKill = 32, ItemGet = 33;
}  // namespace EventVariable

// The row number of a variable code, or -1 (only negative codes are variables).
int FindEventVariable(std::int32_t code);

}  // namespace qm
