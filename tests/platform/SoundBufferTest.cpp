/*
 * Plays sounds whose frames carry their own index through the mixer and reads the indices back, so
 * a test can say exactly which frame was heard and where silence, a loop or a jump began. Two
 * things move separately: pulling output advances the playing cursor, and the fake clock advances
 * the fades. Run moves both in step and then calls Update, as the game's loop would, while Heard
 * and AdvanceMs move just one of them. The fade tests run on simple, repeat and stream buffers
 * alike, and the stream loop test on two loop points. The last tests cover buffers with no voice
 * and requests for positional sound.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/sound/SoundBuffer.h"
#include "support/AudioFixtures.h"
#include "support/FakeClock.h"
#include "support/LogCapture.h"
#include "support/ManualAudioDevice.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using test::PcmFormat;

constexpr std::uint32_t kRate = 44100;
constexpr std::uint32_t kFrameBytes = 4;             // the counting sounds: 16-bit stereo
// 44100 / 60 = 735 frames.
constexpr std::uint32_t kFramesPerUpdate = kRate / 60;  // the frame driver's pace
// Frame 0 of a counting sound reads as this value too, so a single zero cannot tell the sound's
// start from silence.
constexpr std::uint32_t kSilence = 0;                // the count of a silent frame

class SoundBufferTest : public ::testing::Test {
protected:
    // The constructor body runs once the clock member exists, and the destructor body before it is
    // destroyed, so g_Framework never points at a dead clock. Buffers are locals of the tests and
    // are gone by then.
    SoundBufferTest() { g_Framework.clock = &clock; }
    ~SoundBufferTest() override { g_Framework.clock = nullptr; }

    std::unique_ptr<CTIAudioFile> Wave(const WaveFormat& format, const std::vector<std::uint8_t>& data) {
        // A new name for each call lets several sounds live side by side in one test.
        const std::string name = "sound" + std::to_string(fileCount_++) + ".wav";
        auto reader = std::make_unique<CTWaveFile>();
        if (!WriteGameFile(name.c_str(), test::WaveFile(format, data)) || !reader->Open(name.c_str()))
            ADD_FAILURE() << "cannot make " << name;
        return reader;
    }

    // A 44100 Hz sound whose frames count from 0 (test::CountingFrames).
    std::unique_ptr<CTIAudioFile> Counting(std::uint32_t frames) {
        return Wave(PcmFormat(2, kRate, 16), test::CountingFrames(frames));
    }

    // The counts of the next `frames` frames of the mix.
    std::vector<std::uint32_t> Heard(std::uint32_t frames) {
        const std::vector<std::int16_t> out = output.Pull(frames);
        std::vector<std::uint32_t> counts(frames);
        // Stereo output is interleaved, left at 2 * i and right at 2 * i + 1, and the count is put
        // together from both samples.
        for (std::uint32_t i = 0; i < frames; ++i) counts[i] = test::CountOf(out[2 * i], out[2 * i + 1]);
        return counts;
    }

    // Plays on as the game does, a sixtieth of a second of sound and then Update,
    // for `frames` frames; the counts heard.
    std::vector<std::uint32_t> Run(CGGSoundBuffer& buffer, std::uint32_t frames) {
        std::vector<std::uint32_t> counts;
        while (counts.size() < frames) {
            // The last step is cut short so that exactly `frames` are heard: 2500 frames are three
            // steps of 735 and one of 295.
            const auto step = std::min(kFramesPerUpdate, frames - static_cast<std::uint32_t>(counts.size()));
            const std::vector<std::uint32_t> heard = Heard(step);
            counts.insert(counts.end(), heard.begin(), heard.end());
            clock.AdvanceMicroseconds(std::uint64_t{step} * 1'000'000 / kRate);
            // Update comes after the sound has been pulled, so it sees a cursor that has already
            // moved on, possibly past the end.
            buffer.Update();
        }
        return counts;
    }

    // Moves only the clock: fades progress while the playing cursor stays where it is.
    void AdvanceMs(std::uint32_t ms) { clock.AdvanceMicroseconds(std::uint64_t{ms} * 1000); }

    test::TempGameFolder folder;
    test::FakeClock clock;
    test::ManualSoundOutput output;

private:
    int fileCount_ = 0;
};

// Whether `heard` is the counts first, first + 1, ...
testing::AssertionResult CountsFrom(const std::vector<std::uint32_t>& heard, std::uint32_t first) {
    // Stops at the first frame that differs. An empty range passes.
    for (std::size_t i = 0; i < heard.size(); ++i)
        if (heard[i] != first + i)
            return testing::AssertionFailure() << "frame " << i << " is " << heard[i] << ", not " << first + i;
    return testing::AssertionSuccess();
}

TEST_F(SoundBufferTest, VolumeIsLinearAndTruncatedBothWays) {
    CGGSoundSimpleBuffer buffer(Counting(100), false);
    // The linear volume becomes hundredths of a decibel, 2000 * log10(volume / 10000), cut off
    // towards zero: 7500 gives -249.9, stored as -249. Reading converts that back, 10000 *
    // 10^(-249 / 2000) = 7507, so a volume need not come back as it was set. Zero and negative
    // volumes go to the floor of -10000.
    const struct {
        std::int32_t volume;
        std::int32_t hundredths;
        std::int32_t readBack;
    } cases[] = {
        {10000, 0, 10000}, {7500, -249, 7507}, {5000, -602, 5000},
        {1, -8000, 1},     {0, -10000, 0},     {-5, -10000, 0},
    };
    for (const auto& [volume, hundredths, readBack] : cases) {
        SCOPED_TRACE(volume);
        buffer.SetVolume(volume);
        EXPECT_EQ(buffer.GetRawVolume(), hundredths + 10000);
        EXPECT_EQ(buffer.GetVolume(), readBack);
    }
    // The raw volume is the decibel value shifted up by 10000: 7000 means -3000 hundredths, and
    // 10000 * 10^-1.5 = 316.
    buffer.SetRawVolume(7000);
    EXPECT_EQ(buffer.GetRawVolume(), 7000);
    EXPECT_EQ(buffer.GetVolume(), 316);
    EXPECT_EQ(buffer.Get3DBuffer(), nullptr);
}

TEST_F(SoundBufferTest, OneShotEndsAndLoopingGoesOn) {
    CGGSoundSimpleBuffer buffer(Counting(1000), false);
    ASSERT_TRUE(buffer.IsValid());
    EXPECT_EQ(buffer.Play(false), kSoundOk);
    // Two steps of 735 frames: the sound ends at frame 1000, inside the second, and the Update
    // after that step finds it finished.
    std::vector<std::uint32_t> heard = Run(buffer, 1470);
    EXPECT_TRUE(CountsFrom({heard.begin(), heard.begin() + 1000}, 0));
    EXPECT_EQ(heard[1000], kSilence);
    EXPECT_FALSE(buffer.IsPlaying());
    EXPECT_EQ(buffer.GetPosition(), 0u);

    buffer.Play(true);
    heard = Run(buffer, 2500);
    // The wrap from frame 999 to 0 falls in the middle of a step, so any gap or repeated frame at
    // the seam would show here.
    for (std::uint32_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], i % 1000);
    EXPECT_TRUE(buffer.IsPlaying());

    // A sound shorter than a frame ends between two looks at it.
    CGGSoundSimpleBuffer blip(Counting(100), false);
    blip.Play(false);
    Run(blip, kFramesPerUpdate);
    EXPECT_FALSE(blip.IsPlaying());
}

TEST_F(SoundBufferTest, PauseKeepsThePositionForResume) {
    CGGSoundSimpleBuffer buffer(Counting(kRate), false);
    buffer.Play(true);
    Heard(1000);
    buffer.Pause();
    EXPECT_FALSE(buffer.IsPlaying());
    EXPECT_EQ(buffer.GetPosition(), 1000 * kFrameBytes);
    // Output pulled during the pause is silent and does not move the cursor, which is why the
    // sound goes on at exactly 1000 below.
    EXPECT_EQ(Heard(1)[0], kSilence);
    buffer.Resume();
    EXPECT_TRUE(buffer.IsPlaying());
    EXPECT_TRUE(CountsFrom(Heard(100), 1000));
    buffer.Resume();
    EXPECT_TRUE(CountsFrom(Heard(100), 1100)) << "resuming a playing sound changes nothing";
}

TEST_F(SoundBufferTest, TimesBecomeWholeFramesInsideTheSound) {
    CGGSoundSimpleBuffer buffer(Wave(PcmFormat(2, 22050, 16), std::vector<std::uint8_t>(88200)), false);
    buffer.SetPlayingTimeByMSec(7);  // 617.4 bytes
    EXPECT_EQ(buffer.GetPosition(), 616u);
    // 616 bytes at 88200 bytes a second are 6.98 ms, cut to 6: a time set and read back can come
    // out one lower.
    EXPECT_EQ(buffer.GetPlayingTimeByMSec(), 6u);
    buffer.SetPlayingTimeByMSec(60000);
    EXPECT_EQ(buffer.GetPosition(), 88200u - 4) << "a time past the end is the last frame";
}

TEST_F(SoundBufferTest, RepeatBufferJumpsToTheLoopPointKeepingTheOvershoot) {
    constexpr std::uint32_t kLength = kRate;         // one second
    constexpr std::uint32_t kLoopFrame = kRate / 4;  // 250 ms
    constexpr std::uint32_t kOvershoot = 1323;       // 30 ms
    CGGSoundRepeatBuffer buffer(Counting(kLength), 250, false);
    buffer.Play(false);  // repeat buffers always loop

    // Pulled in one go with no Update in between, so the jump to the loop point has to happen
    // during mixing and not at the next look at the buffer.
    std::vector<std::uint32_t> heard = Heard(kLength + kOvershoot);
    EXPECT_EQ(heard[kLength - 1], kLength - 1);
    EXPECT_TRUE(CountsFrom({heard.begin() + kLength, heard.end()}, kLoopFrame))
        << "the tail plays on from the loop point";
    buffer.Update();
    // Update must not move the cursor a second time: it stays at frame 11025 + 1323 = 12348, byte
    // 49392.
    EXPECT_EQ(buffer.GetPosition(), (kLoopFrame + kOvershoot) * kFrameBytes);
    EXPECT_TRUE(CountsFrom(Heard(10), kLoopFrame + kOvershoot));
    EXPECT_TRUE(buffer.IsPlaying());
}

// Fades work alike on every kind of buffer.
using BufferMaker = std::function<std::unique_ptr<CGGSoundBuffer>(std::unique_ptr<CTIAudioFile>)>;

struct BufferKind {
    const char* name;
    BufferMaker make;
    std::uint32_t frames;  // the sound's length
};

// Test output names the kind instead of dumping the struct's bytes.
void PrintTo(const BufferKind& kind, std::ostream* out) { *out << kind.name << " buffer, " << kind.frames << " frames"; }

// Each fade test runs once for each BufferKind, so what it checks has to hold for all three
// classes.
class FadeTest : public SoundBufferTest, public ::testing::WithParamInterface<BufferKind> {
protected:
    std::unique_ptr<CGGSoundBuffer> PlayingBuffer() {
        std::unique_ptr<CGGSoundBuffer> buffer = GetParam().make(Counting(GetParam().frames));
        // The mix is never pulled in these tests, so when a buffer stops it is the fade that
        // stopped it and not the end of the sound.
        buffer->Play(true);
        return buffer;
    }
};

TEST_P(FadeTest, FadeOutReachesSilenceThenStops) {
    const auto buffer = PlayingBuffer();
    buffer->SetFade(10000, 1000, false);
    // SetFade alone leaves the mode at kFade, which keeps playing at silence, so the stop is asked
    // for after it.
    buffer->SetFadeMode(kFadeThenStop);
    AdvanceMs(250);
    buffer->Update();
    // A quarter down from 10000 is 7500, which reads back as 7507 through the truncated decibels.
    EXPECT_EQ(buffer->GetVolume(), 7507) << "a quarter of the way down";
    // 250 + 749 = 999 ms: one millisecond before the end the sound must still play.
    AdvanceMs(749);
    buffer->Update();
    EXPECT_TRUE(buffer->IsPlaying());
    AdvanceMs(1);
    buffer->Update();
    EXPECT_FALSE(buffer->IsPlaying());
    EXPECT_EQ(buffer->GetVolume(), 0);
    EXPECT_EQ(buffer->GetFadeMode(), kFadeNone);
}

TEST_P(FadeTest, PlainFadeKeepsPlayingAtSilence) {
    const auto buffer = PlayingBuffer();
    buffer->SetFade(5000, 100, false);
    // SetFade applies the start volume at once, without waiting for an Update.
    EXPECT_EQ(buffer->GetVolume(), 5000);
    AdvanceMs(100);
    buffer->Update();
    EXPECT_TRUE(buffer->IsPlaying());
    EXPECT_EQ(buffer->GetVolume(), 0);
}

TEST_P(FadeTest, FadeOfNoDurationStopsAtTheNextUpdate) {
    const auto buffer = PlayingBuffer();
    // With a duration of 0 there is no elapsed share to work out. The first Update has to land on
    // the end of the fade although the clock has not moved.
    buffer->SetFade(10000, 0, false);
    buffer->SetFadeMode(kFadeThenStop);
    buffer->Update();
    EXPECT_FALSE(buffer->IsPlaying());
    EXPECT_EQ(buffer->GetVolume(), 0);
}

TEST_P(FadeTest, FadeContinuedFromHalfwayEndsHalfTheDurationSooner) {
    const auto buffer = PlayingBuffer();
    buffer->SetVolume(5000);
    // With true the fade is entered at the point that matches the present volume: 5000 is halfway
    // down from 10000, so 500 of the 1000 ms are left.
    buffer->SetFade(10000, 1000, true);
    buffer->SetFadeMode(kFadeThenStop);
    EXPECT_EQ(buffer->GetVolume(), 5000) << "no jump to the start volume";
    AdvanceMs(499);
    buffer->Update();
    EXPECT_TRUE(buffer->IsPlaying());
    AdvanceMs(1);
    buffer->Update();
    EXPECT_FALSE(buffer->IsPlaying());

    buffer->Play(true);
    buffer->SetVolume(10000);
    // The present 10000 lies above the start of 5000, so there is no matching point and the fade
    // begins at its top.
    buffer->SetFade(5000, 1000, true);
    EXPECT_EQ(buffer->GetVolume(), 5000) << "a louder sound starts at the top of the fade";

    buffer->SetFade(0, 300, true);  // nothing to fade from: silent until the fade's end
    buffer->SetFadeMode(kFadeThenStop);
    EXPECT_EQ(buffer->GetVolume(), 0);
    AdvanceMs(300);
    buffer->Update();
    EXPECT_FALSE(buffer->IsPlaying());
}

TEST_P(FadeTest, FadeWaitsWhileTheSoundIsStopped) {
    const auto buffer = PlayingBuffer();
    buffer->Stop();
    buffer->SetFade(10000, 100, false);
    AdvanceMs(50);
    buffer->Update();
    // Halfway through the duration a running fade would have lowered the volume. Here it stays at
    // the start value and the fade remains pending.
    EXPECT_EQ(buffer->GetVolume(), 10000);
    EXPECT_EQ(buffer->GetFadeMode(), kFade);
}

// These makers hide the differing constructors from the fade tests. The false passed here and in
// Repeat asks for no 3D interface.
std::unique_ptr<CGGSoundBuffer> Simple(std::unique_ptr<CTIAudioFile> reader) {
    return std::make_unique<CGGSoundSimpleBuffer>(std::move(reader), false);
}
std::unique_ptr<CGGSoundBuffer> Repeat(std::unique_ptr<CTIAudioFile> reader) {
    return std::make_unique<CGGSoundRepeatBuffer>(std::move(reader), 100, false);
}
std::unique_ptr<CGGSoundBuffer> Stream(std::unique_ptr<CTIAudioFile> reader) {
    return std::make_unique<CGGSoundStreamBuffer>(std::move(reader), 0);
}

// Nothing is mixed while they fade, so a short sound serves, except for the
// stream: only a sound longer than its ring (8 s) is ever streamed.
INSTANTIATE_TEST_SUITE_P(Kinds, FadeTest,
                         ::testing::Values(BufferKind{"Simple", Simple, kRate / 2},
                                           BufferKind{"Repeat", Repeat, kRate / 2},
                                           BufferKind{"Stream", Stream, 9 * kRate}),
                         [](const auto& test) { return std::string(test.param.name); });

// The parameter is the loop point in milliseconds.
class StreamLoopTest : public SoundBufferTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(StreamLoopTest, LoopsFromTheLoopPointWithoutAGap) {
    constexpr std::uint32_t kLength = 10 * kRate;
    const std::int32_t loopPointMs = GetParam();
    const std::uint32_t loopFrame = static_cast<std::uint32_t>(loopPointMs) * kRate / 1000;
    // The first pass plays the whole sound, and later ones only the part from the loop point on.
    // With a 2000 ms loop point, frame 450000 is 9000 past the end of 441000 and so is sound frame
    // 88200 + 9000 = 97200.
    auto expected = [&](std::uint32_t i) {
        return i < kLength ? i : loopFrame + (i - kLength) % (kLength - loopFrame);
    };

    CGGSoundStreamBuffer buffer(Counting(kLength), loopPointMs);
    EXPECT_EQ(buffer.Play(true), kSoundOk);
    std::uint32_t played = 0;
    // The checks fall after 3, 12, 16 and 22 seconds in all, against a ring of 8 seconds and a
    // sound of 10.
    for (const std::uint32_t seconds : {3u, 9u, 4u, 6u}) {  // past the ring's end, the sound's end, and again
        const std::vector<std::uint32_t> heard = Run(buffer, seconds * kRate);
        for (std::uint32_t i = 0; i < heard.size(); ++i) ASSERT_EQ(heard[i], expected(played + i)) << played + i;
        played += seconds * kRate;
        // The position counts bytes of the sound and not of the ring, and it follows the jump back
        // to the loop point.
        EXPECT_EQ(buffer.GetPosition(), expected(played) * kFrameBytes) << "the position is the frame heard next";
    }
    EXPECT_TRUE(buffer.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(LoopPoints, StreamLoopTest, ::testing::Values(0, 2000),
                         [](const auto& loop) { return "LoopAt" + std::to_string(loop.param) + "ms"; });

TEST_F(SoundBufferTest, StreamWithoutLoopPlaysSilenceToItsEndThenNeedsAFullRefill) {
    constexpr std::uint32_t kLength = 9 * kRate + 100;  // ends between two updates
    CGGSoundStreamBuffer buffer(Counting(kLength), 0);
    buffer.Play(false);
    const std::vector<std::uint32_t> heard = Run(buffer, 11 * kRate);
    EXPECT_TRUE(CountsFrom({heard.begin(), heard.begin() + kLength}, 0));
    // The ring goes on turning after the last frame, so the space behind the sound has to be
    // filled with silence, or frames from the previous turn would be heard again.
    for (std::size_t i = kLength; i < heard.size(); ++i) ASSERT_EQ(heard[i], kSilence) << "frame " << i;
    EXPECT_FALSE(buffer.IsPlaying()) << "stops once the cursor has passed the end";

    buffer.Play(false);
    // By now the ring holds the sound's tail and silence, so playing again from frame 0 needs the
    // start read in anew.
    EXPECT_TRUE(CountsFrom(Run(buffer, 9 * kRate), 0));
}

TEST_F(SoundBufferTest, StreamMovesItsCursorForShortJumpsAndRefillsForLongOnes) {
    constexpr std::uint32_t kLength = 20 * kRate;
    CGGSoundStreamBuffer buffer(Counting(kLength), 0);
    buffer.Play(false);
    Run(buffer, kRate);

    // From 1 second to 1.5 stays within what the 8 second ring already holds.
    buffer.SetPlayingTimeByMSec(1500);
    EXPECT_EQ(buffer.GetPlayingTimeByMSec(), 1500u);
    EXPECT_TRUE(CountsFrom(Run(buffer, kRate), kRate * 3 / 2));

    // 12 seconds lies beyond what was loaded from the start, so the ring has to be filled again
    // from that point.
    buffer.SetPlayingTimeByMSec(12000);
    EXPECT_EQ(buffer.GetPlayingTimeByMSec(), 12000u);
    EXPECT_TRUE(CountsFrom(Run(buffer, 7 * kRate), 12 * kRate)) << "through refills of the new ring";

    // The product before the division is 3,175,200,000: too large for a signed int, but kRate
    // makes the arithmetic unsigned, where it fits. The result is byte 3,175,200.
    buffer.SetPosition(18000 * 4 * kRate / 1000);  // a long jump given in bytes
    EXPECT_EQ(buffer.GetPlayingTimeByMSec(), 18000u);
    EXPECT_TRUE(CountsFrom(Run(buffer, 2 * kRate), 18 * kRate));
    // The sound was used up at 20 seconds. A stream started without looping must stay silent here
    // instead of taking up its loop point of 0.
    for (const std::uint32_t count : Run(buffer, 2 * kRate)) ASSERT_EQ(count, kSilence) << "no loop back";
    EXPECT_FALSE(buffer.IsPlaying());
}

TEST_F(SoundBufferTest, BufferWithoutAVoiceDoesNothing) {
    // Has to come before the buffers are made, because it is in their constructors that getting a
    // voice fails.
    SoundMixer().DetachDevice();
    // Already listening when the constructors run, since they write the messages checked below.
    test::LogCapture log;
    std::unique_ptr<CGGSoundBuffer> buffers[] = {
        std::make_unique<CGGSoundSimpleBuffer>(Counting(100), false),
        std::make_unique<CGGSoundRepeatBuffer>(Counting(100), 1, false),
        std::make_unique<CGGSoundStreamBuffer>(Counting(100), 0),
    };
    for (const std::string kind : {"GGSoundSimpleBuffer", "GGSoundRepeatBuffer", "GGSoundStreamBuffer"})
        EXPECT_TRUE(log.Contains(LogLevel::Error, kind + ": Error! セカンドバッファの生成に失敗しました。"));
    for (const auto& buffer : buffers) {
        EXPECT_FALSE(buffer->IsValid());
        EXPECT_EQ(buffer->Play(true), kSoundFailed);
        buffer->Resume();
        EXPECT_FALSE(buffer->IsPlaying());
        // The setters run in one row with nothing behind them, and afterwards the getters still
        // give 0: none of the values passed in is kept for later.
        buffer->SetFade(10000, 0, false);
        buffer->SetVolume(5000);
        buffer->SetPan(100);
        buffer->SetFrequency(22050);
        buffer->SetRawVolume(100);
        buffer->SetPosition(8);
        buffer->SetPlayingTimeByMSec(5000);
        buffer->Update();
        buffer->Pause();
        // Unlike Play, Stop reports success, as there is nothing left to stop.
        EXPECT_EQ(buffer->Stop(), kSoundOk);
        EXPECT_EQ(buffer->GetVolume(), 0);
        EXPECT_EQ(buffer->GetPosition(), 0u);
        EXPECT_EQ(buffer->GetPlayingTimeByMSec(), 0u);
        EXPECT_EQ(buffer->GetFrequency(), 0u);
    }
}

TEST_F(SoundBufferTest, PositionalSoundIsNotAvailable) {
    test::LogCapture log;
    CGGSoundSimpleBuffer simple(Counting(100), true);
    CGGSoundRepeatBuffer repeat(Counting(100), 1, true);
    // Asking for 3D fails with a logged error, but the buffer itself is still made and can be used
    // as an ordinary one.
    EXPECT_TRUE(simple.IsValid());
    EXPECT_EQ(simple.Get3DBuffer(), nullptr);
    EXPECT_EQ(repeat.Get3DBuffer(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GGSoundSimpleBuffer: Error! QueryInterface(IID_IDirectSound3DBuffer)"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "GGSoundRepeatBuffer: Error! QueryInterface(IID_IDirectSound3DBuffer)"));
}

}  // namespace
}  // namespace qm
