#pragma once
// Whether the player knows a help entry well enough to follow a link to it:
// an entry not yet met shows its name as plain text.
#include <cstdint>
#include <span>

namespace qm {

class CHelpTypeKnown {
public:
    virtual ~CHelpTypeKnown() = default;
    // `entry` is the number within the category.
    virtual bool IsKnown(std::int32_t entry) const = 0;
};

// One flag byte per entry, nonzero when known; the flags live in the game
// record, which outlives every checker.
class CArrayHTKnown final : public CHelpTypeKnown {
public:
    explicit CArrayHTKnown(std::span<const std::uint8_t> flags) : flags_(flags) {}
    // Entries beyond the flags are not known.
    bool IsKnown(std::int32_t entry) const override;

private:
    std::span<const std::uint8_t> flags_;
};

// Enemies are known by what the player has found of them, a rule of the game
// model that the game installs; without it no enemy is known.
class CEnemyHTKnown final : public CHelpTypeKnown {
public:
    explicit CEnemyHTKnown(bool (*enemyKnown)(std::int32_t kind)) : enemyKnown_(enemyKnown) {}
    bool IsKnown(std::int32_t entry) const override;

private:
    bool (*enemyKnown_)(std::int32_t kind);
};

}  // namespace qm
