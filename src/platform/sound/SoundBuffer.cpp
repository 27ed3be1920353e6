/*
 * Plays sound files through mixer voices in three ways: the whole sound in memory, the whole sound
 * plus a tail repeated from a loop point, or a ring refilled from the file. Each buffer owns a
 * reader that supplies the bytes and a voice that plays them; without a voice, Play fails. Update
 * must be called regularly, since it steps fades, notices the end of a sound, jumps back to the
 * loop point and refills the ring. IsPlaying reports the buffer's own flag, which Update brings
 * into line with the voice.
 */
#include "platform/sound/SoundBuffer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Framework.h"
#include "platform/Log.h"
#include "platform/sound/Mixer.h"

namespace qm {
namespace {

// The longest Update may stay away once a repeat buffer has passed its end; after that the voice
// itself wraps to the start of the sound instead of the loop point.
constexpr std::uint32_t kRepeatTailSeconds = 5;
// Update must come round before the play cursor has used up what the ring holds, at most this
// much.
constexpr std::uint32_t kRingSeconds = 8;
// Shifts the voice's -10000..0 to a raw scale of 0..10000.
constexpr std::uint32_t kRawVolumeOffset = 10000;

constexpr const char* kSimpleKind = "GGSoundSimpleBuffer";
constexpr const char* kRepeatKind = "GGSoundRepeatBuffer";
constexpr const char* kStreamKind = "GGSoundStreamBuffer";

// The millisecond clock fades are timed with: the game's, else the system's.
std::uint32_t NowMs() {
    if (g_Framework.clock != nullptr) return g_Framework.clock->Milliseconds();
    static const std::unique_ptr<IClock> systemClock = CreateSystemClock();
    return systemClock->Milliseconds();
}

}  // namespace

// 10000 gives 0, 5000 gives -602 and 1000 gives -2000. Zero and below have no logarithm and become
// silence; values above 10000 come out positive and are clamped by the voice.
std::int32_t LinearToHundredths(std::int32_t volume) {
    const double fraction = volume / 10000.0;
    return fraction > 0 ? static_cast<std::int32_t>(std::trunc(std::log10(fraction) * 2000)) : kVolumeSilent;
}

// Truncation in both directions makes the round trip inexact: 9999 becomes 0 hundredths and comes
// back as 10000. Silence, -10000, comes back as 0.
std::int32_t HundredthsToLinear(std::int32_t hundredths) {
    return static_cast<std::int32_t>(std::trunc(std::pow(10.0, hundredths / 2000.0) * 10000));
}

// --- Every buffer ------------------------------------------------------------

CGGSoundBuffer::CGGSoundBuffer(std::unique_ptr<CTIAudioFile> reader) : reader_(std::move(reader)) {}

// The voice goes first, then the reader, which closes its file.
CGGSoundBuffer::~CGGSoundBuffer() = default;

// On failure the voice stays null and the buffer lives on, which is why the methods below test for
// it.
bool CGGSoundBuffer::CreateVoice(std::uint32_t bytes, const char* kind) {
    voice_ = SoundMixer().CreateVoice(Format(), bytes);
    if (!voice_) Log(LogLevel::Error, "%s: Error! セカンドバッファの生成に失敗しました。", kind);
    return voice_ != nullptr;
}

// Writes just the first part of the locked region, so a range that crosses the voice's end is cut
// there and callers must not count on wrapping. The reader gets the room in length and leaves the
// bytes read in it; the stream buffer takes a short count as the end of the sound.
std::uint32_t CGGSoundBuffer::FillFromReader(std::int32_t positionMs, std::uint32_t offset, std::uint32_t bytes) {
    const std::span<std::uint8_t> part = voice_->Lock(offset, bytes).first;
    std::uint32_t length = static_cast<std::uint32_t>(part.size());
    reader_->Read(positionMs, part.data(), length);
    voice_->Unlock();
    return length;
}

void CGGSoundBuffer::Log3DUnavailable(const char* kind) {
    Log(LogLevel::Error, "%s: Error! QueryInterface(IID_IDirectSound3DBuffer)に失敗しました。", kind);
}

std::uint32_t CGGSoundBuffer::BytesAt(std::uint32_t ms) const {
    const WaveFormat& format = Format();
    // Capped before the cast, since converting a double too large for the type is undefined.
    // Aligning down keeps channels in step: at 176400 bytes a second with 4-byte frames, 3 ms is
    // 529 bytes and becomes 528.
    const auto bytes = static_cast<std::uint32_t>(std::min(format.avgBytesPerSec / 1000.0 * ms, double{UINT32_MAX}));
    return bytes - bytes % format.blockAlign;
}

std::uint32_t CGGSoundBuffer::MsAt(std::uint32_t bytes) const {
    return static_cast<std::uint32_t>(bytes / (Format().avgBytesPerSec / 1000.0));
}

// The fade step.
void CGGSoundBuffer::Update() {
    // A fade takes no steps while the buffer is not playing, but its clock runs on, so a resumed
    // sound takes the volume that is due by then.
    if (fadeMode_ == kFadeNone || !IsPlaying()) return;
    // Unsigned subtraction stays right when the clock wraps, or when SetFade has dated the start
    // back past zero.
    const std::uint32_t elapsed = NowMs() - fadeStartTime_;
    const double progress = fadeDuration_ == 0 ? 1.0 : static_cast<double>(elapsed) / fadeDuration_;
    if (progress < 1.0) {
        // From 8000 to 0 over 2000 ms, 500 ms in, the progress is 0.25 and the volume 6000.
        SetVolume(static_cast<std::int32_t>(progress * (fadeTargetVolume_ - fadeStartVolume_) + fadeStartVolume_));
        return;
    }
    SetVolume(fadeTargetVolume_);
    if (fadeMode_ == kFadeThenStop) Stop();
    fadeMode_ = kFadeNone;
}

// Fades towards silence. When told to continue, a sound already at or below startVolume keeps its
// volume and gets the time that is left; a louder one drops to startVolume and takes the full
// duration.
void CGGSoundBuffer::SetFade(std::int32_t startVolume, std::uint32_t durationMs, bool continueFromCurrent) {
    fadeStartVolume_ = startVolume;
    fadeTargetVolume_ = 0;
    fadeDuration_ = durationMs;
    fadeMode_ = kFade;
    fadeStartTime_ = NowMs();
    // A startVolume of zero would divide by zero below.
    if (continueFromCurrent && startVolume > 0) {
        const std::int32_t current = GetVolume();
        if (current <= startVolume) {
            // Already on the way down: keep the volume heard and date the start
            // back to when a fade from the top would have been here.
            const std::uint64_t heardFor = std::uint64_t(startVolume - current) * durationMs / startVolume;
            // With startVolume 8000, 2000 ms and a current volume of 6000, the start moves back
            // 500 ms, so the next Update carries on near 6000.
            fadeStartTime_ -= static_cast<std::uint32_t>(heardFor);
            return;
        }
    }
    SetVolume(startVolume);
}

std::int32_t CGGSoundBuffer::GetVolume() const { return voice_ ? HundredthsToLinear(voice_->GetVolume()) : 0; }

void CGGSoundBuffer::SetVolume(std::int32_t volume) {
    if (voice_) voice_->SetVolume(LinearToHundredths(volume));
}

std::int32_t CGGSoundBuffer::GetPan() const { return voice_ ? voice_->GetPan() : 0; }

void CGGSoundBuffer::SetPan(std::int32_t pan) {
    if (voice_) voice_->SetPan(pan);
}

std::uint32_t CGGSoundBuffer::GetFrequency() const { return voice_ ? voice_->GetFrequency() : 0; }

void CGGSoundBuffer::SetFrequency(std::uint32_t hz) {
    if (voice_) voice_->SetFrequency(hz);
}

ISound3DBuffer* CGGSoundBuffer::Get3DBuffer() const { return nullptr; }

// Linear in decibels, unlike GetVolume: a voice at -2000 reads 8000 here and 1000 there.
std::int32_t CGGSoundBuffer::GetRawVolume() const {
    return voice_ ? voice_->GetVolume() + static_cast<std::int32_t>(kRawVolumeOffset) : 0;
}

void CGGSoundBuffer::SetRawVolume(std::int32_t value) {
    if (voice_) voice_->SetVolume(value - static_cast<std::int32_t>(kRawVolumeOffset));
}

// --- Simple buffer -----------------------------------------------------------

CGGSoundSimpleBuffer::CGGSoundSimpleBuffer(std::unique_ptr<CTIAudioFile> reader, bool want3D)
    : CGGSoundBuffer(std::move(reader)) {
    // The whole sound is read at once, so playing it needs no further file access.
    if (CreateVoice(reader_->GetSize(), kSimpleKind)) FillFromReader(kReadFromStart, 0, voice_->Size());
    if (want3D) Log3DUnavailable(kSimpleKind);
}

// For derived buffers that need a voice of another size: it makes none, and they call CreateVoice
// themselves.
CGGSoundSimpleBuffer::CGGSoundSimpleBuffer(std::unique_ptr<CTIAudioFile> reader)
    : CGGSoundBuffer(std::move(reader)), loop_(true) {}

// Restarts from the beginning even when already playing or paused.
int CGGSoundSimpleBuffer::Play(bool loop) {
    if (!voice_) return kSoundFailed;
    Stop();
    voice_->SetPosition(0);
    loop_ = loop;
    voice_->Play(loop);
    playing_ = true;
    return kSoundOk;
}

int CGGSoundSimpleBuffer::Stop() {
    if (voice_) voice_->Stop();
    // Resume after Stop therefore starts from the beginning.
    pausedPosition_ = 0;
    playing_ = false;
    return kSoundOk;
}

// Stays true after a one-shot sound has run out until the next Update sees it.
bool CGGSoundSimpleBuffer::IsPlaying() const { return playing_; }

void CGGSoundSimpleBuffer::Update() {
    // Comes first because a finished fade may stop the sound and clear the flag tested next. While
    // that flag is set the voice exists, as neither Play nor Resume sets it without one.
    CGGSoundBuffer::Update();
    // A one-shot voice stops by itself at its end (its cursor back at 0).
    if (playing_ && !loop_ && !voice_->IsPlaying()) playing_ = false;
}

void CGGSoundSimpleBuffer::Pause() {
    pausedPosition_ = GetPosition();
    if (voice_) voice_->Stop();
    playing_ = false;
}

void CGGSoundSimpleBuffer::Resume() {
    if (playing_ || !voice_) return;
    voice_->SetPosition(pausedPosition_);
    voice_->Play(loop_);
    pausedPosition_ = 0;
    playing_ = true;
}

std::uint32_t CGGSoundSimpleBuffer::GetPosition() const { return voice_ ? voice_->GetPosition() : 0; }

void CGGSoundSimpleBuffer::SetPosition(std::uint32_t bytes) {
    if (voice_) voice_->SetPosition(bytes);
}

std::uint32_t CGGSoundSimpleBuffer::GetPlayingTimeByMSec() const { return MsAt(GetPosition()); }

// A time past the end lands on the last frame, where the voice clamps it.
void CGGSoundSimpleBuffer::SetPlayingTimeByMSec(std::uint32_t ms) { SetPosition(BytesAt(ms)); }

// --- Repeat buffer -----------------------------------------------------------

CGGSoundRepeatBuffer::CGGSoundRepeatBuffer(std::unique_ptr<CTIAudioFile> reader, std::int32_t loopPointMs,
                                           bool want3D)
    : CGGSoundSimpleBuffer(std::move(reader)) {
    // The voice holds the sound followed by the tail. A 10 s sound with its loop point at 4 s
    // takes 15 s, and its tail begins with what is heard from 4 s on.
    const std::uint32_t tail = kRepeatTailSeconds * Format().avgBytesPerSec;
    if (CreateVoice(reader_->GetSize() + tail, kRepeatKind)) {
        // The end is where the bytes actually read stop, so the tail joins on without a gap even
        // if the reader delivers less than its stated size.
        endOffset_ = FillFromReader(kReadFromStart, 0, reader_->GetSize());
        loopOffset_ = BytesAt(static_cast<std::uint32_t>(loopPointMs));
        FillFromReader(loopPointMs, endOffset_, tail);  // the tail repeats the sound from its loop point
    }
    if (want3D) Log3DUnavailable(kRepeatKind);
}

// The argument is ignored: the sound has to run on into the tail for Update to take it back.
int CGGSoundRepeatBuffer::Play(bool) { return CGGSoundSimpleBuffer::Play(true); }

void CGGSoundRepeatBuffer::Update() {
    CGGSoundSimpleBuffer::Update();
    if (!IsPlaying()) return;
    // Back to the loop point, keeping the overshoot into the tail, so the jump is seamless.
    const std::uint32_t cursor = voice_->GetPosition();
    // With the end at 10 s and the loop point at 4 s, a cursor at 10.2 s moves to 4.2 s, where the
    // same samples lie.
    if (cursor > endOffset_) voice_->SetPosition(loopOffset_ + (cursor - endOffset_));
}

// --- Stream buffer -----------------------------------------------------------

CGGSoundStreamBuffer::CGGSoundStreamBuffer(std::unique_ptr<CTIAudioFile> reader, std::int32_t loopPointMs)
    : CGGSoundBuffer(std::move(reader)), loopPoint_(loopPointMs == 0 ? kReadFromStart : loopPointMs),
      totalSize_(reader_->GetSize()), ringSize_(kRingSeconds * Format().avgBytesPerSec) {
    if (CreateVoice(ringSize_, kStreamKind)) FillRing(kReadFromStart);
}

// The start marker is not a time and must not reach BytesAt.
std::uint32_t CGGSoundStreamBuffer::StartOf(std::int32_t positionMs) const {
    return positionMs == kReadFromStart ? 0 : std::min(BytesAt(static_cast<std::uint32_t>(positionMs)), totalSize_);
}

// Fills the whole ring from `positionMs`; a sound that ends inside the ring
// goes on from the loop point at the next refill (unless it does not loop).
void CGGSoundStreamBuffer::FillRing(std::int32_t positionMs) {
    // The requested position lies at ring offset 0, so callers put the play cursor there. A full
    // read brings the write cursor round to 0 as well, where equal cursors mean a full ring; a 3 s
    // sound leaves it at 3 s with a restart pending.
    const std::uint32_t read = FillFromReader(positionMs, 0, ringSize_);
    restartPending_ = read < ringSize_;
    readPosition_ = StartOf(positionMs) + read;
    writeCursor_ = read % ringSize_;
    ended_ = false;
    endOffset_ = 0;
    primed_ = true;
}

int CGGSoundStreamBuffer::Play(bool loop) {
    if (!voice_) return kSoundFailed;
    // Stop drops the ring's contents, so the next line reads the sound again. A ring filled by the
    // constructor or by a long jump while stopped is used as it is.
    if (playing_ || pausedPosition_ != 0) Stop();
    if (!primed_) FillRing(kReadFromStart);
    loop_ = loop;
    voice_->SetPosition(0);
    voice_->Play(true);  // the ring loops; the sound's own end is found by Update
    pausedPosition_ = 0;
    playing_ = true;
    ended_ = false;
    return kSoundOk;
}

int CGGSoundStreamBuffer::Stop() {
    if (voice_) voice_->Stop();
    pausedPosition_ = 0;
    playing_ = false;
    restartPending_ = false;
    // Forces a refill before the next start, as the ring may hold a later part of the sound.
    primed_ = false;
    return kSoundOk;
}

bool CGGSoundStreamBuffer::IsPlaying() const { return playing_; }

void CGGSoundStreamBuffer::Update() {
    CGGSoundBuffer::Update();
    if (!playing_) return;
    const std::uint32_t cursor = voice_->GetPosition();
    // In an 8 s ring with the write cursor at 2 s and the play cursor at 5 s, 3 s are free. Equal
    // cursors give 0, a full ring, so the play cursor must not catch up.
    const std::uint32_t free = (ringSize_ - writeCursor_ + cursor) % ringSize_;  // played, behind the write cursor
    if (free < Format().avgBytesPerSec) return;  // refills come a second or more at a time
    if (restartPending_ && !loop_) MarkEnded();  // the ring was filled up to the end of a sound that does not loop
    // After the end, silence replaces the played bytes so that old sound is not heard again while
    // the cursor runs up to the end and past it.
    if (!ended_) {
        Refill(free);
    } else if (CursorPassedEnd(cursor)) {
        voice_->Stop();
        playing_ = false;
        primed_ = false;
    } else {
        FillSilence(free);
    }
}

// Fills the free bytes up to the ring's end (the rest comes next time).
void CGGSoundStreamBuffer::Refill(std::uint32_t free) {
    // With the write cursor at 7 s of 8 and 3 s free, this asks for 1 s and leaves 2 s for a later
    // Update.
    const std::uint32_t asked = std::min(free, ringSize_ - writeCursor_);
    const std::uint32_t read = FillFromReader(restartPending_ ? loopPoint_ : kReadOn, writeCursor_, asked);
    restartPending_ = false;
    writeCursor_ = (writeCursor_ + read) % ringSize_;
    // Counts on through loops without going back; SoundOffset folds it into the sound.
    readPosition_ += read;
    if (read == asked) return;
    if (loop_) {
        // The write cursor now stands right behind the sound's last byte, so the next refill joins
        // the loop point to it.
        restartPending_ = true;
    } else {
        MarkEnded();
    }
}

void CGGSoundStreamBuffer::FillSilence(std::uint32_t free) {
    const std::span<std::uint8_t> part = voice_->Lock(writeCursor_, std::min(free, ringSize_ - writeCursor_)).first;
    std::fill(part.begin(), part.end(), Format().SilenceByte());
    voice_->Unlock();
    writeCursor_ = (writeCursor_ + static_cast<std::uint32_t>(part.size())) % ringSize_;
}

void CGGSoundStreamBuffer::MarkEnded() {
    ended_ = true;
    restartPending_ = false;
    // Must be noted before FillSilence moves the write cursor on.
    endOffset_ = writeCursor_;
}

// The cursor has to lie in the silence between the end and the write cursor. With the end at 3 s
// and the write cursor at 5 s, 4 s has passed it, but 6 s is still sound from before the end. The
// other test covers a write cursor that has wrapped.
bool CGGSoundStreamBuffer::CursorPassedEnd(std::uint32_t cursor) const {
    return endOffset_ <= cursor && (writeCursor_ < endOffset_ || cursor < writeCursor_);
}

void CGGSoundStreamBuffer::Pause() {
    if (voice_) {
        pausedPosition_ = voice_->GetPosition();
        voice_->Stop();
    }
    playing_ = false;
}

void CGGSoundStreamBuffer::Resume() {
    if (playing_ || !voice_) return;
    // After Stop the ring holds nothing to go on with, so the sound starts over.
    if (!primed_) {
        Play(loop_);
        return;
    }
    voice_->SetPosition(pausedPosition_);
    voice_->Play(true);
    pausedPosition_ = 0;
    playing_ = true;
}

std::uint32_t CGGSoundStreamBuffer::GetPosition() const {
    if (!voice_ || totalSize_ == 0) return 0;
    // The write cursor stays ahead of the play cursor, so equal cursors mean a full ring.
    const std::uint32_t ahead = (writeCursor_ + ringSize_ - voice_->GetPosition()) % ringSize_;
    // With 20 s read and 3 s of the ring unplayed, the sound stands at 17 s.
    const std::uint32_t unplayed = ahead == 0 ? ringSize_ : ahead;
    return SoundOffset(readPosition_ - std::min<std::uint64_t>(unplayed, readPosition_));
}

// Where in the sound a byte counted on through loops lies: after the end the
// sound goes on from the loop point.
std::uint32_t CGGSoundStreamBuffer::SoundOffset(std::uint64_t unrolled) const {
    if (unrolled < totalSize_) return static_cast<std::uint32_t>(unrolled);
    const std::uint32_t loopStart = StartOf(loopPoint_);
    const std::uint32_t lap = totalSize_ - loopStart;
    // For a 10 s sound looping from 4 s, 17 s is 7 s past the end; laps of 6 s leave 1 s, so the
    // answer is 5 s. A loop point at the very end makes a lap of zero, which must not reach the
    // remainder.
    return lap == 0 ? loopStart : loopStart + static_cast<std::uint32_t>((unrolled - totalSize_) % lap);
}

void CGGSoundStreamBuffer::SetPosition(std::uint32_t bytes) { SetPlayingTimeByMSec(MsAt(bytes)); }

std::uint32_t CGGSoundStreamBuffer::GetPlayingTimeByMSec() const { return MsAt(GetPosition()); }

// A jump of under a second moves the cursor within the ring; a longer one refills it.
void CGGSoundStreamBuffer::SetPlayingTimeByMSec(std::uint32_t ms) {
    if (!voice_) return;
    // Signed and 64 bits wide, since a jump back is negative.
    const std::int64_t jump = std::int64_t{ms} - GetPlayingTimeByMSec();
    if (std::abs(jump) >= 1000) {
        voice_->Stop();  // not refilled under a playing cursor
        // Capped because FillRing takes a signed time, and a larger value would turn negative.
        FillRing(static_cast<std::int32_t>(std::min<std::uint32_t>(ms, INT32_MAX)));
        voice_->SetPosition(0);
        if (playing_) voice_->Play(true);
        return;
    }
    const auto bytes = static_cast<std::int64_t>(jump * (Format().avgBytesPerSec / 1000.0));
    const std::int64_t target = (voice_->GetPosition() + bytes) % ringSize_;
    // The remainder keeps the sign of a jump back over the ring's start: from 0.3 s, half a second
    // back gives -0.2 s, which becomes 7.8 s in an 8 s ring. The voice aligns the result down to a
    // frame.
    voice_->SetPosition(static_cast<std::uint32_t>(target < 0 ? target + ringSize_ : target));
}

}  // namespace qm
