/*
 * Opens and closes the sound output, builds a buffer for each sound file and offers the playing
 * functions by sound number. Initialize attaches an audio device to the mixer and has to succeed
 * before CreateBuffer will load anything. CreateBuffer picks a reader by extension and a buffer
 * class by streaming and loop point, and CBufferManager stores the result. The GGSound_ functions
 * then reach that buffer through UseBuffer, which runs their work under the manager's table lock.
 */
#include "platform/sound/GGSound.h"

#include <cstdarg>
#include <cstdio>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/sound/AudioDevice.h"
#include "platform/sound/BufferManager.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/SoundBuffer.h"

namespace qm {
namespace {

// A sound file shorter than this is never streamed: the stream's ring is as long.
constexpr std::uint32_t kMinStreamLengthMs = 8000;

// Runs `use` on the number's buffer; an empty number logs `emptyWarning`
// (which takes the number) instead.
template <typename Use>
void UseBuffer(unsigned number, const char* emptyWarning, Use use) {
    // The callback runs with the table locked, so it must not call the manager again. A number
    // outside the table also ends up here, after the manager has logged its own warning.
    if (!CBufferManager::GetInstance().WithBuffer(number, use)) CGGSound::GetInstance().Log(emptyWarning, number);
}

}  // namespace

CGGSound& CGGSound::GetInstance() {
    static CGGSound instance;
    return instance;
}

CGGSound::CGGSound() = default;

CGGSound::~CGGSound() {
    Log("GGSound: 終了処理開始");
    SoundMixer().DetachDevice();  // the buffer manager, made after this root, has released every sound
    Log("GGSound: 終了処理完了");
}

// Refuses a second call and leaves the running device as it is. When no device can be made,
// nothing has been attached, so a later call can try again.
int CGGSound::Initialize() {
    if (IsInitialized()) {
        Log("GGSound: Error! Already initialized\n");
        return kSoundFailed;
    }
    Log("GGSound: 初期化処理開始");
    std::unique_ptr<IAudioDevice> device = CreateSdlAudioDevice();
    if (device == nullptr) {
        Log("GGSound: Error! オーディオデバイスの生成に失敗しました。\n");
        return kSoundFailed;
    }
    SoundMixer().AttachDevice(std::move(device));
    SetMasterVolume();
    Log("GGSound: 初期化処理完了");
    return kSoundOk;
}

// The mixer's device is the whole state; no flag is kept here that could disagree with it.
bool CGGSound::IsInitialized() const { return SoundMixer().HasDevice(); }

void CGGSound::Shutdown() {
    CBufferManager::GetInstance().Unload();  // every voice goes before the device
    SoundMixer().DetachDevice();
}

std::unique_ptr<CGGSoundBuffer> CGGSound::CreateBuffer(const std::string& path, bool streaming,
                                                       std::int32_t loopPointMs) const {
    if (!IsInitialized()) {
        // Inside this class a plain Log means the member that writes the sound log, so the
        // program's general log needs the qm:: prefix.
        qm::Log(LogLevel::Warning, "cannot load %s: the sound device is not open",
                ShownGamePath(path.c_str()).c_str());
        return nullptr;
    }
    std::unique_ptr<CTIAudioFile> reader = CAudioFileFactory::GetInstance().Open(GetFileExtension(path));
    if (reader == nullptr) {
        Log("GGSound: Error! 未登録の拡張子です。フォーマット判別が行えません。\"%s\"の読み込みは失敗しました。", path.c_str());
        return nullptr;
    }
    if (!reader->Open(path.c_str())) {
        Log("GGSound: Error! ファイルを開けません。\"%s\"の読み込みは失敗しました。", path.c_str());
        qm::Log(LogLevel::Debug, "cannot open sound file %s", ShownGamePath(path.c_str()).c_str());
        return nullptr;
    }
    // Asked right after Open, while a WAV reader still counts the whole sound as unread. A file of
    // 7999 ms loses streaming here, and one of 8000 ms keeps it.
    if (streaming && reader->GetLengthMs() < kMinStreamLengthMs) {
        Log("GGSound: Warning! %d秒未満のファイルをストリーミング再生することはできません。\"%s\"の読み込みは非ストリーミングモードで行います。",
            static_cast<int>(kMinStreamLengthMs / 1000), path.c_str());
        streaming = false;
    }
    std::unique_ptr<CGGSoundBuffer> buffer;
    // The reader moves into the buffer that is chosen. A 5-second file requested with streaming
    // and a loop point of 1200 arrives here with streaming off and becomes a CGGSoundRepeatBuffer;
    // with a loop point of 0 it would be a CGGSoundSimpleBuffer.
    if (streaming)
        buffer = std::make_unique<CGGSoundStreamBuffer>(std::move(reader), loopPointMs);
    else if (loopPointMs == 0)
        buffer = std::make_unique<CGGSoundSimpleBuffer>(std::move(reader), false);
    else
        buffer = std::make_unique<CGGSoundRepeatBuffer>(std::move(reader), loopPointMs, false);
    // A sound the mixer cannot play (the buffer logged why) leaves its number empty.
    return buffer->IsValid() ? std::move(buffer) : nullptr;
}

void CGGSound::Log(const char* format, ...) const {
    if (!logging_) return;
    // Text beyond 1023 bytes is cut off, and the terminating zero takes the last place.
    char line[1024];
    std::va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::FILE* file = std::fopen(logFile_.c_str(), "a");
    if (file == nullptr) return;
    std::fprintf(file, "%s\n", line);  // one write per line: lines of two threads never interleave
    std::fclose(file);
}

int GGSound_Play(unsigned number, bool loop) {
    // Stays the answer when the number is empty. The lambda can write to this local by reference
    // because UseBuffer runs it before returning.
    int result = kSoundFailed;
    UseBuffer(number, "GGSound_Play: Warning! サウンド番号%uは使用されていません。何もせず次の処理に進みます。",
              [&](CGGSoundBuffer& buffer) { result = buffer.Play(loop); });
    return result;
}

void GGSound_Stop(unsigned number) {
    UseBuffer(number, "GGSound_Stop: Warning! サウンド番号%uは使用されていません。何もせず次の処理に進みます。",
              [](CGGSoundBuffer& buffer) { buffer.Stop(); });
}

std::uint32_t GGSound_GetPlayingTimeByMSec(unsigned number) {
    // An empty number returns 0, the same value as a sound standing at its start, so the two
    // differ only in the logged warning.
    std::uint32_t ms = 0;
    UseBuffer(number, "GGSound_GetPlayingTimeByMSec: Warning! サウンド番号%uは使用されていません。0を返します。",
              [&](CGGSoundBuffer& buffer) { ms = buffer.GetPlayingTimeByMSec(); });
    return ms;
}

void GGSound_SetPlayingTimeByMSec(unsigned number, std::uint32_t ms) {
    UseBuffer(number,
              "GGSound_SetPlayingTimeByMSec: Warning! サウンド番号%uは使用されていません。何もせず次の処理に進みます。",
              [=](CGGSoundBuffer& buffer) { buffer.SetPlayingTimeByMSec(ms); });
}

void GGSound_SetVolume(unsigned number, std::int32_t volume) {
    UseBuffer(number, "GGSound_SetVolume: Warning! サウンド番号%uは使用されていません。何もせず次の処理に進みます。",
              [=](CGGSoundBuffer& buffer) { buffer.SetVolume(volume); });
}

void GGSound_SetFadeOut(unsigned number, std::int32_t startVolume, std::uint32_t durationMs,
                        bool continueFromCurrent) {
    UseBuffer(number, "GGSound_SetFadeOut: Warning! サウンド番号%uは使用されていません。何もせず次の処理に進みます。",
              [=](CGGSoundBuffer& buffer) {
                  // Both calls run under one hold of the table lock, so UpdateAll cannot step the
                  // buffer between the new fade and its mode.
                  buffer.SetFade(startVolume, durationMs, continueFromCurrent);
                  buffer.SetFadeMode(kFadeThenStop);
              });
}

}  // namespace qm
