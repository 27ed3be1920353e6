/*
 * Makes a whole window act as one button, with hover set by HandleClick and read by Draw for the
 * highlight.
 */
#include "ui/ClickWindow.h"

#include "platform/Input.h"
#include "sound/SoundIds.h"
#include "ui/ListWindow.h"
#include "ui/MenuData.h"
#include "ui/RowStyle.h"

namespace qm {

bool CClickWindow::HandleClick(bool enabled) {
    if (active == 0) return false;
    Update();
    if (!enabled || !IsMouseOverWindow(*this)) {
        hover = 0;
        return false;
    }
    // hover still holds the previous frame's state here, so the sound plays on entering, not while
    // the mouse stays.
    if (hover == 0) PlayMenuSound(kSoundHover);
    hover = 1;
    return g_Input->buttons[Button::Decide] == 1;
}

void CClickWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    if (hover != 0) FillWindowRect(*this, -4, -4, width - kWindowInteriorInset, height - kWindowInteriorInset, kHoverBoxColour);
}

}  // namespace qm
