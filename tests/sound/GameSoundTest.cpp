#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <vector>

#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/sound/BufferManager.h"
#include "sound/GameSound.h"
#include "support/AudioFixtures.h"
#include "support/FakeClock.h"
#include "support/GameHarness.h"
#include "support/LogCapture.h"
#include "support/ManualAudioDevice.h"
#include "support/Polling.h"
#include "support/SoundFixtures.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

constexpr int kRate = 8000;  // 8 kHz mono 16-bit keeps the files small: 16 bytes a millisecond

void WriteEffect(const char* name, std::uint32_t lengthMs = 50) {
    ASSERT_TRUE(WriteGameFile(
        name, test::WaveFile(test::PcmFormat(1, kRate, 16), std::vector<std::uint8_t>(std::size_t{lengthMs} * 16))));
}

// Silence, then a tone from `toneFromMs` to the end.
void WriteOgg(const std::string& name, std::uint32_t lengthMs, std::uint32_t toneFromMs = UINT32_MAX) {
    std::vector<float> samples(std::size_t{lengthMs} * kRate / 1000, 0.0f);
    const std::size_t toneStart = std::min<std::size_t>(std::size_t{toneFromMs} * kRate / 1000, samples.size());
    const std::vector<float> tone = test::Sine(1, kRate, 1.0 * (samples.size() - toneStart) / kRate, 440, 0.5f);
    std::copy(tone.begin(), tone.end(), samples.begin() + static_cast<std::ptrdiff_t>(toneStart));
    ASSERT_TRUE(WriteGameFile(name.c_str(), test::OggVorbisFile(1, kRate, samples)));
}

void WriteMusic(int track, std::uint32_t lengthMs, std::uint32_t toneFromMs = UINT32_MAX) {
    const std::string name = (track < 10 ? "data_r\\bgm\\0" : "data_r\\bgm\\") + std::to_string(track) + ".ogg";
    WriteOgg(name, lengthMs, toneFromMs);
}

using test::HoldsSound;

// Reads one property of the number's buffer; `fallback` when it is empty.
template <typename T, typename Get>
T Read(int number, Get get, T fallback) {
    T value = fallback;
    CBufferManager::GetInstance().WithBuffer(number, [&](CGGSoundBuffer& buffer) { value = get(buffer); });
    return value;
}

int Volume(int number) {
    return Read(number, [](CGGSoundBuffer& b) { return b.GetVolume(); }, -1);
}
bool Playing(int number) {
    return Read(number, [](CGGSoundBuffer& b) { return b.IsPlaying(); }, false);
}
int FadeMode(int number) {
    return Read(number, [](CGGSoundBuffer& b) { return b.GetFadeMode(); }, -1);
}
bool Streamed(int number) {
    return Read(number, [](CGGSoundBuffer& b) { return dynamic_cast<CGGSoundStreamBuffer*>(&b) != nullptr; }, false);
}

// The volume read back after setting `volume`. The library keeps hundredths of
// a decibel, trunc(log10(v / 10000) x 2000), and reads back
// trunc(10^(h / 2000) x 10000); both truncate. Worked by hand, e.g.
// 7500 -> -249 -> 7507 and 6749 -> -341 -> 6753.
int Heard(int volume) {
    static const std::map<int, int> kReadBack{
        {0, 0},       {750, 750},   {1500, 1501}, {1750, 1751}, {3000, 3002},   {3500, 3503},   {3750, 3754},
        {5625, 5629}, {6000, 6004}, {6749, 6753}, {7500, 7507}, {7874, 7879}, {10000, 10000},
    };
    return kReadBack.at(volume);
}

