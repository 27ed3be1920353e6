/*
 * Writes silent wave files into the game folder and asks the buffer manager whether a sound number
 * can be reached.
 */
#include "support/SoundFixtures.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/sound/BufferManager.h"
#include "support/AudioFixtures.h"

namespace qm::test {

void WriteSilentWav(const char* gamePath, std::uint32_t lengthMs) {
    ASSERT_TRUE(WriteGameFile(gamePath, SilentWaveFile(lengthMs))) << gamePath;
}

bool HoldsSound(unsigned number) {
    // The callback is empty because only WithBuffer's own result matters.
    return CBufferManager::GetInstance().WithBuffer(number, [](CGGSoundBuffer&) {});
}

}  // namespace qm::test
