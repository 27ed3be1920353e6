#include "platform/Input.h"

#include <algorithm>
#include <ctime>

#include "platform/Drawing.h"
#include "platform/Framework.h"
#include "platform/SharedTextures.h"

namespace qm {

CInput g_GlobalInput;
CInput* g_Input = &g_GlobalInput;

void ResetInput() {
    g_GlobalInput = CInput();
    g_Input = &g_GlobalInput;
}

namespace {

struct ButtonSources {
    int mouse;  // mouse button, or -1
    int key1;   // key codes, 0 = none
    int key2;
};

constexpr std::array<ButtonSources, kButtonCount> kKeyTable{{
    {0, 0x2E, 0}, {1, 0x2C, 0}, {2, 0x2D, 0}, {3, 0, 0},            // C, Z, X
    {-1, 0xCB, 0x1E}, {-1, 0xC8, 0x11}, {-1, 0xCD, 0x20}, {-1, 0xD0, 0x1F},  // arrows, A W D S
    {-1, 0x39, 0}, {-1, 0x01, 0},                                     // Space, Escape
    {-1, 0x02, 0x4F}, {-1, 0x03, 0x50}, {-1, 0x04, 0x51}, {-1, 0x05, 0x4B}, {-1, 0x06, 0x4C},
    {-1, 0x07, 0x4D}, {-1, 0x08, 0x47}, {-1, 0x09, 0x48}, {-1, 0x0A, 0x49}, {-1, 0x0B, 0x52},
    {-1, 0x2A, 0x36}, {-1, 0x1D, 0x9D},                               // Shift, Ctrl
}};

}  // namespace

CInput::CInput() {
    // Objects made in the same second draw the same sequence.
    SeedRandomState(random, static_cast<std::uint32_t>(static_cast<std::uint64_t>(std::time(nullptr))));
}

void CInput::Update() {
    const CFramework& fw = g_Framework;
    for (int i = 0; i < kButtonCount; ++i) {
        const ButtonSources& src = kKeyTable[static_cast<std::size_t>(i)];
        // A button takes the largest of its sources; a missing key counts as 0,
        // so a one-key button never shows its release frame.
        std::int32_t value = src.mouse >= 0 ? fw.mouseCounters[static_cast<std::size_t>(src.mouse)] : -100;
        value = std::max(value, src.key1 != 0 ? fw.keyCounters[static_cast<std::size_t>(src.key1)] : 0);
        value = std::max(value, src.key2 != 0 ? fw.keyCounters[static_cast<std::size_t>(src.key2)] : 0);
        buttons[static_cast<std::size_t>(i)] = value;
    }
    const int oldX = mouseX;
    const int oldY = mouseY;
    mouseX = std::clamp(fw.cursorX, 0, kCursorRight);
    mouseY = std::clamp(fw.cursorY, 0, kCursorBottom);
    UpdateMouseMove(oldX, oldY);
}

void CInput::UpdateMouseMove(int oldX, int oldY) {
    const int dx = mouseX - oldX;
    const int dy = mouseY - oldY;
    const int previous = movement;
    movement = dx * dx + dy * dy;
    if (previous > 0 && movement == 0) movement = -1;
    if (movement < movementThreshold * movementThreshold) {
        restingX = mouseX;
        restingY = mouseY;
    }
}

bool CInput::IsMouseInRect(int x0, int x1, int y0, int y1) const {
    return x0 <= mouseX && mouseX < x1 && y0 <= mouseY && mouseY < y1;
}

void CInput::DrawCursor() {
    DrawTextureRect(g_SystemTexture, 0, 32, 0, 32, 32, mouseX, mouseY, 32, 32);
}

}  // namespace qm
