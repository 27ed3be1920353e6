#pragma once
// Two drawing resources the battle units share: the weapon sheet they swing
// weapons from, and a cache of action and use-item names rendered once into a
// texture of 32 cells, handed out round robin, so that no unit draws text
// every frame.
#include <cstdint>
#include <map>

#include "platform/TextureCache.h"

namespace qm {

class CNameLabelCache {
public:
    static constexpr std::int32_t kCellCount = 32;
    static constexpr std::int32_t kCellWidth = 128;
    static constexpr std::int32_t kCellHeight = 16;
    static constexpr std::int32_t kLabelHeight = 15;
    static constexpr std::int32_t kTextureSide = 256;
    // Use items are keyed above every action number.
    static constexpr std::int32_t kUseItemKeyBase = 572;

    struct Entry {
        std::int32_t cell = 0;
        std::int32_t width = 0;  // of the rendered text, in pixels
    };
    struct CellRect {
        std::int32_t x, y;
    };

    CNameLabelCache() = default;
    ~CNameLabelCache();
    CNameLabelCache(const CNameLabelCache&) = delete;
    CNameLabelCache& operator=(const CNameLabelCache&) = delete;

    // Makes the label texture (once) and starts handing out cells at 0.
    // Without a texture no label is rendered; each still takes its cell.
    void Setup();
    // The label of a use item when `useItemIndex` is above 0, else of the
    // action: cached, or rendered into the next cell, evicting its holder.
    Entry GetLabel(std::int32_t action, std::int32_t useItemIndex);
    // Renders every cached label again into its own cell (after the device
    // lost the texture's contents).
    void RedrawAll();
    // Cell n: two columns of 16.
    static CellRect CellOf(std::int32_t cell) {
        return {cell / 16 * kCellWidth, cell % 16 * kCellHeight};
    }

    TextureSlot texture = nullptr;
    std::int32_t nextCell = 0;
    std::map<std::int32_t, Entry> labels;

private:
    void RenderLabel(std::int32_t key, Entry& entry);
};

extern CNameLabelCache g_NameLabelCache;
extern TextureSlot g_WeaponSheet;

// Forgets every label and gives back the label texture and the weapon sheet
// (program end, and the tests' fresh start).
void ResetUnitDrawingResources();

}  // namespace qm
