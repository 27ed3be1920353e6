#pragma once
// Our software mixer. A voice is one sound in memory, in its own sample format,
// played from a cursor like a hardware sound buffer: play once or looping, move
// the cursor, write into it while it plays, change volume, pan and frequency.
// The mixer sums every playing voice into 44100 Hz 16-bit stereo for the device.
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/sound/AudioDevice.h"
#include "platform/sound/AudioFile.h"

namespace qm {

class CMixer;

inline constexpr std::int32_t kVolumeSilent = -10000;  // hundredths of a decibel
inline constexpr std::int32_t kVolumeFull = 0;
inline constexpr std::int32_t kPanLeft = -10000;
inline constexpr std::int32_t kPanRight = 10000;

class CSoundVoice {
public:
    using MixFunction = void (*)(CSoundVoice& voice, float* out, std::uint32_t frames);

    ~CSoundVoice();
    CSoundVoice(const CSoundVoice&) = delete;
    CSoundVoice& operator=(const CSoundVoice&) = delete;

    std::uint32_t Size() const { return static_cast<std::uint32_t>(data_.size()); }

    // A region of the voice's bytes to write, starting at `offset` and wrapping
    // round the end, so it comes in up to two parts.
    struct Region {
        std::span<std::uint8_t> first;
        std::span<std::uint8_t> second;
    };
    Region Lock(std::uint32_t offset, std::uint32_t bytes);
    // Hands what was written since Lock to the mixing thread.
    void Unlock();

    // Plays from the cursor; a voice that is not looping stops at its end and
    // its cursor goes back to 0.
    void Play(bool looping);
    void Stop();  // keeps the cursor
    bool IsPlaying() const;

    // The play cursor in bytes; set positions are aligned down to a sample
    // frame and kept inside the voice.
    std::uint32_t GetPosition() const;
    void SetPosition(std::uint32_t bytes);

    // Hundredths of a decibel, kVolumeSilent..kVolumeFull (clamped).
    std::int32_t GetVolume() const;
    void SetVolume(std::int32_t hundredths);
    // Attenuation of the other side in hundredths of a decibel, kPanLeft..kPanRight (clamped).
    std::int32_t GetPan() const;
    void SetPan(std::int32_t pan);
    // Samples per second the voice is played at; 0 restores its own rate.
    std::uint32_t GetFrequency() const;
    void SetFrequency(std::uint32_t hz);

private:
    friend class CMixer;
    template <typename Sample, int Channels>
    friend struct VoiceMixer;

    CSoundVoice(CMixer& mixer, const WaveFormat& format, std::uint32_t bytes);
    void UpdateGains();
    void UpdateStep();

    CMixer& mixer_;
    std::vector<std::uint8_t> data_;
    const std::uint32_t frameCount_;
    const std::uint32_t blockAlign_;
    const std::uint32_t ownRate_;
    const MixFunction mix_;

    // Shared with the mixing thread: guarded by the mixer's lock.
    std::uint64_t position_ = 0;  // in frames, 32.32 fixed point
    std::uint64_t step_ = 0;      // position advance per output frame, 32.32
    bool playing_ = false;
    bool looping_ = false;
    std::int32_t volume_ = kVolumeFull;
    std::int32_t pan_ = 0;
    std::uint32_t frequency_ = 0;
    float leftGain_ = 1.0f;
    float rightGain_ = 1.0f;
};

class CMixer {
public:
    static constexpr std::uint32_t kOutputRate = 44100;
    static constexpr int kOutputChannels = 2;

    CMixer();
    ~CMixer();  // its voices must be gone before it
    CMixer(const CMixer&) = delete;
    CMixer& operator=(const CMixer&) = delete;

    // The device the mix goes to; attaching replaces (and closes) the previous one.
    void AttachDevice(std::unique_ptr<IAudioDevice> device);
    void DetachDevice();
    bool HasDevice() const;

    // A stopped voice of `bytes` zero bytes in `format` (PCM, 8 or 16 bits, mono or
    // stereo); null (logged) when no device is attached or the format cannot be played.
    std::unique_ptr<CSoundVoice> CreateVoice(const WaveFormat& format, std::uint32_t bytes);

    // Writes `frames` interleaved stereo frames: the sum of every playing voice,
    // saturated to 16 bits. Called by the device on its own thread.
    void Mix(std::int16_t* out, std::uint32_t frames);

private:
    friend class CSoundVoice;

    mutable std::mutex lock_;
    std::unique_ptr<IAudioDevice> device_;
    std::vector<CSoundVoice*> voices_;
    std::vector<float> accumulator_;  // one chunk of stereo frames, allocated once
};

// The mixer every sound buffer plays on. It is never destroyed, so buffers owned
// by other function-local statics may go at program exit in any order.
CMixer& SoundMixer();

}  // namespace qm
