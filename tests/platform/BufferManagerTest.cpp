/*
 * Checks the one table of numbered sounds that the whole process shares: loading, replacing and
 * releasing sounds, choosing readers by extension, and what happens when a load on one thread
 * meets the frame sweep or a sound in use on another. The plain tests compare the sound library's
 * log line by line, so the order of events is part of what they check. The threaded tests register
 * readers of their own under invented extensions, one that stalls in Open and one that can hold a
 * read and reports its deletion. Those readers refer to objects the test owns, so they are
 * unregistered before these objects go.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sound/BufferManager.h"
#include "platform/sound/GGSound.h"
#include "platform/sound/Mixer.h"
#include "support/AudioFixtures.h"
#include "support/LogCapture.h"
#include "support/ManualAudioDevice.h"
#include "support/Polling.h"
#include "support/SoundFixtures.h"
#include "support/SoundLibraryLog.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using Lines = std::vector<std::string>;

using test::HoldsSound;
using test::WriteSilentWav;

// The repeat argument of Load decides the buffer's type: these tests expect a repeat buffer for
// 200 and a plain one for 0. The answer stays false unless the callback meets a repeat buffer.
bool HoldsRepeatBuffer(unsigned number) {
    bool repeat = false;
    CBufferManager::GetInstance().WithBuffer(number, [&](CGGSoundBuffer& buffer) {
        repeat = dynamic_cast<CGGSoundRepeatBuffer*>(&buffer) != nullptr;
    });
    return repeat;
}

// The table outlives each test, so it is emptied on both sides of it. The log's path comes from
// the folder, which therefore has to be declared before it.
class BufferManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        CBufferManager::GetInstance().Unload();
        WriteSilentWav("data_r\\se\\00.wav", 500);
        WriteSilentWav("data_r\\se\\01.wav", 600);
        // Comes last, so that the lines of the setup stay out of the logs the tests compare in
        // full.
        log_.Clear();
    }
    // Runs before the members are destroyed, so the sounds are released while the output, the log
    // and the folder still exist.
    void TearDown() override { CBufferManager::GetInstance().Unload(); }

    CBufferManager& buffers_ = CBufferManager::GetInstance();
    test::TempGameFolder folder_;
    test::ManualSoundOutput output_;
    test::SoundLibraryLog log_{folder_.Path() / "sound.log"};
};

TEST_F(BufferManagerTest, LoadingOverASoundReleasesItFirst) {
    EXPECT_TRUE(buffers_.Load(9, "data_r\\se\\00.wav", false, 0));
    EXPECT_TRUE(buffers_.Load(9, "data_r\\se\\01.wav", false, 200));

    const Lines expected{
        "BufferManager::Load: サウンド番号9に\"data_r\\se\\00.wav\"を読み込みました。",
        "BufferManager::Load: Warning! サウンド番号9は既に使用されています。 元のサウンドを解放します。",
        "BufferManager::Unload: サウンド番号9を破棄しました。",
        "BufferManager::Load: サウンド番号9に\"data_r\\se\\01.wav\"を読み込みました。",
    };
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
    EXPECT_TRUE(HoldsRepeatBuffer(9));
}

TEST_F(BufferManagerTest, AFailedLoadLeavesTheNumberEmpty) {
    ASSERT_TRUE(buffers_.Load(9, "data_r\\se\\00.wav", false, 0));
    log_.Clear();

    // The old sound is given up before the new file is tried, so a failed load does not bring it
    // back; the log below shows that order.
    EXPECT_FALSE(buffers_.Load(9, "data_r\\se\\99.wav", false, 0));
    EXPECT_FALSE(HoldsSound(9));
    const Lines expected{
        "BufferManager::Load: Warning! サウンド番号9は既に使用されています。 元のサウンドを解放します。",
        "BufferManager::Unload: サウンド番号9を破棄しました。",
        "GGSound: Error! ファイルを開けません。\"data_r\\se\\99.wav\"の読み込みは失敗しました。",
        "BufferManager::Load: Error! バッファの作成に失敗しました。 \"data_r\\se\\99.wav\"をサウンド番号9に読み込む処理は失敗しました。",
    };
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
}

TEST_F(BufferManagerTest, UnloadReleasesEveryHeldNumberInOrder) {
    // Loaded as 200, then 3, but released as 3, then 200: the order follows the numbers, not the
    // loading.
    ASSERT_TRUE(buffers_.Load(200, "data_r\\se\\00.wav", false, 0));
    ASSERT_TRUE(buffers_.Load(3, "data_r\\se\\01.wav", false, 0));
    log_.Clear();

    buffers_.Unload();
    const Lines expected{"BufferManager::Unload: サウンド番号3を破棄しました。",
                         "BufferManager::Unload: サウンド番号200を破棄しました。"};
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
    EXPECT_FALSE(HoldsSound(3));
    EXPECT_FALSE(HoldsSound(200));
}

TEST_F(BufferManagerTest, NumbersOutsideTheTableAreRefused) {
    // 256 is the first number past the table. The refusal is reported in the program's own log,
    // and the sound library's log stays empty.
    const test::LogCapture capture;
    EXPECT_FALSE(buffers_.Load(256, "data_r\\se\\00.wav", false, 0));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "sound number 256 is outside 0..255"));
    EXPECT_EQ(log_.Lines(), Lines{}) << log_.Readable();
}

TEST_F(BufferManagerTest, ReadersAreChosenByTheExactExtension) {
    struct Case {
        const char* path;
        const char* extension;
        const char* reader;  // "wav", "ogg" or none
    };
    // The match is by case, so "WAV" finds nothing. The extension starts after the last dot
    // ("a.b.ogg" gives "ogg"), is empty without one or with nothing behind it, and is not cut
    // short when long.
    const Case cases[] = {
        {"data_r\\se\\00.wav", "wav", "wav"},
        {"data_r\\se\\00.WAV", "WAV", nullptr},
        {"data_r\\bgm\\a.b.ogg", "ogg", "ogg"},
        {"data_r\\se\\noext", "", nullptr},
        {"data_r\\se\\trailing.", "", nullptr},
        {"a.extension-longer-than-fifteen", "extension-longer-than-fifteen", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(GetFileExtension(c.path), c.extension);
        const std::unique_ptr<CTIAudioFile> reader = CAudioFileFactory::GetInstance().Open(c.extension);
        // A null reader name means that both casts must fail, which they do when the factory
        // returns null. Otherwise the first letter tells the kinds apart.
        EXPECT_EQ(dynamic_cast<CTWaveFile*>(reader.get()) != nullptr, c.reader != nullptr && *c.reader == 'w');
        EXPECT_EQ(dynamic_cast<CTOggFile*>(reader.get()) != nullptr, c.reader != nullptr && *c.reader == 'o');
    }
}

TEST_F(BufferManagerTest, AnUnknownExtensionLeavesTheNumberEmpty) {
    // The file exists, so the failure can only come from its upper-case extension.
    WriteSilentWav("data_r\\se\\LOUD.WAV", 100);
    EXPECT_FALSE(buffers_.Load(10, "data_r\\se\\LOUD.WAV", false, 0));
    EXPECT_FALSE(HoldsSound(10));
    const Lines expected{
        "GGSound: Error! 未登録の拡張子です。フォーマット判別が行えません。\"data_r\\se\\LOUD.WAV\"の読み込みは失敗しました。",
        "BufferManager::Load: Error! バッファの作成に失敗しました。 \"data_r\\se\\LOUD.WAV\"をサウンド番号10に読み込む処理は失敗しました。",
    };
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
}

// Lets a reader's Open go on once the test says so.
struct Gate {
    std::mutex lock;
    std::condition_variable changed;
    // The reader sets entered and the test sets released, both under the lock.
    bool entered = false;
    bool released = false;
};

// A reader whose Open waits at the gate, as a long decode would, then fails.
class StalledReader final : public CTIAudioFile {
public:
    explicit StalledReader(Gate& gate) : gate_(gate) {}

    bool Open(const char*) override {
        std::unique_lock lock(gate_.lock);
        gate_.entered = true;
        gate_.changed.notify_all();
        // Waiting gives up the lock, so the test can take it to open the gate. The predicate also
        // covers a release that came before the wait, and spurious wakeups.
        gate_.changed.wait(lock, [this] { return gate_.released; });
        return false;
    }
    bool Read(std::int32_t, std::uint8_t*, std::uint32_t& length) override {
        length = 0;
        return false;
    }
    bool Close() override { return true; }
    // The copy shares the gate of its prototype, so the test controls whichever reader the load
    // opens.
    std::unique_ptr<CTIAudioFile> CreateNew() const override { return std::make_unique<StalledReader>(gate_); }
    std::uint32_t GetSize() const override { return 0; }
    std::uint32_t GetLengthMs() const override { return 0; }

private:
    Gate& gate_;
};

TEST_F(BufferManagerTest, TheFrameSweepAndTheApiNeverWaitForALoad) {
    Gate gate;
    CAudioFileFactory::GetInstance().Register("stalled", std::make_unique<StalledReader>(gate));
    // Number 8 is the sound that the frame plays while number 1 is being loaded over.
    ASSERT_TRUE(buffers_.Load(8, "data_r\\se\\00.wav", false, 0));
    ASSERT_TRUE(buffers_.Load(1, "data_r\\se\\01.wav", false, 0));

    // Nothing from here to the join may leave the test early: destroying a std::thread that is
    // still joinable ends the program. Hence EXPECT, not ASSERT, until then.
    std::thread loader([&] { buffers_.Load(1, "data_r\\bgm\\36.stalled", false, 0); });
    {
        std::unique_lock lock(gate.lock);
        gate.changed.wait(lock, [&] { return gate.entered; });
    }
    // The loader is inside its decode, the old sound of number 1 already gone.
    std::future<void> frame = std::async(std::launch::async, [] {
        CBufferManager::GetInstance().UpdateAll();
        EXPECT_EQ(GGSound_Play(8, false), kSoundOk);
        // During the decode number 1 is simply empty, and asking about it must not wait either.
        EXPECT_FALSE(HoldsSound(1));
    });
    // The wait has a limit, so a blocked frame becomes a recorded failure instead of a hang. The
    // gate opens in both cases, and the result is judged after both threads are done.
    const bool finished = frame.wait_for(test::kThreadPatience) == std::future_status::ready;
    {
        const std::lock_guard lock(gate.lock);
        gate.released = true;
    }
    gate.changed.notify_all();
    loader.join();
    frame.wait();
    EXPECT_TRUE(finished) << "the frame waited for the loader";
    // Drops the prototype, which refers to the local gate, before that gate goes out of scope.
    CAudioFileFactory::GetInstance().Register("stalled", nullptr);
}

// Tells when a WAV reader is deleted, which is when the sound built on it is,
// and can hold a read until the test lets it go on.
struct ReaderWatch {
    std::mutex lock;
    std::condition_variable changed;
    // The two plain flags are guarded by the lock. The deleted flag is atomic because the test
    // polls it without taking the lock.
    bool holdReads = false;
    bool inRead = false;
    std::atomic<bool> deleted{false};

    void Release() {
        {
            const std::lock_guard guard(lock);
            holdReads = false;
        }
        // Notifies after the lock is given up, so the woken reader can take it at once.
        changed.notify_all();
    }
};

class WatchedReader final : public CTIAudioFile {
public:
    explicit WatchedReader(ReaderWatch& watch) : watch_(watch) {}
    ~WatchedReader() override {
        if (opened_) watch_.deleted = true;  // the factory's prototype is never opened
    }

    // Remembers whether the open worked; the destructor reports a deletion only for a reader that
    // did open.
    bool Open(const char* name) override { return opened_ = wave_->Open(name); }
    bool Read(std::int32_t positionMs, std::uint8_t* destination, std::uint32_t& length) override {
        {
            std::unique_lock guard(watch_.lock);
            // Set on each read, held or not, so a test that waits for a certain read has to clear
            // it first. The hold comes before the wrapped reader is touched.
            watch_.inRead = true;
            watch_.changed.notify_all();
            watch_.changed.wait(guard, [this] { return !watch_.holdReads; });
        }
        return wave_->Read(positionMs, destination, length);
    }
    bool Close() override { return wave_->Close(); }
    std::unique_ptr<CTIAudioFile> CreateNew() const override { return std::make_unique<WatchedReader>(watch_); }
    const char* GetFileName() const override { return wave_->GetFileName(); }
    const WaveFormat& GetFormat() const override { return wave_->GetFormat(); }
    std::uint32_t GetSize() const override { return wave_->GetSize(); }
    std::uint32_t GetLengthMs() const override { return wave_->GetLengthMs(); }

private:
    ReaderWatch& watch_;
    std::unique_ptr<CTIAudioFile> wave_ = std::make_unique<CTWaveFile>();
    bool opened_ = false;
};

// Without the table's lock a load deletes the old sound at once, so a fraction
// of this is ample to see it happen.
constexpr auto kReleaseWait = std::chrono::milliseconds(200);

class SoundInUseTest : public BufferManagerTest {
protected:
    void SetUp() override {
        BufferManagerTest::SetUp();
        CAudioFileFactory::GetInstance().Register("watched", std::make_unique<WatchedReader>(watch_));
    }
    void TearDown() override {
        // The base empties the table first, which deletes the watched sounds while the watch is
        // still alive; then the prototype goes.
        BufferManagerTest::TearDown();
        CAudioFileFactory::GetInstance().Register("watched", nullptr);
    }

    // Loads another sound over number 1 on a thread of its own; true when the
    // sound number 1 held was deleted within the wait.
    bool ReplaceWhileInUse(std::thread& loader) {
        // The load may still be blocked when the wait is over, so the thread is handed to the
        // caller, who joins it after ending the use.
        loader = std::thread([this] { buffers_.Load(1, "data_r\\se\\00.wav", false, 0); });
        return test::PollUntil([this] { return watch_.deleted.load(); }, kReleaseWait);
    }

    ReaderWatch watch_;
};

TEST_F(SoundInUseTest, ALoadReleasesTheOldSoundOnlyWhenItsUseEnds) {
    WriteSilentWav("data_r\\se\\held.watched", 500);
    ASSERT_TRUE(buffers_.Load(1, "data_r\\se\\held.watched", false, 0));

    std::thread loader;
    // Starts as true, so the test also fails if the callback is never run.
    bool deletedInUse = true;
    // The replacement starts inside the callback, while the sound is in use, and correct code
    // spends the full 200 ms there. Joining the loader inside would deadlock, since its load waits
    // for this callback to return.
    buffers_.WithBuffer(1, [&](CGGSoundBuffer&) { deletedInUse = ReplaceWhileInUse(loader); });
    loader.join();

    EXPECT_FALSE(deletedInUse) << "the sound was deleted while in use";
    EXPECT_TRUE(watch_.deleted) << "the load went on once the use ended";
    EXPECT_FALSE(HoldsRepeatBuffer(1));
    EXPECT_TRUE(HoldsSound(1));
}

// A streamed sound refills itself from its reader in the frame sweep: hold the
// sweep inside that read and load over the sound meanwhile.
TEST_F(SoundInUseTest, ALoadWaitsForTheFrameSweep) {
    WriteSilentWav("data_r\\bgm\\long.watched", 9'000);  // streaming needs 8 s at least
    ASSERT_TRUE(buffers_.Load(1, "data_r\\bgm\\long.watched", true, 0));
    ASSERT_EQ(GGSound_Play(1, true), kSoundOk);
    output_.Pull(2 * CMixer::kOutputRate);  // two seconds played: a refill is due
    {
        // The hold starts only now, so that the load and the start of playback can read freely.
        // Clearing inRead makes the wait below answer to the sweep's read and not to an earlier
        // one.
        const std::lock_guard guard(watch_.lock);
        watch_.holdReads = true;
        watch_.inRead = false;
    }

    std::thread sweep([this] { buffers_.UpdateAll(); });
    bool sweepReads = false;
    {
        std::unique_lock guard(watch_.lock);
        sweepReads = watch_.changed.wait_for(guard, test::kThreadPatience, [this] { return watch_.inRead; });
    }
    std::thread loader;
    // Without a read in progress the loader is not started at all, which is why the join below
    // asks whether it is joinable.
    const bool deletedInSweep = sweepReads && ReplaceWhileInUse(loader);
    // Has to come before the joins: the sweep sits in the held read, and the loader waits for the
    // sweep.
    watch_.Release();
    sweep.join();
    if (loader.joinable()) loader.join();

    // Asserts only after both threads are joined, since a failed ASSERT leaves the function at
    // once.
    ASSERT_TRUE(sweepReads) << "the sweep never refilled the stream";
    EXPECT_FALSE(deletedInSweep) << "the sound was deleted during its sweep";
    EXPECT_TRUE(watch_.deleted);
    EXPECT_TRUE(HoldsSound(1));
}

// Statics are destroyed at program exit: the table goes first, releasing every
// sound, and the root it logs through after it.
TEST_F(BufferManagerTest, ExitReleasesEverySoundBeforeTheRootEnds) {
    // The statement runs in a child process, so the parent's table never holds these two sounds.
    // std::exit destroys the statics but not the fixture, so the folder and the child's log are
    // still there for the parent to read.
    EXPECT_EXIT(
        {
            buffers_.Load(12, "data_r\\se\\00.wav", false, 0);
            buffers_.Load(8, "data_r\\se\\01.wav", false, 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // The sounds went in as 12, then 8, and go out by number, between the table's start and end
    // lines. The root's own two lines follow.
    const Lines expected{
        "BufferManager::Load: サウンド番号12に\"data_r\\se\\00.wav\"を読み込みました。",
        "BufferManager::Load: サウンド番号8に\"data_r\\se\\01.wav\"を読み込みました。",
        "BufferManager: 終了処理開始",
        "BufferManager::Unload: サウンド番号8を破棄しました。",
        "BufferManager::Unload: サウンド番号12を破棄しました。",
        "BufferManager: 終了処理完了",
        "GGSound: 終了処理開始",
        "GGSound: 終了処理完了",
    };
    EXPECT_EQ(log_.Lines(), expected) << log_.Readable();
}

}  // namespace
}  // namespace qm
