/*
 * Saves, fills and restores the global catalogue tables. A snapshot keeps one closure per table,
 * each owning a copy, and its destructor runs them all.
 */
#include "support/CatalogueFixture.h"

#include <utility>

#include "data/DataTables.h"
#include "game/catalogue/Catalogue.h"

namespace qm::test {

void InitEnemyJobTableAndItsSources() {
    InitRegionTable();
    InitRareInfoTable();
    InitAutoSkillTable();
    InitUseItemTable();
    InitWeaponTable();
    InitArmorTable();
    InitAccessoryTable();
    InitMaterialTable();
    FillItemTable();
    InitComSkillTable();
    InitEnemyJobTable();
}

CatalogueSnapshot::CatalogueSnapshot() {
    ForEachCatalogueTable([this](auto& table) {
        // Mutable so that the copy can be moved back out, which makes each closure good for a
        // single run.
        restores_.push_back([&table, saved = table]() mutable { table = std::move(saved); });
    });
}

CatalogueSnapshot::~CatalogueSnapshot() {
    for (std::function<void()>& restore : restores_) restore();
}

// The snapshot member is built before this body runs, so it holds the tables as they were before
// the rows below replace them.
CatalogueFixture::CatalogueFixture() {
    // The rows listed are all there is: whatever the real tables hold, the
    // other rows are default rows.
    g_PlayerJobTable = {};
    g_RegionTable = {};
    g_PlayerJobTable[0].skills = {{10, {0, 100, 200}}, {2050, {0, 0, 300}}, {11, {100, 200, 300}}};
    g_PlayerJobTable[1].skills = {{20, {0, 0, 0}}};
    g_PlayerJobTable[2].skills = {{36, {0, 0, 500}}};
    g_PlayerJobTable[5].skills = {{2100, {0, 0, 0}}};
    g_RegionTable[5].enemies = {1, 2};
    g_RegionTable[10].enemies = {3, 7, 7};
    g_RegionTable[47].enemies = {1, 2, 3, 4, 5, 6, 7, 8, 9};
}

}  // namespace qm::test
