// Reads arbitrary bytes as the body of a save slot, over the filled catalogue;
// the driver closes the body with its checksum, so that the fuzzer reaches the
// records rather than stopping at the sum. The reader never reads past the end
// and never accepts a file it cannot keep: a record it returns must save again
// and read back.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSetup.h"
#include "game/record/GameRecord.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::StartGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace qm;
    const std::vector<std::uint8_t> file = fuzz::WithChecksum(bytes, size);
    std::string error;
    const std::unique_ptr<CGameRecord> record = ReadSaveFile(file, error);
    if (!record) return 0;
    const std::vector<std::uint8_t> again = MakeSaveFile(*record);
    if (!ReadSaveFile(again, error)) std::abort();
    return 0;
}
