#include "data/ComSkillTable.h"

// The command-skill table: 512 slots, the skills written by id from 0 with no
// gap; the slots after the last written id keep their default rows (id -1,
// no name, no levels, no effects).
//
// The rows themselves live in one file per range of ids (ComSkillRows*.cpp),
// each in id order, and are written here one after the other through the
// record's writer. A range that does not continue where the previous one
// ended is a fault in the rows: the fill logs it and writes nothing past the
// gap, so the table never holds a row out of place. A level whose value list
// does not hold exactly what its effect kinds take is logged too; the record
// is still written, and the table's validation test fails on it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/DataTables.h"
#include "game/catalogue/ComSkillData.h"
#include "platform/Log.h"

namespace qm {
namespace {

std::vector<ComSkillLevelDef> LevelDefs(const ComSkillRow& row) {
    std::vector<ComSkillLevelDef> defs;
    defs.reserve(row.levels.size());
    for (const ComSkillLevelRow& level : row.levels)
        defs.push_back({level.mpCost, level.chargeTime, level.actionTime, level.minRange, level.maxRange,
                        level.areaSize, level.areaShape, level.values});
    return defs;
}

void WriteRow(const ComSkillRow& row) {
    CComSkillData& record = g_ComSkillTable[static_cast<std::size_t>(row.id)];
    if (!record.Set(row.id, row.classWord, row.targetWord, row.name, row.effectMask, LevelDefs(row)))
        Log(LogLevel::Warning, "command skill %d: a level's values do not match its effect kinds", row.id);
}

// Writes `rows` from id `next` on; false at the first row out of place.
bool WriteRange(const std::vector<ComSkillRow>& rows, std::int32_t& next) {
    for (const ComSkillRow& row : rows) {
        if (row.id != next || next >= kComSkillCount) {
            Log(LogLevel::Error, "command skills: row %d where %d was due; no later row is written", row.id,
                next);
            return false;
        }
        WriteRow(row);
        ++next;
    }
    return true;
}

}  // namespace

std::int32_t WriteComSkillRanges(std::initializer_list<std::vector<ComSkillRow>> ranges) {
    g_ComSkillTable = {};
    std::int32_t next = 0;
    for (const std::vector<ComSkillRow>& rows : ranges)
        if (!WriteRange(rows, next)) break;
    return next;
}

void InitComSkillTable() {
    WriteComSkillRanges(
        {ComSkillRows0To121(), ComSkillRows122To243(), ComSkillRows244To365(), ComSkillRows366To486()});
}

}  // namespace qm
