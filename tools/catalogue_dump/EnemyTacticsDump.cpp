#include "TableDumps.h"

namespace qm::dump {

void PrintEnemyTactics(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
