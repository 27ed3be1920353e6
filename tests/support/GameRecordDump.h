#pragma once
// The game record as text, field by field, for comparing whole records.
// Stored numbers show their values, not their guarded bits, so two records
// holding the same game dump alike. Repeated values are run-length coded
// ("0*572 1*2 0*11 1 0*438"), so a field reads as briefly as it holds data.
#include <map>
#include <string>

#include "game/record/GameRecord.h"

namespace qm::test {

// Field name to its text. A party member or bench record that is not in use
// dumps as "-": what it still holds carries nothing.
using RecordDump = std::map<std::string, std::string>;

RecordDump DumpGameRecord(const CGameRecord& record);

// The names of the fields whose text differs, for a readable failure.
std::string DifferingFields(const RecordDump& a, const RecordDump& b);

}  // namespace qm::test
