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

// No call fills the field. A call brings followers only while fewer than
// kCallBound units stand on its caller's side over the whole field, and no
// more than the room left below it; a follower a call brought does not call
// in its turn (a call brings what its name says, not a chain of callers),
// and a caller calls again only once none it brought is left (however far
// they have walked).
inline constexpr std::int32_t kCallBound = 16;

// Whether `action` calls followers: a summon, or the raising of the party's
// fallen as shadows, which brings them by its own action.
bool IsCallForFollowers(std::int32_t action);

// Whether `caller` may call now: it is no follower itself, none it brought
// is left, and its side over the whole field is below kCallBound.
bool MayCall(const CMapMode& map, const CBattleObj& caller);

// Whether a call of `caller` for `kind` (352 or more: its own kind) would
// bring anyone: a hunt target only while its hunt runs, outside a boss fight.
bool MayBring(const CMapMode& map, const CBattleObj& caller, std::int32_t kind);

// Summons as SummonEnemies, round `caller`, as its followers: at most the
// room left below kCallBound on its side. The number placed.
std::int32_t CallFollowers(CMapMode& map, std::int32_t count, CreatedUnits* out, const CBattleObj* caller,
                           std::int32_t kind, std::int32_t radius);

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
