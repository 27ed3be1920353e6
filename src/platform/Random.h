#pragma once
// The game's random numbers: the double-precision SIMD-oriented Fast Mersenne
// Twister dSFMT with Mersenne exponent 19937 (Saito and Matsumoto), written
// here from the published algorithm as portable scalar code. It yields doubles
// in [1, 2) exactly as the reference implementation's
// dsfmt_genrand_close1_open2 after dsfmt_init_gen_rand.
//
// Each CInput holds a state; every draw of the game uses the state
// of the input object that g_Input points at, so while the tutorial's input is
// current its own state is drawn from.
#include <array>
#include <bit>
#include <cstdint>

namespace qm {

inline constexpr int kDsfmtMexp = 19937;
inline constexpr int kDsfmtN = (kDsfmtMexp - 128) / 104 + 1;  // 191 128-bit elements
inline constexpr int kDsfmtN64 = kDsfmtN * 2;                 // 382 doubles
static_assert(kDsfmtN == 191 && kDsfmtN64 == 382);

// The state: 191 128-bit elements (each two 64-bit words, word 0 first) that
// hold the 382 doubles, then the extra element of the algorithm (the "lung"),
// and the index of the next double. The words are kept as the bit patterns of
// the doubles; a draw reinterprets one.
struct DsfmtState {
    alignas(16) std::array<std::uint64_t, 2 * (kDsfmtN + 1)> status{};
    std::int32_t idx = kDsfmtN64;  // 0..382; 382 or more: the next draw refills

    friend bool operator==(const DsfmtState&, const DsfmtState&) = default;
};

// The reference's 32-bit seeding: the state seen as 32-bit words (the low half
// of each 64-bit word first) is filled by x[i] = 1812433253 * (x[i-1] ^
// (x[i-1] >> 30)) + i from x[0] = seed, each of the 382 doubles then gets the
// exponent of 1.0 over its low 52 bits, the period is certified, and the index
// is set to 382 so that the first draw refills.
void DsfmtInitGenRand(DsfmtState& state, std::uint32_t seed);

// Refills all 382 doubles: DsfmtDoRecursion on each element in turn, the lung
// carried from one element to the next.
void DsfmtGenRandAll(DsfmtState& state);

// Makes sure the lung lies on the full period (flips its lowest bit when the
// parity check with PCV fails).
void DsfmtPeriodCertification(DsfmtState& state);

// One step of the recursion: r = a' where, with the lung u,
//   u' = (a << SL1 per 64-bit word) ^ (u's 32-bit words reversed) ^ b,
//   r  = (u' >> SR per word) ^ (u' & MSK) ^ a.
// `r` may be `a`. Each argument is one 128-bit element (two 64-bit words).
void DsfmtDoRecursion(std::uint64_t* r, const std::uint64_t* a, const std::uint64_t* b, std::uint64_t* lung);

// The next double in [1, 2) of a state (refills when the index is 382 or more).
inline double DsfmtNextDouble(DsfmtState& state) {
    if (state.idx >= kDsfmtN64) {
        DsfmtGenRandAll(state);
        state.idx = 0;
    }
    return std::bit_cast<double>(state.status[static_cast<std::size_t>(state.idx++)]);
}

// Draws and throws away `count` doubles, with the refills that implies, without
// reading each one (the same state as `count` calls of DsfmtNextDouble).
void DsfmtDiscard(DsfmtState& state, std::int64_t count);

// Seeds a state as CInput's constructor does: DsfmtInitGenRand with the seed,
// then 500,000 draws discarded.
inline constexpr std::int64_t kRandomWarmUpDraws = 500000;
void SeedRandomState(DsfmtState& state, std::uint32_t seed);

// The next double in [1, 2) of the current input's state (g_Input).
double RandDouble();

// An integer in [0, n): trunc((d - 1.0) * n) with d the next double of the
// current input's state; 0 when that is not in [0, n), so RandInt(0),
// RandInt(1) and RandInt(negative) are 0. Always draws one double.
std::int32_t RandInt(std::int32_t n);

}  // namespace qm
