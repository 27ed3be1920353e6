#include "TableDumps.h"

namespace qm::dump {

void PrintAccessories(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
