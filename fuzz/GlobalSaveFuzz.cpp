// Reads arbitrary bytes as "save\global": whatever the file holds, both
// volumes come out within 0..100.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "FuzzSetup.h"
#include "game/save/GlobalSave.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const qm::GlobalSettings settings = qm::ParseGlobalSave(std::span(bytes, size));
    const auto inRange = [](std::int32_t volume) { return volume >= 0 && volume <= 100; };
    if (!inRange(settings.musicVolume) || !inRange(settings.seVolume)) std::abort();
    return 0;
}
