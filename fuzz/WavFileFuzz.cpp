// The WAV reader on arbitrary bytes: chunk walking, format checks, reads.
#include "AudioFileFuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::StartAudioFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::fuzz::FuzzReader<qm::CTWaveFile>(data, size);
    return 0;
}
