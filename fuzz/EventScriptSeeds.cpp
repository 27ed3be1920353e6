// Seeds for the event-script fuzzer: the sample scripts, each also in every
// malformed form the assembler can write.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "event_asm/EventAssembler.h"

// Assembles each source in the folder fixed at build time by QM_EVENT_SOURCES once per form, so a
// script yields up to five seeds.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS-FOLDER\n", argv[0]);
        return 2;
    }
    using qm::tools::Malformation;
    const std::filesystem::path corpus = argv[1];
    int written = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QM_EVENT_SOURCES)) {
        std::ifstream in(entry.path(), std::ios::binary);
        // Stream buffer iterators take the bytes as they are, whitespace included.
        const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const struct {
            Malformation malformation;
            const char* suffix;
        } forms[] = {{Malformation::None, ""},
                     {Malformation::TextWithoutEnd, "-text-no-end"},
                     {Malformation::CutExpression, "-cut-expression"},
                     {Malformation::CutLabel, "-cut-label"},
                     {Malformation::DeepIndex, "-deep-index"}};
        for (const auto& form : forms) {
            const qm::tools::AsmResult result = qm::tools::AssembleEventScript(source, form.malformation);
            // A form that does not assemble for this script is passed over, and the others are
            // still tried.
            if (!result.ok) continue;
            // The suffix keeps the forms of one script apart: a source with the stem "door" gives
            // "door" and "door-cut-label", among others.
            std::ofstream out(corpus / (entry.path().stem().string() + form.suffix), std::ios::binary);
            out.write(reinterpret_cast<const char*>(result.bytes.data()), static_cast<std::streamsize>(result.bytes.size()));
            ++written;
        }
    }
    std::printf("%d event-script seeds\n", written);
    // A run that wrote no seeds ends with 1, so the caller sees an empty result as a failure.
    return written > 0 ? 0 : 1;
}
