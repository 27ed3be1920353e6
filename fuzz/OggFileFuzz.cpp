// The Ogg Vorbis reader on arbitrary bytes: opening, seeking and decoding.
#include "AudioFileFuzzing.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::StartAudioFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qm::fuzz::FuzzReader<qm::CTOggFile>(data, size);
    return 0;
}
