#include "TableDumps.h"

namespace qm::dump {

void PrintMaterials(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
