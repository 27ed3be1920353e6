#include "menus/export/SaveHtmlMenu.h"

#include <string>

#include "export/AdventureDataExporter.h"
#include "menus/kit/QuestionListMenu.h"
#include "platform/Log.h"
#include "sound/SoundIds.h"

namespace qm {

namespace {

constexpr int kFont = 0;
constexpr int kSaveHtmlLineSpacing = 8;
constexpr std::int32_t kSaveHtmlYesRow = 0;
constexpr int kMaxDots = 4;

}  // namespace

CSaveHTMLMenu::CSaveHTMLMenu() {
    message_.Setup(kWindowX, kWindowY, kWindowWidth, kWindowHeight);
    OpenYesNoList(list_, kWindowX, kListY, kWindowWidth);
}

// Leaving mid-export (the game returning to the title, say) stops between
// steps: what was written stays, the file being written is finished on the
// export's thread without this frame waiting for it, nothing else is written.
CSaveHTMLMenu::~CSaveHTMLMenu() = default;

bool CSaveHTMLMenu::StepExport() { return exporter_->Step(); }

bool CSaveHTMLMenu::Update() {
    const bool focus = CMenuData::Update();
    list_.HandleInput(focus, true, false, false);
    message_.Update();
    if (!focus || state > 0) return false;
    if (exporter_ != nullptr) {
        // While exporting, cancel is not read: the export ends by itself.
        if (StepExport()) {
            FinishExport();
        } else {
            ++frames_;
        }
        return true;
    }
    if (CloseOnCancel(*this)) return true;
    const std::int32_t row = list_.GetDecidedRow(true);
    if (row < 0) return true;
    if (row == kSaveHtmlYesRow) {
        PlayMenuSound(kSoundDecide);
        list_.Close();
        StartExport();
    } else {
        PlayMenuSound(kSoundCancel);
        Close();
    }
    return true;
}

// The snapshot is taken now, on the main thread: the game may change its
// record while the pages are written, and the pages never see it.
void CSaveHTMLMenu::StartExport() {
    exporter_ = std::make_unique<CAdventureDataExporter>(TakeExportSnapshot());
    frames_ = 0;
}

// Once the last file is on the disk: success only when every file was
// written; each one that was not is already named in the log.
void CSaveHTMLMenu::FinishExport() {
    const bool allWritten = exporter_->AllWritten();
    if (!allWritten) {
        Log(LogLevel::Warning, "the adventure record was exported with %zu files missing",
            exporter_->Files().failed.size());
    }
    exporter_.reset();
    PlayMenuSound(allWritten ? kSoundDone : kSoundRefused);
    Close();
}

void CSaveHTMLMenu::Draw() {
    message_.Draw(0);
    if (frames_ == 0) {
        DrawWindowTextLines(message_, kFont, "ＨＴＭＬに出力しますか？", 0, 0, 0, kSaveHtmlLineSpacing);
    } else {
        DrawWindowTextLines(message_, kFont, "出力中です", 0, 0, 0, kSaveHtmlLineSpacing);
        const int dots = (frames_ / kDotFrames) % kMaxDots + 1;
        for (int i = 0; i < dots; ++i) DrawWindowTextLines(message_, kFont, ".", kDotX + kDotStep * i, 0, 0, kSaveHtmlLineSpacing);
    }
    list_.Draw(0);
}

void CSaveHTMLMenu::Close() {
    list_.Close();
    message_.Close();
    CMenuData::Close();
}

}  // namespace qm
