#include "TableDumps.h"

namespace qm::dump {

void PrintRareInfo(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
