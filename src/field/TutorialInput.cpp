#include "field/TutorialInput.h"

#include <algorithm>

#include "platform/Drawing.h"
#include "platform/SharedTextures.h"

namespace qm {

namespace {

bool IsButton(std::int32_t button) { return button >= 0 && button < kButtonCount; }

constexpr std::int32_t kScreenMiddleX = 512;
constexpr std::int32_t kScreenMiddleY = 384;
constexpr std::int32_t kTakeOverGlideFrames = 24;

}  // namespace

void CTutorialInput::Update() {
    const std::int32_t oldX = mouseX;
    const std::int32_t oldY = mouseY;
    ++frame;
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = held[i] ? 1 : 0;
    if (framesLeft > 0) {
        mouseX += (targetX - mouseX) / framesLeft;
        mouseY += (targetY - mouseY) / framesLeft;
        --framesLeft;
    }
    UpdateMouseMove(oldX, oldY);
}

void CTutorialInput::DrawCursor() {
    CInput::DrawCursor();
    if ((frame / 16) % 2 != 0) DrawTextureRect(g_SystemTexture, 0, 128, 40, 32, 16, mouseX + 16, mouseY + 16, 32, 16);
}

void CTutorialInput::Reset() {
    frame = 0;
    mouseX = g_GlobalInput.mouseX;
    mouseY = g_GlobalInput.mouseY;
    // Taking the controls, the lesson's cursor glides from the player's point
    // to the middle of the screen, where the lesson's pointing starts.
    targetX = kScreenMiddleX;
    targetY = kScreenMiddleY;
    framesLeft = kTakeOverGlideFrames;
    held.fill(false);
    buttons.fill(0);
}

void CTutorialInput::Press(std::int32_t button) {
    if (IsButton(button)) buttons[static_cast<std::size_t>(button)] = 1;
}

void CTutorialInput::Hold(std::int32_t button, bool down) {
    if (IsButton(button)) held[static_cast<std::size_t>(button)] = down;
}

void CTutorialInput::GlideTo(std::int32_t x, std::int32_t y, std::int32_t frames) {
    // The real pointer never leaves the screen, and neither does this one: a
    // script's far target is held at the edge like the player's.
    targetX = std::clamp(x, 0, kCursorRight);
    targetY = std::clamp(y, 0, kCursorBottom);
    framesLeft = frames;
}

}  // namespace qm
