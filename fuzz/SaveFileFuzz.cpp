// Reads arbitrary bytes as the body of a save slot, over the filled catalogue;
// the driver closes the body with its checksum, so that the fuzzer reaches the
// records rather than stopping at the sum. The reader never reads past the end
// and never accepts a file it cannot keep: a record it returns must save again
// and read back.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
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
    // Most inputs are broken; the log lines would only slow the run.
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
    std::string error;
    const std::unique_ptr<CGameRecord> record = ReadSaveFile(file, error);
    if (!record) return 0;
    const std::vector<std::uint8_t> again = MakeSaveFile(*record);
    if (!ReadSaveFile(again, error)) std::abort();
    return 0;
}
