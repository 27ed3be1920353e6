#include "TableDumps.h"

namespace qm::dump {

void PrintArmour(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
