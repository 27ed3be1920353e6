#pragma once
// The battle's one damage routine and the follow-ups of a hit: the evasion
// roll, counter attacks, pain sharing, weapon breaking and the number pop-ups.
#include <cstdint>
#include <span>

namespace qm {

class CAction;
class CBattleObj;
class CMapMode;

// What a damage kind's parameters mean, in list order.
struct DamageParams {
    std::int32_t power = 0;
    std::uint32_t flags = 0;
    std::int32_t elements = 0;
    std::uint32_t options = 0;
    std::int32_t hitKind = -1;
};

// Results other than an amount.
inline constexpr std::int32_t kDamageNoEffect = -2;
inline constexpr std::int32_t kDamageEvaded = -1;
inline constexpr std::int32_t kDamageDefeatedBit = 0x10000000;

// The chance out of 100 with which `user`'s attacks put bad status `status`
// (0..31) on what they hit: the character's added-status value for it, which
// its equipment, auto skills, orders or enemy record gave it (truncated); 0
// without a character or for any other status.
std::int32_t StatusAttackValue(const CBattleObj& user, std::int32_t status);

// The five values of a damage kind's list; a short list reads 0 for a
// missing power, flags, elements or notes and -1 for a missing hit sound, so
// no sound plays (logged once per call).
DamageParams ReadDamageParams(std::span<const std::int32_t> list);

// HP (or MP) damage from `user` (none for recoil and user-less actions) to
// `target`: -2 no effect, -1 evaded, else the HP applied (0 for MP damage),
// with bit 0x10000000 when it defeated the target.
std::int32_t ResolveDamage(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj* target,
                           std::int32_t power, std::uint32_t flags, std::int32_t elements, std::uint32_t options,
                           std::int32_t hitKind, bool isMpDamage, std::int32_t reach);
// The damage kind's worker.
std::int32_t ApplyDamageEffect(CMapMode& map, CAction* action, CBattleObj* user, CBattleObj& target,
                               bool isMpDamage, std::int32_t reach, std::span<const std::int32_t> list);

// Whether the hit lands (one draw unless it is decided before the roll).
bool RollDamageHit(CBattleObj* user, CBattleObj& target, std::uint32_t options, std::int32_t reach, bool sureHit);
// The percent of an experience-scaled hit on a kind: start value `a`, end
// value `b`, kill bounds `low` and `high`, `kills` defeated so far; 100 when
// the start value is 0 (nothing to scale by).
std::int32_t ExperienceScaledPercent(std::int32_t a, std::int32_t b, std::int32_t low, std::int32_t high,
                                     std::int32_t kills);

// The chance of 即死 a hit of `amount` carries for a user holding the
// repdigit auto-skill: walking 11111111, 1111111 .. 111 with chances 600 down
// to 100, the first that divides the amount decides (1000 when the amount is
// seven of it); the walk ends after the first step below the amount. 0 when
// none divides it.
std::int32_t RepdigitDeathChance(std::int32_t amount);

bool TryCounterAttack(CMapMode& map, CBattleObj& target, CBattleObj& attacker);
bool ApplyPainShare(CMapMode& map, CAction* action, CBattleObj& bearer, CBattleObj& attacker, std::int32_t amount,
                    std::int32_t reach);
void ResolveWeaponBreak(CMapMode& map, CBattleObj& unit, std::int32_t itemId);

void ShowNumberPopup(CMapMode& map, std::int32_t number, const char* suffix, std::int32_t x, std::int32_t y,
                     std::uint32_t colour);
void ShowUnitNumberPopup(CMapMode& map, const CBattleObj& unit, std::int32_t number, const char* suffix,
                         std::uint32_t colour);

// A follow-up action made from inside a resolution: it starts with its
// first-resolution byte clear, and past the nesting cap none is made (one log
// line). The depth of resolutions running now.
inline constexpr std::int32_t kMaxResolutionDepth = 8;
std::int32_t ResolutionDepth();
struct ResolutionScope {
    ResolutionScope();
    ~ResolutionScope();
    ResolutionScope(const ResolutionScope&) = delete;
    ResolutionScope& operator=(const ResolutionScope&) = delete;
};
// A blocking follow-up `number` at `level` of `user` at `slot`. A chain that
// follows the user's own hit has spent the first-hit gamble; a reply to
// another's hit keeps it.
void StartFollowUpAction(CMapMode& map, CBattleObj& user, std::int32_t number, std::int32_t level,
                         std::int32_t slot, bool showName, bool firstHitSpent);

}  // namespace qm
