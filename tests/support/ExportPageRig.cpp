/*
 * Runs an export far enough for its files to be written, then hands the text back to a test. The
 * constructor snapshots the record and takes one step; Read waits for the writer before opening a
 * file, and Body trims what Read returned.
 */
#include "support/ExportPageRig.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Cp932.h"

namespace qm::test {

namespace {

constexpr char kPageHeadEnd[] = "</head><body>";
constexpr char kPageEnd[] = "\n</body></html>";

}  // namespace

ExportPageRig::ExportPageRig(const CGameRecord& record)
    : exporter_(std::make_unique<CAdventureDataExporter>(TakeExportSnapshot(record))) {
    exporter_->Step();
}

std::string ExportPageRig::Read(const char* name) const {
    exporter_->AwaitFiles();  // the pages reach the disk on the writer's thread
    std::ifstream file(folder_.Path() / Cp932ToUtf8(kExportFolderName) / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string ExportPageRig::Body(const char* name) const {
    const std::string text = Read(name);
    const std::size_t head = text.find(kPageHeadEnd);
    const std::string end = kPageEnd;
    // Both markers must be present, the end one as the very last bytes; the size test keeps the
    // subtraction from wrapping below zero.
    if (head == std::string::npos || text.size() < end.size() || text.compare(text.size() - end.size(), end.size(), end) != 0)
        return text;
    // sizeof counts the terminating null, so 14 - 1 skips the 13 characters of the marker.
    const std::size_t start = head + sizeof kPageHeadEnd - 1;
    return text.substr(start, text.size() - end.size() - start);
}

}  // namespace qm::test
