#include "field/map/TileLayerCache.h"

#include <utility>

#include "platform/Framework.h"
#include "platform/Log.h"

namespace qm {

namespace {

constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 768;
// Both layers of a view at zoom 1.0: 34 x 26 cells each.
constexpr std::size_t kReservedCells = 2 * 34 * 26;

}  // namespace

CTileLayerCache::CTileLayerCache() {
    next_.cells.reserve(kReservedCells);
    last_.cells.reserve(kReservedCells);
}

CTileLayerView& CTileLayerCache::StartView() {
    next_.cells.clear();
    return next_;
}

CTileLayerCache::Use CTileLayerCache::Decide() {
    ForgetStalePicture();
    if (!enabled || unavailable_) return Use::Direct;
    if (next_ == last_) return valid_ ? Use::Reuse : Use::Render;
    // A view that moved is drawn tile by tile: a scrolling view would make
    // pictures that serve no second frame. One that stood still while some
    // chips changed (an animation step, a tile set by a script) will most
    // likely stand for the frames after it, so its picture is made at once.
    const bool stoodStill = valid_ && next_.SameFrameAs(last_);
    std::swap(next_, last_);
    valid_ = false;
    // Made with the first view, so that the frame where a view first stands
    // still allocates nothing.
    Picture();
    return stoodStill ? Use::Render : Use::Direct;
}

void CTileLayerCache::MarkReady(bool ready) {
    valid_ = ready;
    if (ready) return;
    unavailable_ = true;
    Log(LogLevel::Warning, "map: the device keeps no picture of the tile layers; they are drawn tile by tile");
}

TextureSlot& CTileLayerCache::Picture() {
    ForgetStalePicture();
    if (picture_ == nullptr && CreateRenderTexture(picture_, kPictureWidth, kPictureHeight)) {
        pictureGeneration_ = TextureCacheGeneration();
        pictureDevice_ = g_Framework.device;
    }
    return picture_;
}

void CTileLayerCache::Release() {
    ForgetStalePicture();
    ReleaseTexture(picture_, nullptr);
    last_.cells.clear();
    last_.device = nullptr;
    valid_ = false;
    unavailable_ = false;
}

void CTileLayerCache::ForgetStalePicture() {
    if (picture_ == nullptr) return;
    if (pictureGeneration_ == TextureCacheGeneration() && pictureDevice_ == g_Framework.device) return;
    picture_ = nullptr;
    valid_ = false;
}

}  // namespace qm
