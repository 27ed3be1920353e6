/*
 * Shows an item notice that slides in from the left, rests and slides out again. Start sets the
 * item and resets the timer, Update advances it one frame and moves the window, and Draw paints
 * the item's row until the timer turns negative.
 */
#include "windows/ItemGetWindow.h"

#include "game/catalogue/ItemData.h"

namespace qm {

namespace {

constexpr std::int32_t kSlideFrames = 16;
constexpr std::int32_t kHoldEnd = 216;
constexpr std::int32_t kSlideOutEnd = 232;
constexpr std::int32_t kSlideDistance = 260;
constexpr std::int32_t kShownX = -20;

// Where the notice stands `t` frames after its start.
std::int32_t NoticeX(std::int32_t t) {
    // Runs from -280 at frame 0 through -150 at 8 to -20 at 16; the way out is back at -280 by
    // frame 232.
    if (t < kSlideFrames) return t * kSlideDistance / kSlideFrames - 280;
    if (t < kHoldEnd) return kShownX;
    return (kHoldEnd - t) * kSlideDistance / kSlideFrames + kShownX;
}

}  // namespace

void CItemGetWindow::Start(std::int32_t itemId, std::uint32_t data, std::int32_t atY) {
    item = itemId;
    itemData = data;
    timer = 0;
    Setup(NoticeX(0), atY, kWidth, kHeight, kOpenFrame);
}

void CItemGetWindow::Update() {
    CPlaneWindow::Update();
    // A negative timer means the notice is over until Start sets it to 0.
    if (timer < 0) return;
    ++timer;
    if (timer >= kSlideOutEnd) {
        timer = -1;
        return;
    }
    SetPosition(NoticeX(timer), static_cast<std::int32_t>(y));
}

void CItemGetWindow::Draw(Colour drawColour) {
    if (active == 0 || timer < 0) return;
    CPlaneWindow::Draw(drawColour);
    if (CItemData* record = FindItem(item); record != nullptr) record->Draw(*this, 6, -8, 228, itemData, 0);
}

}  // namespace qm
