// Writes a help file of the game from UTF-8 text:
//
//   help_writer <source.txt> <game-folder> <file-stem>     (e.g. ... . cskill00)
//
// writes <game-folder>/data_r/help_r/<file-stem>. In the source, a line
// "## N heading" starts entry N of the file (0..31, in increasing order); the
// lines after it, up to the next heading, are the entry's text in the help
// markup. Entries left out are written empty. Text the game would misread
// ('*', '?', characters without a CP932 form, entries over 4094 bytes) is
// refused with a message.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "HelpFileWriter.h"
#include "platform/Cp932.h"

namespace {

bool ReadText(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    in.seekg(0, std::ios::beg);
    text.resize(static_cast<std::size_t>(size));
    in.read(text.data(), size);
    return static_cast<bool>(in);
}

bool WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <source.txt> <game-folder> <file-stem>\n", argv[0]);
        return 2;
    }
    std::string utf8;
    if (!ReadText(argv[1], utf8)) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 1;
    }
    std::string cp932;
    if (!qm::Utf8ToCp932(utf8, cp932)) {
        std::fprintf(stderr, "%s is not UTF-8 or holds characters that CP932 lacks\n", argv[1]);
        return 1;
    }
    std::vector<qm::tools::HelpEntrySource> entries;
    std::vector<std::uint8_t> stored;
    std::string error;
    if (!qm::tools::ParseHelpSource(cp932, entries, error) || !qm::tools::BuildHelpFile(entries, stored, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[1], qm::Cp932ToUtf8(error).c_str());
        return 1;
    }
    const std::filesystem::path out = std::filesystem::path(argv[2]) / "data_r" / "help_r" / argv[3];
    if (!WriteBytes(out, stored)) {
        std::fprintf(stderr, "cannot write %s\n", out.c_str());
        return 1;
    }
    std::printf("wrote %s (%zu entries)\n", out.c_str(), entries.size());
    return 0;
}
