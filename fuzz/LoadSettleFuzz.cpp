// Loads arbitrary bytes as save slot 0 the way the game does: the file read,
// the record taken over and the state after loading worked out again (party
// parameters, statistics, marks, bookmarks, healing, consumable charges),
// over the filled catalogue. The driver closes the body with its checksum,
// and the mutator gives the body's stored numbers values no game writes. A
// slot that loads must save again and read back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "SaveSlotMutator.h"
#include "game/record/GameRecord.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "platform/Files.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::StartGame();
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    return qm::fuzz::MutateSaveSlot(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace qm;
    const std::vector<std::uint8_t> file = fuzz::WithChecksum(bytes, size);
    if (!WriteGameFile(SaveSlotName(0).c_str(), file)) std::abort();
    if (!LoadGame(0)) return 0;
    std::string error;
    if (!ReadSaveFile(MakeSaveFile(g_GameRecord), error)) std::abort();
    return 0;
}
