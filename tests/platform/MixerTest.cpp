/*
 * Plays short voices through a mixer and compares the samples that come out with values worked out
 * by hand. In the first fixture a test fills a voice, starts it and pulls frames itself: Pull(n)
 * returns n interleaved left and right pairs and moves the cursor of a playing voice on, so
 * results depend on the order of calls and not on time. The later device test opens a real SDL
 * device instead, where another thread pulls, and can only wait for the cursor to move.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/sound/Mixer.h"
#include "support/AudioFixtures.h"
#include "support/LogCapture.h"
#include "support/ManualAudioDevice.h"
#include "support/Polling.h"

namespace qm {
namespace {

using test::PcmFormat;

class MixerTest : public ::testing::Test {
protected:
    // A voice holding `bytes` in `format`.
    std::unique_ptr<CSoundVoice> Voice(const WaveFormat& format, const std::vector<std::uint8_t>& bytes) {
        std::unique_ptr<CSoundVoice> voice = mixer.CreateVoice(format, static_cast<std::uint32_t>(bytes.size()));
        if (!voice) return nullptr;
        // Locked from offset 0 the region does not wrap, so its first part covers the whole voice
        // and the second can be ignored.
        const CSoundVoice::Region region = voice->Lock(0, voice->Size());
        std::copy(bytes.begin(), bytes.end(), region.first.begin());
        voice->Unlock();
        return voice;
    }

    // The default rate equals the output rate, so one source frame gives one output frame.
    std::unique_ptr<CSoundVoice> Mono16(std::initializer_list<std::int16_t> samples, std::uint32_t rate = 44100) {
        return Voice(PcmFormat(1, rate, 16), test::Pcm16(std::vector(samples)));
    }

    CMixer mixer;
    // Built from the mixer, so it must be declared after it; it is then also destroyed first.
    test::ManualSoundOutput output{mixer};
};

TEST_F(MixerTest, VoiceNeedsADeviceAndAPlayableFormat) {
    test::LogCapture log;
    for (const auto& [channels, bits] : {std::pair{1, 8}, {2, 8}, {1, 16}, {2, 16}})
        EXPECT_NE(mixer.CreateVoice(PcmFormat(channels, 22050, bits), 64), nullptr) << channels << "x" << bits;

    WaveFormat adpcm = PcmFormat(1, 22050, 16);
    adpcm.formatTag = 2;
    WaveFormat misaligned = PcmFormat(2, 22050, 16);
    misaligned.blockAlign = 3;
    WaveFormat wrongByteRate = PcmFormat(2, 22050, 16);
    wrongByteRate.avgBytesPerSec = 1;
    // Byte counts are chosen so that only the named fault can cause the refusal: 60 is a multiple
    // of 3, 4 and 6, the frame sizes in question. In the last case 3 bytes are less than one
    // 4-byte frame.
    const struct {
        const char* name;
        WaveFormat format;
        std::uint32_t bytes;
    } refused[] = {
        {"not PCM", adpcm, 64},
        {"24-bit", PcmFormat(2, 22050, 24), 60},
        {"three channels", PcmFormat(3, 22050, 16), 60},
        {"frame size not of the format", misaligned, 60},
        {"byte rate not of the format", wrongByteRate, 64},
        {"rate below 100 Hz", PcmFormat(1, 50, 16), 64},
        {"no whole frame", PcmFormat(2, 22050, 16), 3},
    };
    for (const auto& [name, format, bytes] : refused) {
        SCOPED_TRACE(name);
        // Cleared for each case, or a warning left by the one before would satisfy the check.
        log.lines.clear();
        EXPECT_EQ(mixer.CreateVoice(format, bytes), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot play"));
    }

    mixer.DetachDevice();
    log.lines.clear();
    EXPECT_EQ(mixer.CreateVoice(PcmFormat(2, 44100, 16), 64), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no audio device"));
}

TEST_F(MixerTest, SampleFormatsReachBothChannelsUnchanged) {
    const auto mono16 = Mono16({1234, -32768, 32767});
    // 8-bit samples are unsigned with silence at 0x80: (0xff - 0x80) x 256 = 32512 and (0x00 -
    // 0x80) x 256 = -32768.
    const auto mono8 = Voice(PcmFormat(1, 44100, 8), {0x80, 0xff, 0x00});
    const auto stereo8 = Voice(PcmFormat(2, 44100, 8), {0x81, 0x7f});
    mono16->Play(false);
    EXPECT_EQ(output.Pull(3), (std::vector<std::int16_t>{1234, 1234, -32768, -32768, 32767, 32767}));
    // The voice before has used up its frames, so only this one is heard.
    mono8->Play(false);
    EXPECT_EQ(output.Pull(3), (std::vector<std::int16_t>{0, 0, 32512, 32512, -32768, -32768}));
    stereo8->Play(false);
    EXPECT_EQ(output.Pull(1), (std::vector<std::int16_t>{256, -256}));
}

TEST_F(MixerTest, OneShotStopsAtItsEndWithTheCursorBackAtZero) {
    const auto voice = Mono16({100, 200, 300, 400});
    // Positions are in bytes: 4 is the third 16-bit mono frame, 300.
    voice->SetPosition(4);
    voice->Play(false);
    EXPECT_EQ(output.Pull(1), (std::vector<std::int16_t>{300, 300}));
    EXPECT_EQ(voice->GetPosition(), 6u);
    EXPECT_EQ(output.Pull(3), (std::vector<std::int16_t>{400, 400, 0, 0, 0, 0}));
    EXPECT_FALSE(voice->IsPlaying());
    EXPECT_EQ(voice->GetPosition(), 0u);
}

TEST_F(MixerTest, LoopingVoiceWrapsWithoutAGapAndStopKeepsTheCursor) {
    constexpr std::uint32_t kFrames = 1000;
    const auto voice = Voice(PcmFormat(2, 44100, 16), test::CountingFrames(kFrames));
    voice->Play(true);
    // Passes the end twice, at 1000 and 2000, and leaves the cursor at frame 500, 4 bytes each.
    const std::vector<std::int16_t> out = output.Pull(2500);
    for (std::uint32_t i = 0; i < 2500; ++i) ASSERT_EQ(test::CountOf(out[2 * i], out[2 * i + 1]), i % kFrames) << i;
    EXPECT_TRUE(voice->IsPlaying());
    voice->Stop();
    EXPECT_EQ(voice->GetPosition(), 500u * 4);
    EXPECT_EQ(output.Pull(1), (std::vector<std::int16_t>{0, 0}));
}

TEST_F(MixerTest, CursorIsSetOnFramesInsideTheVoice) {
    const auto voice = Voice(PcmFormat(2, 44100, 16), test::CountingFrames(10));
    voice->SetPosition(7);
    EXPECT_EQ(voice->GetPosition(), 4u) << "aligned down to the frame";
    // The voice has 40 bytes, so its last frame starts at 36. Wrapping would give 1000 % 40 = 0
    // instead.
    voice->SetPosition(1000);
    EXPECT_EQ(voice->GetPosition(), 36u) << "kept on the last frame";
}

TEST_F(MixerTest, LockedRegionWrapsRoundTheEnd) {
    const auto voice = Mono16({0, 0, 0, 0, 0});  // 10 bytes
    // From byte 6 only 4 bytes are left before the end; the other 3 come from the start.
    const CSoundVoice::Region wrapping = voice->Lock(6, 7);
    EXPECT_EQ(wrapping.first.data(), voice->Lock(0, 10).first.data() + 6);
    EXPECT_EQ(wrapping.first.size(), 4u);
    EXPECT_EQ(wrapping.second.size(), 3u);
    const CSoundVoice::Region oversized = voice->Lock(12, 40);
    EXPECT_EQ(oversized.first.size() + oversized.second.size(), 10u) << "never more than the voice";
}

TEST_F(MixerTest, VolumeAndPanAttenuateInHundredthsOfADecibel) {
    const auto voice = Mono16({20000}, 44100);
    // Volume and pan add up on the side that pan cuts: -602 and -602 make -1204, and 20000 x
    // 10^(-1204/2000) = 5000.7, rounded to 5001. A negative pan cuts the right side.
    const struct {
        std::int32_t volume;
        std::int32_t pan;
        std::int16_t left;
        std::int16_t right;
    } cases[] = {
        {0, 0, 20000, 20000},
        {-602, 0, 10001, 10001},      // 20000 x 10^(-602/2000)
        {-10000, 0, 0, 0},            // silence
        {-20000, 0, 0, 0},            // clamped to silence
        {0, 602, 10001, 20000},       // right: the left side is cut
        {0, -10000, 20000, 0},
        {-602, -602, 10001, 5001},
    };
    for (const auto& [volume, pan, left, right] : cases) {
        SCOPED_TRACE(testing::Message() << "volume " << volume << " pan " << pan);
        voice->SetVolume(volume);
        voice->SetPan(pan);
        voice->SetPosition(0);
        voice->Play(false);
        EXPECT_EQ(output.Pull(1), (std::vector<std::int16_t>{left, right}));
    }
    EXPECT_EQ(voice->GetVolume(), -602);
    EXPECT_EQ(voice->GetPan(), -602);
}

// The sum is clamped, not wrapped: 60000 becomes 32767, where 16-bit wrapping would give -5536.
TEST_F(MixerTest, VoicesAddUpAndSaturate) {
    const auto a = Mono16({30000, -30000, 1000});
    const auto b = Mono16({30000, -30000, -3000});
    a->Play(false);
    b->Play(false);
    EXPECT_EQ(output.Pull(3), (std::vector<std::int16_t>{32767, 32767, -32768, -32768, -2000, -2000}));
}

TEST_F(MixerTest, ResamplesToTheOutputRateWithoutLosingFrames) {
    // 22050 Hz mono: every source frame is heard twice, the second time halfway to the next.
    const auto voice = Mono16({0, 1000, 2000, 3000}, 22050);
    EXPECT_EQ(voice->GetFrequency(), 22050u);
    voice->Play(false);
    // Four source frames fill eight output frames and the ninth is silent. The last frame has no
    // successor to blend with, so 3000 is repeated rather than faded towards zero.
    const std::vector<std::int16_t> out = output.Pull(9);
    EXPECT_EQ(out, (std::vector<std::int16_t>{0, 0, 500, 500, 1000, 1000, 1500, 1500, 2000, 2000, 2500, 2500, 3000,
                                              3000, 3000, 3000, 0, 0}));
    EXPECT_FALSE(voice->IsPlaying()) << "ends after exactly two output frames a source frame";

    voice->SetFrequency(88200);  // twice the output rate: every other frame
    // Starts from frame 0 again, since the one-shot returned its cursor there; steps of two frames
    // give 0 and 2000, then the end.
    voice->Play(false);
    EXPECT_EQ(output.Pull(3), (std::vector<std::int16_t>{0, 0, 2000, 2000, 0, 0}));
    voice->SetFrequency(0);
    EXPECT_EQ(voice->GetFrequency(), 22050u) << "0 restores the voice's own rate";
}

// The game's device: SDL's dummy driver (set by the test environment), or, when
// the chosen driver fails, the fallback to it.
class SdlAudioDeviceTest : public ::testing::TestWithParam<const char*> {};

// Opens the device with SDL_AUDIODRIVER set to `driver` for the while.
std::unique_ptr<IAudioDevice> OpenWithDriver(const char* driver) {
    const char* outer = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = outer != nullptr ? outer : "";
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::unique_ptr<IAudioDevice> device = CreateSdlAudioDevice();
    // A variable that was unset is removed again, which differs from setting it to an empty
    // string.
    if (outer != nullptr) {
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    return device;
}

TEST_P(SdlAudioDeviceTest, MixerRunsOnTheDeviceThread) {
    test::LogCapture log;
    std::unique_ptr<IAudioDevice> device = OpenWithDriver(GetParam());
    ASSERT_NE(device, nullptr) << log.Text();
    // The warning must appear exactly when the named driver is missing and the fallback is used.
    EXPECT_EQ(log.Contains(LogLevel::Warning, "no audio output"), std::string(GetParam()) != "dummy");

    CMixer mixer;
    // Must come before CreateVoice, which returns null without a device.
    mixer.AttachDevice(std::move(device));
    const auto voice = mixer.CreateVoice(PcmFormat(2, 44100, 16), 44100 * 4);
    ASSERT_NE(voice, nullptr);
    // Looped, because a one-shot that ended between two polls would have its cursor back at 0.
    voice->Play(true);
    EXPECT_TRUE(test::PollUntil([&] { return voice->GetPosition() > 0; }, test::kThreadPatience))
        << "the device pulls the mix";
    mixer.DetachDevice();
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioDeviceTest, ::testing::Values("dummy", "no-such-driver"),
                         [](const auto& driver) {
                             // Test names may hold only letters, digits and underscores, so the
                             // driver's own name with its hyphens cannot serve.
                             return std::string(driver.param) == "dummy" ? "DummyDriver" : "MissingDriver";
                         });

}  // namespace
}  // namespace qm
