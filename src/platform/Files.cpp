#include "platform/Files.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>

#include "platform/Cp932.h"
#include "platform/Log.h"

namespace qm {

std::string MakeDataPath(const char* name) { return std::string("data_r\\") + name; }

namespace {

std::filesystem::path g_gameFolder = ".";

// Splits at backslashes and slashes, stepping over two-byte characters whose
// second byte may be 0x5C.
std::vector<std::string> SplitGameName(std::string_view name) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (IsCp932LeadByte(c) && i + 1 < name.size()) {
            parts.back() += name.substr(i, 2);
            ++i;
        } else if (c == '\\' || c == '/') {
            if (!parts.back().empty()) parts.emplace_back();
        } else {
            parts.back() += static_cast<char>(c);
        }
    }
    if (parts.back().empty()) parts.pop_back();
    return parts;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

}  // namespace

void SetGameFolder(const std::filesystem::path& folder) { g_gameFolder = folder; }
const std::filesystem::path& GameFolder() { return g_gameFolder; }

std::filesystem::path ResolveGamePath(const char* gameName) {
    std::filesystem::path path = g_gameFolder;
    bool parentExists = true;
    for (const std::string& part : SplitGameName(gameName)) {
        std::filesystem::path exact = path / part;
        std::error_code error;
        if (!parentExists || part == "." || part == ".." || std::filesystem::exists(exact, error)) {
            parentExists = parentExists && std::filesystem::exists(exact, error);
            path = std::move(exact);
            continue;
        }
        std::filesystem::path match;
        for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
            if (EqualsIgnoringAsciiCase(entry.path().filename().string(), part)) {
                match = entry.path();
                break;
            }
        }
        parentExists = !match.empty();
        path = parentExists ? std::move(match) : std::move(exact);
    }
    return path;
}

std::optional<std::vector<std::uint8_t>> ReadGameFile(const char* gameName) {
    std::ifstream in(ResolveGamePath(gameName), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

bool WriteGameFile(const char* gameName, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = ResolveGamePath(gameName);
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) {
        Log(LogLevel::Warning, "cannot write %s", target.c_str());
        return false;
    }
    bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (ok) {
        std::filesystem::rename(temporary, target, error);
        ok = !error;
    }
    if (!ok) {
        Log(LogLevel::Warning, "cannot write %s", target.c_str());
        std::filesystem::remove(temporary, error);
    }
    return ok;
}

}  // namespace qm