// Sound state as at program start, on a hand-pumped output, with both options at 100.
class GameSoundTest : public ::testing::Test {
protected:
    GameSoundTest() { g_Framework.clock = &clock_; }
    ~GameSoundTest() override {
        JoinSoundThreads();
        CBufferManager::GetInstance().Unload();
        g_Framework.clock = nullptr;
        g_GameRecord = {};
        g_BgmState = {};
        g_JingleLock = false;
        specialGame_ = false;
        SetSoundSettings({});
    }
    void SetUp() override {
        CBufferManager::GetInstance().Unload();
        g_MusicVolumeOption = 100;
        g_SeVolumeOption = 100;
        SoundSettings settings;
        settings.musicVolume = &g_MusicVolumeOption;
        settings.effectsVolume = &g_SeVolumeOption;
        settings.specialGameMusic = [] { return specialGame_; };
        SetSoundSettings(settings);
    }
    static inline bool specialGame_ = false;

    test::TempGameFolder folder_;
    test::ManualSoundOutput output_;
    test::FakeClock clock_;
};

TEST_F(GameSoundTest, InitSoundLoadsEffectsAndJinglesUnderTheirNumbers) {
    WriteEffect("data_r\\se\\00.wav");
    WriteEffect("data_r\\se\\127.wav");
    WriteOgg("data_r\\se\\3.ogg", 100);
    g_SeVolumeOption = 50;

    InitSound();
    EXPECT_TRUE(HoldsSound(8));
    EXPECT_TRUE(HoldsSound(135));
    EXPECT_TRUE(HoldsSound(7));
    EXPECT_FALSE(HoldsSound(9));
    EXPECT_FALSE(HoldsSound(4));
    EXPECT_EQ(Volume(8), Heard(750));
    EXPECT_EQ(Volume(7), Heard(5625));
}

TEST_F(GameSoundTest, MissingFilesLeaveTheirNumbersSilent) {
    const test::LogCapture capture;
    InitSound();
    g_BgmState.currentTrack = 5;
    PlayBgm();

    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "cannot open sound file data_r/se/00.wav"));
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "cannot open sound file data_r/se/3.ogg"));
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "cannot open sound file data_r/bgm/05.ogg"));
    for (int number : {0, 4, 8, 135}) EXPECT_FALSE(HoldsSound(number)) << number;

    // Playing a missing effect is silent and leaves the other effects playable.
    WriteEffect("data_r\\se\\01.wav", 2000);
    ASSERT_TRUE(CBufferManager::GetInstance().Load(9, "data_r\\se\\01.wav", false, 0));
    PlaySe(4, false);
    EXPECT_FALSE(HoldsSound(8));
    EXPECT_FALSE(Playing(9));
    PlaySe(5, false);
    EXPECT_TRUE(Playing(9));
}

TEST_F(GameSoundTest, EffectVolumesFollowTheOptionWithinTheLibraryRange) {
    WriteEffect("data_r\\se\\00.wav");
    for (int number = kFirstJingleNumber; number < kFirstEffectNumber + kEffectCount; ++number)
        ASSERT_TRUE(CBufferManager::GetInstance().Load(number, "data_r\\se\\00.wav", false, 0));

    struct Row {
        int first, last, volume;
    };
    struct Case {
        int option;
        std::vector<Row> rows;
    };
    const Case cases[] = {
        {50, {{4, 7, 5625}, {8, 57, 750}, {58, 66, 1750}, {67, 84, 750}, {85, 88, 1500}, {89, 135, 750}}},
        {100, {{4, 7, 10000}, {8, 57, 1500}, {58, 66, 3500}, {67, 84, 1500}, {85, 88, 3000}, {89, 135, 1500}}},
        {-1, {{4, 135, 0}}},  // what a damaged global save gives
        {INT_MAX, {{4, 135, 10000}}},
    };
    for (const Case& c : cases) {
        g_SeVolumeOption = c.option;
        ApplySoundVolumes();
        for (const Row& row : c.rows)
            for (int number = row.first; number <= row.last; ++number)
                EXPECT_EQ(Volume(number), Heard(row.volume)) << "option " << c.option << ", number " << number;
    }
}

