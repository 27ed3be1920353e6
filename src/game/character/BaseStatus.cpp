/*
 * Turns modifier records into changes of one parameter block. Plain amounts, resistances and rate
 * scalings land in the block at once, while percentages and element bonuses gather in the scratch,
 * which nothing here folds back into the parameters; the computation that uses the block has to do
 * that at its end. So a computation starts from Reset, sets its own base parameters, applies its
 * modifiers and folds the scratch last. ApplyModifier routes a record by key and mode, and the
 * scratch keeps percentages apart from amounts so that amounts arriving later are scaled too.
 */
#include "game/character/BaseStatus.h"

#include <cstddef>
#include <initializer_list>

namespace qm {
namespace {

constexpr std::int32_t kStartAccuracy = 100;
constexpr std::int32_t kStartCritical = 10;
constexpr std::int32_t kStartElementRate = 100;
// Rates from here on are off (0) unless a modifier raises their bonus.
constexpr int kFirstOffElementRate = 12;
constexpr std::int32_t kOffElementBonus = -100;

void Add(INumber& number, double amount) { number.Set(number.Get() + amount); }

// The percentage of a parameter key that has one.
bool PercentOf(std::int32_t key, PercentParam& param) {
    switch (key) {
    case ModifierKey::kMaxHp: param = PercentParam::MaxHp; return true;
    case ModifierKey::kMaxMp: param = PercentParam::MaxMp; return true;
    case ModifierKey::kAttackRate: param = PercentParam::AttackRate; return true;
    case ModifierKey::kDefence: param = PercentParam::Defence; return true;
    case ModifierKey::kStrength: param = PercentParam::Strength; return true;
    case ModifierKey::kMagic: param = PercentParam::Magic; return true;
    case ModifierKey::kSpeed: param = PercentParam::Speed; return true;
    case ModifierKey::kMovement: param = PercentParam::Movement; return true;
    default: return false;
    }
}

// Percentages compound: +10 twice is 121, not 120. The product is taken in
// 64 bits, so large modifiers cannot wrap, then kept within 32 bits.
std::int32_t Compound(std::int32_t percent, std::int32_t change) {
    // The division drops the fraction at each step: 100 changed by -10 and then by -5 gives 90 and
    // then 85, not 85.5. A change of -100 leaves 0, which no later change can raise again.
    const std::int64_t product = (std::int64_t{change} + 100) * percent / 100;
    if (product > INT32_MAX) return INT32_MAX;
    if (product < INT32_MIN) return INT32_MIN;
    return static_cast<std::int32_t>(product);
}

// The shift is done on the unsigned form so that bit 31, the sign bit, reads like the others; the
// status masks use all 32 bits.
bool BitSet(std::int32_t value, int bit) { return ((static_cast<std::uint32_t>(value) >> bit) & 1u) != 0; }

}  // namespace

void ModifierScratch::Reset() {
    percents.fill(100);
    // A bonus of -100 cancels the starting rate of 100. LowerRate(12, 150) lifts that bonus to 50,
    // and the fold then gives 150.
    for (std::size_t i = 0; i < elementBonuses.size(); ++i)
        elementBonuses[i] = static_cast<int>(i) < kFirstOffElementRate ? 0 : kOffElementBonus;
}

void CBaseStatus::Reset() {
    accuracy.Set(kStartAccuracy);
    evasion.Set(0);
    critical.Set(kStartCritical);
    scratch.Reset();
    attackElements = 0;
    for (CNumber& rate : elementRates) rate.Set(kStartElementRate);
    for (CNumber& boost : elementBoosts) boost.Set(0);
    for (CNumber& resist : statusResists) resist.Set(0);
    for (CNumber& add : statusAdds) add.Set(0);
}

void CBaseStatus::ClearAll() {
    // These are the parameters Reset leaves alone. Reset is virtual, so a derived class clears its
    // own gathered state here as well.
    for (INumber* parameter : std::initializer_list<INumber*>{&maxHp, &maxMp, &strength, &magic, &speed, &attackRate, &defence,
                                                         &minRange, &maxRange, &movement})
        parameter->Set(0);
    Reset();
}

void CBaseStatus::LowerRate(int element, std::int32_t value) {
    if (element < 0 || element >= kElementRateCount) return;
    const auto i = static_cast<std::size_t>(element);
    // Rates of 70, 50 and 80 in turn leave 50. A value of 150 then sets the bonus to 50 without
    // touching the rate, and the fold adds the two to 100.
    if (value < 100) {
        if (value < elementRates[i].Get()) elementRates[i].Set(value);
        return;
    }
    std::int32_t& bonus = scratch.elementBonuses[i];
    if (value - 100 > bonus) bonus = value - 100;
}

void CBaseStatus::AddToParameter(std::int32_t key, double amount) {
    switch (key) {
    case ModifierKey::kMaxHp: Add(maxHp, amount); break;
    case ModifierKey::kMaxMp: Add(maxMp, amount); break;
    case ModifierKey::kAttackRate: Add(attackRate, amount); break;
    case ModifierKey::kDefence: Add(defence, amount); break;
    case ModifierKey::kStrength: Add(strength, amount); break;
    case ModifierKey::kMagic: Add(magic, amount); break;
    case ModifierKey::kSpeed: Add(speed, amount); break;
    case ModifierKey::kAccuracy: Add(accuracy, amount); break;
    case ModifierKey::kEvasion: Add(evasion, amount); break;
    case ModifierKey::kCritical: Add(critical, amount); break;
    case ModifierKey::kMovement: Add(movement, amount); break;
    case ModifierKey::kMaxRange: Add(maxRange, amount); break;
    default: break;
    }
}

bool CBaseStatus::ApplyModifier(const ModifierRecord& record, bool /*refuse*/) {
    const std::int32_t v = record.value;
    const std::int32_t m = record.mode;
    PercentParam percent{};
    // The mode matters here for the eight keys PercentOf knows. Accuracy, evasion, critical and
    // the maximum range add their value whatever the mode says.
    if (PercentOf(record.key, percent) && m != 0) {
        scratch.Percent(percent) = Compound(scratch.Percent(percent), v);
        return true;
    }
    if (record.key >= ModifierKey::kMaxHp && record.key <= ModifierKey::kMaxRange) {
        AddToParameter(record.key, v);
        return true;
    }
    switch (record.key) {
    case ModifierKey::kLowerElementRate:
        for (int i = 0; i < kElementRateCount; ++i)
            if (BitSet(v, i)) LowerRate(i, m);
        break;
    case ModifierKey::kAttackElements: attackElements |= static_cast<std::uint32_t>(v); break;
    case ModifierKey::kElementBoost:
        for (int i = 0; i < kElementBoostCount; ++i)
            if (BitSet(v, i + 4)) Add(elementBoosts[static_cast<std::size_t>(i)], m);
        break;
    case ModifierKey::kStatusResist:
        for (int i = 0; i < kStatusValueCount; ++i) {
            CNumber& resist = statusResists[static_cast<std::size_t>(i)];
            // The highest resistance wins and they do not add up: 30 followed by 50 leaves 50, and
            // a later 40 changes nothing.
            if (BitSet(v, i) && resist.Get() < m) resist.Set(m);
        }
        break;
    case ModifierKey::kStatusAdd:
        for (int i = 0; i < kStatusValueCount; ++i)
            if (BitSet(v, i)) Add(statusAdds[static_cast<std::size_t>(i)], m);
        break;
    case ModifierKey::kScaleElementRate:
        for (int i = 0; i < kElementRateCount; ++i) {
            CNumber& rate = elementRates[static_cast<std::size_t>(i)];
            // Scales the rate as it stands now, before any bonus is folded in: 100 scaled twice by
            // 50 is 25, and a later LowerRate compares with that.
            if (BitSet(v, i)) rate.Set(rate.Get() * m / 100.0);
        }
        break;
    default: break;  // keys without a target change nothing
    }
    return true;
}

}  // namespace qm
