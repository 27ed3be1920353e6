#pragma once
// Units an action brings onto the map instead of acting on units already
// there: enemies summoned round the summoner, and options launched in a ring
// round the launcher, which fall after half a minute. The units made become
// the targets of the action's other effect kinds.
#include <cstdint>
#include <span>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

// Where the units made go, in the order they were made; units beyond the
// room given are made but not listed.
struct CreatedUnits {
    std::span<CBattleObj*> slots;
    std::int32_t count = 0;
};

// The summoning kind's values: the enemy kind (352 or more: the summoner's
// own kind) and how many.
struct SummonParams {
    std::int32_t kind = 0;
    std::int32_t count = 0;
};

// The launching kind's values: the option's enemy record and how many.
struct LaunchParams {
    std::int32_t optionClass = 0;
    std::int32_t count = 0;
};

inline constexpr std::int32_t kSwarmKind = 77;       // a kind that swarms...
inline constexpr std::int32_t kSwarmBigKind = 226;   // ...and what comes once it is too many
inline constexpr std::int32_t kSwarmLimit = 30;

// Summons `count` enemies of `kind` within `radius` pixels of the summoner
// (its position lowered by `offsetY` pixels); each gets radius + 1 random
// tries. The number placed; 0 without a summoner.
std::int32_t SummonEnemies(CMapMode& map, std::int32_t count, CreatedUnits* out, const CBattleObj* summoner,
                           std::int32_t kind, std::int32_t radius, std::int32_t offsetY);

// The summoning effect kind of `action`: the radius is the farthest reach of
// the action's level, in tiles.
std::int32_t ApplySummonEffect(CMapMode& map, const CAction& action, const CBattleObj* summoner, CreatedUnits* out,
                               const SummonParams& params);

// Launches the options of `action` evenly round the launcher at the farthest
// reach of the action's level, after taking back the launcher's earlier
// volley. The number placed; 0 without a launcher or with no count.
std::int32_t LaunchOptions(CMapMode& map, const CAction& action, const CBattleObj* launcher, CreatedUnits* out,
                           const LaunchParams& params);

// The farthest reach, in tiles, of the level `action` runs at; 0 for an
// action the skill table does not hold.
std::int32_t ActionReachTiles(const CAction& action);

}  // namespace qm
