#pragma once
// A window that is itself a button: it lights up under the mouse and answers a click.
#include <cstdint>

#include "ui/PlaneWindow.h"

namespace qm {

class CClickWindow : public CPlaneWindow {
public:
    // One frame (also the window's Update): true when clicked in this frame.
    virtual bool HandleClick(bool enabled);
    void Draw(Colour colour) override;

    std::int32_t hover = 0;
};

}  // namespace qm
