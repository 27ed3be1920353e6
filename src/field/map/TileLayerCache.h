#pragma once
// The map's tile layers kept as a picture. While the view stands still (the
// same origin, zoom, sheets, chip cells, colour and drawing state) the tile
// layers give the same pixels and depths every frame, so they are drawn once
// into a picture, the way the frame would draw them from its clear, and the
// frame copies that picture (colour and depth) instead of drawing them again.
// Animated chips change cell every 32 frames: that is a new view.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/GraphicsDevice.h"
#include "platform/TextureCache.h"

namespace qm {

// What decides the pixels and depths of the tile layers.
struct CTileLayerView {
    double originX = 0.0;
    double originY = 0.0;
    double zoom = 0.0;
    const IGraphicsDevice* device = nullptr;
    std::uint64_t textureGeneration = 0;
    std::array<TextureId, 17> sheets{};
    Colour clearColour = 0;  // what the frame held before the tiles
    Colour colour = 0;       // the tiles' colour (grey while paused)
    float upperDepth = 0.0f;
    RenderState state;
    // Each chip cell drawn, in draw order: its layer, column, row and chip.
    std::vector<std::uint32_t> cells;

    bool operator==(const CTileLayerView&) const = default;
    // The same but for the chip cells: the view has not moved.
    bool SameFrameAs(const CTileLayerView& other) const {
        return originX == other.originX && originY == other.originY && zoom == other.zoom && device == other.device &&
               textureGeneration == other.textureGeneration && sheets == other.sheets &&
               clearColour == other.clearColour && colour == other.colour && upperDepth == other.upperDepth &&
               state == other.state;
    }
};

// Packs one drawn cell of the view: layer (1 bit), column and row (8 bits
// each), chip number after the animation step (13 bits).
inline std::uint32_t PackTileCell(std::int32_t layer, std::int32_t column, std::int32_t row, std::int32_t chip) {
    return static_cast<std::uint32_t>(layer) << 29 | static_cast<std::uint32_t>(column) << 21 |
           static_cast<std::uint32_t>(row) << 13 | static_cast<std::uint32_t>(chip);
}

class CTileLayerCache {
public:
    // How this frame gets its tile layers.
    enum class Use {
        Direct,  // tile by tile: the view moved since the last frame
        Render,  // the view stood still: make the picture, then copy it
                 // (also when only its chip cells changed: an animation step)
        Reuse,   // the picture holds this view: copy it
    };

    CTileLayerCache();

    // Off, every frame draws its tiles one by one.
    bool enabled = true;

    // The view of this frame, emptied, for the map to fill.
    CTileLayerView& StartView();
    // Compares the view filled since StartView with the last frame's.
    Use Decide();
    // Whether the picture now holds the decided view. When it could not be
    // made or copied, the layers are drawn tile by tile from then on.
    void MarkReady(bool ready);

    // The picture, 1024 x 768 with its depth, made on first need.
    TextureSlot& Picture();

    // Lets the picture go (before the texture cache goes).
    void Release();

private:
    // A picture made before the texture cache was last destroyed, or on
    // another device, points at nothing of this one: forgotten, not released.
    void ForgetStalePicture();

    CTileLayerView next_;
    CTileLayerView last_;
    bool valid_ = false;        // the picture holds last_
    bool unavailable_ = false;  // the device could not make or copy it
    TextureSlot picture_ = nullptr;
    std::uint64_t pictureGeneration_ = 0;
    const IGraphicsDevice* pictureDevice_ = nullptr;
};

}  // namespace qm
