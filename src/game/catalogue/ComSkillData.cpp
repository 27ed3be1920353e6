/*
 * Builds the levels of command skills from their definitions, draws their rows and hands out
 * effect parameters. A skill's effect mask says which effects it has, and each level's flat value
 * list is dealt out to those effects from the lowest bit up. Every effect remembers where its
 * stretch began in that list, because item use names parameters by their position in the whole
 * list. Building therefore has to follow the same bit order and counts as the definitions.
 */
#include "game/catalogue/ComSkillData.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "game/catalogue/AutoSkillData.h"
#include "game/catalogue/ItemData.h"
#include "platform/Text.h"
#include "ui/RowText.h"

namespace qm {
namespace {

// The index is the bit number, and these counts decide how a value list is cut up. Changing one
// shifts the values of every higher effect in the same mask.
constexpr std::array<std::uint8_t, kEffectBitCount> kEffectParamCounts = {
    5, 5, 6, 2, 2, 3, 4, 2, 3, 6, 6, 2, 2, 3, 0, 0,  // bits 0..15
    6, 1, 1, 0, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 1, 3,  // bits 16..31
    2};                                              // bit 32; the rest take none

// A target word without a side takes one from the class: attacks aim at
// enemies, recoveries at allies, anything else keeps either side.
std::uint32_t DerivedSide(std::uint32_t skillClass) {
    // Attack is tested first, so a class with both bits aims at enemies.
    if (skillClass & CComSkillData::kAttack) return CComSkillData::kSideEnemies;
    if (skillClass & CComSkillData::kRecovery) return CComSkillData::kSideAllies;
    return 0;
}

// The values a level list gives: those before the first negative one.
std::size_t GivenValueCount(const std::vector<std::int32_t>& values) {
    // A list of 5, 10, -1, 7 gives two values; the 7 after the negative one is never reached.
    const auto end = std::find_if(values.begin(), values.end(), [](std::int32_t value) { return value < 0; });
    return static_cast<std::size_t>(end - values.begin());
}

constexpr int kMpLabelColumn = 40;  // left of the level columns
constexpr int kMpCostColumn = 56;

}  // namespace

std::array<CComSkillData, kComSkillCount> g_ComSkillTable;

// The bit is not checked, so it must lie inside the count table.
int EffectParamCount(int bit) { return kEffectParamCounts[static_cast<std::size_t>(bit)]; }

int EffectValueCount(std::uint64_t mask) {
    int count = 0;
    // Each pass clears the lowest set bit. A mask of 0x9 has bits 0 and 3 and so needs 5 + 2 = 7
    // values.
    for (; mask != 0; mask &= mask - 1) count += EffectParamCount(std::countr_zero(mask));
    return count;
}

// Returns true only if the effects use up exactly the values given and none were cut off by the
// limit. The level is filled in either case.
bool BuildSkillEffectLevel(CComSkillLevel& level, const ComSkillLevelDef& def, std::uint64_t mask) {
    level.mpCost = def.mpCost;
    level.chargeTime = def.chargeTime;
    level.actionTime = def.actionTime;
    level.minRange = def.minRange;
    level.maxRange = def.maxRange;
    level.areaSize = def.areaSize;
    level.areaShape = def.areaShape;
    // Emplacing does not replace an existing key, so effects left from an earlier build would
    // survive without this.
    level.effectParams.clear();
    const std::size_t given = GivenValueCount(def.values);
    const std::size_t available = std::min(given, kMaxEffectValues);
    level.valueCount = static_cast<std::int32_t>(available);
    std::size_t next = 0;
    for (; mask != 0; mask &= mask - 1) {
        const int bit = std::countr_zero(mask);
        // Both ends are held to the available values, so a short list yields short or empty
        // parameters instead of reading past its end. With mask 0x9 and six values, bit 0 takes
        // five and bit 3 only one.
        const std::size_t begin = std::min(next, available);
        const std::size_t end = std::min(next + static_cast<std::size_t>(EffectParamCount(bit)), available);
        SkillEffect effect{.start = static_cast<std::int32_t>(next),
                           .params = EffectParams(def.values.begin() + static_cast<std::ptrdiff_t>(begin),
                                                  def.values.begin() + static_cast<std::ptrdiff_t>(end))};
        // The key is the bit itself, not its number. An effect without parameters is entered too,
        // so a lookup can tell that the skill has it.
        level.effectParams.emplace(std::uint64_t{1} << bit, std::move(effect));
        next += static_cast<std::size_t>(EffectParamCount(bit));
    }
    return next == given && given == available;
}

bool CComSkillData::Set(std::int32_t skillId, std::uint32_t skillClassWord, std::uint32_t targetWord,
                        const char* name, std::uint64_t mask, const std::vector<ComSkillLevelDef>& levelDefs) {
    id = skillId;
    text = name;
    skillClass = skillClassWord;
    effectMask = mask;
    targetRule = targetWord;
    if ((targetRule & kSideBits) == 0) targetRule |= DerivedSide(skillClass);
    levelCount = 0;
    levels = {};
    bool exact = true;
    for (const ComSkillLevelDef& def : levelDefs) {
        // A negative MP cost ends the list, and definitions beyond the level limit are dropped
        // without making the result false.
        if (levelCount == kComSkillLevelCount || def.mpCost < 0) break;
        // The build call runs even after an earlier level failed to match, so later levels are
        // still filled.
        exact &= BuildSkillEffectLevel(levels[static_cast<std::size_t>(levelCount)], def, effectMask);
        ++levelCount;
    }
    return exact;
}

void CComSkillData::Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour) {
    DrawSkillRow(*this, levelCount, window, x, y, width, data);
    if ((data & SkillRow::kMpCost) == 0) return;
    // A data word may ask for a level the record does not have.
    const std::int32_t shown = ShownSkillLevel(data, levelCount);
    // Guards the index below, as the shown level can be 0 or above the level count.
    if (shown < 1 || shown > levelCount) return;
    const std::int32_t cost = levels[static_cast<std::size_t>(shown - 1)].mpCost;
    if (cost <= 0) return;
    char costText[16] = "∞";
    if (cost < CComSkillLevel::kUnlimitedMp) std::snprintf(costText, sizeof costText, "%d", cost);
    const int right = RowRightBase(window, x, width);
    DrawWindowText(window, kRowFont, costText, right + kMpCostColumn, y + kRowTextTop, kRowTextColour,
                   TextFormat::Right);
    DrawWindowText(window, kRowSmallFont, "MP", right + kMpLabelColumn, y + kRowTextTop, kRowTextColour,
                   TextFormat::Right);
}

