#pragma once
// The parameter block every character shares, and the order-wide bonuses too.
// Every source of a parameter change (auto skills, equipment, orders, terrain)
// reaches the block as a modifier record of (key, value, mode).
#include <array>
#include <cstdint>

#include "game/record/Number.h"

namespace qm {

inline constexpr int kElementRateCount = 28;
inline constexpr int kElementBoostCount = 8;
inline constexpr int kStatusValueCount = 32;

// Modifier keys. Below 256 a key changes the block; from 256 on it grants an
// auto skill (characters) or switches on an order state (the order status).
namespace ModifierKey {
inline constexpr std::int32_t kMaxHp = 0;
inline constexpr std::int32_t kMaxMp = 1;
inline constexpr std::int32_t kAttackRate = 2;
inline constexpr std::int32_t kDefence = 3;
inline constexpr std::int32_t kStrength = 4;
inline constexpr std::int32_t kMagic = 5;
inline constexpr std::int32_t kSpeed = 6;
inline constexpr std::int32_t kAccuracy = 7;
inline constexpr std::int32_t kEvasion = 8;
inline constexpr std::int32_t kCritical = 9;
inline constexpr std::int32_t kMovement = 10;
inline constexpr std::int32_t kMaxRange = 11;
inline constexpr std::int32_t kLowerElementRate = 32;  // value: element bits; mode: the rate
inline constexpr std::int32_t kAttackElements = 33;    // value: element bits
inline constexpr std::int32_t kElementBoost = 34;      // value: bits 4..11 pick boosts; mode: the amount
inline constexpr std::int32_t kStatusResist = 64;      // value: status bits; mode: the resistance
inline constexpr std::int32_t kStatusAdd = 65;         // value: status bits; mode: the amount
inline constexpr std::int32_t kScaleElementRate = 130;  // value: element bits; mode: percent
inline constexpr std::int32_t kFirstGrant = 256;
}  // namespace ModifierKey

struct ModifierRecord {
    std::int32_t key = 0;
    std::int32_t value = 0;
    std::int32_t mode = 0;  // keys 0..6 and 10: 0 adds the value, else compounds it as a percentage
};

// The parameters whose modifiers may be percentages.
enum class PercentParam : int { MaxHp, MaxMp, Strength, Magic, Speed, AttackRate, Defence, Movement, Count };

// What a computation gathers before folding it into the parameters at its
// end: the percentages of eight parameters and a bonus per element rate.
// Each block owns its own, and Reset starts it afresh, so one computation
// can never see what another (or an abandoned pass of itself) left behind.
struct ModifierScratch {
    std::array<std::int32_t, static_cast<int>(PercentParam::Count)> percents{};
    std::array<std::int32_t, kElementRateCount> elementBonuses{};

    // Percentages 100; the first 12 bonuses 0 and the last 16 -100, so those
    // rates come out at 0 unless something raises them.
    void Reset();
    std::int32_t& Percent(PercentParam param) { return percents[static_cast<std::size_t>(param)]; }
    std::int32_t Percent(PercentParam param) const { return percents[static_cast<std::size_t>(param)]; }
};

class CBaseStatus {
public:
    virtual ~CBaseStatus() = default;

    // Accuracy 100, evasion 0, critical 10, the scratch afresh, no attack
    // elements, rates 100 and the other arrays 0. MaxHp to Movement are left
    // alone: each computation sets them from its own sources first.
    virtual void Reset();
    // Applies one modifier of a key below 256 (higher keys are the derived
    // classes' business and change nothing here). The base ignores `refuse`
    // and always succeeds.
    virtual bool ApplyModifier(const ModifierRecord& record, bool refuse = false);

    // Every parameter 0, then Reset.
    void ClearAll();
    // Rate `element` takes `value` when lower (below 100); from 100 on, the
    // element's bonus becomes value - 100 when larger (bonuses never add up).
    // Out-of-range elements are ignored.
    void LowerRate(int element, std::int32_t value);
    // The add form of parameter keys 0..11; other keys are ignored.
    void AddToParameter(std::int32_t key, double amount);

    CLNumber maxHp;
    CNumber maxMp;
    CNumber strength;
    CNumber magic;
    CNumber speed;
    CNumber attackRate;  // in tenths while computing, then value / 10 + 0.001
    CNumber defence;
    CNumber minRange;
    CNumber maxRange;
    CNumber movement;    // as attackRate
    CNumber accuracy;
    CNumber evasion;
    CNumber critical;
    std::uint32_t attackElements = 0;                          // bit n: attacks carry element n
    std::array<CNumber, kElementRateCount> elementRates;       // percent
    std::array<CNumber, kElementBoostCount> elementBoosts;
    std::array<CNumber, kStatusValueCount> statusResists;      // percent
    std::array<CNumber, kStatusValueCount> statusAdds;
    ModifierScratch scratch;
};

}  // namespace qm
