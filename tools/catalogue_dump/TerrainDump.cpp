#include "TableDumps.h"

namespace qm::dump {

void PrintTerrain(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
