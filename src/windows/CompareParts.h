#pragma once
// The element and status rows of the comparison table: one figure of a
// character (a damage rate, a boost, a status resistance or an added status),
// shown for the character before and after a change, in percent. Each kind
// knows its name, its value, which way is better and whether the player may
// see it; the table places them in columns and draws them.
#include <cstdint>

namespace qm {

class CBattleCharacter;

class CCompareParts {
public:
    virtual ~CCompareParts() = default;

    // The width of the part's column: its name and its value.
    virtual int NameWidth() const = 0;
    virtual bool Applies() const { return true; }
    virtual bool LowerIsBetter() const { return false; }
    virtual const char* Name() const = 0;
    // The value of the figure for `character`, a whole percentage (0 without one).
    virtual std::int32_t Value(const CBattleCharacter* character) const = 0;
    // Whether the player knows the figure of the character before the change.
    virtual bool IsRevealed() const;
    // The help entry a click on the name opens.
    virtual std::int32_t HelpCode() const = 0;

    const CBattleCharacter* before = nullptr;
    const CBattleCharacter* after = nullptr;
    std::int32_t x = 0, y = 0;
    std::uint8_t keepWhenZero = 0;  // shown and drawn in full even when both values are 0
    std::uint8_t shown = 0;
    std::uint8_t neutral100 = 0;    // the change is measured from 100, not from the value before
    std::uint8_t hovered = 0;
};

// The damage a character takes from one element, in percent: lower is better.
class CResistEleCompareParts final : public CCompareParts {
public:
    int NameWidth() const override { return 80; }
    bool LowerIsBetter() const override { return true; }
    const char* Name() const override;
    std::int32_t Value(const CBattleCharacter* character) const override;
    std::int32_t HelpCode() const override;

    int rate = 0;  // the character's element rate 0..27, also the element named
};

// How much stronger a character's attacks of one element hit.
class CBoostEleCompareParts final : public CCompareParts {
public:
    int NameWidth() const override { return 80; }
    const char* Name() const override;
    std::int32_t Value(const CBattleCharacter* character) const override;
    std::int32_t HelpCode() const override;

    int boost = 0;  // the character's boost 0..5
};

// A character's resistance to one status.
class CResistStCompareParts final : public CCompareParts {
public:
    int NameWidth() const override { return 120; }
    const char* Name() const override;
    std::int32_t Value(const CBattleCharacter* character) const override;
    std::int32_t HelpCode() const override;

    int status = 0;  // 0..31
};

// The chance that a character's attacks add one status.
class CAddStCompareParts final : public CCompareParts {
public:
    int NameWidth() const override { return 120; }
    const char* Name() const override;
    std::int32_t Value(const CBattleCharacter* character) const override;
    std::int32_t HelpCode() const override;

    int status = 0;  // 0..31
};

// The element a boost strengthens: the six magic elements, which start at
// element 4 of the element table.
inline constexpr int kFirstBoostElement = 4;

}  // namespace qm
