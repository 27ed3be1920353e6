/*
 * Creates a uniquely named directory as the game folder, then restores the previous folder.
 */
#include "support/TempGameFolder.h"

#include <cstdlib>
#include <string>

#include "platform/Files.h"

namespace qm::test {

TempGameFolder::TempGameFolder() : previous_(GameFolder()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "qm_game_XXXXXX").string();
    path_ = mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern) : std::filesystem::path{};
    SetGameFolder(path_);
}

TempGameFolder::~TempGameFolder() {
    // The error code overload keeps a failed removal from throwing out of the destructor.
    SetGameFolder(previous_);
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

}  // namespace qm::test
