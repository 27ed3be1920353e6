// The event-script variables, every row typed as designed (no generated rows):
// rows 0 to 33 in this order, rows 34 to 63 empty (code 0). The row numbers
// are named in EventVariable.
#include "data/EventVariableTable.h"

namespace qm {

const std::array<EventVariableRow, kEventVariableRowCount> g_EventVariableTable = {{
    {-20, "Rand", 0, 0},
    {-3, "Current", 0, 0},
    {-13, "Ret", 0, 0},
    {-11, "ParamA", 0, 0},
    {-12, "ParamB", 0, 0},
    {-10, "EventID", 0, 0},
    {-30, "VLv", 0, 0},
    {-31, "MineLv", 0, 0},
    {-32, "PartyNo", 0, 0},
    {-40, "MoveIn", 0, 0},
    {-33, "Age", 0, 0},
    {-50, "CamX", 0, 0},
    {-51, "CamY", 0, 0},
    {-60, "Month", 0, 0},
    {-100, "k", 1, 2147483647},
    {-101, "fix", 1, 2147483647},
    {-102, "shift", 1, 32},
    {-110, "Flag", 1, 160},
    {-120, "ObjX", 1, 221},
    {-121, "ObjY", 1, 221},
    {-122, "ObjChipX", 1, 221},
    {-123, "ObjChipY", 1, 221},
    {-124, "ObjDir", 1, 221},
    {-111, "MFlag", 1, 32},
    {-130, "LTact", 1, 512},
    {-132, "LTCtrl", 1, 32},
    {-131, "Friend", 1, 32},
    {-133, "JobNo", 1, 32},
    {-134, "Tresure", 1, 512},
    {-140, "Item", 1, 1024},
    {-141, "KillNo", 1, 352},
    {-142, "Quest", 1, 96},
    {-143, "QuestKill", 1, 96},
    {-144, "ItemGet", 1, 1024},
}};

int FindEventVariable(std::int32_t code) {
    if (code >= 0) return -1;
    for (std::size_t row = 0; row < g_EventVariableTable.size(); ++row)
        if (g_EventVariableTable[row].code == code) return static_cast<int>(row);
    return -1;
}

}  // namespace qm
