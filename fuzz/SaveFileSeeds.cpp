// Seeds for the save-slot fuzzer: a new game in the current layout and the
// test writer's files of the four older layouts, each without its checksum
// (the fuzzer adds it).
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GlobalObjects.h"
#include "game/record/GameRecord.h"
#include "game/save/SaveGame.h"
#include "game/save/OldSaveWriter.h"

namespace {

void Put(const std::filesystem::path& folder, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size() - 8));
}

}  // namespace

int main(int argc, char** argv) {
    using namespace qm;
    if (argc < 2) return 1;
    const std::filesystem::path folder = argv[1];
    ConstructGlobalObjects();
    FillCatalogue();
    g_GameRecord.Reset();
    Put(folder, "new-game", MakeSaveFile(g_GameRecord));
    const test::OldSaveCatalogue catalogue{static_cast<int>(g_PlayerJobTable[0].skills.size()),
                                           static_cast<int>(g_GameRecord.regionEnemyMarks[0].size())};
    for (int version = 0; version <= 3; ++version)
        Put(folder, "version-" + std::to_string(version), test::WriteOldSave(version, catalogue));
    return 0;
}
