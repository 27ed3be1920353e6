#pragma once
// The small hint under the corner of a pop-up that says the right button
// closes it; its text blinks, 45 frames shown and 15 hidden.
#include <cstdint>

#include "ui/PlaneWindow.h"

namespace qm {

class CRightCloseWindow : public CPlaneWindow {
public:
    static constexpr std::int32_t kBlinkPeriod = 60;
    static constexpr std::int32_t kBlinkShown = 45;

    // Opens the hint overlapping the lower right corner of `other`.
    void PlaceBelowRight(const CPlaneWindow& other);
    void Update() override;
    void Draw(Colour colour) override;

    bool TextShown() const { return counter % kBlinkPeriod < kBlinkShown; }

    std::int32_t counter = 0;  // frames since it was placed
};

}  // namespace qm
