#include "game/record/Number.h"

#include <array>
#include <bit>

namespace qm {
namespace {

// A fixed scramble of the factor (the finaliser of splitmix64); 0 maps to 0.
constexpr std::uint64_t Scramble(std::uint64_t x) {
    x *= 0x9e3779b97f4a7c15;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9;
    x = (x ^ (x >> 27)) * 0x94d049bb133111eb;
    return x ^ (x >> 31);
}

constexpr std::array<std::uint64_t, 256> kFactorMasks = [] {
    std::array<std::uint64_t, 256> masks{};
    for (std::size_t f = 0; f < masks.size(); ++f) masks[f] = Scramble(f);
    return masks;
}();

constexpr std::uint64_t kLNumberMask = Scramble(0x4c4e756d);

std::uint64_t MaskOf(std::int8_t factor) { return kFactorMasks[static_cast<std::uint8_t>(factor)]; }

// The factors come from a generator of their own, so stored numbers never
// disturb the game's random sequence. A fixed seed is enough: the guard hides
// values from a memory search, it keeps no secret.
constexpr std::uint64_t kFactorSeed = 0x2545f4914f6cdd1d;
std::uint64_t g_factorState = kFactorSeed;

std::int8_t DrawFactor() {
    std::uint64_t& state = g_factorState;
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<std::int8_t>(1 + state % 255);  // never 0, which would mask nothing
}

}  // namespace

void ResetNumberFactors() { g_factorState = kFactorSeed; }

double CNumber::Get() const { return std::bit_cast<double>(heldBits_ ^ MaskOf(factor_)); }

void CNumber::Set(double value) {
    factor_ = DrawFactor();
    heldBits_ = std::bit_cast<std::uint64_t>(value) ^ MaskOf(factor_);
}

void CNumber::Load(const SavedNumber& saved) {
    heldBits_ = saved.heldBits;
    factor_ = saved.factor;
    Set(Get());
}

CLNumber::CLNumber() : heldBits_(kLNumberMask) {}  // 0.0 is all zero bits

double CLNumber::Get() const { return std::bit_cast<double>(heldBits_ ^ kLNumberMask); }

void CLNumber::Set(double value) { heldBits_ = std::bit_cast<std::uint64_t>(value) ^ kLNumberMask; }

}  // namespace qm