TEST_F(GameSoundTest, PlaySeWithTheStopFlagSilencesJinglesAndHoldsEffectsBack) {
    WriteEffect("data_r\\se\\00.wav", 2000);
    for (int number : {4, 5, 6, 7, 9})
        ASSERT_TRUE(CBufferManager::GetInstance().Load(number, "data_r\\se\\00.wav", false, 0));
    GGSound_Play(5, true);

    PlaySe(0, true);
    EXPECT_TRUE(g_JingleLock);
    EXPECT_TRUE(Playing(4));
    EXPECT_FALSE(Playing(5));

    PlaySe(5, false);
    EXPECT_FALSE(Playing(9));
    g_JingleLock = false;  // as the menu that played the jingle does when it closes
    PlaySe(5, false);
    EXPECT_TRUE(Playing(9));

    GGSound_Stop(9);
    g_SeVolumeOption = 0;
    PlaySe(5, false);
    EXPECT_FALSE(Playing(9));
}

TEST_F(GameSoundTest, TrackVolumesFollowTheirFactorAndTheMusicOption) {
    struct Case {
        int option, track, volume;
    };
    const Case cases[] = {
        {100, 26, 7874},  // 1.05 in single precision is a little under
        {100, 19, 3374},  {100, 3, 7500},   {100, 36, 6000},
        {1, 19, 33},      {0, 3, 1},        {-5, 3, 1},  // never silent
        {200, 25, 10000},                                 // held at full volume
        {100, 41, 1},                                     // no such track
    };
    const test::LogCapture capture;
    for (const Case& c : cases) {
        g_MusicVolumeOption = c.option;
        EXPECT_EQ(CalcBgmVolume(c.track), c.volume) << "option " << c.option << ", track " << c.track;
    }
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "music track 41 does not exist"));
}

TEST_F(GameSoundTest, PlayBgmStartsTracksAtTheirStartAndLoopsThoseThatLoop) {
    WriteMusic(36, 3000);
    WriteMusic(8, 3000);
    g_BgmState.currentTrack = 36;
    PlayBgm();
    EXPECT_EQ(GGSound_GetPlayingTimeByMSec(0), 1000u);
    EXPECT_EQ(Volume(0), Heard(6000));
    output_.Pull(3 * 44100);  // past the end
    UpdateSoundBuffers();
    EXPECT_FALSE(Playing(0)) << "track 36 plays once";

    EXPECT_TRUE(LoadBgm(0, 8, false));
    GGSound_Play(0, true);
    output_.Pull(3 * 44100 + 4410);
    UpdateSoundBuffers();
    EXPECT_TRUE(Playing(0)) << "track 8 loops";
    EXPECT_NEAR(GGSound_GetPlayingTimeByMSec(0), 100, 2);
}

TEST_F(GameSoundTest, SetBgmVolumePercentAndStopBgm) {
    WriteMusic(3, 3000);
    g_BgmState.currentTrack = 3;
    PlayBgm();
    const std::pair<int, int> cases[] = {{50, 3750}, {0, 0}, {150, 10000}, {-20, 0}};
    for (const auto& [percent, volume] : cases) {
        SetBgmVolumePercent(g_BgmState, percent);
        EXPECT_EQ(Volume(0), Heard(volume)) << percent << " %";
    }

    SetBgmVolumePercent(g_BgmState, 10);
    StopBgm();  // starts from the track's full volume
    EXPECT_EQ(Volume(0), Heard(7500));
    EXPECT_EQ(FadeMode(0), kFadeThenStop);
    clock_.AdvanceMicroseconds(21'000);
    UpdateSoundBuffers();
    EXPECT_FALSE(Playing(0));
}

TEST_F(GameSoundTest, ChangeBgmRemembersTheTrackAndFollowsTheSpecialGame) {
    ChangeBgm(5, g_BgmState, 30);
    EXPECT_EQ(g_BgmState.currentTrack, 5);
    EXPECT_EQ(g_BgmState.countdown, 30);
    EXPECT_TRUE(g_BgmState.stream);

    specialGame_ = true;
    ChangeBgm(7, g_BgmState, 30);
    EXPECT_EQ(g_BgmState.currentTrack, 40);
    ChangeBgm(0, g_BgmState, 30);
    EXPECT_EQ(g_BgmState.currentTrack, 0);

    specialGame_ = false;
    g_MusicVolumeOption = 0;
    g_BgmState.countdown = -1;
    ChangeBgm(9, g_BgmState, 30);
    EXPECT_EQ(g_BgmState.currentTrack, 9);
    EXPECT_EQ(g_BgmState.countdown, -1) << "with the music off, a change only records the track";
}

// The thread's processor time in microseconds.
long ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1'000'000L + now.tv_nsec / 1000;
}

