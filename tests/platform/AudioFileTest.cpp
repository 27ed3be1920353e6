/*
 * Runs the WAV and Ogg Vorbis readers over small files that are built in memory and written to a
 * temporary game folder. WAV data is a byte ramp, so a read shows where it started as well as how
 * much it gave. A read takes its length by reference: the room on the way in, the bytes delivered
 * on the way out. The reader keeps its position between reads, so the order of the reads within a
 * test matters. Two further tests compare counts of open file descriptors and check that CreateNew
 * gives fresh readers.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>

#include "platform/Files.h"
#include "platform/sound/AudioFile.h"
#include "support/AudioFixtures.h"
#include "support/LogCapture.h"
#include "support/TempGameFolder.h"

namespace qm {
namespace {

using test::FmtChunk;
using test::PcmFormat;
using test::RiffChunk;

// A compressed format: the reader keeps it, extra bytes and all, without playing it.
WaveFormat Adpcm() {
    // The tests lean on two sizes here: the 512-byte block and the four extra bytes, which make
    // the extra size field 4.
    return {.formatTag = 2, .channels = 1, .samplesPerSec = 22050, .avgBytesPerSec = 11155, .blockAlign = 512,
            .bitsPerSample = 4, .extra = {0xf4, 0x03, 0x07, 0x00}};
}

// Counts the entries of /proc/self/fd, so it needs Linux. The iterator holds a descriptor of its
// own while it walks, which is in each count alike: compare two counts, don't read one by itself.
std::size_t OpenFileCount() {
    const std::filesystem::directory_iterator fds("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(begin(fds), end(fds)));
}

std::vector<std::uint8_t> Ramp(std::size_t bytes) {
    std::vector<std::uint8_t> data(bytes);
    // The cast wraps at 256 (i = 36 gives 253, i = 37 gives 4). As 7 is odd, the pattern repeats
    // only after 256 bytes, so a read that is off by fewer bytes than that cannot match.
    for (std::size_t i = 0; i < bytes; ++i) data[i] = static_cast<std::uint8_t>(i * 7 + 1);
    return data;
}

// Reads up to `length` bytes from `position`; the bytes delivered.
std::vector<std::uint8_t> ReadBytes(CTIAudioFile& file, std::int32_t position, std::uint32_t length) {
    std::vector<std::uint8_t> bytes(length);
    // The result of Read is dropped on purpose: a refused read sets the length to 0 and comes back
    // as an empty vector. Tests that care about the result call Read themselves.
    file.Read(position, bytes.data(), length);
    bytes.resize(length);
    return bytes;
}

// Members go in reverse order, so the reader closes its file before the log capture and the folder
// under it disappear.
class WaveFileTest : public ::testing::Test {
protected:
    // Writes `bytes` as "data_r\se\test.wav" and opens it under another spelling,
    // as the game names its files.
    bool Open(const std::vector<std::uint8_t>& bytes) {
        if (!WriteGameFile("data_r\\se\\test.wav", bytes)) return false;
        return wave.Open("DATA_R\\SE\\Test.WAV");
    }

    test::TempGameFolder folder;
    test::LogCapture log;
    CTWaveFile wave;
};

TEST_F(WaveFileTest, ReadsFromTheStartOnAndFromATime) {
    const WaveFormat format = PcmFormat(2, 11025, 16);  // 44100 bytes a second, 4 a frame
    const std::vector<std::uint8_t> data = Ramp(44100);
    ASSERT_TRUE(Open(test::WaveFile(format, data)));

    EXPECT_EQ(wave.GetFormat().channels, 2);
    EXPECT_EQ(wave.GetFormat().samplesPerSec, 11025u);
    EXPECT_EQ(wave.GetFormat().blockAlign, 4);
    EXPECT_EQ(wave.GetSize(), 44100u);
    EXPECT_EQ(wave.GetLengthMs(), 1000u);
    EXPECT_STREQ(wave.GetFileName(), "DATA_R\\SE\\Test.WAV");

    // These reads depend on each other: the first leaves the position at byte 100, the size drops
    // from 44100 to 44000, and the next read goes on from there.
    EXPECT_EQ(ReadBytes(wave, kReadFromStart, 100), std::vector(data.begin(), data.begin() + 100));
    EXPECT_EQ(wave.GetSize(), 44000u) << "the size counts the bytes not yet read";
    EXPECT_EQ(ReadBytes(wave, kReadOn, 50), std::vector(data.begin() + 100, data.begin() + 150));
    // 3 ms is 132.3 bytes: the read starts on the frame boundary below.
    EXPECT_EQ(ReadBytes(wave, 3, 8), std::vector(data.begin() + 132, data.begin() + 140));
    EXPECT_EQ(ReadBytes(wave, kReadFromStart, 60000).size(), 44100u) << "a read stops at the end of the data";

    // The sound lasts 1000 ms, so 5000 lies beyond it. The read still succeeds, with length 0, and
    // leaves no bytes to read.
    std::uint32_t length = 16;
    std::uint8_t unused[16];
    EXPECT_TRUE(wave.Read(5000, unused, length)) << "a time past the end is the end";
    EXPECT_EQ(length, 0u);
    EXPECT_EQ(wave.GetSize(), 0u);
}

TEST_F(WaveFileTest, RefusesFilesThatAreNotUsableWaves) {
    const WaveFormat pcm = PcmFormat(1, 22050, 16);
    // Each broken chunk starts from a good one and differs in one point, so a refusal can be put
    // down to that point.
    RiffChunk shortFmt = FmtChunk(pcm);
    shortFmt.bytes.resize(14);
    RiffChunk adpcmWithoutExtraSize = FmtChunk(Adpcm());
    adpcmWithoutExtraSize.bytes.resize(16);
    RiffChunk extraPastChunk = FmtChunk(Adpcm());
    // The extra size follows the 16 fixed bytes of the chunk, low byte first, so byte 16 is its
    // low byte.
    extraPastChunk.bytes[16] = 5;  // claims 5 extra bytes, holds 4
    WaveFormat noFrameSize = pcm;
    noFrameSize.blockAlign = 0;
    const RiffChunk data{.id = "data", .bytes = Ramp(8)};

    std::vector<std::uint8_t> rifx = test::WaveFile(pcm, Ramp(8));
    // Turns the leading "RIFF" into "RIFX" and leaves the rest of the file valid.
    rifx[3] = 'X';
    const struct {
        const char* name;
        std::vector<std::uint8_t> file;
    } cases[] = {
        {"empty file", {}},
        {"not RIFF", rifx},
        {"RIFF but not WAVE", test::RiffFile(std::vector{FmtChunk(pcm), data}, "AVI ")},
        {"fmt shorter than 16 bytes", test::RiffFile(std::vector{shortFmt, data})},
        {"no fmt", test::RiffFile(std::vector{data})},
        {"no data", test::RiffFile(std::vector{FmtChunk(pcm)})},
        {"non-PCM fmt without extra size", test::RiffFile(std::vector{adpcmWithoutExtraSize, data})},
        {"extra bytes past the fmt chunk", test::RiffFile(std::vector{extraPastChunk, data})},
        {"no frame size", test::WaveFile(noFrameSize, Ramp(8))},
    };
    // One reader goes through all the cases, so a failed Open must also leave it refusing reads.
    // The log is emptied per case, or an earlier warning would satisfy the check.
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        log.lines.clear();
        EXPECT_FALSE(Open(file));
        // The warning may name the file as it is on disk or as the caller spelled it; both count.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "test.wav") || log.Contains(LogLevel::Warning, "Test.WAV"));
        std::uint32_t length = 4;
        std::uint8_t unused[4];
        EXPECT_FALSE(wave.Read(kReadFromStart, unused, length));
        EXPECT_EQ(length, 0u);
    }
    EXPECT_FALSE(wave.Open("data_r\\se\\missing.wav"));
    EXPECT_FALSE(wave.Open(nullptr));
}

TEST_F(WaveFileTest, NonPcmFormatKeepsItsExtraBytes) {
    // 1024 bytes are two whole blocks of 512, so cutting the data down to whole frames takes
    // nothing away.
    ASSERT_TRUE(Open(test::WaveFile(Adpcm(), Ramp(1024))));
    EXPECT_EQ(wave.GetFormat().formatTag, 2);
    EXPECT_EQ(wave.GetFormat().blockAlign, 512);
    EXPECT_EQ(wave.GetFormat().extra, Adpcm().extra);
    EXPECT_EQ(wave.GetSize(), 1024u);
}

TEST_F(WaveFileTest, StepsOverOddSizedChunksByTheirPadding) {
    const WaveFormat format = PcmFormat(1, 8000, 8);
    const std::vector<std::uint8_t> data = Ramp(5);
    // LIST holds 3 bytes and junk 5, so a pad byte follows each. A reader that forgot the padding
    // would look for the next header one byte early. The data chunk is odd too, but its frames are
    // one byte long, so all five bytes count.
    const std::vector<RiffChunk> chunks = {
        {.id = "LIST", .bytes = {1, 2, 3}},
        FmtChunk(format),
        {.id = "junk", .bytes = {'d', 'a', 't', 'a', 9}},  // a padded chunk whose bytes look like a header
        {.id = "data", .bytes = data},
    };
    ASSERT_TRUE(Open(test::RiffFile(chunks)));
    EXPECT_EQ(ReadBytes(wave, kReadFromStart, 16), data);
}

TEST_F(WaveFileTest, TruncatedFileGivesTheWholeFramesItHolds) {
    const WaveFormat format = PcmFormat(2, 8000, 16);
    const std::vector<std::uint8_t> data = Ramp(602);  // 150 frames and half of one
    // The header promises 4000 bytes and 602 are there. With 4 bytes a frame, 602 / 4 is 150 with
    // 2 left over, so 600 bytes are usable.
    std::vector<RiffChunk> chunks = {FmtChunk(format), {.id = "data", .bytes = data, .declaredSize = 4000}};
    std::vector<std::uint8_t> file = test::RiffFile(chunks);
    ASSERT_TRUE(Open(file));
    EXPECT_EQ(wave.GetSize(), 600u);
    EXPECT_EQ(ReadBytes(wave, kReadFromStart, 4000), std::vector(data.begin(), data.begin() + 600));
}

TEST(OggFileTest, DecodesSeeksAndReportsItsLength) {
    test::TempGameFolder folder;
    constexpr int kRate = 22050;
    const std::vector<float> tone = test::Sine(2, kRate, 1.5, 441.0, 0.5f);
    ASSERT_TRUE(WriteGameFile("data_r\\bgm\\tone.ogg", test::OggVorbisFile(2, kRate, tone)));
    CTOggFile ogg;
    ASSERT_TRUE(ogg.Open("data_r\\bgm\\tone.ogg"));

    const WaveFormat& format = ogg.GetFormat();
    EXPECT_EQ(format.formatTag, WaveFormat::kPcm);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samplesPerSec, static_cast<std::uint32_t>(kRate));
    EXPECT_EQ(format.bitsPerSample, 16);
    EXPECT_EQ(format.blockAlign, 4);
    EXPECT_EQ(format.avgBytesPerSec, 4u * kRate);
    EXPECT_EQ(ogg.GetLengthMs(), 1500u);
    // 1.5 s at 22050 frames of 4 bytes: 132300 bytes.
    EXPECT_EQ(ogg.GetSize(), 1500u * 4 * kRate / 1000);

    // Asks for 4096 bytes more than the reported size, so a decoder that delivers too much shows
    // up as well. The size is compared again after the read: unlike the WAV reader's, it does not
    // shrink as bytes are read.
    const std::vector<std::uint8_t> whole = ReadBytes(ogg, kReadFromStart, ogg.GetSize() + 4096);
    ASSERT_EQ(whole.size(), ogg.GetSize());
    std::int16_t peak = 0;
    // Joins two bytes, low one first, into a signed sample. Vorbis is lossy, so the peak is held
    // to half of full scale within 5 percent, not to an exact value.
    for (std::size_t i = 0; i + 1 < whole.size(); i += 2)
        peak = std::max<std::int16_t>(peak, static_cast<std::int16_t>(whole[i] | whole[i + 1] << 8));
    EXPECT_NEAR(peak, 0.5 * 32767, 0.05 * 32767) << "the tone decodes at its level";

    std::uint32_t length = 16;
    std::uint8_t unused[16];
    // Reading on from the end fails, whereas the WAV test's jump to a time past the end succeeds
    // with no bytes.
    EXPECT_FALSE(ogg.Read(kReadOn, unused, length)) << "nothing left";
    EXPECT_EQ(length, 0u);

    EXPECT_EQ(ReadBytes(ogg, 0, 4096), std::vector(whole.begin(), whole.begin() + 4096)) << "0 ms is the start";
    EXPECT_EQ(ReadBytes(ogg, kReadOn, 4096), std::vector(whole.begin() + 4096, whole.begin() + 8192));
    // 1000 ms is 22050 frames, byte 88200 of the whole; the seek has to land on exactly that
    // frame.
    EXPECT_EQ(ReadBytes(ogg, 1000, 400), std::vector(whole.begin() + 4 * kRate, whole.begin() + 4 * kRate + 400));
    EXPECT_TRUE(ReadBytes(ogg, 60000, 400).empty()) << "a time past the end is the end";
}

TEST(AudioFileTest, FailedOpensAndDestroyedReadersLeaveNoFileOpen) {
    test::TempGameFolder folder;
    test::LogCapture log;
    ASSERT_TRUE(WriteGameFile("wave.wav", test::WaveFile(PcmFormat(1, 8000, 8), Ramp(100))));
    ASSERT_TRUE(WriteGameFile("tone.ogg", test::OggVorbisFile(1, 8000, test::Sine(1, 8000, 0.25, 400.0, 0.5f))));
    ASSERT_TRUE(WriteGameFile("wave.ogg", test::WaveFile(PcmFormat(1, 8000, 8), Ramp(100))));
    // Taken after the fixtures are written, so whatever they keep open is already in the baseline.
    const std::size_t before = OpenFileCount();
    {
        // The block ends both readers' lives without a call to Close, which leaves the closing to
        // their destructors.
        CTWaveFile wave;
        CTOggFile ogg;
        ASSERT_TRUE(wave.Open("wave.wav"));
        ASSERT_TRUE(ogg.Open("tone.ogg"));
        EXPECT_EQ(OpenFileCount(), before + 2);
    }
    EXPECT_EQ(OpenFileCount(), before) << "a reader closes its file when it goes";

    // The name ends in .ogg but the content is a WAV, so the refusal comes from the bytes, not the
    // extension. Afterwards there is nothing to read and nothing to close, and both calls say so
    // with false.
    CTOggFile ogg;
    EXPECT_FALSE(ogg.Open("wave.ogg"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not an Ogg Vorbis file"));
    EXPECT_EQ(OpenFileCount(), before) << "a file that is not Ogg is closed again";
    std::uint32_t length = 4;
    std::uint8_t unused[4];
    EXPECT_FALSE(ogg.Read(kReadFromStart, unused, length));
    EXPECT_FALSE(ogg.Close());
}

TEST(AudioFileTest, CreateNewGivesAnUnopenedReaderOfTheSameKind) {
    // Neither reader is opened, and the copies must not be either: a null name and a size of 0 are
    // how that shows.
    const CTWaveFile wave;
    const CTOggFile ogg;
    const std::unique_ptr<CTIAudioFile> newWave = wave.CreateNew();
    const std::unique_ptr<CTIAudioFile> newOgg = ogg.CreateNew();
    EXPECT_NE(dynamic_cast<CTWaveFile*>(newWave.get()), nullptr);
    EXPECT_NE(dynamic_cast<CTOggFile*>(newOgg.get()), nullptr);
    EXPECT_EQ(newWave->GetFileName(), nullptr);
    EXPECT_EQ(newOgg->GetSize(), 0u);
}

}  // namespace
}  // namespace qm
