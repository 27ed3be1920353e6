// Seeds for the map-command fuzzer: the sample scripts, and for every map
// command a script that runs it over and over with arguments at the edges of
// the map's tables (tiles, script objects, move points, blocks, variables),
// written by the event assembler.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "event_asm/EventAssembler.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& source) {
    const qm::tools::AsmResult result = qm::tools::AssembleEventScript(source);
    if (!result.ok) return false;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(result.bytes.data()), static_cast<std::streamsize>(result.bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path corpus = argv[1];
    int written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QM_EVENT_SOURCES)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        written += Write(corpus / ("map-" + entry.path().stem().string()), source) ? 1 : 0;
    }
    const char* edges[] = {"0", "1", "0 - 1", "2", "7", "8", "39", "40", "93", "123", "124", "127", "128",
                           "220", "255", "256", "1000", "1005", "2003", "0x7fffffff", "0 - 32768",
                           "Flag[1]", "Flag[2]", "MFlag[3]", "ParamA", "Ret"};
    constexpr std::size_t kEdgeCount = sizeof edges / sizeof edges[0];
    std::uint32_t state = 12345;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return state >> 8;
    };
    for (const qm::tools::AsmCommand& command : qm::tools::AsmCommandTable()) {
        // The control flow is the interpreter's (its own fuzzer covers it).
        if (command.opcode <= 5 || (command.opcode >= 10 && command.opcode <= 13) || command.opcode == 110) continue;
        std::string source = "label 3, 0, 0, top\ntop: ";
        for (int line = 0; line < 6; ++line) {
            source += command.keyword;
            source += command.hasText ? " \"text\"" : "";
            for (int a = 0; a < command.argumentCount; ++a) {
                source += (a == 0 && !command.hasText) ? " " : ", ";
                source += edges[next() % kEdgeCount];
            }
            source += "\n";
        }
        source += "Wait 1\nGoto top\n";
        written += Write(corpus / ("map-command-" + std::to_string(command.opcode)), source) ? 1 : 0;
    }
    std::printf("%d map-command seeds\n", written);
    return written > 0 ? 0 : 1;
}
