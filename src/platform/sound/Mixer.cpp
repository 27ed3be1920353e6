/*
 * Resamples each playing voice into a float accumulator, chunk by chunk, and rounds the sum to 16
 * bits on the device's thread. The game changes cursor, gains and step through the voice's
 * setters, and one mutex in the mixer guards that state for all voices. A voice picks its mixing
 * function from its format when it is made, joins the mixer's list stopped and leaves it in its
 * destructor. A device must be attached before a voice can be created; it is started and closed
 * with the mutex free, because Mix takes that mutex.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/Log.h"

namespace qm {
namespace {

// Frames mixed in one pass. It fixes the accumulator at 2048 floats, so Mix allocates nothing on
// the device's thread.
constexpr std::uint32_t kChunkFrames = 1024;
constexpr std::uint32_t kMinFrequency = 100;
constexpr std::uint32_t kMaxFrequency = 200000;
constexpr float kFractionScale = 1.0f / 4294967296.0f;  // 32.32 fraction -> [0, 1)

// Twenty decibels are a factor of ten in amplitude, so -2000 gives 0.1. The lowest setting,
// -10000, gives 0.00001 rather than zero, which takes a full-scale sample of 32768 down to about
// 0.33.
float DecibelGain(std::int32_t hundredths) { return std::pow(10.0f, static_cast<float>(hundredths) / 2000.0f); }

template <typename Sample>
float LoadSample(const std::uint8_t* bytes) {
    if constexpr (std::is_same_v<Sample, std::uint8_t>) {
        // Centred and scaled to the 16-bit range: 0 becomes -32768, 128 becomes 0 and 255 becomes
        // 32512.
        return (bytes[0] - 128) * 256.0f;  // 8-bit samples are unsigned
    } else {
        std::int16_t sample;
        std::memcpy(&sample, bytes, sizeof sample);
        return sample;
    }
}

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// The mixing functions step by sample size times channels while cursors are converted with
// blockAlign, so the two must agree: 16-bit stereo needs 2 * 16 / 8 = 4.
bool IsPlayable(const WaveFormat& format) {
    return format.formatTag == WaveFormat::kPcm && (format.channels == 1 || format.channels == 2) &&
           (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
           format.blockAlign == format.channels * format.bitsPerSample / 8 &&
           format.avgBytesPerSec == format.samplesPerSec * format.blockAlign &&
           format.samplesPerSec >= kMinFrequency && format.samplesPerSec <= kMaxFrequency;
}

}  // namespace

// Adds a voice into the stereo accumulator, resampling by linear interpolation
// between neighbouring frames (the neighbour of the last frame is the first
// when looping, itself otherwise).
template <typename Sample, int Channels>
struct VoiceMixer {
    // The caller holds the mixer's lock, and the position starts below the end, so the first frame
    // index is valid. A 22050 Hz voice has a step of half a frame: its output falls at frames 0,
    // 0.5, 1, 1.5 and so on.
    static void Mix(CSoundVoice& voice, float* out, std::uint32_t frames) {
        constexpr std::uint32_t kFrameBytes = sizeof(Sample) * Channels;
        const std::uint8_t* data = voice.data_.data();
        const std::uint32_t frameCount = voice.frameCount_;
        const std::uint64_t end = std::uint64_t{frameCount} << 32;
        const std::uint64_t step = voice.step_;
        const float leftGain = voice.leftGain_;
        const float rightGain = voice.rightGain_;
        std::uint64_t position = voice.position_;

        for (std::uint32_t i = 0; i < frames; ++i) {
            const auto frame = static_cast<std::uint32_t>(position >> 32);
            const std::uint32_t next = frame + 1 < frameCount ? frame + 1 : (voice.looping_ ? 0 : frame);
            const float t = static_cast<float>(position & 0xffffffffu) * kFractionScale;
            const std::uint8_t* a = data + std::size_t{frame} * kFrameBytes;
            const std::uint8_t* b = data + std::size_t{next} * kFrameBytes;
            const float left = Lerp(LoadSample<Sample>(a), LoadSample<Sample>(b), t);
            float right = left;
            if constexpr (Channels == 2)
                right = Lerp(LoadSample<Sample>(a + sizeof(Sample)), LoadSample<Sample>(b + sizeof(Sample)), t);
            out[2 * i] += left * leftGain;
            out[2 * i + 1] += right * rightGain;

            position += step;
            if (position >= end) {
                if (!voice.looping_) {  // a one-shot sound ends, its cursor back at the start
                    // The rest of the chunk keeps what the other voices have added.
                    voice.playing_ = false;
                    position = 0;
                    break;
                }
                // The remainder keeps the fraction, so the pitch does not waver at the seam. It
                // also covers a step longer than the sound: with 2 frames, position 5.5 becomes
                // 1.5.
                position %= end;
            }
        }
        voice.position_ = position;
    }
};

namespace {

// Relies on IsPlayable having passed the format: what is not 8 bits is taken as 16, and what is
// not mono as stereo.
CSoundVoice::MixFunction MixFunctionFor(const WaveFormat& format) {
    if (format.bitsPerSample == 8)
        return format.channels == 1 ? &VoiceMixer<std::uint8_t, 1>::Mix : &VoiceMixer<std::uint8_t, 2>::Mix;
    return format.channels == 1 ? &VoiceMixer<std::int16_t, 1>::Mix : &VoiceMixer<std::int16_t, 2>::Mix;
}

}  // namespace

// --- Voice -------------------------------------------------------------------

CSoundVoice::CSoundVoice(CMixer& mixer, const WaveFormat& format, std::uint32_t bytes)
    : mixer_(mixer), data_(bytes, format.SilenceByte()), frameCount_(bytes / format.blockAlign),
      blockAlign_(format.blockAlign), ownRate_(format.samplesPerSec), mix_(MixFunctionFor(format)),
      frequency_(format.samplesPerSec) {
    // No lock is needed, as the mixer does not know the voice yet. The gains keep their defaults
    // of 1.0, which match full volume and a centred pan.
    UpdateStep();
}

CSoundVoice::~CSoundVoice() {
    // Waits for a mix in progress, then takes the voice off the list before its samples are freed.
    std::lock_guard guard(mixer_.lock_);
    std::erase(mixer_.voices_, this);
}

// In a voice of 100 bytes, offset 80 and 50 bytes give 20 bytes at 80 and then 30 at 0. A request
// longer than the voice is cut to its size, so the two parts never overlap.
CSoundVoice::Region CSoundVoice::Lock(std::uint32_t offset, std::uint32_t bytes) {
    const std::span<std::uint8_t> all(data_);
    offset = std::min(offset, Size());
    bytes = std::min(bytes, Size());
    const std::uint32_t first = std::min(bytes, Size() - offset);
    return {all.subspan(offset, first), all.first(bytes - first)};
}

void CSoundVoice::Unlock() {
    // Writes happen outside the lock (the mixer never reads where the game
    // writes); taking it here orders them before the mixing thread's next read.
    std::lock_guard guard(mixer_.lock_);
}

// Does not move the cursor: after Stop the sound goes on from where it was, and on a playing voice
// this just changes the looping flag.
void CSoundVoice::Play(bool looping) {
    std::lock_guard guard(mixer_.lock_);
    playing_ = true;
    looping_ = looping;
}

void CSoundVoice::Stop() {
    std::lock_guard guard(mixer_.lock_);
    playing_ = false;
}

bool CSoundVoice::IsPlaying() const {
    std::lock_guard guard(mixer_.lock_);
    return playing_;
}

std::uint32_t CSoundVoice::GetPosition() const {
    std::lock_guard guard(mixer_.lock_);
    return static_cast<std::uint32_t>(position_ >> 32) * blockAlign_;
}

void CSoundVoice::SetPosition(std::uint32_t bytes) {
    // The last frame is the highest position, which keeps the cursor below the end as mixing
    // requires. CreateVoice guarantees at least one frame, so the subtraction cannot wrap.
    const std::uint32_t frame = std::min(bytes / blockAlign_, frameCount_ - 1);
    std::lock_guard guard(mixer_.lock_);
    position_ = std::uint64_t{frame} << 32;
}

std::int32_t CSoundVoice::GetVolume() const {
    std::lock_guard guard(mixer_.lock_);
    return volume_;
}

void CSoundVoice::SetVolume(std::int32_t hundredths) {
    std::lock_guard guard(mixer_.lock_);
    volume_ = std::clamp(hundredths, kVolumeSilent, kVolumeFull);
    UpdateGains();
}

std::int32_t CSoundVoice::GetPan() const {
    std::lock_guard guard(mixer_.lock_);
    return pan_;
}

void CSoundVoice::SetPan(std::int32_t pan) {
    std::lock_guard guard(mixer_.lock_);
    pan_ = std::clamp(pan, kPanLeft, kPanRight);
    UpdateGains();
}

std::uint32_t CSoundVoice::GetFrequency() const {
    std::lock_guard guard(mixer_.lock_);
    return frequency_;
}

void CSoundVoice::SetFrequency(std::uint32_t hz) {
    std::lock_guard guard(mixer_.lock_);
    frequency_ = hz == 0 ? ownRate_ : std::clamp(hz, kMinFrequency, kMaxFrequency);
    UpdateStep();
}

// Pan attenuates the side it points away from.
void CSoundVoice::UpdateGains() {
    // Runs under the mixer's lock, taken by the setters. A pan of -2000 leaves the left side at
    // the volume's gain and multiplies the right by 0.1.
    const float gain = DecibelGain(volume_);
    leftGain_ = gain * DecibelGain(-std::max(pan_, 0));
    rightGain_ = gain * DecibelGain(std::min(pan_, 0));
}

// Shifted in 64 bits before the division to keep the fraction: 22050 Hz gives 2147483648, half a
// frame.
void CSoundVoice::UpdateStep() { step_ = (std::uint64_t{frequency_} << 32) / CMixer::kOutputRate; }

// --- Mixer -------------------------------------------------------------------

CMixer::CMixer() : accumulator_(kChunkFrames * kOutputChannels) { voices_.reserve(512); }

CMixer::~CMixer() { DetachDevice(); }

void CMixer::AttachDevice(std::unique_ptr<IAudioDevice> device) {
    // The old device is closed before the new one starts, so two threads never mix at once. A null
    // device just detaches.
    DetachDevice();
    if (!device) return;
    IAudioDevice& started = *device;
    {
        std::lock_guard guard(lock_);
        device_ = std::move(device);
    }
    started.Start(*this);  // outside the lock: the device may mix at once
}

void CMixer::DetachDevice() {
    std::unique_ptr<IAudioDevice> device;
    {
        std::lock_guard guard(lock_);
        device = std::move(device_);
    }
    // Closed outside the lock: closing waits for a mix in progress, which holds it.
    device.reset();
}

bool CMixer::HasDevice() const {
    std::lock_guard guard(lock_);
    return device_ != nullptr;
}

std::unique_ptr<CSoundVoice> CMixer::CreateVoice(const WaveFormat& format, std::uint32_t bytes) {
    if (!HasDevice()) {
        Log(LogLevel::Warning, "no audio device: a sound cannot be created");
        return nullptr;
    }
    // A sound shorter than one frame is refused too, since the cursor code needs a frame to stand
    // on.
    if (!IsPlayable(format) || bytes < format.blockAlign) {
        Log(LogLevel::Warning, "cannot play a sound of %u bytes (format %u, %u channels, %u bits, %u Hz)", bytes,
            format.formatTag, format.channels, format.bitsPerSample, format.samplesPerSec);
        return nullptr;
    }
    std::unique_ptr<CSoundVoice> voice;
    try {
        // The constructor is private, so std::make_unique cannot reach it. The samples are
        // allocated before the lock is taken, so a large sound does not hold up the mixing thread.
        voice.reset(new CSoundVoice(*this, format, bytes));
    } catch (const std::bad_alloc&) {
        Log(LogLevel::Warning, "out of memory for a sound of %u bytes", bytes);
        return nullptr;
    }
    std::lock_guard guard(lock_);
    voices_.push_back(voice.get());
    return voice;
}

// Requests longer than a chunk are split: 2500 frames are mixed as 1024, 1024 and 452. The lock is
// held throughout, so a setter called from the game waits until the whole request is done.
void CMixer::Mix(std::int16_t* out, std::uint32_t frames) {
    std::lock_guard guard(lock_);
    float* accumulator = accumulator_.data();
    while (frames > 0) {
        const std::uint32_t chunk = std::min(frames, kChunkFrames);
        const std::uint32_t samples = chunk * kOutputChannels;
        std::fill_n(accumulator, samples, 0.0f);
        for (CSoundVoice* voice : voices_)
            if (voice->playing_) voice->mix_(*voice, accumulator, chunk);
        // Saturated after the sum, not per voice: 30000 and 10000 give 32767, while 30000, 10000
        // and -20000 give 20000 undistorted.
        for (std::uint32_t i = 0; i < samples; ++i)
            out[i] = static_cast<std::int16_t>(std::lrint(std::clamp(accumulator[i], -32768.0f, 32767.0f)));
        out += samples;
        frames -= chunk;
    }
}

CMixer& SoundMixer() {
    static CMixer& mixer = *new CMixer;
    return mixer;
}

}  // namespace qm
