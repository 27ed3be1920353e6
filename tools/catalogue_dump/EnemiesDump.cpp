#include <cstdio>
#include <string>

#include "DumpColumns.h"
#include "TableDumps.h"
#include "game/catalogue/EnemyJobData.h"

namespace qm::dump {
namespace {

// "ord70" ordinary at 70 percent, "always", "placed", "boss", "general",
// "final", or "cond12" for a kind waiting on special condition 12.
std::string Appearance(const SpecialCondition& appearance) {
    switch (appearance.type) {
    case kAppearOrdinary: return "ord" + std::to_string(appearance.first);
    case kAppearAlways: return "always";
    case kAppearPlaced: return "placed";
    case kAppearBoss: return "boss";
    case kAppearGeneral: return "general";
    case kAppearFinalBoss: return "final";
    default: return "cond" + std::to_string(appearance.type);
    }
}

std::string RareEntry(std::int32_t entry) { return entry < 0 ? "-" : std::to_string(entry); }

}  // namespace

// Enemy kinds by id: name, recommended level, appearance, unique number, HP,
// the experience curve (first and floor experience, low and high thresholds),
// reach, the three drops with the special drop's condition (type and
// parameters), the rare-hunt entry and the regions; under it the sheet and
// image code, the parameters, and the lengths of the tactics and attribute
// lists.
void PrintEnemies(std::ostream& out) {
    for (const CEnemyJobData& enemy : g_EnemyJobTable) {
        if (enemy.id < kFirstEnemyId) continue;
        char numbers[240];
        std::snprintf(numbers, sizeof numbers,
                      "Lv%3d %-8s uniq%5d HP%9.0f exp %5d..%4d over %8d..%8d reach %3d drops %4d %4d %4d if (%d,%d,%d) ",
                      enemy.recommendedLevel, Appearance(enemy.appearance).c_str(), enemy.uniqueNumber, enemy.maxHp,
                      enemy.firstExperience, enemy.floorExperience, enemy.lowThreshold, enemy.highThreshold,
                      enemy.reach, enemy.normalDrop, enemy.rareDrop, enemy.specialDrop,
                      enemy.specialDropCondition.type, enemy.specialDropCondition.first,
                      enemy.specialDropCondition.second);
        out << enemy.id << ' ' << Column(enemy.GetText(), 30) << numbers << "rare " << RareEntry(enemy.rareEntry)
            << " regions " << Runs(enemy.regions) << '\n';
        int rules = 0;
        for (const TacticsSlot& slot : enemy.tactics.slots) rules += slot.enabled != 0 ? 1 : 0;
        char body[240];
        std::snprintf(body, sizeof body,
                      "    sprite %3d+%-3d image 0x%08x str %3.0f mag %3.0f MP %5d spd %3d move %4.1f hit %5.1f "
                      "eva %3d crt %d rng %2d tactics %2d attributes %2zu\n",
                      enemy.sprite, enemy.sheetX, static_cast<unsigned>(enemy.imageCode), enemy.strength, enemy.magic,
                      enemy.maxMp, enemy.speed, enemy.move, enemy.hit, enemy.evasion, enemy.critical, enemy.range,
                      rules, enemy.attributes.size());
        out << body;
    }
}

}  // namespace qm::dump
