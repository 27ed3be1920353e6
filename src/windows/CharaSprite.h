#pragma once
// A job's or an enemy kind's figure as the panels and comparison windows show
// it: the first cell of its character sheet, drawn in a window at a zoom. A
// magnified figure reads its sheet's smaller cell and draws it at its full
// size. The sheet is shared through the texture cache; a holder keeps one
// reference.
#include <cstdint>

#include "game/catalogue/JobData.h"
#include "platform/TextureCache.h"

namespace qm {

class CPlaneWindow;

class CCharaSprite {
public:
    CCharaSprite() = default;
    ~CCharaSprite();
    CCharaSprite(const CCharaSprite&) = delete;
    CCharaSprite& operator=(const CCharaSprite&) = delete;
    CCharaSprite(CCharaSprite&& other) noexcept;
    CCharaSprite& operator=(CCharaSprite&& other) noexcept;

    // Loads the figure's sheet ("character\%03d"); a missing sheet leaves it empty.
    void Load(const JobPicture& picture);
    void Clear();
    bool IsLoaded() const { return texture_ != nullptr && picture_.SheetCellSize() > 0; }
    // The figure's side on the screen at zoom 1.
    std::int32_t CellSize() const { return picture_.CellSize(); }

    // The figure centred on the interior point (x, y), `zoom` times its size.
    void Draw(const CPlaneWindow& window, int x, int y, int zoom, std::uint32_t colour) const;
    // The figure centred on (x, y), `side` pixels wide and high.
    void DrawSized(const CPlaneWindow& window, int x, int y, int side, std::uint32_t colour) const;

private:
    TextureSlot texture_ = nullptr;
    JobPicture picture_{};
};

}  // namespace qm
