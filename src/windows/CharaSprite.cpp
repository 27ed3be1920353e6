/*
 * Keeps one reference to a character sheet texture and draws a square cell of it centred on a
 * point of a window. Load takes the reference, Clear gives it back, and a move hands it over and
 * leaves null behind, so it is released once. Drawing without a sheet does nothing.
 */
#include "windows/CharaSprite.h"

#include <cstdio>
#include <utility>

#include "game/catalogue/JobData.h"
#include "platform/Files.h"
#include "ui/PlaneWindow.h"

namespace qm {

CCharaSprite::~CCharaSprite() { Clear(); }

CCharaSprite::CCharaSprite(CCharaSprite&& other) noexcept
    : texture_(std::exchange(other.texture_, nullptr)), picture_(other.picture_) {}

CCharaSprite& CCharaSprite::operator=(CCharaSprite&& other) noexcept {
    // Without this test a self-move would release the sheet in Clear and then take back null.
    if (this != &other) {
        Clear();
        texture_ = std::exchange(other.texture_, nullptr);
        picture_ = other.picture_;
    }
    return *this;
}

void CCharaSprite::Load(const JobPicture& picture) {
    Clear();
    char name[32];
    std::snprintf(name, sizeof name, "character\\%03d", picture.number);
    LoadTexture(MakeDataPath(name).c_str(), texture_, kPictureColourKey);
    picture_ = picture;
}

void CCharaSprite::Clear() {
    if (texture_ != nullptr) ReleaseTexture(texture_, nullptr);
    texture_ = nullptr;
    picture_ = {};
}

void CCharaSprite::Draw(const CPlaneWindow& window, int x, int y, int zoom, std::uint32_t colour) const {
    DrawSized(window, x, y, picture_.CellSize() * zoom, colour);
}

void CCharaSprite::DrawSized(const CPlaneWindow& window, int x, int y, int side, std::uint32_t colour) const {
    if (!IsLoaded()) return;
    const int cell = picture_.SheetCellSize();
    // x and y are the centre: a side of 128 starts the image 64 pixels left of and above it.
    DrawWindowImageStretched(window, texture_, 0, picture_.originX, picture_.originY, cell, cell, x - side / 2,
                             y - side / 2, side, side, colour);
}

}  // namespace qm
