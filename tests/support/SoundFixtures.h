#pragma once
// Sounds put into the current game folder, and a look at what the sound
// library holds. (AudioFixtures only makes bytes: the fuzzers' seed writers
// build it without the game.)
#include <cstdint>

namespace qm::test {

// Writes a silent WAV file (SilentWaveFile) at a game path such as "data_r\\se\\00.wav".
void WriteSilentWav(const char* gamePath, std::uint32_t lengthMs);

// Whether the sound number holds a loaded sound.
bool HoldsSound(unsigned number);

}  // namespace qm::test