int CComSkillData::GetIcon() const {
    const int iconBase = static_cast<int>((skillClass >> 16) & 0xff);
    const std::uint32_t kind = skillClass & 0xff;
    // Only a low byte with a single bit up to 0x20 moves the icon: 0x04 is bit 2 and adds 20. No
    // bit, several bits or a higher one leave the base icon.
    if (std::has_single_bit(kind) && kind <= 0x20) return iconBase + 10 * std::countr_zero(kind);
    return iconBase;
}

int CComSkillData::GetSubIcon() const { return static_cast<int>((skillClass >> 8) & 0xff) + 59; }

EffectParams GetSkillEffectParams(const CComSkillLevel& level, std::uint64_t kind, EffectPair itemValues) {
    const auto found = level.effectParams.find(kind);
    if (found == level.effectParams.end()) return {};
    const SkillEffect& effect = found->second;
    // Works on a copy, so the item's values never reach the stored level.
    EffectParams params = effect.params;
    const auto itemUse = level.effectParams.find(kEffectItemUse);
    if (itemUse == level.effectParams.end()) return params;
    // A position counts over the whole level list; only one inside this
    // kind's own stretch of it changes a parameter here.
    const auto replaceAt = [&](std::size_t which, std::int32_t value) {
        if (which >= itemUse->second.params.size()) return;
        // Takes the position back to this effect's own stretch. If the effect starts at 5 with two
        // parameters, position 6 gives offset 1 and changes the second, while position 0 gives -5
        // and is ignored. The 64-bit type keeps the subtraction from overflowing.
        const std::int64_t offset = std::int64_t{itemUse->second.params[which]} - effect.start;
        if (offset >= 0 && offset < static_cast<std::int64_t>(params.size()))
            params[static_cast<std::size_t>(offset)] = value;
    };
    replaceAt(0, itemValues.first);
    replaceAt(1, itemValues.second);
    return params;
}

EffectParams GetSkillEffectParams(const CComSkillLevel& level, std::uint64_t kind, int useItemIndex) {
    // Index 0 and indexes outside the table count as no item, and the parameters then come back as
    // stored.
    if (useItemIndex > 0 && useItemIndex < kUseItemCount) {
        const CUseItemData& item = g_UseItemTable[static_cast<std::size_t>(useItemIndex)];
        return GetSkillEffectParams(level, kind, EffectPair{item.power, item.secondValue});
    }
    const auto found = level.effectParams.find(kind);
    return found == level.effectParams.end() ? EffectParams{} : found->second.params;
}

void CombineEffectValues(int mode, EffectPair input, EffectPair& acc) {
    // The mode applies to both halves of the pair separately: 0 keeps the larger, 1 the smaller, 2
    // adds, 3 merges bits and 4 scales by a percentage. Mode 1 skips an input of 0, but a total
    // already at 0 stays there against positive inputs. In mode 4 a total of 80 with an input of
    // 150 becomes 120, the product being formed in 64 bits, and fractions are dropped. An unknown
    // mode changes nothing.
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
