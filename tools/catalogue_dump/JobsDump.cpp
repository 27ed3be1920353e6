#include "TableDumps.h"

namespace qm::dump {

void PrintJobs(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
