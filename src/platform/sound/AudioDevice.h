#pragma once
// The sound output: something that pulls mixed frames from the mixer on its own
// thread. The game uses one SDL device; tests pump a device by hand.
#include <memory>

namespace qm {

class CMixer;

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;  // stops pulling output before it returns

    // Starts pulling output from `mixer` (CMixer::Mix), from then until destruction.
    virtual void Start(CMixer& mixer) = 0;
};

// Opens the default audio output at the mixer's format (44100 Hz, 16-bit signed
// stereo). When that fails, falls back to SDL's silent "dummy" output, which still
// consumes sound at real time; null when even that cannot be opened.
std::unique_ptr<IAudioDevice> CreateSdlAudioDevice();

}  // namespace qm
