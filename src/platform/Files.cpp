#include "platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Cp932.h"
#include "platform/Log.h"

namespace qm {

std::string MakeDataPath(const char* name) { return std::string("data_r\\") + name; }

namespace {

std::filesystem::path g_gameFolder = ".";

// A file-system path as a log line names it: from the game folder, with the
// slashes a player types ("save/02", not ".\save\02").
std::string Shown(const std::filesystem::path& path) {
    const std::filesystem::path fromGameFolder = path.lexically_relative(g_gameFolder);
    return (fromGameFolder.empty() ? path : fromGameFolder).generic_string();
}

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

// A kind of file ("picture", "sound"), how many of its files are missing,
// and how many were when it was last summed up.
struct MissingKind {
    std::string what;
    std::size_t count = 0;
    std::size_t summarised = 0;
};

// What has been reported. Sounds are read on a worker thread too, hence the lock.
struct Reports {
    std::mutex lock;
    std::set<std::string> files;
    std::vector<MissingKind> missing;  // a handful of kinds, in the order first found
};

Reports& TheReports() {
    static Reports reports;
    return reports;
}

// Each file is reported once, however often it is asked for: a missing
// picture is asked for again every time a window opens.
bool FirstReportOf(const std::filesystem::path& path) {
    Reports& reports = TheReports();
    const std::lock_guard guard(reports.lock);
    return reports.files.insert(path.string()).second;
}

// A folder without the game's data misses hundreds of pictures and sounds:
// each is named only at debug level and counted under its kind, and the
// default level gets the count (ReportMissingGameFiles).
void NoteMissing(const std::filesystem::path& path, const char* missingWhat) {
    {
        Reports& reports = TheReports();
        const std::lock_guard guard(reports.lock);
        if (!reports.files.insert(path.string()).second) return;
        auto kind = std::find_if(reports.missing.begin(), reports.missing.end(),
                                 [missingWhat](const MissingKind& known) { return known.what == missingWhat; });
        if (kind == reports.missing.end()) kind = reports.missing.insert(kind, MissingKind{missingWhat});
        ++kind->count;
    }
    Log(LogLevel::Debug, "%s %s is missing", missingWhat, Shown(path).c_str());
}

// Opens the path read-only when it is a regular file; otherwise -1, with the
// reason reported once. The open itself must not wait: opening a FIFO to read
// waits for a writer (for ever, when none comes), and a device may wait too.
// Non-blocking, it returns at once, and the kind is checked before anything
// is read; a regular file is then read as usual.
int OpenRegularFile(const std::filesystem::path& path, const char* missingWhat) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        struct stat link {};
        const bool dangling = error == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
        if (dangling) {
            // Something stands there, unlike a missing file: it is refused like any other.
            if (FirstReportOf(path))
                Log(LogLevel::Warning, "%s is a link to nothing; taken as missing", Shown(path).c_str());
        } else if (error == ENOENT || error == ENOTDIR) {
            if (missingWhat != nullptr) NoteMissing(path, missingWhat);
        } else if (FirstReportOf(path)) {
            Log(LogLevel::Warning, "%s cannot be read (%s); taken as missing", Shown(path).c_str(),
                std::strerror(error));
        }
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (FirstReportOf(path)) Log(LogLevel::Warning, "%s is not a file; taken as missing", Shown(path).c_str());
        ::close(descriptor);
        return -1;
    }
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags != -1) ::fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
    return descriptor;
}

void ReportUnreadable(const std::filesystem::path& path) {
    if (FirstReportOf(path)) Log(LogLevel::Warning, "%s cannot be read; taken as missing", Shown(path).c_str());
}

void ReportTooLarge(const std::filesystem::path& path, std::size_t sizeLimit) {
    if (FirstReportOf(path))
        Log(LogLevel::Warning, "%s is larger than the %zu bytes such a file may have; not read, taken as missing",
            Shown(path).c_str(), sizeLimit);
}

// A new, empty file at `temporary`, for writing. Whatever file or link
// stands there is removed first and never written through: a crash leaves a
// stale file, and a link planted there (to a file outside the game folder,
// or to a name not yet made) would have the write land outside the game
// folder while it reported success. A folder there is no leftover of ours
// and stays (the write fails). The create is exclusive and follows no link,
// so a name planted again between the removal and the open fails the write.
std::FILE* CreateTemporaryFile(const std::filesystem::path& temporary) {
    std::error_code error;
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(temporary, error)))
        std::filesystem::remove(temporary, error);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descriptor < 0) return nullptr;
    std::FILE* file = ::fdopen(descriptor, "wb");
    if (file == nullptr) {
        ::close(descriptor);
        std::filesystem::remove(temporary, error);
    }
    return file;
}

