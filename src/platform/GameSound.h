#pragma once
// The game's sound front-end as the frame driver sees it: the music state with
// its delayed start, start-up and shutdown. (Sound itself is not wired yet:
// these keep the state and play nothing.)
#include <cstdint>
#include <mutex>

namespace qm {

struct CBgmState {
    std::int32_t soundNumber = 0;
    std::int32_t countdown = -1;    // frames until the pending track starts; negative = none
    std::int32_t currentTrack = 0;  // 0 = no music
    bool stream = false;
};

extern CBgmState g_BgmState;
extern std::mutex g_SoundThreadLock;

void InitSound();
// Steps every loaded sound buffer once (fades, stream refills).
void UpdateSoundBuffers();
void ChangeBgm(int track, CBgmState& state, int fadeFrames);
void PlayBgm();
void JoinSoundThreads();

}  // namespace qm
