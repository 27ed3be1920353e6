#pragma once
// The candidate lists of a unit's decision: one entry per unit that the rule
// might aim at, held in fixed arrays of one entry per unit slot, so that a
// decision allocates nothing.
#include <array>
#include <cstdint>

namespace qm {

class CBattleObj;

struct TacticsCandidate {
    CBattleObj* unit = nullptr;
    std::int32_t word = 0;  // carried along unchanged
    double key = 0.0;       // the sort key the ordering conditions write
    double distance = 0.0;  // squared pixels from the deciding unit; what the score reads
};

inline constexpr int kTacticsCandidateCapacity = 85;  // one per unit slot
using TacticsCandidateList = std::array<TacticsCandidate, kTacticsCandidateCapacity>;

// Removes from the first `countA` entries of `a` every entry whose unit is
// among the first `countB` of `b`, keeping the order; the count left.
std::int32_t SubtractCandidates(TacticsCandidateList& a, std::int32_t countA, const TacticsCandidateList& b,
                                std::int32_t countB);

}  // namespace qm
