#pragma once
// The title screen: the logo and three choices that slide and fade in, chosen
// with the mouse: a new game, continuing a saved one, or the tutorial.
#include <array>
#include <cstdint>

#include "game/modes/Mode.h"

namespace qm {

struct CTitleMenuItem {
    const char* text;
    std::int32_t x, y;        // resting position
    std::int32_t pictureRow;  // y of the item's 320 x 64 picture in the sheet
    bool hovered = false;
};

class CTitleMode final : public CMode {
public:
    CTitleMode();
    void Update() override;
    void Draw() override;

    const std::array<CTitleMenuItem, 3>& Items() const { return items_; }

private:
    // The item's x while it slides in over the first 32 frames.
    int SlidX(const CTitleMenuItem& item) const;
    // Updates the hover state; true when the item is clicked in this frame.
    bool Hit(CTitleMenuItem& item) const;
    void DrawItem(const CTitleMenuItem& item, int alpha) const;

    CModePicture sheet_{"otherimg\\op_demo"};
    std::array<CTitleMenuItem, 3> items_;
    std::int32_t counter_ = 0;
};

}  // namespace qm
