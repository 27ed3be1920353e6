#pragma once
// Command skills: the actions a unit can choose, with up to three levels.
// What a level does is an effect table: one 64-bit effect mask shared by all
// levels (one bit per effect kind), and per level the parameters of every
// kind in the mask, cut from one value list in ascending bit order.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "game/catalogue/SkillData.h"

namespace qm {

inline constexpr int kComSkillCount = 512;
inline constexpr int kComSkillLevelCount = 3;
inline constexpr int kEffectBitCount = 64;
inline constexpr std::size_t kMaxEffectValues = 64;  // values a level's list may hold

using EffectParams = std::vector<std::int32_t>;

// Effect kinds the table's readers name (one bit each).
inline constexpr std::uint64_t kEffectItemUse = 0x1000;  // two positions in the level's value list
// An item-use position that names no parameter.
inline constexpr std::int32_t kNoItemPosition = 255;

// How many parameters the effect kind of bit `bit` (0..63) takes.
int EffectParamCount(int bit);
// How many values a level's list holds for the kinds of `mask` together.
int EffectValueCount(std::uint64_t mask);

// One effect kind at one level: where its parameters start in the level's
// value list (counted over all kinds) and the parameters themselves.
struct SkillEffect {
    std::int32_t start = 0;
    EffectParams params;

    bool operator==(const SkillEffect&) const = default;
};

// One level as the writer takes it: the seven level fields, then every effect
// kind's parameters, the kinds in ascending bit order. A negative MP cost
// ends the skill's levels; a negative value ends the level's values.
struct ComSkillLevelDef {
    std::int32_t mpCost = 0;
    std::int32_t chargeTime = 0;
    std::int32_t actionTime = 0;
    std::int32_t minRange = 0;
    std::int32_t maxRange = 0;
    std::int32_t areaSize = 0;
    std::int32_t areaShape = 0;
    std::vector<std::int32_t> values{};
};

struct CComSkillLevel {
    static constexpr std::int32_t kUnlimitedMp = 1024;    // and above: shown "∞"
    static constexpr std::int32_t kUnlimitedRange = 999;  // a maxRange shown "∞"
    static constexpr std::int32_t kUsersOwn = -1;         // range or area: the user's own parameter

    std::int32_t mpCost = 0;
    std::int32_t chargeTime = 0;  // tenths of a second
    std::int32_t actionTime = 0;  // tenths of a second
    std::int32_t minRange = 0;
    std::int32_t maxRange = 0;
    std::int32_t areaSize = 0;   // 0 one target; a radius, or a fan's angle in degrees
    std::int32_t areaShape = 0;  // 0 around the target, 1 around the user, 2 fan, 3 everything
    std::map<std::uint64_t, SkillEffect> effectParams;  // keyed by the kind bit
    // How many values the writer read for this level: a list that does not
    // hold exactly what its kinds take shows here instead of being padded.
    std::int32_t valueCount = 0;
};

// Cuts `values` (at most 64 of them) into one entry per set bit of `mask`,
// lowest bit first, each taking its kind's count and recording where it
// starts. A kind the list runs short for keeps only the values that are
// there; returns whether the list held exactly what the kinds take.
bool BuildSkillEffectLevel(CComSkillLevel& level, const ComSkillLevelDef& def, std::uint64_t mask);

class CComSkillData final : public CSkillData {
public:
    static constexpr std::uint32_t kAttack = 0x100;     // class category bits
    static constexpr std::uint32_t kRecovery = 0x200;
    static constexpr std::uint32_t kSideBits = 0xf00000;  // target word: whose side it aims at
    static constexpr std::uint32_t kSideAllies = 0x100000;
    static constexpr std::uint32_t kSideEnemies = 0x200000;

    // Writes the record: the name is kept, not copied. Levels are read until
    // three are read or one has a negative MP cost. A target word without a
    // side takes the enemies' for an attack and the allies' for a recovery.
    // Returns whether every level's value list held exactly what the mask's
    // kinds take; the record is written either way.
    bool Set(std::int32_t skillId, std::uint32_t skillClassWord, std::uint32_t targetWord, const char* name,
             std::uint64_t mask, const std::vector<ComSkillLevelDef>& levelDefs);

    // The skill row, with the MP cost of the shown level when the row asks for it.
    void Draw(const CPlaneWindow& window, int x, int y, int width, std::uint32_t data, Colour colour) override;
    // The icons read the class word: the medium bit picks the icon row, the
    // school offsets it, the category picks the sub-icon.
    int GetIcon() const override;
    int GetSubIcon() const override;

    // Medium bits 0..3, the "が" bit 4, category bits 8..11, school 16..23,
    // songs bit 24.
    std::uint32_t skillClass = 0;
    std::int32_t levelCount = 0;
    std::uint64_t effectMask = 0;
    // Who may be chosen (bits 0..15), which units qualify (16..19, 24), the
    // side (20..23).
    std::uint32_t targetRule = 0;
    std::array<CComSkillLevel, kComSkillLevelCount> levels{};
};

// Two effect values that several sources (auto skills, party effects, a
// usable item's two values) carry.
struct EffectPair {
    std::int32_t first = 0;
    std::int32_t second = 0;
};

// A copy of the parameters of `kind` (one bit) at `level`; empty for a kind
// the level does not have. The item's first and second values replace the
// parameters at the two positions that the level's item-use entry names,
// where a position falls inside `kind`.
EffectParams GetSkillEffectParams(const CComSkillLevel& level, std::uint64_t kind, EffectPair itemValues);
// As above with the values of usable item `useItemIndex` when it is above 0;
// without one the parameters come as written.
EffectParams GetSkillEffectParams(const CComSkillLevel& level, std::uint64_t kind, int useItemIndex = 0);

// Merges `input` into `acc` by `mode`: 0 maximum, 1 minimum of the non-zero
// inputs, 2 sum, 3 bitwise or, 4 percentage product; any other mode leaves
// `acc` as it is. Callers start at 0x7fffffff for mode 1, 100 for mode 4, else 0.
void CombineEffectValues(int mode, EffectPair input, EffectPair& acc);

extern std::array<CComSkillData, kComSkillCount> g_ComSkillTable;

}  // namespace qm
