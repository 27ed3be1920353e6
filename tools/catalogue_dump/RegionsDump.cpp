#include "TableDumps.h"

namespace qm::dump {

void PrintRegions(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
