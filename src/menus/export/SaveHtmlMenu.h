#pragma once
// Writing the adventure record as a small web site: a question, then the
// export's pages built a step a frame from a snapshot taken at "はい" and
// written to the disk on the export's own thread, with a progress text whose
// dots move until the last page is on the disk.
#include <cstdint>
#include <memory>

#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/PlaneWindow.h"

namespace qm {

class CAdventureDataExporter;

class CSaveHTMLMenu : public CMenuData {
public:
    static constexpr std::int32_t kWindowX = 392, kWindowY = 268;
    static constexpr std::int32_t kWindowWidth = 240, kWindowHeight = 52;
    // The yes/no list stands under the question, not over it.
    static constexpr std::int32_t kListY = kWindowY + kWindowHeight;
    static constexpr int kDotFrames = 12;  // one more dot every 12 frames, 1 to 4
    static constexpr int kDotX = 80, kDotStep = 8;

    CSaveHTMLMenu();
    ~CSaveHTMLMenu() override;

    bool Update() override;
    void Draw() override;
    void Close() override;

    bool Exporting() const { return exporter_ != nullptr; }
    // Frames spent exporting (0 while the question shows).
    std::int32_t ExportFrames() const { return frames_; }

protected:
    // Runs the export's next step; true once it is done.
    virtual bool StepExport();

private:
    void StartExport();
    void FinishExport();

    CListWindow list_;
    CPlaneWindow message_;
    std::int32_t frames_ = 0;
    std::unique_ptr<CAdventureDataExporter> exporter_;
};

}  // namespace qm
