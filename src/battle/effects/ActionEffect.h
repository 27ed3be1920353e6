#pragma once
// A short-lived picture an action shows on the map: a slash, a burst, a shot,
// a tinted box. The owning action updates it once a frame and deletes it when
// Update answers false; effects change nothing in the game.
#include <cstdint>

namespace qm {

class CActionEffect {
public:
    CActionEffect() = default;
    virtual ~CActionEffect() = default;
    CActionEffect(const CActionEffect&) = delete;
    CActionEffect& operator=(const CActionEffect&) = delete;

    // One frame: false once a set life has run out.
    virtual bool Update();
    // (cameraX, cameraY) is the view's top-left corner in map pixels.
    virtual void Draw(double cameraX, double cameraY, double zoom) = 0;
    // Invisible at once; gone after the next update.
    virtual void Finish() { life = 0; }
    virtual void SetPosition(double newX, double newY) {
        x = newX;
        y = newY;
    }
    virtual void GetPosition(double& outX, double& outY) const {
        outX = x;
        outY = y;
    }

    std::int32_t frame = 0;
    std::int32_t life = -1;  // negative: runs until finished
    double x = 0.0;          // map pixels, the picture's centre
    double y = 0.0;
};

}  // namespace qm
