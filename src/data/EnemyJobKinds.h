#pragma once
// What the enemy table's rules know of a kind from its tags and its id: the
// families it belongs to, how it attacks, its rank, and the ids the rules
// single out. Shared by the table's parameters and drops and by the kinds'
// tactics, so that both read a kind the same way.
#include <algorithm>
#include <cstdint>
#include <span>

#include "data/EnemyJobTags.h"
#include "game/catalogue/ElementBits.h"
#include "game/catalogue/EnemyJobData.h"

namespace qm::enemy_kinds {

using namespace qm::elements;

inline constexpr std::int32_t kAutoBitId = 324, kRecoveryUnitId = 325, kLaunchedDecoyId = 326;
inline constexpr std::int32_t kFirstTitledId = 216, kLastTitledId = 247, kFirstHuntId = 248, kLastHuntId = 290;
inline constexpr std::int32_t kBattleshipId = 279, kWorldTreeId = 246;

inline bool Contains(std::span<const std::int32_t> ids, std::int32_t id) { return std::ranges::count(ids, id) != 0; }

inline bool IsFamily(const EnemyTags& tags, std::int32_t bit) { return (tags.creature & static_cast<std::uint32_t>(bit)) != 0; }
inline bool AttacksWith(const EnemyTags& tags, std::int32_t bit) { return (tags.attack & static_cast<std::uint32_t>(bit)) != 0; }

inline constexpr std::uint32_t kPhysicalBits = 0x7;     // 斬 突 打
inline constexpr std::uint32_t kMagicElementBits = 0x3f0;  // 炎 .. 闇
inline constexpr std::uint32_t kAttackElementBits = 0x3f7;

// A kind that casts: a magical creature, or one whose plain attack is a
// magic element and nothing physical.
inline bool IsCaster(const EnemyTags& tags) {
    const bool magicOnly = (tags.attack & kMagicElementBits) != 0 && (tags.attack & kPhysicalBits) == 0;
    return IsFamily(tags, kMagical) || magicOnly;
}
// A bowman: the plain attack carries the flying family (it strikes fliers).
inline bool IsArcher(const EnemyTags& tags) { return AttacksWith(tags, kFlying); }

inline bool IsLaunched(std::int32_t id) { return id >= kAutoBitId && id <= kLaunchedDecoyId; }

// The strongest titled kinds, which fight with full tactics like bosses.
inline bool IsTopTitled(std::int32_t id, const EnemyTags& tags) { return id >= 237 && id <= kLastTitledId && tags.level == 60; }

enum class Rank { Ordinary, Placed, Launched, Unique, AlwaysUnique, Boss, General };

inline Rank RankOf(std::int32_t id, const EnemyTags& tags) {
    if (IsLaunched(id)) return Rank::Launched;
    if (tags.appearance.type == kAppearGeneral || tags.appearance.type == kAppearFinalBoss) return Rank::General;
    if (tags.appearance.type == kAppearBoss) return Rank::Boss;
    if (tags.unique) return tags.appearance.type == kAppearAlways ? Rank::AlwaysUnique : Rank::Unique;
    if (tags.appearance.type == kAppearPlaced) return Rank::Placed;
    return Rank::Ordinary;
}

inline bool IsStrong(Rank rank) { return rank == Rank::Unique || rank == Rank::AlwaysUnique || rank == Rank::Boss || rank == Rank::General; }

// Birds are the feathered fliers (the flying beasts, not the scaled ones):
// they leave feathers, not fangs and fur, and throw feathers in a fight;
// other fliers (bats, books, fairies, insects) do neither.
inline bool IsBird(const EnemyTags& tags) {
    return IsFamily(tags, kFlying) && IsFamily(tags, kBeast) && !IsFamily(tags, kReptile);
}

}  // namespace qm::enemy_kinds
