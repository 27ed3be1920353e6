#pragma once
// The sound library's root and its API by sound number. Every sound, effect or
// music, lives under a sound number 0..255 in the buffer manager; game code
// never holds a buffer but calls the GGSound_ functions with the number. The
// root opens the audio device, builds the right kind of buffer for a sound
// file and writes the library's own log, which is off unless switched on.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/sound/SoundBuffer.h"

namespace qm {

inline constexpr int kSoundNumberCount = 256;

class CGGSound {
public:
    static CGGSound& GetInstance();
    ~CGGSound();
    CGGSound(const CGGSound&) = delete;
    CGGSound& operator=(const CGGSound&) = delete;

    // Opens the audio device for the mixer: kSoundOk, or kSoundFailed when there
    // is no device or one is already open.
    int Initialize();
    // Whether the mixer has a device to play on.
    bool IsInitialized() const;
    // Empties every sound number and closes the audio device, so that Initialize
    // may open one again: the end of what Initialize and the loads began. (At
    // program exit the library's statics do the same as they go.)
    void Shutdown();
    // The device always plays the mix at full volume; nothing to set.
    void SetMasterVolume() {}

    // A buffer for the sound file (a game path), chosen by its extension and
    // length; null when the file cannot be read or there is no device.
    std::unique_ptr<CGGSoundBuffer> CreateBuffer(const std::string& path, bool streaming,
                                                 std::int32_t loopPointMs) const;

    // Appends one line to the log file while logging is on; at most 1023
    // characters, the rest cut off. Safe to call from two threads at once.
    void Log(const char* format, ...) const __attribute__((format(printf, 2, 3)));

    // The mixer's own log, for tests and debugging: off in the game, which
    // reports what matters through the game's log.
    void SetLogging(bool enabled) { logging_ = enabled; }
    // Set before logging is switched on.
    void SetLogFile(std::filesystem::path path) { logFile_ = std::move(path); }

private:
    CGGSound();

    std::atomic<bool> logging_ = false;
    std::filesystem::path logFile_;
};

// The API by sound number. A number that holds no sound logs a warning and
// does nothing; numbers outside 0..255 are refused with a log line as well.
int GGSound_Play(unsigned number, bool loop);  // the buffer's result; kSoundFailed when empty
void GGSound_Stop(unsigned number);
std::uint32_t GGSound_GetPlayingTimeByMSec(unsigned number);  // 0 when empty
void GGSound_SetPlayingTimeByMSec(unsigned number, std::uint32_t ms);
void GGSound_SetVolume(unsigned number, std::int32_t volume);  // linear, 0..10000
// Fades the sound out from `startVolume` over `durationMs` and then stops it.
void GGSound_SetFadeOut(unsigned number, std::int32_t startVolume, std::uint32_t durationMs,
                        bool continueFromCurrent);

}  // namespace qm
