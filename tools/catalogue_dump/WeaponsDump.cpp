#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "ItemColumns.h"
#include "TableDumps.h"
#include "data/WeaponTable.h"

namespace qm::dump {
namespace {

std::string Head(const CWeaponData& w, const char* reading) {
    char numbers[160];
    std::snprintf(numbers, sizeof numbers, "%08x  kind %#4x  job 0x%08x  range %d-%-2d  skill %3d Lv%d  base %d%s%s",
                  static_cast<unsigned>(w.sortKey), w.kindFlags, static_cast<unsigned>(w.jobMask), w.minRange,
                  w.maxRange, w.weaponSkill, w.weaponSkillLevel, w.baseLevel, w.uncraftable ? "  found" : "",
                  w.twoHanded ? "  two-handed" : "");
    char id[8];
    std::snprintf(id, sizeof id, "%3d ", w.id);
    return id + Column(w.GetText(), 22) + Column(reading, 18) + numbers;
}

}  // namespace

// Weapons by id: name, reading and its sort key in hex, kind, job mask, range,
// weapon skill, base level; then one line a stage (attack, active attributes,
// elements, recipe) and the attribute list.
void PrintWeapons(std::ostream& out) {
    for (const WeaponRow& row : WeaponRows()) {
        const CWeaponData& w = g_WeaponTable[static_cast<std::size_t>(row.id)];
        out << Head(w, row.def.reading) << '\n';
        for (std::size_t s = 0; s < w.stages.size(); ++s) {
            char stage[80];
            std::snprintf(stage, sizeof stage, "      stage %zu: attack %4d  active %2d  elements %-9s  ", s,
                          w.stages[s].mainValue, w.stages[s].activeAttributes, Hex(w.stageElements[s]).c_str());
            out << stage << ItemAmounts(w.stages[s].recipe) << '\n';
        }
        out << "      attributes " << ItemAttributes(w.attributes) << '\n';
    }
}

}  // namespace qm::dump
