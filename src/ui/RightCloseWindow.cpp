/*
 * Places a 160 x 40 hint at another window's lower right corner and draws its text only in the
 * shown part of the blink.
 */
#include "ui/RightCloseWindow.h"

#include "platform/Text.h"

namespace qm {

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 40;
constexpr int kLeftOfOtherRight = 100;
constexpr int kAboveOtherBottom = 10;

}  // namespace

void CRightCloseWindow::PlaceBelowRight(const CPlaneWindow& other) {
    // Beside a 270 x 400 window at (100, 50) this gives (270, 440), an overlap of 100 x 10 pixels.
    const std::int32_t atX = static_cast<std::int32_t>(other.x) + other.width - kLeftOfOtherRight;
    const std::int32_t atY = static_cast<std::int32_t>(other.y) + other.height - kAboveOtherBottom;
    Setup(atX, atY, kWidth, kHeight);
    counter = 0;
}

void CRightCloseWindow::Update() {
    CPlaneWindow::Update();
    ++counter;
}

void CRightCloseWindow::Draw(Colour drawColour) {
    if (active == 0) return;
    CPlaneWindow::Draw(drawColour);
    // From 12 pixels below the window's top, in the box the interior leaves.
    if (TextShown()) DrawWindowText(*this, 0, "右クリックで閉じる", 0, -4, 0, TextFormat::Left);
}

}  // namespace qm
