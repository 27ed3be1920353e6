/*
 * Checks how one block of parameters takes modifier records. The tests start from a block that is
 * cleared and then filled with known values, feed it records through ApplyModifier and read the
 * parameters back. Flat changes land on the parameter at once, while percentages and element
 * bonuses above 100 gather in the block's scratch and leave the parameter as it was. The last test
 * tells the two resets apart: Reset drops what was gathered but keeps the ten base parameters, and
 * ClearAll zeroes those as well.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "game/character/BaseStatus.h"

namespace qm {
namespace {

// A block as a computation leaves it after its reset, with every parameter
// at a known, distinct value.
CBaseStatus Prepared() {
    CBaseStatus block;
    // ClearAll also leaves accuracy at 100, evasion at 0 and critical at 10. The cases below build
    // on those values without setting them here: critical 10 + 4 reads 14.
    block.ClearAll();
    block.maxHp.Set(100);
    block.maxMp.Set(50);
    block.strength.Set(40);
    block.magic.Set(30);
    block.speed.Set(60);
    block.attackRate.Set(25);
    block.defence.Set(10);
    block.minRange.Set(1);
    block.maxRange.Set(3);
    block.movement.Set(40);
    return block;
}

TEST(BaseStatus, EachKeyChangesItsOwnTarget) {
    struct Case {
        const char* what;
        // The fields are key, value and mode, and their meaning shifts with the key. For keys 0 to
        // 11 the value is the amount; for the element and status keys it is a bit mask and the
        // mode carries the amount. So {64, 0x5, 40} puts 40 on entries 0 and 2 and skips entry 1.
        ModifierRecord record;
        // Reads come back as double so that the integer element mask and the numeric parameters
        // share one comparison.
        std::function<double(const CBaseStatus&)> read;
        double expected;
    } const cases[] = {
        {"max HP adds", {0, 25, 0}, [](const CBaseStatus& b) { return b.maxHp.Get(); }, 125},
        {"max MP adds", {1, -5, 0}, [](const CBaseStatus& b) { return b.maxMp.Get(); }, 45},
        {"attack rate adds", {2, 7, 0}, [](const CBaseStatus& b) { return b.attackRate.Get(); }, 32},
        {"defence adds", {3, 4, 0}, [](const CBaseStatus& b) { return b.defence.Get(); }, 14},
        {"strength adds", {4, 2, 0}, [](const CBaseStatus& b) { return b.strength.Get(); }, 42},
        {"magic adds", {5, 3, 0}, [](const CBaseStatus& b) { return b.magic.Get(); }, 33},
        {"speed adds", {6, 9, 0}, [](const CBaseStatus& b) { return b.speed.Get(); }, 69},
        {"accuracy adds whatever the mode", {7, 5, 9}, [](const CBaseStatus& b) { return b.accuracy.Get(); }, 105},
        {"evasion adds", {8, 6, 1}, [](const CBaseStatus& b) { return b.evasion.Get(); }, 6},
        {"critical adds", {9, 4, 1}, [](const CBaseStatus& b) { return b.critical.Get(); }, 14},
        {"movement adds", {10, 5, 0}, [](const CBaseStatus& b) { return b.movement.Get(); }, 45},
        {"max range adds whatever the mode", {11, 2, 1}, [](const CBaseStatus& b) { return b.maxRange.Get(); }, 5},
        {"attack elements are or-ed", {33, 0x30, 0}, [](const CBaseStatus& b) { return double(b.attackElements); }, 0x30},
        {"boost: bit 4 is entry 0", {34, 0x10, 7}, [](const CBaseStatus& b) { return b.elementBoosts[0].Get(); }, 7},
        {"boost: bit 11 is entry 7", {34, 0x800, 3}, [](const CBaseStatus& b) { return b.elementBoosts[7].Get(); }, 3},
        {"resist takes the mode", {64, 0x5, 40}, [](const CBaseStatus& b) { return b.statusResists[2].Get(); }, 40},
        {"resist leaves others", {64, 0x5, 40}, [](const CBaseStatus& b) { return b.statusResists[1].Get(); }, 0},
        {"status add adds", {65, static_cast<std::int32_t>(0x80000000u), 12}, [](const CBaseStatus& b) { return b.statusAdds[31].Get(); }, 12},
        {"rate scaled by percent", {130, 0x2, 150}, [](const CBaseStatus& b) { return b.elementRates[1].Get(); }, 150},
        {"rate scaled without rounding", {130, 0x2, 33}, [](const CBaseStatus& b) { return b.elementRates[1].Get(); }, 33},
        {"lower rate below 100", {32, 0x8, 50}, [](const CBaseStatus& b) { return b.elementRates[3].Get(); }, 50},
    };
    for (const Case& c : cases) {
        // Built anew for each case, because the changes add up: a second record on a used block
        // would start from the wrong base.
        CBaseStatus block = Prepared();
        EXPECT_TRUE(block.ApplyModifier(c.record)) << c.what;
        EXPECT_DOUBLE_EQ(c.read(block), c.expected) << c.what;
    }
}

TEST(BaseStatus, KeysWithoutATargetChangeNothingAndSucceed) {
    // Keys 12, 100 and boost bits outside 4..11 name nothing.
    for (const ModifierRecord record : {ModifierRecord{12, 50, 0}, ModifierRecord{100, 50, 1},
                                        ModifierRecord{34, 0xF00F, 9}}) {
        CBaseStatus block = Prepared();
        const CBaseStatus before = Prepared();
        // True here means the record was dealt with, not that something changed, so a caller can't
        // use the result to detect an effect.
        EXPECT_TRUE(block.ApplyModifier(record)) << record.key;
        EXPECT_EQ(block.accuracy.Get(), before.accuracy.Get());
        EXPECT_EQ(block.maxHp.Get(), before.maxHp.Get());
        // 0xF00F sets bits 0 to 3 and 12 to 15, right on both sides of the valid range, so a shift
        // that is off by one would show up in an entry.
        for (int i = 0; i < kElementBoostCount; ++i) EXPECT_EQ(block.elementBoosts[i].Get(), 0) << record.key;
        // Key 100 comes with mode 1, the percentage mode, so the percentages must be compared too
        // and not just the parameters.
        EXPECT_EQ(block.scratch.percents, before.scratch.percents);
    }
}

// A percentage starts at 100, and a mode 1 record multiplies it by (100 + value) / 100, dropping
// the fraction at that step. The order of records can therefore change the result by a unit.
TEST(BaseStatus, PercentagesCompoundInTheScratchAndLeaveTheParameterAlone) {
    CBaseStatus block = Prepared();
    block.ApplyModifier({0, 10, 1});
    block.ApplyModifier({0, 10, 1});
    EXPECT_EQ(block.scratch.Percent(PercentParam::MaxHp), 121);  // 100 × 1.1 × 1.1, not 120
    EXPECT_EQ(block.maxHp.Get(), 100);

    block.ApplyModifier({6, -50, 1});
    block.ApplyModifier({6, 25, 1});
    EXPECT_EQ(block.scratch.Percent(PercentParam::Speed), 62);  // 50 × 125 / 100 = 62.5, truncated

    // A value of -100 makes the factor 0. As later records multiply, nothing can lift the
    // percentage again before the next reset.
    block.ApplyModifier({3, -100, 1});
    EXPECT_EQ(block.scratch.Percent(PercentParam::Defence), 0);
}

TEST(BaseStatus, ALargePercentageIsComputedWithoutWrapping) {
    CBaseStatus block = Prepared();
    // (1e9 + 100) × 100 does not fit in 32 bits.
    block.ApplyModifier({2, 1000000000, 1});
    // The product, 100,000,010,000, needs a 64-bit step, though the result after dividing by 100
    // fits in 32 bits again.
    EXPECT_EQ(block.scratch.Percent(PercentParam::AttackRate), 1000000100);
}

TEST(BaseStatus, ElementRateBonusesKeepTheLargestAndLowerRatesTheSmallest) {
    CBaseStatus block = Prepared();
    // A rate of exactly 100 is neutral: it gives a bonus of 0 and lowers nothing.
    block.ApplyModifier({32, 0x1, 100});
    EXPECT_EQ(block.scratch.elementBonuses[0], 0);
    EXPECT_EQ(block.elementRates[0].Get(), 100);

    // Entries 1 and 2 get the same two rates in opposite order. Both must end at 150 - 100 = 50,
    // which shows that the larger is kept rather than the last or the sum.
    block.ApplyModifier({32, 0x2, 130});
    block.ApplyModifier({32, 0x2, 150});
    block.ApplyModifier({32, 0x4, 150});
    block.ApplyModifier({32, 0x4, 130});
    EXPECT_EQ(block.scratch.elementBonuses[1], 50);
    EXPECT_EQ(block.scratch.elementBonuses[2], 50);

    // Below 100 the rate is written straight to the parameter and the smaller one wins, so 80
    // after 60 changes nothing.
    block.ApplyModifier({32, 0x8, 60});
    block.ApplyModifier({32, 0x8, 80});
    EXPECT_EQ(block.elementRates[3].Get(), 60);

    // The last sixteen rates start off: their bonus is -100 until raised.
    EXPECT_EQ(block.scratch.elementBonuses[12], -100);
    // LowerRate takes an entry number instead of a mask. In spite of its name, a rate above 100
    // goes to the bonus, here from -100 up to 50.
    block.LowerRate(20, 150);
    EXPECT_EQ(block.scratch.elementBonuses[20], 50);
}

TEST(BaseStatus, ResetKeepsTheParametersThatClearAllZeroes) {
    CBaseStatus block = Prepared();
    // These records touch a flat parameter, the element mask, a resist, a percentage and a bonus,
    // so that the reset has something to undo in each group.
    block.ApplyModifier({7, 30, 0});
    block.ApplyModifier({33, 0x7, 0});
    block.ApplyModifier({64, 0x1, 50});
    block.ApplyModifier({0, 20, 1});
    block.ApplyModifier({32, 0x1, 170});

    block.Reset();
    EXPECT_EQ(block.maxHp.Get(), 100);
    EXPECT_EQ(block.movement.Get(), 40);
    EXPECT_EQ(block.minRange.Get(), 1);
    EXPECT_EQ(block.accuracy.Get(), 100);
    EXPECT_EQ(block.evasion.Get(), 0);
    EXPECT_EQ(block.critical.Get(), 10);
    EXPECT_EQ(block.attackElements, 0u);
    EXPECT_EQ(block.statusResists[0].Get(), 0);
    // The rate itself reads 100 even for an entry that starts off; what turns it off is the bonus
    // of -100, checked below.
    EXPECT_EQ(block.elementRates[27].Get(), 100);
    EXPECT_EQ(block.scratch.Percent(PercentParam::MaxHp), 100);
    EXPECT_EQ(block.scratch.elementBonuses[0], 0);
    EXPECT_EQ(block.scratch.elementBonuses[11], 0);
    EXPECT_EQ(block.scratch.elementBonuses[27], -100);

    block.ClearAll();
    // The casts give the braced list the single element type it needs to be looped over.
    for (const INumber* parameter : {static_cast<const INumber*>(&block.maxHp), static_cast<const INumber*>(&block.maxMp),
                                     static_cast<const INumber*>(&block.strength), static_cast<const INumber*>(&block.magic),
                                     static_cast<const INumber*>(&block.speed), static_cast<const INumber*>(&block.attackRate),
                                     static_cast<const INumber*>(&block.defence), static_cast<const INumber*>(&block.minRange),
                                     static_cast<const INumber*>(&block.maxRange), static_cast<const INumber*>(&block.movement)})
        EXPECT_EQ(parameter->Get(), 0);
    // Accuracy goes back to its starting value of 100 and is not zeroed with the rest.
    EXPECT_EQ(block.accuracy.Get(), 100);
}

}  // namespace
}  // namespace qm
