/*
 * Records track changes in the music state the caller passes.
 */
#include "platform/GameSound.h"

namespace qm {

CBgmState g_BgmState;
std::mutex g_SoundThreadLock;

void InitSound() {}

void UpdateSoundBuffers() {}

void ChangeBgm(int track, CBgmState& state, int fadeFrames) {
    // Asking again for the current track leaves its countdown unchanged.
    if (track == state.currentTrack) return;
    state.currentTrack = track;
    state.countdown = fadeFrames;
    state.stream = true;
}

void PlayBgm() {}

void JoinSoundThreads() {}

}  // namespace qm
