#include "TableDumps.h"

namespace qm::dump {

void PrintUseItems(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
