// Reads arbitrary bytes as a save slot the way the slot lists read it: only
// its head. The driver closes the body with its checksum, so that the fuzzer
// reaches the head rather than stopping at the sum. A head read is one the
// lists can show: a village level within 1..99.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "game/record/BinaryIO.h"
#include "game/save/SaveGame.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::SetLogSink([](qm::LogLevel, const char*, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace qm;
    std::vector<std::uint8_t> file(bytes, bytes + size);
    const std::uint64_t sum = AdditiveChecksum(file);
    for (int i = 0; i < 8; ++i) file.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    const std::optional<SaveSlotHead> head = ParseSaveSlotHead(file);
    if (head && (head->villageLevel < 1 || head->villageLevel > 99)) std::abort();
    return 0;
}
