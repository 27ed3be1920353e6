// event_asm SOURCE OUTPUT [--malformed=KIND]: writes an event-script file from
// UTF-8 source text (see EventAssembler.h). Errors name their source line.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "EventAssembler.h"

// Exit status is 2 for bad arguments and 1 when reading, assembling or writing fails. The output
// is opened only after assembly succeeds, so a source with errors leaves an earlier output file as
// it was.
int main(int argc, char** argv) {
    using namespace qm::tools;
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s SOURCE OUTPUT [--malformed=text-no-end|cut-expression|cut-label|deep-index]\n", argv[0]);
        return 2;
    }
    Malformation malformation = Malformation::None;
    if (argc == 4) {
        const std::string option = argv[3];
        const std::string prefix = "--malformed=";
        // Searching back from position 0 can match only at the start, so this is a starts-with
        // test, and the prefix is cut off only once it has matched.
        if (option.rfind(prefix, 0) != 0 || !ParseMalformation(option.substr(prefix.size()), malformation)) {
            std::fprintf(stderr, "%s: unknown option %s\n", argv[0], argv[3]);
            return 2;
        }
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const AsmResult result = AssembleEventScript(source, malformation);
    if (!result.ok) {
        // Each error already begins with its line number, so the printed line reads SOURCE:LINE:
        // message.
        for (const std::string& error : result.errors) std::fprintf(stderr, "%s:%s\n", argv[1], error.c_str());
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(result.bytes.data()), static_cast<std::streamsize>(result.bytes.size()));
    // A failed open is caught here too, since a write on a failed stream does nothing.
    if (!out) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
