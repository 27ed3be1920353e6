#pragma once
// Readers that turn a sound file into PCM for the sound buffers. A reader is
// opened on a game path ("data_r\se\03.wav") and then read in pieces, from the
// start, from where the last read stopped, or from a time.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace qm {

// The sample format of a sound, as a RIFF "fmt " chunk describes it.
struct WaveFormat {
    static constexpr std::uint16_t kPcm = 1;

    std::uint16_t formatTag = 0;
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSec = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint16_t blockAlign = 0;  // bytes of one sample frame (all channels)
    std::uint16_t bitsPerSample = 0;
    std::vector<std::uint8_t> extra;  // the bytes after the 16-bit extra size of a non-PCM format

    // The byte value of silence: 8-bit samples are unsigned.
    std::uint8_t SilenceByte() const { return bitsPerSample == 8 ? 0x80 : 0x00; }
};

// Read positions other than a time in milliseconds.
inline constexpr std::int32_t kReadFromStart = -2;
inline constexpr std::int32_t kReadOn = -1;

class CTIAudioFile {
public:
    virtual ~CTIAudioFile();

    virtual bool Open(const char* fileName) = 0;
    // Fills `destination` with up to `length` bytes from `positionMs` (kReadFromStart,
    // kReadOn, or milliseconds from the start); `length` comes back as the bytes
    // delivered. False when the reader failed or had nothing more to deliver.
    virtual bool Read(std::int32_t positionMs, std::uint8_t* destination, std::uint32_t& length) = 0;
    virtual bool Close() = 0;
    // A new, unopened reader of the same kind.
    virtual std::unique_ptr<CTIAudioFile> CreateNew() const = 0;
    // The name given to Open; null when none is kept.
    virtual const char* GetFileName() const;
    virtual const WaveFormat& GetFormat() const;
    // Bytes of sound (for a WAV file: the bytes not yet read).
    virtual std::uint32_t GetSize() const = 0;
    virtual std::uint32_t GetLengthMs() const = 0;

protected:
    CTIAudioFile() = default;
    CTIAudioFile(const CTIAudioFile&) = delete;
    CTIAudioFile& operator=(const CTIAudioFile&) = delete;

    std::string fileName_;
    WaveFormat format_;
};

// RIFF WAVE files.
class CTWaveFile final : public CTIAudioFile {
public:
    CTWaveFile();
    ~CTWaveFile() override;

    bool Open(const char* fileName) override;
    bool Read(std::int32_t positionMs, std::uint8_t* destination, std::uint32_t& length) override;
    bool Close() override;
    std::unique_ptr<CTIAudioFile> CreateNew() const override;
    std::uint32_t GetSize() const override;
    std::uint32_t GetLengthMs() const override;

private:
    bool ReadFormat();
    bool FindData();

    std::FILE* file_ = nullptr;
    std::uint32_t riffEnd_ = 0;    // file offset just past the RIFF chunk's data
    std::uint32_t dataStart_ = 0;  // file offset of the first sound byte
    std::uint32_t dataSize_ = 0;
    std::uint32_t unread_ = 0;     // sound bytes not yet read
};

// Ogg Vorbis files, decoded to 16-bit PCM.
class CTOggFile final : public CTIAudioFile {
public:
    CTOggFile();
    ~CTOggFile() override;

    bool Open(const char* fileName) override;
    bool Read(std::int32_t positionMs, std::uint8_t* destination, std::uint32_t& length) override;
    bool Close() override;
    std::unique_ptr<CTIAudioFile> CreateNew() const override;
    std::uint32_t GetSize() const override;
    std::uint32_t GetLengthMs() const override;

private:
    struct Decoder;  // the decoder state stays out of this header
    std::unique_ptr<Decoder> decoder_;
};

}  // namespace qm
