/*
 * Sets up a game in a temporary folder of its own for as long as the object lives, and deletes
 * that folder with it.
 */
#include <cstdlib>
#include <string>
#include <system_error>

#include "app/GlobalObjects.h"
#include "BenchSupport.h"
#include "game/record/GameRecord.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace qm::bench {

TempGame::TempGame() {
    SetLogSink([](LogLevel, const char*, void*) {}, nullptr);
    std::string pattern = (std::filesystem::temp_directory_path() / "qm_bench_XXXXXX").string();
    folder_ = mkdtemp(pattern.data()) != nullptr ? pattern : std::string{};
    SetGameFolder(folder_);
    ConstructGlobalObjects();
    FillCatalogue();
    g_GameRecord.Reset();
}

TempGame::~TempGame() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
}

}  // namespace qm::bench
