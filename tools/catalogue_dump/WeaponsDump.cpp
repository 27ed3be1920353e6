#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "data/WeaponTable.h"

namespace qm::dump {
namespace {

std::string Hex(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "%#x", value);
    return text;
}

std::string Pairs(const std::vector<ItemAmount>& pairs) {
    if (pairs.empty()) return "-";
    std::string text;
    for (const ItemAmount& pair : pairs)
        text += (text.empty() ? "" : " ") + std::to_string(pair.itemId) + "x" + std::to_string(pair.count);
    return text;
}

std::string Attributes(const std::vector<ItemAttribute>& attributes) {
    if (attributes.empty()) return "-";
    std::string text;
    for (const ItemAttribute& a : attributes) {
        const bool mask = a.key >= 32 && a.key < 256;
        text += (text.empty() ? "(" : " (") + std::to_string(a.key) + "," +
                (mask ? Hex(static_cast<std::uint32_t>(a.amount)) : std::to_string(a.amount)) + "," +
                std::to_string(a.value) + ")";
    }
    return text;
}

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
            out << stage << Pairs(w.stages[s].recipe) << '\n';
        }
        out << "      attributes " << Attributes(w.attributes) << '\n';
    }
}

}  // namespace qm::dump
