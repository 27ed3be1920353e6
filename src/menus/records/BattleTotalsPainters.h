#pragma once
// The row painters of the battle totals page: each draws one statistic of a
// member slot (a total with its rate per second, the largest hit taken, or
// the bad states suffered) beside the member's name.
#include <cstdint>
#include <string>

#include "game/record/BattleTotals.h"
#include "ui/PlaneWindow.h"

namespace qm {

// Figures of this size or more show as the cap; rates are taken from the full value.
inline constexpr std::int32_t kShownTotalCap = 99999999;

// "%d pt" of the total, held at the cap.
std::string FormatShownTotal(std::int32_t value);
// "%d pt/s": value x 60 / frames, truncated; "--- pt/s" without frames.
std::string FormatPerSecond(std::int32_t value, std::int32_t frames);

class IBCWinFunc {
public:
    virtual ~IBCWinFunc() = default;
    // Column headings above the five rows.
    virtual void DrawHeader(const CPlaneWindow& window, int x, int y) const = 0;
    // The figures of one member slot.
    virtual void DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x, int y) const = 0;
    // Width of the row band.
    virtual int GetWidth() const = 0;
};

// A total and its rate per second.
class IBCWinFunc_Average : public IBCWinFunc {
public:
    void DrawHeader(const CPlaneWindow& window, int x, int y) const override;
    void DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x, int y) const override;
    virtual std::int32_t GetValue(const BattleMemberTotals& slot) const = 0;
};

// A total and its effective part, each with its rate per second.
class IBCWinFunc_AverageDouble : public IBCWinFunc_Average {
public:
    void DrawHeader(const CPlaneWindow& window, int x, int y) const override;
    void DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x, int y) const override;
    virtual std::int32_t GetEffectiveValue(const BattleMemberTotals& slot) const = 0;
};

class CBCWinFunc_TotalAttack final : public IBCWinFunc_AverageDouble {
public:
    int GetWidth() const override { return 660; }
    std::int32_t GetValue(const BattleMemberTotals& slot) const override { return slot.dealt; }
    std::int32_t GetEffectiveValue(const BattleMemberTotals& slot) const override { return slot.dealtEffective; }
};

class CBCWinFunc_TotalHeal final : public IBCWinFunc_AverageDouble {
public:
    int GetWidth() const override { return 660; }
    std::int32_t GetValue(const BattleMemberTotals& slot) const override { return slot.healed; }
    std::int32_t GetEffectiveValue(const BattleMemberTotals& slot) const override { return slot.healedEffective; }
};

class CBCWinFunc_TotalDmg final : public IBCWinFunc_Average {
public:
    int GetWidth() const override { return 480; }
    std::int32_t GetValue(const BattleMemberTotals& slot) const override { return slot.taken; }
};

// The largest hit taken, who dealt it and with what.
class CBCWinFunc_MaxDamage final : public IBCWinFunc {
public:
    void DrawHeader(const CPlaneWindow&, int, int) const override {}
    void DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x, int y) const override;
    int GetWidth() const override { return 660; }
};

// The names of the bad states suffered.
class CBCWinFunc_BadStatus final : public IBCWinFunc {
public:
    void DrawHeader(const CPlaneWindow&, int, int) const override {}
    void DrawValues(const BattleMemberTotals& slot, const CPlaneWindow& window, int x, int y) const override;
    int GetWidth() const override { return 660; }
};

}  // namespace qm
