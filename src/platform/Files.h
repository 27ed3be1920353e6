#pragma once
// Files of the game, named as the game names them: relative to the game folder
// (the one holding "data_r" and "save") with backslashes, such as
// "data_r\otherimg\system". Names match case-insensitively, because the data is
// copied from a system that ignores case.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qm {

// "data_r\<name>": every data file of the game is named this way.
std::string MakeDataPath(const char* name);

// The folder the game's relative names start from (the working directory by default).
void SetGameFolder(const std::filesystem::path& folder);
const std::filesystem::path& GameFolder();

// The file-system path of a game name. Each component is matched
// case-insensitively against what exists; components that do not exist keep
// their spelling (so a file can be created there).
std::filesystem::path ResolveGamePath(const char* gameName);

// A file read whole is held to a size: each kind states its own, well above
// the largest real file of the kind, so that a damaged or hostile file (a
// map of 3 GB) is refused instead of filling the memory. This one is for
// a kind that states none.
inline constexpr std::size_t kMaxGameFileBytes = std::size_t{64} << 20;

// The file of a game name as a log line names it: as the file system has it
// (each part that exists in its own case), from the game folder, with
// slashes: "save\02" is "save/02".
std::string ShownGamePath(const char* gameName);

// The whole file, or nothing when it is missing, is not a regular file (a
// folder, say), cannot be read or is larger than `sizeLimit` bytes. Anything
// there that is not a readable file of the size reads as missing, with one
// warning per file. A file that does not exist at all is reported only when
// `missingWhat` (its kind) is given: pictures and sounds are named, while a
// save slot or the global save that does not exist yet is nothing to report.
// Such a file is named once at debug level ("<missingWhat> <name> is
// missing") and counted under its kind for ReportMissingGameFiles.
std::optional<std::vector<std::uint8_t>> ReadGameFile(const char* gameName, const char* missingWhat = nullptr,
                                                      std::size_t sizeLimit = kMaxGameFileBytes);

// Whether anything at all stands at the name (a file, a folder, a FIFO...):
// a read that found nothing there tells "missing" apart from "refused" by it.
bool GameFileExists(const char* gameName);

// The file opened for reading ("rb") under the same rules, or null.
std::FILE* OpenGameFile(const char* gameName, const char* missingWhat = nullptr);

// One line at the default level for each kind that has missing files and has
// not been summed up yet, with the count so far: "23 picture files are
// missing (...)". Start-up calls it once its loading is done, and each frame
// after (a kind first missing later is summed up then); files of a kind found
// missing after its line are named at debug level only.
void ReportMissingGameFiles();

// Forgets every file reported and every count, as at program start.
void ForgetReportedGameFiles();

// Writes the file through a temporary file and a rename, creating missing
// folders, then syncs the folder so the rename itself survives a power cut:
// a crash mid-write leaves the old file whole. False on failure.
bool WriteGameFile(const char* gameName, std::span<const std::uint8_t> bytes);

// The same write at a file-system path (a picture named on a command line),
// into a folder that must exist. A file or link standing at the path is
// replaced, never written through. False, logged, on failure.
bool WriteFileReplacing(const std::filesystem::path& target, std::span<const std::uint8_t> bytes);

// Makes the folder of a game name (and the folders above it) unless it is
// there: whether it was made now, was there already, or could not be made
// (a file of that name, no permission).
enum class GameFolderMade { Created, Existed, Failed };
GameFolderMade MakeGameFolder(const char* gameName);

}  // namespace qm
