#pragma once
// The table behind the API by sound number: 256 entries, each empty or holding
// one sound buffer, and the reader factory that picks a sound file's reader by
// its extension.
//
// Music is loaded on a worker thread while the main thread plays effects and
// steps every buffer once a frame. A load therefore builds its buffer outside
// the table and only takes the table's lock to put it in (or to take the old
// sound out); every use of a buffer in the table holds that lock, so no buffer
// is ever used while it is being built or deleted, and the main thread never
// waits for a decode.
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sound/AudioFile.h"
#include "platform/sound/GGSound.h"
#include "platform/sound/SoundBuffer.h"

namespace qm {

class CBufferManager {
public:
    static CBufferManager& GetInstance();
    ~CBufferManager();
    CBufferManager(const CBufferManager&) = delete;
    CBufferManager& operator=(const CBufferManager&) = delete;

    // Loads the sound file (a game path) under the number, releasing what the
    // number held; on failure the number stays empty.
    bool Load(unsigned number, const std::string& path, bool streaming, std::int32_t loopPointMs);
    // Empties every number.
    void Unload();
    // The per-frame step of every loaded buffer.
    void UpdateAll();

    // Runs `use` on the number's buffer while no load can touch it; false when
    // the number holds none.
    template <typename Use>
    bool WithBuffer(unsigned number, Use&& use) {
        if (!IsSoundNumber(number)) return false;
        const std::lock_guard lock(tableLock_);
        CGGSoundBuffer* buffer = buffers_[number].get();
        if (buffer == nullptr) return false;
        use(*buffer);
        return true;
    }

private:
    CBufferManager();

    // False, with a log line, for a number outside the table.
    static bool IsSoundNumber(unsigned number);
    // Puts the buffer under the number, holding the table lock only for the
    // swap; returns what the number held.
    std::unique_ptr<CGGSoundBuffer> Exchange(unsigned number, std::unique_ptr<CGGSoundBuffer> buffer);

    std::mutex tableLock_;
    std::array<std::unique_ptr<CGGSoundBuffer>, kSoundNumberCount> buffers_;
};

// Readers by file extension. Matching is exact: "WAV" is not "wav".
class CAudioFileFactory {
public:
    static CAudioFileFactory& GetInstance();
    CAudioFileFactory(const CAudioFileFactory&) = delete;
    CAudioFileFactory& operator=(const CAudioFileFactory&) = delete;

    // Stores or replaces the prototype for an extension (null: no reader).
    void Register(const std::string& extension, std::unique_ptr<CTIAudioFile> prototype);
    // A new, unopened reader for the extension; null when none is registered.
    std::unique_ptr<CTIAudioFile> Open(const std::string& extension) const;

private:
    CAudioFileFactory();

    std::map<std::string, std::unique_ptr<CTIAudioFile>> prototypes_;
};

// The text after the last "." of the path; empty when there is none.
std::string GetFileExtension(const std::string& path);

}  // namespace qm
