#include "field/objects/HoverLabel.h"

#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/PlaneWindow.h"

namespace qm {

namespace {

constexpr int kLabelFont = 0;
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// The window's frames: the label shows while it opens and is open (below 8),
// in white until it is fully open (6).
constexpr int kShownFrames = 8;
constexpr int kWhiteFrames = 6;

}  // namespace

void DrawHoverText(const CPlaneWindow& window, const char* text, int left, int above) {
    if (window.active == 0 || window.frame >= kShownFrames || g_Input == nullptr) return;
    const int x = g_Input->mouseX - left;
    const int y = g_Input->mouseY - above;
    if (x < 0 || y < 0 || x >= kScreenWidth || y >= kScreenHeight) return;
    const Colour colour = window.frame < kWhiteFrames ? 0xffffffff : 0xff000000;
    DrawString(kLabelFont, x, y, -1, -1, text, TextFormat::Left, colour);
}

int HoverTextLineHeight(const char* text) {
    int width = 0, height = 0;
    MeasureString(kLabelFont, text, width, height);
    return height;
}

}  // namespace qm
