#include "battle/resolution/ElementRate.h"

#include <algorithm>
#include <array>

#include "field/units/BattleObj.h"
#include "game/catalogue/ElementBits.h"
#include "game/record/Calendar.h"
#include "game/record/GameRecord.h"

namespace qm {

namespace {

// The months' elements, as offsets from the first month element (炎), by the
// calendar's month index. Favoured: the element the month is named after (the
// calendar's date line names month m after element 4 + m). Opposed: a guess,
// as nothing we hold names it: the other element of the month's pair, the
// same pairs the angel power makes (炎-氷, 風-土, 光-闇).
constexpr std::int32_t kFirstMonthElement = elements::IndexOf(elements::kFire);
constexpr std::array<std::int32_t, 6> kFavouredOffset = {0, 1, 2, 3, 4, 5};
constexpr std::array<std::int32_t, 6> kOpposedOffset = {1, 0, 3, 2, 5, 4};  // guess

constexpr std::int32_t kFavouredPercent = 105;
constexpr std::int32_t kOpposedPercent = 95;

// The elements an attack can carry one by one (the weapon-element bit above
// them is resolved first).
constexpr std::int32_t kRatedElements = 28;
// The elements a user adds its own power to.
constexpr std::int32_t kFirstPowerElement = elements::IndexOf(elements::kFire);
constexpr std::int32_t kLastPowerElement = 11;

// Information pieces opened on the characters.
constexpr std::int32_t kRateInfo = 19;
constexpr std::int32_t kPowerInfo = 43;

constexpr std::int32_t kLowestRateSkill = 134;  // the target takes its weakest element
constexpr std::int32_t kTripleSkill = 111;      // weaknesses strike three times as hard
constexpr std::int32_t kSurplusSkill = 117;     // every weakness adds up
constexpr std::int32_t kMinimumRateSkill = 211;
constexpr std::int32_t kIgnoreResistance = 88;  // 耐性無視
constexpr std::int32_t kWeak = 22;              // WEAK: first value the element, second the percent
constexpr std::int32_t kElementGuard = 38;      // 属性防御: the same
constexpr std::int32_t kOver = 200;

bool Holds(const CBattleObj& unit, std::int32_t autoSkill) {
    return unit.character != nullptr && unit.character->HoldsAutoSkill(autoSkill);
}

// The status's second value when the status is on the unit against `element`.
const StatusEntry* AgainstElement(const CBattleObj& unit, std::int32_t status, std::int32_t element) {
    const StatusEntry* entry = unit.character != nullptr ? unit.character->FindStatus(status) : nullptr;
    return entry != nullptr && entry->power == element ? entry : nullptr;
}

int CurrentMonth() { return GetMonth(g_GameRecord.clock); }

}  // namespace

std::int32_t FavouredElementOfMonth(int month) {
    return kFirstMonthElement + kFavouredOffset[static_cast<std::size_t>(month)];
}

std::int32_t OpposedElementOfMonth(int month) {
    return kFirstMonthElement + kOpposedOffset[static_cast<std::size_t>(month)];
}

std::int32_t ComputeElementRate(CBattleObj* user, CBattleObj& target, std::int32_t& elements,
                                std::int32_t& rawRate) {
    const bool lowestMode = Holds(target, kLowestRateSkill);
    bool triple = false, surplus = false, floor100 = false;
    std::int32_t minimum = 0;
    if (user != nullptr) {
        elements = user->ResolveAttackElements(elements);
        triple = Holds(*user, kTripleSkill);
        surplus = Holds(*user, kSurplusSkill);
        floor100 = user->HasStatus(kIgnoreResistance);
        minimum = user->GetSkillLevelValue(kMinimumRateSkill).first;
    }
    const int month = CurrentMonth();
    const std::int32_t favoured = FavouredElementOfMonth(month);
    const std::int32_t opposed = OpposedElementOfMonth(month);

    bool any = false, over200 = false;
    std::int32_t kept = 0, keptRaw = 0, surplusSum = 0;
    for (std::int32_t n = 0; n < kRatedElements; ++n) {
        if ((static_cast<std::uint32_t>(elements) & (1u << n)) == 0) continue;
        std::int32_t r = target.GetElementRate(n);
        if (target.character != nullptr) target.character->OpenInfo(kRateInfo + n);
        if (floor100 && r < 100) r = 100;
        r = std::max(r, minimum);
        if (triple && r > 100) r = 3 * r - 200;
        if (const StatusEntry* weak = AgainstElement(target, kWeak, n)) r = r * (100 + weak->source) / 100;
        if (const StatusEntry* guard = AgainstElement(target, kElementGuard, n)) r = r * (100 - guard->source) / 100;
        if (r >= kOver) over200 = true;

        std::int32_t c = r;
        if (user != nullptr && n >= kFirstPowerElement && n <= kLastPowerElement && user->character != nullptr) {
            const auto power = static_cast<std::int32_t>(
                user->character->elementBoosts[static_cast<std::size_t>(n - kFirstPowerElement)].Get());
            c = (power + 100) * r / 100;
            user->character->OpenInfo(kPowerInfo + n);
        }
        if (n == favoured) c = c * kFavouredPercent / 100;
        else if (n == opposed) c = c * kOpposedPercent / 100;
        if (surplus && c > 100) surplusSum += c - 100;

        if (!any || (lowestMode ? c < kept : c > kept)) {
            kept = c;
            keptRaw = r;
        }
        any = true;
    }
    if (!any) {
        rawRate = 100;
        return 100;
    }
    rawRate = over200 ? std::max(keptRaw, kOver) : keptRaw;
    return surplusSum > 0 ? std::min(kept, 100) + surplusSum : kept;
}

}  // namespace qm
