#pragma once
// The adventure-record export run into a fresh game folder, with the pages it
// wrote read back: for tests of what a page says.
#include <memory>
#include <string>

#include "export/AdventureDataExporter.h"
#include "support/TempGameFolder.h"

namespace qm::test {

class ExportPageRig {
public:
    // An exporter of a snapshot of `record`, its folder made (the first step).
    explicit ExportPageRig(const CGameRecord& record);

    CAdventureDataExporter& Exporter() { return *exporter_; }
    // The bytes of a file of the folder ("record.html"); empty when missing.
    std::string Read(const char* name) const;
    // What a page holds between its head and its end; the whole file, which
    // a test then sees, when either is missing.
    std::string Body(const char* name) const;

private:
    TempGameFolder folder_;
    std::unique_ptr<CAdventureDataExporter> exporter_;
};

}  // namespace qm::test