// Whether the kernel has the thread asleep (waiting), not running or ready to run.
bool ThreadIsAsleep(pid_t thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t nameEnd = line.rfind(')');  // the state follows the name in brackets
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
}

TEST_F(GameSoundTest, ALoaderThreadLoadsWhilePlayLoadedBgmWaitsWithoutSpinning) {
    WriteMusic(36, 2000);
    const pid_t mainThread = gettid();
    std::atomic<bool> held{false};
    std::atomic<bool> waiting{false};
    std::atomic<bool> sawMainAsleep{false};
    // Another music load holds the sound lock, so the worker waits behind it,
    // until the main thread is seen asleep in PlayLoadedBgm: a spinning wait
    // never is.
    std::thread otherLoad([&] {
        const std::lock_guard soundLock(g_SoundThreadLock);
        held = true;
        test::PollUntil([&] { return waiting.load(); }, test::kThreadPatience);
        sawMainAsleep = test::PollUntil([&] { return ThreadIsAsleep(mainThread); }, test::kThreadPatience);
    });
    ASSERT_TRUE(test::PollUntil([&] { return held.load(); }, test::kThreadPatience));

    BgmLoadJob job;
    LoadBgmAsync(job, 1, 36);
    waiting = true;
    const long cpuBefore = ThreadCpuMicroseconds();
    PlayLoadedBgm(job, false);
    const long cpuSpent = ThreadCpuMicroseconds() - cpuBefore;
    otherLoad.join();

    EXPECT_TRUE(sawMainAsleep) << "the wait never slept";
    EXPECT_TRUE(job.done);
    EXPECT_TRUE(Playing(1));
    EXPECT_EQ(Volume(1), Heard(6000));
    EXPECT_LT(cpuSpent, 100'000) << "the wait spun for " << cpuSpent << " us";
}

TEST_F(GameSoundTest, JoinSoundThreadsWaitsForEveryLoader) {
    WriteMusic(37, 1000);
    WriteMusic(38, 1000);
    BgmLoadJob second, third;
    LoadBgmAsync(second, 2, 37);
    LoadBgmAsync(third, 3, 38);
    JoinSoundThreads();
    EXPECT_TRUE(second.done);
    EXPECT_TRUE(third.done);
    EXPECT_TRUE(HoldsSound(2));
    EXPECT_TRUE(HoldsSound(3));
    EXPECT_FALSE(Playing(2));
}

TEST_F(GameSoundTest, AJobThatNeverStartedIsGivenUp) {
    WriteMusic(36, 1000);
    BgmLoadJob job;
    g_MusicVolumeOption = 0;
    LoadBgmAsync(job, 1, 36);  // music off: nothing starts
    g_MusicVolumeOption = 100;

    const test::LogCapture capture;
    PlayLoadedBgm(job, false);  // must come back, as for a thread that could not start
    EXPECT_FALSE(job.done);
    EXPECT_FALSE(HoldsSound(1));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "was never loaded"));
}

