// Writes the Ogg reader's seed corpus: short tones, mono and stereo, from libvorbisenc.
#include "AudioSeeds.h"
#include "support/AudioFixtures.h"

int main(int argc, char** argv) {
    return qm::fuzz::WriteSeeds(argc, argv,
                                {qm::test::OggVorbisFile(1, 8000, qm::test::Sine(1, 8000, 0.1, 440.0, 0.5f)),
                                 qm::test::OggVorbisFile(2, 22050, qm::test::Sine(2, 22050, 0.05, 1000.0, 0.8f))},
                                ".ogg");
}
