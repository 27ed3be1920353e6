// catalogue-dump TABLE: prints one catalogue table, filled as at start-up, as
// UTF-8 text for people to review.
#include <cstdio>
#include <cstring>
#include <iostream>

#include "TableDumps.h"
#include "app/GlobalObjects.h"

namespace {

// Pairs the word typed on the command line with the printer it runs.
struct Table {
    const char* name;
    void (*print)(std::ostream&);
};

// Both the lookup in main and the list in Usage read this array, so a new printer needs a row here
// to be reachable. The order matters just for the usage text, as long as the names stay distinct.
constexpr Table kTables[] = {
    {"achievements", qm::dump::PrintAchievements},
    {"names", qm::dump::PrintPersonNames},
    {"regions", qm::dump::PrintRegions},
    {"terrain", qm::dump::PrintTerrain},
    {"chipterrain", qm::dump::PrintChipTerrain},
    {"options", qm::dump::PrintOptions},
    {"skills", qm::dump::PrintSkills},
    {"autoskills", qm::dump::PrintAutoSkills},
    {"weapons", qm::dump::PrintWeapons},
    {"armour", qm::dump::PrintArmour},
    {"accessories", qm::dump::PrintAccessories},
    {"materials", qm::dump::PrintMaterials},
    {"useitems", qm::dump::PrintUseItems},
    {"rareinfo", qm::dump::PrintRareInfo},
    {"jobs", qm::dump::PrintJobs},
    {"enemies", qm::dump::PrintEnemies},
    {"enemy-tactics", qm::dump::PrintEnemyTactics},
    {"kind-tactics", qm::dump::PrintKindTactics},
    {"areas", qm::dump::PrintAreas},
    {"links", qm::dump::PrintLinks},
    {"region-links", qm::dump::PrintRegionLinks},
    {"elements", qm::dump::PrintElements},
    {"statuses", qm::dump::PrintStatuses},
    {"params", qm::dump::PrintParams},
    {"traits", qm::dump::PrintTraits},
    {"conditions", qm::dump::PrintConditions},
    {"targets", qm::dump::PrintTargets},
    {"controls", qm::dump::PrintControls},
    {"categories", qm::dump::PrintCategories},
    {"actions", qm::dump::PrintActions},
};

void Usage(const char* program) {
    // Goes to stderr, so redirected table output does not get the help text mixed in.
    std::fprintf(stderr, "usage: %s TABLE\ntables:", program);
    for (const Table& table : kTables) std::fprintf(stderr, " %s", table.name);
    std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        Usage(argv[0]);
        // Status 2 marks a wrong call, here and for an unknown table name, against 0 for a printed
        // table.
        return 2;
    }
    for (const Table& table : kTables) {
        // The name is matched before any set-up, so a mistyped table constructs nothing and falls
        // through to the usage text.
        if (std::strcmp(argv[1], table.name) != 0) continue;
        // The order matters: construct, fill, print, and release once the printer has finished
        // reading the global tables.
        qm::ConstructGlobalObjects();
        qm::FillCatalogue();
        table.print(std::cout);
        qm::ReleaseGlobalObjects();
        return 0;
    }
    Usage(argv[0]);
    return 2;
}
