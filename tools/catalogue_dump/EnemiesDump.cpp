#include "TableDumps.h"

namespace qm::dump {

void PrintEnemies(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
