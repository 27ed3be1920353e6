#include "game/save/GlobalSave.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/Files.h"
#include "platform/Log.h"

namespace qm {
namespace {

constexpr const char* kGlobalSaveName = "save\\global";
constexpr std::size_t kFileSize = 8;
// The file is 8 bytes (up to 10 written in text mode); anything much larger
// is not this file, and is refused unread.
constexpr std::size_t kMaxFileBytes = 4096;

// A text-mode writer stored every 0x0A byte as 0D 0A; undo that. An eight-byte
// file was written in binary and is taken as it stands.
std::vector<std::uint8_t> UndoTextMode(std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes.size() != kFileSize && bytes[i] == 0x0d && i + 1 < bytes.size() && bytes[i + 1] == 0x0a) continue;
        out.push_back(bytes[i]);
    }
    return out;
}

// The word as stored, or the default when the file is too short for it.
std::int32_t ReadWord(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    if (bytes.size() < offset + 4) return kDefaultVolume;
    const std::uint32_t raw = bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
                              static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    return static_cast<std::int32_t>(raw);
}

bool IsVolume(std::int32_t word) { return word >= 0 && word <= 100; }

}  // namespace

GlobalSettings ParseGlobalSave(std::span<const std::uint8_t> bytes) {
    const std::vector<std::uint8_t> binary = UndoTextMode(bytes);
    if (binary.size() < kFileSize)
        Log(LogLevel::Warning, "%s is short (%zu bytes); using default volumes", ShownGamePath(kGlobalSaveName).c_str(),
            binary.size());
    const std::int32_t music = ReadWord(binary, 0);
    const std::int32_t se = ReadWord(binary, 4);
    // A damaged word is held to 0..100 as before (a negative one mutes), but
    // no longer silently: the player would hear nothing and not know why.
    if (!IsVolume(music) || !IsVolume(se))
        Log(LogLevel::Warning, "%s is damaged (music volume %d, sound-effect volume %d); held to 0..100",
            ShownGamePath(kGlobalSaveName).c_str(), music, se);
    return {std::clamp(music, 0, 100), std::clamp(se, 0, 100)};
}

GlobalSettings ReadGlobalSave() {
    const auto bytes = ReadGameFile(kGlobalSaveName, nullptr, kMaxFileBytes);
    return bytes ? ParseGlobalSave(*bytes) : GlobalSettings{};
}

bool WriteGlobalSave(const GlobalSettings& settings) {
    std::array<std::uint8_t, kFileSize> bytes{};
    const std::array<std::int32_t, 2> words{settings.musicVolume, settings.seVolume};
    for (std::size_t w = 0; w < words.size(); ++w)
        for (std::size_t b = 0; b < 4; ++b)
            bytes[w * 4 + b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(words[w]) >> (8 * b));
    return WriteGameFile(kGlobalSaveName, bytes);
}

}  // namespace qm
