/*
 * Shows a member's figures before and after a change, using one table with two columns.
 * ShowCharacter fills the first column from the member and restarts the preview from it;
 * SetCharacter refills only the second, so the first stays fixed while the owner tries changes.
 * The page number picks both the rows drawn and the help targets checked.
 */
#include "windows/CharaDataWindowCompare.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"
#include "ui/RowText.h"
#include "windows/InteriorTargets.h"

namespace qm {

namespace {

constexpr std::int32_t kRowsWidth = 250;
constexpr std::int32_t kBandHeight = 34;       // the page band at the window's foot
// The band's 34 plus the 16 between the window's top and the interior origin, so the highlight
// starts where the mouse area does.
constexpr std::int32_t kBandHighlightTop = 50;  // from the window's height, in the interior
constexpr std::int32_t kPageLabelTop = 46;

}  // namespace

CCharaDataWindowCompare::CCharaDataWindowCompare() : preview(std::make_unique<CPlayerCharacter>()) {
    table.InitStatRows(0, 0, kRowsWidth, 0, 0, kRowsWidth, 0, 0, kRowsWidth);
    table.layoutKeep = 0;
}

void CCharaDataWindowCompare::Open(std::int32_t atX, std::int32_t atY, const CPlayerCharacter& shown,
                                   std::int32_t startPage) {
    // WindowHeight is virtual, so the short form opens 250 high through this same code.
    Setup(atX, atY, kWidth, WindowHeight());
    page = startPage >= 0 && startPage < kPageCount ? startPage : 0;
    bandHovered = 0;
    ShowCharacter(shown);
}

void CCharaDataWindowCompare::ShowCharacter(const CPlayerCharacter& shown) {
    character = &shown;
    table.FillColumn(shown, true);
    SetCharacter(shown);
}

void CCharaDataWindowCompare::SetCharacter(const CPlayerCharacter& changed) {
    // An owner that edited the preview in place passes it back here; only the column then needs
    // refilling.
    if (&changed != preview.get()) *preview = changed;
    table.FillColumn(*preview, false);
}

void CCharaDataWindowCompare::UpdateInput(bool inputAllowed) {
    CPlaneWindow::Update();
    const int left = static_cast<int>(x), bottom = static_cast<int>(y) + height;
    // With the window's top at 100 and a height of 400, the band covers screen rows 466 to 500.
    if (inputAllowed && g_Input->IsMouseInRect(left, left + width, bottom - kBandHeight, bottom)) {
        // Sounds on entry only; leaving the band or losing input clears the flag, so the next
        // entry sounds again.
        if (bandHovered == 0) PlayMenuSound(kSoundHover);
        bandHovered = 1;
        if (g_Input->buttons[Button::Decide] == 1) {
            page = (page + 1) % kPageCount;
            PlayMenuSound(kSoundDecide);
        }
    } else {
        bandHovered = 0;
    }
    switch (page) {
    case 0: table.UpdateStatHelp(*this, inputAllowed); break;
    case 1: table.UpdateAttributeHelp(*this, inputAllowed); break;
    default: table.UpdateStateHelp(*this, inputAllowed); break;
    }
}

void CCharaDataWindowCompare::Draw(Colour frameColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(frameColour);
    switch (page) {
    case 0: table.DrawStatRows(*this); break;
    case 1: table.DrawAttributeRows(*this); break;
    default: table.DrawStateRows(*this, kStatusRowLimit); break;
    }
    // Width and height overrun the interior on purpose of filling it to the edges; the window
    // routine clips the rest.
    if (bandHovered != 0)
        FillWindowRect(*this, 0, height - kBandHighlightTop, width, height, kHoverBoxColour);
    // Centred across the interior, which runs from -8 to width - 24.
    DrawWindowText(*this, kRowFont, FormatRowText("Page %d / 3", page + 1).c_str(), -8, height - kPageLabelTop,
                   kRowTextColour, TextFormat::Centre);
}

// The base constructor has already laid the rows out, so these positions and flags override its
// layout.
CCharaDataWindowCompareMin::CCharaDataWindowCompareMin() {
    using namespace StatRowIndex;
    table.rows[kStrength].y = 60;
    table.rows[kMagic].y = 82;
    table.rows[kSpeed].y = 104;
    table.rows[kMovement].y = 140;
    table.rows[kUnused].y = 162;
    for (int hidden : {kAttackRate, kDefence, kRange, kAccuracy, kEvasion, kCritical})
        table.rows[static_cast<std::size_t>(hidden)].shown = 0;
    table.showBoosts = 0;
}

}  // namespace qm
