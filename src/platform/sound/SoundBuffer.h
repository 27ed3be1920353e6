#pragma once
// Sound buffers: one loaded sound each, playing on a mixer voice and fed from
// the reader it was loaded with. The simple buffer holds the whole sound; the
// repeat buffer holds it plus a tail and jumps back to a loop point; the stream
// buffer refills an 8-second ring from its reader while it plays. The frame
// driver calls Update on every buffer once a frame.
//
// Volumes are linear, 0 (silent) to 10000 (full); pan and frequency are the
// voice's own units (CSoundVoice).
#include <cstdint>
#include <memory>

#include "platform/sound/AudioFile.h"

namespace qm {

class CSoundVoice;
class ISound3DBuffer;  // there is no positional sound on this platform: never defined

inline constexpr int kSoundOk = 0;
inline constexpr int kSoundFailed = static_cast<int>(0x80004005u);

// Fade modes.
inline constexpr int kFadeNone = 0;
inline constexpr int kFade = 1;
inline constexpr int kFadeThenStop = 2;

// Linear volume <-> hundredths of a decibel; both directions truncate, so a
// volume does not always come back as it was set (7500 -> -249 -> 7507).
std::int32_t LinearToHundredths(std::int32_t volume);
std::int32_t HundredthsToLinear(std::int32_t hundredths);

class CGGSoundBuffer {
public:
    virtual ~CGGSoundBuffer();
    CGGSoundBuffer(const CGGSoundBuffer&) = delete;
    CGGSoundBuffer& operator=(const CGGSoundBuffer&) = delete;

    virtual int Play(bool loop) = 0;  // from the start; kSoundOk or kSoundFailed
    virtual int Stop() = 0;           // stops and forgets the position
    virtual bool IsPlaying() const = 0;
    virtual void Update();            // the per-frame step: fade, end of sound, refill
    virtual void Pause() = 0;         // stops and keeps the position
    virtual void Resume() = 0;
    virtual std::uint32_t GetPosition() const = 0;  // bytes
    virtual void SetPosition(std::uint32_t bytes) = 0;
    virtual std::uint32_t GetPlayingTimeByMSec() const = 0;
    virtual void SetPlayingTimeByMSec(std::uint32_t ms) = 0;
    virtual std::int32_t GetVolume() const;
    virtual void SetVolume(std::int32_t volume);
    virtual std::int32_t GetPan() const;
    virtual void SetPan(std::int32_t pan);
    virtual std::uint32_t GetFrequency() const;
    virtual void SetFrequency(std::uint32_t hz);
    virtual ISound3DBuffer* Get3DBuffer() const;  // always null
    virtual std::int32_t GetRawVolume() const;    // hundredths of a decibel + 10000
    virtual void SetRawVolume(std::int32_t value);

    // Starts a fade from `startVolume` to silence over `durationMs`. With
    // `continueFromCurrent`, a sound already quieter than the start volume keeps
    // its volume and the fade is timed as if it had begun when it was at the top.
    void SetFade(std::int32_t startVolume, std::uint32_t durationMs, bool continueFromCurrent);
    void SetFadeMode(int mode) { fadeMode_ = mode; }
    int GetFadeMode() const { return fadeMode_; }

    // False when the buffer could not be created: it then plays nothing and
    // every operation does nothing.
    bool IsValid() const { return voice_ != nullptr; }

protected:
    explicit CGGSoundBuffer(std::unique_ptr<CTIAudioFile> reader);

    // Creates the voice, `bytes` long in the reader's format; false (logged,
    // with `kind` naming the buffer) when that fails.
    bool CreateVoice(std::uint32_t bytes, const char* kind);
    // Reads from `positionMs` into the voice's bytes at [offset, offset + bytes),
    // cut at the voice's end; the bytes read.
    std::uint32_t FillFromReader(std::int32_t positionMs, std::uint32_t offset, std::uint32_t bytes);
    static void Log3DUnavailable(const char* kind);

