/*
 * Checks how battle totals are cleared and merged. Words and Slot turn a slot into a row of eleven
 * numbers and back, so whole slots can be listed and compared at once. Each merge case puts its
 * two rows at position 3 of otherwise fresh totals and then looks at the target only.
 */
#include <gtest/gtest.h>

#include <array>

#include "game/record/BattleTotals.h"

namespace qm {
namespace {

// The largest std::int32_t, where a sum is held instead of overflowing.
constexpr std::int32_t kTop = 2147483647;

// All eleven words of a slot, in their order.
std::array<std::int32_t, 11> Words(const BattleMemberTotals& s) {
    return {s.frames, s.member, s.dealt, s.dealtEffective, s.healed, s.healedEffective,
            s.taken,  s.maxTaken, s.maxTakenEnemy, s.maxTakenAction, s.badStates};
}

// The numbers fill the slot by position, so their order must stay the one Words lists; w[1] is the
// member, -1 for none.
BattleMemberTotals Slot(std::array<std::int32_t, 11> w) {
    return {w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10]};
}

TEST(BattleTotalsTest, ClearingLeavesEveryPositionEmpty) {
    CBattleTotals totals;
    totals.frames = 40;
    // No word is 0 or -1 here, so one that clearing missed would show.
    totals.member.fill(Slot({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    ClearBattleTotals(totals);
    EXPECT_EQ(totals.frames, 0);
    for (const BattleMemberTotals& slot : totals.member)
        EXPECT_EQ(Words(slot), (std::array<std::int32_t, 11>{0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// One position merged: sums add (held at the top), the largest hit goes over
// only when strictly larger with its enemy and action, states are joined; a
// source without a member or a target of another member is left out.
TEST(BattleTotalsTest, MergingGoesPositionByPosition) {
    // In the larger hit case 13 beats 12 and brings enemy 9 and action 2 along, while 0x4 and 0x1
    // join to 0x5. In the long game each sum is held on its own: healedEffective is still a plain
    // 1 + 2 = 3.
    const struct {
        const char* name;
        std::array<std::int32_t, 11> into, from, expected;
    } cases[] = {
        {"into an empty slot", {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {60, 4, 10, 8, 6, 5, 30, 12, 3, 7, 0x4},
         {60, 4, 10, 8, 6, 5, 30, 12, 3, 7, 0x4}},
        {"the same member, a larger hit", {60, 4, 10, 8, 6, 5, 30, 12, 3, 7, 0x4},
         {120, 4, 1, 1, 2, 2, 40, 13, 9, 2, 0x1}, {180, 4, 11, 9, 8, 7, 70, 13, 9, 2, 0x5}},
        {"the same member, an equal hit", {60, 4, 10, 8, 6, 5, 30, 12, 3, 7, 0}, {60, 4, 0, 0, 0, 0, 12, 12, 9, 2, 0},
         {120, 4, 10, 8, 6, 5, 42, 12, 3, 7, 0}},
        {"another member", {60, 4, 10, 8, 6, 5, 30, 12, 3, 7, 0}, {60, 5, 1, 1, 1, 1, 1, 99, 1, 1, 0x8},
         {60, 4, 10, 8, 6, 5, 30, 12, 3, 7, 0}},
        {"an empty source", {60, 4, 10, 8, 6, 5, 30, 12, 3, 7, 0}, {60, -1, 1, 1, 1, 1, 1, 99, 1, 1, 0x8},
         {60, 4, 10, 8, 6, 5, 30, 12, 3, 7, 0}},
        {"a long game", {kTop - 5, 2, kTop - 1, 2000000000, kTop, 1, 2000000000, 0, 0, 0, 0},
         {100, 2, 9, 2000000000, 1, 2, 2000000000, 0, 0, 0, 0}, {kTop, 2, kTop, kTop, kTop, 3, kTop, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        CBattleTotals into, from;
        into.member[3] = Slot(c.into);
        from.member[3] = Slot(c.from);
        MergeBattleTotals(into, from);
        EXPECT_EQ(Words(into.member[3]), c.expected) << c.name;
        EXPECT_EQ(into.member[2].member, -1) << c.name << ": an empty position stays empty";
    }
}

TEST(BattleTotalsTest, TheLengthsAddAndStopAtTheTop) {
    CBattleTotals into, from;
    into.frames = 300;
    from.frames = 420;
    MergeBattleTotals(into, from);
    EXPECT_EQ(into.frames, 720);
    into.frames = kTop - 100;
    // The source still holds 420 frames, 320 more than the room left.
    MergeBattleTotals(into, from);
    EXPECT_EQ(into.frames, kTop);
}

}  // namespace
}  // namespace qm
