#include "TableDumps.h"

namespace qm::dump {

void PrintWeapons(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