    const WaveFormat& Format() const { return reader_->GetFormat(); }
    // The byte offset of a time, aligned down to a sample frame, and back.
    std::uint32_t BytesAt(std::uint32_t ms) const;
    std::uint32_t MsAt(std::uint32_t bytes) const;

    std::unique_ptr<CTIAudioFile> reader_;
    std::unique_ptr<CSoundVoice> voice_;

private:
    int fadeMode_ = kFadeNone;
    std::int32_t fadeStartVolume_ = 0;
    std::int32_t fadeTargetVolume_ = 0;
    std::uint32_t fadeDuration_ = 0;
    std::uint32_t fadeStartTime_ = 0;
};

// The whole sound in memory, played once or looping from the start.
class CGGSoundSimpleBuffer : public CGGSoundBuffer {
public:
    CGGSoundSimpleBuffer(std::unique_ptr<CTIAudioFile> reader, bool want3D);

    int Play(bool loop) override;
    int Stop() override;
    bool IsPlaying() const override;
    void Update() override;
    void Pause() override;
    void Resume() override;
    std::uint32_t GetPosition() const override;
    void SetPosition(std::uint32_t bytes) override;
    std::uint32_t GetPlayingTimeByMSec() const override;
    void SetPlayingTimeByMSec(std::uint32_t ms) override;

protected:
    // A looping buffer whose voice the subclass creates and fills.
    explicit CGGSoundSimpleBuffer(std::unique_ptr<CTIAudioFile> reader);

private:
    bool loop_ = false;
    bool playing_ = false;
    std::uint32_t pausedPosition_ = 0;
};

// The whole sound plus five seconds that repeat it from the loop point, so the
// jump back to the loop point is seamless when Update makes it. Always loops.
class CGGSoundRepeatBuffer final : public CGGSoundSimpleBuffer {
public:
    CGGSoundRepeatBuffer(std::unique_ptr<CTIAudioFile> reader, std::int32_t loopPointMs, bool want3D);

    int Play(bool loop) override;
    void Update() override;

private:
    std::uint32_t endOffset_ = 0;   // bytes of sound before the tail
    std::uint32_t loopOffset_ = 0;
};

// An 8-second ring refilled from the reader while it plays, for long music.
class CGGSoundStreamBuffer final : public CGGSoundBuffer {
public:
    CGGSoundStreamBuffer(std::unique_ptr<CTIAudioFile> reader, std::int32_t loopPointMs);

    int Play(bool loop) override;
    int Stop() override;
    bool IsPlaying() const override;
    void Update() override;
    void Pause() override;
    void Resume() override;
    std::uint32_t GetPosition() const override;
    void SetPosition(std::uint32_t bytes) override;
    std::uint32_t GetPlayingTimeByMSec() const override;
    void SetPlayingTimeByMSec(std::uint32_t ms) override;

private:
    void FillRing(std::int32_t positionMs);
    void Refill(std::uint32_t free);
    void FillSilence(std::uint32_t free);
    void MarkEnded();
    bool CursorPassedEnd(std::uint32_t cursor) const;
    std::uint32_t StartOf(std::int32_t positionMs) const;  // the byte a read from that position starts at
    std::uint32_t SoundOffset(std::uint64_t unrolled) const;

    bool loop_ = false;
    bool playing_ = false;
    bool ended_ = false;          // the sound's end is in the ring and nothing follows
    bool restartPending_ = false; // the next refill reads from the loop point
    bool primed_ = false;         // the ring holds sound for the current play
    std::int32_t loopPoint_;      // ms, or kReadFromStart
    std::uint32_t pausedPosition_ = 0;
    std::uint32_t totalSize_;
    std::uint32_t ringSize_;
    std::uint32_t writeCursor_ = 0;
    std::uint64_t readPosition_ = 0;  // the sound byte the ring receives next, counted on through loops
    std::uint32_t endOffset_ = 0;     // where the sound ends in the ring
};

}  // namespace qm
