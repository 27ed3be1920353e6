#pragma once
// The element and status rows of the comparison table: one figure of a
// character (a damage rate, a boost, a status resistance or an added status),
// shown for the character before and after a change, in percent. Each kind
// knows its label, its value, which way is better and whether the player may
// see it; the table places them in columns and draws them.
#include <cstdint>

namespace qm {

class CBattleCharacter;

class CResistCompareParts {
public:
    virtual ~CResistCompareParts() = default;

    // The width of the row's column: its label and its value.
    virtual int GetValueWidth() const = 0;
    virtual bool IsShown() const { return true; }
    virtual bool IsLowerBetter() const { return false; }
    virtual const char* GetLabel() const = 0;
    // The value of the figure for `character`, a whole percentage (0 without one).
    virtual std::int32_t GetValue(const CBattleCharacter* character) const = 0;
    // Whether the player knows the figure of the character before the change:
    // always for members, an enemy's own information flag otherwise.
    virtual bool IsKnown() const = 0;
    // The help entry a click on the label opens.
    virtual std::int32_t HelpCode() const = 0;

    std::int32_t index = 0;  // the element or status the row stands for
    const CBattleCharacter* before = nullptr;
    const CBattleCharacter* after = nullptr;
    std::int32_t x = 0, y = 0;
    std::uint8_t keepWhenZero = 0;  // shown and drawn in full even when both values are 0
    std::uint8_t shown = 0;
    std::uint8_t compareWith100 = 0;  // the change is measured from 100, not from the value before
    std::uint8_t hovered = 0;

protected:
    bool IsKnownBy(std::int32_t infoFlag) const;
};

// The damage a character takes from one element, in percent: lower is better,
// except against 100, where a rate above it stands out as the danger.
class CResistEleCompareParts : public CResistCompareParts {
public:
    int GetValueWidth() const override { return 80; }
    bool IsLowerBetter() const override { return compareWith100 == 0; }
    const char* GetLabel() const override;
    std::int32_t GetValue(const CBattleCharacter* character) const override;
    bool IsKnown() const override;
    std::int32_t HelpCode() const override;
};

// How much stronger a character's attacks of one magic element hit: row i is
// the boost of element 4 + i.
class CBoostEleCompareParts final : public CResistEleCompareParts {
public:
    bool IsLowerBetter() const override { return false; }
    const char* GetLabel() const override;
    std::int32_t GetValue(const CBattleCharacter* character) const override;
    bool IsKnown() const override;
    std::int32_t HelpCode() const override;
};

// A character's resistance to one status. Statuses without a name have no row.
class CResistStCompareParts : public CResistCompareParts {
public:
    int GetValueWidth() const override { return 120; }
    bool IsShown() const override;
    const char* GetLabel() const override;
    std::int32_t GetValue(const CBattleCharacter* character) const override;
    bool IsKnown() const override;
    std::int32_t HelpCode() const override;
};

// The chance that a character's attacks add one status.
class CAddStCompareParts final : public CResistStCompareParts {
public:
    std::int32_t GetValue(const CBattleCharacter* character) const override;
    bool IsKnown() const override;
};

// The element a boost strengthens: the six magic elements, which start at
// element 4 of the element table.
inline constexpr int kFirstBoostElement = 4;

}  // namespace qm
