// The mixer's cost for a busy moment: 32 sounds playing at once in the formats
// the game's files come in, most at rates that need resampling. One iteration
// mixes one second of output in the device's 1024-frame pieces; "x_realtime"
// is how many seconds of sound are mixed per second of work.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/sound/Mixer.h"

namespace {

class SilentDevice final : public qm::IAudioDevice {
public:
    void Start(qm::CMixer&) override {}
};

qm::WaveFormat Pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    const auto blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    return {.formatTag = qm::WaveFormat::kPcm, .channels = channels, .samplesPerSec = rate,
            .avgBytesPerSec = rate * blockAlign, .blockAlign = blockAlign, .bitsPerSample = bits, .extra = {}};
}

void BM_Mix32Voices(benchmark::State& state) {
    qm::CMixer mixer;
    mixer.AttachDevice(std::make_unique<SilentDevice>());
    const qm::WaveFormat formats[] = {Pcm(2, 44100, 16), Pcm(1, 22050, 16), Pcm(2, 22050, 16), Pcm(1, 11025, 8),
                                      Pcm(2, 48000, 16), Pcm(1, 44100, 16), Pcm(1, 32000, 16), Pcm(2, 22050, 8)};
    std::vector<std::unique_ptr<qm::CSoundVoice>> voices;
    std::uint32_t noise = 12345;
    for (int i = 0; i < 32; ++i) {
        const qm::WaveFormat& format = formats[i % std::size(formats)];
        voices.push_back(mixer.CreateVoice(format, format.avgBytesPerSec * 2));
        qm::CSoundVoice& voice = *voices.back();
        for (std::uint8_t& byte : voice.Lock(0, voice.Size()).first) {
            noise = noise * 1103515245 + 12345;
            byte = static_cast<std::uint8_t>(noise >> 16);
        }
        voice.Unlock();
        voice.SetVolume(-300 * (i % 4));
        voice.SetPan(-2000 + 500 * (i % 8));
        voice.Play(true);
    }

    constexpr std::uint32_t kPiece = 1024;
    std::vector<std::int16_t> out(kPiece * qm::CMixer::kOutputChannels);
    for (auto _ : state) {
        for (std::uint32_t done = 0; done < qm::CMixer::kOutputRate; done += kPiece) {
            mixer.Mix(out.data(), std::min(kPiece, qm::CMixer::kOutputRate - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Mix32Voices)->Unit(benchmark::kMillisecond);

}  // namespace
