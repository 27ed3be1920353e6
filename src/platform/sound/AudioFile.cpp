/*
 * Turns WAV and Ogg Vorbis files into sound bytes that a caller reads piece by piece. Both readers
 * follow one course: Open drops whatever was open, checks the file and fills format_, Read
 * optionally jumps to a time and then goes on from there, and Close resets the reader for another
 * Open. CTWaveFile copies bytes straight from the data chunk and counts them down in unread_,
 * while CTOggFile leaves the position to the Vorbis decoder and keeps only the stream's totals.
 * Positions in time are turned into whole sample frames through format_, so a successful Open must
 * come first.
 */
#include "platform/sound/AudioFile.h"

#include <algorithm>
#include <climits>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/Files.h"
#include "platform/Log.h"

namespace qm {
namespace {

// Cuts a byte count to whole sample frames: 529 bytes with a blockAlign of 4 give 528. blockAlign
// is a divisor and must not be 0, and the callers keep the count within 32 bits before it is
// narrowed.
std::uint32_t AlignDown(std::uint64_t bytes, std::uint32_t blockAlign) {
    return static_cast<std::uint32_t>(bytes - bytes % blockAlign);
}

}  // namespace

CTIAudioFile::~CTIAudioFile() = default;

const char* CTIAudioFile::GetFileName() const { return fileName_.empty() ? nullptr : fileName_.c_str(); }

const WaveFormat& CTIAudioFile::GetFormat() const { return format_; }

// --- RIFF WAVE ---------------------------------------------------------------

namespace {

// Puts the value together byte by byte, so the result does not depend on the host's byte order:
// 0x44, 0xAC gives 0xAC44, which is 44100.
std::uint16_t Le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

bool ReadExactly(std::FILE* file, void* destination, std::size_t bytes) {
    return std::fread(destination, 1, bytes, file) == bytes;
}

struct Chunk {
    std::uint32_t offset = 0;  // of the chunk's data
    std::uint32_t size = 0;    // cut to what its parent holds
};

// Finds the chunk `id` among the chunks in [begin, end) of the file. Chunks are
// padded to an even length; a size running past `end` is cut at `end`.
bool FindChunk(std::FILE* file, const char (&id)[5], std::uint32_t begin, std::uint32_t end, Chunk& chunk) {
    // Kept in 64 bits so that offset + 8 cannot wrap when end lies near the top of the 32-bit
    // range. In a plain file the walk reads a header at 12, skips 16 bytes of "fmt " data from 20
    // to 36, reads the next header there and finds the sound at 44.
    std::uint64_t offset = begin;
    while (offset + 8 <= end) {
        std::uint8_t header[8];
        if (std::fseek(file, static_cast<long>(offset), SEEK_SET) != 0 || !ReadExactly(file, header, 8)) return false;
        const std::uint32_t size = Le32(header + 4);
        offset += 8;
        // On a match the file stands on the first byte of the chunk's data, because just the 8
        // header bytes were read. ReadFormat relies on this and reads on without a seek of its
        // own.
        if (std::memcmp(header, id, 4) == 0) {
            chunk.offset = static_cast<std::uint32_t>(offset);
            chunk.size = static_cast<std::uint32_t>(std::min<std::uint64_t>(size, end - offset));
            return true;
        }
        offset += size + (size & 1u);
    }
    return false;
}

// Leaves the file at its end, so Open has to seek back before it reads the header. A failure
// counts as size 0, which makes riffEnd_ 0 and lets no chunk be found.
std::uint32_t FileSize(std::FILE* file) {
    if (std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long size = std::ftell(file);
    return size < 0 ? 0 : static_cast<std::uint32_t>(std::min<long>(size, UINT32_MAX));
}

}  // namespace

CTWaveFile::CTWaveFile() { Log(LogLevel::Debug, "CTWaveFile()"); }

CTWaveFile::~CTWaveFile() { Close(); }

// A file that cannot be opened leaves its name in fileName_, while one rejected for its contents
// goes through Close, which clears the name too.
bool CTWaveFile::Open(const char* fileName) {
    Close();
    if (fileName == nullptr) return false;
    fileName_ = fileName;
    file_ = OpenGameFile(fileName, "sound");
    if (file_ == nullptr) return false;

    std::uint8_t riff[12];
    const std::uint32_t fileSize = FileSize(file_);
    const bool isWave = std::fseek(file_, 0, SEEK_SET) == 0 && ReadExactly(file_, riff, sizeof riff) &&
                        std::memcmp(riff, "RIFF", 4) == 0 && std::memcmp(riff + 8, "WAVE", 4) == 0;
    if (!isWave) {
        Log(LogLevel::Warning, "%s: not a RIFF WAVE file", ShownGamePath(fileName).c_str());
        Close();
        return false;
    }
    // The RIFF size leaves out its own 8-byte header: a size field of 1036 ends the data at 1044.
    // The sum is made in 64 bits so that a huge field cannot wrap, and the file's real size limits
    // it when the file was cut short.
    riffEnd_ = static_cast<std::uint32_t>(std::min<std::uint64_t>(8ull + Le32(riff + 4), fileSize));
    // ReadFormat has to run first, since FindData needs a checked blockAlign to trim the data.
    // FindData also leaves the file on the first sound byte, where a Read with kReadOn begins.
    if (!ReadFormat() || !FindData()) {
        Close();
        return false;
    }
    return true;
}

bool CTWaveFile::ReadFormat() {
    Chunk fmt;
    std::uint8_t pcm[16];
    if (!FindChunk(file_, "fmt ", 12, riffEnd_, fmt) || fmt.size < sizeof pcm || !ReadExactly(file_, pcm, sizeof pcm)) {
        Log(LogLevel::Warning, "%s: no usable \"fmt \" chunk", ShownGamePath(fileName_.c_str()).c_str());
        return false;
    }
    format_ = {.formatTag = Le16(pcm), .channels = Le16(pcm + 2), .samplesPerSec = Le32(pcm + 4),
               .avgBytesPerSec = Le32(pcm + 8), .blockAlign = Le16(pcm + 12), .bitsPerSample = Le16(pcm + 14),
               .extra = {}};
    // A blockAlign of 0 would divide by zero in AlignDown, and a byte rate of 0 would turn every
    // time position into the start of the sound.
    if (format_.avgBytesPerSec == 0 || format_.blockAlign == 0) {
        Log(LogLevel::Warning, "%s: format without a byte rate or frame size",
            ShownGamePath(fileName_.c_str()).c_str());
        return false;
    }
    if (format_.formatTag == WaveFormat::kPcm) return true;

    std::uint8_t extraSize[2];
    // The first test guarantees at least 18 bytes, so the subtraction in the last one cannot wrap
    // below zero. A chunk of 50 bytes leaves room for 32 extra bytes, and one of exactly 18 allows
    // none.
    if (fmt.size < sizeof pcm + sizeof extraSize || !ReadExactly(file_, extraSize, sizeof extraSize) ||
        Le16(extraSize) > fmt.size - sizeof pcm - sizeof extraSize) {
        Log(LogLevel::Warning, "%s: \"fmt \" chunk too short for its extra bytes",
            ShownGamePath(fileName_.c_str()).c_str());
        return false;
    }
    format_.extra.resize(Le16(extraSize));
    return ReadExactly(file_, format_.extra.data(), format_.extra.size());
}

bool CTWaveFile::FindData() {
    Chunk data;
    if (!FindChunk(file_, "data", 12, riffEnd_, data)) {
        Log(LogLevel::Warning, "%s: no \"data\" chunk", ShownGamePath(fileName_.c_str()).c_str());
        return false;
    }
    if (std::fseek(file_, static_cast<long>(data.offset), SEEK_SET) != 0) return false;
    dataStart_ = data.offset;
    // A partial frame at the end is dropped: 1003 bytes with a blockAlign of 4 become 1000. Later
    // limits taken from dataSize_ therefore fall on a frame boundary.
    dataSize_ = AlignDown(data.size, format_.blockAlign);
    unread_ = dataSize_;
    return true;
}

bool CTWaveFile::Read(std::int32_t positionMs, std::uint8_t* destination, std::uint32_t& length) {
    if (file_ == nullptr) {
        length = 0;
        return false;
    }
    if (positionMs != kReadOn) {
        std::uint32_t skip = 0;
        if (positionMs != kReadFromStart) {
            // Multiplied in 64 bits, as the product soon outgrows 32. At 176400 bytes per second,
            // 3 ms is 529 bytes, which the next step trims to 528 so that reading never starts
            // inside a frame. A time past the end is held at dataSize_.
            const std::uint64_t bytes =
                std::uint64_t{static_cast<std::uint32_t>(positionMs)} * format_.avgBytesPerSec / 1000;
            skip = AlignDown(std::min<std::uint64_t>(bytes, dataSize_), format_.blockAlign);
        }
        if (std::fseek(file_, static_cast<long>(dataStart_ + skip), SEEK_SET) != 0) {
            length = 0;
            return false;
        }
        // Must follow the seek at once, because unread_ is what stops later reads from running
        // into chunks behind the sound data.
        unread_ = dataSize_ - skip;
    }
    // Asking for 4096 bytes with 1000 unread delivers 1000 and returns true. The result is false
    // when the file yields fewer bytes than dataSize_ promised.
    const std::uint32_t wanted = std::min(length, unread_);
    length = static_cast<std::uint32_t>(std::fread(destination, 1, wanted, file_));
    unread_ -= length;
    return length == wanted;
}

// May be called when nothing is open, as Open and the destructor do; the return value tells
// whether a file was really closed.
bool CTWaveFile::Close() {
    const bool wasOpen = file_ != nullptr;
    if (wasOpen) std::fclose(file_);
    file_ = nullptr;
    riffEnd_ = dataStart_ = dataSize_ = unread_ = 0;
    format_ = {};
    fileName_.clear();
    return wasOpen;
}

std::unique_ptr<CTIAudioFile> CTWaveFile::CreateNew() const { return std::make_unique<CTWaveFile>(); }

std::uint32_t CTWaveFile::GetSize() const { return unread_; }

// Counts the unread bytes, so the value shrinks as the sound is read and gives the full length
// right after Open: 88200 bytes at 176400 per second are 500 ms.
std::uint32_t CTWaveFile::GetLengthMs() const {
    if (format_.avgBytesPerSec == 0) return 0;
    return static_cast<std::uint32_t>(std::uint64_t{unread_} * 1000 / format_.avgBytesPerSec);
}

// --- Ogg Vorbis --------------------------------------------------------------

namespace {

std::size_t ReadFromFile(void* destination, std::size_t size, std::size_t count, void* file) {
    return std::fread(destination, size, count, static_cast<std::FILE*>(file));
}
int SeekInFile(void* file, ogg_int64_t offset, int whence) {
    return fseeko(static_cast<std::FILE*>(file), static_cast<off_t>(offset), whence);
}
int CloseFile(void* file) { return std::fclose(static_cast<std::FILE*>(file)); }
long TellInFile(void* file) { return std::ftell(static_cast<std::FILE*>(file)); }

// The library takes these by position: read, seek, close, tell. Having a close function hands the
// file to the decoder, so after a successful open ov_clear closes it.
constexpr ov_callbacks kFileCallbacks{ReadFromFile, SeekInFile, CloseFile, TellInFile};

}  // namespace

// Both totals are taken once in Open and do not change with reading. frames limits seeks, and
// seconds gives the size and the length.
struct CTOggFile::Decoder {
    OggVorbis_File file{};
    ogg_int64_t frames = 0;  // sample frames in the whole stream
    double seconds = 0.0;
};

CTOggFile::CTOggFile() = default;

CTOggFile::~CTOggFile() {
    Close();
    Log(LogLevel::Debug, "OggFile");
}

bool CTOggFile::Open(const char* fileName) {
    Close();
    if (fileName == nullptr) return false;
    fileName_ = fileName;
    std::FILE* file = OpenGameFile(fileName, "sound");
    if (file == nullptr) return false;

    // Built in a local and moved into decoder_ as the last step, so a failed Open leaves decoder_
    // null. The state lives on the heap, and moving the pointer does not move the structure the
    // library works on.
    auto decoder = std::make_unique<Decoder>();
    if (const int error = ov_open_callbacks(file, &decoder->file, nullptr, 0, kFileCallbacks); error < 0) {
        std::fclose(file);  // a failed open leaves the file to us
        Log(LogLevel::Warning, "%s: not an Ogg Vorbis file (%d)", ShownGamePath(fileName).c_str(), error);
        return false;
    }
    const vorbis_info* info = ov_info(&decoder->file, -1);
    // Two bytes per channel, matching the 16-bit samples that Read asks the decoder for. Stereo at
    // 44100 Hz gives 4 bytes a frame and 176400 bytes a second.
    const auto blockAlign = static_cast<std::uint64_t>(info->channels) * 2;
    const auto rate = static_cast<std::uint64_t>(info->rate);
    if (blockAlign * rate > UINT32_MAX) {
        Log(LogLevel::Warning, "%s: %d channels at %ld Hz cannot be played", ShownGamePath(fileName).c_str(),
            info->channels, info->rate);
        // Destroying a Decoder does not free what the library allocated inside it, so this path
        // must clear it by hand, which closes the file as well.
        ov_clear(&decoder->file);
        return false;
    }
    format_ = {.formatTag = WaveFormat::kPcm, .channels = static_cast<std::uint16_t>(info->channels),
               .samplesPerSec = static_cast<std::uint32_t>(rate),
               .avgBytesPerSec = static_cast<std::uint32_t>(blockAlign * rate),
               .blockAlign = static_cast<std::uint16_t>(blockAlign), .bitsPerSample = 16, .extra = {}};
    // The library reports a failure as a negative total. Held at 0, it makes a later time seek go
    // to the first frame instead of a negative one.
    decoder->frames = std::max<ogg_int64_t>(ov_pcm_total(&decoder->file, -1), 0);
    decoder->seconds = std::max(ov_time_total(&decoder->file, -1), 0.0);
    decoder_ = std::move(decoder);
    return true;
}

bool CTOggFile::Read(std::int32_t positionMs, std::uint8_t* destination, std::uint32_t& length) {
    const std::uint32_t wanted = length;
    length = 0;
    if (!decoder_) return false;
    OggVorbis_File& file = decoder_->file;
    if (positionMs != kReadOn) {
        // Seeking by sample frame rather than by time: a time seek cannot land
        // exactly on the end of the track, which a clamped position may ask for.
        const std::uint64_t ms = positionMs == kReadFromStart ? 0 : static_cast<std::uint32_t>(positionMs);
        // At 44100 Hz, 1500 ms becomes frame 66150; a later time than the track has stops at its
        // last total.
        const auto frame = static_cast<ogg_int64_t>(
            std::min<std::uint64_t>(ms * format_.samplesPerSec / 1000, static_cast<std::uint64_t>(decoder_->frames)));
        if (ov_pcm_seek(&file, frame) != 0) return false;
    }
    long last = 0;
    while (length < wanted) {
        const int ask = static_cast<int>(std::min<std::uint32_t>(wanted - length, INT_MAX));
        // One call may deliver far less than asked, hence the loop. The arguments 0, 2, 1 ask for
        // little-endian, 16-bit, signed samples, as format_ states.
        last = ov_read(&file, reinterpret_cast<char*>(destination + length), ask, 0, 2, 1, nullptr);
        if (last == OV_HOLE) continue;  // a gap in the data: the decoder goes on after it
        if (last <= 0) break;           // the end, or data it cannot decode
        length += static_cast<std::uint32_t>(last);
    }
    // Tells whether the last decoding call delivered sound. With 4096 bytes asked and 1000 left,
    // length is 1000 and the result is false, so the bytes in length count even then.
    return last > 0;
}

// The name is cleared before the check because an Open that failed keeps it without having a
// decoder.
bool CTOggFile::Close() {
    fileName_.clear();
    if (!decoder_) return false;
    const bool closed = ov_clear(&decoder_->file) == 0;  // closes the file through CloseFile
    decoder_.reset();
    format_ = {};
    return closed;
}

std::unique_ptr<CTIAudioFile> CTOggFile::CreateNew() const { return std::make_unique<CTOggFile>(); }

std::uint32_t CTOggFile::GetSize() const {
    if (!decoder_) return 0;
    // Limited while still a double, since converting a value too large for the integer type is
    // undefined. This is the size of the whole track, whatever has been read.
    const double bytes = std::min(decoder_->seconds * format_.avgBytesPerSec, double{UINT32_MAX});
    return AlignDown(static_cast<std::uint64_t>(bytes), format_.blockAlign);
}

std::uint32_t CTOggFile::GetLengthMs() const {
    return decoder_ ? static_cast<std::uint32_t>(std::min(decoder_->seconds * 1000.0, double{UINT32_MAX})) : 0;
}

}  // namespace qm
