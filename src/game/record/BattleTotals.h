#pragma once
// Statistics of one battle, or of several added together, for the battle log.
#include <array>
#include <cstdint>

namespace qm {

inline constexpr int kBattleTotalsCount = 8;

// One party position's figures.
struct BattleMemberTotals {
    std::int32_t frames = 0;           // frames the member took part
    std::int32_t member = -1;          // roster index; -1 empty slot
    std::int32_t dealt = 0;            // damage dealt
    std::int32_t dealtEffective = 0;   // the part of it that took HP actually held
    std::int32_t healed = 0;           // HP healed
    std::int32_t healedEffective = 0;  // the HP those heals actually added
    std::int32_t taken = 0;            // damage taken
    std::int32_t maxTaken = 0;         // the largest single hit taken
    std::int32_t maxTakenEnemy = 0;    // the enemy kind of that hit; -1 none
    std::int32_t maxTakenAction = 0;   // its action number; -1 none
    std::int32_t badStates = 0;        // bit n: bad state n befell the member
};

class CBattleTotals {
public:
    std::int32_t frames = 0;  // 0 marks an empty record
    std::array<BattleMemberTotals, 5> member{};  // by party position
};

// Frames 0 and every slot all zero with no member.
void ClearBattleTotals(CBattleTotals& totals);
// Adds `from` into `into`, position by position: a filled source slot goes
// into an empty target slot or one of the same member, else it is left out.
// Sums stop at the largest int32; the largest hit keeps its source; the bad
// states are joined.
void MergeBattleTotals(CBattleTotals& into, const CBattleTotals& from);

}  // namespace qm
