/*
 * Keeps the loaded sounds in a table by number and supplies the reader for a file's extension.
 * Load takes the old sound out, has CGGSound::CreateBuffer build the new one, which in turn asks
 * CAudioFileFactory for a reader, and then puts the result in. Changes to the table go through
 * Exchange, so the lock is held for a swap and not while a buffer is built or destroyed.
 */
#include "platform/sound/BufferManager.h"

#include <utility>

#include "platform/Log.h"

namespace qm {
namespace {

// Deletes a sound taken out of the table.
void Release(unsigned number, std::unique_ptr<CGGSoundBuffer> buffer) {
    // Destroyed before the line is written, so the log reports a sound that is already gone.
    buffer.reset();
    CGGSound::GetInstance().Log("BufferManager::Unload: サウンド番号%uを破棄しました。", number);
}

}  // namespace

CBufferManager& CBufferManager::GetInstance() {
    static CBufferManager instance;
    return instance;
}

CBufferManager::CBufferManager() {
    // The root is made first, so it is destroyed after this table and can log its end.
    const CGGSound& root = CGGSound::GetInstance();
    root.Log("BufferManager: 初期化処理開始");
    root.Log("BufferManager: 初期化処理完了");
}

CBufferManager::~CBufferManager() {
    const CGGSound& root = CGGSound::GetInstance();
    root.Log("BufferManager: 終了処理開始");
    Unload();
    root.Log("BufferManager: 終了処理完了");
}

bool CBufferManager::Load(unsigned number, const std::string& path, bool streaming, std::int32_t loopPointMs) {
    if (!IsSoundNumber(number)) return false;
    const CGGSound& root = CGGSound::GetInstance();
    if (std::unique_ptr<CGGSoundBuffer> old = Exchange(number, nullptr)) {
        root.Log("BufferManager::Load: Warning! サウンド番号%uは既に使用されています。 元のサウンドを解放します。", number);
        Release(number, std::move(old));
    }
    std::unique_ptr<CGGSoundBuffer> buffer = root.CreateBuffer(path, streaming, loopPointMs);
    if (buffer == nullptr) {
        root.Log("BufferManager::Load: Error! バッファの作成に失敗しました。 \"%s\"をサウンド番号%uに読み込む処理は失敗しました。",
                 path.c_str(), number);
        return false;
    }
    // The number was emptied above, so this normally returns null. A sound that another load put
    // there in the meantime is destroyed here, after the lock is released.
    Exchange(number, std::move(buffer));
    root.Log("BufferManager::Load: サウンド番号%uに\"%s\"を読み込みました。", number, path.c_str());
    return true;
}

void CBufferManager::Unload() {
    for (unsigned number = 0; number < kSoundNumberCount; ++number)
        if (std::unique_ptr<CGGSoundBuffer> buffer = Exchange(number, nullptr)) Release(number, std::move(buffer));
}

void CBufferManager::UpdateAll() {
    // Held for the whole walk. The mutex is not recursive, so an Update must not call back into
    // this manager.
    const std::lock_guard lock(tableLock_);
    for (const std::unique_ptr<CGGSoundBuffer>& buffer : buffers_)
        if (buffer != nullptr) buffer->Update();
}

// A negative number passed as unsigned turns into a very large one and is refused by the same
// test.
bool CBufferManager::IsSoundNumber(unsigned number) {
    if (number < kSoundNumberCount) return true;
    Log(LogLevel::Warning, "sound number %u is outside 0..%d; ignored", number, kSoundNumberCount - 1);
    return false;
}

// The index is not checked here, so callers pass a tested number. After the swap the parameter
// holds the old sound, which goes back to the caller and outlives the lock.
std::unique_ptr<CGGSoundBuffer> CBufferManager::Exchange(unsigned number, std::unique_ptr<CGGSoundBuffer> buffer) {
    const std::lock_guard lock(tableLock_);
    buffers_[number].swap(buffer);
    return buffer;
}

CAudioFileFactory& CAudioFileFactory::GetInstance() {
    static CAudioFileFactory instance;
    return instance;
}

// These two readers are never opened; they serve as patterns whose CreateNew makes the reader for
// each sound.
CAudioFileFactory::CAudioFileFactory() {
    Register("wav", std::make_unique<CTWaveFile>());
    Register("ogg", std::make_unique<CTOggFile>());
}

void CAudioFileFactory::Register(const std::string& extension, std::unique_ptr<CTIAudioFile> prototype) {
    prototypes_[extension] = std::move(prototype);
}

std::unique_ptr<CTIAudioFile> CAudioFileFactory::Open(const std::string& extension) const {
    const auto found = prototypes_.find(extension);
    return found != prototypes_.end() && found->second != nullptr ? found->second->CreateNew() : nullptr;
}

// "data_r\se\03.wav" gives "wav", and a path ending in a dot gives an empty text. A dot in a
// folder name counts too: "a.b\c" gives "b\c".
std::string GetFileExtension(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot + 1);
}

}  // namespace qm
