/*
 * Checks that CNumber and CLNumber give back the double they were set to bit for bit, while the
 * form a CNumber is saved in differs from the plain bits. SaveForms turns a row of values into
 * save bytes and ExpectLoadsBack reads such bytes in the same order, so the round trip within one
 * process and the one across a fork go through the same pair. The conversion to a whole number by
 * WholeOf is checked apart, at its limits.
 */
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <set>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "game/record/BinaryIO.h"
#include "game/record/Number.h"

namespace qm {
namespace {

const double kValues[] = {0.0,     1.0,    5.0,  2.501, -3.0,  -0.25, 9999999.0, 1e15, 1e-300,
                          5e-324,  -0.0,   0.1,  1.0 / 3, 99999999, std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::infinity()};

// Exactly the same double, telling 0 from -0.
void ExpectSame(double actual, double expected) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected)) << expected;
}

std::vector<std::uint8_t> SaveForms(std::span<const double> values) {
    BinaryWriter out;
    for (double value : values) {
        CNumber number;
        number.Set(value);
        out.WriteNumber(number);
    }
    return out.Bytes();
}

void ExpectLoadsBack(std::span<const std::uint8_t> saved, std::span<const double> values) {
    BinaryReader in(saved);
    for (double value : values) {
        CNumber number;
        in.ReadNumber(number);
        ExpectSame(number.Get(), value);
    }
    // Bytes left over, or a read past the end, would mean that writer and reader disagree on the
    // size of a number.
    EXPECT_FALSE(in.Failed());
    EXPECT_EQ(in.Remaining(), 0u);
}

TEST(NumberTest, HoldsEveryValueExactlyButNeverInPlainForm) {
    for (double value : kValues) {
        CNumber number;
        number.Set(value);
        ExpectSame(number.Get(), value);
        // The list holds 0.0, whose plain bits are all zero, so even a zero must be held as
        // something else.
        EXPECT_NE(number.SaveForm().heldBits, std::bit_cast<std::uint64_t>(value)) << value;
        CLNumber hp;
        hp.Set(value);
        ExpectSame(hp.Get(), value);
    }
    ExpectSame(CNumber().Get(), 0.0);
    ExpectSame(CLNumber().Get(), 0.0);
}

// Counts and levels are shown through WholeOf: a value past the int range
// (3e9 from a damaged save) is held at its ends, never cast bare.
TEST(NumberTest, WholeOfHoldsValuesPastTheIntRange) {
    // Fractions are cut towards zero, so -12.9 gives -12 and not -13; NaN, which has no nearest
    // end, gives 0.
    const struct {
        double value;
        std::int32_t whole;
    } cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {3e9, 2147483647},
        {-3e9, -2147483648LL},
        {2147483647.5, 2147483647},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        CNumber number;
        number.Set(c.value);
        EXPECT_EQ(WholeOf(number), c.whole) << c.value;
    }
}

TEST(NumberTest, RoundTripsExactlyThroughTheSaveForm) {
    const std::vector<std::uint8_t> saved = SaveForms(kValues);
    // Each number takes 9 bytes, so the 16 values make 144.
    EXPECT_EQ(saved.size(), std::size(kValues) * 9);
    ExpectLoadsBack(saved, kValues);

    BinaryWriter out;  // a number never set
    out.WriteNumber(CNumber());
    ExpectLoadsBack(out.Bytes(), std::vector<double>{0.0});
}

TEST(NumberTest, EverySetDrawsANewFactor) {
    CNumber number;
    std::set<std::uint64_t> heldForms;
    for (int i = 0; i < 16; ++i) {
        number.Set(5);
        EXPECT_EQ(number.Get(), 5);
        heldForms.insert(number.SaveForm().heldBits);
    }
    // Two draws may agree by chance, so 16 sets need only leave 9 different forms.
    EXPECT_GT(heldForms.size(), 8u);
}

// A save written by one run of the game is read by the next: the guard keeps
// no state of the process that wrote it.
TEST(NumberTest, ReadsWhatAnotherProcessWrote) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeEnds[0]);
        const std::vector<std::uint8_t> saved = SaveForms(kValues);
        const bool written = write(pipeEnds[1], saved.data(), saved.size()) == static_cast<ssize_t>(saved.size());
        // _exit skips the exit handlers and the buffered output the child inherited from the test
        // runner, which would otherwise run or be written a second time.
        _exit(written ? 0 : 1);
    }
    // While the parent kept this end open, read would never report the end of the data and the
    // loop below would hang.
    close(pipeEnds[1]);
    std::vector<std::uint8_t> saved;
    std::uint8_t buffer[256];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        saved.insert(saved.end(), buffer, buffer + got);
    close(pipeEnds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    for (int i = 0; i < 100; ++i) CNumber().Set(i);  // this process's draws differ from the writer's
    ExpectLoadsBack(saved, kValues);
}

}  // namespace
}  // namespace qm
