/*
 * Tests the numbered sound calls and the library behind them against silent WAV files written to a
 * temporary folder. A sound is loaded under a number by CBufferManager, which gets its buffer from
 * CGGSound, and the GGSound_ functions then act on that number. Results are checked in two places:
 * the sound library's own text log, compared line by line and in order, and the program log held
 * by LogCapture. The manager, the library and the mixer are shared by all tests, so the fixture
 * empties the number table around each one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/Files.h"
#include "platform/sound/BufferManager.h"
#include "platform/sound/GGSound.h"
#include "platform/sound/Mixer.h"
#include "support/AudioFixtures.h"
#include "support/LogCapture.h"
#include "support/ManualAudioDevice.h"
#include "support/SoundFixtures.h"
#include "support/SoundLibraryLog.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using Lines = std::vector<std::string>;

using test::WriteSilentWav;

class GGSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The number table outlives a test, so it is emptied first; clearing the log afterwards
        // keeps any line written by Unload out of the expected lists.
        CBufferManager::GetInstance().Unload();
        log_.Clear();
    }
    // TearDown runs before the fixture's members are destroyed, so loaded buffers are released
    // while the output and the folder still exist.
    void TearDown() override { CBufferManager::GetInstance().Unload(); }

    // Order matters: log_ builds its path from folder_, so the folder must be declared first, and
    // it is destroyed last.
    test::TempGameFolder folder_;
    test::ManualSoundOutput output_;
    test::SoundLibraryLog log_{folder_.Path() / "sound.log"};
};

TEST_F(GGSoundTest, CallsOnAnEmptyNumberWarnAndDoNothing) {
    EXPECT_EQ(GGSound_Play(17, false), kSoundFailed);
    GGSound_Stop(17);
    EXPECT_EQ(GGSound_GetPlayingTimeByMSec(17), 0u);
    GGSound_SetPlayingTimeByMSec(17, 500);
    GGSound_SetVolume(17, 5000);
    GGSound_SetFadeOut(17, 5000, 100, true);

    // One line for each call, in call order. The getter's text ends differently because it has a
    // value to return.
    const Lines expected{
        "GGSound_Play: Warning! サウンド番号17は使用されていません。何もせず次の処理に進みます。",
        "GGSound_Stop: Warning! サウンド番号17は使用されていません。何もせず次の処理に進みます。",
        "GGSound_GetPlayingTimeByMSec: Warning! サウンド番号17は使用されていません。0を返します。",
        "GGSound_SetPlayingTimeByMSec: Warning! サウンド番号17は使用されていません。何もせず次の処理に進みます。",
        "GGSound_SetVolume: Warning! サウンド番号17は使用されていません。何もせず次の処理に進みます。",
        "GGSound_SetFadeOut: Warning! サウンド番号17は使用されていません。何もせず次の処理に進みます。",
    };
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
    // The log holds CP932 bytes: "サウンド番号" right after the prefix.
    ASSERT_FALSE(log_.Lines().empty());
    // "GGSound_Play: Warning! " is 23 bytes, and the six characters take two bytes each, hence 12.
    // Together with the comparison above, this passes only if this file's narrow literals are
    // compiled to CP932 too.
    EXPECT_EQ(log_.Lines()[0].substr(23, 12), "\x83\x54\x83\x45\x83\x93\x83\x68\x94\xd4\x8d\x86");
}

TEST_F(GGSoundTest, CallsReachTheLoadedSound) {
    WriteSilentWav("data_r\\se\\00.wav", 1000);
    ASSERT_TRUE(CBufferManager::GetInstance().Load(8, "data_r\\se\\00.wav", false, 0));
    // Drops whatever loading logged, so the empty list expected at the end covers only the calls
    // below.
    log_.Clear();

    EXPECT_EQ(GGSound_Play(8, true), kSoundOk);
    GGSound_SetVolume(8, 5000);
    GGSound_SetPlayingTimeByMSec(8, 250);
    EXPECT_EQ(GGSound_GetPlayingTimeByMSec(8), 250u);
    // The fade's start volume takes effect at once: the volume read below comes from 4000, not
    // from the 5000 set earlier.
    GGSound_SetFadeOut(8, 4000, 100, false);
    CBufferManager::GetInstance().WithBuffer(8, [](CGGSoundBuffer& buffer) {
        EXPECT_TRUE(buffer.IsPlaying());
        EXPECT_EQ(buffer.GetVolume(), 4004);  // 4000 -> trunc(log10(0.4) x 2000) = -795 -> trunc(10^-0.3975 x 10000)
        EXPECT_EQ(buffer.GetFadeMode(), kFadeThenStop);
    });
    GGSound_Stop(8);
    CBufferManager::GetInstance().WithBuffer(8, [](CGGSoundBuffer& buffer) { EXPECT_FALSE(buffer.IsPlaying()); });
    EXPECT_EQ(log_.Lines(), Lines{}) << log_.Readable();
}

// A number past the table gets a range warning in the program log, and in the library log the same
// line as an empty number. The number is unsigned, so -1 arrives as 4294967295.
TEST_F(GGSoundTest, NumbersOutsideTheTableAreRefused) {
    const test::LogCapture capture;
    EXPECT_EQ(GGSound_Play(256, false), kSoundFailed);
    GGSound_SetVolume(static_cast<unsigned>(-1), 5000);
    EXPECT_EQ(GGSound_GetPlayingTimeByMSec(1000), 0u);

    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "sound number 256 is outside 0..255"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "sound number 4294967295 is outside 0..255"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "sound number 1000 is outside 0..255"));
    const Lines expected{
        "GGSound_Play: Warning! サウンド番号256は使用されていません。何もせず次の処理に進みます。",
        "GGSound_SetVolume: Warning! サウンド番号4294967295は使用されていません。何もせず次の処理に進みます。",
        "GGSound_GetPlayingTimeByMSec: Warning! サウンド番号1000は使用されていません。0を返します。",
    };
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
}

// 7900 and 8000 ms lie either side of the 8 second limit, and exactly 8000 still streams. A
// streamed sound stays a stream buffer with or without a loop point; otherwise a loop point of
// 1000 gives a repeat buffer and 0 a simple one.
TEST_F(GGSoundTest, TheBufferKindFollowsStreamingLengthAndLoopPoint) {
    WriteSilentWav("short.wav", 7900);
    WriteSilentWav("long.wav", 8000);
    const std::string shortWarning =
        "GGSound: Warning! 8秒未満のファイルをストリーミング再生することはできません。\"short.wav\"の読み込みは非ストリーミングモードで行います。";
    enum class Kind { Simple, Repeat, Stream };
    struct Case {
        const char* file;
        bool streaming;
        std::int32_t loopPointMs;
        Kind kind;
        Lines log;
    };
    const Case cases[] = {
        {"short.wav", true, 0, Kind::Simple, {shortWarning}},
        {"short.wav", true, 1000, Kind::Repeat, {shortWarning}},
        {"long.wav", true, 0, Kind::Stream, {}},
        {"long.wav", true, 1000, Kind::Stream, {}},
        {"long.wav", false, 0, Kind::Simple, {}},
        {"long.wav", false, 1000, Kind::Repeat, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.streaming ? " streamed" : "") + " loop " + std::to_string(c.loopPointMs));
        log_.Clear();
        const std::unique_ptr<CGGSoundBuffer> buffer =
            CGGSound::GetInstance().CreateBuffer(c.file, c.streaming, c.loopPointMs);
        ASSERT_NE(buffer, nullptr);
        // A simple buffer is recognised by both casts failing.
        const bool repeat = dynamic_cast<CGGSoundRepeatBuffer*>(buffer.get()) != nullptr;
        const bool stream = dynamic_cast<CGGSoundStreamBuffer*>(buffer.get()) != nullptr;
        EXPECT_EQ(repeat, c.kind == Kind::Repeat);
        EXPECT_EQ(stream, c.kind == Kind::Stream);
        EXPECT_EQ(log_.Lines(), c.log) << log_.Readable();
    }
}

// A missing file and one without a WAV header give the same library error. music.mp3 does not
// exist either, yet the error names its extension, so that is what gets reported first.
TEST_F(GGSoundTest, FilesThatCannotBeReadGiveNoBuffer) {
    ASSERT_TRUE(WriteGameFile("noise.wav", std::vector<std::uint8_t>(64, 0x55)));
    const test::LogCapture capture;
    EXPECT_EQ(CGGSound::GetInstance().CreateBuffer("missing.wav", false, 0), nullptr);
    EXPECT_EQ(CGGSound::GetInstance().CreateBuffer("noise.wav", false, 0), nullptr);
    EXPECT_EQ(CGGSound::GetInstance().CreateBuffer("music.mp3", false, 0), nullptr);
    const Lines expected{
        "GGSound: Error! ファイルを開けません。\"missing.wav\"の読み込みは失敗しました。",
        "GGSound: Error! ファイルを開けません。\"noise.wav\"の読み込みは失敗しました。",
        "GGSound: Error! 未登録の拡張子です。フォーマット判別が行えません。\"music.mp3\"の読み込みは失敗しました。",
    };
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
    EXPECT_TRUE(capture.Contains(LogLevel::Debug, "cannot open sound file missing.wav"));
}

TEST_F(GGSoundTest, WithoutADeviceNothingLoads) {
    WriteSilentWav("data_r\\se\\00.wav", 100);
    SoundMixer().DetachDevice();  // as when the device could not be opened
    const test::LogCapture capture;

    // The file exists, so only the detached device can fail the load. Number 8 stays empty, and
    // playing it then fails like any unused number.
    EXPECT_FALSE(CBufferManager::GetInstance().Load(8, "data_r\\se\\00.wav", false, 0));
    EXPECT_EQ(GGSound_Play(8, false), kSoundFailed);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot load data_r/se/00.wav: the sound device is not open"));
    const Lines expected{
        "BufferManager::Load: Error! バッファの作成に失敗しました。 \"data_r\\se\\00.wav\"をサウンド番号8に読み込む処理は失敗しました。",
        "GGSound_Play: Warning! サウンド番号8は使用されていません。何もせず次の処理に進みます。",
    };
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
}

TEST_F(GGSoundTest, InitializeOpensTheDeviceOnce) {
    // Initialize refuses when a device is already attached, so the test has to start from a
    // detached mixer.
    SoundMixer().DetachDevice();
    ASSERT_FALSE(CGGSound::GetInstance().IsInitialized());

    EXPECT_EQ(CGGSound::GetInstance().Initialize(), kSoundOk);  // the dummy driver in tests
    EXPECT_TRUE(CGGSound::GetInstance().IsInitialized());
    EXPECT_EQ(CGGSound::GetInstance().Initialize(), kSoundFailed);
    EXPECT_TRUE(CGGSound::GetInstance().IsInitialized());

    const Lines expected{"GGSound: 初期化処理開始", "GGSound: 初期化処理完了",
                         "GGSound: Error! Already initialized", ""};  // that text ends with its own line feed
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
}

// 0 and 255 are the two ends of the table, so a loop in Shutdown that stops one short would show
// here.
TEST_F(GGSoundTest, ShutdownEmptiesEveryNumberAndClosesTheDevice) {
    WriteSilentWav("data_r\\se\\00.wav", 100);
    ASSERT_TRUE(CBufferManager::GetInstance().Load(0, "data_r\\se\\00.wav", false, 0));
    ASSERT_TRUE(CBufferManager::GetInstance().Load(255, "data_r\\se\\00.wav", false, 0));

    CGGSound::GetInstance().Shutdown();
    EXPECT_FALSE(test::HoldsSound(0));
    EXPECT_FALSE(test::HoldsSound(255));
    EXPECT_FALSE(CGGSound::GetInstance().IsInitialized());
    EXPECT_EQ(CGGSound::GetInstance().Initialize(), kSoundOk) << "a device may be opened again";
}

TEST_F(GGSoundTest, LoggingIsOffUnlessSwitchedOnAndCutsLongLines) {
    CGGSound::GetInstance().SetLogging(false);
    GGSound_Stop(17);
    // Holds only if no log file is left after SetUp, since the test is that the call above creates
    // none.
    EXPECT_FALSE(std::filesystem::exists(log_.File()));

    CGGSound::GetInstance().SetLogging(true);
    CGGSound::GetInstance().Log("%s", std::string(2000, 'x').c_str());
    // Of the 2000 characters 1023 are kept, and the cut line still ends properly, as it reads back
    // as a single line.
    EXPECT_EQ(log_.Lines(), Lines{std::string(1023, 'x')});
}

// The two texts differ in letter and length, so a mixed or torn line equals neither, and the count
// of 600 shows lost or split lines. The order between the threads is left open.
TEST_F(GGSoundTest, LinesOfTwoThreadsStayWhole) {
    constexpr int kLinesEach = 300;
    const std::string a(200, 'a');
    const std::string b(300, 'b');
    auto write = [](const std::string& text) {
        for (int i = 0; i < kLinesEach; ++i) CGGSound::GetInstance().Log("%s", text.c_str());
    };
    std::thread other(write, std::cref(b));
    write(a);
    // Joining before the log is read makes sure all 300 lines of the other thread are written; it
    // also keeps b, passed by reference, alive for as long as the thread uses it.
    other.join();

    const Lines lines = log_.Lines();
    EXPECT_EQ(lines.size(), 2u * kLinesEach);
    for (const std::string& line : lines) EXPECT_TRUE(line == a || line == b) << line.substr(0, 40);
}

}  // namespace
}  // namespace qm
