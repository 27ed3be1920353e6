#include "platform/Random.h"

#include <algorithm>

#include "platform/Input.h"

namespace qm {
namespace {

// The published parameters of dSFMT-19937 (dSFMT-params19937.h).
constexpr int kPos1 = 117;
constexpr int kSl1 = 19;
constexpr int kSr = 12;
constexpr std::uint64_t kMsk1 = 0x000ffafffffffb3fULL;
constexpr std::uint64_t kMsk2 = 0x000ffdfffc90fffdULL;
constexpr std::uint64_t kFix1 = 0x90014964b32f4329ULL;
constexpr std::uint64_t kFix2 = 0x3b8d12ac548a7c7aULL;
constexpr std::uint64_t kPcv1 = 0x3d84e1ac0dc82880ULL;
constexpr std::uint64_t kPcv2 = 0x0000000000000001ULL;
constexpr std::uint64_t kLowMask = 0x000fffffffffffffULL;    // the 52 mantissa bits
constexpr std::uint64_t kHighConst = 0x3ff0000000000000ULL;  // exponent of 1.0

// One recursion step on element `i` with partner element `j`, the lung in
// registers. The 32-bit word reversal of the lung is a swap of its two 64-bit
// words with each rotated by 32.
inline void Step(std::uint64_t* s, int i, int j, std::uint64_t& lung0, std::uint64_t& lung1) {
    std::uint64_t* r = s + 2 * i;
    const std::uint64_t* b = s + 2 * j;
    const std::uint64_t a0 = r[0];
    const std::uint64_t a1 = r[1];
    const std::uint64_t y0 = (a0 << kSl1) ^ std::rotl(lung1, 32) ^ b[0];
    const std::uint64_t y1 = (a1 << kSl1) ^ std::rotl(lung0, 32) ^ b[1];
    lung0 = y0;
    lung1 = y1;
    r[0] = (y0 >> kSr) ^ (y0 & kMsk1) ^ a0;
    r[1] = (y1 >> kSr) ^ (y1 & kMsk2) ^ a1;
}

}  // namespace

void DsfmtDoRecursion(std::uint64_t* r, const std::uint64_t* a, const std::uint64_t* b, std::uint64_t* lung) {
    const std::uint64_t a0 = a[0];
    const std::uint64_t a1 = a[1];
    const std::uint64_t l0 = lung[0];
    const std::uint64_t l1 = lung[1];
    lung[0] = (a0 << kSl1) ^ (l1 >> 32) ^ (l1 << 32) ^ b[0];
    lung[1] = (a1 << kSl1) ^ (l0 >> 32) ^ (l0 << 32) ^ b[1];
    r[0] = (lung[0] >> kSr) ^ (lung[0] & kMsk1) ^ a0;
    r[1] = (lung[1] >> kSr) ^ (lung[1] & kMsk2) ^ a1;
}

// The same steps as DsfmtDoRecursion over every element, written out so the
// lung stays in registers and the partner index needs no wrap test.
void DsfmtGenRandAll(DsfmtState& state) {
    std::uint64_t* s = state.status.data();
    std::uint64_t lung0 = s[2 * kDsfmtN];
    std::uint64_t lung1 = s[2 * kDsfmtN + 1];
    int i = 0;
    for (; i < kDsfmtN - kPos1; ++i) Step(s, i, i + kPos1, lung0, lung1);
    for (; i < kDsfmtN; ++i) Step(s, i, i + kPos1 - kDsfmtN, lung0, lung1);
    s[2 * kDsfmtN] = lung0;
    s[2 * kDsfmtN + 1] = lung1;
}

void DsfmtPeriodCertification(DsfmtState& state) {
    const std::uint64_t tmp0 = state.status[2 * kDsfmtN] ^ kFix1;
    const std::uint64_t tmp1 = state.status[2 * kDsfmtN + 1] ^ kFix2;
    std::uint64_t inner = (tmp0 & kPcv1) ^ (tmp1 & kPcv2);
    for (int shift = 32; shift > 0; shift >>= 1) inner ^= inner >> shift;
    if ((inner & 1) == 1) return;
    // PCV2's lowest bit is set, so flipping that bit of the lung fixes the parity.
    static_assert((kPcv2 & 1) == 1);
    state.status[2 * kDsfmtN + 1] ^= 1;
}

void DsfmtInitGenRand(DsfmtState& state, std::uint32_t seed) {
    // The 32-bit sequence over all (N + 1) * 4 words, the lung included; word
    // 2k is the low half of 64-bit word k (the reference's little-endian view).
    std::uint32_t x = seed;
    state.status[0] = x;
    for (std::uint32_t i = 1; i < static_cast<std::uint32_t>((kDsfmtN + 1) * 4); ++i) {
        x = 1812433253U * (x ^ (x >> 30)) + i;
        std::uint64_t& word = state.status[i / 2];
        if ((i & 1) == 0)
            word = x;
        else
            word |= static_cast<std::uint64_t>(x) << 32;
    }
    // Initial mask: the 382 doubles (not the lung) into [1, 2).
    for (int k = 0; k < kDsfmtN64; ++k) {
        std::uint64_t& word = state.status[static_cast<std::size_t>(k)];
        word = (word & kLowMask) | kHighConst;
    }
    DsfmtPeriodCertification(state);
    state.idx = kDsfmtN64;
}

void DsfmtDiscard(DsfmtState& state, std::int64_t count) {
    if (count <= 0) return;
    const std::int64_t available = std::max<std::int64_t>(0, kDsfmtN64 - state.idx);
    if (count <= available) {
        state.idx += static_cast<std::int32_t>(count);
        return;
    }
    count -= available;
    // Each refill hands out up to 382 doubles; the last one hands out the rest.
    const std::int64_t refills = (count + kDsfmtN64 - 1) / kDsfmtN64;
    for (std::int64_t n = 0; n < refills; ++n) DsfmtGenRandAll(state);
    state.idx = static_cast<std::int32_t>(count - (refills - 1) * kDsfmtN64);
}

void SeedRandomState(DsfmtState& state, std::uint32_t seed) {
    DsfmtInitGenRand(state, seed);
    DsfmtDiscard(state, kRandomWarmUpDraws);
}

double RandDouble() { return DsfmtNextDouble(g_Input->random); }

std::int32_t RandInt(std::int32_t n) {
    const double d = RandDouble();
    // |(d - 1) * n| < |n|, so the truncation always fits.
    const auto r = static_cast<std::int32_t>((d - 1.0) * n);
    if (r < 0 || r >= n) return 0;
    return r;
}

}  // namespace qm
