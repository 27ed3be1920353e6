#pragma once
// Sound files for tests, written by our own code: WAV files chunk by chunk (so
// that damaged ones are easy to make) and Ogg Vorbis through libvorbisenc.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/sound/AudioFile.h"

namespace qm::test {

WaveFormat PcmFormat(std::uint16_t channels, std::uint32_t rate, std::uint16_t bitsPerSample);

// One RIFF chunk; `declaredSize` replaces the size its header states.
struct RiffChunk {
    std::string id;
    std::vector<std::uint8_t> bytes{};
    std::optional<std::uint32_t> declaredSize{};
};

// A RIFF file of `form` holding `chunks`, each padded to an even length.
std::vector<std::uint8_t> RiffFile(std::span<const RiffChunk> chunks, const char* form = "WAVE");
// The "fmt " chunk of `format`: 16 bytes for PCM, else 18 and the extra bytes.
RiffChunk FmtChunk(const WaveFormat& format);
std::vector<std::uint8_t> WaveFile(const WaveFormat& format, std::span<const std::uint8_t> data);

// A silent 8 kHz mono 16-bit WAV file (16 bytes a millisecond).
std::vector<std::uint8_t> SilentWaveFile(std::uint32_t lengthMs);
std::vector<std::uint8_t> Pcm16(std::span<const std::int16_t> samples);

// Stereo 16-bit frames that count: frame i holds i & 0x7fff on the left and
// i >> 15 on the right, so a frame mixed at full volume tells where it came from.
std::vector<std::uint8_t> CountingFrames(std::uint32_t frames);
std::uint32_t CountOf(std::int16_t left, std::int16_t right);

// Interleaved samples of a sine tone, in -1..1.
std::vector<float> Sine(int channels, int rate, double seconds, double hz, float amplitude);
// An Ogg Vorbis file of interleaved samples in -1..1.
std::vector<std::uint8_t> OggVorbisFile(int channels, int rate, std::span<const float> interleaved);

}  // namespace qm::test
