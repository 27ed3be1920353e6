// Seeds for the global-save fuzzer: what our writer writes for a few volume
// pairs, and the same bytes as a text-mode writer would have stored them.
#include <filesystem>
#include <fstream>
#include <string>
#include <initializer_list>
#include <vector>

#include "game/save/GlobalSave.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
    using namespace qm;
    if (argc < 2) return 1;
    const std::filesystem::path corpus = argv[1];
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qm_global_seeds";
    SetGameFolder(folder);
    const GlobalSettings pairs[] = {{100, 100}, {10, 0}, {0, 13}, {55, 77}};
    int n = 0;
    for (const GlobalSettings& settings : pairs) {
        if (!WriteGlobalSave(settings)) return 1;
        const auto bytes = ReadGameFile("save\\global");
        if (!bytes) return 1;
        std::vector<std::uint8_t> text;
        for (std::uint8_t b : *bytes) {
            if (b == 0x0a) text.push_back(0x0d);
            text.push_back(b);
        }
        for (const std::vector<std::uint8_t>& file : {*bytes, text}) {
            std::ofstream out(corpus / ("global-" + std::to_string(n++)), std::ios::binary);
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        }
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
    return 0;
}
