// Reads arbitrary bytes as a save slot the way the slot lists read it: only
// its head. The driver closes the body with its checksum, so that the fuzzer
// reaches the head rather than stopping at the sum. A head read is one the
// lists can show: a village level within 1..99.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <vector>

#include "FuzzSetup.h"
#include "game/save/SaveGame.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace qm;
    const std::vector<std::uint8_t> file = fuzz::WithChecksum(bytes, size);
    const std::optional<SaveSlotHead> head = ParseSaveSlotHead(file);
    if (head && (head->villageLevel < 1 || head->villageLevel > 99)) std::abort();
    return 0;
}
