#include "windows/StatusHelpWindow.h"

#include <algorithm>

#include "game/catalogue/StatusData.h"
#include "ui/HelpCategories.h"
#include "ui/RowText.h"

namespace qm {

namespace {

// The help window's own title row stands for "no entry" at this value.
constexpr std::int32_t kStatusTitleValue = -256;
constexpr HelpPen kKindLinePen{0, 40};
constexpr std::uint32_t kKindBits = 0xf;
// A duration this long (or none at all) means the status lasts until removed.
constexpr std::int32_t kEndlessDuration = 9999;

}  // namespace

std::string StatusKindLine(std::int32_t status) {
    if (status < 0 || status >= kStatusCount) return {};
    const CStatusData& record = g_StatusTable[static_cast<std::size_t>(status)];
    std::string line = "★";
    switch (record.statusFlags & kKindBits) {
    case 0: line += "<hb45>悪性"; break;
    case 1: line += "<hb46>良性"; break;
    case 2: line += "<hb47>特殊"; break;
    default: break;
    }
    line += "異常</>";
    if (record.duration != 0 && record.duration < kEndlessDuration)
        line += FormatRowText("　　標準効果時間: %ds", record.duration);
    return line;
}

void CStatusHelpWindow::SetStatus(std::int32_t status) {
    const bool valid = status >= 0 && status < kStatusCount;
    CHelpWindow::SetEntry(valid ? HelpCode(kStatusHelpCategory, status) : -1, kStatusTitleValue);
    subText.Reset(0, 0);
    if (valid) {
        HelpPen pen = kKindLinePen;
        subText.Layout(code, pen, StatusKindLine(status), hasDetailLink != 0, true);
    }
    OpenCentered(true, false);
}

CPlaneWindow::Size CStatusHelpWindow::GetDefaultSize() const {
    return {std::max(text.maxWidth + 32, 350), text.height + 40};
}

}  // namespace qm
