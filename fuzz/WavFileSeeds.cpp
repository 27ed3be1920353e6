// Writes the WAV reader's seed corpus: every PCM layout, a compressed format
// with extra bytes, odd-sized chunks around the ones the reader looks for, and
// a file cut short.
#include <vector>

#include "AudioSeeds.h"
#include "support/AudioFixtures.h"

// Builds the seeds in memory from formats and chunk lists, then hands them all to WriteSeeds,
// whose result becomes the exit code.
int main(int argc, char** argv) {
    using qm::test::PcmFormat;
    using qm::test::RiffChunk;
    // 64 bytes are whole blocks in every format used with them: blocks of 1, 2 or 4 bytes for PCM,
    // and two of 32 for the compressed one.
    const std::vector<std::uint8_t> data(64, 0x5a);
    qm::WaveFormat adpcm{.formatTag = 2, .channels = 1, .samplesPerSec = 22050, .avgBytesPerSec = 11155,
                         .blockAlign = 32, .bitsPerSample = 4, .extra = {0xf4, 0x03, 0x07, 0x00}};
    // RIFF pads an odd-sized chunk to an even length, so a reader must step 4 bytes over the
    // 3-byte LIST body to reach the format chunk.
    const std::vector<RiffChunk> padded = {{.id = "LIST", .bytes = {1, 2, 3}},
                                           qm::test::FmtChunk(PcmFormat(1, 8000, 8)),
                                           {.id = "junk", .bytes = {9}},
                                           {.id = "data", .bytes = {1, 2, 3, 4, 5}}};
    // The data chunk declares 100000 bytes but brings 64, so a read that goes by the header meets
    // the end 99936 bytes early.
    const std::vector<RiffChunk> truncated = {qm::test::FmtChunk(PcmFormat(2, 44100, 16)),
                                              {.id = "data", .bytes = data, .declaredSize = 100000}};
    return qm::fuzz::WriteSeeds(argc, argv,
                                {qm::test::WaveFile(PcmFormat(1, 8000, 8), data),
                                 qm::test::WaveFile(PcmFormat(2, 22050, 8), data),
                                 qm::test::WaveFile(PcmFormat(1, 44100, 16), data),
                                 qm::test::WaveFile(PcmFormat(2, 44100, 16), data),
                                 qm::test::WaveFile(adpcm, data),
                                 qm::test::RiffFile(padded),
                                 qm::test::RiffFile(truncated)},
                                ".wav");
}
