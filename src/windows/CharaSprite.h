#pragma once
// A job's figure as the panels and comparison windows show it: the first cell
// of the job's character sheet, drawn in a window at a zoom. The sheet is
// shared through the texture cache; a holder keeps one reference.
#include <cstdint>

#include "platform/TextureCache.h"

namespace qm {

class CPlaneWindow;
struct JobPicture;

class CCharaSprite {
public:
    CCharaSprite() = default;
    ~CCharaSprite();
    CCharaSprite(const CCharaSprite&) = delete;
    CCharaSprite& operator=(const CCharaSprite&) = delete;
    CCharaSprite(CCharaSprite&& other) noexcept;
    CCharaSprite& operator=(CCharaSprite&& other) noexcept;

    // Loads the job's sheet ("character\%03d"); a missing sheet leaves it empty.
    void Load(const JobPicture& picture);
    void Clear();
    bool IsLoaded() const { return texture_ != nullptr && cellSize_ > 0; }
    std::int32_t CellSize() const { return cellSize_; }

    // The cell centred on the interior point (x, y), `zoom` times its size.
    void Draw(const CPlaneWindow& window, int x, int y, int zoom, std::uint32_t colour) const;

private:
    TextureSlot texture_ = nullptr;
    std::int32_t originX_ = 0;
    std::int32_t cellSize_ = 0;
};

}  // namespace qm
