#pragma once
// The world of a window test that clicks and draws: the globals reset, sound
// effects off, this recording device bound with a blank system sheet, and the
// mouse resting at (0, 0). The globals are reset again when the rig goes.
#include "support/RecordingGraphicsDevice.h"

namespace qm::test {

class WindowInputRig {
public:
    WindowInputRig();
    ~WindowInputRig();
    WindowInputRig(const WindowInputRig&) = delete;
    WindowInputRig& operator=(const WindowInputRig&) = delete;

    RecordingGraphicsDevice device;
};

// Rests the pointer at (x, y) with `movement` (the wheel's) this frame.
void PlaceMouse(int x, int y, int movement = 0);

}  // namespace qm::test
