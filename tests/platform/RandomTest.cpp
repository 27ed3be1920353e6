// dSFMT-19937: known answers of the reference implementation, a
// second implementation written plainly from the algorithm's definition, the
// refill timing, seeding, and RandInt on the current input's state.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <ctime>
#include <vector>

#include "field/TutorialInput.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace qm {
namespace {

std::uint64_t Bits(double d) {
    std::uint64_t u = 0;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

double FromBits(std::uint64_t u) {
    double d = 0;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

// ---------------------------------------------------------------------------
// A second dSFMT-19937, straight from the definition and sharing nothing with
// the production code: the 32-bit seeding sequence as its own array, 128-bit
// elements as pairs, the recursion with the partner index taken modulo N, one
// element at a time.
class PlainDsfmt {
public:
    explicit PlainDsfmt(std::uint32_t seed) {
        constexpr int kWords32 = (kN + 1) * 4;
        std::vector<std::uint32_t> x(kWords32);
        x[0] = seed;
        for (int i = 1; i < kWords32; ++i)
            x[static_cast<std::size_t>(i)] =
                static_cast<std::uint32_t>(1812433253ULL * (x[static_cast<std::size_t>(i - 1)] ^
                                                            (x[static_cast<std::size_t>(i - 1)] >> 30)) +
                                           static_cast<std::uint64_t>(i));
        // 32-bit word 4e + 2h + k is the k-th (low, high) half of 64-bit word h of element e.
        for (int e = 0; e <= kN; ++e) {
            Element& el = e < kN ? v_[static_cast<std::size_t>(e)] : lung_;
            for (int h = 0; h < 2; ++h) {
                const std::uint64_t lo = x[static_cast<std::size_t>(4 * e + 2 * h)];
                const std::uint64_t hi = x[static_cast<std::size_t>(4 * e + 2 * h + 1)];
                el.w[h] = lo | (hi << 32);
            }
        }
        for (Element& el : v_)
            for (std::uint64_t& w : el.w) w = (w & 0x000FFFFFFFFFFFFFULL) | 0x3FF0000000000000ULL;
        // Period certification: parity of (lung ^ FIX) & PCV must be 1, else flip
        // the lowest set bit of PCV (bit 0 of the second word) in the lung.
        const std::uint64_t t0 = (lung_.w[0] ^ 0x90014964b32f4329ULL) & 0x3d84e1ac0dc82880ULL;
        const std::uint64_t t1 = (lung_.w[1] ^ 0x3b8d12ac548a7c7aULL) & 0x0000000000000001ULL;
        int parity = 0;
        for (int bit = 0; bit < 64; ++bit) parity ^= static_cast<int>(((t0 >> bit) ^ (t1 >> bit)) & 1);
        if (parity == 0) lung_.w[1] ^= 1;
    }

    double Next() {
        if (index_ == 2 * kN) {
            Refill();
            index_ = 0;
        }
        const Element& el = v_[static_cast<std::size_t>(index_ / 2)];
        return FromBits(el.w[index_++ % 2]);
    }

    int refills = 0;

private:
    static constexpr int kN = 191;
    static constexpr int kPos1 = 117;
    struct Element {
        std::uint64_t w[2];
    };

    static std::uint32_t Word32(const Element& e, int k) {
        return static_cast<std::uint32_t>(e.w[k / 2] >> (32 * (k % 2)));
    }

    void Refill() {
        ++refills;
        for (int i = 0; i < kN; ++i) {
            const Element a = v_[static_cast<std::size_t>(i)];
            const Element b = v_[static_cast<std::size_t>((i + kPos1) % kN)];
            // The lung's four 32-bit words in reverse order.
            Element rev;
            rev.w[0] = static_cast<std::uint64_t>(Word32(lung_, 3)) | (static_cast<std::uint64_t>(Word32(lung_, 2)) << 32);
            rev.w[1] = static_cast<std::uint64_t>(Word32(lung_, 1)) | (static_cast<std::uint64_t>(Word32(lung_, 0)) << 32);
            Element u;
            for (int h = 0; h < 2; ++h) u.w[h] = (a.w[h] << 19) ^ rev.w[h] ^ b.w[h];
            const std::uint64_t mask[2] = {0x000ffafffffffb3fULL, 0x000ffdfffc90fffdULL};
            Element r;
            for (int h = 0; h < 2; ++h) r.w[h] = (u.w[h] >> 12) ^ (u.w[h] & mask[h]) ^ a.w[h];
            v_[static_cast<std::size_t>(i)] = r;
            lung_ = u;
        }
    }

    Element v_[kN];
    Element lung_;
    int index_ = 2 * kN;
};

// ---------------------------------------------------------------------------
// Reference answers: dsfmt_init_gen_rand(1234) followed by
// dsfmt_genrand_close1_open2, computed with the reference implementation
// (dSFMT 2.2.3 as Debian packages it, libdsfmt-19937-1, id string
// "dSFMT2-19937:117-19:ffafffffffb3f-ffdfffc90fffd"). Its first doubles print
// as 1.681244164613605 1.798521970792783 1.682304498375681 1.922098700712772.
TEST(Dsfmt, MatchesTheReferenceImplementationForSeed1234) {
    const struct {
        int draw;  // 0-based
        std::uint64_t bits;
    } known[] = {
        {0, 0x3ffae66047f9b34eULL},   {1, 0x3ffcc6bef95b145aULL},   {2, 0x3ffaeab81f26feecULL},
        {3, 0x3ffec0ea9133ed5bULL},   {4, 0x3ff569ea6626898fULL},   {5, 0x3ff4eddb027606a0ULL},
        {6, 0x3ffa1a8c98b2e9a6ULL},   {7, 0x3ff06f41e8ff7547ULL},   {381, 0x3ffa0e68d77f44b7ULL},
        {382, 0x3ff70ecaf2a73681ULL}, {763, 0x3ffdc340a8fe9292ULL}, {764, 0x3ffd5de3e0c9c228ULL},
        {999, 0x3ffdfe637b69663aULL}, {2999, 0x3ff0890dde92a1dcULL},
    };
    DsfmtState state;
    DsfmtInitGenRand(state, 1234);
    int draw = 0;
    for (const auto& k : known) {
        double d = 0;
        while (draw <= k.draw) {
            d = DsfmtNextDouble(state);
            ++draw;
        }
        EXPECT_EQ(Bits(d), k.bits) << "draw " << k.draw;
    }
    EXPECT_DOUBLE_EQ(FromBits(known[0].bits), 1.681244164613605);
}

// A hash of the first 100,000 draws (FNV-1a over the 64-bit patterns) for
// several seeds, from the same reference implementation, and the two draws
// that follow the 500,000 discarded ones of CInput's seeding.
TEST(Dsfmt, MatchesTheReferenceOverManyRefillsAndSeeds) {
    const struct {
        std::uint32_t seed;
        std::uint64_t first;
        std::uint64_t hash100k;
        std::uint64_t afterWarmUp[2];
    } known[] = {
        {1234, 0x3ffae66047f9b34eULL, 0x74df5f9826bce1baULL, {0x3ff75d7348537fceULL, 0x3ffcb0aa6ba80847ULL}},
        {0, 0x3ff07d4287dda41aULL, 0x5041760cd56348a2ULL, {0x3ffc479365c3deeaULL, 0x3ffde35627e3f8e5ULL}},
        {1, 0x3ff1e8e02f87f0a6ULL, 0x1078c85ccb2b9755ULL, {0x3ff04e880717e75aULL, 0x3ffbe7b2424ee9a5ULL}},
        {0xffffffffU, 0x3ff7fd5e2dcd9e2eULL, 0xf9705a2b24601fecULL, {0x3ff7f28dea1935a6ULL, 0x3ff29925b6fba5a7ULL}},
        {1767225600U, 0x3fff775517bf79b2ULL, 0x9ff048e08312083eULL, {0x3ffb141d9b3b9712ULL, 0x3ff93abc9b02a79bULL}},
    };
    for (const auto& k : known) {
        DsfmtState state;
        DsfmtInitGenRand(state, k.seed);
        std::uint64_t hash = 0xcbf29ce484222325ULL;
        for (int i = 0; i < 100000; ++i) {
            const std::uint64_t b = Bits(DsfmtNextDouble(state));
            if (i == 0) {
                EXPECT_EQ(b, k.first) << "seed " << k.seed;
            }
            hash = (hash ^ b) * 0x100000001b3ULL;
        }
        EXPECT_EQ(hash, k.hash100k) << "seed " << k.seed;

        SeedRandomState(state, k.seed);
        EXPECT_EQ(state.idx, 344) << "500,000 = 1308 x 382 + 344";
        EXPECT_EQ(Bits(DsfmtNextDouble(state)), k.afterWarmUp[0]) << "seed " << k.seed;
        EXPECT_EQ(Bits(DsfmtNextDouble(state)), k.afterWarmUp[1]) << "seed " << k.seed;
    }
}

TEST(Dsfmt, AgreesWithAPlainImplementationOfTheDefinition) {
    for (const std::uint32_t seed : {1234U, 0U, 1U, 4357U, 0x80000000U, 0xffffffffU, 0x6543210fU}) {
        DsfmtState state;
        DsfmtInitGenRand(state, seed);
        PlainDsfmt plain(seed);
        for (int i = 0; i < 10000; ++i) {  // 27 refills
            const double want = plain.Next();
            const double got = DsfmtNextDouble(state);
            ASSERT_EQ(Bits(got), Bits(want)) << "seed " << seed << " draw " << i;
            ASSERT_GE(got, 1.0);
            ASSERT_LT(got, 2.0);
        }
        EXPECT_EQ(plain.refills, 27);
    }
}

TEST(Dsfmt, TheRefillIsTheRecursionOverEveryElement) {
    DsfmtState state;
    DsfmtInitGenRand(state, 99);
    DsfmtState stepwise = state;
    DsfmtGenRandAll(state);
    // The reference's loop: each element with its partner POS1 ahead (wrapping),
    // the lung carried along.
    std::uint64_t lung[2] = {stepwise.status[2 * kDsfmtN], stepwise.status[2 * kDsfmtN + 1]};
    for (int i = 0; i < kDsfmtN; ++i) {
        std::uint64_t* element = &stepwise.status[static_cast<std::size_t>(2 * i)];
        const std::uint64_t* partner = &stepwise.status[static_cast<std::size_t>(2 * ((i + 117) % kDsfmtN))];
        DsfmtDoRecursion(element, element, partner, lung);
    }
    stepwise.status[2 * kDsfmtN] = lung[0];
    stepwise.status[2 * kDsfmtN + 1] = lung[1];
    EXPECT_EQ(stepwise, state);
}

TEST(Dsfmt, PeriodCertificationFlipsTheLowBitOnlyWhenTheParityFails) {
    DsfmtState state;
    // (lung ^ FIX) & PCV with an odd number of bits: kept.
    state.status[2 * kDsfmtN] = 0x90014964b32f4329ULL ^ 0x0000000000000080ULL;  // one bit of PCV1
    state.status[2 * kDsfmtN + 1] = 0x3b8d12ac548a7c7aULL;
    DsfmtState before = state;
    DsfmtPeriodCertification(state);
    EXPECT_EQ(state, before);
    // An even number: bit 0 of the second word flips (PCV2 = 1).
    state.status[2 * kDsfmtN] = 0x90014964b32f4329ULL;
    before = state;
    DsfmtPeriodCertification(state);
    before.status[2 * kDsfmtN + 1] ^= 1;
    EXPECT_EQ(state, before);
}

TEST(Dsfmt, SeedingLeavesDoublesInOneToTwoAndTheIndexAtTheEnd) {
    DsfmtState state;
    DsfmtInitGenRand(state, 5);
    EXPECT_EQ(state.idx, 382);
    for (int k = 0; k < kDsfmtN64; ++k) {
        const double d = FromBits(state.status[static_cast<std::size_t>(k)]);
        ASSERT_GE(d, 1.0);
        ASSERT_LT(d, 2.0);
    }
    // The first two 32-bit words of the sequence are the seed, 5, then
    // 1812433253 x (5 ^ (5 >> 30)) + 1 = 9062166266 = 2 x 2^32 + 472231674
    // (0x1c25aefa); the double keeps the low 52 bits of the pair.
    EXPECT_EQ(state.status[0] & 0xfffffffffffffULL, 0x5aefa00000005ULL);
}

TEST(Dsfmt, SameSeedSameSequenceOtherSeedOtherSequence) {
    DsfmtState a, b, c;
    DsfmtInitGenRand(a, 777);
    DsfmtInitGenRand(b, 777);
    DsfmtInitGenRand(c, 778);
    int differing = 0;
    for (int i = 0; i < 2000; ++i) {
        const double da = DsfmtNextDouble(a);
        ASSERT_EQ(Bits(da), Bits(DsfmtNextDouble(b))) << "draw " << i;
        differing += Bits(da) != Bits(DsfmtNextDouble(c)) ? 1 : 0;
    }
    EXPECT_GT(differing, 1990);
}

TEST(Dsfmt, TheFirstDrawAndThe383rdAfterARefillRefill) {
    DsfmtState state;
    DsfmtInitGenRand(state, 42);
    DsfmtState refilled = state;
    DsfmtGenRandAll(refilled);

    // The first draw refills and returns the new first double.
    EXPECT_EQ(Bits(DsfmtNextDouble(state)), refilled.status[0]);
    EXPECT_EQ(state.idx, 1);
    EXPECT_EQ(state.status, refilled.status);

    // Draws 2..382 come from the same refill.
    for (int i = 1; i < kDsfmtN64; ++i) ASSERT_EQ(Bits(DsfmtNextDouble(state)), refilled.status[static_cast<std::size_t>(i)]);
    EXPECT_EQ(state.idx, 382);
    EXPECT_EQ(state.status, refilled.status);

    // The 383rd draw after the refill refills again.
    DsfmtGenRandAll(refilled);
    EXPECT_EQ(Bits(DsfmtNextDouble(state)), refilled.status[0]);
    EXPECT_EQ(state.idx, 1);
    EXPECT_EQ(state.status, refilled.status);
}

TEST(Dsfmt, DiscardIsTheSameAsDrawing) {
    for (const std::int64_t start : {0, 1, 200, 381, 382}) {
        for (const std::int64_t count : {0, 1, 37, 381, 382, 383, 764, 765, 5000, 500000}) {
            DsfmtState drawn, skipped;
            DsfmtInitGenRand(drawn, 2024);
            for (std::int64_t i = 0; i < start; ++i) DsfmtNextDouble(drawn);
            skipped = drawn;
            for (std::int64_t i = 0; i < count; ++i) DsfmtNextDouble(drawn);
            DsfmtDiscard(skipped, count);
            ASSERT_EQ(skipped, drawn) << "start " << start << " count " << count;
        }
    }
}

// ---------------------------------------------------------------------------
// The game's draws: RandInt and RandDouble on the state of the current input.

class RandIntTest : public ::testing::Test {
protected:
    void SetUp() override { g_Input = &g_GlobalInput; }
    void TearDown() override { g_Input = &g_GlobalInput; }
};

TEST_F(RandIntTest, ZeroOneAndNegativeGiveZeroAndStillDrawOnce) {
    DsfmtInitGenRand(g_GlobalInput.random, 7);
    DsfmtState shadow = g_GlobalInput.random;
    for (const std::int32_t n : {0, 1, -1, -6, -2147483647 - 1, 0, 1}) {
        for (int i = 0; i < 500; ++i) {
            EXPECT_EQ(RandInt(n), 0) << n;
            DsfmtNextDouble(shadow);
            ASSERT_EQ(g_GlobalInput.random, shadow) << "RandInt(" << n << ") draws one double";
        }
    }
}

TEST_F(RandIntTest, TruncatesTheScaledDraw) {
    DsfmtState& s = g_GlobalInput.random;
    DsfmtInitGenRand(s, 1);
    DsfmtNextDouble(s);  // refill, so the next draws read the words set below
    const struct {
        double d;
        std::int32_t n;
        std::int32_t want;
    } cases[] = {
        {1.5, 10, 5},          {1.0, 10, 0},       {1.0999999999999999, 10, 0},
        {1.9999999999999998, 10, 9}, {1.25, 4, 1}, {1.5, 7, 3},
        {1.75, 2147483647, 1610612735}, {1.5, -10, 0},  // -5: not in [0, n)
    };
    for (const auto& c : cases) {
        s.status[static_cast<std::size_t>(s.idx)] = Bits(c.d);
        EXPECT_EQ(RandInt(c.n), c.want) << c.d << " x " << c.n;
    }
}

TEST_F(RandIntTest, StaysInRangeAndUsesTheWholeRange) {
    DsfmtInitGenRand(g_GlobalInput.random, 31337);
    int seen[6] = {};
    for (int i = 0; i < 60000; ++i) {
        const std::int32_t r = RandInt(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        ++seen[r];
    }
    for (const int count : seen) {
        EXPECT_GT(count, 9000);
        EXPECT_LT(count, 11000);
    }
}

TEST_F(RandIntTest, DrawsFromTheStateOfTheInputThatGInputPointsAt) {
    CTutorialInput tutorial;
    DsfmtInitGenRand(g_GlobalInput.random, 100);
    DsfmtInitGenRand(tutorial.random, 200);
    const DsfmtState globalBefore = g_GlobalInput.random;
    DsfmtState tutorialShadow = tutorial.random;

    g_Input = &tutorial;
    for (int i = 0; i < 1000; ++i) {
        const double want = DsfmtNextDouble(tutorialShadow);
        if (i % 2 == 0) {
            ASSERT_EQ(Bits(RandDouble()), Bits(want));
        } else {
            ASSERT_EQ(RandInt(1000), static_cast<std::int32_t>((want - 1.0) * 1000));
        }
    }
    EXPECT_EQ(g_GlobalInput.random, globalBefore) << "the global state is not drawn from";

    g_Input = &g_GlobalInput;
    DsfmtState globalShadow = globalBefore;
    EXPECT_EQ(Bits(RandDouble()), Bits(DsfmtNextDouble(globalShadow)));
    EXPECT_EQ(tutorial.random, tutorialShadow);
}

TEST(CInputRandom, ObjectsMadeInTheSameSecondDrawTheSameSequence) {
    // Retried when the two constructions straddle a second.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const std::time_t before = std::time(nullptr);
        CInput a;
        CInput b;
        const std::time_t after = std::time(nullptr);
        if (before != after) continue;
        EXPECT_EQ(a.random, b.random);
        DsfmtState expected;
        SeedRandomState(expected, static_cast<std::uint32_t>(static_cast<std::uint64_t>(before)));
        EXPECT_EQ(a.random, expected) << "seeded with the time in seconds, then 500,000 draws discarded";
        EXPECT_EQ(a.random.idx, 344);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(Bits(DsfmtNextDouble(a.random)), Bits(DsfmtNextDouble(b.random)));
        EXPECT_EQ(a.movementThreshold, 8);
        return;
    }
    FAIL() << "the clock kept crossing a second";
}

}  // namespace
}  // namespace qm
