#include "game/catalogue/ComSkillData.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {
namespace {

constexpr std::array<std::uint8_t, kEffectBitCount> kEffectParamCounts = {
    5, 5, 6, 2, 2, 3, 4, 2, 3, 6, 6, 2, 2, 3, 0, 0,  // bits 0..15
    6, 1, 1, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 1, 3,  // bits 16..31
    2};                                              // bit 32; the rest take none

constexpr std::uint32_t kEffectClassBits = 0xf00000;

// A skill given no effect class takes one from its flags.
std::uint32_t DefaultEffectClass(std::uint32_t flags) {
    if (flags & 0x100) return 0x200000;
    if (flags & 0x200) return 0x100000;
    return 0;
}

constexpr std::int32_t kUnlimitedMp = 1024;
constexpr int kMpLabelColumn = 40;  // left of the level columns
constexpr int kMpCostColumn = 56;

}  // namespace

std::array<CComSkillData, kComSkillCount> g_ComSkillTable;

int EffectParamCount(int bit) { return kEffectParamCounts[static_cast<std::size_t>(bit)]; }

void BuildSkillEffectLevel(SkillLevel& level, const SkillLevelDef& def, std::uint64_t mask) {
    level.mpCost = def.mpCost;
    level.values = def.values;
    level.effects.clear();
    const std::size_t available = std::min(def.params.size(), kMaxEffectParams);
    std::size_t next = 0;
    for (; mask != 0; mask &= mask - 1) {
        const int bit = std::countr_zero(mask);
        EffectParams params(static_cast<std::size_t>(EffectParamCount(bit)), 0);
        for (std::int32_t& param : params) {
            if (next < available) param = def.params[next];
            ++next;
        }
        level.effects.emplace(std::uint64_t{1} << bit, std::move(params));
    }
}

void CComSkillData::Set(std::int32_t skillId, std::uint32_t skillFlags, std::uint32_t skillEffectClass,
                        const char* name, std::uint32_t maskLow, std::uint32_t maskHigh,
                        const std::vector<SkillLevelDef>& levelDefs) {
    id = skillId;
    text = name;
    flags = skillFlags;
    effectMaskLow = maskLow;
    effectMaskHigh = maskHigh;
    effectClass = skillEffectClass;
    if ((effectClass & kEffectClassBits) == 0) effectClass |= DefaultEffectClass(flags);
    levelCount = 0;
    for (const SkillLevelDef& def : levelDefs) {
        if (levelCount == kComSkillLevelCount || def.mpCost < 0) break;
        BuildSkillEffectLevel(levels[static_cast<std::size_t>(levelCount)], def, EffectMask());
        ++levelCount;
    }
}

void CComSkillData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawSkillRow(*this, levelCount, window, x, y, width, data);
    if ((data & SkillRow::kMpCost) == 0) return;
    // A data word may ask for a level the record does not have.
    const std::int32_t shown = ShownSkillLevel(data, levelCount);
    if (shown < 1 || shown > levelCount) return;
    const std::int32_t cost = levels[static_cast<std::size_t>(shown - 1)].mpCost;
    if (cost <= 0) return;
    char costText[16] = "∞";
    if (cost < kUnlimitedMp) std::snprintf(costText, sizeof costText, "%d", cost);
    const int right = RowRightBase(window, x, width);
    DrawWindowText(window, kRowFont, costText, right + kMpCostColumn, y + kRowTextTop, kRowTextColour,
                   TextFormat::Right);
    DrawWindowText(window, kRowSmallFont, "MP", right + kMpLabelColumn, y + kRowTextTop, kRowTextColour,
                   TextFormat::Right);
}

int CComSkillData::GetIcon() const {
    const int iconBase = static_cast<int>((flags >> 16) & 0xff);
    const std::uint32_t kind = flags & 0xff;
    if (std::has_single_bit(kind) && kind <= 0x20) return iconBase + 10 * std::countr_zero(kind);
    return iconBase;
}

int CComSkillData::GetSubIcon() const { return static_cast<int>((flags >> 8) & 0xff) + 59; }

EffectParams GetSkillEffectParams(const SkillLevel& level, std::uint64_t effectBit, int useItemIndex) {
    const auto found = level.effects.find(effectBit);
    if (found == level.effects.end()) return {};
    EffectParams params = found->second;
    if (useItemIndex > 0 && useItemIndex < kUseItemCount) {
        const CUseItemData& item = g_UseItemTable[static_cast<std::size_t>(useItemIndex)];
        const std::array<std::int32_t, 2> values = {item.power, item.secondValue};
        std::copy_n(values.begin(), std::min(params.size(), values.size()), params.begin());
    }
    return params;
}

void CombineEffectValues(int mode, EffectPair input, EffectPair& acc) {
    const auto combine = [mode](std::int32_t in, std::int32_t& total) {
        switch (mode) {
        case 0: total = std::max(total, in); break;
        case 1: if (in != 0) total = std::min(total, in); break;
        case 2: total += in; break;
        case 3: total |= in; break;
        case 4: total = static_cast<std::int32_t>(std::int64_t{total} * in / 100); break;
        default: break;
        }
    };
    combine(input.first, acc.first);
    combine(input.second, acc.second);
}

}  // namespace qm
