/*
 * Loads effects and jingles up front, sets their volumes from the options, and switches the
 * background music by countdown. ChangeBgm fades the old track and records the new one in a
 * CBgmState; PlayBgm then loads g_BgmState's track, sets its volume and starts it. Music for other
 * numbers can go through LoadBgmAsync, whose worker runs the same LoadBgm under g_SoundThreadLock,
 * and PlayLoadedBgm joins that worker before playing. Any worker still listed must be joined
 * before its job or the list is destroyed.
 */
#include "sound/GameSound.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/Log.h"
#include "platform/sound/BufferManager.h"
#include "platform/sound/GGSound.h"
#include "sound/SoundIds.h"

namespace qm {

CBgmState g_BgmState;
std::mutex g_SoundThreadLock;
bool g_JingleLock = false;

// Factor, loop point, start, five tracks a line.
const std::array<BgmTrack, kBgmTrackCount> BgmTrackTable{{
    {0.9f, 0, 0},        {1.2f, -1, 0},       {0.8f, 5844, 0},     {1.0f, 8940, 0},     {0.85f, 10740, 0},    // 0..4
    {0.9f, 12505, 0},    {0.9f, 2826, 0},     {1.05f, 19000, 0},   {1.05f, 0, 0},       {1.05f, 81500, 0},    // 5..9
    {0.95f, 4741, 0},    {1.2f, 20400, 0},    {0.9f, 3058, 0},     {0.95f, 65900, 0},   {0.7f, 21129, 0},     // 10..14
    {0.85f, 52210, 0},   {1.0f, 6000, 0},     {0.9f, 2450, 0},     {0.65f, 90900, 0},   {0.45f, 61420, 0},    // 15..19
    {1.1f, 0, 0},        {0.7f, 5800, 0},     {1.1f, 29000, 0},    {0.45f, 16800, 0},   {0.95f, 24654, 0},    // 20..24
    {1.25f, 78002, 0},   {1.05f, 131896, 0},  {0.65f, 32900, 0},   {1.2f, 52708, 0},    {0.9f, 51020, 0},     // 25..29
    {0.8f, 80490, 0},    {0.85f, 10577, 0},   {1.2f, 24500, 2000}, {0.7f, 16549, 0},    {1.0f, 68350, 500},   // 30..34
    {0.9f, 24300, 0},    {0.8f, -1, 1000},    {0.8f, 8300, 0},     {0.8f, -1, 0},       {0.7f, 5900, 0},      // 35..39
    {0.8f, 8350, 0},                                                                                          // 40
}};

namespace {

// Holds pointers to the option values, not copies, so a changed option counts from the next call;
// volumes already given to the library change only when they are applied again.
SoundSettings g_SoundSettings;

bool SpecialGameMusic() { return g_SoundSettings.specialGameMusic && g_SoundSettings.specialGameMusic(); }

constexpr int kMaxVolume = 10000;
constexpr double kBgmFullVolume = 7500.0;  // a track of factor 1.0 at 100 %
constexpr std::uint32_t kStopBgmFadeMs = 21;
constexpr int kFramesPerSecond = 60;

// Some effects are mixed louder than the rest.
constexpr int kLouderEffects = 85, kLouderEffectCount = 4;    // twice the effects volume
constexpr int kLoudestEffects = 58, kLoudestEffectCount = 9;  // 3500 at 100 %

// A loader thread and the job it loads, kept until it is joined.
struct SoundThread {
    std::thread thread;
    const BgmLoadJob* job;
};
// Has no lock of its own: workers reach only their job, so the functions that add or join loaders
// belong on one thread.
std::vector<SoundThread> g_SoundThreadList;

// A sound file's game path from its pattern and index, such as "data_r\se\07.wav".
std::string SoundPath(const char* pattern, int index) {
    std::string path(static_cast<std::size_t>(std::snprintf(nullptr, 0, pattern, index)), '\0');
    std::snprintf(path.data(), path.size() + 1, pattern, index);
    return path;
}

// Linear volumes beyond the library's range are held at its ends.
int ClampVolume(double volume) { return static_cast<int>(std::clamp(volume, 0.0, double{kMaxVolume})); }

void SetVolumes(int firstNumber, int count, double volume) {
    for (int number = firstNumber; number < firstNumber + count; ++number)
        GGSound_SetVolume(number, ClampVolume(volume));
}

// A track number outside the table plays as a silent, unlooped track (whose
// file does not exist either).
const BgmTrack& TrackRow(int track) {
    static constexpr BgmTrack kUnknownTrack{0.0f, -1, 0};
    if (track >= 0 && track < kBgmTrackCount) return BgmTrackTable[static_cast<std::size_t>(track)];
    Log(LogLevel::Warning, "music track %d does not exist", track);
    return kUnknownTrack;
}

// Joins the loader threads for which `due` holds and forgets them.
template <typename Due>
void JoinLoaderThreads(Due due) {
    // Joining makes a thread non-joinable, and that is how the erase below finds the entries to
    // drop; erasing a thread that is still joinable would end the program.
    for (SoundThread& loader : g_SoundThreadList)
        if (due(loader)) loader.thread.join();
    std::erase_if(g_SoundThreadList, [](const SoundThread& loader) { return !loader.thread.joinable(); });
}

}  // namespace

void InitSound() {
    CGGSound::GetInstance().Initialize();  // without a device every sound stays silent
    CBufferManager& buffers = CBufferManager::GetInstance();
    for (int i = 0; i < kEffectCount; ++i)
        buffers.Load(kFirstEffectNumber + i, SoundPath("data_r\\se\\%02d.wav", i), false, 0);
    for (int i = 0; i < kJingleCount; ++i)
        buffers.Load(kFirstJingleNumber + i, SoundPath("data_r\\se\\%01d.ogg", i), false, 0);
    ApplySoundVolumes();
}

void ResetSoundFrontEnd() {
    g_BgmState = {};
    g_JingleLock = false;
    g_SoundSettings = {};
}

void SetSoundSettings(const SoundSettings& settings) { g_SoundSettings = settings; }
const SoundSettings& LinkedSoundSettings() { return g_SoundSettings; }
int MusicVolumeOption() { return g_SoundSettings.musicVolume ? *g_SoundSettings.musicVolume : 0; }
int EffectsVolumeOption() { return g_SoundSettings.effectsVolume ? *g_SoundSettings.effectsVolume : 0; }

void UpdateSoundBuffers() { CBufferManager::GetInstance().UpdateAll(); }

void PlaySe(int effect, bool stopJingles) {
    if (EffectsVolumeOption() == 0 || g_JingleLock) return;
    if (stopJingles) {
        for (int number = kFirstJingleNumber; number < kFirstJingleNumber + kJingleCount; ++number)
            GGSound_Stop(number);
        // The lock was tested above, so it blocks later calls but not the sound this call is about
        // to play.
        g_JingleLock = true;
    }
    GGSound_Play(kFirstJingleNumber + effect, false);
}

void ApplySoundVolumes() {
    const std::int64_t option = EffectsVolumeOption();
    const std::int64_t effects = option * 1500 / 100;
    // The whole range comes first, because the next two calls overwrite parts of it. At 100 %
    // effects get 1500, numbers 85 to 88 get 3000, 58 to 66 get 3500, and the jingles' 11250 is
    // clamped to 10000.
    SetVolumes(kFirstEffectNumber, kEffectCount, effects);
    SetVolumes(kLouderEffects, kLouderEffectCount, 2 * effects);
    SetVolumes(kLoudestEffects, kLoudestEffectCount, option * 3500 / 100);
    SetVolumes(kFirstJingleNumber, kJingleCount, option * 11250 / 100.0);
}

int CalcBgmVolume(int track) {
    const double volume = TrackRow(track).volumeFactor * kBgmFullVolume * MusicVolumeOption() / 100.0;
    // Track 3, factor 1.0, at 50 % gives 3750. The lower bound of 1 holds even with music off or
    // an unknown track, so the result is never 0.
    return std::max(ClampVolume(volume), 1);
}

void ChangeBgm(int track, CBgmState& state, int fadeFrames) {
    // The swap comes before the comparison, so requests for different tracks during the opening
    // all become track 40, and once that is current they change nothing.
    if (SpecialGameMusic() && track != 0) track = kNewGameTrack;
    if (track == state.currentTrack) return;
    const int oldTrack = state.currentTrack;
    state.currentTrack = track;
    state.stream = true;
    if (MusicVolumeOption() == 0) return;  // only remembered
    if (state.countdown >= 0) {
        GGSound_Stop(state.soundNumber);  // the pending change's music is cut, not faded twice
    } else {
        // Frames become milliseconds at 60 a second: 30 frames give 500 ms. The volume is worked
        // out from oldTrack, since currentTrack already names the new one.
        const auto fadeMs = static_cast<std::uint32_t>(std::max(fadeFrames, 0) * 1000 / kFramesPerSecond);
        GGSound_SetFadeOut(state.soundNumber, CalcBgmVolume(oldTrack), fadeMs, true);
    }
    // The frame driver starts the track when the countdown reaches 0 from 1:
    // a change without a fade still starts it, on the next frame.
    state.countdown = std::max(fadeFrames, 1);
}

void PlayBgm() {
    const CBgmState& state = g_BgmState;
    const bool loops = LoadBgm(state.soundNumber, state.currentTrack, state.stream);
    GGSound_Play(state.soundNumber, loops);
    const std::int32_t startMs = TrackRow(state.currentTrack).startMs;
    // Play starts from the beginning, so the seek has to follow it; track 32 skips to 2000 ms.
    if (startMs > 0) GGSound_SetPlayingTimeByMSec(state.soundNumber, static_cast<std::uint32_t>(startMs));
}

bool LoadBgm(int soundNumber, int track, bool streaming) {
    const std::lock_guard lock(g_SoundThreadLock);
    const BgmTrack& row = TrackRow(track);
    // A loop point of 0 still loops, from the start. For -1 the loader is handed 0, and the false
    // returned here makes PlayBgm ask for a single play.
    const bool loops = row.loopPointMs >= 0;
    CBufferManager::GetInstance().Load(soundNumber, SoundPath("data_r\\bgm\\%02d.ogg", track), streaming,
                                       loops ? row.loopPointMs : 0);
    ApplyBgmVolume(track, soundNumber);
    return loops;
}

void ApplyBgmVolume(int track, int soundNumber) { GGSound_SetVolume(soundNumber, CalcBgmVolume(track)); }

void SetBgmVolumePercent(const CBgmState& state, int percent) {
    // Widened to 64 bits so the product cannot overflow; 7500 at 50 % becomes 3750, and 0 % gives
    // a true 0, below CalcBgmVolume's floor of 1.
    GGSound_SetVolume(state.soundNumber, ClampVolume(std::int64_t{CalcBgmVolume(state.currentTrack)} * percent / 100));
}

void StopBgm() {
    GGSound_SetFadeOut(g_BgmState.soundNumber, CalcBgmVolume(g_BgmState.currentTrack), kStopBgmFadeMs, false);
}

void LoadBgmAsync(BgmLoadJob& job, int soundNumber, int track) {
    if (MusicVolumeOption() == 0) return;
    job.soundNumber = soundNumber;
    job.track = track;
    job.done = false;
    SoundThread& loader = g_SoundThreadList.emplace_back(SoundThread{{}, &job});
    try {
        loader.thread = std::thread(BgmLoadThreadProc, std::ref(job));
    } catch (const std::system_error& error) {
        // Drops the entry that has no thread behind it; done stays false, so PlayLoadedBgm logs
        // the job and plays nothing.
        g_SoundThreadList.pop_back();
        Log(LogLevel::Warning, "cannot start loading music track %d: %s", track, error.what());
    }
}

void BgmLoadThreadProc(BgmLoadJob& job) {
    LoadBgm(job.soundNumber, job.track, false);
    // Set last, after LoadBgm has released the lock, so whoever sees it true can join with almost
    // no wait.
    job.done = true;
}

void PlayLoadedBgm(BgmLoadJob& job, bool loop) {
    if (MusicVolumeOption() == 0) return;
    // Blocks until the load ends. A job whose thread CloseFinishedThreads already joined matches
    // nothing here and is judged by its done flag alone.
    JoinLoaderThreads([&job](const SoundThread& loader) { return loader.job == &job; });
    if (!job.done) {
        Log(LogLevel::Warning, "music track %d was never loaded; sound %d stays silent", job.track, job.soundNumber);
        return;
    }
    GGSound_Play(job.soundNumber, loop);
    CloseFinishedThreads();
}

void CloseFinishedThreads() {
    JoinLoaderThreads([](const SoundThread& loader) { return loader.job->done.load(); });
}

void JoinSoundThreads() {
    JoinLoaderThreads([](const SoundThread&) { return true; });
}

}  // namespace qm