// The frame driver's countdown: a change fades the old music out and starts the
// new track when the countdown runs out.
class MusicTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        CBufferManager::GetInstance().Unload();
        WriteMusic(3, 10'000);
        WriteMusic(9, 9'000);  // long enough to stream; the test of its loop writes the whole track
        WriteMusic(5, 9'000);
        ASSERT_TRUE(game_.Start());
        // Track 3 in place of the opening demo's music, loaded whole.
        g_BgmState = {.countdown = 1, .currentTrack = 3};  // start at once, as game code does
        Frames(2);                 // and let the countdown run out
        ASSERT_TRUE(Playing(0));
        ASSERT_FALSE(Streamed(0));
    }
    void TearDown() override {
        game_.Stop();
        CBufferManager::GetInstance().Unload();
    }

    // Frames of the game, a sixtieth of a second of sound each (the harness
    // moves the clock by as much a frame); the loudest sample of each frame's sound.
    std::vector<int> Frames(int count) {
        std::vector<int> peaks;
        for (int i = 0; i < count; ++i) {
            int peak = 0;
            for (const std::int16_t sample : output_.Pull(735)) peak = std::max(peak, std::abs(int{sample}));
            peaks.push_back(peak);
            game_.Frame();
        }
        return peaks;
    }

    test::ManualSoundOutput output_;
    test::GameHarness game_;
};

TEST_F(MusicTimelineTest, TheOldTrackFadesOutAndTheNewOneStartsWhenTheCountdownEnds) {
    WriteMusic(9, 82'000, 81'500);  // its loop point is 81.5 s in; only the part it loops back to is heard
    ChangeBgm(9, g_BgmState, 60);
    EXPECT_EQ(Volume(0), Heard(7500));
    EXPECT_EQ(FadeMode(0), kFadeThenStop);

    Frames(30);
    EXPECT_NEAR(Volume(0), 3750, 40);
    Frames(29);
    EXPECT_TRUE(Playing(0));
    EXPECT_FALSE(Streamed(0)) << "still the old track";
    EXPECT_LT(Volume(0), 200);

    Frames(1);
    ASSERT_TRUE(Streamed(0));
    EXPECT_TRUE(Playing(0));
    EXPECT_EQ(Volume(0), Heard(7874));
    EXPECT_LT(GGSound_GetPlayingTimeByMSec(0), 50u);

    // At its end track 9 goes on from 81500 ms, where the tone begins: half a
    // second of silence, half a second of tone, then the tone again.
    GGSound_SetPlayingTimeByMSec(0, 81'000);
    const std::vector<int> peaks = Frames(150);
    for (int frame : {10, 20}) EXPECT_LT(peaks[frame], 100) << "frame " << frame;
    for (int frame = 33; frame < 150; ++frame) EXPECT_GT(peaks[frame], 1000) << "frame " << frame;
    EXPECT_TRUE(Playing(0));
}

TEST_F(MusicTimelineTest, ASecondChangeWithinTheCountdownStopsAtOnce) {
    ChangeBgm(9, g_BgmState, 60);
    Frames(10);
    ChangeBgm(5, g_BgmState, 30);
    EXPECT_FALSE(Playing(0));
    EXPECT_EQ(g_BgmState.countdown, 30);
    Frames(30);
    EXPECT_TRUE(Playing(0));
    EXPECT_EQ(Volume(0), Heard(6749));  // track 5: 0.9f x 7500 = 6749.9998, truncated
}

TEST_F(MusicTimelineTest, TheSameTrackChangesNothing) {
    ChangeBgm(3, g_BgmState, 60);
    EXPECT_EQ(FadeMode(0), kFadeNone);
    EXPECT_LT(g_BgmState.countdown, 0);

    ChangeBgm(9, g_BgmState, 60);
    Frames(10);
    ChangeBgm(9, g_BgmState, 60);
    EXPECT_EQ(g_BgmState.countdown, 50);
    EXPECT_TRUE(Playing(0)) << "the fade goes on";
}

TEST_F(MusicTimelineTest, AChangeWithoutFadeStartsOnTheNextFrame) {
    ChangeBgm(9, g_BgmState, 0);
    Frames(1);
    EXPECT_TRUE(Streamed(0));
    EXPECT_TRUE(Playing(0));
}

TEST_F(MusicTimelineTest, TrackZeroFadesOutAndStartsNothing) {
    ChangeBgm(0, g_BgmState, 20);
    Frames(40);
    EXPECT_FALSE(Playing(0));
    EXPECT_FALSE(Streamed(0));
}

}  // namespace
}  // namespace qm
