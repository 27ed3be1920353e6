#include "windows/CharaSprite.h"

#include <cstdio>
#include <utility>

#include "game/catalogue/JobData.h"
#include "platform/Files.h"
#include "ui/PlaneWindow.h"

namespace qm {

CCharaSprite::~CCharaSprite() { Clear(); }

CCharaSprite::CCharaSprite(CCharaSprite&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), originX_(other.originX_), cellSize_(other.cellSize_) {}

CCharaSprite& CCharaSprite::operator=(CCharaSprite&& other) noexcept {
    if (this != &other) {
        Clear();
        texture_ = std::exchange(other.texture_, nullptr);
        originX_ = other.originX_;
        cellSize_ = other.cellSize_;
    }
    return *this;
}

void CCharaSprite::Load(const JobPicture& picture) {
    Clear();
    char name[32];
    std::snprintf(name, sizeof name, "character\\%03d", picture.number);
    LoadTexture(MakeDataPath(name).c_str(), texture_, kPictureColourKey);
    originX_ = picture.originX;
    cellSize_ = picture.CellSize();
}

void CCharaSprite::Clear() {
    if (texture_ != nullptr) ReleaseTexture(texture_, nullptr);
    texture_ = nullptr;
    cellSize_ = 0;
}

void CCharaSprite::Draw(const CPlaneWindow& window, int x, int y, int zoom, std::uint32_t colour) const {
    if (!IsLoaded()) return;
    const int side = cellSize_ * zoom;
    DrawWindowImageStretched(window, texture_, 0, originX_, 0, cellSize_, cellSize_, x - side / 2, y - side / 2,
                             side, side, colour);
}

}  // namespace qm
