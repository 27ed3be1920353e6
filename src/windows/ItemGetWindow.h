#pragma once
// The notice of an item just obtained: it slides in from the left edge,
// stays for 200 frames and slides out again.
#include <cstdint>

#include "ui/PlaneWindow.h"

namespace qm {

class CItemGetWindow : public CPlaneWindow {
public:
    static constexpr std::int32_t kWidth = 260;
    static constexpr std::int32_t kHeight = 50;

    // Shows the item with its row word at height y, from the start of the slide.
    void Start(std::int32_t itemId, std::uint32_t data, std::int32_t atY);
    void Update() override;
    void Draw(Colour colour) override;

    bool Running() const { return timer >= 0; }

    std::int32_t item = -1;
    std::uint32_t itemData = 0;
    std::int32_t timer = -1;  // frames since the start; -1 idle
};

}  // namespace qm
