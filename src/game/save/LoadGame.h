#pragma once
// Reading save slots of every layout ever written (versions 0 to 4). A file is
// read whole into a fresh record, reset to a new game first, so that whatever
// an older layout does not hold keeps its new-game value; the game's record is
// replaced only when the whole file was read and found sound.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qm {

class CGameRecord;

// The fresh record read from a save file's bytes (checksum included), or null
// with `error` saying why: a checksum that does not match, an unknown version,
// a file that ends early, or a length, count or index out of range.
std::unique_ptr<CGameRecord> ReadSaveFile(std::span<const std::uint8_t> file, std::string& error);

// Loads slot 0..9 into g_GameRecord and settles the state after loading:
// parameters, statistics and marks worked out again, the party healed, the
// way to map 1 asked for and the volumes applied. False, with a log line and
// the running game untouched, when the slot is missing or broken.
bool LoadGame(std::int32_t slot);

// After a load the game goes to map 1; the mode switch that does it sits above
// the model and is linked at start-up (LinkLayers). Unlinked, no map change.
void SetLoadedGameMapChange(void (*change)());
using LoadedGameMapChange = void (*)();
LoadedGameMapChange LinkedLoadedGameMapChange();

}  // namespace qm
