#include "TableDumps.h"

namespace qm::dump {

void PrintOptions(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
