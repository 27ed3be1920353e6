// The game's sound output: one SDL audio device fed by the mixer's callback.
#include <SDL.h>

#include "platform/Log.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/Mixer.h"

namespace qm {
namespace {

constexpr Uint16 kCallbackFrames = 1024;  // about 23 ms a call
constexpr const char* kFallbackDriver = "dummy";  // silent, but consumes sound at real time

class SdlAudioDevice final : public IAudioDevice {
public:
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override {
        if (device_ != 0) SDL_CloseAudioDevice(device_);  // waits for a callback in progress
        if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // Opens the output on the default driver, or else on the fallback driver.
    bool Open() {
        if (OpenWithDriver(nullptr)) return true;
        Log(LogLevel::Warning, "no audio output (%s): sound goes to the \"%s\" driver", SDL_GetError(),
            kFallbackDriver);
        if (OpenWithDriver(kFallbackDriver)) return true;
        Log(LogLevel::Error, "no audio output at all: %s", SDL_GetError());
        return false;
    }

    void Start(CMixer& mixer) override {
        mixer_ = &mixer;
        SDL_PauseAudioDevice(device_, 0);
    }

private:
    // A null driver is the one SDL picks (the SDL_AUDIODRIVER variable, else the first that works).
    bool OpenWithDriver(const char* driver) {
        if (driver != nullptr) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
        subsystemStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (driver != nullptr) SDL_ResetHint(SDL_HINT_AUDIODRIVER);  // the driver is chosen: leave the hint as it was
        if (!subsystemStarted_) return false;

        SDL_AudioSpec wanted{};
        wanted.freq = static_cast<int>(CMixer::kOutputRate);
        wanted.format = AUDIO_S16SYS;
        wanted.channels = CMixer::kOutputChannels;
        wanted.samples = kCallbackFrames;
        wanted.callback = &SdlAudioDevice::Callback;
        wanted.userdata = this;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ != 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted_ = false;
        return false;
    }

    static void Callback(void* self, Uint8* stream, int bytes) {
        constexpr int kFrameBytes = CMixer::kOutputChannels * sizeof(std::int16_t);
        static_cast<SdlAudioDevice*>(self)->mixer_->Mix(reinterpret_cast<std::int16_t*>(stream),
                                                        static_cast<std::uint32_t>(bytes / kFrameBytes));
    }

    SDL_AudioDeviceID device_ = 0;
    bool subsystemStarted_ = false;
    CMixer* mixer_ = nullptr;  // set before the device is unpaused
};

}  // namespace

std::unique_ptr<IAudioDevice> CreateSdlAudioDevice() {
    auto device = std::make_unique<SdlAudioDevice>();
    if (!device->Open()) return nullptr;
    return device;
}

}  // namespace qm
