#include "TableDumps.h"

namespace qm::dump {

void PrintAchievements(std::ostream& out) { out << "(not written yet)\n"; }

}  // namespace qm::dump
