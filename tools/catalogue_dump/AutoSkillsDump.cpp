#include "TableDumps.h"

namespace qm::dump {

void PrintAutoSkills(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
