/*
 * Runs the party panels: Update shifts the last hover into wasHovered and clears it, CheckClick
 * sets it again from the mouse, and Draw paints the highlight from it, so a frame needs them in
 * that order.
 */
#include "ui/CharaDataWindowMenu.h"

#include <string>

#include "platform/Input.h"
#include "platform/Text.h"
#include "sound/SoundIds.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"

namespace qm {

std::array<CCharaDataWindowMenu, 5> g_PartyTabPanels;

void ResetPartyTabPanels() { g_PartyTabPanels = {}; }

void CCharaDataWindowMenu::Open(std::int32_t partySlot, std::int32_t atX, std::int32_t atY, bool memberPresent) {
    Setup(atX, atY, kWidth, kHeight);
    slot = partySlot;
    hasMember = memberPresent ? 1 : 0;
}

bool CCharaDataWindowMenu::CheckClick() {
    if (hasMember == 0) return false;
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    if (!g_Input->IsMouseInRect(left, left + width, top, top + height)) return false;
    // Sounds only on entry: a pointer that stays inside had hovered set last frame, which Update
    // moved to wasHovered.
    if (wasHovered == 0) PlayMenuSound(kSoundHover);
    hovered = 1;
    return g_Input->buttons[Button::Decide] == 1;
}

void CCharaDataWindowMenu::Update() {
    wasHovered = hovered;
    hovered = 0;
    CPlaneWindow::Update();
}

void CCharaDataWindowMenu::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    if (hovered != 0) FillWindowRect(*this, 0, 40, width, height, kHoverBoxColour);
    if (hasMember == 0) {
        DrawWindowText(*this, kRowFont, "- - - empty - - -", 64, 0, 0, TextFormat::Left);
        return;
    }
    // Slots count from 0, so slot 0 is labelled 1.
    DrawWindowBitmapText(*this, std::to_string(slot + 1).c_str(), -4, -4);
}

}  // namespace qm
