/*
 * Keeps action and use-item names ready drawn in one shared texture and loads the weapon sheet
 * beside it. A request becomes a single key: a known key returns its stored cell, a new one evicts
 * the next cell's holder and is rendered there, which moves the round-robin counter on. Loading
 * the weapon image also sets up the labels and should precede the first request, since a label
 * cached without a texture holds no picture.
 */
#include "field/units/NameLabelCache.h"

#include <algorithm>

#include "field/map/MapMode.h"
#include "field/objects/MoveRules.h"
#include "field/units/BattleObj.h"
#include "game/catalogue/ComSkillData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Device.h"
#include "platform/Drawing.h"
#include "platform/Files.h"
#include "platform/Framework.h"
#include "platform/Log.h"
#include "platform/Text.h"

namespace qm {

CNameLabelCache g_NameLabelCache;
TextureSlot g_WeaponSheet = nullptr;

namespace {

constexpr int kLabelFont = 0;
// The label is drawn over the unit on a box of black at half its alpha, with
// the map showing through: light letters read there, the font's own black
// would not.
constexpr Colour kLabelTextColour = 0xffffffff;

const char* LabelText(std::int32_t key) {
    // Strictly above the base, because item indices start at 1 here: key 575 is item 3.
    if (key > CNameLabelCache::kUseItemKeyBase) {
        const std::int32_t item = key - CNameLabelCache::kUseItemKeyBase;
        return item < kUseItemCount ? g_UseItemTable[static_cast<std::size_t>(item)].text : "";
    }
    if (key >= 0 && key < kComSkillCount) return g_ComSkillTable[static_cast<std::size_t>(key)].text;
    return "";
}

}  // namespace

CNameLabelCache::~CNameLabelCache() {
    labels.clear();
    // The cache is a global, so the texture cache may already be gone when it is destroyed at
    // program end.
    if (TextureCacheExists()) ReleaseTexture(texture, nullptr);
}

void CNameLabelCache::Setup() {
    if (texture == nullptr && !CreateRenderTexture(texture, kTextureSide, kTextureSide))
        Log(LogLevel::Warning, "The action name labels have no texture: labels are not drawn");
    labels.clear();
    nextCell = 0;
}

CNameLabelCache::Entry CNameLabelCache::GetLabel(std::int32_t action, std::int32_t useItemIndex) {
    const std::int32_t key = useItemIndex > 0 ? kUseItemKeyBase + useItemIndex : action;
    if (const auto found = labels.find(key); found != labels.end()) return found->second;
    // Must run before RenderLabel, which advances nextCell; otherwise two keys would share one
    // cell.
    std::erase_if(labels, [this](const auto& held) { return held.second.cell == nextCell; });
    Entry entry{nextCell, 0};
    RenderLabel(key, entry);
    labels.emplace(key, entry);
    return entry;
}

void CNameLabelCache::RedrawAll() {
    for (auto& [key, entry] : labels) RenderLabel(key, entry);
}

void CNameLabelCache::RenderLabel(std::int32_t key, Entry& entry) {
    const char* text = LabelText(key);
    int width = 0, height = 0;
    MeasureString(kLabelFont, text, width, height);
    // The full text width, which can exceed the 128-pixel cell.
    entry.width = width;
    CTextureRecord* const previous = g_Framework.renderTarget;
    if (texture != nullptr && SetRenderTexture(&texture)) {
        const CellRect cell = CellOf(entry.cell);
        const std::uint32_t blend = g_Framework.drawingStateWord;
        const bool alphaTest = g_Framework.renderState.alphaTest;
        // The clearing fill has alpha 0, which an alpha test could reject, leaving the old name in
        // the cell.
        SetAlphaTest(false);
        SetBlendMode(1);
        // Cleared within the cell only: a name wider than the cell must not
        // wipe the neighbour's label.
        const int clearRight = cell.x + std::min(width + 1, kCellWidth);
        FillRectangle(cell.x, cell.y, clearRight, cell.y + kCellHeight,
                      CornerColours{0x00ffffff, 0x00ffffff, 0x00ffffff, 0x00ffffff});
        SetAlphaTest(alphaTest);
        SetBlendMode(0);
        DrawString(kLabelFont, cell.x, cell.y, kCellWidth, kCellHeight, text, TextFormat::Left, kLabelTextColour);
        // The batch ends while the label texture and blend mode 0 are still set; both are put back
        // just after.
        EndTextBatch();
        SetBlendMode(blend);
        TextureSlot restore = previous;
        SetRenderTexture(restore != nullptr ? &restore : nullptr);
    }
    nextCell = (nextCell + 1) % kCellCount;
}

std::int32_t CBattleObj::FindBlockUnder(const CMapMode& map, std::int32_t kind) const {
    return FindBlockAt(map, x, y, kind, false);
}

// Labels go together with the texture, so no entry points at a lost picture; Setup has to run
// again before new labels can be drawn.
void ResetUnitDrawingResources() {
    g_NameLabelCache.labels.clear();
    g_NameLabelCache.nextCell = 0;
    ReleaseTexture(g_NameLabelCache.texture, nullptr);
    ReleaseTexture(g_WeaponSheet, nullptr);
}

void LoadWeaponImage() {
    if (!LoadTexture(MakeDataPath("character\\weapons").c_str(), g_WeaponSheet, kPictureColourKey))
        Log(LogLevel::Warning, "No weapon sheet: the units swing no weapons");
    g_NameLabelCache.Setup();
}

}  // namespace qm
