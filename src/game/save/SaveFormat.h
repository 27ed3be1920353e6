#pragma once
// What the save writer, the save reader and the test dump of the record
// share: the record's size they were last checked against. The one safe way
// to take a whole number from a stored double, TruncatedToInt, is the
// record's own (game/record/Number.h).
#include <cstddef>

namespace qm {

// sizeof(CGameRecord) when its every field was last written by MakeSaveFile,
// read by LoadGame and shown by the test dump. A new field changes the size and
// stops the build at each of the three until it is handled there.
inline constexpr std::size_t kCheckedGameRecordSize = 234616;

}  // namespace qm
