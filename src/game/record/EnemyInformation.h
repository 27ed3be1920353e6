#pragma once
// What defeating enemies reveals: each kind's information pieces open as its
// defeat points pass its thresholds, and a region whose ordinary enemies have
// all been fought enough is complete. Each marked region also keeps which of
// its enemies have been found there.
#include <cstdint>

#include "game/record/GameRecord.h"

namespace qm {

// Pieces opened by defeats: the first ones, those past the low threshold and
// those past the midpoint of the two thresholds.
inline constexpr std::array kFirstDefeatPieces = {0, 1, 18};
inline constexpr std::array kLowThresholdPieces = {2, 3, 4, 5, 6};
inline constexpr std::array kMidpointPieces = {7, 8, 10, 11, 12};

// Counts a defeat of enemy `enemy` (its index in the enemy table) worth
// `amount` points, opens the pieces its points have reached and, on the map
// of a region whose completion is an achievement, checks for it.
void RecordEnemyDefeat(CGameRecord& record, std::int32_t amount, std::int32_t enemy);

// Whether the enemy is in the region's list at a position marked found.
bool IsEnemyFound(const CGameRecord& record, std::int32_t enemy, const CRegionData& region);
// Whether the enemy has been found in any region of its region list.
bool IsEnemyFoundAnywhere(const CGameRecord& record, std::int32_t enemy);

}  // namespace qm
