/*
 * Turns the terrain kind table into readable text, one line a kind. PrintTerrain walks
 * g_FieldTable and hands each attribute entry to Reading, which picks the wording by the entry's
 * kind and fills in its value and, for some kinds, its flag. What the flag means depends on that
 * kind: a percent marker, a one-based element number or a rate. The element helpers turn bits or
 * indexes into names and fall back to the bare number when no name fits.
 */
#include <array>
#include <string>
#include <utility>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/AreaData.h"

namespace qm::dump {
namespace {

// Element bits and element indexes (an element's index is its bit's position).
constexpr std::array<std::pair<std::int32_t, const char*>, 9> kElements = {{
    {0x1, "slash"}, {0x2, "pierce"}, {0x4, "blunt"}, {0x10, "fire"}, {0x20, "ice"},
    {0x40, "wind"}, {0x80, "earth"}, {0x100, "light"}, {0x200, "dark"},
}};

std::string ElementsOfBits(std::int32_t bits) {
    std::string names;
    for (const auto& [bit, name] : kElements)
        if ((bits & bit) != 0) names += (names.empty() ? "" : "+") + std::string(name);
    // A bit without a name shows up just when no named bit is set with it: 0x11 gives
    // "slash+fire", 0x8 gives "bits 8", and 0x9 gives plain "slash".
    return names.empty() ? "bits " + std::to_string(bits) : names;
}

std::string ElementOfIndex(std::int32_t index) {
    // The bound of 31 keeps the shifted bit inside the positive range of int32. Index 4 becomes
    // 0x10 and so "fire"; index 3 has no name and reads "bits 8".
    return index >= 0 && index < 31 ? ElementsOfBits(std::int32_t{1} << index) : "index " + std::to_string(index);
}

std::string Signed(std::int32_t value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

std::string TerrainAction(std::int32_t value) {
    switch (value) {
        case 1: return "water";
        case 2: return "hot lava";
        case 3: return "hole or sky";
        default: return std::to_string(value);
    }
}

std::string Reading(const FieldAttribute& entry) {
    switch (entry.kind) {
        case kTerrainHit: return "hit " + Signed(entry.value);
        case kTerrainEvasion: return "evasion " + Signed(entry.value);
        case kTerrainCritical: return "critical " + Signed(entry.value);
        case kTerrainMovement: return "movement " + Signed(entry.value) + (entry.flag == 1 ? "%" : "");
        case kTerrainAction: return "terrain action: " + TerrainAction(entry.value);
        case kTerrainDamage:
            // The flag counts elements from 1, so flag 5 is index 4, "fire", and flag 0 prints as
            // "index -1".
            return "damage " + std::to_string(entry.value) + " " + ElementOfIndex(entry.flag - 1) + " a frame";
        case kTerrainElementRate: return ElementsOfBits(entry.value) + " " + std::to_string(entry.flag) + "%";
        case kTerrainStepAction: return "stepping on starts action 261/" + std::to_string(entry.value);
        case kTerrainFacing: return "turns to facing " + std::to_string(entry.value);
        default:
            return "kind " + std::to_string(entry.kind) + " (" + std::to_string(entry.value) + ", " +
                   std::to_string(entry.flag) + ")";
    }
}

}  // namespace

// Terrain kinds by index: name and what standing on the kind does, in entry
// order. Default rows are left out.
void PrintTerrain(std::ostream& out) {
    for (const CFieldData& field : g_FieldTable) {
        if (field.id < 0) continue;
        std::string effects;
        for (const FieldAttribute& entry : field.attributes) effects += (effects.empty() ? "" : ", ") + Reading(entry);
        char index[8];
        std::snprintf(index, sizeof index, "%2d  ", field.id);
        out << index << Column(field.name, 14) << "  " << (effects.empty() ? "-" : effects) << '\n';
    }
}

}  // namespace qm::dump
