/*
 * Prepares the process for fuzz targets and wraps their input. The game folder is set before the
 * global objects are built, and the record is reset last.
 */
#include "FuzzSetup.h"

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>

#include "app/GlobalObjects.h"
#include "game/record/BinaryIO.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace qm::fuzz {

void SilenceLog() {
    SetLogSink([](LogLevel, const char*, void*) {}, nullptr);
}

void StartGame() {
    SilenceLog();
    std::string folder = (std::filesystem::temp_directory_path() / "qm_fuzz_XXXXXX").string();
    // mkdtemp writes the final name into the buffer it is given, so folder then holds the real
    // path.
    if (mkdtemp(folder.data()) != nullptr) SetGameFolder(folder);
    ConstructGlobalObjects();
    FillCatalogue();
    g_GameRecord.Reset();
}

std::vector<std::uint8_t> WithChecksum(const std::uint8_t* bytes, std::size_t size) {
    BinaryWriter writer;
    writer.WriteBytes(std::span(bytes, size));
    writer.AppendChecksum();
    return writer.Bytes();
}

}  // namespace qm::fuzz
