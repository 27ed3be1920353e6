#pragma once
// Test fixtures for the catalogue tables.
#include <functional>
#include <vector>

namespace qm::test {

// Copies every catalogue table when made and puts each back when it goes, so
// that a test that changes a table leaves the next test the tables it found
// (empty ones, or the real ones once they are filled).
class CatalogueSnapshot {
public:
    CatalogueSnapshot();
    ~CatalogueSnapshot();
    CatalogueSnapshot(const CatalogueSnapshot&) = delete;
    CatalogueSnapshot& operator=(const CatalogueSnapshot&) = delete;

private:
    std::vector<std::function<void()>> restores_;
};

// Fills the enemy table and, before it, every table it is written from or
// names: regions, rare enemy information, auto skills, items and command
// skills. The tables are left filled: take a snapshot first.
void InitEnemyJobTableAndItsSources();

// A few catalogue records, enough for a new game to show its rules; the
// tables are put back as they were when the fixture goes.
//
// Jobs (skill id: costs of levels 1, 2, 3):
//   0: 10: 0 100 200; 2050: 0 0 300; 11: 100 200 300
//   1: 20: 0 0 0
//   2: 36: 0 0 500 (learned to level 2 at once, which reveals the enemy status view)
//   3: no skills
//   5: 2100: 0 0 0 (an auto skill first: no default tactics slot); not unlocked
// Regions (enemy numbers): 5: 1 2 (below the marked regions); 10: 3 7 7;
//   11: none; 47: 1..9.
class CatalogueFixture {
public:
    CatalogueFixture();
    CatalogueFixture(const CatalogueFixture&) = delete;
    CatalogueFixture& operator=(const CatalogueFixture&) = delete;

private:
    CatalogueSnapshot saved_;
};

}  // namespace qm::test
