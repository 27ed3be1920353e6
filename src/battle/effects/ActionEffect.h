#pragma once
// A short-lived picture an action shows on the map: a slash, a burst, a shot,
// a tinted box. The owning action updates it once a frame and deletes it when
// Update answers false; effects change nothing in the game.
#include <cstdint>
#include <numbers>

#include "platform/TextureCache.h"

namespace qm {

class CAction;

// The half turn the effects and actions measure their angles by.
inline constexpr double kPi = std::numbers::pi;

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

private:
    friend class CAction;
    // The number the owning action gave it when it kept a reference to it
    // (0: none), so the action can tell its live references in one pass.
    std::uint64_t refSerial_ = 0;
};

// A picture effect: one effect image from the texture cache, drawn in a colour
// and blend. The effect holds one use of the texture and gives it back when it goes.
class CTextureEffect : public CActionEffect {
public:
    CTextureEffect() = default;
    ~CTextureEffect() override;

    TextureSlot texture = nullptr;
    Colour colour = 0xffffffff;
    std::int32_t flip = 0;
    std::int32_t cellWidth = 0;
    std::int32_t cellHeight = 0;
    std::int32_t blend = 0;

protected:
    // Picture effects draw only while running; a finished one is invisible.
    bool Running() const { return life < 0; }
    // Effect image `image` with its cell, place, drawing state and colour.
    void SetPicture(std::int32_t image, std::int32_t newFlip, double atX, double atY, std::int32_t width,
                    std::int32_t height, std::int32_t newBlend, Colour newColour);
};

// The colour the effect images are painted with where they show nothing.
inline constexpr Colour kBattleEffectColourKey = 0xff008080;

// Points the slot at effect image `number` ("battleeffect\NNN" under the data
// folder). Each number keeps its cache handle, so a spawn formats no name and
// searches no names; a handle that the cache has reused or lost is looked up
// again. False, with the slot empty, when the picture is missing (the effect
// then draws nothing); a missing picture is not looked for again until the
// texture cache is rebuilt or the handles are forgotten.
bool LoadBattleEffectImage(std::int32_t number, TextureSlot& slot);
// Drops every kept handle (tests, a new game folder).
void ForgetBattleEffectImages();
// How often a load went to the texture cache by name since start (benchmarks).
std::int64_t BattleEffectImageNameLookups();

}  // namespace qm