// Makes a finished rename durable: the folder's entry is synced too.
bool SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return false;
    // A file system that cannot sync a folder (EINVAL) has nothing more to do.
    const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL;
    return ::close(descriptor) == 0 && synced;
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

std::string ShownGamePath(const char* gameName) {
    // A file-system path (a picture named on a command line) is already shown as it is.
    if (gameName[0] == '/') return gameName;
    return Shown(ResolveGamePath(gameName));
}

void ReportMissingGameFiles() {
    std::vector<MissingKind> due;
    {
        Reports& reports = TheReports();
        const std::lock_guard guard(reports.lock);
        // A kind is summed up again only when more of its files have gone
        // missing since (a map's music, found missing when the map is entered).
        for (MissingKind& kind : reports.missing) {
            if (kind.count == kind.summarised) continue;
            kind.summarised = kind.count;
            due.push_back(kind);
        }
    }
    for (const MissingKind& kind : due)
        Log(LogLevel::Info, "%zu %s file%s missing (QM_DEBUG_OUTPUT=1 names each)", kind.count, kind.what.c_str(),
            kind.count == 1 ? " is" : "s are");
}

void ForgetReportedGameFiles() {
    Reports& reports = TheReports();
    const std::lock_guard guard(reports.lock);
    reports.files.clear();
    reports.missing.clear();
}

std::optional<std::vector<std::uint8_t>> ReadGameFile(const char* gameName, const char* missingWhat,
                                                      std::size_t sizeLimit) {
    const std::filesystem::path path = ResolveGamePath(gameName);
    const int descriptor = OpenRegularFile(path, missingWhat);
    if (descriptor < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(descriptor, &status) == 0 && static_cast<std::uintmax_t>(status.st_size) > sizeLimit) {
        ::close(descriptor);
        ReportTooLarge(path, sizeLimit);
        return std::nullopt;
    }
    // Read to the end rather than trusting a size taken beforehand: the file
    // may change while it is read (and may grow past the limit meanwhile).
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const ::ssize_t got = ::read(descriptor, chunk, sizeof chunk);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(descriptor);
            ReportUnreadable(path);
            return std::nullopt;
        }
        if (static_cast<std::size_t>(got) > sizeLimit - bytes.size()) {
            ::close(descriptor);
            ReportTooLarge(path, sizeLimit);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    ::close(descriptor);
    return bytes;
}

bool GameFileExists(const char* gameName) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(ResolveGamePath(gameName), error));
}

std::FILE* OpenGameFile(const char* gameName, const char* missingWhat) {
    const std::filesystem::path path = ResolveGamePath(gameName);
    const int descriptor = OpenRegularFile(path, missingWhat);
    if (descriptor < 0) return nullptr;
    std::FILE* file = ::fdopen(descriptor, "rb");
    if (file == nullptr) {
        ::close(descriptor);
        ReportUnreadable(path);
    }
    return file;
}

bool WriteGameFile(const char* gameName, std::span<const std::uint8_t> bytes) {
    const std::filesystem::path target = ResolveGamePath(gameName);
    std::error_code error;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    return WriteFileReplacing(target, bytes);
}

bool WriteFileReplacing(const std::filesystem::path& target, std::span<const std::uint8_t> bytes) {
    std::error_code error;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    std::FILE* file = CreateTemporaryFile(temporary);
    if (file == nullptr) {
        Log(LogLevel::Warning, "cannot write %s", Shown(target).c_str());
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
    // Without this the new name may not be on disk yet after a power cut,
    // though the write reported success.
    if (ok) ok = SyncFolder(target.parent_path());
    if (!ok) {
        Log(LogLevel::Warning, "cannot write %s", Shown(target).c_str());
        std::filesystem::remove(temporary, error);
    }
    return ok;
}

GameFolderMade MakeGameFolder(const char* gameName) {
    const std::filesystem::path folder = ResolveGamePath(gameName);
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return GameFolderMade::Existed;
    if (std::filesystem::create_directories(folder, error) && !error) return GameFolderMade::Created;
    Log(LogLevel::Warning, "cannot make the folder %s", Shown(folder).c_str());
    return GameFolderMade::Failed;
}

}  // namespace qm
