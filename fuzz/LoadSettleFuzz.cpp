// Loads arbitrary bytes as save slot 0 the way the game does: the file read,
// the record taken over and the state after loading worked out again (party
// parameters, statistics, marks, bookmarks, healing, consumable charges),
// over the filled catalogue. The driver closes the body with its checksum.
// A slot that loads must save again and read back.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GlobalObjects.h"
#include "game/record/BinaryIO.h"
#include "game/record/GameRecord.h"
#include "game/save/LoadGame.h"
#include "game/save/SaveGame.h"
#include "platform/Files.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace qm;
    SetLogSink([](LogLevel, const char*, void*) {}, nullptr);
    std::string folder = (std::filesystem::temp_directory_path() / "qm_fuzz_XXXXXX").string();
    if (mkdtemp(folder.data()) != nullptr) SetGameFolder(folder);
    ConstructGlobalObjects();
    FillCatalogue();
    g_GameRecord.Reset();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace qm;
    std::vector<std::uint8_t> file(bytes, bytes + size);
    const std::uint64_t sum = AdditiveChecksum(file);
    for (int i = 0; i < 8; ++i) file.push_back(static_cast<std::uint8_t>(sum >> (8 * i)));
    if (!WriteGameFile(SaveSlotName(0).c_str(), file)) std::abort();
    if (!LoadGame(0)) return 0;
    std::string error;
    if (!ReadSaveFile(MakeSaveFile(g_GameRecord), error)) std::abort();
    return 0;
}
