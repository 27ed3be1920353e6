#pragma once
// A sound output that a test pumps by hand: attached to a mixer while it lives,
// it mixes exactly the frames the test pulls, on the test's own thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/Mixer.h"

namespace qm::test {

class ManualAudioDevice final : public IAudioDevice {
public:
    void Start(CMixer&) override {}
};

class ManualSoundOutput {
public:
    explicit ManualSoundOutput(CMixer& mixer = SoundMixer()) : mixer_(mixer) {
        mixer_.AttachDevice(std::make_unique<ManualAudioDevice>());
    }
    ~ManualSoundOutput() { mixer_.DetachDevice(); }
    ManualSoundOutput(const ManualSoundOutput&) = delete;
    ManualSoundOutput& operator=(const ManualSoundOutput&) = delete;

    // The next `frames` stereo frames of the mix, interleaved.
    std::vector<std::int16_t> Pull(std::uint32_t frames) {
        std::vector<std::int16_t> out(std::size_t{frames} * CMixer::kOutputChannels);
        mixer_.Mix(out.data(), frames);
        return out;
    }

private:
    CMixer& mixer_;
};

}  // namespace qm::test
