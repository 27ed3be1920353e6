#pragma once
// The game's sound front-end: which sound number holds what, the effects and
// jingles with the effects volume, and the background music, switched between
// 41 numbered tracks with a fade-out and a delayed start. A music track can
// also be loaded on a worker thread, so a long decode does not stall a frame.
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace qm {

// Sound numbers.
inline constexpr int kBgmSoundNumber = 0;     // the current background music
inline constexpr int kFirstJingleNumber = 4;  // 4..7: jingles, "se\0.ogg" to "se\3.ogg"
inline constexpr int kJingleCount = 4;
inline constexpr int kFirstEffectNumber = 8;  // 8..135: effects, "se\00.wav" to "se\127.wav"
inline constexpr int kEffectCount = 128;
// Numbers 1..3 hold music loaded by the worker thread (the last boss, the ending).

inline constexpr int kBgmTrackCount = 41;

struct CBgmState {
    std::int32_t soundNumber = kBgmSoundNumber;
    std::int32_t countdown = -1;    // frames until the pending track starts; negative = none
    std::int32_t currentTrack = 0;  // 0 = no music
    bool stream = false;            // ask the loader to stream the track
};

struct BgmTrack {
    float volumeFactor;        // loudness relative to the others
    std::int32_t loopPointMs;  // -1: plays once; 0: loops from its start; else loops back to this time
    std::int32_t startMs;      // where playing begins
};

extern const std::array<BgmTrack, kBgmTrackCount> BgmTrackTable;

// One music track loaded on a worker thread. A job must outlive its thread and
// is started again only once PlayLoadedBgm or JoinSoundThreads has joined it.
struct BgmLoadJob {
    std::int32_t soundNumber = 0;
    std::int32_t track = 0;
    std::atomic<bool> done{false};  // set by the worker once the track is loaded
};

extern CBgmState g_BgmState;
// Held around every music load, on whichever thread it runs.
extern std::mutex g_SoundThreadLock;
// Set by a jingle played with its stop flag; while set, PlaySe plays nothing.
// The menu that played the jingle clears it when it closes.
extern bool g_JingleLock;

// What the sound front-end reads of the game's options. The game installs them
// once at start-up; until then (and in tests that install none) music and
// effects are off and no track is replaced.
struct SoundSettings {
    const std::int32_t* musicVolume = nullptr;    // percent, 0 = music off
    const std::int32_t* effectsVolume = nullptr;  // percent, 0 = effects off
    // True while the new-game opening runs: every music change then plays
    // track 40 instead (track 0 still means silence).
    bool (*specialGameMusic)() = nullptr;
};
void SetSoundSettings(const SoundSettings& settings);
const SoundSettings& LinkedSoundSettings();
int MusicVolumeOption();
int EffectsVolumeOption();
// The framework's sounds (hover, decide, cancel...) play only while this holds.
inline bool SoundEffectsOn() { return EffectsVolumeOption() != 0; }

// The front-end's own state as at program start: no music, no jingle lock, no
// settings installed (start-up and the test harness; the game then links its
// settings again). Worker threads are left to JoinSoundThreads.
void ResetSoundFrontEnd();

// Start-up: the device, every effect and jingle, their volumes.
void InitSound();
// Steps every loaded sound once (fades, loops, stream refills).
void UpdateSoundBuffers();

// Plays sound number effect + 4 unless effects are off or a jingle holds the
// lock; with stopJingles it first silences the jingles and takes the lock.
void PlaySe(int effect, bool stopJingles);
// Sets every effect's and jingle's volume from the effects option.
void ApplySoundVolumes();

// The track's linear volume at the current music option, 1..10000.
int CalcBgmVolume(int track);
// Asks for a track change: the old music fades out over fadeFrames and the
// new track starts when the state's countdown runs out (the frame driver).
void ChangeBgm(int track, CBgmState& state, int fadeFrames);
// Loads and starts g_BgmState's current track.
void PlayBgm();
// Loads the track under the sound number at its volume; true when it loops.
bool LoadBgm(int soundNumber, int track, bool streaming);
void ApplyBgmVolume(int track, int soundNumber);
// The state's music at a percentage of its normal volume.
void SetBgmVolumePercent(const CBgmState& state, int percent);
// Fades g_BgmState's music out at once and stops it.
void StopBgm();

// Loads the track under the sound number on a worker thread.
void LoadBgmAsync(BgmLoadJob& job, int soundNumber, int track);
void BgmLoadThreadProc(BgmLoadJob& job);
// Waits for the job's load to finish, then plays it. A job that never started
// (or whose thread could not start) is given up with a log line.
void PlayLoadedBgm(BgmLoadJob& job, bool loop);
// Joins the worker threads that have finished; running ones stay.
void CloseFinishedThreads();
// Waits for every worker thread (shutdown, end of the ending).
void JoinSoundThreads();

}  // namespace qm
