#include "ui/HelpWindow.h"

#include <algorithm>

#include "platform/Text.h"
#include "ui/Element.h"
#include "ui/HelpCategories.h"

namespace qm {

namespace {

constexpr char kDetailLinkText[] = ">>詳細　";
constexpr int kDetailLinkFont = 2;
constexpr int kDetailLinkInset = 90;  // from the window's right edge
constexpr int kDetailLinkY = 8;
constexpr int kTitleY = -8;
constexpr int kTitleMaxWidth = 360;
constexpr int kTitleWidthMargin = 100;
// The title row is drawn in the lists' default colour: a plain row's text in
// the font's own colour, readable on the pale body, where white was not; an
// item keeps its name colour and shows its icon as it is.
constexpr Colour kTitleColour = 0;

}  // namespace

void CHelpWindow::OpenAtSize(std::int32_t atX, std::int32_t atY, std::int32_t w, std::int32_t h, bool hasDetail,
                             bool withDetailText) {
    Setup(atX, atY, w, h, 0);
    hasDetailLink = hasDetail ? 1 : 0;
    if (hasDetail && withDetailText) {
        HelpPen pen{w - kDetailLinkInset, kDetailLinkY};
        detailLink.Place(kDetailLinkText, kDetailLinkFont, 0xff000000, code, 0, pen);
    }
}

void CHelpWindow::OpenAt(std::int32_t atX, std::int32_t atY, bool hasDetail, bool withDetailText) {
    const Size size = GetDefaultSize();
    OpenAtSize(atX, atY, size.width, size.height, hasDetail, withDetailText);
}

void CHelpWindow::OpenCentered(bool hasDetail, bool withDetailText) {
    const Size size = GetDefaultSize();
    OpenAtSize((1024 - size.width) / 2, (768 - size.height) / 2, size.width, size.height, hasDetail,
               withDetailText);
}

void CHelpWindow::SetEntry(std::int32_t entryCode, std::int32_t value) {
    code = entryCode;
    param = value;
    detailLink.linkCode = entryCode;
    detailLink.linkSub = value;
    const Point origin = GetTextOrigin();
    text.SetEntry(origin.x, origin.y, entryCode, value, hasDetailLink != 0);
}

void CHelpWindow::UpdateLinks(bool linksActive) {
    if (active == 0) return;
    CPlaneWindow::Update();
    text.Update(*this, linksActive);
    if (hasDetailLink != 0 && HasDetailLink()) detailLink.UpdateHover(x, y, nullptr, linksActive);
}

void CHelpWindow::Draw(Colour frameColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(frameColour);
    text.Draw(*this);
    if (HasTitle()) {
        const int titleWidth = std::min(width - kTitleWidthMargin, kTitleMaxWidth);
        GetHelpRecord(text.code).Draw(*this, 0, kTitleY, titleWidth, static_cast<std::uint32_t>(param), kTitleColour);
    }
    if (hasDetailLink != 0 && HasDetailLink()) detailLink.Draw(*this);
}

CPlaneWindow::Size CStretchHelpWindow::GetDefaultSize() const {
    return {std::max(text.maxWidth + 32, 350), text.height + 48};
}

}  // namespace qm
