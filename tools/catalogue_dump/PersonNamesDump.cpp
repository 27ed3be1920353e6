#include "TableDumps.h"

namespace qm::dump {

void PrintPersonNames(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
