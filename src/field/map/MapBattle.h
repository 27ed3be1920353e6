#pragma once
// The map's battle services: a battle is the stretch of frames in which some
// unit is in combat. Begin, end, totals, condition listeners, bosses and the
// map option word are CMapMode members (MapBattle.cpp); these are the values
// they share with their tests.
#include <cstdint>

namespace qm {

// Quiet frames after which a battle has ended: combat within them goes on
// with the same battle and record.
inline constexpr std::int32_t kBattleEndGap = 32;
inline constexpr std::int32_t kBossMusic = 29;
inline constexpr std::int32_t kHuntTargetMusic = 4;
inline constexpr std::int32_t kBossMusicFade = 21;
inline constexpr std::int32_t kRegionMusicFade = 40;
inline constexpr std::int32_t kBossVictoryAction = 307;
inline constexpr std::int32_t kOtherVictoryAction = 482;
inline constexpr std::int32_t kBossInfoFlag = 17;

}  // namespace qm
